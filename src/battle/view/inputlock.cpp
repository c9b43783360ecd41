/*
 * Switches the player's controls off and on and starts the phase banner, which locks the board
 * before it runs. Missing controls are skipped.
 */
#include "battle/view/inputlock.h"

#include "battle/view/controls.h"
#include "platform/controls.h"

namespace battle {

namespace {

void enable(platform::Control* c, bool on) {
    if (c) c->Enabled(on);
}

}  // namespace

void lockcontrols(const BattleControls& c) {
    for (int n = 0; n <= 7; ++n) enable(c.mycard[n], false);
    for (int n = 0; n <= 6; ++n) enable(c.SetCard[n], false);
    for (int n = 0; n <= 11; ++n) enable(c.card[n], false);
    for (int n = 0; n <= 5; ++n) enable(c.command[n], false);
}

// On the computer's turn this returns before the loops, so i is untouched; otherwise i ends at 6,
// the value lockinput leaves too.
void unlockinput(Battle& b) {
    if (b.cputurn == 1) return;
    const BattleControls& c = ctl(b);
    for (b.i = 0; b.i <= 7; ++b.i) enable(c.mycard[b.i], true);
    for (b.i = 0; b.i <= 6; ++b.i) enable(c.SetCard[b.i], true);
    for (b.i = 0; b.i <= 11; ++b.i)
        if (b.unit(b.i, ucard) > 0) enable(c.card[b.i], true);
    for (b.i = 0; b.i <= 5; ++b.i) enable(c.command[b.i], true);
}

// The banner control command2(0) is not among those locked, and i is 6 afterwards.
void showphase(Battle& b, const std::string& caption) {
    if (ctl(b).command2[0]) ctl(b).command2[0]->Caption(caption);
    lockinput(b);
    b.timermode = timerbanner;
}

}  // namespace battle
