/*
 * Scores one equipment card by trying it on each marked slot, restoring the look-ahead copies
 * between trials, and hands the best gain to planuses through cpuvar1 and cpuvar4.
 */
#include "battle/cpu/equipsim.h"

#include "battle/combat/death.h"
#include "battle/commands/marking.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/stats.h"

namespace battle {

void simequip(Battle& b, int e) {
    int before = boardvalue(b, WtTerm::equipment);
    markequip(b, e);
    int best = 12;
    int bestscore = 0;
    for (int t = 0; t <= 11; ++t) {
        if (b.target(t) == 0) continue;
        // Undoes the previous trial, so each score compares with the one value in before; the
        // marks in target are outside the copies and survive.
        loadsnapshot(b);
        const int was = ask::maxhp(b, t);
        // The held-card column of the card's equipment slot, its pile code and its mode.
        const int held = heldcolumn(b.carddata(e, cslot));
        b.unit(t, held) = e;
        b.unit(t, upileof(held)) = b.turn;
        b.unit(t, umodeof(held)) = 0;
        const int now = ask::maxhp(b, t);
        damageunit(b, t, was - now);
        for (int j = 0; j <= 11; ++j)
            if (b.unit(j, ucard) > 0 && b.unit(j, uhp) <= 0) unitdeath(b, j);
        // With before at 400, a trial board worth 430 scores 30.
        I16 score = boardvalue(b, WtTerm::equipment);
        score -= before;
        if (score > bestscore) {
            bestscore = score;
            best = t;
        }
    }
    // The copies leave out cpuvar1 and cpuvar4, so the restore below keeps both results.
    b.cpuvar4 = best;
    b.cpuvar1 = bestscore;
    loadsnapshot(b);
}

}  // namespace battle
