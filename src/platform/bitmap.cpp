#include "platform/bitmap.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cctype>
#include <list>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "platform/internal.h"
#include "platform/pictureheader.h"
#include "runtime/errors.h"

namespace platform {

Color resolvecolor(Color c) {
    if ((c & 0x80000000u) == 0) return c & 0xFFFFFFu;
    // The classic desktop scheme.
    static const Color table[] = {
        RGB(192, 192, 192),  // 0 scroll bar
        RGB(0, 128, 128),    // 1 desktop
        RGB(0, 0, 128),      // 2 active caption
        RGB(128, 128, 128),  // 3 inactive caption
        RGB(192, 192, 192),  // 4 menu
        RGB(255, 255, 255),  // 5 window
        RGB(0, 0, 0),        // 6 window frame
        RGB(0, 0, 0),        // 7 menu text
        RGB(0, 0, 0),        // 8 window text
        RGB(255, 255, 255),  // 9 caption text
        RGB(192, 192, 192),  // 10 active border
        RGB(192, 192, 192),  // 11 inactive border
        RGB(128, 128, 128),  // 12 application workspace
        RGB(0, 0, 128),      // 13 highlight
        RGB(255, 255, 255),  // 14 highlighted text
        RGB(192, 192, 192),  // 15 button face
        RGB(128, 128, 128),  // 16 button shadow
        RGB(128, 128, 128),  // 17 grey text
        RGB(0, 0, 0),        // 18 button text
        RGB(192, 192, 192),  // 19 inactive caption text
        RGB(255, 255, 255),  // 20 button highlight
        RGB(0, 0, 0),        // 21 3-D dark shadow
        RGB(223, 223, 223),  // 22 3-D light
        RGB(0, 0, 0),        // 23 tool tip text
        RGB(255, 255, 225),  // 24 tool tip back
    };
    unsigned n = c & 0xFFFFu;
    return n < sizeof table / sizeof table[0] ? table[n] : 0;
}

Bitmap Bitmap::unfilled(int width, int height) {
    Bitmap b;
    b.width_ = std::max(0, width);
    b.height_ = std::max(0, height);
    b.pixels_.resize(std::size_t(b.width_) * std::size_t(b.height_));
    return b;
}

Color Bitmap::color(int x, int y) const { return inside(x, y) ? tocolor(pixel(x, y)) : Color(0xFFFFFFFFu); }

namespace {

// Whether the machine runs the wide (AVX2) forms of the pixel loops below,
// asked once at start.
#if defined(__x86_64__) && defined(__GNUC__)
#define BRIMLOCK_WIDE 1
const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#define WIDE __attribute__((target("avx2")))
#else
#define BRIMLOCK_WIDE 0
constexpr bool wide = false;
#endif

using Pixel4 = Pixel __attribute__((vector_size(16)));
using Pixel8 = Pixel __attribute__((vector_size(32)));
constexpr Pixel kOpaque = 0xFF000000u;

// copyopaque in vectors of V, eight at a time, then one at a time.
template <class V>
__attribute__((always_inline)) inline void copyopaquein(Pixel* d, const Pixel* s, std::size_t n) {
    constexpr std::size_t k = sizeof(V) / sizeof(Pixel);
    V a;
    for (std::size_t j = 0; j < k; ++j) a[j] = kOpaque;
    auto one = [&](std::size_t at) {
        V v;
        std::memcpy(&v, s + at, sizeof v);
        v |= a;
        std::memcpy(d + at, &v, sizeof v);
    };
    std::size_t i = 0;
    for (; i + 8 * k <= n; i += 8 * k) {
        one(i), one(i + k), one(i + 2 * k), one(i + 3 * k);
        one(i + 4 * k), one(i + 5 * k), one(i + 6 * k), one(i + 7 * k);
    }
    for (; i + k <= n; i += k) one(i);
    // The rest: a vector that ends at n (again over a few pixels already
    // done, as the rows do not overlap).
    if (i < n && n >= k) return one(n - k);
    for (; i < n; ++i) d[i] = s[i] | kOpaque;
}

#if BRIMLOCK_WIDE
WIDE void copyopaquewide(Pixel* d, const Pixel* s, std::size_t n) { copyopaquein<Pixel8>(d, s, n); }
#endif

}  // namespace

namespace {
void copyopaqueplain(Pixel* d, const Pixel* s, std::size_t n) { copyopaquein<Pixel4>(d, s, n); }
}  // namespace

namespace detail {
void (*const copyopaquerow)(Pixel* d, const Pixel* s, std::size_t n) =
#if BRIMLOCK_WIDE
    wide ? copyopaquewide :
#endif
         copyopaqueplain;
}  // namespace detail

namespace {

// n pixels of p from d, sixteen and then four at a time.
// fillpixels in vectors of V, eight at a time, then one at a time.
template <class V>
__attribute__((always_inline)) inline void fillpixelsin(Pixel* d, std::size_t n, Pixel p) {
    constexpr std::size_t k = sizeof(V) / sizeof(Pixel);
    V v;
    for (std::size_t j = 0; j < k; ++j) v[j] = p;
    auto one = [&](std::size_t at) { std::memcpy(d + at, &v, sizeof v); };
    std::size_t i = 0;
    for (; i + 8 * k <= n; i += 8 * k) {
        one(i), one(i + k), one(i + 2 * k), one(i + 3 * k);
        one(i + 4 * k), one(i + 5 * k), one(i + 6 * k), one(i + 7 * k);
    }
    for (; i + k <= n; i += k) one(i);
    // The rest: a vector that ends at n (again over a few pixels filled).
    if (i < n && n >= k) return one(n - k);
    for (; i < n; ++i) d[i] = p;
}

#if BRIMLOCK_WIDE
WIDE void fillpixelswide(Pixel* d, std::size_t n, Pixel p) { fillpixelsin<Pixel8>(d, n, p); }
#endif

// n pixels of p from d.
void fillpixels(Pixel* d, std::size_t n, Pixel p) {
#if BRIMLOCK_WIDE
    if (wide) return fillpixelswide(d, n, p);
#endif
    fillpixelsin<Pixel4>(d, n, p);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : Bitmap(unfilled(width, height)) { this->fill(fill); }

void Bitmap::fill(Pixel p) { fillpixels(pixels_.data(), pixels_.size(), p); }

void Bitmap::fillrect(int x1, int y1, int x2, int y2, Pixel p) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    if (x1 > x2 || y1 > y2) return;  // wholly outside
    if (x1 == x2) {
        // A column (the sides of a box): a pixel a row.
        Pixel* d = row(y1) + x1;
        const std::size_t w = std::size_t(width_);
        int n = y2 - y1 + 1;
        for (; n >= 4; n -= 4, d += 4 * w) d[0] = d[w] = d[2 * w] = d[3 * w] = p;
        for (; n > 0; --n, d += w) *d = p;
        return;
    }
    if (x1 == 0 && x2 == width_ - 1) {
        // Whole rows lie one after another: one run.
        fillpixels(row(y1), std::size_t(y2 - y1 + 1) * std::size_t(width_), p);
        return;
    }
    for (int y = y1; y <= y2; ++y) fillpixels(row(y) + x1, std::size_t(x2 - x1 + 1), p);
}

void Bitmap::resize(int width, int height, Pixel p) {
    Bitmap b(width, height, p);
    int w = std::min(width_, b.width_), h = std::min(height_, b.height_);
    for (int y = 0; y < h; ++y) std::copy(row(y), row(y) + w, b.row(y));
    *this = std::move(b);
}

void Bitmap::draw(const Bitmap& src, int x, int y) { draw(src, x, y, 0, 0, width_ - 1, height_ - 1); }

namespace {

// Whether all n pixels from s are opaque, in vectors of V (eight at a time,
// then one at a time).
template <class V>
__attribute__((always_inline)) inline bool opaquerowin(const Pixel* s, std::size_t n) {
    constexpr std::size_t k = sizeof(V) / sizeof(Pixel);
    V all;
    for (std::size_t j = 0; j < k; ++j) all[j] = 0xFFFFFFFFu;
    auto take = [&](std::size_t at) {
        V v;
        std::memcpy(&v, s + at, sizeof v);
        all &= v;
    };
    std::size_t i = 0;
    for (; i + 8 * k <= n; i += 8 * k) {
        take(i), take(i + k), take(i + 2 * k), take(i + 3 * k);
        take(i + 4 * k), take(i + 5 * k), take(i + 6 * k), take(i + 7 * k);
    }
    for (; i + k <= n; i += k) take(i);
    Pixel one = 0xFFFFFFFFu;
    // The rest: a vector that ends at n (again over a few pixels already
    // looked at), or pixel by pixel in a row narrower than one.
    if (i < n && n >= k) take(n - k);
    for (; i < n && n < k; ++i) one &= s[i];
    for (std::size_t j = 0; j < k; ++j) one &= all[j];
    return (one >> 24) == 0xFF;
}

// Exchanges n pixels of two rows, in vectors of V.
template <class V>
inline void swaprowsin(Pixel* a, Pixel* b, std::size_t n) {
    constexpr std::size_t k = sizeof(V) / sizeof(Pixel);
    std::size_t i = 0;
    for (; i + k <= n; i += k) {
        V u, v;
        std::memcpy(&u, a + i, sizeof u);
        std::memcpy(&v, b + i, sizeof v);
        std::memcpy(a + i, &v, sizeof v);
        std::memcpy(b + i, &u, sizeof u);
    }
    for (; i < n; ++i) std::swap(a[i], b[i]);
}

#if BRIMLOCK_WIDE
WIDE bool opaquerowwide(const Pixel* s, std::size_t n) { return opaquerowin<Pixel8>(s, n); }

WIDE void swaprowswide(Pixel* a, Pixel* b, std::size_t n) { swaprowsin<Pixel8>(a, b, n); }
#endif

}  // namespace

// Whether all n pixels from s are opaque.
static bool opaquerow(const Pixel* s, std::size_t n) {
#if BRIMLOCK_WIDE
    if (wide) return opaquerowwide(s, n);
#endif
    return opaquerowin<Pixel4>(s, n);
}

// Exchanges two rows of n pixels.
static void swaprows(Pixel* a, Pixel* b, std::size_t n) {
#if BRIMLOCK_WIDE
    if (wide) return swaprowswide(a, b, n);
#endif
    swaprowsin<Pixel4>(a, b, n);
}

static inline Pixel blend(Pixel d, Pixel s) {
    unsigned a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    unsigned out = 0xFF000000u;
    for (int sh = 0; sh <= 16; sh += 8) {
        unsigned sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
        out |= ((sc * a + dc * (255 - a) + 127) / 255) << sh;
    }
    return out;
}

void Bitmap::draw(const Bitmap& src, int x, int y, int cx1, int cy1, int cx2, int cy2) {
    cx1 = std::max({cx1, 0, x});
    cy1 = std::max({cy1, 0, y});
    cx2 = std::min({cx2, width_ - 1, x + src.width_ - 1});
    cy2 = std::min({cy2, height_ - 1, y + src.height_ - 1});
    if (cx1 > cx2) return;
    for (int yy = cy1; yy <= cy2; ++yy) {
        const Pixel* s = src.row(yy - y) + (cx1 - x);
        Pixel* d = row(yy) + cx1;
        const int n = cx2 - cx1 + 1;
        // Canvases and most pictures are opaque: such a row is a plain copy.
        if (opaquerow(s, n)) {
            std::copy(s, s + n, d);
            continue;
        }
        for (int i = 0; i < n; ++i) d[i] = blend(d[i], s[i]);
    }
}

void Bitmap::fillunder(Pixel p, const Bitmap& src, const std::vector<std::uint8_t>* opaquerows) {
    const int n = std::min(width_, src.width_);
    // The flags cover whole rows of src: they answer only when all of a row is drawn.
    if (opaquerows && (n != src.width_ || opaquerows->size() != std::size_t(src.height_))) opaquerows = nullptr;
    const int rows = std::min(height_, src.height_);
    for (int yy = 0; yy < height_; ++yy) {
        Pixel* d = row(yy);
        if (yy >= rows || n <= 0) {
            // The rows left lie one after another: one run.
            fillpixels(d, std::size_t(height_ - yy) * std::size_t(width_), p);
            return;
        }
        const Pixel* s = src.row(yy);
        if (opaquerows ? (*opaquerows)[std::size_t(yy)] != 0 : opaquerow(s, n)) {
            // Opaque pixels copy as they are.  Rows as wide as the picture's
            // lie one after another in both: a run of opaque ones at once.
            int end = yy + 1;
            if (opaquerows && n == width_)
                while (end < rows && (*opaquerows)[std::size_t(end)] != 0) ++end;
            copyopaque(d, s, std::size_t(end - yy) * std::size_t(n));
            if (n < width_) fillpixels(d + n, std::size_t(width_ - n), p);
            yy = end - 1;
            continue;
        }
        fillpixels(d, std::size_t(width_), p);
        for (int i = 0; i < n; ++i) d[i] = blend(d[i], s[i]);
    }
}

std::filesystem::path fixpath(const std::filesystem::path& p) {
    const std::string& given = p.native();
    if (given.find('\\') == std::string::npos) return p;
    std::string s = given;
    std::replace(s.begin(), s.end(), '\\', '/');
    return std::filesystem::path(s);
}

namespace detail {

static std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::filesystem::path findfile(const std::filesystem::path& given) {
    namespace fs = std::filesystem;
    fs::path p = fixpath(given);
    std::error_code ec;
    if (p.empty() || fs::exists(p, ec)) return p;
    // Walk the components, matching each one regardless of case.
    fs::path at = p.is_absolute() ? p.root_path() : fs::path(".");
    fs::path rel = p.relative_path();
    fs::path built = p.is_absolute() ? p.root_path() : fs::path();
    for (const auto& part : rel) {
        std::string name = part.string();
        if (name.empty() || name == ".") continue;
        fs::path direct = at / part;
        if (name == ".." || fs::exists(direct, ec)) {
            at = direct;
            built /= part;
            continue;
        }
        bool found = false;
        std::string want = lower(name);
        for (const auto& e : fs::directory_iterator(at, ec)) {
            if (lower(e.path().filename().string()) == want) {
                at = e.path();
                built /= e.path().filename();
                found = true;
                break;
            }
        }
        if (!found) return p;
    }
    return built;
}

}  // namespace detail

// The pixels of a surface of 8-bit channels in bytes, copied across without
// SDL's general conversion (the same values: alpha 255 where there is none).
// False, and b untouched, for any other kind of surface.
// A row of w pixels of blue, green, red bytes as opaque pixels.
static void bgrrowplain(const unsigned char* src, Pixel* d, int w) {
    int x = 0;
    // Four pixels from three 32-bit words.
    for (; x + 4 <= w; x += 4, src += 12) {
        std::uint32_t v[3];
        std::memcpy(v, src, sizeof v);
        d[x] = 0xFF000000u | (v[0] & 0xFFFFFFu);
        d[x + 1] = 0xFF000000u | v[0] >> 24 | (v[1] & 0xFFFFu) << 8;
        d[x + 2] = 0xFF000000u | v[1] >> 16 | (v[2] & 0xFFu) << 16;
        d[x + 3] = 0xFF000000u | v[2] >> 8;
    }
    for (; x < w; ++x, src += 3) d[x] = 0xFF000000u | Pixel(src[2]) << 16 | Pixel(src[1]) << 8 | Pixel(src[0]);
}

#if BRIMLOCK_WIDE
// Eight pixels at a time: their 24 bytes as two halves of twelve, each
// spread to four pixels.  A load reads 32 bytes: where fewer of the
// `readable` bytes from src are left, the last eight pixels of the row are
// spread again ending at its end (over a few done already), or the rest go
// the plain way.
WIDE __attribute__((always_inline)) static inline void bgreight(const unsigned char* src, Pixel* d) {
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0);
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    v = _mm256_permutevar8x32_epi32(v, halves);
    v = _mm256_or_si256(_mm256_shuffle_epi8(v, spread), alpha);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
}

WIDE static void bgrrowwide(const unsigned char* src, Pixel* d, int w, std::size_t readable) {
    // Whether the 32 bytes of the eight pixels from x may be read.
    const int last = readable >= 32 ? int(std::min<std::size_t>((readable - 32) / 3, std::size_t(w))) : -1;
    const int end = std::min(w - 8, last);
    int x = 0;
    for (; x + 8 <= end; x += 16) {
        bgreight(src + 3 * std::size_t(x), d + x);
        bgreight(src + 3 * std::size_t(x) + 24, d + x + 8);
    }
    for (; x <= end; x += 8) bgreight(src + 3 * std::size_t(x), d + x);
    if (x == w) return;
    if (w >= 8 && w - 8 <= last) return bgreight(src + 3 * std::size_t(w - 8), d + w - 8);
    bgrrowplain(src + 3 * std::size_t(x), d + x, w - x);
}
#endif

// A row of w pixels of blue, green, red bytes; `readable` bytes may be read
// from src (the row's, and what lies after it).
static void bgrrow(const unsigned char* src, Pixel* d, int w, std::size_t readable) {
#if BRIMLOCK_WIDE
    if (wide) return bgrrowwide(src, d, w, readable);
#endif
    bgrrowplain(src, d, w);
}

static bool fromplainsurface(SDL_Surface* s, Bitmap& b) {
    if (s->format->palette || SDL_HasColorKey(s) || SDL_MUSTLOCK(s)) return false;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // The canvas's own format: each row copied as it stands.
        b = Bitmap::unfilled(s->w, s->h);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(b.row(y), static_cast<const Uint8*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
                        std::size_t(s->w) * sizeof(Pixel));
        return true;
    }
    int r, g, bl, a, step;  // byte offsets within a pixel, a < 0 for none
    switch (s->format->format) {
        case SDL_PIXELFORMAT_RGB24: r = 0, g = 1, bl = 2, a = -1, step = 3; break;
        case SDL_PIXELFORMAT_BGR24: r = 2, g = 1, bl = 0, a = -1, step = 3; break;
        case SDL_PIXELFORMAT_RGBA32: r = 0, g = 1, bl = 2, a = 3, step = 4; break;
        case SDL_PIXELFORMAT_BGRA32: r = 2, g = 1, bl = 0, a = 3, step = 4; break;
        default: return false;
    }
    b = Bitmap::unfilled(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* src = static_cast<const Uint8*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch);
        Pixel* d = b.row(y);
        int x = 0;
        if (step == 3 && bl == 0) {
            bgrrow(src, d, s->w, std::size_t(s->h - y) * std::size_t(s->pitch));
            continue;
        }
        if (step == 3) {
            // Four bytes read at each pixel (the last of the row aside): its
            // three and the next one's first, which is dropped.
            const bool bgr = bl == 0;
            for (; x + 1 < s->w; ++x, src += 3) {
                std::uint32_t v;
                std::memcpy(&v, src, sizeof v);
                d[x] = 0xFF000000u | (bgr ? v & 0xFFFFFFu : __builtin_bswap32(v) >> 8);
            }
        }
        for (; x < s->w; ++x, src += step) {
            const Pixel alpha = a < 0 ? 0xFFu : src[a];
            d[x] = alpha << 24 | Pixel(src[r]) << 16 | Pixel(src[g]) << 8 | Pixel(src[bl]);
        }
    }
    return true;
}

static Bitmap fromsurface(SDL_Surface* s) {
    Bitmap b;
    if (fromplainsurface(s, b)) return b;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return b;
    b = Bitmap::unfilled(c->w, c->h);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        std::copy(src, src + c->w, b.row(y));
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return b;
}

namespace detail {

Bitmap decodeplaingif(const std::vector<unsigned char>& f) {
    const std::size_t size = f.size();
    auto u16 = [&](std::size_t at) { return int(f[at]) | (int(f[at + 1]) << 8); };
    if (size < 13 || std::memcmp(f.data(), "GIF8", 4) != 0 || (f[4] != '7' && f[4] != '9') || f[5] != 'a') return {};
    const int width = u16(6), height = u16(8);
    const unsigned flags = f[10];
    if (!(flags & 0x80) || width <= 0 || height <= 0) return {};
    const int colours = 2 << (flags & 7);
    std::size_t at = 13;
    if (at + std::size_t(colours) * 3 > size) return {};
    Pixel palette[256];
    for (int i = 0; i < colours; ++i, at += 3)
        palette[i] = 0xFF000000u | (Pixel(f[at]) << 16) | (Pixel(f[at + 1]) << 8) | Pixel(f[at + 2]);
    // Extensions before the image: only a graphic control without transparency.
    auto skipblocks = [&](std::size_t& pos) {
        while (pos < size && f[pos] != 0) pos += std::size_t(f[pos]) + 1;
        if (pos >= size) return false;
        ++pos;
        return true;
    };
    for (;;) {
        if (at >= size) return {};
        if (f[at] == 0x2C) break;
        if (f[at] != 0x21 || at + 2 > size) return {};
        if (f[at + 1] == 0xF9 && at + 3 < size && f[at + 2] >= 1 && (f[at + 3] & 1)) return {};
        at += 2;
        if (!skipblocks(at)) return {};
    }
    if (at + 11 > size) return {};
    if (u16(at + 1) != 0 || u16(at + 3) != 0 || u16(at + 5) != width || u16(at + 7) != height) return {};
    if (f[at + 9] & 0xC0) return {};  // a local colour table or interlaced rows
    at += 10;
    const int mincode = f[at++];
    if (mincode < 2 || mincode > 8) return {};

    // The LZW codes, least significant bit first across the sub-blocks.
    const std::size_t total = std::size_t(width) * std::size_t(height);
    std::vector<unsigned char> index(total);
    // A code's string is kept as where it lies in the output already: the
    // string of a new code is the previous code's, as it was written, and
    // the byte written after it.  The roots are their own index.
    std::uint32_t where[4096];
    std::uint16_t length[4096];
    const int clear = 1 << mincode, end = clear + 1;
    for (int c = 0; c < clear; ++c) length[c] = 1;
    int next = clear + 2, codesize = mincode + 1, prev = -1;
    std::size_t out = 0, prevout = 0;
    std::uint32_t bits = 0;
    int nbits = 0;
    std::size_t block = 0;  // bytes left in the current sub-block
    bool ended = false;
    unsigned char* const o = index.data();
    while (!ended) {
        while (nbits < codesize) {
            if (block == 0) {
                if (at >= size) return {};
                block = f[at++];
                if (block == 0) return {};  // the data ends without the end code
            }
            if (at >= size) return {};
            bits |= std::uint32_t(f[at++]) << nbits;
            nbits += 8;
            --block;
        }
        const int code = int(bits & ((1u << codesize) - 1));
        bits >>= codesize;
        nbits -= codesize;
        if (code == clear) {
            next = clear + 2;
            codesize = mincode + 1;
            prev = -1;
            continue;
        }
        if (code == end) {
            ended = true;
            break;
        }
        if (prev < 0) {
            if (code >= clear) return {};
            if (out + 1 > total) return {};
            o[out] = static_cast<unsigned char>(code);
        } else if (code < next) {
            if (code >= clear && code < clear + 2) return {};
            const std::size_t len = length[code];
            if (out + len > total) return {};
            if (code < clear) {
                o[out] = static_cast<unsigned char>(code);
            } else {
                std::memcpy(o + out, o + where[code], len);  // wholly before out
            }
        } else if (code == next && next < 4096) {
            // prev's string and its own first byte.
            const std::size_t len = length[prev];
            if (out + len + 1 > total) return {};
            std::memcpy(o + out, o + prevout, len);  // it ends at out
            o[out + len] = o[prevout];
        } else {
            return {};
        }
        if (prev >= 0 && next < 4096) {
            where[next] = std::uint32_t(prevout);
            length[next] = std::uint16_t(length[prev] + 1);
            ++next;
            if (next == (1 << codesize) && codesize < 12) ++codesize;
        }
        prevout = out;
        out += length[code];
        prev = code;
    }
    if (out != total) return {};
    // Then the rest of the image's data and the trailer: nothing more.
    if (block > 0) at += block;
    if (!skipblocks(at) || at >= size || f[at] != 0x3B) return {};
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* s = index.data() + std::size_t(y) * std::size_t(width);
        Pixel* d = b.row(y);
        if (colours < 256) {
            for (int x = 0; x < width; ++x)
                if (s[x] >= colours) return {};
        }
        for (int x = 0; x < width; ++x) d[x] = palette[s[x]];
    }
    return b;
}

Bitmap decodeplainbmp(std::FILE* in) {
    // The file's blue, green, red, alpha bytes are a pixel as it stands in memory.
    if constexpr (std::endian::native != std::endian::little) return {};
    unsigned char h[138] = {};
    const std::size_t n = std::fread(h, 1, sizeof h, in);
    auto u16 = [&](std::size_t at) { return unsigned(h[at]) | unsigned(h[at + 1]) << 8; };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
    if (n < 54 || h[0] != 'B' || h[1] != 'M') return {};
    const std::uint32_t offset = u32(10), header = u32(14), compression = u32(30);
    const auto width = std::int32_t(u32(18)), height = std::int32_t(u32(22));
    const unsigned bits = u16(28);
    if (u16(26) != 1 || (bits != 32 && bits != 24) || width <= 0 || height == 0 || height == INT32_MIN) return {};
    if (compression == 0) {
        if (header != 40) return {};
    } else if (compression == 3 && bits == 32) {
        // The masks of the canvas's own format, alpha included.
        if (header < 108 || header > 124 || n < 14 + 56) return {};
        if (u32(54) != 0x00FF0000u || u32(58) != 0x0000FF00u || u32(62) != 0x000000FFu || u32(66) != 0xFF000000u)
            return {};
    } else {
        return {};
    }
    if (offset < 14 + header || std::fseek(in, long(offset), SEEK_SET) != 0) return {};
    const int rows = height < 0 ? -height : height;
    Bitmap b = Bitmap::unfilled(width, rows);
    // Bottom up unless the height is negative.
    auto rowat = [&](int r) { return b.row(height < 0 ? r : rows - 1 - r); };
    if (bits == 32) {
        // The rows lie one after another as the picture keeps them: read at
        // once straight into it, then turned top down.
        const std::size_t all = std::size_t(width) * std::size_t(rows);
        if (std::fread(b.row(0), sizeof(Pixel), all, in) != all) return {};
        if (!opaquerow(b.row(0), all)) return {};
        if (height > 0)
            for (int r = 0; r < rows / 2; ++r) swaprows(b.row(r), b.row(rows - 1 - r), std::size_t(width));
        return b;
    }
    // 24-bit rows: blue, green, red a pixel, each row padded to four bytes.
    const std::size_t pitch = (std::size_t(width) * 3 + 3) / 4 * 4;
    // Read whole before it is looked at: not cleared first.  A few bytes
    // more after the rows, so that the last one is spread as the others.
    const std::size_t size = pitch * std::size_t(rows);
    std::vector<unsigned char, UninitAllocator<unsigned char>> data(size + 8);
    std::fill(data.begin() + std::ptrdiff_t(size), data.end(), 0);
    if (std::fread(data.data(), 1, size, in) != size) return {};
    for (int r = 0; r < rows; ++r)
        bgrrow(data.data() + pitch * std::size_t(r), rowat(r), width, data.size() - pitch * std::size_t(r));
    return b;
}

Bitmap loadbitmapgeneral(const std::filesystem::path& file) {
    SDL_Surface* s = loadsurface(file);
    if (!s) return {};
    Bitmap b = fromsurface(s);
    SDL_FreeSurface(s);
    return b;
}

}  // namespace detail

namespace {

// loadbitmap, and whether the picture is known to be opaque throughout.
Bitmap loadbitmap(const std::filesystem::path& file, bool& opaque) {
    opaque = false;
    std::filesystem::path p = detail::findfile(file);
    // Nothing is decoded, and so nothing sized by a header, before the header
    // has shown a picture of a size the game can show.
    if (!detail::readpictureheader(p).fits) return {};
    // The battle's large plain GIFs decode several times faster on their own.
    if (std::FILE* in = std::fopen(p.string().c_str(), "rb")) {
        char magic[4] = {};
        const bool magicread = std::fread(magic, 1, 4, in) == 4;
        bool gif = magicread && std::memcmp(magic, "GIF8", 4) == 0;
        if (magicread && magic[0] == 'B' && magic[1] == 'M' && std::fseek(in, 0, SEEK_SET) == 0) {
            Bitmap b = detail::decodeplainbmp(in);
            if (!b.empty()) {
                std::fclose(in);
                opaque = true;  // every pixel such a file holds
                return b;
            }
        }
        std::vector<unsigned char> data;
        if (gif && std::fseek(in, 0, SEEK_END) == 0) {
            long n = std::ftell(in);
            if (n > 0 && std::fseek(in, 0, SEEK_SET) == 0) {
                data.resize(std::size_t(n));
                if (std::fread(data.data(), 1, data.size(), in) != data.size()) data.clear();
            }
        }
        std::fclose(in);
        if (!data.empty()) {
            Bitmap b = detail::decodeplaingif(data);
            if (!b.empty()) return b;
        }
    }
    return detail::loadbitmapgeneral(p);
}

}  // namespace

Bitmap loadbitmap(const std::filesystem::path& file) {
    bool opaque = false;
    return loadbitmap(file, opaque);
}

namespace {

// Decoded pictures by file, so that a picture drawn again and again (the
// board's cards are redrawn at every change) is decoded once.  An entry holds
// while the file keeps its size, inode, modification and status change times
// (a file written, replaced or made unreadable since is read again); the
// least recently used entries go once the cache holds more than its budget of
// pixels.
class PictureCache {
public:
    struct Stamp {
        std::uint64_t size = 0;
        std::int64_t sec = 0;
        std::int64_t nsec = 0;
        std::int64_t csec = 0;  // status change: rights, links, renames
        std::int64_t cnsec = 0;
        std::uint64_t inode = 0;
        bool operator==(const Stamp&) const = default;
    };

    StdPicture find(const std::string& path, const Stamp& stamp) {
        std::lock_guard lock(m_);
        auto it = index_.find(path);
        if (it == index_.end()) return nullptr;
        if (!(it->second->stamp == stamp)) {
            drop(it->second);
            return nullptr;
        }
        lru_.splice(lru_.begin(), lru_, it->second);
        ++stats_.hits;
        return it->second->picture;
    }

    void add(const std::string& path, const Stamp& stamp, StdPicture picture) {
        std::lock_guard lock(m_);
        ++stats_.decodes;
        std::size_t bytes = picture->pixels().size() * sizeof(Pixel);
        if (bytes > budget_) return;
        if (auto it = index_.find(path); it != index_.end()) drop(it->second);
        lru_.push_front(Entry{path, stamp, std::move(picture), bytes});
        index_[path] = lru_.begin();
        held_ += bytes;
        while (held_ > budget_) drop(std::prev(lru_.end()));
    }

    void budget(std::size_t bytes) {
        std::lock_guard lock(m_);
        budget_ = bytes;
        while (held_ > budget_) drop(std::prev(lru_.end()));
    }

    void clear() {
        std::lock_guard lock(m_);
        lru_.clear();
        index_.clear();
        held_ = 0;
    }

    PictureStats stats() {
        std::lock_guard lock(m_);
        PictureStats s = stats_;
        s.entries = index_.size();
        s.bytes = held_;
        return s;
    }

private:
    struct Entry {
        std::string path;
        Stamp stamp;
        StdPicture picture;
        std::size_t bytes = 0;
    };
    using Iter = std::list<Entry>::iterator;

    void drop(Iter it) {
        held_ -= it->bytes;
        index_.erase(it->path);
        lru_.erase(it);
    }

    // The names of the game's pictures differ near their ends (the folder
    // before is the same): their last sixteen bytes and their length.
    struct NameHash {
        std::size_t operator()(const std::string& s) const {
            const std::size_t n = s.size();
            std::uint64_t h = n;
            if (n >= 16) {
                std::uint64_t a, b;
                std::memcpy(&a, s.data() + n - 16, sizeof a);
                std::memcpy(&b, s.data() + n - 8, sizeof b);
                h ^= a * 0x9E3779B97F4A7C15u ^ b * 0xC2B2AE3D27D4EB4Fu;
            } else {
                for (char c : s) h = h * 131 + static_cast<unsigned char>(c);
            }
            return std::size_t(h ^ (h >> 29));
        }
    };

    std::mutex m_;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, Iter, NameHash> index_;
    std::size_t held_ = 0;
    std::size_t budget_ = DefaultPictureBudget;
    PictureStats stats_;
};

PictureCache& picturecache() {
    static PictureCache cache;
    return cache;
}

}  // namespace

namespace {

// Deletes a loaded picture; holds what was worked out about it once.
struct PictureRows {
    std::vector<std::uint8_t> opaque;
    bool throughout = true;  // every row opaque
    void operator()(const Bitmap* b) const { delete b; }
};

}  // namespace

StdPicture LoadPicture(const std::filesystem::path& file) { return LoadPicture(file.string()); }

StdPicture LoadPicture(const char* file) { return LoadPicture(std::string(file ? file : "")); }

StdPicture LoadPicture(const std::string& file) {
    if (file.empty()) return nullptr;
    // The path as given (separators fixed, in a buffer of the thread's kept
    // for the next name) when it names a file: findfile would answer it as
    // it is, so its one stat serves both.  Otherwise the file found
    // regardless of letter case.
    thread_local std::string fixed;
    const std::string* given = &file;
    if (std::size_t at = file.find('\\'); at != std::string::npos) {
        fixed.assign(file);
        for (; at != std::string::npos; at = fixed.find('\\', at + 1)) fixed[at] = '/';
        given = &fixed;
    }
    std::string found;
    struct stat st {};
    if (::stat(given->c_str(), &st) != 0) {
        found = detail::findfile(std::filesystem::path(file)).string();
        if (::stat(found.c_str(), &st) != 0) st.st_mode = 0;
        given = &found;
    }
    const std::string& name = *given;
    if (!S_ISREG(st.st_mode)) rt::raise(rt::ErrFileNotFound, name);
    const PictureCache::Stamp stamp{std::uint64_t(st.st_size),        std::int64_t(st.st_mtim.tv_sec),
                                    std::int64_t(st.st_mtim.tv_nsec), std::int64_t(st.st_ctim.tv_sec),
                                    std::int64_t(st.st_ctim.tv_nsec), std::uint64_t(st.st_ino)};
    PictureCache& cache = picturecache();
    if (StdPicture hit = cache.find(name, stamp)) return hit;
    bool opaque = false;
    Bitmap b = loadbitmap(std::filesystem::path(name), opaque);
    if (b.empty()) rt::raise(rt::ErrInvalidPicture, name);
    // The picture keeps its rows' opacity with it (in its deleter), so that a
    // canvas painted under it again and again copies its opaque rows at once.
    PictureRows rows;
    rows.opaque.assign(std::size_t(b.height()), 1);
    if (!opaque)
        for (int y = 0; y < b.height(); ++y)
            if (!opaquerow(b.row(y), b.width())) rows.opaque[std::size_t(y)] = 0, rows.throughout = false;
    StdPicture picture(new const Bitmap(std::move(b)), std::move(rows));
    cache.add(name, stamp, picture);
    return picture;
}

const std::vector<std::uint8_t>* opaquerows(const StdPicture& picture) {
    const PictureRows* rows = std::get_deleter<PictureRows>(picture);
    return rows ? &rows->opaque : nullptr;
}

bool opaquethroughout(const StdPicture& picture) {
    const PictureRows* rows = std::get_deleter<PictureRows>(picture);
    return rows && rows->throughout;
}

PictureStats picturestats() { return picturecache().stats(); }
void clearpicturecache() { picturecache().clear(); }
void picturecachebudget(std::size_t bytes) { picturecache().budget(bytes); }

bool savepng(const Bitmap& image, const std::filesystem::path& file) {
    if (image.empty()) return false;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels().data()), image.width(), image.height(), 32,
                                           image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
