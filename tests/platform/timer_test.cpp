// Timers: periods in whole 1/64 s ticks, no re-entry, restarts, and other
// windows' timers under a modal dialog.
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
    } cases[] = {{1, 64, 16}, {3, 64, 16}, {10, 64, 16}, {15, 64, 16}, {16, 32, 32},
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
    EXPECT_EQ(ticks.size(), 9u);          // the clock behind the dialog runs
    EXPECT_FALSE(h->click(open));         // but its window takes no input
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

}  // namespace
}  // namespace testing_platform
