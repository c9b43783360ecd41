// Where controls lie: the z-order rule for hits and drawing, frames,
// the user scale.
#include "fixture.h"

namespace testing_platform {
namespace {

struct Layout : Headed {
    TestForm form{"layout", 200, 150};
    // Created in this order on purpose: the picture box first, yet above the labels.
    PictureBox& pic = form.addpicture("pic");
    Label& low = form.addlabel("command", 0);
    Label& high = form.addlabel("command", 1);
    Image& img = form.addimage("Image1");
    Frame& frame = form.addframe("Frame1");
    PictureBox& inner = form.addpicture("inner", -1, &frame);
    Layout() {
        pic.Move(40, 40, 40, 40);
        pic.BackColor(0xFF);
        low.Move(0, 0, 100, 100);
        low.BackColor(0xFF00);
        high.Move(50, 0, 100, 60);
        high.BackColor(0xFF0000);
        img.Move(0, 0, 200, 150);
        img.ZOrder(1);  // made last, sent beneath the labels
        frame.Move(120, 80, 60, 50);
        frame.BorderStyle(0);
        inner.Move(10, 10, 100, 20);  // relative to the frame, runs out of it
        inner.BackColor(0xFFFF);
    }
    std::string at(int x, int y) {
        Control* c = form.hittest(x, y);
        return c ? c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") : "form";
    }
};

TEST_F(Layout, HitsGoToTheTopmostShownEnabledControl) {
    struct Case {
        int x, y;
        const char* want;
    } cases[] = {
        {10, 10, "command(0)"}, {60, 10, "command(1)"},  // later label above earlier one
        {60, 50, "pic"},        {45, 45, "pic"},         // windowed above windowless
        {5, 120, "Image1"},     {135, 95, "inner"},      // frame child, relative position
        {179, 95, "inner"},     {185, 95, "Image1"},     // clipped to its frame
        {125, 120, "Frame1"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.want) << c.x << "," << c.y;

    low.ZOrder(0);
    EXPECT_EQ(at(60, 10), "command(0)");
    EXPECT_EQ(at(60, 50), "pic");  // still beneath the picture box
    low.ZOrder(1);
    EXPECT_EQ(at(60, 10), "command(1)");

    pic.Enabled(false);
    EXPECT_EQ(at(60, 50), "command(1)");
    pic.Enabled(true);
    pic.Visible(false);
    EXPECT_EQ(at(45, 45), "Image1");  // command(0) went beneath the image with ZOrder 1
    frame.Enabled(false);             // disables what it holds
    EXPECT_EQ(at(135, 95), "Image1");
    EXPECT_FALSE(inner.active());
    frame.Enabled(true);
    frame.Visible(false);
    EXPECT_EQ(at(135, 95), "Image1");
    EXPECT_FALSE(inner.shown());
    img.Enabled(false);
    EXPECT_EQ(at(5, 120), "form");
}

TEST_F(Layout, SnapshotDrawsInTheSameOrder) {
    Bitmap shot = form.snapshot();
    struct Case {
        int x, y;
        Color want;
    } cases[] = {{10, 10, 0xFF00}, {60, 10, 0xFF0000}, {60, 50, 0xFF}, {135, 95, 0xFFFF}, {125, 120, 0xC0C0C0}};
    for (const Case& c : cases) EXPECT_EQ(shot.color(c.x, c.y), c.want) << c.x << "," << c.y;
    high.BackStyle(Transparent);
    EXPECT_EQ(form.snapshot().color(90, 10), Color(0xFF00));  // the label beneath shows through
}

TEST_F(Layout, UserScaleMapsUnitsToPixels) {
    TestForm title{"titlemain", 399, 319};
    title.Scale(320, 300);
    Label& l = title.addlabel("Label1");
    l.Move(160, 150, 32, 30);
    Control::Rect r = l.pixelrect();
    EXPECT_EQ(r.x, 200);  // 160 * 399 / 320 = 199.5
    EXPECT_EQ(r.y, 160);  // 150 * 319 / 300 = 159.5
    EXPECT_EQ(r.w, 40);
    EXPECT_EQ(r.h, 32);
    PictureBox& p = title.addpicture("titlepic");
    p.Move(0, 0, 320, 300);
    EXPECT_EQ(p.ScaleWidth(), 399);  // its own canvas is in pixels
    EXPECT_EQ(p.ScaleHeight(), 319);
    EXPECT_EQ(title.hittest(398, 318), &p);
}

TEST_F(Layout, LabelsWrapJapaneseByCharacterAndLatinByWord) {
    Font f{"ＭＳ Ｐゴシック", 12, false};
    auto jp = wraptext(f, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", 200);
    ASSERT_GE(jp.size(), 2u);
    for (const auto& line : jp) EXPECT_LE(textwidth(f, line), 200);
    EXPECT_EQ(jp[0].size() % 3, 0u);  // whole characters
    auto en = wraptext(f, "alpha beta gamma delta epsilon", 90);
    for (const auto& line : en) {
        EXPECT_LE(textwidth(f, line), 90);
        EXPECT_NE(line.front(), ' ');
    }
    EXPECT_EQ(en[0], "alpha beta");
    EXPECT_EQ(wraptext(f, "一\r\n二", 200), (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ(wraptext(f, " カード解説", 200), (std::vector<std::string>{" カード解説"}));
}

}  // namespace
}  // namespace testing_platform
