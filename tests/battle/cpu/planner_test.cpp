#include "battle/cpu/planner.h"

#include <algorithm>

#include "battle/cpu/abilitysim.h"
#include "battle/cpu/equipsim.h"
#include "battle/cpu/snapshot.h"
#include "tests/battle/cpu/board.h"

namespace battle::test {
namespace {

using Planner = Board;

TEST_F(Planner, CrystalGoesToThePlayerCardOrTheFirstRicherPlace) {
    struct Case {
        std::vector<std::pair<int, int>> marked;  // place, crystals
        bool leader;
        int chosen;
    };
    const Case cases[] = {
        {{{0, 2}, {2, 1}, {3, 4}}, false, 9},
        {{{0, 1}, {1, 2}, {2, 3}}, false, 7},
        {{{0, 1}, {1, 2}}, true, 11},
        {{{4, 0}}, false, 10},
        {{}, false, -1},
    };
    for (const Case& c : cases) {
        b.target.fill(0);
        b.cpucount = 0;
        b.cpucmd.fill("");
        for (auto [place, crystals] : c.marked) {
            b.target(6 + place) = 1;
            b.slotstate(6 + place, 0) = crystals;
        }
        if (c.leader) b.target(11) = 1;
        cpuplan(b, plancrystal);
        if (c.chosen < 0) {
            EXPECT_TRUE(queue().empty());
        } else {
            EXPECT_EQ(queue(), (Strings{"card:" + std::to_string(c.chosen), "command:0"}));
            EXPECT_EQ(b.target(c.chosen), 0);
        }
    }
}

TEST_F(Planner, SummonOnlyWhenShortOfUnits) {
    unitcard(300).lv(1).hp(10).at(10);
    hand(cpu, {300});
    struct Case {
        int own, theirs;
        bool summons;
    };
    const Case cases[] = {{2, 5, true}, {3, 2, false}, {3, 3, true}, {4, 0, true}};
    for (const Case& c : cases) {
        for (int s = 0; s <= 4; ++s) b.unit(s, ucard) = 0;
        for (int s = 6; s <= 10; ++s) b.unit(s, ucard) = 0;
        for (int p = 0; p < c.own; ++p) place(6 + p, 300);
        for (int p = 0; p < c.theirs; ++p) place(p, 300);
        b.cpucount = 0;
        b.cpucmd.fill("");
        b.cpuvar1 = c.own;
        cpuplan(b, plansummon);
        EXPECT_EQ(!queue().empty(), c.summons) << c.own << " against " << c.theirs;
        EXPECT_EQ(b.nodraw, 0);
    }
}

TEST_F(Planner, SummonStrongerSideOfFourKeepsItsPlace) {
    // Four own units lead the opposing side by 300 or more: no summon.
    unitcard(300).lv(10).hp(100).at(50);
    unitcard(301).lv(1).hp(10).at(10);
    hand(cpu, {301});
    for (int p = 0; p < 4; ++p) place(6 + p, 300);
    place(0, 301);
    b.cpuvar1 = 4;
    cpuplan(b, plansummon);
    EXPECT_TRUE(queue().empty());
}

TEST_F(Planner, SpecialSummonStaysChosenAndPlaceHasCrystals) {
    ad(700, 0) = 7;                                       // a special-summon ability
    unitcard(300).lv(5).hp(10).at(10).abilities(0, 700);  // special summon
    unitcard(301).lv(1).hp(90).at(90);                    // cheaper, but a plain summon
    hand(cpu, {300, 301});
    place(6, 301);
    b.slotstate(8, 0) = 1;  // place 2 holds a crystal
    b.cpuvar1 = 1;
    cpuplan(b, plansummon);
    EXPECT_EQ(queue(), (Strings{"mycard:300", "command:1", "card:8"}));
    EXPECT_EQ(b.gameflag(20), 0);

    // Without crystals on an empty place: the last empty place.
    b.slotstate(8, 0) = 0;
    b.cpucount = 0;
    b.cpucmd.fill("");
    fakes().refused.insert(300);
    cpuplan(b, plansummon);
    EXPECT_EQ(queue(), (Strings{"mycard:301", "command:0", "card:10"}));
}

TEST_F(Planner, StrongestReadyUnitsAttack) {
    unitcard(300).lv(1).hp(40).at(30);
    unitcard(301).lv(1).hp(50).at(30);
    unitcard(302).lv(1).hp(99).at(50).abilities(389);  // never attacks
    unitcard(303).lv(1).hp(10).at(12);
    place(6, 300);
    place(7, 301);
    place(8, 302);
    place(9, 303);
    b.cpuvar1 = 1;
    cpuplan(b, planattack);
    EXPECT_EQ(queue(), (Strings{"card:7"}));

    b.cpucount = 0;
    b.cpucmd.fill("");
    b.cpuvar1 = 4;
    cpuplan(b, planattack);
    EXPECT_EQ(queue(), (Strings{"card:6", "card:7", "card:9"}));
}

// Side 1's unit at place 0 with an ability aimed at opposing units (code 4);
// the fake fight strikes the target for the unit's AT.
struct Trials : Board {
    Trials() {
        ad(500, 5) = 4;
        ad(500, 10) = 1;
        place(6, unitcard(300).lv(1).hp(30).at(20).abilities(500));
        place(0, unitcard(301).lv(1).hp(50).at(5));
        place(1, unitcard(302).lv(1).hp(20).at(5));
        place(2, unitcard(303).lv(1).hp(20).at(5));
        place(7, unitcard(304).lv(1).hp(10).at(1));  // a second ready unit: not only the player card plans
        b.nodraw = 1;
        savesnapshot(b);
    }
};

TEST_F(Trials, AbilityScoresItsBestTargetAndPutsTheBoardBack) {
    auto before = std::make_unique<Battle>(b);
    simability(b, 6, 500);
    EXPECT_EQ(b.cpuvar4, 1);  // kills a unit; the equal kill at place 2 loses the tie
    EXPECT_GT(b.cpuvar1, 0);
    EXPECT_EQ(fakes().fights, 3);
    EXPECT_EQ(b.unit, before->unit);
    EXPECT_EQ(b.wt, before->wt);

    // The planner turns it into the unit's menu, the ability, the target, "ＯＫ".
    tables->enemydata(2, 0) = 1;
    cpuplan(b, planuse);
    EXPECT_EQ(queue(), (Strings{"card:6", "ability:500", "card:1", "command:0"}));
    EXPECT_EQ(b.nodraw, 0);
}

TEST_F(Trials, AbilityThatGainsNothingIsNotPlanned) {
    ad(500, 5) = 20;  // every unit, own ones too
    ad(500, 10) = 3;  // but the computer spares its own side
    cd(300, 4) = 0;   // no blow: the try only sets the unit waiting
    savesnapshot(b);
    simability(b, 6, 500);
    EXPECT_EQ(b.cpuvar4, 12);
    EXPECT_EQ(b.cpuvar1, 0);
    EXPECT_EQ(fakes().calls, (Strings{"fight:6,0", "fight:6,1", "fight:6,2", "fight:6,5"}));

    tables->enemydata(2, 0) = 1;
    cpuplan(b, planuse);
    EXPECT_TRUE(queue().empty());
}

TEST_F(Trials, EquipmentThatTakesAllHpRemovesTheUnit) {
    cd(400, 0) = data::KindEquip;
    cd(400, 1) = 2;    // armour
    cd(400, 6) = -30;  // MAX HP -30
    fakes().equiptargets = {6};
    simequip(b, 400);
    EXPECT_EQ(b.cpuvar4, 12);
    EXPECT_EQ(b.cpuvar1, 0);
    EXPECT_NE(std::find(fakes().calls.begin(), fakes().calls.end(), "death:6"), fakes().calls.end());
    EXPECT_EQ(b.unit(6, ucard), 300);
    EXPECT_EQ(b.unit(6, uarmour), 0);

    cd(400, 5) = 10;  // AT +10
    cd(400, 6) = 0;
    simequip(b, 400);
    EXPECT_EQ(b.cpuvar4, 6);
    EXPECT_EQ(b.cpuvar1, 10 + 2 + 3);  // AT, its ready fifth, and the next worth band
}

}  // namespace
}  // namespace battle::test
