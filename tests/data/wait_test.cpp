#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/wait.h"

namespace {

// A tick counter that advances by step at every reading, and counts the pumps.
struct FakeClock {
    uint32_t now;
    uint32_t step;
    int readings = 0;
    int pumps = 0;
    uint32_t tick() {
        ++readings;
        uint32_t t = now;
        now += step;
        return t;
    }
};

}  // namespace

TEST(Wait, Durations) {
    struct Case {
        uint32_t start;
        uint32_t step;
        int32_t ms;
        int pumps;
    } cases[] = {
        {1000, 1, 0, 0},
        {1000, 1, -5, 0},
        {1000, 1, std::numeric_limits<int32_t>::min(), 0},
        {1000, 0, 0, 0},
        {1000, 1, 1, 1},
        {1000, 1, 10, 10},
        {1000, 7, 10, 2},
        // across the signed step and across the wrap of the counter
        {0x7FFFFFFAu, 1, 10, 10},
        {0xFFFFFFFAu, 1, 10, 10},
        {0xFFFFFFFFu, 3, 1, 1},
    };
    for (auto& c : cases) {
        FakeClock clk{c.start, c.step};
        uint32_t last = c.start;
        data::waiton(
            c.ms, [&] { return last = clk.tick(); }, [&] { ++clk.pumps; });
        EXPECT_EQ(clk.pumps, c.pumps) << c.start << " " << c.ms;
        if (c.ms > 0) {
            EXPECT_GE(static_cast<uint32_t>(last - c.start), static_cast<uint32_t>(c.ms));
        } else {
            EXPECT_EQ(clk.readings, 0);  // returns before reading the counter
        }
    }
}

TEST(Wait, EventsDeliveredWhileWaitingMayChangeState) {
    // A handler that runs inside the wait (a timer tick) sees the pump.
    uint32_t now = 50;
    int handled = 0;
    data::waiton(
        3, [&] { return now; },
        [&] {
            ++handled;
            now += 1;
        });
    EXPECT_EQ(handled, 4);  // first reading is at the start, then one per pump
}
