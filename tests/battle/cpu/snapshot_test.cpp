/*
 * Checks that a board saved by savesnapshot comes back through loadsnapshot, and which cells stay
 * outside the snapshot. The board is filled, copied, saved, raised by one in every listed table
 * and then loaded. A restored cell equals the copy, while a cell the snapshot leaves out is still
 * one higher, so the + 1 expectations pin down its limits.
 */
#include "battle/cpu/snapshot.h"

#include <memory>

#include <gtest/gtest.h>

namespace battle::test {
namespace {

// Adds d to every cell of a table.
template <class T>
void bump(T& t, int d) {
    // Walks the table as one flat run of I16 cells, taking the count from its byte size; this
    // holds only while a table stores nothing but its cells.
    for (int n = 0; n < static_cast<int>(sizeof(t) / sizeof(I16)); ++n) t.data()[n] = t.data()[n] + d;
}

void bumpboard(BattleState& b, int d) {
    bump(b.unit, d);
    bump(b.slotstate, d);
    bump(b.ailment, d);
    bump(b.actstatus, d);
    bump(b.effect, d);
    bump(b.atplus, d);
    bump(b.hpplus, d);
    bump(b.lvplus, d);
    bump(b.battledeck, d);
    bump(b.hand, d);
    bump(b.grave, d);
    bump(b.fieldeffect, d);
    bump(b.aura, d);
    bump(b.gameflag, d);
    bump(b.gameflag2, d);
    bump(b.wt, d);
    bump(b.sacrifice, d);
    bump(b.sacrificed, d);
    bump(b.setzone, d);
    bump(b.target, d);
    // A single value rather than a table, so bump does not apply.
    b.abilityswap += d;
}

TEST(Snapshot, PutsBackTheBoardAndLeavesOutWhatItDoesNotCopy) {
    auto b = std::make_unique<BattleState>();
    bumpboard(*b, 3);
    auto before = std::make_unique<BattleState>(*b);
    savesnapshot(*b);
    bumpboard(*b, 1);
    loadsnapshot(*b);

    EXPECT_EQ(b->ailment, before->ailment);
    EXPECT_EQ(b->actstatus, before->actstatus);
    EXPECT_EQ(b->effect, before->effect);
    EXPECT_EQ(b->atplus, before->atplus);
    EXPECT_EQ(b->hpplus, before->hpplus);
    EXPECT_EQ(b->lvplus, before->lvplus);
    EXPECT_EQ(b->battledeck, before->battledeck);
    EXPECT_EQ(b->grave, before->grave);
    EXPECT_EQ(b->fieldeffect, before->fieldeffect);
    EXPECT_EQ(b->aura, before->aura);
    EXPECT_EQ(b->gameflag, before->gameflag);
    EXPECT_EQ(b->wt, before->wt);
    EXPECT_EQ(b->sacrifice, before->sacrifice);
    EXPECT_EQ(b->sacrificed, before->sacrificed);
    EXPECT_EQ(b->setzone, before->setzone);
    EXPECT_EQ(b->abilityswap, before->abilityswap);
    for (int c = 0; c <= 25; ++c) {
        for (int s = 0; s <= 11; ++s) EXPECT_EQ(b->unit(s, c), before->unit(s, c));
        // Slots 0 to 11 are the board; rows 12 and 13 lie past it and keep the raised value.
        EXPECT_EQ(b->unit(12, c), before->unit(12, c) + 1);
        EXPECT_EQ(b->unit(13, c), before->unit(13, c) + 1);
    }
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(b->slotstate(11, c), before->slotstate(11, c));
        EXPECT_EQ(b->slotstate(12, c), before->slotstate(12, c) + 1);
    }
    for (int p = 0; p <= 99; ++p) {
        EXPECT_EQ(b->hand(0, p), before->hand(0, p));
        EXPECT_EQ(b->hand(1, p), before->hand(1, p));
        // Hand rows 0 and 1 belong to the two sides; row 2 is not put back.
        EXPECT_EQ(b->hand(2, p), before->hand(2, p) + 1);
    }
    EXPECT_EQ(b->gameflag2(100), before->gameflag2(100));
    EXPECT_EQ(b->gameflag2(99), before->gameflag2(99) + 1);
    // Target marks set after the save survive the load, so code that loads a snapshot must clear
    // or reuse them itself.
    EXPECT_EQ(b->target(0), before->target(0) + 1);
}

}  // namespace
}  // namespace battle::test
