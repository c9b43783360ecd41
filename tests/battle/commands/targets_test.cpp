// Ability target marking: the slots each target code marks and queues on one
// board, the final filter, and the codes with rules of their own.
#include "battle/commands/checkability.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

// Runs checkability on one fixed board and compares the slots it marks and the entries it queues
// with what each target code should give. A queue entry is the slot number plus one, so 0 stands
// for an empty entry. The number 900 is a free ability row that check rewrites with the code under
// test.
constexpr int kAbility = 900;

// Own side 0: 0 the acting unit, 1 waiting, 2 ready, 3 empty, 4 hidden.
// Other side: 6 ready, 7 waiting, 8 empty, 9 hidden, 10 under インビジ.
struct TargetsScene : Scene {
    TargetsScene() {
        unitcard(50).lv(10).hp(10).at(5).types({1}).name("テオ");
        unitcard(51).lv(20).hp(10).at(5);
        for (int s : {0, 2, 4, 6, 9, 10}) place(s, 50);
        // The last argument false makes these units waiting; those placed in the line above are
        // ready.
        for (int s : {1, 7}) place(s, 51, false);
        b.slotstate(4, 1) = 1;
        b.slotstate(9, 1) = 1;
        b.effect(10, 11) = 5;
        b.actplayer = 0;
        b.actslot(0) = 0;
        b.actability(0) = kAbility;
        b.useability = kAbility;
        b.mode = modeability;
    }
    // The row gets a WT cost of 0, so that only the target code decides the result.
    void check(int code) {
        ability(kAbility, 0, 0, code);
        checkability(b, 0, code);
    }
};

struct Targets : ::testing::Test, TargetsScene {};

struct CodeCase {
    int code;
    std::vector<int> marks;
    std::vector<int> queue;  // pendingslot entries (slot + 1) from entry 0
};

// Marks and queue differ on purpose. No row marks slot 10, the unit under インビジ, but codes 2, 22,
// 34 and 36 still queue it as 11. The hidden units 4 and 9 are marked by many codes, such as 20,
// but never queued. The order counts too: code 34 puts the own player card, entry 6, last.
const CodeCase kCodes[] = {
    {1, {6, 7, 9}, {}},
    {2, {6, 7, 11}, {7, 8, 11, 12}},
    {3, {7}, {}},
    {4, {6, 7, 9}, {}},
    {5, {11}, {}},
    {11, {0, 1, 2, 4}, {}},
    {12, {2, 4}, {}},
    {14, {0, 1, 2, 4}, {}},
    {15, {5}, {}},
    {20, {0, 1, 2, 4, 5, 6, 7, 9, 11}, {}},
    {21, {0, 1, 2, 4, 6, 7, 9}, {}},
    {22, {0, 1, 2, 6, 7}, {1, 2, 3, 7, 8, 11}},
    {23, {1, 7}, {}},
    {24, {1, 2, 4, 6, 7, 9}, {}},
    {25, {5, 11}, {}},
    {26, {2, 4, 6, 9}, {}},
    {27, {1, 7}, {}},
    {30, {0}, {}},
    {31, {0, 1, 2, 4, 6, 7, 9, 11}, {}},
    {33, {5, 11}, {6, 12}},
    {34, {0, 1, 2, 5, 6, 7}, {1, 2, 3, 7, 8, 11, 6}},
    {36, {1, 2, 5, 6, 7, 11}, {2, 3, 6, 7, 8, 11, 12}},
    {37, {0, 1, 2, 6, 7}, {}},
    {40, {5, 6, 7, 9}, {}},
    {44, {2, 4, 6, 9}, {}},
    {66, {2, 4, 6, 9}, {}},
    {71, {0, 2, 4, 6, 9}, {}},
    {90, {0, 1, 2, 4, 6, 7, 9}, {}},
    {104, {0, 2, 4}, {}},
    {999, {}, {}},
};

TEST_F(Targets, EachCodeMarksAndQueuesItsSlots) {
    for (const CodeCase& c : kCodes) {
        // Marks and queue stay in the battle after a check, so each code gets a new board.
        TargetsScene t;
        t.check(c.code);
        EXPECT_EQ(t.b.ng, 0) << "code " << c.code;
        EXPECT_EQ(t.marked(), c.marks) << "code " << c.code;
        EXPECT_EQ(t.pending(), c.queue) << "code " << c.code;
        for (int e = 0; e < static_cast<int>(c.queue.size()); ++e)
            EXPECT_EQ(t.b.pendingability(e), kAbility) << "code " << c.code;
    }
}

TEST_F(Targets, JumpingForgetfulAndShieldedUnitsAreNeverMarked) {
    // One unit for each exemption: 6 is jumping, 2 is forgetful and 7 is shielded by 277. Code 20
    // normally marks 0, 1, 2, 4, 5, 6, 7, 9 and 11, so exactly these three drop out.
    b.actstatus(6, 4) = 2;
    b.effect(2, 64) = 3;
    ability(277, 6);
    cd(52, 0) = data::KindMonster;
    cd(52, 6) = 277;
    place(7, 52);
    check(20);
    EXPECT_EQ(marked(), (std::vector<int>{0, 1, 4, 5, 9, 11}));
}

TEST_F(Targets, Code26TakesTheOpposingPlayerCardWhenEveryPlaceWaits) {
    // Code 26 normally marks the ready units 6 and 9 on this side. With all five places waiting it
    // falls back to slot 11, while the own side keeps 2 and 4.
    for (int s = 6; s <= 10; ++s) place(s, 51, false);
    check(26);
    EXPECT_EQ(marked(), (std::vector<int>{2, 4, 11}));
}

TEST_F(Targets, Code32DrawsThreePicksAmongTheVisibleOpposingUnits) {
    for (int s : {7, 10}) b.unit(s, ucard) = 0;
    // Hides the opposing player card. Unit 9 is hidden already, so slot 6 is the only one left to
    // draw, whatever the seed.
    b.slotstate(11, 1) = 1;
    rt::fixseed(5);
    check(32);
    // The only candidate: every pick and its own entry 11 - place.
    EXPECT_EQ(pending(), (std::vector<int>{7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(marked(), (std::vector<int>{6}));
}

TEST_F(Targets, Codes32And109WithoutAVisibleOpposingUnitQueueAndMarkNothing) {
    for (int s : {6, 7, 10}) b.unit(s, ucard) = 0;
    b.slotstate(11, 1) = 1;
    for (int code : {32, 109}) {
        // What an earlier ability left queued is cleared, not drawn from.
        b.pendingslot(0) = 3;
        b.pendingability(0) = kAbility;
        check(code);
        // Finding nobody to hit is not a refusal: the ability stays allowed with an empty result.
        EXPECT_EQ(b.ng, 0) << code;
        EXPECT_TRUE(pending().empty()) << code;
        EXPECT_TRUE(marked().empty()) << code;
    }
}

TEST_F(Targets, Code90InModeTenMarksTheTargetsSideButTheTarget) {
    b.mode = modetarget;
    // In this mode the side is taken from the target in actslot(1), and the target itself is left
    // out: 6, 7 and 9 without 7.
    b.actslot(1) = 7;
    check(90);
    EXPECT_EQ(marked(), (std::vector<int>{6, 9}));
    // The player card is no candidate of code 90, so as the target it takes nothing away; the
    // marks of the first check are replaced.
    b.actslot(1) = 11;
    check(90);
    EXPECT_EQ(marked(), (std::vector<int>{6, 7, 9}));
}

TEST_F(Targets, ARefusedAbilityLeavesNoMarkAndNoQueue) {
    // A cost of 40 is more than the 30 WT at hand. When allowed, code 22 marks five slots and
    // queues six entries, so an empty result can only come from the refusal.
    ability(kAbility, 0, 40, 22);
    checkability(b, 0, 22);
    EXPECT_EQ(b.ng, 1);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(pending().empty());
}

}  // namespace
}  // namespace battle::test
