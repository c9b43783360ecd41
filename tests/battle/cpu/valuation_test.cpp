/*
 * Checks the figures the computer player decides by: the worth of a unit, the choice between two
 * cards to summon, and the value of a whole board. unitscore answers through its reference
 * argument, betterunit through b.ng, and boardvalue and blockvalue by their return value. Most
 * expected numbers are written as sums of their terms, so a failure can be traced to one term. The
 * last test compares blockvalue with and without a memo over a long row of board changes.
 */
#include "battle/cpu/valuation.h"

#include <functional>

#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "tests/battle/cpu/board.h"

namespace battle::test {
namespace {

using Valuation = Board;

TEST_F(Valuation, UnitWorthByBandsAndAbilities) {
    struct Case {
        int maxhp, at, ab1, ab2, worth;
    };
    // Both figures below 10 are worth nothing, and 500 MAX HP with no AT gives just 40. Abilities
    // add to the bands and can push the worth below zero: 4 - 500 + 200 = -296.
    const Case cases[] = {
        {9, 9, 0, 0, 0},     {10, 10, 0, 0, 4},  {69, 70, 0, 0, 60},
        {500, 0, 0, 0, 40},  {35, 45, 0, 0, 20}, {10, 10, 269, 393, 4 - 500 + 200},
        {0, 0, 262, 0, 100},
    };
    for (const Case& c : cases) {
        place(0, unitcard(300).lv(1).hp(c.maxhp).at(c.at).abilities(c.ab1, c.ab2));
        // No row expects -1, so a unitscore that failed to write its result would show even where
        // the worth is 0.
        int worth = -1;
        unitscore(b, 0, worth);
        EXPECT_EQ(worth, c.worth) << c.maxhp << "/" << c.at;
    }
}

TEST_F(Valuation, BetterSummonByLevelWhileNotAheadElseByScore) {
    unitcard(301).lv(3).hp(10).at(10);
    unitcard(302).lv(5).hp(90).at(90);
    // The ability's 20 lifts this card to 80, level with card 304, which gives the table its tie
    // while ahead.
    unitcard(303).lv(4).hp(30).at(30).abilities(239);  // 60 + 20
    unitcard(304).lv(4).hp(40).at(40);                 // 80
    struct Case {
        int own, theirs, card, best, better;
    };
    const Case cases[] = {
        {2, 2, 301, 302, 1},                       // cheaper wins while not ahead
        {2, 2, 302, 301, 0}, {2, 3, 303, 304, 0},  // equal LV keeps the best
        {3, 2, 302, 301, 1},                       // ahead: the higher HP + AT
        {3, 2, 303, 304, 0},                       // equal scores keep the best
        {3, 2, 301, 0, 1},                         // no best yet
    };
    for (const Case& c : cases) {
        // The unit counts reach betterunit through cpuvar1 (own) and cpuvar5 (opposing); no units
        // are placed for them, so a caller has to set both first.
        b.cpuvar1 = c.own;
        b.cpuvar5 = c.theirs;
        betterunit(b, c.card, c.best);
        EXPECT_EQ(b.ng, c.better) << c.card << " against " << c.best;
    }
}

TEST_F(Valuation, RefusedCardIsNeverBetter) {
    unitcard(301).lv(1).hp(10).at(10);
    fakes().refused.insert(301);
    b.cpuvar1 = 3;
    // A 10/10 card with three own units and no best yet wins in the table above, so the 0 comes
    // from the refusal alone.
    betterunit(b, 301, 0);
    EXPECT_EQ(b.ng, 0);
}

TEST_F(Valuation, CardBonusesCountTheOwnField) {
    unitcard(209).lv(4).hp(10).at(10);
    unitcard(304).lv(4).hp(60).at(60);
    unitcard(310).lv(1).hp(5).at(5);
    cd(310, 8) = 3;  // 風
    for (int p = 0; p <= 2; ++p) place(6 + p, 310);
    b.cpuvar1 = 3;
    b.cpuvar5 = 0;
    betterunit(b, 209, 304);  // 10 + 10 + 60 against 120
    EXPECT_EQ(b.ng, 0);
    // 79 is one below 80, so a bonus of only 59 would tie, keep card 304 and fail the check that
    // follows.
    cd(304, 2) = 19;  // 10 + 10 + 60 against 79
    betterunit(b, 209, 304);
    EXPECT_EQ(b.ng, 1);
}

TEST_F(Valuation, BoardValuesOfThePlayerCards) {
    playercard(1, 20);
    playercard(2, 20);
    place(5, 1);
    place(11, 2);
    // Takes side 1's WT out of the sums. Side 0 still has the 30 from Board, yet the last row
    // expects 0, so that WT does not count here.
    b.wt(1) = 0;
    struct Case {
        int ownhp, otherhp, ability, block;
    };
    // With MAX HP 20, falling from 10 to 9 HP raises the weight of each point: own HP goes from 2
    // to 3 (20, then 27), the opposing from 3 to 4 (30, then 36), and own HP in blockvalue from 12
    // to 15 (120, then 135).
    const Case cases[] = {
        {10, 10, 20 - 30, 120 - 30},
        {9, 10, 27 - 30, 135 - 30},
        {10, 9, 20 - 36, 120 - 36},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        b.unit(11, uhp) = c.ownhp;
        b.unit(5, uhp) = c.otherhp;
        EXPECT_EQ(boardvalue(b, WtTerm::ability), c.ability) << c.ownhp << "/" << c.otherhp;
        EXPECT_EQ(blockvalue(b), c.block) << c.ownhp << "/" << c.otherhp;
    }
    // At 0 HP the player cards add nothing, which leaves the WT term by itself: 33 WT counts 6 for
    // an ability but 49 for equipment and for a block.
    b.unit(11, uhp) = 0;
    b.unit(5, uhp) = 0;
    b.wt(1) = 33;
    EXPECT_EQ(boardvalue(b, WtTerm::ability), 6);
    EXPECT_EQ(boardvalue(b, WtTerm::equipment), 49);
    EXPECT_EQ(blockvalue(b), 49);
}

TEST_F(Valuation, ReadyUnitsCountMore) {
    // With both player cards at 0 HP and side 1's WT at 0, the unit placed below is all that the
    // value counts.
    b.unit(5, uhp) = 0;
    b.unit(11, uhp) = 0;
    b.wt(1) = 0;
    place(6, unitcard(300).lv(1).hp(40).at(20));  // worth 15 + 3
    int waiting = 0;
    b.unit(6, uwait) = 1;
    waiting = boardvalue(b, WtTerm::ability);
    // The terms are AT 20, HP 40, a fifth of the HP, and the worth of 18. Being ready then adds a
    // flat 5 and a fifth of the AT, 4.
    EXPECT_EQ(waiting, 20 + 40 + 8 + 18);
    b.unit(6, uwait) = 0;
    EXPECT_EQ(boardvalue(b, WtTerm::ability) - waiting, 5 + 4);

    // The attacking side's ready unit costs the blocker Int(MAX HP / 5) + 10 more.
    b.unit(6, ucard) = 0;
    place(0, 300);
    b.unit(0, uwait) = 1;
    int32_t waitingattacker = blockvalue(b);
    b.unit(0, uwait) = 0;
    // The ready value is the one subtracted, because a ready attacker lowers what the blocker's
    // board is worth.
    EXPECT_EQ(waitingattacker - blockvalue(b), 8 + 10);
}

// The memo of a decision's block values gives the figures of a unit again
// only while every cell that decides them is as it was: after each change the
// value with the memo is the value worked out afresh.
TEST_F(Valuation, BlockValueMemoFollowsEveryCellOfTheFigures) {
    AbilityScope abilities(b);
    place(1, unitcard(300).lv(1).hp(40).at(20).types({typefire}));
    place(7, unitcard(301).lv(1).hp(30).at(30));
    place(8, unitcard(302).lv(1).hp(30).at(30));
    makecard(320, data::KindEquip, 1, 0, 0);
    cd(320, data::catbonus) = 15;
    cd(320, data::chpbonus) = 5;
    b.unit(7, uweapon) = 320;
    b.unit(7, umodeof(uweapon)) = emnormal;
    // One memo serves the whole run and starts empty, so the first change, which does nothing,
    // checks the filling of it.
    BlockValueMemo memo;
    // The changes pile up, as the board is not put back between them: when side 1 gets
    // aufirechaos, slot 7 already carries the added typefire. A new cell that decides a unit's
    // figures needs an entry here, and one that really alters the value, or a stale memo would go
    // unnoticed.
    const std::function<void()> changes[] = {
        [] {},
        [&] { b.atplus(7, plusnext) = 5; },
        [&] { b.hpplus(1, pluslasting) = -7; },
        [&] { b.unit(1, uhp) = 3; },
        [&] { b.unit(8, uwait) = 1; },
        [&] { b.slotstate(8, sscrystals) = 2; },
        [&] { b.aura(0, aufirechaos) = 1; },
        [&] { b.effect(7, eftypeadded(typefire)) = 1; },
        [&] { b.aura(1, aufirechaos) = 1; },
        [&] { b.actstatus(8, aschaos) = 1; },
        [&] { b.aura(1, autreeoflife) = 1; },
        [&] { b.actstatus(7, ascharge) = 1; },
        [&] { b.actstatus(1, asplus20) = 1; },
        [&] { b.ailment(8, alfrog) = 1; },
        [&] { b.effect(1, efberserk) = 1; },
        [&] {
            b.actslot(cpu) = 7;
            b.actability(cpu) = ab::weapondance;
        },
        [&] { b.unit(7, umodeof(uweapon)) = emcostume; },
        [&] { b.unit(8, ucard) = 300; },
        [&] { b.gameflag(gfmaxhpasksat) = 1; },
    };
    int n = 0;
    for (const auto& change : changes) {
        change();
        const int32_t memoised = blockvalue(b, memo);
        EXPECT_EQ(memoised, blockvalue(b)) << "change " << n;
        // Nothing has changed since the last call, so this one checks the answer when the memo is
        // already up to date.
        EXPECT_EQ(blockvalue(b, memo), memoised) << "change " << n;
        ++n;
    }
}

}  // namespace
}  // namespace battle::test
