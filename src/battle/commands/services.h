// Routines of the card panel that the player commands call but that the game
// does not hold yet.
//
// Declared weak: while one is missing its address is null and the commands
// use the stand-in of looks.h instead.  A weak reference does not pull a
// definition out of a library, so once the routine exists, drop its
// declaration here and include the routine's own header.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Opens the card panel on the card of a field slot (0..11, card its unit's
// card) or of the preview slot 13 (any card); records the slot and card shown
// in selslot and selcard.  Shows nothing while nodraw is 1; a face-down unit of
// the other side is not shown (the panel closes through resetcommands).
[[gnu::weak]] void showinfo(Battle& b, int slot, int card);

}  // namespace battle
