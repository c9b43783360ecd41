/*
 * Checks the message script kept in the battle state: clearing rewinds msgpos, queueing writes at
 * msgpos and moves it on, and small builders turn numbers into command lines.
 */
#include "battle/rules/msgqueue.h"

#include <memory>

#include <gtest/gtest.h>

namespace battle::test {
namespace {

TEST(MsgQueue, WritersClearWriteAndKeepTheEndLine) {
    auto b = std::make_unique<BattleState>();
    for (int n = 0; n <= 99; ++n) b->msglines(n) = "old";
    b->msgpos = 7;
    clearmsglines(*b, 49);
    EXPECT_EQ(b->msgpos, 0);
    EXPECT_EQ(b->msglines(49), "");
    EXPECT_EQ(b->msglines(50), "old");

    queueline(*b, soundline(2));
    queueline(*b, " 10ポイントのダメージ");
    queueline(*b, flashred(0));
    queueline(*b, flashwhite(1));
    queueline(*b, pauseline);
    queueline(*b, backflashline);
    EXPECT_EQ(b->msgpos, 6);
    EXPECT_EQ(b->msglines(0), "sound02");
    EXPECT_EQ(b->msglines(1), " 10ポイントのダメージ");
    EXPECT_EQ(b->msglines(2), "flash-red 0");
    EXPECT_EQ(b->msglines(3), "flash-white 1");
    EXPECT_EQ(b->msglines(4), "WT10");
    EXPECT_EQ(b->msglines(5), "backflash-yellow");
    EXPECT_EQ(soundline(13), "sound13");

    // A script holds at most 99 lines: line 99 stays its end.
    clearmsglines(*b);
    for (int n = 0; n < 120; ++n) queueline(*b, "line");
    EXPECT_EQ(b->msgpos, 99);
    EXPECT_EQ(b->msglines(98), "line");
    EXPECT_EQ(b->msglines(99), "");
}

}  // namespace
}  // namespace battle::test
