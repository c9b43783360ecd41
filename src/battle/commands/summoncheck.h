// Summon permission: may a side put a card into play now?
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Answers in ng (0 allowed, 1 refused) and refusecode (1 WT short, 2
// sacrifice points short, 3 element conditions not met, 4 summons barred for
// the rest of the turn, 5 special-summon conditions not met, 6 WT short for a
// special summon).  Card 0 is refused.  Changes no points and no board.
void summoncheck(Battle& b, int card, int side);

}  // namespace battle
