// The turn start, the WT income and the draw, and the passive bonuses.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/turnstart.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

// A turn runs through the modes in a fixed order: turnstart leaves modedraw, turnincome leaves
// modepassive and turnpassive leaves modeupkeep. The tests call one of these functions directly,
// so they set up by hand what an earlier step would have left.
struct TurnScene : Scene {
    TurnScene() {
        players();
        unitcard(101).lv(3).hp(30).at(10);
        unitcard(201).lv(3).hp(30).at(10);
        b.turn = 0;
        b.mode = modeturnstart;
    }
};
using TurnStart = On<TurnScene>;

TEST_F(TurnStart, CountersOneToNinetyNineCountDownAndTheRestStay) {
    put(0, 101);
    put(6, 201);  // the other side's units count down at this turn start too
    // Pairs of the value before and after one turn start. They cover both ends of the counting
    // range: 1 reaches 0 and 99 becomes 98, while 0 and 100 stay.
    const std::vector<std::pair<int, int>> values = {{0, 0}, {1, 0}, {5, 4}, {99, 98}, {100, 100}, {250, 250}};
    for (int n = 0; n < static_cast<int>(values.size()); ++n) {
        for (int s : {0, 6}) {
            b.ailment(s, n) = values[n].first;
            // The offset of 20 keeps clear of effect 10, which would hold the unit's other
            // counters and spoil the comparison.
            b.effect(s, 20 + n) = values[n].first;
            b.actstatus(s, 40 + n) = values[n].first;
        }
        // Side 1 is not on turn, so this shows that field effects of the waiting side run down
        // too.
        b.fieldeffect(1, 30 + n) = values[n].first;
    }
    turnstart(b);
    for (int n = 0; n < static_cast<int>(values.size()); ++n) {
        SCOPED_TRACE(values[n].first);
        for (int s : {0, 6}) {
            EXPECT_EQ(b.ailment(s, n), values[n].second);
            EXPECT_EQ(b.effect(s, 20 + n), values[n].second);
            EXPECT_EQ(b.actstatus(s, 40 + n), values[n].second);
        }
        EXPECT_EQ(b.fieldeffect(1, 30 + n), values[n].second);
    }
    EXPECT_EQ(b.unit(0, uturns), 1);
    EXPECT_EQ(b.mode, modedraw);
}

// The hold goes by effect 10's value before the countdown. With 2 it covers two turn starts,
// including the one that brings it to 0; ailments, action status and turns on the field move again
// at the third.
TEST_F(TurnStart, ResistHoldsTheOtherCountersWhileItRunsDown) {
    put(0, 101);
    b.effect(0, 10) = 2;
    b.ailment(0, 1) = 5;
    b.actstatus(0, 4) = 7;
    b.fieldeffect(0, 14) = 3;  // field effects are never held
    const std::vector<std::vector<int>> expected = {
        // effect 10, ailment 1, action status 4, turns on the field, field effect 14
        {1, 5, 7, 0, 2},
        {0, 5, 7, 0, 1},
        {0, 4, 6, 1, 0},
    };
    for (const std::vector<int>& e : expected) {
        b.mode = modeturnstart;
        turnstart(b);
        EXPECT_EQ((std::vector<int>{b.effect(0, 10), b.ailment(0, 1), b.actstatus(0, 4), b.unit(0, uturns),
                                    b.fieldeffect(0, 14)}),
                  e);
    }
}

// Row 1 moves into row 0 and is emptied, so AT 5 and 7 become 7 and 0. Row 2 is not part of this
// and keeps its 9.
TEST_F(TurnStart, ModifierRowsMoveOnAndALostMaxHpBonusCostsHp) {
    put(0, 101);
    b.atplus(0, 0) = 5;
    b.atplus(0, 1) = 7;
    b.atplus(0, 2) = 9;
    b.lvplus(0, 1) = 3;
    b.hpplus(0, 0) = 20;
    // The unit has 45 of 50 HP, 30 from the card and 20 from the bonus. Losing the bonus takes the
    // same 20 from the HP and leaves 25, within the card's 30.
    b.unit(0, uhp) = 45;
    turnstart(b);
    EXPECT_EQ(b.atplus(0, 0), 7);
    EXPECT_EQ(b.atplus(0, 1), 0);
    EXPECT_EQ(b.atplus(0, 2), 9);
    EXPECT_EQ(b.lvplus(0, 0), 3);
    EXPECT_EQ(b.hpplus(0, 0), 0);
    EXPECT_EQ(b.unit(0, uhp), 25);
}

TEST_F(TurnStart, TheTurnSideBecomesActiveAndTheTurnIsAnnounced) {
    put(0, 101);
    put(6, 201);
    put(1, 101);
    // One waiting unit for each outcome: slots 0 and 5 are released, slot 1 is kept by its effect,
    // and slot 6 belongs to the side not on turn.
    for (int s : {0, 1, 5, 6}) b.unit(s, uwait) = 1;
    b.effect(1, 102) = 3;  // ストップ keeps its unit waiting
    // A flag of 2 ends at 0 after one turn start, so these flags are cleared, not counted down.
    b.gameflag(30) = 2;
    b.gameflag(33) = 1;
    b.turncount = 4;
    g.enemytext(g.enemy, 0) = "敵";
    g.enemytext(g.enemy, 8) = "いくぞ";
    turnstart(b);
    EXPECT_EQ(b.unit(0, uwait), 0);
    EXPECT_EQ(b.unit(1, uwait), 1);
    EXPECT_EQ(b.unit(5, uwait), 0);
    EXPECT_EQ(b.unit(6, uwait), 1);
    EXPECT_EQ(b.gameflag(30), 0);
    EXPECT_EQ(b.gameflag(33), 0);
    EXPECT_EQ(b.turncount, 5);
    EXPECT_EQ(dynamic_cast<platform::Label*>(ctl(b).Label1)->Caption(), "ターン 5");
    EXPECT_EQ(ctl(b).command2[0]->Caption(), "あなたのターンです");
    EXPECT_EQ(b.timermode, timerbanner);
    EXPECT_EQ(b.cputurn, 0);
    EXPECT_TRUE(logged("message4").empty()) << "the remark is the computer's";

    b.turn = 1;
    b.aura(1, 8) = 1;  // ability 391 keeps the computer's player card waiting
    b.unit(11, uwait) = 1;
    turnstart(b);
    EXPECT_EQ(b.cputurn, 1);
    EXPECT_EQ(b.actplayer, 1);
    EXPECT_EQ(b.unit(11, uwait), 1);
    EXPECT_EQ(ctl(b).command2[0]->Caption(), "コンピューターのターン");
    EXPECT_EQ(logged("message4"), std::vector<std::string>{"message4:敵|いくぞ||"});
}

// Order matters here: from turn 3 the old WT is dropped, or cut to 50 under ability 651, and the
// income is added afterwards. A crystal on the player card gives 10 and one on a unit 5, so the
// base scene earns 20.
TEST_F(TurnStart, WtIncomeFromCrystals) {
    struct Case {
        const char* what;
        int turncount;
        int wt;
        std::function<void(Scene&)> setup;
        int expected;
    };
    const std::vector<Case> cases = {
        {"first turn keeps the starting WT", 1, 30, [](Scene&) {}, 50},
        {"from turn 3 the WT is lost first", 3, 30, [](Scene&) {}, 20},
        {"three crystals on a unit", 3, 0, [](Scene& s) { s.b.slotstate(0, 0) = 3; }, 35},
        {"ability 360 doubles them", 3, 0,
         [](Scene& s) {
             // Three crystals give 15, doubled to 30; with the player card's 20 that makes 50. The
             // player card's share is not doubled.
             s.b.slotstate(0, 0) = 3;
             s.cd(101, 6) = 360;
         },
         50},
        {"a jumping unit gives nothing", 3, 0,
         [](Scene& s) {
             // The crystals stay in the slot; the jumping mark alone stops their income.
             s.b.slotstate(0, 0) = 3;
             s.b.slotstate(0, 1) = 1;
         },
         20},
        {"ability 734", 3, 0, [](Scene& s) { s.cd(101, 6) = 734; }, 25},
        {"a leader with 651 caps the WT at 50", 5, 80, [](Scene& s) { s.cd(1, 6) = 651; }, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnScene s;
        s.put(0, 101);
        // Two crystals on the player card put 20 into every expected value. With 80 WT and the
        // cap, that is 50 + 20 = 70.
        s.b.slotstate(5, 0) = 2;
        s.b.turncount = c.turncount;
        s.b.wt(0) = c.wt;
        c.setup(s);
        turnincome(s.b);
        EXPECT_EQ(s.b.wt(0), c.expected);
        EXPECT_EQ(s.b.mode, modepassive);
    }
}

TEST_F(TurnStart, TheComputerKeepsItsWtAndGetsItsSacrificePoints) {
    // This setting spares the computer the loss of its WT, so at turn 6 the 40 stays and one
    // crystal on the player card makes it 50. Entry 4 is the number of sacrifice points it
    // receives.
    g.enemydata(g.enemy, 1) = 1;
    g.enemydata(g.enemy, 4) = 3;
    b.turn = 1;
    b.cputurn = 1;
    b.turncount = 6;
    b.wt(1) = 40;
    b.slotstate(11, 0) = 1;
    turnincome(b);
    EXPECT_EQ(b.wt(1), 50);
    EXPECT_EQ(b.sacrifice(1), 3);
}

// Two crystals in a place without a unit still pay 5 each, 10 in all, before one of them is lost.
// Taking the crystal first would pay 5.
TEST_F(TurnStart, AnEmptyPlaceLosesACrystalAfterItsIncome) {
    b.slotstate(2, 0) = 2;
    b.turncount = 3;
    turnincome(b);
    EXPECT_EQ(b.wt(0), 10);
    EXPECT_EQ(b.slotstate(2, 0), 1);
}

TEST_F(TurnStart, TheDrawFollowsTheFirstTurn) {
    unitcard(150).lv(3).hp(5).at(10);
    for (int turncount : {1, 2}) {
        SCOPED_TRACE(turncount);
        TurnScene s;
        s.unitcard(150).lv(3).hp(5).at(10);
        s.b.battledeck(0, 0) = 150;
        s.b.turncount = turncount;
        turnincome(s.b);
        // turnincome also does the draw: turn 1 leaves the hand empty, and from turn 2 the top
        // card of the pile goes into it with sound 4.
        EXPECT_EQ(s.b.hand(0, 0), turncount == 1 ? 0 : 150);
        EXPECT_EQ(logged("sound"), turncount == 1 ? std::vector<std::string>{} : std::vector<std::string>{"sound:4"});
    }
    b.battledeck(0, 0) = 150;
    b.turncount = 2;
    b.fieldeffect(0, 13) = 1;  // ドロー不可
    turnincome(b);
    EXPECT_EQ(b.hand(0, 0), 0);
}

// The magic cards, marked 3 and 13 in column 4, leave the graveyard for the pile, and the item
// behind the first of them moves up to entry 0.
TEST_F(TurnStart, ALeaderWithAbility614ShufflesTheMagicBackIntoThePile) {
    cd(1, 6) = 614;
    for (int c : {160, 161, 162}) cd(c, 0) = data::KindUse;
    cd(160, 4) = 3;   // magic
    cd(161, 4) = 0;   // an item stays
    cd(162, 4) = 13;  // magic
    b.grave(0, 0) = 160;
    b.grave(0, 1) = 161;
    b.grave(0, 2) = 162;
    b.battledeck(0, 0) = 150;
    turnincome(b);
    EXPECT_EQ(b.grave(0, 0), 161);
    EXPECT_EQ(b.grave(0, 1), 0);
    // The shuffle decides the order, so the pile is compared as a multiset: which cards are in it
    // and how often, not where they lie.
    std::multiset<int> pile;
    for (int n = 0; n <= 99; ++n)
        if (b.battledeck(0, n) > 0) pile.insert(b.battledeck(0, n));
    EXPECT_EQ(pile, (std::multiset<int>{150, 160, 162}));
}

// The bonuses go into row 0, which a turn start overwrites with row 1. They therefore have to be
// worked out afresh in each passive step and do not pile up.
TEST_F(TurnStart, PassiveBonuses) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> setup;
        int at0, hp0;
    };
    const std::vector<Case> cases = {
        {"290 beside an earth unit",
         [](Scene& s) {
             s.cd(101, 6) = 290;
             s.put(1, s.unitcard(102).lv(3).hp(10).at(10).types({4}));
         },
         0, 20},
        {"290 alone", [](Scene& s) { s.cd(101, 6) = 290; }, 0, 0},
        {"632 facing an earth unit",
         [](Scene& s) {
             s.cd(101, 6) = 632;
             s.put(7, s.unitcard(202).lv(3).hp(10).at(10).types({4}));
         },
         20, 0},
        {"646 with five dragons in the graveyards",
         [](Scene& s) {
             // The dragons, type 13, are split three and two over the graveyards, so the 10 and 10
             // depend on counting both sides.
             s.cd(101, 6) = 646;
             s.unitcard(170).lv(3).hp(5).at(5).types({13});
             for (int n = 0; n < 3; ++n) s.b.grave(0, n) = 170;
             for (int n = 0; n < 2; ++n) s.b.grave(1, n) = 170;
         },
         10, 10},
        {"399 against two foes",
         [](Scene& s) {
             s.cd(101, 6) = 399;
             s.put(6, 201);
             s.put(7, 201);
         },
         30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnScene s;
        s.put(0, 101);
        c.setup(s);
        turnpassive(s.b);
        EXPECT_EQ(s.b.atplus(0, 0), c.at0);
        EXPECT_EQ(s.b.hpplus(0, 0), c.hp0);
        EXPECT_EQ(s.b.mode, modeupkeep);
    }
}

// Row 2 is not dropped at a turn start, so these losses last, and taking them at both sides' turn
// starts would double them to -20 and -10. Ability 351 takes its due when its own side's turn
// starts, aging when the other side's does.
TEST_F(TurnStart, AgingAndAbility351TakeTheirDueAtTheRightTurnStarts) {
    put(0, 101);
    put(6, 201);
    cd(101, 6) = 351;
    b.ailment(6, 12) = 5;  // the computer's unit is aged
    turnpassive(b);        // the human's turn starts
    EXPECT_EQ(b.atplus(0, 2), -10);
    EXPECT_EQ(b.atplus(6, 2), -5);
    EXPECT_EQ(b.lvplus(6, 2), -5);
    b.turn = 1;
    turnpassive(b);
    EXPECT_EQ(b.atplus(0, 2), -10);
    EXPECT_EQ(b.atplus(6, 2), -5);
}

TEST_F(TurnStart, NaturalRecoveryHealsThePlacesButNotThePlayerCards) {
    put(0, 101);
    put(1, 101);
    put(2, 101);
    // Both units go from 3 HP to the card's full 30 and no higher.
    b.unit(0, uhp) = 3;
    b.unit(1, uhp) = 3;
    b.ailment(2, 6) = 1;  // 猛毒
    b.unit(2, uhp) = 3;
    // The player card is left below full HP, since a full one could not show whether the recovery
    // passes it over.
    b.unit(5, uhp) = 40;
    turnpassive(b);
    EXPECT_EQ(b.unit(0, uhp), 30);
    EXPECT_EQ(b.unit(1, uhp), 30);
    EXPECT_EQ(b.unit(2, uhp), 3);
    EXPECT_EQ(b.unit(5, uhp), 40);
    // Cursor and step at 0 let unitturneffects begin with the first check of slot 0.
    EXPECT_EQ(b.unitcursor, 0);
    EXPECT_EQ(b.effectstep, 0);
}

TEST_F(TurnStart, Ability398GivesThreeWeaknessesAndNullifiesTheRest) {
    put(0, 101);
    cd(101, 6) = 398;
    // A nullification set beforehand must not survive beside a new weakness to the same element,
    // should element 5 be among the three.
    b.effect(0, 55) = 1;
    turnpassive(b);
    int weak = 0;
    for (int e = 1; e <= 9; ++e) {
        // Effects 151 to 159 are the weaknesses and 51 to 59 the nullifications of the same nine
        // elements. Unequal truth values mean that exactly one of the pair is set, so three
        // weaknesses leave six nullified, whichever elements were chosen.
        EXPECT_NE(b.effect(0, 150 + e) == 1, b.effect(0, 50 + e) == 1) << e;
        weak += b.effect(0, 150 + e);
    }
    EXPECT_EQ(weak, 3);
}

}  // namespace
}  // namespace battle::test
