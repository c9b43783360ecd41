// A picture's header is read before anything of it is decoded: a picture
// larger than any screen of the game is refused with error 481 naming the
// file, in every format the game reads, however little of it the file holds;
// a picture cut short loads (or fails) as its decoder takes it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/pictureheader.h"
#include "runtime/errors.h"

#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED 1
#endif
#endif

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

void le16(Bytes& b, unsigned v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}
void le32(Bytes& b, unsigned long v) {
    le16(b, unsigned(v & 0xFFFF));
    le16(b, unsigned((v >> 16) & 0xFFFF));
}
void be32(Bytes& b, unsigned long v) {
    for (int s = 24; s >= 0; s -= 8) b += char((v >> s) & 0xFF);
}

// A GIF of one colour: a global table of 128 colours, the image at (0, 0) of
// the screen, its codes eight bits each (a clear code every hundred pixels
// keeps the table from growing).  `data` false: the header alone, as short as
// a GIF can be.
Bytes gif(int w, int h, int screenw, int screenh, bool data = true) {
    Bytes b = "GIF89a";
    le16(b, unsigned(screenw));
    le16(b, unsigned(screenh));
    b += char(0x86);
    b += '\0';
    b += '\0';
    for (int i = 0; i < 128; ++i) b += Bytes{char(i), char(2 * i), char(255 - i)};
    b += "!\xF9\x04";  // a graphic control without transparency
    b += Bytes("\0\0\0\0\0", 5);
    b += ',';
    le32(b, 0);
    le16(b, unsigned(w));
    le16(b, unsigned(h));
    b += '\0';
    b += '\x07';
    Bytes codes;
    if (data) {
        for (long i = 0; i < long(w) * h; ++i) {
            if (i % 100 == 0) codes += char(0x80);
            codes += char(0x05);
        }
    }
    codes += char(0x81);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        Bytes block = codes.substr(at, 255);
        b += char(block.size());
        b += block;
    }
    b += '\0';
    b += ';';
    return b;
}

// An icon (or cursor) of one 32-bit image, its pixels and mask; `data`
// false: the directory and the bitmap header alone.
Bytes icon(int type, int w, int h, bool data = true) {
    Bytes b;
    le16(b, 0);
    le16(b, unsigned(type));
    le16(b, 1);
    const unsigned long mask = (unsigned long)(w + 31) / 32 * 4 * (unsigned long)h;
    const unsigned long size = 40 + (unsigned long)w * (unsigned long)h * 4 + mask;
    b += char(w & 0xFF);
    b += char(h & 0xFF);
    b += '\0';
    b += '\0';
    le16(b, type == 1 ? 1 : 0);
    le16(b, type == 1 ? 32 : 0);
    le32(b, size);
    le32(b, 22);
    le32(b, 40);
    le32(b, (unsigned long)w);
    le32(b, 2ul * (unsigned long)h);
    le16(b, 1);
    le16(b, 32);
    for (int k = 0; k < 6; ++k) le32(b, 0);
    if (data) b += Bytes(size - 40, '\x40');
    return b;
}

Bytes qoi(unsigned long w, unsigned long h, bool data = true) {
    Bytes b = "qoif";
    be32(b, w);
    be32(b, h);
    b += '\x03';
    b += '\0';
    if (data)
        for (unsigned long i = 0; i < w * h; ++i) b += "\xFE\x30\x60\x90";
    b += Bytes("\0\0\0\0\0\0\0\1", 8);
    return b;
}

// What SDL writes: a PNG, a BMP (24-bit rows) or a JPEG of w x h pixels.
Bytes saved(const char* kind, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8(7 * x + 13 * y);
    const fs::path tmp = fs::path(::testing::TempDir()) / ("saved-" + std::to_string(::getpid()));
    const std::string kindname = kind;
    int rc = kindname == "png"   ? IMG_SavePNG(s, tmp.c_str())
             : kindname == "bmp" ? SDL_SaveBMP(s, tmp.c_str())
                                 : IMG_SaveJPG(s, tmp.c_str(), 90);
    SDL_FreeSurface(s);
    if (rc != 0) return {};
    std::ifstream in(tmp, std::ios::binary);
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(tmp);
    return b;
}

// A picture of w x h in each format the game reads.
struct Format {
    const char* name;
    std::function<Bytes(int, int)> make;
};
const Format formats[] = {
    {"gif", [](int w, int h) { return gif(w, h, w, h); }},
    {"png", [](int w, int h) { return saved("png", w, h); }},
    {"bmp", [](int w, int h) { return saved("bmp", w, h); }},
    {"jpeg", [](int w, int h) { return saved("jpeg", w, h); }},
    {"ico", [](int w, int h) { return icon(1, w, h); }},
    {"cur", [](int w, int h) { return icon(2, w, h); }},
    {"qoi", [](int w, int h) { return qoi((unsigned long)w, (unsigned long)h); }},
};

struct Pictures : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("pictureheaders-" + std::to_string(::getpid()));
    Pictures() { fs::create_directories(dir); }
    ~Pictures() override { fs::remove_all(dir); }
    // The bytes under a name of the game's kind (its content tells the format).
    fs::path put(const std::string& name, const Bytes& b) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << b;
        return p;
    }
};

// 0 when loading the file raises 481 naming it, 1 when it loads, 2 for another
// error, 3 when anything else is thrown.
int outcome(const fs::path& file) {
    try {
        platform::LoadPicture(file);
        return 1;
    } catch (const rt::RuntimeError& e) {
        return e.number() == rt::ErrInvalidPicture && e.detail().find(file.filename().string()) != std::string::npos
                   ? 0
                   : 2;
    } catch (...) { return 3; }
}

TEST_F(Pictures, TheLargestPictureLoadsAndOneMorePixelASideIsRefused) {
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        struct Case {
            int w, h;
            bool loads;
        } cases[] = {{4096, 2, true}, {2, 4096, true}, {4097, 2, false}, {2, 4097, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
            const Bytes b = f.make(c.w, c.h);
            ASSERT_FALSE(b.empty());
            const fs::path p =
                put(std::string(f.name) + "-" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".dat", b);
            if (c.loads) {
                platform::StdPicture pic = platform::LoadPicture(p);
                ASSERT_TRUE(pic);
                EXPECT_EQ(pic->width(), c.w);
                EXPECT_EQ(pic->height(), c.h);
            } else {
                EXPECT_EQ(outcome(p), 0);
            }
        }
    }
    // A GIF's screen larger than its image: refused too.
    EXPECT_EQ(outcome(put("screen.gif", gif(2, 2, 4097, 2))), 0);
    EXPECT_EQ(outcome(put("screen2.gif", gif(2, 2, 2, 4097))), 0);
}

// A file of a few bytes claiming 65535 pixels a side (or more), in each
// format, loaded with a limit of the address space well under what such a
// picture takes: refused with 481 naming the file, nothing else thrown, and
// the program never killed for its memory.
TEST_F(Pictures, AHeaderClaimingAHugePictureTakesNoMemory) {
    Bytes png = "\x89PNG\r\n\x1a\n";
    {
        Bytes ihdr = "IHDR";
        be32(ihdr, 65535);
        be32(ihdr, 65535);
        ihdr += Bytes("\x08\x02\0\0\0", 5);
        be32(png, 13);
        png += ihdr;
        // The chunk's check sum, so that the header is taken as sound.
        unsigned long crc = 0xFFFFFFFFul;
        for (unsigned char ch : ihdr) {
            crc ^= ch;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1)));
        }
        be32(png, crc ^ 0xFFFFFFFFul);
        be32(png, 0);
        png += "IDAT";
        be32(png, 0);
    }
    auto bmp = [](long w, long h, bool core) {
        Bytes b = "BM";
        le32(b, 0);
        le32(b, 0);
        le32(b, 54);
        le32(b, core ? 12 : 40);
        if (core) {
            le16(b, unsigned(w));
            le16(b, unsigned(h));
            le16(b, 1);
            le16(b, 24);
        } else {
            le32(b, (unsigned long)w);
            le32(b, (unsigned long)h);
            le16(b, 1);
            le16(b, 24);
            for (int k = 0; k < 6; ++k) le32(b, 0);
        }
        return b + Bytes(16, '\0');
    };
    // A JPEG frame after an application segment, stray bytes and padding.
    auto jpeg = [](unsigned char sof) {
        Bytes b = "\xFF\xD8\xFF\xE0";
        b += Bytes("\0\x10JFIF\0\1\1\0\0\1\0\1\0\0", 16);
        b += "xx\xFF\xFF";
        b += char(sof);
        b += Bytes("\0\x11\x08\xFF\xFF\xFF\xFF\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 17);
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"backpicture.gif", gif(65535, 65535, 65535, 65535, false)},
        {"image.gif", gif(65535, 65535, 1, 1, false)},
        {"png.dat", png},
        {"bmp.dat", bmp(65535, 65535, false)},
        {"topdown.bmp", bmp(65535, -65535, false)},
        {"widest.bmp", bmp(0x7FFFFFFF, 1, false)},
        {"core.bmp", bmp(65535, 65535, true)},
        {"baseline.jpg", jpeg(0xC0)},
        {"progressive.jpg", jpeg(0xC2)},
        {"icon.ico", icon(1, 65535, 32767, false)},
        {"cursor.cur", icon(2, 65535, 32767, false)},
        {"huge.qoi", qoi(65535, 65535, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = put(c.name, c.bytes);
        EXPECT_LT(c.bytes.size(), 1000u);
        // The header alone is refused, before any decoder sees the file.
        EXPECT_FALSE(platform::detail::readpictureheader(p).fits);
#ifdef SANITIZED
        continue;  // an address space limit leaves the sanitizer no room
#endif
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The address space in use now and 512 MB more.
            long pages = 0;
            if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
            }
            rlimit r{};
            r.rlim_cur = r.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
            if (pages == 0 || setrlimit(RLIMIT_AS, &r) != 0) _exit(9);
            _exit(outcome(p));
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1 loaded, 2 another error, 3 another exception";
    }
}

// A picture cut short anywhere loads (or is refused) just as its own decoder
// takes the bytes that are there.
TEST_F(Pictures, APictureCutShortLoadsAsItsDecoderTakesIt) {
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        const Bytes whole = f.make(40, 30);
        ASSERT_FALSE(whole.empty());
        for (std::size_t keep : {std::size_t(8), std::size_t(20), whole.size() / 3, whole.size() * 2 / 3,
                                 whole.size() - 1, whole.size()}) {
            SCOPED_TRACE(keep);
            const fs::path p =
                put(std::string(f.name) + "-cut-" + std::to_string(keep) + ".dat", whole.substr(0, keep));
            SDL_Surface* own = IMG_Load(p.c_str());
            if (!own) {
                EXPECT_EQ(outcome(p), 0);
                continue;
            }
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(own);
            ASSERT_TRUE(argb);
            platform::StdPicture pic = platform::LoadPicture(p);
            ASSERT_TRUE(pic);
            ASSERT_EQ(pic->width(), argb->w);
            ASSERT_EQ(pic->height(), argb->h);
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    ASSERT_EQ(pic->pixel(x, y), reinterpret_cast<const Uint32*>(
                                                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x])
                        << x << "," << y;
            SDL_FreeSurface(argb);
        }
    }
}

}  // namespace
