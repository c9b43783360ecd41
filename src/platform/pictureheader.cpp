#include "platform/pictureheader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::detail {

namespace {

bool side(long long v) { return v >= 1 && v <= MostPictureSide; }

std::uint32_t le16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }
std::uint32_t be16(const unsigned char* p) { return std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]); }
std::uint32_t be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }

// Sequential reads of a file; every failure (the end included) is false.
class Reader {
public:
    explicit Reader(std::FILE* f) : f_(f) {}
    bool read(unsigned char* p, std::size_t n) { return std::fread(p, 1, n, f_) == n; }
    int byte() { return std::fgetc(f_); }  // EOF at the end
    bool skip(long n) { return n >= 0 && std::fseek(f_, n, SEEK_CUR) == 0; }
    bool seek(long at) { return at >= 0 && std::fseek(f_, at, SEEK_SET) == 0; }

private:
    std::FILE* f_;
};

// The header after its first 12 bytes h, per format.

bool bmpfits(Reader& r, const unsigned char* h) {
    unsigned char b[26];
    std::memcpy(b, h, 12);
    if (!r.read(b + 12, 14)) return false;
    const std::uint32_t size = le32(b + 14);
    if (size == 12) return side(le16(b + 18)) && side(le16(b + 20));  // the oldest header: 16-bit sides
    if (size < 40) return false;
    // Rows stored from the top have a negative height.
    const long long width = std::int32_t(le32(b + 18)), height = std::int32_t(le32(b + 22));
    return side(width) && side(height < 0 ? -height : height);
}

bool giffits(Reader& r, const unsigned char* h) {
    unsigned char b[13];
    std::memcpy(b, h, 12);
    if (!r.read(b + 12, 1)) return false;
    // The logical screen (0 a side: as large as the image).
    if (le16(b + 6) > MostPictureSide || le16(b + 8) > MostPictureSide) return false;
    if ((b[10] & 0x80) && !r.skip(3L * (2L << (b[10] & 7)))) return false;
    // Extensions, then the first image, which the decoders size by its own
    // descriptor; bytes that begin nothing are passed over, as decoders do.
    for (;;) {
        const int c = r.byte();
        if (c == EOF || c == ';') return false;
        if (c == '!') {
            if (r.byte() == EOF) return false;
            for (int n; (n = r.byte()) != 0;)
                if (n == EOF || !r.skip(n)) return false;
        } else if (c == ',') {
            unsigned char d[9];
            return r.read(d, 9) && side(le16(d + 4)) && side(le16(d + 6));
        }
    }
}

bool pngfits(Reader& r, const unsigned char* h) {
    unsigned char b[24];
    std::memcpy(b, h, 12);
    if (!r.read(b + 12, 12)) return false;
    // The first chunk is the image header.
    return be32(b + 8) == 13 && std::memcmp(b + 12, "IHDR", 4) == 0 && side(be32(b + 16)) && side(be32(b + 20));
}

bool jpegfits(Reader& r) {
    if (!r.seek(2)) return false;
    // Markers up to the frame's: bytes other than a marker's are passed over,
    // as decoders do, and so is a marker's padding.
    for (;;) {
        int c = r.byte();
        while (c != 0xFF && c != EOF) c = r.byte();
        while (c == 0xFF) c = r.byte();
        if (c == EOF) return false;
        if (c == 0x00 || (c >= 0xD0 && c <= 0xD7) || c == 0x01) continue;  // data, restarts, no length
        if (c == 0xD8 || c == 0xD9 || c == 0xDA) return false;             // no frame before the scan
        unsigned char len[2];
        if (!r.read(len, 2) || be16(len) < 2) return false;
        const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
        if (frame) {
            unsigned char f[5];  // precision, height, width
            return r.read(f, 5) && side(be16(f + 1)) && side(be16(f + 3));
        }
        if (!r.skip(long(be16(len)) - 2)) return false;
    }
}

// An icon or a cursor: a directory of images, each with a bitmap header of
// its own, which holds the size decoded (its height counts the mask too).
bool iconfits(Reader& r, const unsigned char* h) {
    const std::uint32_t count = le16(h + 4);
    if (count == 0) return false;
    bool sized = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        unsigned char e[16];
        if (!r.seek(long(6 + 16 * i)) || !r.read(e, 16) || !r.seek(long(le32(e + 12)))) return false;
        unsigned char b[12];
        if (!r.read(b, 12)) return false;
        if (le32(b) != 40) continue;  // no bitmap the decoder takes
        const long long width = std::int32_t(le32(b + 4)), height = std::int32_t(le32(b + 8)) >> 1;
        if (!side(width) || !side(height)) return false;
        sized = true;
    }
    return sized;
}

bool qoifits(const unsigned char* h) {
    unsigned char b[12];
    std::memcpy(b, h, 12);
    return side(be32(b + 4)) && side(be32(b + 8));
}

}  // namespace

PictureFormat pictureformat(const unsigned char* b, std::size_t n) {
    auto starts = [&](const char* magic, std::size_t k) { return n >= k && std::memcmp(b, magic, k) == 0; };
    if (starts("BM", 2)) return PictureFormat::Bmp;
    if (starts("GIF8", 4)) return PictureFormat::Gif;
    if (starts("\x89PNG\r\n\x1a\n", 8)) return PictureFormat::Png;
    if (starts("\xFF\xD8", 2)) return PictureFormat::Jpeg;
    if (starts("\0\0\1\0", 4)) return PictureFormat::Ico;
    if (starts("\0\0\2\0", 4)) return PictureFormat::Cur;
    if (starts("qoif", 4)) return PictureFormat::Qoi;
    return PictureFormat::None;
}

PictureHeader readpictureheader(const std::filesystem::path& file) {
    PictureHeader out;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return out;
    unsigned char h[12] = {};
    const std::size_t n = std::fread(h, 1, sizeof h, f.get());
    out.format = pictureformat(h, n);
    if (n < sizeof h) return out;  // no header of any format is shorter
    Reader r(f.get());
    switch (out.format) {
        case PictureFormat::Bmp: out.fits = bmpfits(r, h); break;
        case PictureFormat::Gif: out.fits = giffits(r, h); break;
        case PictureFormat::Png: out.fits = pngfits(r, h); break;
        case PictureFormat::Jpeg: out.fits = jpegfits(r); break;
        case PictureFormat::Ico:
        case PictureFormat::Cur: out.fits = iconfits(r, h); break;
        case PictureFormat::Qoi: out.fits = qoifits(h); break;
        case PictureFormat::None: break;
    }
    return out;
}

SDL_Surface* loadsurface(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    unsigned char magic[8] = {};
    const std::size_t n = SDL_RWread(rw, magic, 1, sizeof magic);
    SDL_Surface* s = nullptr;
    if (SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) {
        switch (pictureformat(magic, n)) {
            case PictureFormat::Bmp: s = IMG_LoadBMP_RW(rw); break;
            case PictureFormat::Gif: s = IMG_LoadGIF_RW(rw); break;
            case PictureFormat::Png: s = IMG_LoadPNG_RW(rw); break;
            case PictureFormat::Jpeg: s = IMG_LoadJPG_RW(rw); break;
            case PictureFormat::Ico: s = IMG_LoadICO_RW(rw); break;
            case PictureFormat::Cur: s = IMG_LoadCUR_RW(rw); break;
            case PictureFormat::Qoi: s = IMG_LoadQOI_RW(rw); break;
            case PictureFormat::None: break;
        }
    }
    SDL_RWclose(rw);
    return s;
}

}  // namespace platform::detail
