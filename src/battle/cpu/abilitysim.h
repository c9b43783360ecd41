// The computer's ability and magic trials: which abilities, magic cards and
// equipment cards its units may use now, and what one ability or magic card
// would gain on its best target.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Rebuilds cpumoves for the side in turn: per own place 0..5 list 0 the
// abilities the unit may use now and the computer may aim, list 1 the magic
// cards of the hand the unit may play, list 2 (place 5 only) the equipment
// cards of the hand; each list packed from entry 0 and ended by a 0.  Leaves
// selslot, selhand, abilitylist, target and ng as its last question did.
void listmoves(Battle& b);

// Plays ability a from slot src on every slot it may be aimed at, each time
// on the board restored from the look-ahead copies (which must hold the live
// board; nodraw 1), and scores the board after each try against the board
// before.  cpuvar1 := the best score (0 when no try scores above 0), cpuvar4
// := its target slot (12 = none; the lower slot wins a tie).  The board is
// restored at the end; actslot, actability, useability, target and the
// message queue keep what the last try left.
void simability(Battle& b, int src, int a);

}  // namespace battle
