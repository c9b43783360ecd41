// The unit row of a card put into a slot, and the preview of a card that is
// not on the field: slot previewslot holds its row, so that the rule queries
// (getat, getmaxhp, unithastype, ...) answer for it as for a unit.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Writes the unit row of a card just put into the slot: the card, the wait
// flag 1, the card's LV and equip level and 0 turns on the field.  The HP is
// the caller's.
void unitrow(Battle& b, int slot, int card);

// Puts the card into the preview slot: its unit row and the card's HP.
void previewcard(Battle& b, int card);

}  // namespace battle
