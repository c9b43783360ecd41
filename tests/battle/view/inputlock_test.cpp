#include "battle/view/inputlock.h"

#include <memory>

#include <gtest/gtest.h>

namespace battle::test {
namespace {

// Without a screen the lock changes only the state it shares.
TEST(InputLockWithoutScreen, SharesTheCounterAndStartsTheBanner) {
    auto b = std::make_unique<Battle>();
    b->i = 2;
    lockinput(*b);
    EXPECT_EQ(b->i, 6);  // the walk's counter ends past the command buttons

    b->i = 2;
    b->cputurn = 1;
    unlockinput(*b);
    EXPECT_EQ(b->i, 2);  // nothing walked while the computer gives input
    b->cputurn = 0;
    unlockinput(*b);
    EXPECT_EQ(b->i, 6);

    b->timermode = timerrun;
    b->cputurn = 1;
    showphase(*b, "コンピューターのターン");
    EXPECT_EQ(b->timermode, timerbanner);
}

}  // namespace
}  // namespace battle::test
