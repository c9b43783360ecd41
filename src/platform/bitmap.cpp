#include "platform/bitmap.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "platform/internal.h"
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

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

Color Bitmap::color(int x, int y) const {
    return inside(x, y) ? tocolor(pixel(x, y)) : Color(0xFFFFFFFFu);
}

namespace {

// n pixels of p from d, four at a time.
void fillpixels(Pixel* d, std::size_t n, Pixel p) {
    using Pixel4 = Pixel __attribute__((vector_size(16)));
    const Pixel4 v = {p, p, p, p};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(d + i, &v, sizeof v);
    for (; i < n; ++i) d[i] = p;
}

}  // namespace

void Bitmap::fill(Pixel p) { fillpixels(pixels_.data(), pixels_.size(), p); }

void Bitmap::fillrect(int x1, int y1, int x2, int y2, Pixel p) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    if (x1 > x2 || y1 > y2) return;  // wholly outside
    for (int y = y1; y <= y2; ++y) fillpixels(row(y) + x1, std::size_t(x2 - x1 + 1), p);
}

void Bitmap::resize(int width, int height, Pixel p) {
    Bitmap b(width, height, p);
    int w = std::min(width_, b.width_), h = std::min(height_, b.height_);
    for (int y = 0; y < h; ++y) std::copy(row(y), row(y) + w, b.row(y));
    *this = std::move(b);
}

void Bitmap::draw(const Bitmap& src, int x, int y) { draw(src, x, y, 0, 0, width_ - 1, height_ - 1); }

// Whether all n pixels from s are opaque, four at a time.
static bool opaquerow(const Pixel* s, int n) {
    using Pixel4 = Pixel __attribute__((vector_size(16)));
    Pixel4 all4 = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Pixel4 v;
        std::memcpy(&v, s + i, sizeof v);
        all4 &= v;
    }
    Pixel all = all4[0] & all4[1] & all4[2] & all4[3];
    for (; i < n; ++i) all &= s[i];
    return (all >> 24) == 0xFF;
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

void Bitmap::fillunder(Pixel p, const Bitmap& src) {
    const int n = std::min(width_, src.width_);
    for (int yy = 0; yy < height_; ++yy) {
        Pixel* d = row(yy);
        if (yy >= src.height_ || n <= 0) {
            fillpixels(d, std::size_t(width_), p);
            continue;
        }
        const Pixel* s = src.row(yy);
        if (opaquerow(s, n)) {
            std::copy(s, s + n, d);
            fillpixels(d + n, std::size_t(width_ - n), p);
            continue;
        }
        fillpixels(d, std::size_t(width_), p);
        for (int i = 0; i < n; ++i) d[i] = blend(d[i], s[i]);
    }
}

std::filesystem::path fixpath(const std::filesystem::path& p) {
    std::string s = p.string();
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

static Bitmap fromsurface(SDL_Surface* s) {
    Bitmap b;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return b;
    b = Bitmap(c->w, c->h);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        std::copy(src, src + c->w, b.row(y));
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return b;
}

Bitmap loadbitmap(const std::filesystem::path& file) {
    std::filesystem::path p = detail::findfile(file);
    SDL_Surface* s = IMG_Load(p.string().c_str());
    if (!s) return {};
    Bitmap b = fromsurface(s);
    SDL_FreeSurface(s);
    return b;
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

    std::mutex m_;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, Iter> index_;
    std::size_t held_ = 0;
    std::size_t budget_ = DefaultPictureBudget;
    PictureStats stats_;
};

PictureCache& picturecache() {
    static PictureCache cache;
    return cache;
}

}  // namespace

StdPicture LoadPicture(const std::filesystem::path& file) {
    if (file.empty()) return nullptr;
    std::filesystem::path p = detail::findfile(file);
    const std::string name = p.string();
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) rt::raise(rt::ErrFileNotFound, name);
    const PictureCache::Stamp stamp{std::uint64_t(st.st_size),      std::int64_t(st.st_mtim.tv_sec),
                                    std::int64_t(st.st_mtim.tv_nsec), std::int64_t(st.st_ctim.tv_sec),
                                    std::int64_t(st.st_ctim.tv_nsec), std::uint64_t(st.st_ino)};
    PictureCache& cache = picturecache();
    if (StdPicture hit = cache.find(name, stamp)) return hit;
    Bitmap b = loadbitmap(p);
    if (b.empty()) rt::raise(rt::ErrInvalidPicture, name);
    auto picture = std::make_shared<const Bitmap>(std::move(b));
    cache.add(name, stamp, picture);
    return picture;
}

PictureStats picturestats() { return picturecache().stats(); }
void clearpicturecache() { picturecache().clear(); }
void picturecachebudget(std::size_t bytes) { picturecache().budget(bytes); }

bool savepng(const Bitmap& image, const std::filesystem::path& file) {
    if (image.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels().data()), image.width(),
                                                        image.height(), 32, image.width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
