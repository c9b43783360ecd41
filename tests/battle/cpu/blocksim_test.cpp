#include "battle/cpu/blocksim.h"

#include <array>
#include <functional>
#include <map>
#include <random>

#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "tests/battle/cpu/board.h"

namespace battle::test {
namespace {

// The human (side 0) attacks; the computer (side 1) assigns its blockers.
struct Blocks : Board {
    Blocks() {
        b.mode = modeblock;
        b.actplayer = human;
        b.turn = cpu;
    }
    void attack(int place, int card) {
        place_(place, card);
        b.attacker(place) = 1;
        b.declared(place) = 1;
    }
    void place_(int slot, int card) { Board::place(slot, card); }
    // The search as the driver runs it: from the look-ahead copies.
    void plan() {
        b.nodraw = 1;
        savesnapshot(b);
        cpuplan(b, planblock);
        loadsnapshot(b);
    }
};

TEST_F(Blocks, FightsInTheClockOrderAndPutsEverythingBack) {
    attack(0, unitcard(300).lv(1).hp(10).at(20));
    attack(2, 300);
    place(6, unitcard(301).lv(1).hp(50).at(30));
    place(7, 301);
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
    simblock(b);
    EXPECT_EQ(b.cpuvar1, score);
}

TEST_F(Blocks, NoAttackersScoreNothingAndOnlyTheBlockPhaseFights) {
    place(6, unitcard(301).lv(1).hp(50).at(30));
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
    attack(0, unitcard(300).lv(1).hp(10).at(20));
    unitcard(301).lv(1).hp(50).at(30);
    for (int p = 0; p <= 4; ++p) place(6 + p, 301);
    plan();
    EXPECT_EQ(fakes().fights, 2);
    EXPECT_EQ(queue(), (Strings{"card:0", "card:6", "command:3", "command:0"}));
    EXPECT_EQ(b.attacker(0), 1);
    EXPECT_EQ(b.declared(0), 1);
    EXPECT_EQ(b.blocker, decltype(b.blocker){});
}

TEST_F(Blocks, NoBlockWhenTheBlockerWouldCostMoreThanTheBlow) {
    attack(0, unitcard(300).lv(1).hp(50).at(5));
    place(6, unitcard(301).lv(1).hp(5).at(0));
    b.slotstate(6, 0) = 3;  // its crystals go with it
    plan();
    EXPECT_EQ(queue(), (Strings{"command:3", "command:0"}));
}

TEST_F(Blocks, TwoAttackersTheStrongerIsBlocked) {
    attack(0, unitcard(300).lv(1).hp(10).at(5));
    attack(1, unitcard(302).lv(1).hp(10).at(40));
    place(6, unitcard(301).lv(1).hp(50).at(30));
    b.unit(11, uhp) = 100;
    plan();
    // Blocking the AT 40 attacker saves 40 HP of the player card, the AT 5 one 5.
    EXPECT_EQ(queue(), (Strings{"card:1", "card:6", "command:3", "command:0"}));
}

// The walk and the fight step as they were written before their cells were
// read and written in place and the six blocker entries compared at once:
// each cell checked, one entry after another.
void checkedwalk(Battle& b, const std::function<void()>& leaf) {
    std::function<void(int)> level = [&](int L) {
        for (int v = 0; v <= 6; ++v) {
            if (v > 0) {
                const int s = b.turn * 6 + v - 1;
                if (b.attacker(L) == 0 || b.unit(s, ucard) == 0 || b.unit(s, uwait) == 1) continue;
                bool taken = false;
                for (int p = 0; p <= 5 && !taken; ++p) taken = b.blocker(p) == L + 1;
                if (taken) continue;
                b.blocker(v - 1) = L + 1;
            }
            if (L < 5) level(L + 1);
            else leaf();
        }
    };
    level(0);
}

void checkedfights(Battle& b, const std::function<void()>& fight) {
    const int own = b.turn;
    const int other = 1 - own;
    for (int p = 0; p <= 5; ++p) {
        if (b.blocker(p) <= 0) continue;
        const int a = b.blocker(p) - 1;
        b.actslot(other) = other * 6 + a;
        b.actslot(own) = own * 6 + p;
        b.actability(other) = b.declared(a);
        b.attacker(a) = 0;
        b.declared(a) = 0;
        fight();
    }
    for (int p = 0; p <= 5; ++p) {
        if (b.attacker(p) <= 0) continue;
        b.actslot(other) = other * 6 + p;
        b.actability(other) = b.declared(p);
        b.actslot(own) = playerslot(own);
        b.declared(p) = 0;
        b.attacker(p) = 0;
        fight();
    }
}

// What a walk or a fight step left behind at each leaf or fight, and where
// it stopped: the cells they read and write.
struct Steps {
    std::vector<std::string> seen;
    void note(const Battle& b, const std::string& what) {
        std::string line = what;
        for (int p = 0; p <= 5; ++p)
            line += " " + std::to_string(b.blocker(p)) + "/" + std::to_string(b.attacker(p)) + "/" +
                    std::to_string(b.declared(p));
        for (int k = 0; k <= 2; ++k) line += " s" + std::to_string(b.actslot(k));
        for (int k = 0; k <= 1; ++k) line += " a" + std::to_string(b.actability(k));
        seen.push_back(line);
    }
};

// Boards of random attackers, ready and waiting units, declared actions and
// blocker entries (stale marks, marks of no place, entries past the board),
// on both sides' turns and a turn of neither side; the leaf and the fight
// change the board now and then, as a trial could.
TEST_F(Blocks, TheWalkAndTheFightStepGoAsWithEveryCellChecked) {
    std::mt19937 random(2024);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int turn = round % 50 == 49 ? 2 : round % 2;
        for (int p = 0; p <= 5; ++p) {
            b.attacker(p) = pick(0, 2) == 0 ? 0 : 1;
            b.declared(p) = pick(0, 3);
            b.blocker(p) = pick(0, 9) < 6 ? 0 : pick(0, round % 10 == 9 ? 8 : 6);
        }
        for (int s = 0; s <= 11; ++s) {
            b.unit(s, ucard) = pick(0, 3) == 0 ? 0 : 300;
            b.unit(s, uwait) = pick(0, 3) == 0 ? 1 : 0;
        }
        b.turn = turn;
        b.actslot.fill(0);
        b.actability.fill(0);
        const auto start = std::make_unique<Battle>(b);
        // Both on the same board: what each left at every step and at the end.
        auto run = [&](bool checked) {
            b = *start;
            Steps steps;
            int leaves = 0;
            auto leaf = [&] {
                steps.note(b, "leaf");
                if (++leaves % 7 == 0) b.unit(turn % 2 * 6 + leaves % 6, uwait) = leaves % 2;
            };
            auto fight = [&] {
                steps.note(b, "fight");
                if (b.actslot(0) % 3 == 0) b.attacker(5) = 1;
            };
            try {
                if (checked) {
                    checkedwalk(b, leaf);
                    checkedfights(b, fight);
                } else {
                    blockassignments(b, [&](Battle&) { leaf(); });
                    fightassignment(b, [&](Battle&) { fight(); });
                }
                steps.note(b, "end");
            } catch (const rt::RuntimeError& e) { steps.note(b, "error " + std::to_string(e.number())); }
            return steps.seen;
        };
        const std::vector<std::string> checked = run(true);
        EXPECT_EQ(run(false), checked);
    }
}

// The search as it stood before it kept scores: every leaf fought.
struct EveryLeaf {
    explicit EveryLeaf(Battle& battle) : b(battle) {}
    Battle& b;
    int best[7] = {};
    int fights = 0;          // at every leaf
    int distinctfights = 0;  // at the first leaf of each assignment
    std::map<int, int> seen;

    void walk() {
        blockassignments(b, [this](Battle&) {
            int key = 0;
            for (int p = 5; p >= 0; --p) key = key * 7 + b.blocker(p);
            int before = fakes().fights;
            simblock(b);
            fights += fakes().fights - before;
            if (seen.emplace(key, 1).second) distinctfights += fakes().fights - before;
            if (b.cpuvar1 > b.cpuvar2) {
                for (int p = 0; p <= 5; ++p) best[p] = b.blocker(p);
                b.cpuvar2 = b.cpuvar1;
            }
        });
    }
};

// Six attackers (the player card too) against three ready blockers: the
// search reaches 306 leaves but only 29 assignments.  An assignment reached
// again takes the score of its first trial when that trial drew no random
// number; with a roll in every fight each leaf is fought, as before.  Either
// way the choice, the random stream and the board are those of fighting
// every leaf.
TEST_F(Blocks, AnAssignmentReachedAgainIsFoughtAgainOnlyWhenItsTrialDrew) {
    for (bool rolls : {false, true}) {
        SCOPED_TRACE(rolls ? "every fight rolls" : "no fight rolls");
        resetfakes();
        for (int p = 0; p <= 4; ++p) attack(p, unitcard(300 + p).lv(1).hp(10 + 7 * p).at(5 + 9 * p));
        b.attacker(5) = 1;
        b.declared(5) = 1;
        for (int p = 0; p <= 4; ++p) place(6 + p, unitcard(310 + p).lv(1).hp(12 + 11 * p).at(4 + 6 * p));
        for (int p = 2; p <= 4; ++p) b.unit(6 + p, uwait) = 1;
        b.unit(11, uhp) = 200;
        if (rolls)
            for (int s = 0; s <= 11; ++s) fakes().drawing.insert(s);
        auto start = std::make_unique<Battle>(b);

        rt::fixseed(7);
        plan();
        Strings chosen = queue();
        int fights = fakes().fights;
        double next = rt::Rnd();
        auto after = std::make_unique<Battle>(b);

        b = *start;
        rt::fixseed(7);
        b.nodraw = 1;
        savesnapshot(b);
        b.cpuvar2 = -25555;
        b.attackersave = b.attacker;
        b.declaredsave = b.declared;
        EveryLeaf every(b);
        every.walk();
        loadsnapshot(b);
        Strings expected;
        for (int k = 0; k <= 5; ++k) {
            if (every.best[k] <= 0) continue;
            expected.push_back("card:" + std::to_string(every.best[k] - 1));
            expected.push_back("card:" + std::to_string(6 + k));
        }
        expected.push_back("command:3");
        expected.push_back("command:0");

        EXPECT_EQ(every.seen.size(), 29u);
        EXPECT_EQ(chosen, expected);
        EXPECT_EQ(fights, rolls ? every.fights : every.distinctfights);
        EXPECT_LT(every.distinctfights, every.fights / 5);
        EXPECT_EQ(next, rt::Rnd());
        EXPECT_EQ(after->unit, b.unit);
        EXPECT_EQ(after->actslot, b.actslot);
        EXPECT_EQ(after->actability, b.actability);
        b = *start;
    }
}

}  // namespace
}  // namespace battle::test
