// The platform's own reader of 24-bit BMPs and 32-bit ones of opaque pixels gives the very
// pixels the general decoder gives, and leaves every other BMP to it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/internal.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

fs::path temp(const std::string& name) {
    return fs::temp_directory_path() / ("brimlock-bmp-" + std::to_string(::getpid()) + "-" + name + ".bmp");
}

std::uint32_t pattern(int x, int y) { return std::uint32_t(x * 2654435761u ^ y * 40503u) & 0xFFFFFFu; }

// A w x h surface of `format` saved by SDL; `alpha` for the pixel (seex, 1).
fs::path saved(const std::string& name, Uint32 format, int w, int h, Uint8 alpha, int seex = 1) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pattern(x, y);
            const Uint32 v = SDL_MapRGBA(s->format, Uint8(c >> 16), Uint8(c >> 8), Uint8(c),
                                         x == seex && y == 1 ? alpha : Uint8(255));
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, &v,
                        s->format->BytesPerPixel);
        }
    fs::path p = temp(name);
    EXPECT_EQ(SDL_SaveBMP(s, p.c_str()), 0) << name;
    SDL_FreeSurface(s);
    return p;
}

// A 32-bit BMP with a BITMAPINFOHEADER and no masks, rows bottom up (top
// down when `topdown`), cut short by `cut` bytes.
fs::path handmade(const std::string& name, int w, int h, bool topdown, std::size_t cut) {
    Bytes b;
    auto u16 = [&](unsigned v) {
        b.push_back(Uint8(v));
        b.push_back(Uint8(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    b = {'B', 'M'};
    u32(54 + std::uint32_t(w * h * 4));
    u32(0);
    u32(54);
    u32(40);
    u32(std::uint32_t(w));
    u32(std::uint32_t(topdown ? -h : h));
    u16(1);
    u16(32);
    for (int k = 0; k < 6; ++k) u32(0);
    for (int r = 0; r < h; ++r) {
        const int y = topdown ? r : h - 1 - r;
        for (int x = 0; x < w; ++x) u32(0xFF000000u | pattern(x, y));
    }
    b.resize(b.size() - cut);
    fs::path p = temp(name);
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return p;
}

// The reader's answer for the file: empty, or the general decoder's pixels;
// and loadbitmap loads it as the general decoder does either way.
bool readsplain(const fs::path& p) {
    const platform::Bitmap general = platform::detail::loadbitmapgeneral(p);
    std::FILE* in = std::fopen(p.c_str(), "rb");
    EXPECT_NE(in, nullptr) << p;
    if (!in) return false;
    const platform::Bitmap own = platform::detail::decodeplainbmp(in);
    std::fclose(in);
    EXPECT_TRUE(own.empty() || own == general) << p;
    EXPECT_TRUE(platform::loadbitmap(p) == general) << p;
    return !own.empty();
}

TEST(PlainBmp, ReadsOpaque32BitPicturesAsTheGeneralDecoderDoes) {
    struct Case {
        const char* name;
        fs::path file;
        bool plain;
    };
    const Case cases[] = {
        {"argb", saved("argb", SDL_PIXELFORMAT_ARGB8888, 37, 23, 255), true},
        {"see-through pixel", saved("seethrough", SDL_PIXELFORMAT_ARGB8888, 37, 23, 128), false},
        {"abgr, saved as argb", saved("abgr", SDL_PIXELFORMAT_ABGR8888, 37, 23, 255), true},
        {"24-bit, rows padded", saved("rgb24", SDL_PIXELFORMAT_RGB24, 37, 23, 255), true},
        {"24-bit, rows whole", saved("rgb24whole", SDL_PIXELFORMAT_RGB24, 36, 5, 255), true},
        {"no masks, bottom up", handmade("bottomup", 19, 7, false, 0), true},
        {"no masks, top down", handmade("topdown", 19, 7, true, 0), true},
        {"cut", handmade("cut", 19, 7, false, 8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readsplain(c.file), c.plain) << c.name;
        fs::remove(c.file);
    }
}

// Rows are read several pixels at a time: every width, and a see-through
// pixel anywhere in a row (the last one too), read as the general decoder
// reads them.
TEST(PlainBmp, EveryWidthReadsAsTheGeneralDecoderDoes) {
    for (int w = 2; w <= 42; ++w) {
        const std::string at = std::to_string(w);
        fs::path rgb = saved("w24-" + at, SDL_PIXELFORMAT_RGB24, w, 3, 255);
        EXPECT_TRUE(readsplain(rgb)) << "24-bit, width " << w;
        fs::remove(rgb);
        for (int seex : {0, w / 2, w - 1}) {
            fs::path argb = saved("w32-" + at, SDL_PIXELFORMAT_ARGB8888, w, 3, 254, seex);
            EXPECT_FALSE(readsplain(argb)) << "32-bit, width " << w << ", see-through at " << seex;
            fs::remove(argb);
        }
    }
}

// The game's own pictures, when the build made them: every one loads as the
// general decoder loads it, and the battle's large ones are read on their own
// (a few card pictures stand for all of them).
TEST(PlainBmp, TheGamesPicturesLoadAsTheGeneralDecoderDoes) {
    fs::path dir = fs::path(BRIMLOCK_GAME_FOLDER) / "image";
    int seen = 0, plain = 0, cards = 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        // The card pictures are all alike: a few of them.
        if (e.path().extension() == ".dat" && ++cards > 10) continue;
        if (!e.is_regular_file() || platform::detail::loadbitmapgeneral(e.path()).empty()) continue;
        ++seen;
        if (readsplain(e.path())) ++plain;
    }
    if (seen == 0) GTEST_SKIP() << "no game pictures in " << dir;
    EXPECT_GT(plain, 0);
}

}  // namespace
