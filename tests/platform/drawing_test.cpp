// Drawing on picture boxes: exact pixels of Line/B/BF and PSet, the text
// position after Print, Cls, BackColor, pictures, and BitBlt.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "fixture.h"
#include "runtime/errors.h"

namespace testing_platform {
namespace {

constexpr Color Back = 0x102030, Ink = 0x00FF00;

struct Drawing : Headed {
    TestForm form;
    PictureBox& pic;
    Drawing() : pic(form.addpicture("pic")) {
        pic.Move(0, 0, 12, 10);
        pic.BackColor(Back);
        pic.ForeColor(Ink);
    }
    // The set of pixels of the canvas in colour c.
    std::set<std::pair<int, int>> inked(Color c = Ink) const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < pic.ScaleHeight(); ++y)
            for (int x = 0; x < pic.ScaleWidth(); ++x)
                if (pic.Point(x, y) == c) s.insert({x, y});
        return s;
    }
};

TEST_F(Drawing, BoxesIncludeBothCorners) {
    struct Case {
        int x1, y1, x2, y2;
        LineMode mode;
    } cases[] = {
        {2, 1, 6, 4, BF}, {6, 4, 2, 1, BF}, {2, 1, 6, 4, B},    {6, 4, 2, 1, B},
        {3, 3, 3, 3, BF}, {3, 3, 3, 3, B},  {-3, -2, 4, 3, BF}, {0, 0, 11, 9, B},
    };
    for (const Case& c : cases) {
        pic.Cls();
        pic.Line(c.x1, c.y1, c.x2, c.y2, Ink, c.mode);
        std::set<std::pair<int, int>> want;
        int xa = std::min(c.x1, c.x2), xb = std::max(c.x1, c.x2), ya = std::min(c.y1, c.y2), yb = std::max(c.y1, c.y2);
        for (int y = std::max(ya, 0); y <= std::min(yb, 9); ++y)
            for (int x = std::max(xa, 0); x <= std::min(xb, 11); ++x)
                if (c.mode == BF || x == xa || x == xb || y == ya || y == yb) want.insert({x, y});
        EXPECT_EQ(inked(), want) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " mode " << c.mode;
        EXPECT_EQ(pic.CurrentX(), c.x2);
        EXPECT_EQ(pic.CurrentY(), c.y2);
    }
}

TEST_F(Drawing, PlainLineAndPointInForeColor) {
    pic.Line(1, 1, 5, 3);  // one pixel a column, both ends drawn
    auto line = inked();
    ASSERT_EQ(line.size(), 5u);
    int x = 1, lasty = 1;
    for (auto [px, py] : line) {
        EXPECT_EQ(px, x++);
        EXPECT_TRUE(py >= lasty && py <= lasty + 1);
        lasty = py;
    }
    EXPECT_TRUE(line.count({1, 1}) && line.count({5, 3}));
    pic.Cls();
    pic.PSet(7, 8);
    EXPECT_EQ(inked(), (std::set<std::pair<int, int>>{{7, 8}}));
    EXPECT_EQ(pic.CurrentX(), 7);
    EXPECT_EQ(pic.CurrentY(), 8);
    pic.PSet(50, 50, 0xFF);  // outside: nothing drawn, position still moves
    EXPECT_EQ(pic.CurrentX(), 50);
    EXPECT_EQ(pic.Point(50, 50), Color(0xFFFFFFFF));
}

TEST_F(Drawing, PrintAdvancesOneFontLine) {
    pic.Move(0, 0, 200, 100);
    pic.Cls();
    struct Case {
        double size;
        bool bold;
        int line;
    } cases[] = {{12, false, 16}, {12, true, 16}, {9, false, 12}, {11.25, true, 15}, {18, true, 24}};
    for (const Case& c : cases) {
        pic.FontSize(c.size);
        pic.FontBold(c.bold);
        pic.CurrentX(30);
        pic.CurrentY(19);
        pic.Print("ターン 3");
        EXPECT_EQ(pic.CurrentX(), 0) << c.size;
        EXPECT_EQ(pic.CurrentY(), 19 + c.line) << c.size;
        EXPECT_EQ(pic.TextHeight(), c.line);
    }
    pic.FontSize(12);
    pic.CurrentX(5);
    pic.CurrentY(1);
    pic.Print("ab", false);
    EXPECT_EQ(pic.CurrentX(), 5 + pic.TextWidth("ab"));
    EXPECT_EQ(pic.CurrentY(), 1);
    pic.Print("x\r\ny");
    EXPECT_EQ(pic.CurrentY(), 33);
}

TEST_F(Drawing, PrintIsTransparentAndStaysOnItsLine) {
    pic.Move(0, 0, 100, 60);
    pic.BackColor(0xFFFFFF);
    pic.Line(0, 0, 99, 59, 0xFF0000, BF);  // a fill the text goes over
    pic.ForeColor(0);
    pic.FontSize(12);
    pic.CurrentX(0);  // the box moved it to its corner
    pic.CurrentY(20);
    pic.Print("■■■");
    int ink = 0, fill = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            Color c = pic.Point(x, y);
            if (c == 0xFF0000) {
                ++fill;
            } else {
                ++ink;
                EXPECT_TRUE(y >= 20 && y < 36) << x << "," << y;
            }
        }
    EXPECT_GT(ink, 50);
    EXPECT_GT(fill, 5000);  // the fill shows around the glyphs
}

TEST_F(Drawing, ClsAndBackColorErase) {
    pic.Line(0, 0, 3, 3, Ink, BF);
    pic.CurrentX(4);
    pic.CurrentY(7);
    pic.Cls();
    EXPECT_TRUE(inked().empty());
    EXPECT_EQ(pic.Point(0, 0), Back);
    EXPECT_EQ(pic.CurrentX(), 0);
    EXPECT_EQ(pic.CurrentY(), 0);
    pic.Line(0, 0, 3, 3, Ink, BF);
    pic.BackColor(0xFFFF);  // recolours the whole box
    EXPECT_EQ(inked(0xFFFF).size(), 120u);
    pic.BackColor(SysButtonFace);
    EXPECT_EQ(pic.Point(5, 5), Color(0xC0C0C0));
}

TEST_F(Drawing, NewSizeKeepsTheDrawing) {
    pic.Line(0, 0, 11, 9, Ink, BF);
    pic.Height(20);
    EXPECT_EQ(pic.ScaleHeight(), 20);
    EXPECT_EQ(pic.Point(11, 9), Ink);
    EXPECT_EQ(pic.Point(11, 10), Back);
    pic.Height(5);
    EXPECT_EQ(inked().size(), 60u);
}

// Grown both ways over a picture with see-through pixels: the drawing stays
// where the old size was, and the new columns and rows are what a repaint of
// the background paints.
TEST_F(Drawing, NewSizeOverAPicturePaintsTheNewPartAsARepaint) {
    auto picture = std::make_shared<platform::Bitmap>(16, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x)
            picture->setpixel(
                x, y, platform::Pixel((x + y) % 3) << 30 | platform::Pixel(x * 16) << 8 | platform::Pixel(y * 16));
    pic.Picture(picture);
    pic.Line(0, 0, 11, 9, Ink, BF);
    pic.Move(0, 0, 16, 14);
    PictureBox& ref = form.addpicture("ref");
    ref.Move(0, 0, 16, 14);
    ref.BackColor(Back);
    ref.Picture(picture);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(pic.Point(x, y), x < 12 && y < 10 ? Ink : ref.Point(x, y)) << x << "," << y;
    // Shrunk to no pixels and drawn on there (nothing shows), then grown:
    // the background whole, as a repaint paints it.
    pic.Move(0, 0, 0, 0);
    pic.Print("Ag");
    pic.Line(0, 0, 5, 5, Ink, BF);
    pic.Move(0, 0, 16, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(pic.Point(x, y), ref.Point(x, y)) << x << "," << y;
}

TEST_F(Drawing, PictureReplacesTheDrawingAndIsRecognisedByContent) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "pictures";
    std::filesystem::create_directories(dir);
    Bitmap art(4, 3, topixel(0x0000FF));
    art.setpixel(1, 1, topixel(0xFFFFFF));
    ASSERT_TRUE(savepng(art, dir / "c001.dat"));  // a PNG under another name
    pic.Line(0, 0, 11, 9, Ink, BF);
    pic.LoadPicture(dir.string() + "\\C001.DAT");  // the game's separators and any case
    EXPECT_TRUE(inked().empty());
    EXPECT_EQ(pic.Point(0, 0), Color(0x0000FF));
    EXPECT_EQ(pic.Point(1, 1), Color(0xFFFFFF));
    EXPECT_EQ(pic.Point(4, 0), Back);  // beyond the picture: the back colour
    pic.Line(5, 5, 6, 6, Ink, BF);
    pic.Cls();  // back to back colour and picture
    EXPECT_TRUE(inked().empty());
    EXPECT_EQ(pic.Point(1, 1), Color(0xFFFFFF));
    pic.Picture(LoadPicture());  // cleared
    EXPECT_EQ(pic.Point(1, 1), Back);

    std::ofstream(dir / "bad.bmp") << "not a picture";
    struct Case {
        std::string file;
        int err;
    } cases[] = {{(dir / "missing.bmp").string(), 53}, {(dir / "bad.bmp").string(), 481}};
    for (const Case& c : cases) {
        try {
            pic.LoadPicture(c.file);
            ADD_FAILURE() << c.file;
        } catch (const rt::RuntimeError& e) { EXPECT_EQ(e.number(), c.err); }
    }
}

// A picture with see-through rows among opaque ones, painted under the back
// colour again and again (Cls, a new back colour, a narrower box): every time
// what filling the canvas and drawing the picture over it gives.
TEST_F(Drawing, PictureWithSeeThroughRowsRepaintsAsFillThenDraw) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "seethrough";
    std::filesystem::create_directories(dir);
    Bitmap art(6, 5, topixel(0x0000FF));
    art.setpixel(2, 1, 0x00000000u);                              // clear
    for (int x = 0; x < 6; ++x) art.setpixel(x, 3, 0x80FFFFFFu);  // half covering
    ASSERT_TRUE(savepng(art, dir / "art.png"));
    pic.LoadPicture((dir / "art.png").string());
    auto expect = [&](Color back) {
        Bitmap want(pic.ScaleWidth(), pic.ScaleHeight(), topixel(back));
        want.draw(*pic.Picture(), 0, 0);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                ASSERT_EQ(topixel(pic.Point(x, y)) | 0xFF000000u, want.pixel(x, y) | 0xFF000000u) << x << "," << y;
    };
    expect(Back);
    pic.Line(0, 0, 11, 9, Ink, BF);
    pic.Cls();
    expect(Back);
    pic.BackColor(0x405060);
    pic.Cls();
    expect(0x405060);
    pic.Width(4);  // the picture wider than the box
    pic.Cls();
    expect(0x405060);
    pic.Width(6);  // as wide as the box, and shorter
    pic.Cls();
    expect(0x405060);
}

// Pictures stored with three bytes a pixel (PNG and BMP, in both byte orders)
// and with four (PNG and BMP, alpha kept as it is), of an odd width: every
// pixel as stored.
TEST_F(Drawing, PicturesOfEveryByteLayoutLoadAsStored) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "layouts";
    std::filesystem::create_directories(dir);
    constexpr int W = 5, H = 3;
    auto channel = [](int x, int y, int k) { return Uint8(17 * x + 61 * y + 89 * k + 3); };
    struct Case {
        Uint32 format;
        int bytes;
        bool bgr, alpha;
    } cases[] = {{SDL_PIXELFORMAT_RGB24, 3, false, false},
                 {SDL_PIXELFORMAT_BGR24, 3, true, false},
                 {SDL_PIXELFORMAT_RGBA32, 4, false, true},
                 // Blue, green, red, alpha in memory: a 32-bit BMP, the canvas's own format.
                 {SDL_PIXELFORMAT_BGRA32, 4, true, true}};
    int n = 0;
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, c.bytes * 8, c.format);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * c.bytes;
                p[0] = channel(x, y, c.bgr ? 2 : 0);
                p[1] = channel(x, y, 1);
                p[2] = channel(x, y, c.bgr ? 0 : 2);
                if (c.alpha) p[3] = channel(x, y, 3);
            }
        // Three bytes in blue-first order: as a BMP holds them.
        const auto file = dir / ("p" + std::to_string(n++) + (c.bgr ? ".bmp" : ".png"));
        ASSERT_EQ(c.bgr ? SDL_SaveBMP(s, file.string().c_str()) : IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        StdPicture got = LoadPicture(file);
        ASSERT_TRUE(got);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Pixel a = c.alpha ? channel(x, y, 3) : 0xFFu;
                const Pixel want =
                    a << 24 | Pixel(channel(x, y, 0)) << 16 | Pixel(channel(x, y, 1)) << 8 | Pixel(channel(x, y, 2));
                EXPECT_EQ(got->pixel(x, y), want) << c.format << " " << x << "," << y;
            }
    }
}

// A picture loaded again is decoded once while its file stays as it was; a
// file changed, replaced, spoilt or removed since is loaded as it is now.
TEST_F(Drawing, PictureLoadedAgainFollowsItsFile) {
    namespace fs = std::filesystem;
    auto dir = fs::path(::testing::TempDir()) / "cached";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "card.dat";
    auto write = [&](Color c, int w = 3) {
        Bitmap b(w, 2, topixel(c));
        ASSERT_TRUE(savepng(b, file));
    };
    auto errorof = [&] {
        try {
            LoadPicture(file);
        } catch (const rt::RuntimeError& e) { return e.number(); }
        return 0;
    };
    write(0x0000FF);
    StdPicture first = LoadPicture(file);
    const PictureStats before = picturestats();
    StdPicture again = LoadPicture(dir.string() + "\\CARD.DAT");
    EXPECT_EQ(again, first);  // the very picture, not decoded again
    EXPECT_EQ(picturestats().decodes, before.decodes);
    EXPECT_EQ(picturestats().hits, before.hits + 1);

    struct Case {
        const char* what;
        std::function<void()> change;
        Color expect;  // the pixel loaded afterwards; 0 when an error is raised
        int error;
    } cases[] = {
        {"same size, new time",
         [&] {
             auto t = fs::last_write_time(file);
             write(0x00FF00);
             fs::last_write_time(file, t + std::chrono::seconds(2));
         },
         0x00FF00, 0},
        {"another size", [&] { write(0xFF0000, 5); }, 0xFF0000, 0},
        {"replaced by another file, same size and time",
         [&] {
             auto t = fs::last_write_time(file);
             Bitmap b(5, 2, topixel(0x123456));
             ASSERT_TRUE(savepng(b, dir / "other.dat"));
             fs::last_write_time(dir / "other.dat", t);
             fs::rename(dir / "other.dat", file);
         },
         0x123456, 0},
        {"removed", [&] { fs::remove(file); }, 0, 53},
        {"back again", [&] { write(0x0000FF); }, 0x0000FF, 0},
        {"spoilt", [&] { std::ofstream(file, std::ios::trunc) << "not a picture"; }, 0, 481},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errorof();  // loaded (and kept) as the file stands before the change
        c.change();
        if (c.error) {
            EXPECT_EQ(errorof(), c.error);
            EXPECT_EQ(errorof(), c.error);  // and again, not from the cache
            continue;
        }
        StdPicture now = LoadPicture(file);
        EXPECT_EQ(now->color(0, 0), c.expect);
        EXPECT_EQ(LoadPicture(file), now);
    }
    // Without a budget nothing is kept: every load decodes.
    write(0x0000FF);
    picturecachebudget(0);
    const std::uint64_t decodes = picturestats().decodes;
    LoadPicture(file);
    LoadPicture(file);
    EXPECT_EQ(picturestats().decodes, decodes + 2);
    EXPECT_EQ(picturestats().bytes, 0u);
    picturecachebudget(DefaultPictureBudget);
}

TEST_F(Drawing, RasterOperationsArePixelwise) {
    PictureBox& src = form.addpicture("src");
    src.Move(0, 0, 4, 4);
    struct Case {
        std::uint32_t rop;
        Color s, d, want;
    } cases[] = {
        {SRCCOPY, 0x123456, 0xABCDEF, 0x123456},    {SRCPAINT, 0x0F0F00, 0x00F0F0, 0x0FFFF0},
        {SRCAND, 0x0F0F00, 0x00FFF0, 0x000F00},     {SRCINVERT, 0xFF00FF, 0x0F0F0F, 0xF00FF0},
        {NOTSRCCOPY, 0x00FF00, 0x123456, 0xFF00FF}, {SRCERASE, 0x00FFFF, 0x0F0F0F, 0x00F0F0},
        {MERGEPAINT, 0xFFFF00, 0x000012, 0x0000FF}, {NOTSRCERASE, 0xF00000, 0x0F0000, 0x00FFFF},
        {DSTINVERT, 0x000000, 0x00FF00, 0xFF00FF},  {BLACKNESS, 0x123456, 0x654321, 0x000000},
        {WHITENESS, 0x123456, 0x654321, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        src.BackColor(c.s);
        pic.BackColor(c.d);
        EXPECT_EQ(BitBlt(pic.hDC(), 1, 1, 2, 2, src.hDC(), 0, 0, c.rop), 1);
        EXPECT_EQ(pic.Point(1, 1), c.want) << std::hex << c.rop;
        EXPECT_EQ(pic.Point(2, 2), c.want) << std::hex << c.rop;
        EXPECT_EQ(pic.Point(3, 3), c.d) << std::hex << c.rop;
        EXPECT_EQ(pic.Point(0, 0), c.d) << std::hex << c.rop;
    }
}

TEST_F(Drawing, MaskPairDrawsASpriteOverTheBackground) {
    // A 24x24 cell: the mask is white on the digit and black elsewhere, the
    // sprite the digit on white.  OR the mask, AND the sprite.
    PictureBox& sheet = form.addpicture("Back");
    sheet.Move(0, 0, 48, 24);
    sheet.BackColor(0);
    sheet.Line(0, 0, 23, 23, 0xFFFFFF, BF);   // sprite cell: white
    sheet.Line(5, 5, 10, 18, 0x0000C0, BF);   // the digit, dark red
    sheet.Line(29, 5, 34, 18, 0xFFFFFF, BF);  // mask cell: white on the digit
    pic.Move(0, 0, 40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) pic.PSet(x, y, RGB(x * 6, y * 6, 90));
    Bitmap before = pic.image();
    BitBlt(pic.hDC(), 8, 8, 24, 24, sheet.hDC(), 24, 0, SRCPAINT);
    BitBlt(pic.hDC(), 8, 8, 24, 24, sheet.hDC(), 0, 0, SRCAND);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            bool digit = x >= 13 && x <= 18 && y >= 13 && y <= 26;
            EXPECT_EQ(pic.Point(x, y), digit ? Color(0x0000C0) : tocolor(before.pixel(x, y))) << x << "," << y;
        }
}

// A copy from a box reads what the box holds, whether the box was read before
// or not: a picture alone (of the box's size, opaque), a picture drawn on,
// larger than the box, with a see-through pixel, repainted.
TEST_F(Drawing, ACopyFromABoxReadsWhatItHolds) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "copied";
    std::filesystem::create_directories(dir);
    auto file = [&](const char* name, int w, int h, bool seethrough) {
        Bitmap art(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) art.setpixel(x, y, topixel(RGB(x * 20, y * 20, 99)));
        if (seethrough) art.setpixel(3, 2, 0x00FFFFFFu);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(savepng(art, path));
        return path;
    };
    const std::string same = file("same.png", 12, 10, false), larger = file("larger.png", 16, 14, false),
                      seethrough = file("seethrough.png", 12, 10, true);
    const std::pair<const char*, std::function<void(PictureBox&)>> cases[] = {
        {"the picture alone", [&](PictureBox& b) { b.LoadPicture(same); }},
        {"drawn on",
         [&](PictureBox& b) {
             b.LoadPicture(same);
             b.Line(1, 1, 6, 4, Ink, BF);
         }},
        {"a larger picture", [&](PictureBox& b) { b.LoadPicture(larger); }},
        {"a see-through pixel", [&](PictureBox& b) { b.LoadPicture(seethrough); }},
        {"repainted",
         [&](PictureBox& b) {
             b.LoadPicture(same);
             b.Line(1, 1, 6, 4, Ink, BF);
             b.BackColor(0x0000FF);
             b.Cls();
         }},
    };
    PictureBox& dst = form.addpicture("dst");
    dst.Move(0, 0, 16, 14);
    auto pixels = [](const PictureBox& p) {
        const Bitmap& m = p.image();
        return std::vector<Pixel>(m.row(0), m.row(0) + std::size_t(m.width()) * std::size_t(m.height()));
    };
    int n = 0;
    for (const auto& [what, setup] : cases) {
        std::vector<Pixel> ends[2];
        for (int read = 0; read < 2; ++read) {
            PictureBox& src = form.addpicture("src" + std::to_string(n++));
            src.Move(0, 0, 12, 10);
            src.BackColor(Back);
            setup(src);
            if (read) (void)src.Point(0, 0);
            dst.Cls();
            BitBlt(dst.hDC(), 0, 0, 16, 14, src.hDC(), 0, 0, SRCCOPY);
            ends[read] = pixels(dst);
        }
        EXPECT_EQ(ends[0], ends[1]) << what;
    }
}

TEST_F(Drawing, BitBltClipsAndCopiesWithinOneSurface) {
    pic.Move(0, 0, 10, 10);
    for (int x = 0; x < 10; ++x) pic.Line(x, 0, x, 9, RGB(x, 0, 0));
    BitBlt(pic.hDC(), 2, 0, 10, 10, pic.hDC(), 0, 0, SRCCOPY);  // overlapping, runs off the edge
    for (int x = 0; x < 10; ++x) EXPECT_EQ(pic.Point(x, 5), RGB(x < 2 ? x : x - 2, 0, 0)) << x;
    BitBlt(pic.hDC(), -3, -3, 5, 5, pic.hDC(), 5, 5, SRCCOPY);  // negative destination
    EXPECT_EQ(pic.Point(0, 0), RGB(6, 0, 0));
    EXPECT_EQ(pic.Point(1, 1), RGB(7, 0, 0));
    EXPECT_EQ(pic.Point(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(BitBlt(nullptr, 0, 0, 1, 1, pic.hDC(), 0, 0, SRCCOPY), 0);
}

// A copy onto a box with drawings not drawn yet: a copy over the whole box
// leaves them out, any other keeps what of them it does not cover, as when
// the box was read before the copy.
TEST_F(Drawing, ACopyOntoABoxEndsAsWhenTheBoxWasReadBefore) {
    PictureBox& small = form.addpicture("small");
    small.Move(0, 0, 8, 6);
    small.BackColor(0x0000FF);
    PictureBox& same = form.addpicture("same");
    same.Move(0, 0, 12, 10);
    same.BackColor(0x00FFFF);
    struct Case {
        const char* what;
        PictureBox* src;
        int x, y, w, h;
        std::uint32_t rop;
    };
    const Case cases[] = {
        {"whole box", &same, 0, 0, 12, 10, SRCCOPY},
        {"whole box, asked larger", &same, -2, -3, 20, 20, SRCCOPY},
        {"a smaller source", &small, 0, 0, 12, 10, SRCCOPY},
        {"off the corner", &same, 1, 0, 12, 10, SRCCOPY},
        {"combined", &same, 0, 0, 12, 10, SRCPAINT},
        {"onto itself", &pic, 0, 0, 12, 10, SRCCOPY},
    };
    auto pixels = [](const PictureBox& p) {
        const Bitmap& m = p.image();
        return std::vector<Pixel>(m.row(0), m.row(0) + std::size_t(m.width()) * std::size_t(m.height()));
    };
    for (const Case& c : cases) {
        std::vector<Pixel> ends[2];
        for (int read = 0; read < 2; ++read) {
            pic.Cls();
            pic.Line(0, 0, 11, 9, 0x808080, BF);
            pic.Line(2, 2, 10, 8, Ink, B);
            if (read) (void)pixels(pic);
            BitBlt(pic.hDC(), c.x, c.y, c.w, c.h, c.src->hDC(), 0, 0, c.rop);
            ends[read] = pixels(pic);
        }
        EXPECT_EQ(ends[0], ends[1]) << c.what;
    }
}

// A row copied several pixels at a time: at every width each pixel arrives
// made opaque, and nothing past the row is written.
TEST(PixelRows, CopyOpaqueCopiesEveryPixelAtEveryWidth) {
    for (std::size_t n = 0; n <= 150; ++n) {
        std::vector<platform::Pixel> src(n), dst(n + 1, 0x12345678u);
        for (std::size_t i = 0; i < n; ++i) src[i] = platform::Pixel(i * 0x9E3779B9u);
        platform::copyopaque(dst.data(), src.data(), n);
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(dst[i], src[i] | 0xFF000000u) << n << " " << i;
        EXPECT_EQ(dst[n], 0x12345678u) << n;
    }
}

}  // namespace
// The change stamp moves with every way the canvas may change and stays
// while it is only read; a picture box made anew never starts with a stamp
// another box has had (what lets the battle screen leave alone a box that
// still holds its drawing).
// A run of a box's row filled several pixels at a time: at every width
// each of its pixels is filled, and none beside it.
TEST(PixelRows, AFillCoversItsRunAtEveryWidth) {
    constexpr Pixel before = 0xFF123456u, ink = 0xFF00FF00u;
    for (int n = 2; n <= 150; ++n) {
        Bitmap b(n + 2, 1, before);
        b.fillrect(1, 0, n, 0, ink);
        for (int x = 0; x < n + 2; ++x) ASSERT_EQ(b.pixel(x, 0), x >= 1 && x <= n ? ink : before) << n << " " << x;
    }
}

// A row is looked at several pixels at a time to tell whether all of it is
// opaque: at every width, a see-through pixel anywhere in it (first, middle,
// last) is drawn as see-through, the rest copied.
TEST(PixelRows, ASeeThroughPixelIsSeenAtEveryWidthAndPlace) {
    constexpr Pixel under = 0xFF112233u;
    for (int n = 1; n <= 150; ++n)
        for (int at : {0, n / 2, n - 1}) {
            Bitmap src(n, 1, 0xFF0000FFu), dst(n, 1, under);
            src.setpixel(at, 0, 0x00FFFFFFu);
            dst.draw(src, 0, 0);
            for (int x = 0; x < n; ++x)
                ASSERT_EQ(dst.pixel(x, 0), x == at ? under : 0xFF0000FFu) << n << " " << at << " " << x;
        }
}

TEST_F(Drawing, TheChangeStampMovesWithTheCanvasAndIsNeverShared) {
    std::set<std::uint64_t> seen{pic.changes()};
    auto moved = [&](const char* what, const std::function<void()>& change) {
        change();
        EXPECT_TRUE(seen.insert(pic.changes()).second) << what;
    };
    moved("Line", [&] { pic.Line(0, 0, 3, 3); });
    moved("PSet", [&] { pic.PSet(1, 1); });
    moved("Print", [&] { pic.Print("a"); });
    moved("PrintIn", [&] {
        pic.CurrentY(0);
        pic.PrintIn("a", 11, 9);
    });
    moved("Cls", [&] { pic.Cls(); });
    moved("BackColor", [&] { pic.BackColor(Ink); });
    moved("Picture", [&] { pic.Picture(nullptr); });
    moved("size", [&] { pic.Move(0, 0, 20, 12); });
    moved("BitBlt", [&] { BitBlt(pic.hDC(), 0, 0, 2, 2, pic.hDC(), 1, 1, SRCCOPY); });
    moved("canvas handed out", [&] { pic.image().setpixel(0, 0, 0); });
    const std::uint64_t now = pic.changes();
    EXPECT_EQ(std::as_const(pic).image().width(), 20);
    pic.CurrentX(5);
    EXPECT_EQ(pic.changes(), now);
    for (int n = 0; n < 3; ++n) {
        TestForm other;
        PictureBox& fresh = other.addpicture("pic");
        fresh.Move(0, 0, 12, 10);
        fresh.Line(0, 0, 3, 3);
        EXPECT_TRUE(seen.insert(fresh.changes()).second) << n;
    }
}

// A repaint of the background spared on a canvas nothing drew on since the
// last one must still paint over every way of drawing, and a new picture.
TEST_F(Drawing, ARepaintAfterAnyDrawingPaintsTheBoxWhole) {
    PictureBox& other = form.addpicture("other");
    other.Move(0, 0, 12, 10);
    other.BackColor(Ink);
    const std::pair<const char*, std::function<void()>> draws[] = {
        {"Line", [&] { pic.Line(0, 0, 3, 3); }},
        {"PSet", [&] { pic.PSet(1, 1); }},
        {"Print", [&] { pic.Print("Ag"); }},
        {"PrintIn", [&] { pic.PrintIn("Ag", 11, 9); }},
        {"BitBlt", [&] { BitBlt(pic.hDC(), 0, 0, 4, 4, other.hDC(), 0, 0, SRCCOPY); }},
        {"canvas handed out", [&] { pic.image().setpixel(2, 2, topixel(Ink)); }},
    };
    const std::pair<const char*, std::function<void()>> repaints[] = {
        {"Cls", [&] { pic.Cls(); }},
        {"BackColor", [&] { pic.BackColor(Back); }},
    };
    for (const auto& [drawn, draw] : draws)
        for (const auto& [repainted, repaint] : repaints) {
            pic.Cls();
            pic.BackColor(Back);
            draw();
            EXPECT_LT(inked(Back).size(), 120u) << drawn;
            repaint();
            EXPECT_EQ(inked(Back).size(), 120u) << drawn << " then " << repainted;
        }
    // Pictures one after the other, each shown whole.
    for (Color c : {Color(0x0000FF), Color(0x00FFFF), Color(0x0000FF)}) {
        pic.Picture(std::make_shared<const Bitmap>(12, 10, topixel(c)));
        EXPECT_EQ(inked(c).size(), 120u) << c;
        pic.Cls();
        EXPECT_EQ(inked(c).size(), 120u) << c;
    }
}

}  // namespace testing_platform

namespace testing_platform {
namespace {

// Drawings are drawn into the canvas when it is next read or takes a new
// size (or left out by a repaint of the whole box): whatever comes after
// them, a canvas read only at the end must hold what one read after every
// step holds.
TEST_F(Drawing, PrintsEndTheSameWhetherTheCanvasIsReadBetweenOrNot) {
    struct Box {
        PictureBox& pic;
        PictureBox& copy;
        bool reads = false;  // read between the prints of a step too
    };
    auto make = [&](const char* name, const char* copyname, bool reads) {
        PictureBox& p = form.addpicture(name);
        p.Move(0, 0, 90, 40);
        p.BackColor(Back);
        p.ForeColor(Ink);
        PictureBox& c = form.addpicture(copyname);
        c.Move(0, 0, 90, 40);
        return Box{p, c, reads};
    };
    const std::pair<const char*, std::function<void(Box&)>> steps[] = {
        {"Print", [](Box& b) { b.pic.Print("Ag 文字"); }},
        {"box over it", [](Box& b) { b.pic.Line(0, 0, 12, 12, 0x0000FF, BF); }},
        {"PrintIn",
         [](Box& b) {
             b.pic.CurrentX(2);
             b.pic.PrintIn("とても長い行のテキストです", 60, 30);
         }},
        {"dot", [](Box& b) { b.pic.PSet(5, 20, 0xFFFFFF); }},
        {"line", [](Box& b) { b.pic.Line(0, 39, 60, 3, 0xFF00FF); }},
        {"outline", [](Box& b) { b.pic.Line(3, 3, 50, 25, 0x00FFFF, B); }},
        {"smaller", [](Box& b) { b.pic.Move(0, 0, 70, 30); }},
        {"Print on the line", [](Box& b) { b.pic.Print("ab", false); }},
        {"larger", [](Box& b) { b.pic.Move(0, 0, 90, 40); }},
        {"copied", [](Box& b) { BitBlt(b.copy.hDC(), 0, 0, 90, 40, b.pic.hDC(), 0, 0, SRCCOPY); }},
        {"Print", [](Box& b) { b.pic.Print("xyz"); }},
        {"BackColor", [](Box& b) { b.pic.BackColor(0x303030); }},
        {"Print", [](Box& b) { b.pic.Print("Wg"); }},
        {"Cls", [](Box& b) { b.pic.Cls(); }},
        {"Cls again", [](Box& b) { b.pic.Cls(); }},
        {"box after it", [](Box& b) { b.pic.Line(20, 2, 40, 12, 0x0000FF, BF); }},
        {"Print", [](Box& b) { b.pic.Print("Ag"); }},
        {"Cls after both", [](Box& b) { b.pic.Cls(); }},
        {"picture", [](Box& b) { b.pic.Picture(std::make_shared<const Bitmap>(40, 20, topixel(0x00FFFF))); }},
        {"Print", [](Box& b) { b.pic.Print("on it"); }},
        {"Cls over the picture", [](Box& b) { b.pic.Cls(); }},
        {"BackColor", [](Box& b) { b.pic.BackColor(0x0000FF); }},
        {"Print", [](Box& b) { b.pic.Print("Ag"); }},
        {"no picture", [](Box& b) { b.pic.Picture(nullptr); }},
        {"Cls before new sizes", [](Box& b) { b.pic.Cls(); }},
        {"Print", [](Box& b) { b.pic.Print("Ag 文字の行"); }},
        {"outline", [](Box& b) { b.pic.Line(2, 2, 80, 35, 0xFFFF00, B); }},
        {"smaller", [](Box& b) { b.pic.Move(0, 0, 30, 12); }},
        {"dot", [](Box& b) { b.pic.PSet(25, 10, 0xFFFFFF); }},
        {"narrower and taller", [](Box& b) { b.pic.Move(0, 0, 20, 40); }},
        {"larger", [](Box& b) { b.pic.Move(0, 0, 90, 40); }},
        {"Print", [](Box& b) { b.pic.Print("more"); }},
        {"picture", [](Box& b) { b.pic.Picture(std::make_shared<const Bitmap>(40, 20, topixel(0x00FFFF))); }},
        {"Print", [](Box& b) { b.pic.Print("on it"); }},
        {"larger", [](Box& b) { b.pic.Move(0, 0, 100, 50); }},
        {"back to its size", [](Box& b) { b.pic.Move(0, 0, 90, 40); }},
        {"no picture", [](Box& b) { b.pic.Picture(nullptr); }},
        {"Print", [](Box& b) { b.pic.Print("終わり"); }},
        {"copied onto", [](Box& b) { BitBlt(b.copy.hDC(), 10, 5, 50, 20, b.pic.hDC(), 0, 0, SRCPAINT); }},
        {"Print", [](Box& b) { b.pic.Print("the last"); }},
        {"Print in many fonts",
         [](Box& b) {
             for (int k = 0; k < 10; ++k) {
                 b.pic.FontSize(8 + k);
                 b.pic.FontBold(k % 2 == 1);
                 b.pic.CurrentY(k * 3);
                 b.pic.Print("Ag字");
                 if (b.reads) (void)b.pic.Point(0, 0);
             }
         }},
        {"PrintIn in the first again",
         [](Box& b) {
             b.pic.FontSize(8);
             b.pic.FontBold(false);
             b.pic.PrintIn("とても長い行のテキストです", 40, 30);
         }},
        {"Print", [](Box& b) { b.pic.Print("Wg"); }},
    };
    auto pixels = [](const PictureBox& p) {
        const Bitmap& m = p.image();
        return std::vector<Pixel>(m.row(0), m.row(0) + std::size_t(m.width()) * std::size_t(m.height()));
    };
    Box read = make("read", "readcopy", true), unread = make("unread", "unreadcopy", false);
    for (const auto& [what, step] : steps) {
        step(read);
        step(unread);
        (void)pixels(read.pic);
    }
    // The last text shows.
    const std::vector<Pixel> last = pixels(unread.pic);
    EXPECT_NE(std::count(last.begin(), last.end(), topixel(Ink)), 0);
    EXPECT_EQ(pixels(read.pic), pixels(unread.pic));
    EXPECT_EQ(pixels(read.copy), pixels(unread.copy));
    EXPECT_EQ(read.pic.Point(3, 3), unread.pic.Point(3, 3));
}

}  // namespace
}  // namespace testing_platform
