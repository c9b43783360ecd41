/*
 * Plays one phase for the computer in two stages: planning fills a queue of virtual clicks, then
 * the queue is replayed through the click handlers of the command bar, the hand and the field.
 * Each phase has its own routine that decides which planners to run, and falls back on the phase
 * button when nothing was planned. In the main, attack and block phases the planners may try moves
 * on the live board, so it is saved before planning and restored before the first click. The queue
 * lives in cpucmd and cpuarg, and cpuvar1 carries figures between the steps.
 */
#include "battle/cpu/driver.h"

#include <algorithm>
#include <string>

#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "battle/commands/marking.h"
#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/trace.h"
#include "battle/view/controls.h"
#include "platform/controls.h"

namespace battle {

namespace {

// The crystal phase is left out, so its plan runs without a snapshot and nothing is restored
// afterwards.
bool trialphase(int phase) { return phase == modemain || phase == modeattack || phase == modeblock; }

// The replay stops at the first empty verb, so an empty entry 0 means no move at all.
bool queueempty(const Battle& b) { return b.cpucmd(0).empty(); }

// Crystal phase: a crystal while WT is plentiful or crystals are few.
void crystalphase(Battle& b) {
    int side = b.turn;
    b.cpuvar1 = 0;
    int crystals = 0;
    for (int p = 0; p <= 4; ++p) crystals += b.slotstate(slotof(side, p), sscrystals);
    crystals += 2 * b.slotstate(playerslot(side), sscrystals);
    int w = b.wt(side);
    // With 45 WT a crystal is planned at 23 crystals but not at 24. From 10 to 20 WT the crystal
    // count does not matter, while 21 WT needs fewer than 19; below 10 nothing is planned.
    if (w >= 60 || (w >= 40 && crystals < 24) || (w >= 20 && crystals < 19) || (w >= 10 && w <= 20)) b.cpuvar1 = 1;
    if (b.cpuvar1 == 1) cpuplan(b, plancrystal);
    if (queueempty(b)) queueclick(b, clickcommand, buttonphase);
    markcrystal(b);
}

// Main phase: summon, then an ability, magic or equipment, then discards;
// the first of them that plans a move is the decision, else the phase ends.
void mainphase(Battle& b) {
    int side = b.turn;
    b.cpuvar1 = 0;
    for (int p = 0; p <= 4; ++p)
        if (b.unit(slotof(side, p), ucard) > 0) b.cpuvar1 += 1;
    // Fewer than 5 means one of the places 0..4 is free to summon to.
    if (b.cpuvar1 < 5) cpuplan(b, plansummon);
    int enemy = b.g->enemy;
    if (queueempty(b) && b.g->enemydata(enemy, enmainmoves) == 1) cpuplan(b, planuse);
    // The hand is packed from position 0, so a card at position 7 means at least eight cards;
    // position 2 below likewise means at least three.
    if (queueempty(b) && b.hand(side, 7) > 0) cpuplan(b, plandiscard);
    if (queueempty(b) && b.sacrifice(side) < b.g->enemydata(enemy, endiscardbelow) && b.hand(side, 2) > 0)
        cpuplan(b, plandiscard);
    if (queueempty(b)) {
        queueclick(b, clickcommand, buttonphase);
        queueclick(b, clickcommand, buttonfirst);
    }
}

// Attack phase: some ready units stay back against a strong opposing field.
void attackphase(Battle& b) {
    int side = b.turn;
    int other = 1 - side;
    b.reserve = 0;
    int units = 0;
    int strongest = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(other, p);
        if (b.unit(s, ucard) > 0) units += 1;
        const int at = ask::at(b, s);
        if (at > strongest) strongest = at;
    }
    // Later tests override earlier ones, so their order matters. Only five places are counted, so
    // the first always holds and 2 is the starting value: 4 units give 2, 3 give 1, and a single
    // unit gives 1 only if the strongest value is above 25.
    if (units <= 5) b.reserve = 2;
    if (units <= 3) b.reserve = 1;
    if (units <= 1) b.reserve = strongest > 25 ? 1 : 0;
    int readyunits = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(side, p);
        if (b.unit(s, ucard) > 0 && b.unit(s, uwait) == 0) readyunits += 1;
    }
    // With 3 ready units against 4 opposing ones, 3 - 2 leaves 1 for the attack. At 0 or less no
    // attack is planned and only the phase clicks are queued.
    b.cpuvar1 = readyunits - b.reserve;
    if (b.cpuvar1 > 0) cpuplan(b, planattack);
    queueclick(b, clickcommand, buttonphase);
    queueclick(b, clickcommand, buttonfirst);
}

// Cards in the hand row of side, up to the first empty position.
int handcount(const Battle& b, int side) {
    int n = 0;
    while (n <= b.hand.upper1 && b.hand(side, n) != 0) ++n;
    return n;
}

int abilitycount(const Battle& b) {
    int n = 0;
    while (n <= b.abilitylist.upper && b.abilitylist(n) != 0) ++n;
    return n;
}

bool clickhandcard(Battle& b, int card) {
    int side = b.turn;
    if (b.hand(side, 8) > 0) {
        // Position 7 is the page marker: turn the hand until the card is first.
        int turns = handcount(b, side);
        // The limit was counted before the first turn: with nine cards, nine turns are allowed,
        // then a card that never came first gives false instead of an endless loop.
        while (b.hand(side, 0) != card) {
            if (turns-- <= 0) return false;
            mycard_Click(b, 7);
        }
        mycard_Click(b, 0);
        return true;
    }
    for (int k = 0; k <= 7; ++k) {
        if (b.hand(side, k) == card) {
            mycard_Click(b, k);
            // Stops at the first match, since the click may change the hand; a second copy of the
            // card must not be clicked too. A card that is not found clicks nothing and still
            // answers true.
            break;
        }
    }
    return true;
}

bool pressability(Battle& b, int ability) {
    // An entry at index 3 means more abilities than the three buttons show, so the menu has to be
    // moved first. With three or fewer, the list index is the button index.
    if (b.abilitylist(3) > 0) {
        // capprev moves the menu back one ability until it shows first.
        int turns = abilitycount(b);
        while (b.abilityshown(0) != ability) {
            if (turns-- <= 0) return false;
            command_Click(b, buttonprev);
        }
        command_Click(b, 0);
        return true;
    }
    for (int k = 0; k <= 2; ++k) {
        if (b.abilitylist(k) == ability) {
            command_Click(b, k);
            break;
        }
    }
    return true;
}

}  // namespace

bool doaction(Battle& b, int i) {
    const std::string& verb = b.cpucmd(i);
    int arg = b.cpuarg(i);
    trace("click", verb, arg);
    if (verb == clickcommand) {
        command_Click(b, arg);
    } else if (verb == clickcard) {
        card_Click(b, arg);
    } else if (verb == clickhand) {
        return clickhandcard(b, arg);
    } else if (verb == clickability) {
        return pressability(b, arg);
    }
    // An unknown verb does nothing and counts as done, so the queue goes on.
    return true;
}

void cpuphase(Battle& b, int phase) {
    b.cpuvar1 = 0;
    b.cpucount = 0;
    platform::Timer* timer = ctl(b).Timer1;
    int interval = timer ? timer->Interval() : 0;
    // Leftover clicks from an earlier phase would otherwise make queueempty report a plan that was
    // not made now.
    if (timer) timer->Interval(1);
    // Every virtual click of the queue is cleared.
    std::fill(b.cpuarg.data(), b.cpuarg.data() + b.cpuarg.size, rt::I16(0));
    for (std::string* c = b.cpucmd.data(); c != b.cpucmd.data() + b.cpucmd.size; ++c) c->clear();
    bool trial = trialphase(phase);
    if (trial) savesnapshot(b);
    switch (phase) {
        case modecrystal: crystalphase(b); break;
        case modemain: mainphase(b); break;
        case modeattack: attackphase(b); break;
        case modeblock: cpuplan(b, planblock); break;
        default: break;
    }
    // Must come before the replay: the clicks have to act on the real position, not on what the
    // last trial left.
    if (trial) loadsnapshot(b);
    if (timer) timer->Interval(interval);
    for (int n = 0; n <= b.cpucmd.upper && !b.cpucmd(n).empty(); ++n) {
        bool ok = doaction(b, n);
        // Cleared only after the action, which reads the verb by reference. When a click fails,
        // the rest of the plan is dropped, as it was made for a position that was not reached.
        b.cpucmd(n).clear();
        if (!ok) {
            for (int rest = n + 1; rest <= b.cpucmd.upper; ++rest) b.cpucmd(rest).clear();
            break;
        }
    }
}

}  // namespace battle
