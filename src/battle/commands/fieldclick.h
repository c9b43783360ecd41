// Clicks on the field slots card(0..11) and on the big card picture, by input
// mode: a unit shown with its ability menu, a summon placed, attackers
// declared, blockers assigned with their refusal rules, a target handed to
// the confirmation prompt.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// The click on field slot `index` (0..11).
void card_Click(Battle& b, int index);
// The double click (it arrives after the click of the same gesture).
void card_DblClick(Battle& b, int index);
// The click on the big card picture: on the description tab, the card shown
// is described as a card (through the preview slot) rather than as the unit.
void maincard_Click(Battle& b);

}  // namespace battle
