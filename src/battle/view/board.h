// Drawing of the board from the battle state: field slots, hand, set zone and
// the two player panels.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

void drawfield(Battle& b);
void drawhand(Battle& b);
void drawsetcards(Battle& b);
void drawplayerdata(Battle& b);

}  // namespace battle
