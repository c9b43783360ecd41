/*
 * Checks how the computer picks its blockers, on a board where the human's attack is already
 * declared. Some tests call simblock directly and look at the fights it plays, the score it leaves
 * in cpuvar1 and the state it restores. The others run the whole search through plan() and compare
 * the queued clicks and commands.
 */
#include "battle/cpu/blocksim.h"

#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "tests/cpu/board.h"

namespace battle::test {
namespace {

// The human (side 0) attacks; the computer (side 1) assigns its blockers.
struct Blocks : Board {
    Blocks() {
        b.mode = modeblock;
        b.actplayer = human;
        b.turn = cpu;
    }
    // Puts a card on the human's side and marks it as a declared attacker. The parameter hides
    // Board::place here, hence the place_ wrapper.
    void attack(int place, int card) {
        place_(place, card);
        b.attacker(place) = 1;
        b.declared(place) = 1;
    }
    void place_(int slot, int card) { Board::place(slot, card); }
    // The search as the driver runs it: from the look-ahead copies.
    void plan() {
        b.nodraw = 1;
        // The snapshot must be taken before the search and loaded after it, so the search's trial
        // moves do not stay on the board.
        savesnapshot(b);
        cpuplan(b, planblock);
        loadsnapshot(b);
    }
};

TEST_F(Blocks, FightsInTheClockOrderAndPutsEverythingBack) {
    attack(0, unitcard(300, 1, 10, 20));
    attack(2, 300);
    place(6, unitcard(301, 1, 50, 30));
    place(7, 301);
    // Blockers are stored as attacker place plus one: 2 + 1 = 3, while 0 means no block. Own place
    // 1 is board slot 6 + 1 = 7, hence "fight:2,7" below; the unblocked attacker hits slot 11, the
    // player card.
    b.blocker(1) = 3;  // own place 1 blocks the attacker at place 2
    b.nodraw = 1;
    savesnapshot(b);
    b.attackersave = b.attacker;
    b.declaredsave = b.declared;
    auto before = std::make_unique<Battle>(b);
    b.unitcursor = 4;

    simblock(b);
    EXPECT_EQ(fakes().calls, (Strings{"fight:2,7", "death:2", "fight:0,11"}));
    EXPECT_EQ(b.unit, before->unit);
    EXPECT_EQ(b.attacker, before->attacker);
    EXPECT_EQ(b.declared, before->declared);
    EXPECT_EQ(b.blocker(1), 3);
    EXPECT_EQ(b.unitcursor, 0);
    EXPECT_EQ(b.mode, modeblock);
    int32_t score = b.cpuvar1;
    // A second run must give the same score, so nothing may add up from one run to the next.
    simblock(b);
    EXPECT_EQ(b.cpuvar1, score);
}

TEST_F(Blocks, NoAttackersScoreNothingAndOnlyTheBlockPhaseFights) {
    place(6, unitcard(301, 1, 50, 30));
    b.nodraw = 1;
    savesnapshot(b);
    b.attackersave = b.attacker;
    b.declaredsave = b.declared;
    simblock(b);
    EXPECT_EQ(b.cpuvar1, 0);
    EXPECT_EQ(fakes().fights, 0);
    b.mode = modemain;
    EXPECT_THROW(simblock(b), rt::SilentStop);
}

TEST_F(Blocks, OneAttackerTriesNoBlockAndTheFirstReadyPlace) {
    attack(0, unitcard(300, 1, 10, 20));
    unitcard(301, 1, 50, 30);
    for (int p = 0; p <= 4; ++p) place(6 + p, 301);
    plan();
    // One fight without a block and one with slot 6; the four other places hold the same card and
    // are not tried.
    EXPECT_EQ(fakes().fights, 2);
    EXPECT_EQ(queue(), (Strings{"card:0", "card:6", "command:3", "command:0"}));
    EXPECT_EQ(b.attacker(0), 1);
    EXPECT_EQ(b.declared(0), 1);
    // The choice exists only in the queue; the board itself still has no blocker set.
    EXPECT_EQ(b.blocker, decltype(b.blocker){});
}

TEST_F(Blocks, NoBlockWhenTheBlockerWouldCostMoreThanTheBlow) {
    attack(0, unitcard(300, 1, 50, 5));
    place(6, unitcard(301, 1, 5, 0));
    b.slotstate(6, 0) = 3;  // its crystals go with it
    plan();
    EXPECT_EQ(queue(), (Strings{"command:3", "command:0"}));
}

TEST_F(Blocks, TwoAttackersTheStrongerIsBlocked) {
    attack(0, unitcard(300, 1, 10, 5));
    attack(1, unitcard(302, 1, 10, 40));
    place(6, unitcard(301, 1, 50, 30));
    // More than both blows together (5 + 40 = 45), so neither can finish the player card.
    b.unit(11, uhp) = 100;
    plan();
    // Blocking the AT 40 attacker saves 40 HP of the player card, the AT 5 one 5.
    EXPECT_EQ(queue(), (Strings{"card:1", "card:6", "command:3", "command:0"}));
}

}  // namespace
}  // namespace battle::test
