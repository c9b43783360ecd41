#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftsizes.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "platform/internal.h"

namespace platform {

namespace {

const char* const ProportionalFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
const char* const FixedFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Guards the open fonts, the width and mask caches and overbytes. getfont and rendered do not take
// it themselves, so a new caller must hold it, and keep it while using the pointer it got back.
std::recursive_mutex fontlock;

// Open fonts by (proportional, pixel size, bold), closed at exit.
struct FontCache {
    // A null value records a file that could not be opened.
    std::map<std::tuple<bool, int, bool>, TTF_Font*> fonts;
    bool ready = false;
    ~FontCache() {
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
        // TTF_Quit has to follow the closing of the fonts, and runs only if TTF_Init succeeded.
        if (ready) TTF_Quit();
    }
};

// A font file mapped into memory for the program's life, so that the glyphs
// FreeType loads as text is drawn are read from memory, not by a seek and a
// read of the file each.  Empty when the file cannot be mapped.
struct MappedFile {
    const void* data = nullptr;
    std::size_t size = 0;
    explicit MappedFile(const char* path) {
        int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        // An empty file is left unmapped, since mmap rejects a length of 0.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            // The mapping outlives the descriptor, which is closed below whether or not mmap
            // succeeds.
            void* p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                size = std::size_t(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data) ::munmap(const_cast<void*>(data), size);
    }
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
};

// The two font files, mapped once.
const MappedFile& fontfile(bool prop) {
    static MappedFile proportionalfile(ProportionalFile);
    static MappedFile fixedfile(FixedFile);
    return prop ? proportionalfile : fixedfile;
}

// The font of the file at px pixels: from its mapping, or read from the file
// as before when it cannot be mapped.
TTF_Font* openfont(const char* path, int px) {
    const MappedFile& m = fontfile(path == ProportionalFile);
    if (m.data) {
        if (SDL_RWops* rw = SDL_RWFromConstMem(m.data, int(m.size))) return TTF_OpenFontRW(rw, 1, px);
    }
    return TTF_OpenFont(path, px);
}

// proportional(f.name), kept for the last name asked (under fontlock): the
// game asks for a handful of faces, one after the other mostly.
bool proportionalface(const Font& f) {
    static std::string last;
    static bool answer = false;
    if (last.empty() || f.name != last) {
        last = f.name;
        answer = proportional(last);
    }
    return answer;
}

TTF_Font* getfont(const Font& f) {
    fontfile(true);  // the mappings outlive the fonts opened from them
    fontfile(false);
    static FontCache fc;
    static bool warned = false;
    auto& cache = fc.fonts;
    if (!fc.ready) {
        if (TTF_Init() != 0) return nullptr;
        fc.ready = true;
    }
    bool prop = proportionalface(f);
    int px = std::max(1, fontpixels(f.size));
    auto key = std::make_tuple(prop, px, f.bold);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    TTF_Font* font = openfont(prop ? ProportionalFile : FixedFile, px);
    if (!font && !warned) {
        std::fprintf(stderr, "brimlock: font not found (%s): %s\n", prop ? ProportionalFile : FixedFile,
                     TTF_GetError());
        warned = true;
    }
    if (font && f.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    cache[key] = font;
    return font;
}

// Appends the text to out without its line breaks (CR, LF).
void appendoneline(std::string& out, std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p != end) {
        const void* cr = std::memchr(p, '\r', std::size_t(end - p));
        const void* lf = std::memchr(p, '\n', std::size_t(end - p));
        const char* brk = cr ? static_cast<const char*>(cr) : end;
        if (lf) brk = std::min(brk, static_cast<const char*>(lf));
        out.append(p, brk);
        p = brk == end ? end : brk + 1;
    }
}

std::string oneline(std::string_view s) {
    std::string r;
    appendoneline(r, s);
    return r;
}

// Lines of text drawn from the fonts' glyphs by the game itself: FreeType's
// glyphs where harfbuzz shapes them (or, for a line of plain characters, the
// character map's glyphs at their advances, as harfbuzz would place them),
// each glyph of a size loaded and rasterised once and kept.  The coverage is the one SDL_ttf's blended text
// has (its pixel boxes from the glyphs' metrics, its smear for bold, the
// glyphs' coverage or'ed together), one load of a glyph instead of its three
// there (an advance, the metrics, the pixels) and one face a file instead of
// one a size.  SDL_ttf draws what this leaves: a face with embedded bitmaps,
// colour, variations or a bold style of its own, a glyph that is no outline,
// fails to load or is not rasterised in 256 greys.

// 26.6 fixed point to whole pixels, down and up.
int floor26(int v) { return (v & -64) / 64; }
int ceil26(int v) { return floor26(v + 63); }

// One glyph of a face at a size.
struct Glyph {
    bool ok = false;  // loaded and rasterised as expected
    int advance = 0;  // 26.6, where shaping puts the next glyph
    // The pixel box of the glyph's metrics, its left and top from the origin.
    int boxleft = 0, boxtop = 0, boxwidth = 0, boxrows = 0;
    // The coverage, `rows` rows of `width` bytes, and where it lies from the
    // origin.
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<std::uint8_t> coverage;
    // The same made bold, rows of `width` + the overhang bytes, once asked for.
    bool boldready = false;
    std::vector<std::uint8_t> boldcoverage;
};

// Bytes the glyphs of all sizes hold; past the budget they are dropped.
std::size_t glyphbytes = 0;
constexpr std::size_t GlyphBudget = std::size_t(16) << 20;
constexpr std::size_t SizeBudget = 64;

// A face at one pixel size, with its glyphs.
struct SizedFace {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
    hb_font_t* ftfont = nullptr;  // harfbuzz's font of the face at this size
    hb_font_t* font = nullptr;    // the same, with the advances of `glyphs`
    int ascent = 0, height = 0;   // pixels
    int overhang = 0;             // the columns bold glyphs grow by
    // The face's glyphs its layout tables may change or move (by index), or
    // null when every line goes through harfbuzz.
    const std::vector<bool>* touched = nullptr;
    // The face's glyphs of characters looked up lately (shared by its sizes).
    struct Mapped {
        char32_t c = 0;
        unsigned index = 0;  // 0: none kept
    };
    std::array<Mapped, 1024>* mapped = nullptr;
    std::unordered_map<unsigned, Glyph> glyphs;
    bool failed = false;  // a glyph shaping asked for failed
    SizedFace() = default;
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;
    ~SizedFace() {
        if (font) hb_font_destroy(font);
        if (ftfont) hb_font_destroy(ftfont);
        if (size) FT_Done_Size(size);
    }
};

// The glyph of the index at the face's size (loaded the first time).
Glyph& glyph(SizedFace& s, unsigned index) {
    auto [it, fresh] = s.glyphs.try_emplace(index);
    Glyph& g = it->second;
    if (!fresh) return g;
    glyphbytes += sizeof(Glyph) + 64;  // and the map's node
    if (FT_Load_Glyph(s.face, index, FT_LOAD_DEFAULT | FT_LOAD_COLOR) != 0) return g;
    FT_GlyphSlot slot = s.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
    const FT_Glyph_Metrics& m = slot->metrics;
    const int minx = floor26(int(m.horiBearingX)), maxx = ceil26(int(m.horiBearingX + m.width));
    const int maxy = floor26(int(m.horiBearingY)), miny = maxy - ceil26(int(m.height));
    g.boxleft = minx;
    g.boxtop = maxy;
    g.boxwidth = maxx - minx;
    g.boxrows = maxy - miny;
    // As harfbuzz takes FreeType's advance: 16.16, rounded to 26.6.
    const FT_Fixed advance = std::labs(FT_Fixed(slot->advance.x) * 1024);
    g.advance = int(float(advance) + float(1 << 9)) >> 10;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& b = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(b.width);
    g.rows = g.width == 0 ? 0 : int(b.rows);
    if (g.rows > 0) {
        if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.pitch < g.width) return g;
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.rows));
        for (int r = 0; r < g.rows; ++r)
            std::memcpy(g.coverage.data() + std::size_t(r) * std::size_t(g.width),
                        b.buffer + std::ptrdiff_t(r) * b.pitch, std::size_t(g.width));
    }
    g.ok = true;
    return g;
}

// The glyph's bold coverage: each column, `overhang` times over, the sum of
// itself and the one before, at most 255.
const std::vector<std::uint8_t>& boldcoverage(Glyph& g, int overhang) {
    if (g.boldready) return g.boldcoverage;
    const int w = g.width + overhang;
    g.boldcoverage.assign(std::size_t(w) * std::size_t(g.rows), 0);
    for (int r = 0; r < g.rows; ++r) {
        std::uint8_t* row = g.boldcoverage.data() + std::size_t(r) * std::size_t(w);
        std::memcpy(row, g.coverage.data() + std::size_t(r) * std::size_t(g.width), std::size_t(g.width));
        for (int k = 0; k < overhang; ++k) {
            // From the right, so that each column adds the one before as
            // it was: sixteen columns at a time, then one by one.
            int c = w;
#ifdef __SSE2__
            for (; c - 16 >= 1; c -= 16) {
                const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c - 16));
                const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c - 17));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + c - 16), _mm_adds_epu8(at, before));
            }
#endif
            for (--c; c > 0; --c) row[c] = std::uint8_t(std::min(255, row[c] + row[c - 1]));
        }
    }
    g.boldready = true;
    glyphbytes += g.boldcoverage.size();
    return g.boldcoverage;
}

template <class T>
T& atoffset(T* first, unsigned i, unsigned stride) {
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(first) + std::size_t(i) * stride);
}

// Harfbuzz's advances of glyphs from the kept glyphs.
void shapeadvances(hb_font_t*, void* data, unsigned count, const hb_codepoint_t* first, unsigned glyphstride,
                   hb_position_t* advances, unsigned advancestride, void*) {
    SizedFace& s = *static_cast<SizedFace*>(data);
    for (unsigned i = 0; i < count; ++i) {
        hb_codepoint_t index;
        std::memcpy(&index, &atoffset(const_cast<hb_codepoint_t*>(first), i, glyphstride), sizeof index);
        const Glyph& g = glyph(s, index);
        if (!g.ok) s.failed = true;
        const hb_position_t a = g.ok ? g.advance : 0;
        std::memcpy(&atoffset(advances, i, advancestride), &a, sizeof a);
    }
}

hb_position_t shapeadvance(hb_font_t* font, void* data, hb_codepoint_t index, void*) {
    hb_position_t a = 0;
    shapeadvances(font, data, 1, &index, sizeof index, &a, sizeof a, nullptr);
    return a;
}

// Big-endian numbers of a font table, zero past its end.
struct TableReader {
    const std::uint8_t* data = nullptr;
    unsigned size = 0;
    bool bad = false;
    unsigned u16(unsigned at) {
        if (at + 2 > size || at + 2 < at) return bad = true, 0;
        return unsigned(data[at]) << 8 | data[at + 1];
    }
    unsigned u32(unsigned at) { return u16(at) << 16 | u16(at + 2); }
};

// The glyphs of a coverage table.
void coverageglyphs(TableReader& t, unsigned at, std::vector<unsigned>& out) {
    const unsigned format = t.u16(at), n = t.u16(at + 2);
    for (unsigned i = 0; i < n && !t.bad; ++i) {
        if (format == 1) {
            out.push_back(t.u16(at + 4 + 2 * i));
        } else if (format == 2) {
            const unsigned from = t.u16(at + 4 + 6 * i), to = t.u16(at + 6 + 6 * i);
            for (unsigned g = from; g <= to && !t.bad; ++g) out.push_back(g);
        } else {
            t.bad = true;
        }
    }
}

// The glyphs a ligature substitution (format 1, at `at` in the table) may
// act on in a line: every component after the first, and the first of a
// ligature of one glyph.  A line without them it leaves as it is.
void ligatureglyphs(TableReader& t, unsigned at, std::vector<unsigned>& out) {
    if (t.u16(at) != 1) {
        t.bad = true;
        return;
    }
    std::vector<unsigned> firsts;
    coverageglyphs(t, at + t.u16(at + 2), firsts);
    const unsigned sets = t.u16(at + 4);
    if (sets != firsts.size()) t.bad = true;
    for (unsigned i = 0; i < sets && !t.bad; ++i) {
        const unsigned set = at + t.u16(at + 6 + 2 * i);
        const unsigned n = t.u16(set);
        for (unsigned k = 0; k < n && !t.bad; ++k) {
            const unsigned lig = set + t.u16(set + 2 + 2 * k);
            const unsigned components = t.u16(lig + 2);
            if (components <= 1) out.push_back(firsts[i]);
            for (unsigned c = 1; c < components && !t.bad; ++c) out.push_back(t.u16(lig + 2 + 2 * c));
        }
    }
}

// Which glyphs of the face harfbuzz may draw otherwise than as their own
// advance one after the other, in a horizontal line of characters that are
// neither marks nor ignorable: the glyphs of every lookup of the layout
// tables' features (but the vertical ones), ligatures only their later
// components, and the glyphs the face classes as marks.  False when the face
// has tables this does not read (kerning, tracking, another layout, feature
// variations) or tables it cannot read: every line of it is then shaped.
bool touchedglyphs(FT_Face face, hb_face_t* hf, std::vector<bool>& touched) {
    if (FT_HAS_KERNING(face)) return false;
    for (hb_tag_t tag : {HB_TAG('k', 'e', 'r', 'n'), HB_TAG('k', 'e', 'r', 'x'), HB_TAG('m', 'o', 'r', 'x'),
                         HB_TAG('m', 'o', 'r', 't'), HB_TAG('t', 'r', 'a', 'k'), HB_TAG('B', 'A', 'S', 'E'),
                         HB_TAG('J', 'S', 'T', 'F'), HB_TAG('M', 'A', 'T', 'H')}) {
        hb_blob_t* b = hb_face_reference_table(hf, tag);
        const unsigned n = hb_blob_get_length(b);
        hb_blob_destroy(b);
        if (n) return false;
    }
    touched.assign(std::size_t(std::max<FT_Long>(face->num_glyphs, 0)) + 1, false);
    std::vector<unsigned> glyphs;
    hb_set_t* set = hb_set_create();
    auto fromset = [&] {
        for (hb_codepoint_t g = HB_SET_VALUE_INVALID; hb_set_next(set, &g);) glyphs.push_back(g);
        hb_set_clear(set);
    };
    hb_ot_layout_get_glyphs_in_class(hf, HB_OT_LAYOUT_GLYPH_CLASS_MARK, set);
    fromset();
    bool ok = true;
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        hb_blob_t* blob = hb_face_reference_table(hf, table);
        unsigned length = 0;
        TableReader t{reinterpret_cast<const std::uint8_t*>(hb_blob_get_data(blob, &length)), 0};
        t.size = length;
        if (length > 0) {
            if (t.u16(0) != 1 || (t.u16(2) != 0 && t.u32(10) != 0)) ok = false;  // feature variations
            const unsigned lookups = t.u16(t.u16(8));                            // the lookup list's count
            unsigned features = hb_ot_layout_table_get_feature_tags(hf, table, 0, nullptr, nullptr);
            for (unsigned fi = 0; fi < features && ok && !t.bad; ++fi) {
                hb_tag_t tag = 0;
                unsigned one = 1;
                hb_ot_layout_table_get_feature_tags(hf, table, fi, &one, &tag);
                static const hb_tag_t Vertical[] = {
                    HB_TAG('v', 'e', 'r', 't'), HB_TAG('v', 'r', 't', '2'), HB_TAG('v', 'r', 't', 'r'),
                    HB_TAG('v', 'k', 'n', 'a'), HB_TAG('v', 'k', 'r', 'n'), HB_TAG('v', 'p', 'a', 'l'),
                    HB_TAG('v', 'a', 'l', 't'), HB_TAG('v', 'h', 'a', 'l'), HB_TAG('v', 'j', 'm', 'o')};
                if (std::find(std::begin(Vertical), std::end(Vertical), tag) != std::end(Vertical)) continue;
                const unsigned n = hb_ot_layout_feature_get_lookups(hf, table, fi, 0, nullptr, nullptr);
                std::vector<unsigned> indices(n);
                unsigned got = n;
                hb_ot_layout_feature_get_lookups(hf, table, fi, 0, &got, indices.data());
                for (unsigned li = 0; li < got && !t.bad; ++li) {
                    const unsigned lookup = indices[li];
                    if (lookup >= lookups) {
                        t.bad = true;
                        break;
                    }
                    const unsigned at = t.u16(8) + t.u16(t.u16(8) + 2 + 2 * lookup);
                    const unsigned type = t.u16(at), subtables = t.u16(at + 4);
                    bool ligature = table == HB_OT_TAG_GSUB && (type == 4 || type == 7);
                    for (unsigned k = 0; k < subtables && ligature && !t.bad; ++k) {
                        unsigned sub = at + t.u16(at + 6 + 2 * k);
                        if (type == 7) {
                            if (t.u16(sub) != 1 || t.u16(sub + 2) != 4) {
                                ligature = false;
                                break;
                            }
                            sub += t.u32(sub + 4);
                        }
                        ligatureglyphs(t, sub, glyphs);
                    }
                    if (!ligature) {
                        hb_set_t *before = hb_set_create(), *after = hb_set_create();
                        hb_ot_layout_lookup_collect_glyphs(hf, table, lookup, before, set, after, nullptr);
                        hb_set_union(set, before);
                        hb_set_union(set, after);
                        hb_set_destroy(before);
                        hb_set_destroy(after);
                        fromset();
                    }
                }
            }
        }
        hb_blob_destroy(blob);
        if (t.bad) ok = false;
    }
    hb_set_destroy(set);
    if (!ok) return false;
    for (unsigned g : glyphs)
        if (g < touched.size()) touched[g] = true;
    return true;
}

// Whether harfbuzz leaves the character as its glyph of the character map,
// at its advance: not a mark, not ignorable, in the blocks of the game's
// texts.
bool plaincharacter(char32_t c) {
    if (c < 0x80) return c >= 0x20 && c < 0x7F;
    if (c < 0x100) return c >= 0xA0 && c != 0xAD;
    if (c >= 0x2010 && c <= 0x2027) return true;
    if (c >= 0x2030 && c <= 0x205E) return true;
    if (c >= 0x2190 && c <= 0x21FF) return true;
    if (c >= 0x2500 && c <= 0x25FF) return true;
    if (c >= 0x3000 && c <= 0x3029) return true;
    if (c >= 0x3030 && c <= 0x3096) return true;
    if (c >= 0x309B && c <= 0x30FF) return true;
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return c >= 0xFF01 && c <= 0xFF9F;
}

// The next character of well-formed UTF-8 of at most three bytes (the ones
// plaincharacter knows); false at anything else.
bool nextcharacter(const char*& p, const char* end, char32_t& c) {
    const unsigned b0 = static_cast<unsigned char>(*p);
    if (b0 < 0x80) {
        c = b0;
        ++p;
        return true;
    }
    if ((b0 & 0xE0) == 0xC0) {
        if (end - p < 2) return false;
        const unsigned b1 = static_cast<unsigned char>(p[1]);
        if ((b1 & 0xC0) != 0x80) return false;
        c = (b0 & 0x1F) << 6 | (b1 & 0x3F);
        p += 2;
        return c >= 0x80;
    }
    if ((b0 & 0xF0) == 0xE0) {
        if (end - p < 3) return false;
        const unsigned b1 = static_cast<unsigned char>(p[1]), b2 = static_cast<unsigned char>(p[2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
        c = (b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
        p += 3;
        return c >= 0x800 && (c < 0xD800 || c > 0xDFFF);
    }
    return false;
}

// The glyphs of a line harfbuzz would shape as the character map's glyphs
// at their advances, one after the other; false (and `out` left for
// harfbuzz) when the line holds anything else.
bool plainglyphs(const SizedFace& s, const std::string& text, std::vector<unsigned>& out) {
    if (!s.touched) return false;
    out.clear();
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        char32_t c;
        if (!nextcharacter(p, end, c) || !plaincharacter(c)) return false;
        SizedFace::Mapped& m = (*s.mapped)[c % s.mapped->size()];
        if (m.index == 0 || m.c != c) m = {c, FT_Get_Char_Index(s.face, c)};
        const unsigned index = m.index;
        if (index == 0 || index >= s.touched->size() || (*s.touched)[index]) return false;
        out.push_back(index);
    }
    return true;
}

class TextEngine {
public:
    TextEngine() = default;
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;
    ~TextEngine() {
        sizes.clear();
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (funcs) hb_font_funcs_destroy(funcs);
        if (library) FT_Done_FreeType(library);
    }

    // The face of the file at px pixels, its size active; null when the game
    // leaves it to SDL_ttf.  What an earlier call returned may be gone.
    SizedFace* sized(bool prop, int px) {
        if (glyphbytes >= GlyphBudget) {
            for (auto& [k, held] : sizes)
                if (held) held->glyphs.clear();
            glyphbytes = 0;
        }
        const auto key = std::make_pair(prop, px);
        if (!last || key != lastkey) {
            auto it = sizes.find(key);
            if (it == sizes.end()) {
                if (sizes.size() >= SizeBudget) {
                    sizes.clear();
                    glyphbytes = 0;
                }
                it = sizes.emplace(key, make(prop, px)).first;
            }
            last = &*it;
            lastkey = key;
        }
        SizedFace* s = last->second.get();
        if (s && FT_Activate_Size(s->size) != 0) return nullptr;
        return s;
    }

private:
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};
    bool opened[2] = {false, false};
    hb_font_funcs_t* funcs = nullptr;
    // Per face: whether its glyphs were looked at, and the ones its layout
    // tables touch (see touchedglyphs).
    bool analysed[2] = {false, false};
    bool plain[2] = {false, false};
    std::vector<bool> touched[2];
    std::array<SizedFace::Mapped, 1024> mapped[2];
    std::map<std::pair<bool, int>, std::unique_ptr<SizedFace>> sizes;
    // The size asked for last (one of `sizes`).
    std::pair<const std::pair<bool, int>, std::unique_ptr<SizedFace>>* last = nullptr;
    std::pair<bool, int> lastkey;

    // The face of the file, its character map chosen as SDL_ttf chooses it;
    // null when it cannot be drawn here.
    FT_Face face(bool prop) {
        const int i = prop ? 0 : 1;
        if (opened[i]) return faces[i];
        opened[i] = true;
        const MappedFile& m = fontfile(prop);
        if (!m.data) return nullptr;
        if (!library && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return nullptr;
        }
        FT_Face f = nullptr;
        if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(m.data), FT_Long(m.size), 0, &f) != 0)
            return nullptr;
        if (!FT_IS_SCALABLE(f) || FT_HAS_FIXED_SIZES(f) || FT_HAS_COLOR(f) || FT_HAS_MULTIPLE_MASTERS(f) ||
            (f->style_flags & FT_STYLE_FLAG_BOLD)) {
            FT_Done_Face(f);
            return nullptr;
        }
        FT_CharMap found = nullptr;
        for (int k = 0; k < f->num_charmaps && !found; ++k)
            if (f->charmaps[k]->platform_id == 3 && f->charmaps[k]->encoding_id == 10) found = f->charmaps[k];
        for (int k = 0; k < f->num_charmaps && !found; ++k) {
            const FT_CharMap c = f->charmaps[k];
            if ((c->platform_id == 3 && (c->encoding_id == 1 || c->encoding_id == 0)) ||
                (c->platform_id == 2 && c->encoding_id == 1) || c->platform_id == 0)
                found = c;
        }
        if (found) FT_Set_Charmap(f, found);
        faces[i] = f;
        return f;
    }

    std::unique_ptr<SizedFace> make(bool prop, int px) {
        FT_Face f = face(prop);
        if (!f) return nullptr;
        auto s = std::make_unique<SizedFace>();
        s->face = f;
        if (FT_New_Size(f, &s->size) != 0) {
            s->size = nullptr;
            return nullptr;
        }
        if (FT_Activate_Size(s->size) != 0 || FT_Set_Char_Size(f, 0, FT_F26Dot6(px) * 64, 0, 0) != 0) return nullptr;
        const FT_Fixed scale = f->size->metrics.y_scale;
        s->ascent = ceil26(int(FT_MulFix(f->ascender, scale)));
        s->height = ceil26(int(FT_MulFix(f->ascender - f->descender, scale)));
        s->overhang = f->size->metrics.y_ppem / 10;
        s->ftfont = hb_ft_font_create(f, nullptr);
        hb_ft_font_set_load_flags(s->ftfont, FT_LOAD_DEFAULT);
        s->font = hb_font_create_sub_font(s->ftfont);
        if (!funcs) {
            funcs = hb_font_funcs_create();
            hb_font_funcs_set_glyph_h_advance_func(funcs, shapeadvance, nullptr, nullptr);
            hb_font_funcs_set_glyph_h_advances_func(funcs, shapeadvances, nullptr, nullptr);
            hb_font_funcs_make_immutable(funcs);
        }
        hb_font_set_funcs(s->font, funcs, s.get(), nullptr);
        const int i = prop ? 0 : 1;
        if (!analysed[i]) {
            analysed[i] = true;
            plain[i] = touchedglyphs(f, hb_font_get_face(s->ftfont), touched[i]);
        }
        if (plain[i]) s->touched = &touched[i];
        s->mapped = &mapped[i];
        return s;
    }
};

TextEngine& engine() {
    fontfile(true);  // the mappings outlive the faces made from them
    fontfile(false);
    static TextEngine e;
    return e;
}

// What drawing a line of text here came to.
enum class Outcome {
    Drawn,
    None,      // nothing to draw (no width), as SDL_ttf has it
    Unsure,    // left to SDL_ttf
    Overflows  // surely has ink outside the room it was given (not drawn)
};

// Room for a line of text: columns 0..width-1, rows 0..height-1 of its box.
struct Room {
    int width = 0, height = 0;
};

// A shaped line: its glyphs at their pen positions (26.6) and the box SDL_ttf
// draws it in, the pens `xstart`, `ystart` from its top left.
struct Shaped {
    SizedFace* face = nullptr;
    struct Placed {
        Glyph* glyph;
        int x, y;
    };
    std::vector<Placed> glyphs;
    int w = 0, h = 0, xstart = 0, ystart = 0;
};

// Given a room, a line of plain characters is Outcome::Overflows as soon as
// a glyph placed has a pixel outside it within the box the glyphs so far
// span (the box only grows, and its left and top edges only move out, as
// more glyphs come); the glyphs after it are not looked at.
Outcome shape(const Font& f, const std::string& s, Shaped& out, const Room* room = nullptr) {
    SizedFace* sf = engine().sized(proportionalface(f), std::max(1, fontpixels(f.size)));
    if (!sf) return Outcome::Unsure;
    out.face = sf;
    const int extra = f.bold ? sf->overhang : 0;
    int minx = 0, maxx = 0, miny = 0, maxy = sf->height;
    int x = 0, y = 0;
    bool ok = true;
    // Each glyph at its pen, pen moved by its advance.
    auto place = [&](Glyph& g, int xoffset, int yoffset, int xadvance, int yadvance) {
        if (!g.ok) return ok = false;
        const int px = x + xoffset, py = y + sf->ascent * 64 - yoffset;
        x += xadvance;
        y += yadvance;
        out.glyphs.push_back({&g, px, py});
        const int bx = floor26(px) + g.boxleft, by = floor26(py) - g.boxtop;
        minx = std::min(minx, bx);
        maxx = std::max(maxx, bx + g.boxwidth + extra);
        miny = std::min(miny, by);
        maxy = std::max(maxy, by + g.boxrows);
        return true;
    };
    // Whether the glyph placed last has a pixel outside the room.
    auto outside = [&] {
        const Shaped::Placed& p = out.glyphs.back();
        const Glyph& g = *p.glyph;
        const int gx = floor26(p.x) + g.left, gy = floor26(p.y) - g.top;
        if (g.rows == 0 || (gx + g.width + extra - 1 - minx < room->width && gy + g.rows - 1 - miny < room->height))
            return false;
        const std::vector<std::uint8_t>& cov = f.bold ? boldcoverage(*p.glyph, extra) : g.coverage;
        const int gw = g.width + extra;
        const int c0 = std::max(0, minx - gx), c1 = std::min(gw, maxx - gx);
        for (int r = std::max(0, miny - gy); r < g.rows && gy + r < maxy; ++r) {
            const std::uint8_t* row = cov.data() + std::size_t(r) * std::size_t(gw);
            int c = c1 - 1;
            while (c >= c0 && row[c] == 0) --c;
            if (c >= c0 && (gx + c - minx >= room->width || gy + r - miny >= room->height)) return true;
        }
        return false;
    };
    static std::vector<unsigned> plain;  // under fontlock
    if (plainglyphs(*sf, s, plain)) {
        out.glyphs.reserve(plain.size());
        for (unsigned index : plain) {
            Glyph& g = glyph(*sf, index);
            if (!place(g, 0, 0, g.advance, 0)) break;
            if (room && outside()) return Outcome::Overflows;
        }
    } else {
        hb_buffer_t* buf = hb_buffer_create();
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, HB_SCRIPT_UNKNOWN);
        hb_buffer_add_utf8(buf, s.c_str(), -1, 0, -1);
        sf->failed = false;
        hb_shape(sf->font, buf, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        ok = !sf->failed;
        out.glyphs.reserve(n);
        for (unsigned i = 0; i < n && ok; ++i)
            place(glyph(*sf, info[i].codepoint), pos[i].x_offset, pos[i].y_offset, pos[i].x_advance, pos[i].y_advance);
        hb_buffer_destroy(buf);
    }
    if (!ok) return Outcome::Unsure;
    maxx = std::max(maxx, floor26(x));
    out.xstart = minx < 0 ? -minx : 0;
    out.ystart = miny < 0 ? -miny : 0;
    out.w = maxx - minx;
    out.h = maxy - miny;
    return out.w == 0 ? Outcome::None : Outcome::Drawn;
}

// The shaped line's coverage: w x h bytes, each glyph's or'ed in where it
// lies inside.
void compose(const Shaped& sh, bool bold, int& w, int& h, std::vector<std::uint8_t>& alpha) {
    w = sh.w;
    h = sh.h;
    alpha.assign(std::size_t(w) * std::size_t(h), 0);
    const int extra = bold ? sh.face->overhang : 0;
    for (const Shaped::Placed& p : sh.glyphs) {
        Glyph& g = *p.glyph;
        if (g.rows == 0) continue;
        const std::vector<std::uint8_t>& cov = bold ? boldcoverage(g, extra) : g.coverage;
        const int gw = g.width + extra;
        const int gx = sh.xstart + floor26(p.x) + g.left, gy = sh.ystart + floor26(p.y) - g.top;
        const int c0 = std::max(0, -gx), c1 = std::min(gw, w - gx);
        for (int r = std::max(0, -gy); r < g.rows && gy + r < h; ++r) {
            const std::uint8_t* src = cov.data() + std::size_t(r) * std::size_t(gw);
            std::uint8_t* dst = alpha.data() + std::size_t(gy + r) * std::size_t(w) + gx;
            // Eight bytes at a time, the last eight (or four) overlapping
            // the ones before: or'ing a byte twice leaves it the same.
            auto orbytes = [&](int at, auto word) {
                decltype(word) a, b;
                std::memcpy(&a, dst + at, sizeof a);
                std::memcpy(&b, src + at, sizeof b);
                a |= b;
                std::memcpy(dst + at, &a, sizeof a);
            };
            const int n = c1 - c0;
            if (n >= 8) {
                for (int c = c0; c + 8 <= c1; c += 8) orbytes(c, std::uint64_t());
                if (n % 8) orbytes(c1 - 8, std::uint64_t());
            } else if (n >= 4) {
                orbytes(c0, std::uint32_t());
                orbytes(c1 - 4, std::uint32_t());
            } else {
                for (int c = c0; c < c1; ++c) dst[c] |= src[c];
            }
        }
    }
}

// A line drawn here: its coverage in w x h bytes.
Outcome owndraw(const Font& f, const std::string& s, int& w, int& h, std::vector<std::uint8_t>& alpha,
                const Room* room = nullptr) {
    Shaped sh;
    const Outcome o = shape(f, s, sh, room);
    if (o == Outcome::Drawn) compose(sh, f.bold, w, h, alpha);
    return o;
}

// A line drawn by SDL_ttf (blended, in white): its coverage in w x h bytes;
// false when it draws none.
bool librarydraw(const Font& f, const std::string& s, int& w, int& h, std::vector<std::uint8_t>& alpha) {
    TTF_Font* font = getfont(f);
    if (!font) return false;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return false;
    SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surf
                            : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        w = argb->w;
        h = argb->h;
        alpha.resize(std::size_t(w) * std::size_t(h));
        SDL_LockSurface(argb);
        for (int y = 0; y < h; ++y) {
            const auto* src =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < w; ++x) alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = src[x] >> 24;
        }
        SDL_UnlockSurface(argb);
        if (argb != surf) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surf);
    return true;
}
}  // namespace

// Converts points to pixels at 96 dpi, rounded to the nearest: 9 points give 12, 10 points give 13
// (from 13.33).
int fontpixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

bool proportional(std::string_view name) {
    // "ＭＳ Ｐゴシック", "MS PGothic", "MS P Gothic": a P before the face name.
    if (name.find("Ｐ") != std::string_view::npos) return true;
    if (name.find("PGothic") != std::string_view::npos || name.find("P Gothic") != std::string_view::npos) return true;
    // These names are also contained in the proportional ones ("MS PGothic" contains "Gothic"), so
    // this test must come after the two above.
    if (name.find("ゴシック") != std::string_view::npos || name.find("Gothic") != std::string_view::npos) return false;
    return true;  // other faces: the proportional one
}

int textheight(const Font& f) {
    std::lock_guard l(fontlock);
    // The heights asked for last, by face, pixels and bold.
    struct Height {
        bool prop = false, bold = false;
        int px = 0, height = -1;
    };
    static Height kept[8];
    static unsigned next = 0;
    const bool prop = proportionalface(f);
    const int px = std::max(1, fontpixels(f.size));
    for (const Height& k : kept)
        if (k.height >= 0 && k.prop == prop && k.px == px && k.bold == f.bold) return k.height;
    int height;
    if (SizedFace* sf = engine().sized(prop, px)) {
        height = sf->height;
    } else {
        TTF_Font* font = getfont(f);
        height = font ? TTF_FontHeight(font) : px;
    }
    kept[next++ % 8] = {prop, f.bold, px, height};
    return height;
}

int textwidth(const Font& f, std::string_view text) {
    std::string s = oneline(text);
    if (s.empty()) return 0;
    std::lock_guard l(fontlock);
    static std::unordered_map<std::string, int> widths;
    std::string key = s;
    key += '\0';
    key += proportionalface(f) ? 'p' : 'f';
    key += std::to_string(fontpixels(f.size));
    key += f.bold ? 'b' : 'n';
    if (f.stretch != 1) key += std::to_string(f.stretch);
    auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    int w = 0;
    Shaped sh;
    if (shape(f, s, sh) != Outcome::Unsure) {
        w = sh.w;
    } else {
        TTF_Font* font = getfont(f);
        int h = 0;
        if (!font || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    }
    if (f.stretch != 1) w = std::max(1, int(std::lround(w * f.stretch)));
    if (widths.size() >= 8192) widths.clear();
    widths[key] = w;
    return w;
}

namespace {

// Whether the n pixels from d all equal back, sixteen at a time.
bool allequal(const Pixel* d, int n, Pixel back) {
    using Pixel4 = Pixel __attribute__((vector_size(16)));
    const Pixel4 b4 = {back, back, back, back};
    Pixel4 diff0 = {}, diff1 = {};
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        Pixel4 v0, v1, v2, v3;
        std::memcpy(&v0, d + i, sizeof v0);
        std::memcpy(&v1, d + i + 4, sizeof v1);
        std::memcpy(&v2, d + i + 8, sizeof v2);
        std::memcpy(&v3, d + i + 12, sizeof v3);
        diff0 |= (v0 ^ b4) | (v2 ^ b4);
        diff1 |= (v1 ^ b4) | (v3 ^ b4);
    }
    if (i + 8 <= n) {
        Pixel4 v0, v1;
        std::memcpy(&v0, d + i, sizeof v0);
        std::memcpy(&v1, d + i + 4, sizeof v1);
        diff0 |= v0 ^ b4;
        diff1 |= v1 ^ b4;
        i += 8;
    }
    if (i < n && n >= 8) {
        // The last (up to seven) pixels within the last eight.
        Pixel4 v0, v1;
        std::memcpy(&v0, d + n - 8, sizeof v0);
        std::memcpy(&v1, d + n - 4, sizeof v1);
        diff0 |= v0 ^ b4;
        diff1 |= v1 ^ b4;
        i = n;
    }
    diff0 |= diff1;
    Pixel diff = diff0[0] | diff0[1] | diff0[2] | diff0[3];
    for (; i < n; ++i) diff |= d[i] ^ back;
    return diff == 0;
}

// Rendered lines of text (coverage only), kept for the next paint.
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> alpha;
    // Not drawn, only found to overflow this room (width -1: drawn).
    Room overflows{-1, -1};
    // Each row's inked part: [lo, hi) holds every pixel of it that is not
    // blank (lo == hi for a blank row).
    std::vector<int> lo, hi;
    // The text as drawn in colour fg over a canvas all of colour back, kept
    // for the next time (a label drawn again on its cleared box).
    struct Over {
        Pixel fg = 0, back = 0;
        std::vector<Pixel> pixels;
    };
    // Oldest first, at most four colour pairs; drawtext removes the front one to make room.
    std::vector<Over> over;
};

// Pixel bytes all masks' Over images hold; past the budget they are dropped.
std::size_t overbytes = 0;
// 8 MiB. An image that would pass it causes the others to be dropped first and is then kept
// itself, whatever its size.
constexpr std::size_t OverBudget = std::size_t(8) << 20;

// fg over back with coverage a (1..254), each channel rounded.
inline Pixel blendtext(Pixel fg, Pixel back, unsigned a) {
    // The weights add up to 255, so equal colours blend to themselves; adding 127 rounds the
    // division. White over black at a = 128 gives (255 * 128 + 127) / 255 = 128 in each channel.
    const unsigned na = 255 - a;
    auto channel = [&](int sh) { return (((fg >> sh) & 0xFF) * a + ((back >> sh) & 0xFF) * na + 127) / 255 << sh; };
    return 0xFF000000u | channel(0) | channel(8) | channel(16);
}

// The colours of fg over back at every coverage (0 back, 255 fg), kept for
// the last pairs asked (under fontlock).
const Pixel* coveragecolours(Pixel fg, Pixel back) {
    struct Colours {
        bool made = false;
        Pixel fg = 0, back = 0;
        Pixel at[256];
    };
    static Colours kept[8];
    static unsigned next = 0;
    for (const Colours& c : kept)
        if (c.made && c.fg == fg && c.back == back) return c.at;
    Colours& c = kept[next++ % 8];
    c.made = true;
    c.fg = fg;
    c.back = back;
    c.at[0] = back;
    c.at[255] = fg;
    for (unsigned a = 1; a < 255; ++a) c.at[a] = blendtext(fg, back, a);
    return c.at;
}

// The mask's columns scaled by `stretch` (each new column the coverage of the
// old ones it spans).
void narrow(Mask& m, double stretch) {
    const int nw = std::max(1, int(std::lround(m.w * stretch)));
    std::vector<std::uint8_t> out(std::size_t(nw) * std::size_t(m.h));
    const double step = double(m.w) / nw;
    for (int y = 0; y < m.h; ++y) {
        const std::uint8_t* src = m.alpha.data() + std::size_t(y) * std::size_t(m.w);
        for (int x = 0; x < nw; ++x) {
            const double a = x * step, b = a + step;
            double sum = 0;
            for (int k = int(a); k < m.w && k < b; ++k) sum += src[k] * (std::min(b, k + 1.0) - std::max(a, double(k)));
            out[std::size_t(y) * std::size_t(nw) + std::size_t(x)] = std::uint8_t(std::min(255.0, sum / step + 0.5));
        }
    }
    m.w = nw;
    m.alpha = std::move(out);
}

std::unordered_map<std::string, Mask>& maskcache() {
    static std::unordered_map<std::string, Mask> cache;
    return cache;
}

// Stands for the mask of a line that overflows the room it was given.
Mask overflowed;

// The text (its line breaks left out) rendered in the font; null when there
// is nothing to draw.  Given a room (at stretch 1), &overflowed when the
// line is not kept yet and surely has ink outside it.
Mask* rendered(const Font& f, std::string_view text, const Room* room = nullptr) {
    std::unordered_map<std::string, Mask>& cache = maskcache();
    // The key: what decides the pixels (the face, the size, bold, the
    // stretch as six decimals), then the text.  Built in place (under
    // fontlock) so that a look-up makes no string of its own.
    static std::string key;
    const int px = fontpixels(f.size);
    key.assign({proportionalface(f) ? 'p' : 'f', f.bold ? 'b' : 'n', char(px & 0xFF), char((px >> 8) & 0xFF),
                char((px >> 16) & 0xFF), char((px >> 24) & 0xFF)});
    if (f.stretch != 1) {
        key += std::to_string(f.stretch);
        key += '\0';
    } else {
        key += '-';
    }
    const std::size_t head = key.size();
    appendoneline(key, text);
    if (key.size() == head) return nullptr;
    auto it = cache.find(key);
    if (it != cache.end()) {
        const Room& o = it->second.overflows;
        if (o.width < 0) return &it->second;
        if (room && room->width <= o.width && room->height <= o.height) return &overflowed;
    }
    const std::string s = key.substr(head);
    Mask m;
    switch (owndraw(f, s, m.w, m.h, m.alpha, f.stretch == 1 ? room : nullptr)) {
        case Outcome::Drawn: break;
        case Outcome::None:
            if (it != cache.end()) cache.erase(it);
            return nullptr;
        case Outcome::Overflows: m.overflows = *room; break;
        case Outcome::Unsure:
            if (!librarydraw(f, s, m.w, m.h, m.alpha)) return nullptr;
            break;
    }
    if (m.w > 0) {
        if (f.stretch != 1) narrow(m, f.stretch);
        m.lo.assign(std::size_t(m.h), 0);
        m.hi.assign(std::size_t(m.h), 0);
        for (int y = 0; y < m.h; ++y) {
            const std::uint8_t* a = m.alpha.data() + std::size_t(y) * std::size_t(m.w);
            int lo = 0, hi = m.w;
            // Blank eight bytes at a time, then one by one.
            auto blank8 = [&](int at) {
                std::uint64_t v;
                std::memcpy(&v, a + at, sizeof v);
                return v == 0;
            };
            while (lo + 8 <= hi && blank8(lo)) lo += 8;
            while (lo < hi && a[lo] == 0) ++lo;
            while (hi - 8 >= lo && blank8(hi - 8)) hi -= 8;
            while (hi > lo && a[hi - 1] == 0) --hi;
            m.lo[std::size_t(y)] = lo;
            m.hi[std::size_t(y)] = hi;
        }
    }
    if (it != cache.end()) {
        it->second = std::move(m);
    } else {
        if (cache.size() >= 2048) {
            cache.clear();
            overbytes = 0;
        }
        it = cache.emplace(key, std::move(m)).first;
    }
    return it->second.overflows.width < 0 ? &it->second : &overflowed;
}

// The mask drawn in colour fg over a canvas all of colour back, kept for the
// next time (a label drawn again on its cleared box).
const Mask::Over& overfor(Mask& m, Pixel fg, Pixel back) {
    for (const Mask::Over& c : m.over)
        if (c.fg == fg && c.back == back) return c;
    const std::size_t bytes = m.alpha.size() * sizeof(Pixel);
    if (overbytes + bytes > OverBudget) {
        for (auto& [key, mask] : maskcache()) mask.over.clear();
        overbytes = 0;
    }
    if (m.over.size() >= 4) {
        overbytes -= m.over.front().pixels.size() * sizeof(Pixel);
        m.over.erase(m.over.begin());
    }
    // Only the rows' inked parts, the ones copied.
    Mask::Over made{fg, back, std::vector<Pixel>(m.alpha.size())};
    const Pixel* colours = coveragecolours(fg, back);
    for (int r = 0; r < m.h; ++r) {
        const std::size_t row = std::size_t(r) * std::size_t(m.w);
        const std::uint8_t* a = m.alpha.data() + row;
        Pixel* out = made.pixels.data() + row;
        const int hi = m.hi[std::size_t(r)];
        int i = m.lo[std::size_t(r)];
        for (; i + 4 <= hi; i += 4) {
            out[i] = colours[a[i]];
            out[i + 1] = colours[a[i + 1]];
            out[i + 2] = colours[a[i + 2]];
            out[i + 3] = colours[a[i + 3]];
        }
        for (; i < hi; ++i) out[i] = colours[a[i]];
    }
    overbytes += bytes;
    m.over.push_back(std::move(made));
    return m.over.back();
}

}  // namespace

void drawtext(Bitmap& dst, int x, int y, std::string_view text, const Font& f, Color color, int cx1, int cy1, int cx2,
              int cy2) {
    std::lock_guard l(fontlock);
    Mask* m = rendered(f, text);
    if (!m || m->w == 0) return;
    Pixel fg = topixel(resolvecolor(color));
    cx1 = std::max({cx1, 0, x});
    cy1 = std::max({cy1, 0, y});
    cx2 = std::min({cx2, dst.width() - 1, x + m->w - 1});
    cy2 = std::min({cy2, dst.height() - 1, y + m->h - 1});
    if (cx1 > cx2 || cy1 > cy2) return;
    auto inked = [&](int yy, int& from, int& to) {
        from = std::max(cx1, x + m->lo[std::size_t(yy - y)]);
        to = std::min(cx2, x + m->hi[std::size_t(yy - y)] - 1);
        return from <= to;
    };
    int yy = cy1, from = 0, to = -1;
    while (yy <= cy2 && !inked(yy, from, to)) ++yy;
    if (yy > cy2) return;
    // Rows whose inked part is all of the colour of the first one's first
    // pixel get the text as drawn over that colour, copied; from the first
    // row that is not, each pixel is blended (which comes to the same over
    // that colour).
    const Pixel back = dst.row(yy)[from];
    const Mask::Over& o = overfor(*m, fg, back);
    for (; yy <= cy2; ++yy) {
        if (!inked(yy, from, to)) continue;
        Pixel* d = dst.row(yy) + from;
        if (!allequal(d, to - from + 1, back)) break;
        const Pixel* src = o.pixels.data() + std::size_t(yy - y) * std::size_t(m->w) + (from - x);
        std::memcpy(d, src, std::size_t(to - from + 1) * sizeof(Pixel));
    }
    for (; yy <= cy2; ++yy) {
        const std::uint8_t* src = m->alpha.data() + std::size_t(yy - y) * std::size_t(m->w);
        Pixel* d = dst.row(yy);
        // Only the row's inked part; blank pixels leave the canvas alone.
        if (!inked(yy, from, to)) continue;
        for (int xx = from; xx <= to; ++xx) {
            unsigned a = src[xx - x];
            if (a == 0) continue;
            d[xx] = a == 255 ? fg : blendtext(fg, d[xx], a);
        }
    }
}

namespace {
Ink inkof(const Mask* m) {
    Ink ink;
    if (!m) return ink;
    for (int y = 0; y < m->h; ++y) {
        const int lo = m->lo[std::size_t(y)], hi = m->hi[std::size_t(y)];
        if (lo >= hi) continue;
        if (ink.empty()) {
            ink = {lo, y, hi - 1, y};
        } else {
            ink.x0 = std::min(ink.x0, lo);
            ink.x1 = std::max(ink.x1, hi - 1);
            ink.y1 = y;
        }
    }
    return ink;
}

}  // namespace

Ink textink(const Font& f, std::string_view text) {
    std::lock_guard l(fontlock);
    return inkof(rendered(f, text));
}

namespace {
Font fitted(const Font& f, std::string_view text, int width, int height, int minpixels) {
    Font g = f;
    auto fits = [&] {
        const Ink ink = textink(g, text);
        return ink.empty() || (ink.x1 < width && ink.y1 < height);
    };
    const Room room{std::max(width, 0), std::max(height, 0)};
    for (int px = fontpixels(f.size); px >= 1; --px) {
        if (px != fontpixels(f.size)) g.size = px * 72.0 / 96.0;
        // A size the text surely overflows is not drawn to see.
        std::unique_lock l(fontlock);
        const Mask* m = rendered(g, text, &room);
        const Ink ink = inkof(m == &overflowed ? nullptr : m);
        l.unlock();
        if (m != &overflowed && (ink.empty() || (ink.x1 < width && ink.y1 < height))) return g;
        if (px <= minpixels) break;
    }
    // Narrower glyphs, a step at a time, at the smallest size.
    const Ink ink = textink(g, text);
    if (ink.x1 < 0 || width <= 0) return g;
    for (double s = std::floor(100.0 * width / (ink.x1 + 1)) / 100; s >= 0.3; s -= 0.01) {
        g.stretch = s;
        if (fits()) return g;
    }
    return g;
}
}  // namespace

Font fitfont(const Font& f, std::string_view text, int width, int height, int minpixels) {
    std::lock_guard l(fontlock);
    // The fonts found, by everything that decides them: the font, the
    // room, the least size and the text.  Built in place (under fontlock).
    static std::unordered_map<std::string, Font> found;
    static std::string key;
    key.assign(f.name);
    key += '\0';
    auto add = [](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(f.size);
    add(f.stretch);
    add(f.bold);
    add(width);
    add(height);
    add(minpixels);
    key.append(text);
    auto it = found.find(key);
    if (it != found.end()) return it->second;
    const Font g = fitted(f, text, width, height, minpixels);
    if (found.size() >= 4096) found.clear();
    found.emplace(key, g);
    return g;
}

namespace {
std::function<void(const DrawnText&)>& textwatcher() {
    static std::function<void(const DrawnText&)> w;
    return w;
}
}  // namespace

void watchtexts(std::function<void(const DrawnText&)> watcher) { textwatcher() = std::move(watcher); }

namespace detail {
Coverage owncoverage(const Font& f, std::string_view text) {
    std::lock_guard l(fontlock);
    Coverage c;
    const Outcome o = owndraw(f, oneline(text), c.w, c.h, c.alpha);
    c.own = o != Outcome::Unsure;
    c.drawn = o == Outcome::Drawn;
    return c;
}

Coverage librarycoverage(const Font& f, std::string_view text) {
    std::lock_guard l(fontlock);
    Coverage c;
    c.drawn = librarydraw(f, oneline(text), c.w, c.h, c.alpha);
    return c;
}

int librarywidth(const Font& f, std::string_view text) {
    std::lock_guard l(fontlock);
    TTF_Font* font = getfont(f);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, oneline(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

bool libraryhas(const Font& f, char32_t c) {
    std::lock_guard l(fontlock);
    TTF_Font* font = getfont(f);
    return font && TTF_GlyphIsProvided32(font, Uint32(c));
}

int libraryheight(const Font& f) {
    std::lock_guard l(fontlock);
    TTF_Font* font = getfont(f);
    return font ? TTF_FontHeight(font) : 0;
}

bool watchingtexts() { return bool(textwatcher()); }
void reporttext(const DrawnText& t) {
    if (auto& w = textwatcher()) w(t);
}
}  // namespace detail

// Splits text into lines of at most width pixels. If five fixed-width characters fit, "ab cdef g"
// gives "ab", "cdef" and "g": "ab cdef" is too long, so "ab" is closed without its blank, and "g"
// no longer fits after "cdef ". Empty text gives one empty line.
std::vector<std::string> wraptext(const Font& f, std::string_view text, int width) {
    std::vector<std::string> lines;
    // Paragraphs by explicit line breaks.
    std::vector<std::string> paras(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // A "\r\n" pair counts as one break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            paras.emplace_back();
        } else if (c == '\n') {
            paras.emplace_back();
        } else {
            paras.back() += c;
        }
    }
    // A break at the very end closes the last paragraph without opening another: "a\n" is one
    // line, "a\n\nb" is three.
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) paras.pop_back();
    for (const std::string& para : paras) {
        // Pieces: a latin word, one blank, or one other (Japanese) character.
        std::vector<char32_t> cps = detail::decode(para);
        std::vector<std::string> pieces;
        for (std::size_t i = 0; i < cps.size();) {
            std::size_t j = i + 1;
            if (cps[i] > ' ' && cps[i] < 0x80)
                while (j < cps.size() && cps[j] > ' ' && cps[j] < 0x80) ++j;
            pieces.push_back(detail::encode(cps, i, j));
            i = j;
        }
        std::string line;
        // Blanks are skipped at the start of a line made by wrapping, while those that begin a
        // paragraph are kept as indentation.
        bool cont = false;  // on a line after a wrap
        auto fits = [&](const std::string& t) { return textwidth(f, t) <= width; };
        auto wrap = [&] {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
            cont = true;
        };
        auto bychar = [&](const std::string& piece) {
            for (char32_t c : detail::decode(piece)) {
                std::string ch = detail::encode(c);
                // The test for an empty line puts a character wider than width on a line of its
                // own, so the text still advances.
                if (!line.empty() && !fits(line + ch)) wrap();
                line += ch;
            }
        };
        for (const std::string& piece : pieces) {
            if (piece == " " && line.empty() && cont) continue;
            if (fits(line + piece)) {
                line += piece;
            } else if (piece == " ") {
                // A blank that does not fit is used up by the break itself.
                wrap();
            } else if (line.empty()) {
                bychar(piece);
            } else {
                wrap();
                // A word moves to the next line whole and is split by characters only if it is too
                // wide even there.
                if (fits(piece)) line = piece;
                else bychar(piece);
            }
        }
        // Added even when empty, so that an empty paragraph keeps its row.
        lines.push_back(line);
    }
    return lines;
}

namespace detail {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length; a byte that cannot lead one counts as a
        // character of its own value.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string is read byte by byte, which keeps the loop
        // below within s.
        if (i + n > s.size()) n = 1, cp = c;
        // Each further byte adds six bits: E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Writes one code point as UTF-8 in one to four bytes; 0xE9 becomes C3 A9.
std::string encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Encodes the half-open range [from, to), with to cut at the end of cps.
std::string encode(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < cps.size(); ++i) s += encode(cps[i]);
    return s;
}

}  // namespace detail

}  // namespace platform
