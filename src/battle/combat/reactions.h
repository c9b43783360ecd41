// What a strike does beyond its damage: the reactions of the damaged unit,
// the side effects of magic on its user and the additional effects of a
// single physical blow.  Steps of resolvestrike, in this order; U, T and A
// are actslot(side), actslot(1 - side) and actability(side), read afresh.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

class AbilityMemo;

// The damaged unit's reactions to the blow of d points (damage path only);
// m is the strike's memo of the units' abilities (no card or held card has
// changed since it was made).
void blowreactions(Battle& b, int side, int d, AbilityMemo& m);
// The side effects of a magic on its user (no miss).
void magicsideeffects(Battle& b, int side);
// The additional effects of a single physical blow (no miss); d is the value
// the ability's effect left; m as for blowreactions.  The drain loops on i
// and leaves it at 3.
void blowadditions(Battle& b, int side, int d, AbilityMemo& m);

}  // namespace battle
