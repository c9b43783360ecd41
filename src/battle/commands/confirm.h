// The confirmation step of every command that changes the battle for good:
// what is about to happen in the message box, red frames on the cards it
// concerns, the confirm button on command(0) (only when the command is
// allowed) and " キャンセル " on command(5).  Changes nothing in the battle but
// the marks it renews and useability.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// The prompt of the current mode (0 attack phase, 2 crystal, 3 and 10 ability
// target, 4 equipment, 5 attackers, 6 blockers, 8 sacrifice, 9 end of the card
// choice, 11 user of a hand card; any other mode offers only the cancel).
void confirmcmd(Battle& b);

}  // namespace battle
