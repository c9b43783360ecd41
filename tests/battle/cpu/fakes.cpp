/*
 * Definitions of the battle functions that the planner and its simulations call, reduced to simple
 * rules a test can predict. They share one Fakes object: a test fills its sets of slots and cards
 * first, the functions read those sets while the planner runs, and the clicks, fights and deaths
 * append to its call log for the test to compare. The marking functions answer through b.target,
 * the summon check through b.ng. The object is static, so its contents last from one test to the
 * next until resetfakes runs.
 */
#include "tests/battle/cpu/fakes.h"

#include "battle/combat/death.h"
#include "battle/combat/fight.h"
#include "battle/commands/checkability.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/marking.h"
#include "battle/commands/summoncheck.h"
#include "battle/rules/piles.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"

namespace battle::test {

// Returns a reference to a function-local static, so the handlers below and the tests work on the
// same object.
Fakes& fakes() {
    static Fakes f;
    return f;
}

// Assigns a fresh value to the same object: references to it stay valid, but iterators into calls
// do not.
void resetfakes() { fakes() = Fakes{}; }

// rfind with position 0 is a starts-with test, so "mycard:2" does not match "card:"; "fight:" and
// "death:" entries drop out.
std::vector<std::string> clicks() {
    std::vector<std::string> v;
    for (const std::string& c : fakes().calls)
        if (c.rfind("command:", 0) == 0 || c.rfind("card:", 0) == 0 || c.rfind("mycard:", 0) == 0) v.push_back(c);
    return v;
}

namespace {

void log(const std::string& what, int n) { fakes().calls.push_back(what + ":" + std::to_string(n)); }

// Clears the whole table first, so marks from an earlier call do not add up and an empty set
// leaves nothing marked.
void mark(Battle& b, const std::set<int>& slots) {
    b.target.fill(0);
    for (int s : slots) b.target(s) = 1;
}

}  // namespace

}  // namespace battle::test

namespace battle {

using test::fakes;

void command_Click(Battle& b, int index) {
    test::log("command", index);
    // The ability menu's "<< 前へ": the window of three moves back one entry.
    if (fakes().menu && index == 3) {
        // The list ends at its first 0 entry, or after 50 entries.
        int count = 0;
        while (count <= 49 && b.abilitylist(count) != 0) ++count;
        // The search starts at 1, so p stays 0 when the window begins at the first entry, and also
        // when its entry is not found.
        int p = 0;
        for (int k = 1; k < count; ++k)
            if (b.abilitylist(k) == b.abilityshown(0)) p = k;
        // Stepping back from the first entry wraps to the last: with five entries and p = 0 the
        // window becomes entries 4, 0 and 1.
        p = p == 0 ? count - 1 : p - 1;
        for (int n = 0; n <= 2; ++n) b.abilityshown(n) = b.abilitylist((p + n) % count);
    }
}

void card_Click(Battle&, int index) { test::log("card", index); }

void mycard_Click(Battle& b, int index) {
    test::log("mycard", index);
    // Position 7 of a hand of nine or more cards turns the hand by one card.
    if (index == 7 && b.hand(b.turn, 8) > 0) rotatehand(b, b.turn);
}

void checkability(Battle& b, int slot, int code) {
    b.target.fill(0);
    b.pendingslot.fill(0);
    b.pendingability.fill(0);
    // With side 1 to move, other is 0 and code 4 looks at slots 0 to 4. The player card's slot is
    // left out there, while code 20 takes in all twelve slots.
    int other = 1 - b.turn;
    if (code == 30) b.target(slot) = 1;
    if (code == 4)
        for (int p = 0; p <= 4; ++p)
            if (b.unit(other * 6 + p, ucard) > 0) b.target(other * 6 + p) = 1;
    if (code == 20)
        for (int s = 0; s <= 11; ++s)
            if (b.unit(s, ucard) > 0) b.target(s) = 1;
}

void markitemtargets(Battle& b, int) { test::mark(b, fakes().itemusers); }
void markequip(Battle& b, int) { test::mark(b, fakes().equiptargets); }
void markcrystal(Battle& b) { test::mark(b, fakes().crystalplaces); }

void summoncheck(Battle& b, int card, int) {
    // Card 0, meaning no card, is refused like the cards in the refused set.
    b.ng = (card == 0 || fakes().refused.count(card)) ? 1 : 0;
    b.refusecode = b.ng == 1 ? 1 : 0;
}

void resolvebattle(Battle& b) {
    fakes().fights += 1;
    int side = b.actplayer;
    int actor = b.actslot(side);
    int target = b.actslot(1 - side);
    test::fakes().calls.push_back("fight:" + std::to_string(actor) + "," + std::to_string(target));
    int action = b.actability(side);
    int times = 1;
    // Random numbers are drawn for listed slots alone, so other fights leave the generator's
    // sequence untouched.
    if (fakes().drawing.count(actor) || fakes().drawing.count(target)) times = rt::Rnd() < 0.5 ? 1 : 2;
    // A fight without an action, or with an empty slot, is still counted and logged, but no blow
    // is struck.
    if (action != 0 && b.unit(actor, ucard) > 0 && b.unit(target, ucard) > 0) {
        int at = 0;
        getat(b, actor, at);
        b.unit(target, uhp) -= at * times;
        // The blow back uses the target's plain AT, never doubled. HP may end at or below zero;
        // the slot is emptied by unitdeath, not here.
        if (action == 1 && !isplayerslot(target) && b.unit(target, uhp) > 0) {
            getat(b, target, at);
            b.unit(actor, uhp) -= at;
        }
    }
    if (b.unit(actor, ucard) > 0) b.unit(actor, uwait) = 1;
}

void unitdeath(Battle& b, int slot) {
    test::log("death", slot);
    // Clears the unit's 26 columns and also the place's six state columns, the crystals in column
    // 0 among them.
    for (int c = 0; c <= 25; ++c) b.unit(slot, c) = 0;
    for (int c = 0; c <= 5; ++c) b.slotstate(slot, c) = 0;
}

}  // namespace battle
