/*
 * Checks which parts of the battle state a reset clears and which it leaves alone. The test puts a
 * nonzero or nonempty value into cells of many fields, calls resetbattle once and reads them back,
 * so a field that changes groups fails here. Fields with similar names or neighbouring rows can
 * fall on different sides of the line.
 */
#include "battle/rules/state.h"

#include <memory>

#include <gtest/gtest.h>

namespace battle::test {
namespace {

TEST(State, TheLoadResetsWhatABattleStartsFromAndKeepsTheRest) {
    auto b = std::make_unique<BattleState>();
    for (int s = 0; s <= 13; ++s) b->unit(s, 3) = 9;
    for (int s = 0; s <= 12; ++s) b->slotstate(s, 0) = 2;
    b->ailment(11, 19) = 1;
    b->actstatus(3, 199) = 1;
    b->effect(0, 0) = 1;
    b->atplus(1, 2) = 5;
    b->hpplus(2, 0) = 5;
    b->lvplus(11, 1) = 5;
    b->fieldeffect(1, 100) = 3;
    for (int r = 0; r <= 2; ++r) b->hand(r, 6) = 4;
    // Cell 99 is the last of the pile, so a loop that ends too early would leave this 4 behind.
    b->battledeck(1, 99) = 4;
    b->grave(0, 0) = 4;
    b->wt(0) = 12;
    b->sacrifice(1) = 2;
    b->sacrificed(0) = 8;
    b->abilityswap = 77;
    b->setzone(6, 5) = 1;
    b->gameflag(100) = 1;
    b->gameflag2(100) = 1;
    b->attacker(5) = 1;
    b->declared(0) = 1;
    b->blocker(2) = 3;
    b->turncount = 12;
    b->cputurn = 1;
    b->pendingslot(18) = 3;
    b->pendingability(4) = 400;
    b->msglines(0) = "kept";
    b->cutincard(3) = 10;
    b->handshown(2) = 1;
    b->timermode = 1;
    b->effectstep = 4;
    b->selhand = 3;
    b->aura(0, 1) = 1;
    b->cpuvar1 = 100000;

    resetbattle(*b);

    for (int s = 0; s <= 11; ++s) EXPECT_EQ(b->unit(s, 3), 0) << s;
    // The reset ends at slot 11. Slots 12 and 13 keep their unit values, and slotstate keeps its
    // row 12 in the same way.
    EXPECT_EQ(b->unit(12, 3), 9);
    EXPECT_EQ(b->unit(13, 3), 9);
    for (int s = 0; s <= 11; ++s) EXPECT_EQ(b->slotstate(s, 0), 0) << s;
    EXPECT_EQ(b->slotstate(12, 0), 2);
    EXPECT_EQ(b->ailment(11, 19), 0);
    EXPECT_EQ(b->actstatus(3, 199), 0);
    EXPECT_EQ(b->effect(0, 0), 0);
    EXPECT_EQ(b->atplus(1, 2), 0);
    EXPECT_EQ(b->hpplus(2, 0), 0);
    EXPECT_EQ(b->lvplus(11, 1), 0);
    EXPECT_EQ(b->fieldeffect(1, 100), 0);
    EXPECT_EQ(b->hand(0, 6), 0);
    EXPECT_EQ(b->hand(1, 6), 0);
    // Only hand rows 0 and 1 are emptied; row 2 has to be cleared by whoever uses it.
    EXPECT_EQ(b->hand(2, 6), 4);
    EXPECT_EQ(b->battledeck(1, 99), 0);
    EXPECT_EQ(b->grave(0, 0), 0);
    EXPECT_EQ(b->wt(0), 12);  // the deal sets it
    EXPECT_EQ(b->sacrifice(1), 0);
    EXPECT_EQ(b->sacrificed(0), 0);
    EXPECT_EQ(b->abilityswap, 77);
    EXPECT_EQ(b->setzone(6, 5), 0);
    EXPECT_EQ(b->gameflag(100), 0);
    // gameflag is cleared but gameflag2 is not, even at the same index.
    EXPECT_EQ(b->gameflag2(100), 1);
    EXPECT_EQ(b->attacker(5), 0);
    EXPECT_EQ(b->declared(0), 0);
    EXPECT_EQ(b->blocker(2), 3);
    EXPECT_EQ(b->turncount, 0);
    EXPECT_EQ(b->cputurn, 0);
    EXPECT_EQ(b->pendingslot(18), 0);
    EXPECT_EQ(b->pendingability(4), 0);
    EXPECT_EQ(b->msglines(0), "kept");
    EXPECT_EQ(b->cutincard(3), 10);
    EXPECT_EQ(b->handshown(2), 1);
    EXPECT_EQ(b->timermode, 1);
    EXPECT_EQ(b->effectstep, 4);
    EXPECT_EQ(b->selhand, 3);
    EXPECT_EQ(b->aura(0, 1), 1);  // rebuilt by the placements of the deal
    // 100000 does not fit in 16 bits, so this cell has to be wider than that as well as survive
    // the reset.
    EXPECT_EQ(b->cpuvar1, 100000);
}

}  // namespace
}  // namespace battle::test
