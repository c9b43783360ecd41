// Timers: periods in whole 1/64 s ticks, no re-entry, restarts, and other
// windows' timers under a modal dialog.
#include <algorithm>
#include <optional>
#include <vector>

#include "fixture.h"

namespace testing_platform {
namespace {

struct Timers : Headed {
    TestForm* form = nullptr;
    Timer* timer = nullptr;
    std::vector<std::uint32_t> ticks;
    void SetUp() override {
        auto f = std::make_unique<TestForm>("vexmain");
        timer = &f->addtimer("Timer1");
        timer->Tick = [this](int) { ticks.push_back(tickcount()); };
        form = &show(std::move(f));
    }
};

TEST_F(Timers, PeriodIsRoundedUpToWholeSystemTicks) {
    struct Case {
        int interval;
        std::size_t persecond;
        std::uint32_t first;
    } cases[] = {{1, 64, 16},  {3, 64, 16},  {10, 64, 16},  {15, 64, 16},   {16, 32, 32},
                 {31, 32, 32}, {32, 21, 47}, {100, 9, 110}, {1000, 1, 1000}};
    for (const Case& c : cases) {
        h->run([&] { timer->Interval(c.interval); });  // starts the period at a whole second
        std::uint32_t t0 = tickcount();
        ticks.clear();
        h->advance(1000);
        EXPECT_EQ(ticks.size(), c.persecond) << c.interval;
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks[0] - t0, c.first) << c.interval;
    }
}

TEST_F(Timers, IntervalZeroAndDisabledStop) {
    h->run([&] { timer->Interval(10); });
    h->advance(100);
    EXPECT_EQ(ticks.size(), 6u);
    h->run([&] { timer->Enabled(false); });
    h->advance(100);
    EXPECT_EQ(ticks.size(), 6u);
    h->run([&] { timer->Enabled(true); });  // anew from 200 ms: ticks 13..19 of 1/64 s
    h->advance(100);
    EXPECT_EQ(ticks.size(), 13u);
    EXPECT_EQ(ticks[6], 204u);
    h->run([&] { timer->Interval(0); });
    h->advance(100);
    EXPECT_EQ(ticks.size(), 13u);
}

TEST_F(Timers, HandlerIsNeverReentered) {
    Timer& other = form->addtimer("Timer2");
    int inside = 0, deepest = 0, othersduringwait = 0;
    bool waiting = false;
    other.Tick = [&](int) { othersduringwait += waiting; };
    timer->Tick = [&](int) {
        ticks.push_back(tickcount());
        deepest = std::max(deepest, ++inside);
        if (ticks.size() == 1) {  // the first tick waits 100 ms, pumping events
            waiting = true;
            waitms(100);
            waiting = false;
        }
        --inside;
    };
    h->run([&] {
        timer->Interval(10);
        other.Interval(10);
    });
    std::uint32_t t0 = tickcount();
    h->advance(150);
    EXPECT_EQ(deepest, 1);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0] - t0, 16u);
    EXPECT_EQ(ticks[1] - t0, 125u);  // the ticks due during the wait were skipped
    EXPECT_GE(othersduringwait, 5);  // the other timer went on meanwhile
}

TEST_F(Timers, OtherWindowsTimersTickUnderAModalDialog) {
    bool returned = false;
    CommandButton& open = form->addbutton("Label1");
    open.Move(0, 0, 50, 20);
    auto dialog = std::make_shared<TestForm*>(nullptr);
    CommandButton* done = nullptr;
    open.Click = [&](int) {
        auto d = std::make_unique<TestForm>("configmain");
        done = &d->addbutton("Command1");
        done->Move(0, 0, 50, 20);
        TestForm* raw = d.get();
        done->Click = [raw](int) { raw->Unload(); };
        *dialog = raw;
        app->showmodal(std::move(d));
        returned = true;
    };
    h->run([&] { timer->Interval(100); });
    EXPECT_TRUE(h->click(open));
    ASSERT_NE(*dialog, nullptr);
    EXPECT_FALSE(returned);
    ticks.clear();
    h->advance(1000);
    EXPECT_EQ(ticks.size(), 9u);   // the clock behind the dialog runs
    EXPECT_FALSE(h->click(open));  // but its window takes no input
    EXPECT_FALSE(h->closebox(*form));
    EXPECT_TRUE(h->click(*done));
    EXPECT_TRUE(returned);
    EXPECT_EQ(app->form("configmain"), nullptr);
    returned = false;
    EXPECT_TRUE(h->click(open));  // again, closed by its close box this time
    EXPECT_FALSE(returned);
    EXPECT_TRUE(h->closebox(**dialog));
    EXPECT_TRUE(returned);
    EXPECT_EQ(app->form("configmain"), nullptr);
}

// A real clock: the game's wait sleeps in the backend until the next timer,
// drawing or its own end, instead of pumping events in a loop; what the timers
// draw meanwhile is shown within 15 ms.
struct Sleeper : Backend {
    std::uint64_t clock = 5000;
    std::vector<std::uint64_t> sleeps, shown;
    int polls = 0;
    std::uint64_t now() override { return clock; }
    bool realclock() const override { return true; }
    bool presents() const override { return true; }
    void present(Form&, const Bitmap&) override { shown.push_back(clock); }
    void updatewindow(Form&, Form*) override {}
    void closewindow(Form&) override {}
    void waitevents(std::optional<std::uint64_t> until) override {
        sleeps.push_back(until.value_or(0));
        clock = std::max(clock, until.value_or(clock));
    }
    void pollevents() override { ++polls; }
    int audioopen(const std::filesystem::path&) override { return 0; }
    void audioplay(int, std::uint64_t) override {}
    void audiostop(int) override {}
    void audioclose(int) override {}
    void showerror(const std::string&, const std::string&) override {}
};

TEST(RealClock, WaitSleepsUntilTheNextTimerOrDrawingOrItsEnd) {
    auto backend = std::make_unique<Sleeper>();
    Sleeper& b = *backend;
    Application app(std::move(backend));
    auto f = std::make_unique<TestForm>("vexmain");
    Timer& timer = f->addtimer("Timer1");
    PictureBox& pic = f->addpicture("pic");
    std::vector<std::uint64_t> ticks;
    timer.Tick = [&](int) {
        ticks.push_back(b.clock);
        pic.Line(0, 0, 5, 5, 0xFF, BF);  // the window must be drawn again
    };
    timer.Interval(100);
    Form* form = app.show(std::move(f));
    ASSERT_TRUE(form);
    app.present();
    b.shown.clear();
    const std::uint64_t start = b.clock;
    app.wait(1000);
    EXPECT_EQ(b.clock, start + 1000);
    EXPECT_EQ(ticks.size(), 9u);  // every 7/64 s
    ASSERT_EQ(b.shown.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_GE(b.shown[i], ticks[i]);
        EXPECT_LE(b.shown[i], ticks[i] + 15);
    }
    // One sleep for each tick, each drawing and the end; no busy pumping.
    EXPECT_LE(b.sleeps.size(), 2 * ticks.size() + 2);
    EXPECT_LE(b.polls, int(b.sleeps.size()) + 1);
    for (std::uint64_t until : b.sleeps) EXPECT_LE(until, start + 1000);
    b.sleeps.clear();
    app.wait(0);
    EXPECT_TRUE(b.sleeps.empty());
    app.quit();
}

}  // namespace
}  // namespace testing_platform
