// The effect of the ability in use on the card chosen in the card picker
// (selhand 0..7; 8 = the choice was stopped), shown at once in the message
// box; then the hand is put back and the board returns to mode 0.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

void pickresult(Battle& b);

}  // namespace battle
