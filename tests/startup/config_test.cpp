/*
 * Drives the settings form through simulated typing and clicks, then compares the config cells and
 * usecard.dat. A test that uses the form calls open first: it fills config, then shows configmain,
 * which presents the cells in two text boxes and three pairs of option buttons. Button 0 stores
 * the controls back into config and writes the file; button 1 and the close box leave both as they
 * were.
 */
#include "data/saves.h"
#include "screens.h"

namespace {

using namespace startuptest;
using platform::OptionButton;
using platform::TextBox;

class Settings : public Screens {
protected:
    void open(const int (&config)[5]) {
        for (int e = 0; e <= 4; ++e) m->config(e) = config[e];
        start([this] { app->showmodal("configmain"); });
        ASSERT_NE(app->form("configmain"), nullptr);
    }
    TextBox& text(int i) { return as<TextBox>("configmain", "Text1", i); }
    // Options 1 and 2 stand for 0 and 1 in config(2), 3 and 4 for the same in config(3), 5 and 6
    // in config(4).
    OptionButton& option(int n) { return as<OptionButton>("configmain", ("Option" + std::to_string(n)).c_str()); }
    void press(int i) { ASSERT_TRUE(h->click(control("configmain", "Command1", i))); }
    void expectconfig(const int (&want)[5]) {
        for (int e = 0; e <= 4; ++e) EXPECT_EQ(m->config(e), want[e]) << e;
    }
};

TEST_F(Settings, OpensWithTheCurrentValues) {
    open({1234, 7, 0, 1, 0});
    platform::Form& f = *app->form("configmain");
    EXPECT_EQ(f.Caption(), "コンフィグ");
    EXPECT_EQ(f.ClientWidth(), 363);
    EXPECT_EQ(f.ClientHeight(), 282);
    EXPECT_EQ(f.BackColor(), platform::RGB(0, 0, 192));
    EXPECT_EQ(text(0).Text(), "1234");
    EXPECT_EQ(text(1).Text(), "7");
    EXPECT_EQ(text(0).MaxLength(), 4);
    const bool selected[7] = {false, true, false, false, true, true, false};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(option(n).Value(), selected[n]) << n;
    EXPECT_EQ(as<platform::CommandButton>("configmain", "Command1", 0).Caption(), "ＣＯＭＦＩＧ終了");
    EXPECT_EQ(as<platform::CommandButton>("configmain", "Command1", 1).Caption(), "キャンセル");
}

TEST_F(Settings, TypingPassesOnlyDigitsAndBackspaceAndSavingWritesTheSave) {
    open({200, 10, 0, 0, 0});
    // The three backspaces empty the 200, then x, - and the blank are refused, which leaves 59.
    ASSERT_TRUE(h->type(text(0), "\b\b\b5x-9 "));
    EXPECT_EQ(text(0).Text(), "59");
    ASSERT_TRUE(h->type(text(1), "12345"));
    EXPECT_EQ(text(1).Text(), "1012");  // four characters at most
    ASSERT_TRUE(h->click(option(2)));
    ASSERT_TRUE(h->click(option(6)));
    EXPECT_FALSE(fs::exists(dir / "usecard.dat"));
    press(0);
    expectconfig({59, 1012, 1, 0, 1});
    EXPECT_EQ(app->form("configmain"), nullptr);

    auto back = std::make_unique<data::Module1>();
    data::loadusecard(*back, dir.path());
    for (int e = 0; e <= 4; ++e) EXPECT_EQ(back->config(e), m->config(e)) << e;
}

// Halves go to the even number: 12.5 gives 12 and 13.5 gives 14, while 9999.6 ends at 9999 and not
// at 10000. Only the leading number of a text counts, so " 7x" is 7, and abc, with none, becomes
// the least speed, 1.
TEST_F(Settings, SavedSpeedsAreOneToNineThousandNineHundredNinetyNine) {
    struct Case {
        const char* text;
        int stored;
    };
    // Typed texts, then texts put in other than by typing.
    const Case cases[] = {{"", 1},      {"0000", 1},  {"9999", 9999}, {"0042", 42}, {"99999", 9999}, {"-5", 1},
                          {"12.5", 12}, {"13.5", 14}, {"abc", 1},     {" 7x", 7},   {"1e9", 9999},   {"9999.6", 9999}};
    for (const Case& c : cases) EXPECT_EQ(data::speedvalue(c.text), c.stored) << c.text;

    open({300, 20, 0, 0, 0});
    text(0).Text("");
    // Setting Text directly passes by the four-character limit: cut to 7000, it would be stored as
    // 7000 and not as 9999.
    text(1).Text("70000");
    press(0);
    expectconfig({1, 9999, 0, 0, 0});
}

TEST_F(Settings, SavingUnchangedRewritesTheSameValues) {
    open({200, 10, 1, 1, 0});
    press(0);
    expectconfig({200, 10, 1, 1, 0});
    ASSERT_TRUE(fs::exists(dir / "usecard.dat"));
    auto back = std::make_unique<data::Module1>();
    data::loadusecard(*back, dir.path());
    EXPECT_EQ(back->config(3), 1);
    EXPECT_EQ(back->config(2), 1);
}

TEST_F(Settings, CancelAndTheCloseBoxChangeNothing) {
    for (bool closebox : {false, true}) {
        SCOPED_TRACE(closebox);
        data::saveusecard(*m, dir.path());
        // A save draws its parameters afresh, so comparing bytes can show even a save of unchanged
        // values.
        const std::string before = readbytes(dir / "usecard.dat");
        open({500, 30, 0, 1, 1});
        h->type(text(0), "\b\b\b1");
        h->click(option(2));
        if (closebox) ASSERT_TRUE(h->closebox(*app->form("configmain")));
        else press(1);
        EXPECT_EQ(app->form("configmain"), nullptr);
        expectconfig({500, 30, 0, 1, 1});
        EXPECT_EQ(readbytes(dir / "usecard.dat"), before);
        // The second pass calls open again, so this run is stopped and its application released
        // first.
        h->stop();
        h = nullptr;
        app.reset();
    }
}

}  // namespace
