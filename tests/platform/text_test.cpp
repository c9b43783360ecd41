// The game's own text drawing against SDL_ttf's blended text: the same
// coverage, pixel for pixel, the same widths and line heights, for the texts
// the game shows and a sweep of the characters it may show, at the sizes it
// uses, plain and bold, in both faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/internal.h"

namespace {

using platform::Font;
using namespace platform::detail;

Font font(const char* face, int px, bool bold) {
    Font f;
    f.name = face;
    f.size = px * 72.0 / 96.0;
    f.bold = bold;
    return f;
}

const char* const Faces[] = {"ＭＳ Ｐゴシック", "ＭＳ ゴシック"};

// Whether the game draws the text as SDL_ttf does (a failure names it).
void same(const Font& f, const std::string& text) {
    SCOPED_TRACE(std::string(f.name) + " " + std::to_string(platform::fontpixels(f.size)) + "px" +
                 (f.bold ? " bold" : "") + " [" + text + "]");
    const Coverage own = owncoverage(f, text), lib = librarycoverage(f, text);
    EXPECT_TRUE(own.own);
    ASSERT_EQ(own.drawn, lib.drawn);
    ASSERT_EQ(own.w, lib.w);
    ASSERT_EQ(own.h, lib.h);
    EXPECT_TRUE(own.alpha == lib.alpha);
    EXPECT_EQ(platform::textwidth(f, text), librarywidth(f, text));
}

TEST(OwnText, TheGamesTextsAndOddOnesAsSdlTtfDrawsThem) {
    const std::vector<std::string> texts = {
        "クリスタルの召喚士", "(計)―――――――", " 10/ 100", "ＨＰ  100 / 100 ", "<瞑想>AC", "◎ST異常 ◎ST効果 ",
        "勝たせてもらったぞ！", "HP+ 20　", "(Ｍ)小さなゴーレム", "３ターンが経過していないので攻撃フェイズおよび",
        "　防御フェイズは飛ばされて相手のターンに移行します", "ロラン・ミルズ　　　バトルＬＶ　２", "所持ＷＴ 30",
        "The quick brown fox jumps over the lazy dog.", "jjj fff Wg|_ Å", "VAVAWA T.y.", "1234567890 +-*/=",
        // Composed by the font's tables, combining marks, odd characters.
        "か\u3099き\u3099", "e\u0301a\u0300", "\u200bx\u200d", "a\tb", "\xff\xfe!", "\U0001F600", "한국어",
        // Blank only, or nothing.
        " ", "　", "   ", ""};
    for (const char* face : Faces)
        for (int px : {7, 11, 12, 13, 15, 16, 21})
            for (bool bold : {false, true}) {
                const Font f = font(face, px, bold);
                EXPECT_EQ(platform::textheight(f), libraryheight(f));
                for (const std::string& t : texts) same(f, t);
            }
}

TEST(OwnText, EveryKindOfCharacterAsSdlTtfDrawsIt) {
    // Runs of 24 characters from the blocks the game's texts draw from (the
    // ideographs a sample of every fifth): every character as it comes, and
    // again only the ones the face has that are neither marks nor invisible
    // (lines the game lays out from the character map and the advances).
    struct Block {
        char32_t from, to, step;
    };
    const Block blocks[] = {{0x20, 0x7E, 1},     {0xA0, 0xFF, 1},     {0x2010, 0x205E, 1},
                            {0x2190, 0x21FF, 1}, {0x2500, 0x25FF, 1}, {0x3000, 0x303F, 1},
                            {0x3041, 0x30FF, 1}, {0x4E00, 0x9FA0, 5}, {0xFF01, 0xFF9F, 1}};
    auto markorinvisible = [](char32_t c) {
        return c == 0xAD || (c >= 0x2028 && c <= 0x202F) || (c >= 0x302A && c <= 0x302F) || c == 0x3099 || c == 0x309A;
    };
    for (const char* face : Faces)
        for (bool plain : {false, true}) {
            std::vector<std::string> runs;
            for (const Block& b : blocks) {
                std::string run;
                int n = 0;
                for (char32_t c = b.from; c <= b.to; c += b.step) {
                    if (plain && (markorinvisible(c) || !libraryhas(font(face, 12, false), c))) continue;
                    run += encode(c);
                    if (++n == 24) runs.push_back(run), run.clear(), n = 0;
                }
                if (!run.empty()) runs.push_back(run);
            }
            for (int px : {12, 13, 16})
                for (bool bold : {false, true})
                    for (const std::string& r : runs) same(font(face, px, bold), r);
        }
}

TEST(OwnText, FitsTheLargestSizeAtWhichSdlTtfsInkKeepsInItsRoom) {
    // Rooms a pixel either side of where a text's ink ends at each size,
    // taken in growing order, then in shrinking order with a smaller least
    // size: the size chosen is the largest at which SDL_ttf's drawing of the
    // line keeps its ink inside.
    struct Extent {
        int x1 = -1, y1 = -1;
    };
    auto extent = [](const Font& f, const std::string& text) {
        const Coverage c = librarycoverage(f, text);
        Extent e;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.alpha[std::size_t(y) * std::size_t(c.w) + std::size_t(x)])
                    e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
        return e;
    };
    const std::vector<std::string> texts = {"クリスタルの召喚士", "(計)―――――――",         " 10/ 100",
                                            "(Ｍ)小さなゴーレム", "jjj fff Wg|_ VAVAWA", "ＨＰ  100 / 100 "};
    constexpr int Top = 16, Least = 8;
    for (const char* face : Faces)
        for (bool bold : {false, true})
            for (const std::string& t : texts) {
                Extent at[Top + 1];
                for (int px = Least; px <= Top; ++px) at[px] = extent(font(face, px, bold), t);
                std::vector<std::pair<int, int>> rooms;
                for (int px = Least; px <= Top; ++px)
                    for (int dx : {0, 1})
                        for (int dy : {1, 0}) rooms.push_back({at[px].x1 + dx, at[px].y1 + dy});
                for (int least : {Least + 1, Least}) {
                    if (least == Least) std::reverse(rooms.begin(), rooms.end());
                    for (auto [w, h] : rooms) {
                        int expect = 0;
                        for (int px = Top; px >= least && !expect; --px)
                            if (at[px].x1 < w && at[px].y1 < h) expect = px;
                        if (!expect) continue;
                        SCOPED_TRACE(std::string(face) + (bold ? " bold [" : " [") + t + "] in " + std::to_string(w) +
                                     "x" + std::to_string(h) + " from " + std::to_string(least) + "px");
                        const Font got = platform::fitfont(font(face, Top, bold), t, w, h, least);
                        EXPECT_EQ(platform::fontpixels(got.size), expect);
                        EXPECT_EQ(got.stretch, 1);
                    }
                }
            }
}

TEST(OwnText, EachPixelOfALineFollowsTheCanvasPixelUnderIt) {
    // A line drawn over a canvas of two colours in a pattern is, pixel by
    // pixel, the line drawn over a canvas all of the one colour or all of
    // the other (drawn afresh and drawn again).
    using platform::Bitmap;
    using platform::Pixel;
    const Pixel one = platform::topixel(0xC0C0C0), other = platform::topixel(0x102040);
    const Font f = font(Faces[0], 16, true);
    const std::string text = "クリスタルの召喚士 Wg";
    constexpr int W = 200, H = 24;
    auto drawn = [&](auto colourat) {
        Bitmap b(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) b.setpixel(x, y, colourat(x, y));
        platform::drawtext(b, 3, 2, text, f, 0x0000FF, 0, 0, W - 1, H - 1);
        return b;
    };
    const Bitmap overone = drawn([&](int, int) { return one; });
    const Bitmap overother = drawn([&](int, int) { return other; });
    const std::vector<std::function<bool(int, int)>> patterns = {
        [](int, int y) { return y >= 10; },                        // the lower rows
        [](int x, int y) { return x >= 40 && x < 80 && y == 9; },  // part of a row
        [](int x, int y) { return (x / 5 + y / 3) % 2 == 1; }      // a checker
    };
    for (std::size_t p = 0; p < patterns.size(); ++p)
        for (bool again : {false, true}) {
            SCOPED_TRACE("pattern " + std::to_string(p) + (again ? ", drawn again" : ""));
            const Bitmap mixed = drawn([&](int x, int y) { return patterns[p](x, y) ? other : one; });
            int wrong = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    wrong += mixed.pixel(x, y) != (patterns[p](x, y) ? overother : overone).pixel(x, y);
            EXPECT_EQ(wrong, 0);
        }
}

}  // namespace
