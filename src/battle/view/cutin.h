// The fighters' cut-in of a fight: the two fighters drawn large on the work
// picture MainPic over the board, from the clean copies kept in the
// off-screen picture Back at (800, 0) for the acting side and (800, 200) for
// the other.  Without the screen's controls nothing is drawn.
#pragma once

#include "battle/rules/battle.h"
#include "battle/view/controls.h"
#include "platform/controls.h"

namespace battle {

// Hides the board, the hand (noting in handshown which positions were
// visible), the command bar and the card panel, and shows MainPic with the
// actor (cutincard of actslot(actplayer)) and its target as the fighters.
// Uses the shared counter i.
void showcutin(Battle& b);

// The big picture of the card that stood in the slot when the action began
// (a dark grey box for an empty slot), outlined in white, drawn into maincard
// and copied into Back at (800, y).
void fighterpicture(Battle& b, int slot, int y);

// True while the cut-in covers the board: field slot card(0) is hidden.
// Inline: every strike asks it, and a board without a screen answers false
// at once.
inline bool cutinshowing(const Battle& b) {
    if (!b.screen) return false;
    const platform::Control* c = b.screen->card[0];
    return c && !c->Visible();
}

// The screen's panel tabs and page arrows hidden.
void hidetabs(const BattleControls& c);

// Hides the card details panel's tabs and page arrows for the fight.
// Inline, as the two below: every fight asks them, and a board without a
// screen has nothing to hide or show.
inline void hidepaneltabs(Battle& b) {
    if (b.screen) hidetabs(*b.screen);
}

// Shows the message box, where the fight's lines are played.
inline void showfightmessages(Battle& b) {
    if (b.screen)
        if (platform::Control* m = b.screen->message) m->Visible(true);
}

}  // namespace battle
