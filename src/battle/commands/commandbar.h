// The command bar: six captioned labels command(0..5) under the board that
// serve as the battle's buttons.  A press acts on the caption the button
// carries at that moment, hidden or not, so the same index means different
// commands at different moments; the human, the battle clock and the
// computer player all press through command_Click.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// The press of command(index), index 0..5.
void command_Click(Battle& b, int index);

// Hides the card details panel, clears the bar and shows the phase button of
// the current mode.
void resetcommands(Battle& b);
// Hides the six buttons (their captions stay), gives them the light-grey look
// and shows the phase button of the current mode.
void setcommands(Battle& b);
// Hides the six buttons, blanks their captions and gives them the light-grey look.
void clearcommands(Battle& b);
// The second half of " キャンセル ": takes the board back by mode.
void cancelmode(Battle& b);

// Drops the selection of a hand card, unit or set slot: back to the main
// mode with an empty bar and the board redrawn.
void resetselect(Battle& b);

// The hand limit at the move to the attack phase: seven cards, ten while the
// player card of turn has ability 350.  Over it, shows the four-line refusal
// and answers false.
bool handlimit(Battle& b);

// The phase button of a mode: the index of the button and its caption, or
// index -1 for a mode without one.
struct PhaseButton {
    int index = -1;
    const char* caption = "";
};
PhaseButton phasebutton(int mode);

}  // namespace battle
