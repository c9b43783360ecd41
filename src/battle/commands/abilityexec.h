// The confirmed ability commands: the user of a hand card (mode 11), the
// ability with its first target (mode 3) and the second target of an ability
// that needs two (mode 10).  Costs are paid here; the ability then resolves
// through the battle message queue (beginaction), is declared for the coming
// attack, or opens the card picker.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Mode 11: the unit in selslot plays the selected hand card.
void execuser(Battle& b);
// Mode 3: actability(turn) of actslot(turn) on the target in selslot.
void execability(Battle& b);
// Mode 10: the second target in selslot.
void execsecond(Battle& b);

}  // namespace battle
