// The lock of the human's board and the phase banner.
//
// Locked, the human reaches only the card details panel (maincard, its tabs
// maincard3, the description maincard4, the page arrows maincard6) and the
// turn label Label1, which opens the settings only while card(5) is enabled.
// Both walks use the shared counter i: a caller's loop on i does not survive.
#pragma once

#include <string>

#include "battle/rules/battle.h"

namespace battle {

// The screen's controls the player gives input with, disabled: mycard(0..7),
// SetCard(0..6), card(0..11) and command(0..5).
void lockcontrols(const BattleControls& c);

// Disables mycard(0..7), SetCard(0..6), card(0..11) and command(0..5).
// Inline: every fight asks it, and a board without a screen has no control
// to lock.
inline void lockinput(Battle& b) {
    if (b.screen) lockcontrols(*b.screen);
    b.i = 6;  // where the walk on the shared counter ends
}
// Unless the computer gives input (cputurn 1): enables mycard, SetCard, the
// field cards of the slots that hold a unit, and command.  Never disables.
void unlockinput(Battle& b);
// Puts the caption on the banner command2(0), locks the board and starts the
// banner (timermode := timerbanner).
void showphase(Battle& b, const std::string& caption);

}  // namespace battle
