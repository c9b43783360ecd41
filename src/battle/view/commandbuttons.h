// The look of the command bar: the six captioned labels command(0..5) under
// the board and the card details panel above them.  These routines only hide,
// caption and colour them; what a press does is the commands' (command_Click
// in commands/commandbar.h).
#pragma once

#include "battle/rules/battle.h"
#include "platform/controls.h"

namespace battle {

// Hides the card details panel, clears the bar and shows the phase button of
// the current mode.
void resetcommands(Battle& b);
// Hides the six buttons (their captions stay), gives them the light-grey look
// and shows the phase button of the current mode.
void setcommands(Battle& b);
// Hides the six buttons, blanks their captions and gives them the light-grey look.
void clearcommands(Battle& b);
// Shows the phase button of the current mode in the light-grey look, if the
// mode has one.
void showphasebutton(Battle& b);

// The label of command(k), k 0..5, or null when the screen has none there.
platform::Label* commandbutton(Battle& b, int k);

// The phase button of a mode: the index of the button and its caption, or
// index -1 for a mode without one.
struct PhaseButton {
    int index = -1;
    const char* caption = "";
};
PhaseButton phasebutton(int mode);

}  // namespace battle
