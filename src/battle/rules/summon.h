// Summon permission: may a side put a card into play now?
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Answers in ng (0 allowed, 1 refused) and refusecode (1 WT short, 2
// sacrifice points short, 3 element conditions not met, 4 summons barred for
// the rest of the turn, 5 special-summon conditions not met, 6 WT short for a
// special summon).  Card 0 is refused.  Changes no points and no board.
//
// The summon context lies in gameflag: gffreesummon (1 = a free summon, WT is
// not tested), gfspecialability (the special-summon ability, 0 or less a plain
// summon), gfsummoned (2 = no further summon this turn).  The check rewrites
// gfextrawt, gfextrasacrifice, gfconditionspare and gfconditionfails (1 = the
// special summon's condition fails), which the summon pays from.  The reason
// kept is the last failing test, in the order elements, barred, condition,
// sacrifice, WT.
void summoncheck(Battle& b, int card, int side);

}  // namespace battle
