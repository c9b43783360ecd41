// The computer's equipment trials: what one equipment card of the hand would
// gain on the best unit it may be attached to.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Attaches equipment card e (as plain equipment of turn, in its own column)
// to every unit markequip allows, each time on the board restored from the
// look-ahead copies (which must hold the live board; nodraw 1); the unit
// loses the HP the card takes off its MAX HP and units left without HP are
// removed.  cpuvar1 := the best score against the board before (0 when none
// scores above 0), cpuvar4 := its slot (12 = none; the lower slot wins a
// tie).  No WT is paid and the hand is not touched.  The board is restored
// at the end; target keeps the marks of markequip.
void simequip(Battle& b, int e);

}  // namespace battle
