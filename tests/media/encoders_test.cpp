// The picture tool's own parts: the GIF writer read back by SDL_image, and the
// card table rules that decide which pictures exist.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cards.h"
#include "gif.h"
#include "raster.h"
#include "text.h"

namespace {

// Decodes GIF bytes with SDL_image into palette indices recovered from the colours.
bool decode(const std::vector<uint8_t>& bytes, const media::Palette& pal, int& w, int& h, std::vector<int>& idx) {
    // The stream reads the bytes in place without copying them. The loader leaves it open, so it
    // is closed before the result is checked, and a failed decode leaks nothing.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = IMG_LoadGIF_RW(rw);
    SDL_RWclose(rw);
    if (!s) return false;
    // RGB24 lays each pixel out as red, green, blue bytes in memory, the same order as pal.rgb, so
    // the search below can compare byte by byte.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    w = c->w;
    h = c->h;
    // A pixel whose colour is not in the palette keeps -1, which equals no input byte and so
    // counts as wrong in the caller.
    idx.assign(size_t(w) * h, -1);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Rows are stepped by pitch, not w * 3, because SDL may pad each row.
            const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 3;
            // The first match wins, so the original index comes back only if no two palette
            // entries share a colour.
            for (int k = 0; k < pal.size(); k++)
                if (pal.rgb[size_t(k) * 3] == p[0] && pal.rgb[size_t(k) * 3 + 1] == p[1] &&
                    pal.rgb[size_t(k) * 3 + 2] == p[2]) {
                    idx[size_t(y) * w + x] = k;
                    break;
                }
        }
    SDL_FreeSurface(c);
    return true;
}

media::Palette distinctPalette() {
    media::Palette pal;
    // Red alone makes each entry unique. Entry 10, for example, is 10, 245 and 370 & 255 = 114.
    for (int i = 0; i < 256; i++) {
        pal.rgb.push_back(uint8_t(i));
        pal.rgb.push_back(uint8_t(255 - i));
        pal.rgb.push_back(uint8_t((i * 37) & 255));
    }
    return pal;
}

// Images that drive the LZW coder through its code widths, a full table and
// its reset: noise (short strings, many codes), long runs (long strings), and a
// mix at an odd size.
TEST(GifWriter, ReadsBackPixelForPixel) {
    media::Palette pal = distinctPalette();
    // The fixed seed repeats the same noise on every run. Both noise cases draw from this one
    // generator, so reordering the cases changes their pixels.
    media::Prng r(7);
    struct Case {
        const char* what;
        int w, h;
        std::function<int(int, int)> px;
    };
    const Case cases[] = {
        {"noise", 301, 257, [&](int, int) { return r.pick(256); }},
        {"one colour", 640, 480, [](int, int) { return 200; }},
        {"stripes", 333, 111, [](int x, int y) { return ((x / 7) + (y / 3)) % 5; }},
        {"few colours noise", 512, 300, [&](int, int) { return r.pick(3); }},
        {"one pixel", 1, 1, [](int, int) { return 1; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> in(size_t(c.w) * c.h);
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++) in[size_t(y) * c.w + x] = uint8_t(c.px(x, y));
        std::vector<uint8_t> bytes = media::encodeGif(c.w, c.h, in, pal);
        int w = 0, h = 0;
        std::vector<int> out;
        ASSERT_TRUE(decode(bytes, pal, w, h, out)) << c.what << ": " << IMG_GetError();
        // The sizes must match before the pixel loop, which indexes out with positions counted
        // from in.
        ASSERT_EQ(w, c.w) << c.what;
        ASSERT_EQ(h, c.h) << c.what;
        size_t wrong = 0;
        for (size_t k = 0; k < in.size(); k++) wrong += out[k] != in[k];
        EXPECT_EQ(wrong, 0u) << c.what;
    }
}

std::string writeTable(const std::string& body) {
    // The name comes from a hash of the content, so tables with different text get their own
    // files. Binary mode keeps the line ends as written.
    std::string path = ::testing::TempDir() + "/cards_" + std::to_string(std::hash<std::string>{}(body)) + ".tsv";
    std::ofstream(path, std::ios::binary) << body;
    return path;
}

// Thirteen columns; the rows in the tests below list their fields in this order.
const char* kHead = "no\tkind\tpicture\tname\ttext\tlv\thp\tat\ttype1\ttype2\ttype3\ttype4\trarity\n";

TEST(CardTable, PictureNinetyAlwaysExistsForCardOne) {
    std::vector<media::CardRow> rows;
    std::string err;
    std::string t = std::string(kHead) + "1\t9\t1\tはじまり\t\t0\t50\t10\t5\t0\t0\t0\t0\n" +
                    "2\t0\t2\t剣士\t\t10\t20\t10\t1\t0\t0\t0\t1\n" + "3\t0\t2\t双子\t\t10\t20\t10\t1\t0\t0\t0\t1\n";
    ASSERT_TRUE(media::readCards(writeTable(t), rows, err)) << err;
    // Cards 2 and 3 both name picture 2, so three cards give two pictures of their own plus 90.
    auto pics = media::picturesToDraw(rows);
    ASSERT_EQ(pics.size(), 3u);  // 1, 2 and 90
    // This check must precede the next lines, which follow the entry's pointer.
    ASSERT_TRUE(pics.count(90));
    EXPECT_EQ(pics[90]->no, 1);
    EXPECT_EQ(pics[2]->no, 2) << "a shared picture takes the look of the lowest card number";
}

TEST(CardTable, RejectsWhatCannotBeAPicture) {
    struct Case {
        const char* what;
        std::string row;
    };
    const Case cases[] = {
        {"picture above 999", "5\t1\t1000\t竜\t\t10\t10\t10\t0\t0\t0\t0\t0\n"},
        {"negative picture", "5\t1\t-1\t竜\t\t10\t10\t10\t0\t0\t0\t0\t0\n"},
        {"text in a number column", "5\t1\tx12\t竜\t\t10\t10\t10\t0\t0\t0\t0\t0\n"},
    };
    // Only the picture field is wrong in each row, so a rejection can come from nothing else. 1000
    // is the first number that needs four digits.
    for (const Case& c : cases) {
        std::vector<media::CardRow> rows;
        std::string err;
        EXPECT_FALSE(media::readCards(writeTable(std::string(kHead) + c.row), rows, err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
    std::vector<media::CardRow> rows;
    std::string err;
    EXPECT_FALSE(media::readCards(writeTable("no\tkind\tname\n1\t0\tx\n"), rows, err)) << "no picture column";
}

}  // namespace

namespace {

// Where the game draws over a field or hand slot picture (inclusive boxes):
// the hand's label, the crystals and the declared action at the top, the
// crystal phase's refusal marks and AT/HP at the bottom.
struct Box {
    int x0, y0, x1, y1;
};
constexpr Box kMarks[] = {{2, 2, 92, 15}, {2, 50, 90, 62}, {2, 63, 55, 75}};

}  // namespace

// A card's name on its small picture stays clear of every mark the game draws
// over the picture: the pixels in which two pictures that differ only in
// their names (of words that tell nothing of the figure or the colours)
// differ lie outside them all.
TEST(SlotPicture, NameClearOfTheMarks) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    media::setFontFiles("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    std::string err;
    ASSERT_TRUE(media::fontsAvailable(&err)) << err;
    for (int kind : {0, 1, 2, 3, 9}) {
        media::CardRow c;
        c.no = 1;
        c.kind = kind;
        c.picture = 90;
        c.lv = 10;
        c.name = "ＡＢＣＤＥＦＧ";
        media::Canvas with = media::drawSlotCard(c);
        c.name = "ＨＩＪＫＬＭＮ";
        media::Canvas without = media::drawSlotCard(c);
        int changed = 0;
        for (int y = 0; y < 78; ++y)
            for (int x = 0; x < 95; ++x) {
                const media::Rgb a = with.at(x, y), b = without.at(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                ++changed;
                for (const Box& m : kMarks)
                    EXPECT_FALSE(x >= m.x0 && x <= m.x1 && y >= m.y0 && y <= m.y1)
                        << "kind " << kind << ": the name at (" << x << ", " << y << ") under a mark";
            }
        EXPECT_GT(changed, 50) << "kind " << kind << ": no name drawn";
    }
}
