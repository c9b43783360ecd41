// Windows coming and going, and the end of the program: normally, on a
// run-time error (which leaves every running handler), or silently.
#include <fstream>
#include <vector>

#include "fixture.h"
#include "runtime/errors.h"

namespace testing_platform {
namespace {

// Only registers how the two windows are made; each test opens them itself. The log and the
// counter live in the fixture, not in a form, so they outlast the windows that write to them.
struct Lifecycle : Headed {
    std::vector<std::string> log;
    int made = 0;
    void SetUp() override {
        app->registerform("deckmain", [this] {
            auto f = std::make_unique<TestForm>("deckmain");
            // Captured by value below, so each instance logs its own number: the first writes
            // "load 1", one made after it has closed writes "load 2".
            int n = ++made;
            // The return hands f away, so the click handler needs this plain pointer to reach its
            // own form.
            TestForm* raw = f.get();
            f->load = [this, n] { log.push_back("load " + std::to_string(n)); };
            f->unload = [this, n] { log.push_back("unload " + std::to_string(n)); };
            auto& b = f->addbutton("command", 0);
            b.Move(0, 0, 50, 20);
            // Shows the battle and closes itself inside its own handler.
            b.Click = [this, raw](int) {
                // The battle has to open before this form unloads: closing the last window ends
                // the program.
                app->show("vexmain");
                raw->Unload();
                log.push_back("after unload");
            };
            return f;
        });
        app->registerform("vexmain", [this] {
            auto f = std::make_unique<TestForm>("vexmain");
            f->load = [this] { log.push_back("load vex"); };
            return f;
        });
    }
    // Looks the form up anew on each call, so a test gets the button of the current instance.
    // deckmain must be open, since form() yields nullptr for a closed window.
    Control& button() { return *app->form("deckmain")->find("command", 0); }
};

TEST_F(Lifecycle, ShowMakesAFreshInstanceOnlyWhenNoneIsOpen) {
    h->start([&] { app->show("deckmain"); });
    h->run([&] { app->show("deckmain"); });  // already open: the same one
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(h->click(button()));
    // "unload 1" stands before "after unload": Unload runs the unload handler at once, then
    // returns to the click handler, which finishes normally.
    EXPECT_EQ(log, (std::vector<std::string>{"load 1", "load vex", "unload 1", "after unload"}));
    ASSERT_EQ(app->forms().size(), 1u);
    EXPECT_EQ(app->forms()[0]->Name(), "vexmain");
    h->run([&] { app->show("deckmain"); });
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log.back(), "load 2");
}

TEST_F(Lifecycle, CloseBoxAsksFirstAndTheLastWindowEndsTheProgram) {
    int asked = 0;
    auto f = std::make_unique<TestForm>("configmain");
    f->queryunload = [&](int& cancel, int mode) {
        EXPECT_EQ(mode, FormControlMenu);
        // Reads as cancel = (++asked == 1): the first call gives 1 and keeps the window, the
        // second gives 0 and lets it close.
        cancel = ++asked == 1;  // the first time it refuses
    };
    TestForm& form = show(std::move(f));
    // True although the window stays open: the result tells that the box could be used, not that
    // the form closed.
    EXPECT_TRUE(h->closebox(form));
    EXPECT_TRUE(h->running());
    EXPECT_TRUE(h->closebox(form));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(h->running());
    EXPECT_EQ(app->ending().kind, Ending::Normal);
    EXPECT_EQ(app->exitcode(), 0);
}

TEST_F(Lifecycle, RunTimeErrorLeavesEveryRunningHandler) {
    auto f = std::make_unique<TestForm>("vexmain");
    Timer& t = f->addtimer("Timer1");
    Label& l = f->addlabel("Label1");
    l.Move(0, 0, 10, 10);
    bool after = false, saved = false;
    l.Click = [&](int) {
        // The wait pumps events, so the timer handler runs nested inside this click handler. Its
        // error has to pass through both, and the line after the wait is never reached.
        waitms(200);  // the timer fails meanwhile
        after = true;
    };
    // Stays unrun when an error ends the program, so nothing that a form does on unloading can be
    // relied on then.
    f->unload = [&] { saved = true; };
    t.Tick = [&](int) { rt::raise(9); };
    TestForm& form = show(std::move(f));
    // Sets the period but leaves the timer off, so it cannot fail before the click. Once enabled,
    // 50 ms is rounded up to 4/64 s, about 63 ms, well within the wait of 200 ms.
    h->run([&] {
        t.Interval(50);
        t.Enabled(false);
    });
    h->run([&] { t.Enabled(true); });
    EXPECT_TRUE(h->click(l));
    EXPECT_FALSE(after);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(h->running());
    EXPECT_EQ(app->ending().kind, Ending::Error);
    EXPECT_EQ(app->ending().number, 9);
    EXPECT_EQ(app->ending().message, rt::errormessage(9));
    EXPECT_EQ(app->exitcode(), 1);
    EXPECT_EQ(h->errortext(), "実行時エラー '9':\n\n" + rt::errormessage(9));
    // After the end the form takes no more clicks.
    EXPECT_FALSE(h->click(form));
}

// A file the program cannot do without: the window names it on a line of its
// own below the standard text, whatever the handler was doing.
TEST_F(Lifecycle, FileErrorWindowNamesTheFile) {
    const auto missing = std::filesystem::path(::testing::TempDir()) / "image" / "d006.dat";
    auto f = std::make_unique<TestForm>("deckmain");
    f->click = [&] { LoadPicture(missing); };
    TestForm& form = show(std::move(f));
    h->click(form);
    EXPECT_FALSE(h->running());
    EXPECT_EQ(app->ending().number, 53);
    EXPECT_EQ(h->errortext(), "実行時エラー '53':\n\n" + rt::errormessage(53) + "\n\n" + missing.string());
}

TEST_F(Lifecycle, SilentStopAndCaughtErrors) {
    auto f = std::make_unique<TestForm>("titlemain");
    int recovered = 0;
    auto bad = std::filesystem::path(::testing::TempDir()) / "title07.bmp";
    // Starts like a bitmap but holds none, so loading fails with 481 for the content, while the
    // absent none.bmp gives 53.
    std::ofstream(bad) << "BM but no picture";
    f->load = [&] {
        for (auto [file, err] : {std::pair{bad, 481}, std::pair{bad.parent_path() / "none.bmp", 53}}) {
            try {
                LoadPicture(file);
            } catch (const rt::RuntimeError& e) {
                // Counts only errors with the expected number, so 2 means that both loads failed,
                // each in its own way, and the load handler carried on after each.
                recovered += e.number() == err;  // the game may catch it and go on
            }
        }
    };
    // Leaves the handler by an exception of its own, SilentStop, which is why the ending is Silent
    // and not Error.
    f->click = [] { rt::silentstop(); };
    TestForm& form = show(std::move(f));
    EXPECT_EQ(recovered, 2);
    EXPECT_TRUE(h->running());
    h->click(form);
    EXPECT_FALSE(h->running());
    EXPECT_EQ(app->ending().kind, Ending::Silent);
}

TEST_F(Lifecycle, QuitEndsAtOnce) {
    auto f = std::make_unique<TestForm>("deckmain");
    bool after = false;
    f->click = [&] {
        // Does not return to the handler, yet the ending counts as Normal, as when the last window
        // is closed.
        app->quit();
        after = true;
    };
    TestForm& form = show(std::move(f));
    h->click(form);
    EXPECT_FALSE(after);
    EXPECT_FALSE(h->running());
    EXPECT_EQ(app->ending().kind, Ending::Normal);
}

}  // namespace
}  // namespace testing_platform
