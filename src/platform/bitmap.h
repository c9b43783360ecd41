// Colours, pixel images and picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A colour as the game writes it: &HBBGGRR.  Values with the high bit set
// (&H80000000 + n) are system colours, resolved when drawn.
using Color = std::uint32_t;

constexpr Color SysButtonFace = 0x8000000F;  // face of buttons and dialogs
constexpr Color SysButtonText = 0x80000012;
constexpr Color SysWindow = 0x80000005;  // text box background
constexpr Color SysWindowText = 0x80000008;
constexpr Color SysGrayText = 0x80000011;
constexpr Color SysButtonShadow = 0x80000010;
constexpr Color SysButtonHighlight = 0x80000014;

// &HBBGGRR from its parts.
constexpr Color RGB(int r, int g, int b) { return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16); }
// A system colour resolved to &HBBGGRR; other colours unchanged (low 24 bits).
Color resolvecolor(Color c);

// Pixels are stored as 0xAARRGGBB (opaque canvases have AA = FF).
using Pixel = std::uint32_t;
constexpr Pixel topixel(Color bbggrr) {
    return 0xFF000000u | ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
}
constexpr Color tocolor(Pixel p) { return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16); }

// An allocator whose elements start uninitialised: the pixels of a bitmap
// are written before they are read, so they need not be cleared first.
template <class T>
struct UninitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitAllocator<U>;
    };
    UninitAllocator() = default;
    template <class U>
    UninitAllocator(const UninitAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// d[i] = s[i] made opaque (alpha FF) for i < n: the copy of a row of one
// canvas onto another.  The two rows do not overlap.
// (The form of the copy the machine runs, chosen once at start.)
namespace detail {
extern void (*const copyopaquerow)(Pixel* d, const Pixel* s, std::size_t n);
}
inline void copyopaque(Pixel* d, const Pixel* s, std::size_t n) { detail::copyopaquerow(d, s, n); }

// A 32-bit image, row by row from the top.
class Bitmap {
public:
    using Pixels = std::vector<Pixel, UninitAllocator<Pixel>>;
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0xFF000000u);
    // A bitmap whose pixels are not set: for a caller that writes every one.
    static Bitmap unfilled(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void setpixel(int x, int y, Pixel p) { row(y)[x] = p; }
    // &HBBGGRR of a pixel; -1 (all ones) outside the image.
    Color color(int x, int y) const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void fill(Pixel p);
    // Fills a rectangle (clipped); corners inclusive.
    void fillrect(int x1, int y1, int x2, int y2, Pixel p);
    // Resizes keeping the overlapping top-left part; new area filled with p.
    void resize(int width, int height, Pixel p);
    // Copies src at (x, y), clipped to [clip] when given, blending by source alpha.
    void draw(const Bitmap& src, int x, int y);
    void draw(const Bitmap& src, int x, int y, int clipx1, int clipy1, int clipx2, int clipy2);
    // fill(p) and then draw(src, 0, 0), in one pass over the rows: a row the
    // picture covers with opaque pixels is copied without being filled first.
    // opaquerows, when given, tells for each row of src whether all its
    // pixels are opaque, so that the rows need not be scanned again.
    void fillunder(Pixel p, const Bitmap& src, const std::vector<std::uint8_t>* opaquerows = nullptr);
    const Pixels& pixels() const { return pixels_; }
    Pixels& pixels() { return pixels_; }
    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    Pixels pixels_;
};

// A loaded picture (shared, never changed once loaded); null means none.
using StdPicture = std::shared_ptr<const Bitmap>;

// Loads a BMP, GIF, PNG or JPEG file (or an icon, a cursor, a QOI picture),
// recognised by its content whatever its name.  Backslashes in the path are
// taken as folder separators.  An empty path gives no picture (null).  A
// missing file raises run-time error 53, a file that is no picture, or whose
// header claims more than 4096 pixels a side, raises 481 (its header is read
// before anything is decoded).  A file loaded before and unchanged
// since (same size, inode, modification and status change times) gives the
// picture decoded then, without reading the file again.
StdPicture LoadPicture(const std::filesystem::path& file = {});
// The same for a name as the game builds it (no path made of it unless the
// file must be looked for regardless of letter case).
StdPicture LoadPicture(const std::string& file);
StdPicture LoadPicture(const char* file);

// For a picture LoadPicture gave, one flag a row: whether all the row's
// pixels are opaque (worked out once, when the picture was decoded).  Null
// for any other picture.
const std::vector<std::uint8_t>* opaquerows(const StdPicture& picture);
// Whether all of a picture LoadPicture gave is opaque (false for any other).
bool opaquethroughout(const StdPicture& picture);

// What LoadPicture has done in this run: files decoded, loads answered from
// the cache, and what the cache holds now.
struct PictureStats {
    std::uint64_t decodes = 0;
    std::uint64_t hits = 0;
    std::size_t entries = 0;
    std::size_t bytes = 0;
};
PictureStats picturestats();
// Forgets every decoded picture (the next load of each file decodes it).
void clearpicturecache();
// The most pixel bytes the cache keeps (0: it keeps none, every load decodes).
// The default holds every card picture of a battle and the screens' backgrounds.
constexpr std::size_t DefaultPictureBudget = std::size_t(16) << 20;
void picturecachebudget(std::size_t bytes);

// Writes a PNG file; false when it cannot be written.
bool savepng(const Bitmap& image, const std::filesystem::path& file);
// Reads a picture file into a bitmap (empty bitmap when it fails or its
// header claims a picture larger than the game can show).
Bitmap loadbitmap(const std::filesystem::path& file);

// A path the game wrote with backslashes, made usable here.
std::filesystem::path fixpath(const std::filesystem::path& p);

}  // namespace platform
