// The effects of a strike that belong to fights rather than to the action:
// the shock wave's excess on the player card, the abilities of a blocked
// attacker, the rewards and costs of taking part in an attack, and the
// effects tested at the end of every strike.  Steps of resolvestrike; U, T
// and A are actslot(side), actslot(1 - side) and actability(side).
#pragma once

#include "battle/rules/battle.h"

namespace battle {

class AbilityMemo;

// m is the strike's memo of the units' abilities (no card or held card has
// changed since it looked them up); the steps that change one forget it.

// The shock wave's excess, then (in a blocked fight) the blocked attacker's
// abilities.  i is left as the last rule that used it set it.
void fighteffects(Battle& b, int side, AbilityMemo& m);
// Taking part in an attack, then the end-of-strike effects.
void strikeendeffects(Battle& b, int side, AbilityMemo& m);

}  // namespace battle
