// Input through the headless driver: clicks and double clicks, the input
// lock, option buttons per frame, text boxes, keys to the focused control.
#include <vector>

#include "fixture.h"

namespace testing_platform {
namespace {

struct Input : Headed {
    std::vector<std::string> events;
    TestForm* form = nullptr;
    // The click handler is set before the form is handed over to show. "form" in the log marks a
    // click that reached the form itself.
    void SetUp() override {
        auto f = std::make_unique<TestForm>("configmain");
        f->click = [this] { events.push_back("form"); };
        form = &show(std::move(f));
    }
    // Replaces the control's handlers with ones that write to events. An index below 0 means none,
    // so entries read "card(5).Click" or "Label1.Click". The lambdas copy n because they outlive
    // this call.
    void log(Control& c) {
        std::string n = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
        c.Click = [this, n](int) { events.push_back(n + ".Click"); };
        c.DblClick = [this, n](int) { events.push_back(n + ".DblClick"); };
        c.KeyDown = [this, n](int, int key, int shift) {
            events.push_back(n + ".KeyDown " + std::to_string(key) + " " + std::to_string(shift));
        };
    }
};

TEST_F(Input, ClicksReachOnlyShownEnabledControls) {
    PictureBox& card = form->addpicture("card", 5);
    card.Move(10, 10, 95, 78);
    log(card);
    Frame& fr = form->addframe("Frame1");
    fr.Move(0, 100, 100, 40);
    Label& inside = form->addlabel("Label1", -1, &fr);
    inside.Move(5, 5, 50, 20);
    log(inside);

    EXPECT_TRUE(h->click(card));
    // A double click logs Click and then DblClick, which is why the expected list holds two
    // card(5).Click entries before the DblClick.
    EXPECT_TRUE(h->dblclick(card));
    EXPECT_TRUE(h->click(*form));
    EXPECT_TRUE(h->clickat(*form, 20, 20));
    EXPECT_TRUE(h->clickat(*form, 150, 20));  // nothing there: the form
    card.Enabled(false);
    EXPECT_FALSE(h->click(card));
    // The point (20, 20) lies inside the card, which spans 10 to 105 across, but a disabled
    // control no longer takes the hit.
    EXPECT_TRUE(h->clickat(*form, 20, 20));  // falls through to the form
    card.Enabled(true);
    card.Visible(false);
    EXPECT_FALSE(h->click(card));
    EXPECT_TRUE(h->click(inside));
    // Only the frame is disabled; the label's own setting stays untouched, yet it must refuse the
    // click.
    fr.Enabled(false);
    EXPECT_FALSE(h->click(inside));
    EXPECT_EQ(events, (std::vector<std::string>{"card(5).Click", "card(5).Click", "card(5).DblClick", "form",
                                                "card(5).Click", "form", "form", "Label1.Click"}));
}

// Options 0 and 1 share one frame, 2 and 3 the other. Choosing one, by click or by setting Value,
// must clear its neighbour and leave the other frame's choice alone.
TEST_F(Input, OptionButtonsExcludeOnlyWithinTheirFrame) {
    Frame& a = form->addframe("Frame1");
    Frame& b = form->addframe("Frame2");
    a.Move(0, 0, 100, 60);
    b.Move(100, 0, 100, 60);
    OptionButton* opt[4] = {&form->addoption("Option1", -1, &a), &form->addoption("Option2", -1, &a),
                            &form->addoption("Option3", -1, &b), &form->addoption("Option4", -1, &b)};
    // Rows at y 5 and 30 keep the two buttons of a frame from overlapping.
    for (int k = 0; k < 4; ++k) opt[k]->Move(5, 5 + 25 * (k % 2), 90, 20);
    int clicks = 0;
    opt[1]->Click = [&](int) { ++clicks; };
    opt[0]->Value(true);
    opt[3]->Value(true);
    EXPECT_TRUE(h->click(*opt[1]));
    auto values = [&] {
        std::vector<bool> v;
        for (auto* o : opt) v.push_back(o->Value());
        return v;
    };
    EXPECT_EQ(values(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(clicks, 1);
    opt[2]->Value(true);
    EXPECT_EQ(values(), (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(h->click(*opt[1]));  // already chosen: Click again, still chosen
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(values(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(Input, TextBoxTakesWhatKeyPressLetThrough) {
    TextBox& box = form->addtextbox("Text1");
    box.Move(10, 10, 60, 24);
    box.MaxLength(4);
    int changes = 0;
    box.Change = [&](int) { ++changes; };
    // The key comes by reference, and setting it to 0 swallows it. Code 8 is backspace, which has
    // to pass or the deleting cases would fail.
    box.KeyPress = [](int, int& k) {
        if (!(k >= '0' && k <= '9') && k != 8) k = 0;
    };
    // Typing goes on at the end of the start text. With the limit of 4, "200" takes only the first
    // 9 of "99". In "12" plus three backspaces the third finds nothing to delete, then 4567 fits
    // and 8 is dropped. The full-width ２ is not between '0' and '9', so it is filtered out.
    struct Case {
        std::string start, typed, want;
    } cases[] = {
        {"", "12a3", "123"}, {"200", "99", "2009"}, {"200", "\b\b5", "25"},        {"", "\b", ""},
        {"1", "x２3", "13"}, {"9999", "1", "9999"}, {"12", "\b\b\b45678", "4567"},
    };
    for (const Case& c : cases) {
        box.Text(c.start);
        changes = 0;
        EXPECT_TRUE(h->type(box, c.typed));
        EXPECT_EQ(box.Text(), c.want) << c.start << " + " << c.typed;
        EXPECT_TRUE(box.hasfocus());
    }
    box.KeyPress = nullptr;
    // Zero lifts the limit: the five characters expected below would not fit in 4.
    box.MaxLength(0);
    box.Text("ab");
    // Reset after setting the text so that only typing counts: three characters give three
    // changes, though each takes several bytes.
    changes = 0;
    h->type(box, "デッキ");
    EXPECT_EQ(box.Text(), "abデッキ");
    EXPECT_EQ(changes, 3);
    h->keydown(box, 37);  // caret left, then type in the middle
    h->keydown(box, 37);
    box.KeyPress = nullptr;
    // Sent to the form, not the box, so it arrives only because the box has the focus. Two steps
    // left from the end put the caret between デ and ッ.
    h->run([&] { app->keypress(*form, 'X'); });
    EXPECT_EQ(box.Text(), "abデXッキ");
}

TEST_F(Input, KeysGoToTheFocusedControl) {
    PictureBox& slot0 = form->addpicture("card", 0);
    PictureBox& slot1 = form->addpicture("card", 1);
    slot0.Move(0, 0, 50, 50);
    slot1.Move(60, 0, 50, 50);
    log(slot0);
    log(slot1);
    // The point (70, 10) falls in slot1, which starts at x 60, so the next key must reach card(1).
    h->clickat(*form, 70, 10);  // the click gives the focus
    h->run([&] { app->keydown(*form, 34, 1); });
    // Sending a key to slot0 directly also moves the focus there, as the following key sent to the
    // form shows.
    h->keydown(slot0, 38);
    h->run([&] { app->keydown(*form, 40, 0); });
    EXPECT_EQ(events, (std::vector<std::string>{"card(1).Click", "card(1).KeyDown 34 1", "card(0).KeyDown 38 0",
                                                "card(0).KeyDown 40 0"}));
}

// A button shows its pressed look while the mouse is held on it with the
// pointer over it, and only then: moving off raises it again (and a release
// there clicks nothing), moving back presses it again.  A command button and a
// label that serves as a button do; a plain label never changes.
TEST_F(Input, ButtonsLookPressedWhileTheMouseIsHeldOnThem) {
    CommandButton& button = form->addbutton("Command1");
    button.Caption("ＯＫ");
    Label& bar = form->addlabel("command", 0);
    bar.Caption("デッキ複製");
    bar.BackColor(0xC0C0C0);
    bar.PressLook(true);
    Label& plain = form->addlabel("Label1");
    plain.Caption("ターン 1");
    plain.BackColor(0xC0C0C0);
    struct Case {
        Control& c;
        bool looks;  // has a pressed look
    };
    const Case cases[] = {{button, true}, {bar, true}, {plain, false}};
    int y = 10;
    for (const Case& k : cases) {
        k.c.Move(10, y, 120, 24);
        y += 40;
        log(k.c);
    }
    auto move = [&](int x, int py) { EXPECT_TRUE(h->moveto(x, py)); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c.Name());
        events.clear();
        k.c.SetFocus();  // a press gives the focus: its mark is in both looks
        const Bitmap up = form->snapshot();
        const Control::Rect r = k.c.pixelrect();
        ASSERT_TRUE(h->press(k.c));
        const Bitmap down = form->snapshot();
        EXPECT_EQ(down != up, k.looks);
        EXPECT_TRUE(events.empty());  // the click comes with the release
        move(r.x + r.w + 30, r.y);    // off the button
        EXPECT_TRUE(form->snapshot() == up);
        move(r.x + 2, r.y + 2);  // back on it
        EXPECT_TRUE(form->snapshot() == down);
        ASSERT_TRUE(h->release());
        EXPECT_TRUE(form->snapshot() == up);
        EXPECT_EQ(events, std::vector<std::string>{k.c.Name() + (k.c.Index() >= 0 ? "(0)" : "") + ".Click"});
        // Released off the button: no click, and it looks raised again.
        events.clear();
        ASSERT_TRUE(h->press(k.c));
        move(r.x + r.w + 30, r.y);
        ASSERT_TRUE(h->release());
        EXPECT_TRUE(form->snapshot() == up);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_FALSE(h->release());  // nothing held
}

}  // namespace
}  // namespace testing_platform
