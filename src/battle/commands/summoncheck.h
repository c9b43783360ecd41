// Summon permission: may a side put a card into play now?
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Answers in ng (0 allowed, 1 refused) and refusecode (1 WT short, 2
// sacrifice points short, 3 element conditions not met, 4 summons barred for
// the rest of the turn, 5 special-summon conditions not met, 6 WT short for a
// special summon).  Card 0 is refused.  Changes no points and no board.
//
// The summon context lies in gameflag: 8 (1 = a free summon, WT is not
// tested), 20 (the special-summon ability, 0 or less a plain summon), 30 (2 =
// no further summon this turn).  The check rewrites 21 (extra WT), 22 (extra
// sacrifice points), 23 and 24 (1 = the special summon's condition fails),
// which the summon pays from.  The reason kept is the last failing test, in
// the order elements, barred, condition, sacrifice, WT.
void summoncheck(Battle& b, int card, int side);

// The "召喚" and "特殊召喚" commands: checks the selected hand card for turn,
// then marks the free own places in target (yellow and enabled) or shows the
// reason of the refusal.  Loops on the shared counter i.
void marksummon(Battle& b);

}  // namespace battle
