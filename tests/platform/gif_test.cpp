// The platform's own decoder of plain GIFs gives the very pixels the general
// decoder gives, and leaves every other GIF to it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/internal.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// A GIF of w x h pixels of the given colour indices, LZW-coded as encoders do
// (the table grows to 4096 codes and is then used full, or cleared when
// `clearfull`).  `gce`: a graphic control block first, with transparency when
// `transparent`; `interlaced` only sets the flag.
struct Gif {
    // A pixel value must lie from 0 to (1 << depth) - 1, and pixels should hold w * h of them row
    // by row. Nothing here checks either.
    int w = 1, h = 1, depth = 8;
    std::vector<int> pixels;
    bool clearfull = false;
    bool gce = false, transparent = false, interlaced = false;

    Bytes bytes() const {
        Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
        auto u16 = [&](int v) {
            out.push_back(static_cast<unsigned char>(v & 0xFF));
            out.push_back(static_cast<unsigned char>(v >> 8));
        };
        u16(w);
        u16(h);
        // The top bit announces a global colour table and the low three bits give its size as
        // depth - 1, so depth 8 writes 0xF7 and 256 entries must follow.
        out.push_back(static_cast<unsigned char>(0xF0 | (depth - 1)));
        out.push_back(0);
        out.push_back(0);
        // The casts keep the low byte, so the values wrap. As 37 is odd, the first byte differs
        // for every index up to 255, and a wrongly decoded index shows up as a wrong colour.
        for (int i = 0; i < (1 << depth); ++i) {
            out.push_back(static_cast<unsigned char>(i * 37));
            out.push_back(static_cast<unsigned char>(255 - i * 11));
            out.push_back(static_cast<unsigned char>(i * i));
        }
        if (gce) {
            Bytes g = {0x21, 0xF9, 4, static_cast<unsigned char>(transparent ? 1 : 0), 0, 0, 3, 0};
            out.insert(out.end(), g.begin(), g.end());
        }
        out.push_back(0x2C);
        u16(0);
        u16(0);
        u16(w);
        u16(h);
        out.push_back(interlaced ? 0x40 : 0);
        // The format starts LZW at two bits even for two-colour pictures, so depth 1 still writes
        // 2 here.
        const int mincode = std::max(2, depth);
        out.push_back(static_cast<unsigned char>(mincode));
        Bytes data = lzw(mincode);
        // Coded data travels in blocks of at most 255 bytes, each led by its length: 600 bytes
        // become 255, 255 and 90. The zero after the loop ends the chain.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            std::size_t n = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<unsigned char>(n));
            out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + n));
        }
        out.push_back(0);
        out.push_back(0x3B);
        return out;
    }

    // Greedy LZW: it extends the current string while the table knows it, then emits its code and
    // enters the string plus the new pixel. With mincode 8, clear is 256, the end code 257, the
    // first free code 258 and the first width 9 bits.
    Bytes lzw(int mincode) const {
        Bytes out;
        std::uint32_t bits = 0;
        int nbits = 0;
        const int clear = 1 << mincode;
        int size = mincode + 1, next = clear + 2;
        // Packs codes lowest bit first at whatever size holds at the call. At most 7 bits stay
        // behind, so a 12-bit code never needs more than 19 of the 32.
        auto put = [&](int code) {
            bits |= std::uint32_t(code) << nbits;
            nbits += size;
            while (nbits >= 8) {
                out.push_back(static_cast<unsigned char>(bits & 0xFF));
                bits >>= 8;
                nbits -= 8;
            }
        };
        std::map<std::pair<int, int>, int> table;
        put(clear);
        // Code of the string matched so far, -1 before the first pixel. It hides the member w, the
        // picture's width.
        int w = -1;
        for (int p : pixels) {
            if (w < 0) {
                w = p;
                continue;
            }
            auto it = table.find({w, p});
            if (it != table.end()) {
                w = it->second;
                continue;
            }
            put(w);
            if (next < 4096) {
                table[{w, p}] = next++;
                // The decoder enters each string one code later than this loop, so the width grows
                // only once next passes the power of two. Entering code 512 makes next 513, and
                // the following code takes 10 bits.
                if (next > (1 << size) && size < 12) ++size;
            } else if (clearfull) {
                // The clear code must go out at the old width, before size is reset, because the
                // decoder still reads at that width. The pixel p then starts the first string of
                // the new table.
                put(clear);
                table.clear();
                size = mincode + 1;
                next = clear + 2;
            }
            w = p;
        }
        if (w >= 0) put(w);
        put(clear + 1);
        // Pads the last byte with zero bits. A single 8-bit pixel gives three 9-bit codes, 27
        // bits, hence four bytes.
        if (nbits > 0) out.push_back(static_cast<unsigned char>(bits & 0xFF));
        return out;
    }
};

// The process id keeps test processes running side by side off each other's files. The temporary
// stream closes at the end of its statement, so the file is complete on return; the caller removes
// it.
fs::path write(const Bytes& b, const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("brimlock-gif-" + std::to_string(::getpid()) + "-" + name + ".gif");
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return p;
}

// Repeatable pseudo-random indices from a fixed seed. runs is the length of a run, not their
// number, and must be at least 1: with 3, pixels 0 to 2 share one draw and 3 to 5 the next. High
// bits are taken since the low ones of such a generator repeat quickly.
std::vector<int> noise(int n, int colours, int runs) {
    std::vector<int> v(static_cast<std::size_t>(n));
    unsigned x = 12345;
    for (int i = 0; i < n; ++i) {
        if (i % runs == 0) x = x * 1103515245u + 12345u;
        v[std::size_t(i)] = int((x >> 16) % unsigned(colours));
    }
    return v;
}

TEST(PlainGif, DecodesAsTheGeneralDecoderDoes) {
    struct Case {
        const char* name;
        int w, h, depth, runs;
        bool clearfull;
    };
    const Case cases[] = {
        {"one", 1, 1, 8, 1, false},        {"small-table", 37, 23, 2, 3, false},
        {"noise", 300, 200, 8, 1, false},   // the table fills and is used full
        {"cleared", 300, 200, 8, 1, true},  // cleared when full
        {"runs", 640, 480, 4, 50, false},   // long strings
    };
    for (const Case& c : cases) {
        Gif g;
        g.w = c.w;
        g.h = c.h;
        g.depth = c.depth;
        g.pixels = noise(c.w * c.h, 1 << c.depth, c.runs);
        g.clearfull = c.clearfull;
        Bytes b = g.bytes();
        fs::path p = write(b, c.name);
        platform::Bitmap general = platform::detail::loadbitmapgeneral(p);
        platform::Bitmap own = platform::detail::decodeplaingif(b);
        // Without this check, two decoders that both failed could pass as equal.
        ASSERT_FALSE(general.empty()) << c.name;
        EXPECT_FALSE(own.empty()) << c.name;
        EXPECT_TRUE(own == general) << c.name;
        EXPECT_TRUE(platform::loadbitmap(p) == general) << c.name;
        fs::remove(p);
    }
}

TEST(PlainGif, OtherGifsAndDamagedOnesGoToTheGeneralDecoder) {
    Gif g;
    g.w = 40;
    g.h = 30;
    g.pixels = noise(40 * 30, 256, 2);
    // Copied after the size and pixels are set, so each variant differs from g only in its flags.
    Gif transparent = g, interlaced = g, control = g;
    transparent.gce = transparent.transparent = true;
    interlaced.interlaced = true;
    control.gce = true;  // a graphic control block without transparency is plain
    // Drops the trailer, the block terminator and the tail of the coded pixels, while the header
    // still promises 40 x 30.
    Bytes cut = g.bytes();
    cut.resize(cut.size() - 40);
    struct Case {
        const char* name;
        Bytes bytes;
        bool plain;
    };
    const Case cases[] = {
        {"transparent", transparent.bytes(), false},
        {"interlaced", interlaced.bytes(), false},
        {"control", control.bytes(), true},
        {"cut", cut, false},
    };
    for (const Case& c : cases) {
        fs::path p = write(c.bytes, c.name);
        // An empty bitmap is how the plain decoder declines a file.
        EXPECT_EQ(platform::detail::decodeplaingif(c.bytes).empty(), !c.plain) << c.name;
        // Asks only that both routes agree, so it holds for the cut file whatever the general
        // decoder makes of it.
        EXPECT_TRUE(platform::loadbitmap(p) == platform::detail::loadbitmapgeneral(p)) << c.name;
        fs::remove(p);
    }
}

// The game's own pictures named .gif (the battle sheet and its mask), when the
// build made them: a GIF among them decodes on its own as the general decoder
// decodes it, and every one loads as the general decoder loads it (the build
// writes them as uncompressed BMPs, which go to the general decoder).
TEST(PlainGif, TheGamesPicturesDecodeAsTheGeneralDecoderDoes) {
    fs::path dir = fs::path(BRIMLOCK_GAME_FOLDER) / "image";
    int seen = 0;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".gif") continue;
        std::ifstream in(e.path(), std::ios::binary);
        Bytes b{std::istreambuf_iterator<char>(in), {}};
        platform::Bitmap general = platform::detail::loadbitmapgeneral(e.path());
        EXPECT_FALSE(general.empty()) << e.path();
        if (b.size() >= 4 && std::memcmp(b.data(), "GIF8", 4) == 0) {
            platform::Bitmap own = platform::detail::decodeplaingif(b);
            EXPECT_FALSE(own.empty()) << e.path();
            EXPECT_TRUE(own == general) << e.path();
        }
        EXPECT_TRUE(platform::loadbitmap(e.path()) == general) << e.path();
        ++seen;
    }
    if (seen == 0) GTEST_SKIP() << "no game pictures in " << dir;
}

}  // namespace
