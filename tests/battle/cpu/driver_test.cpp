/*
 * Runs whole phases of the computer player through cpuphase, and single queued moves through
 * doaction, on the small test board. The handlers behind the clicks are fakes that log them, so a
 * test sets up the board, lets the driver plan and replay, and compares clicks() with the expected
 * list. Hand and ability moves are queued by card or ability number but clicked by position or
 * button, and the replay tests check that translation. Between parts of a test resetfakes()
 * empties the log, while the board and its queue stay as they were.
 */
#include "battle/cpu/driver.h"

#include "battle/cpu/planner.h"
#include "tests/battle/cpu/board.h"

namespace battle::test {
namespace {

using Driver = Board;

TEST_F(Driver, CrystalPhasePlacesACrystalByWtAndCrystals) {
    struct Case {
        int wt, crystals;  // crystals: on place 0, the player card's count twice
        bool places;
    };
    // The rows sit on both sides of each limit: at WT 21 it lies between 18 and 19 crystals, at WT
    // 40 between 23 and 24.
    const Case cases[] = {
        {9, 0, false},  {10, 40, true}, {20, 40, true},  {21, 18, true},  {21, 19, false},
        {39, 18, true}, {40, 23, true}, {40, 24, false}, {59, 24, false}, {60, 99, true},
    };
    for (const Case& c : cases) {
        resetfakes();
        b.wt(cpu) = c.wt;
        // Splits the weighted count so that place 0 plus twice the player card gives it back: 19
        // becomes 1 and 9, and 1 + 2 * 9 = 19.
        b.slotstate(6, 0) = c.crystals % 2;
        b.slotstate(11, 0) = c.crystals / 2;
        b.mode = modecrystal;
        fakes().crystalplaces = {7};
        // The planner picks from these marks and clears the one it takes, so they must be set
        // before the phase starts.
        b.target.fill(0);
        b.target(7) = 1;
        cpuphase(b, modecrystal);
        if (c.places) {
            EXPECT_EQ(clicks(), (Strings{"card:7", "command:0"})) << c.wt << "/" << c.crystals;
        } else {
            EXPECT_EQ(clicks(), (Strings{"command:3"})) << c.wt << "/" << c.crystals;
        }
        EXPECT_EQ(b.target(7), 1);  // marked again for the replay
        EXPECT_TRUE(b.cpucmd(0).empty());
    }
}

TEST_F(Driver, CrystalPhaseWithNothingMarkedEnds) {
    // WT 60 still places a crystal in the table above, so at 80 it is the lack of marked places
    // that ends the phase.
    b.wt(cpu) = 80;
    cpuphase(b, modecrystal);
    EXPECT_EQ(clicks(), (Strings{"command:3"}));
}

TEST_F(Driver, FullHandDiscardsTheFirstCardAndTheBoardIsPutBack) {
    for (int c = 400; c < 410; ++c) cd(c, 0) = data::KindSet;
    unitcard(300).lv(1).hp(10).at(10);
    hand(cpu, {400, 401, 402, 403, 404, 405, 406, 407});
    // Units on all five places leave no room for a summon, so the discard is the first move left.
    for (int p = 0; p <= 4; ++p) place(6 + p, 300);
    auto before = std::make_unique<Battle>(b);
    cpuphase(b, modemain);
    EXPECT_EQ(clicks(), (Strings{"mycard:0", "command:4", "command:0"}));
    EXPECT_EQ(b.unit, before->unit);
    // The fake clicks only log, so the discarded card is still in the hand; a difference here
    // would come from the planning.
    EXPECT_EQ(b.hand, before->hand);
    EXPECT_EQ(b.nodraw, 0);

    // Seven cards and enough sacrifice points: the main phase ends.
    resetfakes();
    hand(cpu, {400, 401, 402, 403, 404, 405, 406});
    b.sacrifice(cpu) = 5;
    // Row 2 is the one in use because Board sets tables->enemy to 2; the 5 points just reach its
    // figure of 5.
    tables->enemydata(2, 3) = 5;
    cpuphase(b, modemain);
    EXPECT_EQ(clicks(), (Strings{"command:3", "command:0"}));
}

TEST_F(Driver, SummonComesBeforeTheDiscardsAndPutsTheSummonContextBack) {
    ad(700, 0) = 7;
    unitcard(300).lv(1).hp(10).at(10).abilities(700);
    hand(cpu, {300});
    b.gameflag(20) = 9;
    cpuphase(b, modemain);
    // The summon goes to slot 10, the last empty place, as no place holds crystals.
    EXPECT_EQ(clicks(), (Strings{"mycard:0", "command:1", "card:10"}));
    EXPECT_EQ(b.gameflag(20), 9);
}

TEST_F(Driver, AttackKeepsUnitsBackAgainstAStrongField) {
    struct Case {
        int theirs, theirat, ready;
        bool attacks;
    };
    const Case cases[] = {
        {2, 10, 1, false},                    // two opposing units keep one back
        {1, 26, 1, false},                    // one unit of AT 26 keeps one back
        {1, 25, 1, true},  {4, 10, 3, true},  // four keep two back
        {4, 10, 2, false},
    };
    for (const Case& c : cases) {
        resetfakes();
        // Slot 5 holds the human's player card and has to survive the clearing; the loop stops
        // short of the computer's at slot 11.
        for (int s = 0; s <= 10; ++s)
            if (s != 5) b.unit(s, ucard) = 0;
        for (int p = 0; p < c.theirs; ++p) place(p, unitcard(301).lv(1).hp(10).at(c.theirat));
        for (int p = 0; p < c.ready; ++p) place(6 + p, unitcard(300).lv(1).hp(20).at(20));
        b.mode = modeattack;
        cpuphase(b, modeattack);
        Strings expected = {"command:3", "command:0"};
        // In both attacking rows exactly one unit is free, 1 - 0 or 3 - 2, and among equal units
        // the one at slot 6 goes.
        if (c.attacks) expected.insert(expected.begin(), "card:6");
        EXPECT_EQ(clicks(), expected) << c.theirs << "/" << c.theirat << "/" << c.ready;
    }
}

TEST_F(Driver, ReplayTurnsALargeHandToTheCard) {
    std::vector<int> cards;
    for (int c = 400; c < 409; ++c) cards.push_back(c);
    hand(cpu, cards);
    queueclick(b, "mycard", 404);
    queueclick(b, "command", 0);
    for (int n = 0; n < 2; ++n) doaction(b, n);
    // Card 404 starts at position 4, so four clicks on position 7 bring it to position 0, where it
    // is taken.
    EXPECT_EQ(clicks(), (Strings{"mycard:7", "mycard:7", "mycard:7", "mycard:7", "mycard:0", "command:0"}));

    // With eight cards the card's own position is clicked.
    resetfakes();
    cards.pop_back();
    hand(cpu, cards);
    EXPECT_TRUE(doaction(b, 0));
    EXPECT_EQ(clicks(), (Strings{"mycard:4"}));
}

TEST_F(Driver, ReplayPagesTheAbilityMenu) {
    fakes().menu = true;
    const int list[] = {11, 12, 13, 14, 15};
    for (int n = 0; n < 5; ++n) b.abilitylist(n) = list[n];
    for (int n = 0; n < 3; ++n) b.abilityshown(n) = list[n];
    queueclick(b, "ability", 13);
    EXPECT_TRUE(doaction(b, 0));
    // Back one ability per press: (15, 11, 12), (14, 15, 11), (13, 14, 15).
    EXPECT_EQ(clicks(), (Strings{"command:3", "command:3", "command:3", "command:0"}));

    // Three abilities: the button of the ability itself.
    resetfakes();
    // With the last two entries zeroed the list is 11, 12, 13, so 13 has button 2 and needs no
    // paging.
    b.abilitylist(3) = 0;
    b.abilitylist(4) = 0;
    EXPECT_TRUE(doaction(b, 0));
    EXPECT_EQ(clicks(), (Strings{"command:2"}));
}

TEST_F(Driver, ReplayDropsTheMoveWhenPagingNeverFindsIt) {
    std::vector<int> cards;
    for (int c = 400; c < 410; ++c) cards.push_back(c);
    hand(cpu, cards);
    queueclick(b, "mycard", 499);
    queueclick(b, "command", 0);
    EXPECT_FALSE(doaction(b, 0));
    // One paging click for each of the ten cards, a full turn of the hand, and then the move is
    // given up without a card being chosen.
    EXPECT_EQ(clicks().size(), 10u);
    EXPECT_EQ(clicks().back(), "mycard:7");

    resetfakes();
    fakes().menu = true;
    for (int n = 0; n < 5; ++n) b.abilitylist(n) = 11 + n;
    b.abilityshown(0) = 11;
    // Written straight into entry 0, because queueclick would add it behind the two entries
    // already queued.
    b.cpucmd(0) = "ability";
    b.cpuarg(0) = 99;
    EXPECT_FALSE(doaction(b, 0));
    EXPECT_EQ(clicks().size(), 5u);
}

}  // namespace
}  // namespace battle::test
