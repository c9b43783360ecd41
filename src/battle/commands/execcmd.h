// The command a confirmation prompt offered, carried out when its confirm
// button ("ＯＫ" or "クリスタルセット") is pressed, in the current mode: the
// move to the attack phase (0), a crystal (2), an equipment card (4), the
// declared attack (5), the blocks (6), a sacrifice (8), the card picker's
// result (9), a confirmed ability (3), its second target (10), the user of a
// hand card (11).  Refuses nothing: the prompt offered the button only when
// the command was allowed.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

void execcmd(Battle& b);

}  // namespace battle
