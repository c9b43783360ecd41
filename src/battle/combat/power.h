// The power and element of one participant's action: the base power chosen by
// the ability number, the magic boosts, the modifiers of a single physical
// blow (charge, flight, fight-phase bonuses, attack elements, criticals,
// slayers, immunities) and the type immunities that hold for every action.
// A positive power is damage, a negative power healing.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

class AbilityMemo;

// A power never goes beyond this many points either way: stacked doublings
// (a charged blow of 1000 against a weak, frozen slayer target) would not fit
// the 16-bit counters the damage passes through.
inline constexpr int powerlimit = 9999;

// v held within -powerlimit..powerlimit.
inline int cappower(long long v) {
    if (v > powerlimit) return powerlimit;
    if (v < -powerlimit) return -powerlimit;
    return static_cast<int>(v);
}

// Power of the ability used by actslot(side) on actslot(1 - side), into
// strikepower() (the counter i);
// its element into element (0 none, 1..9, 11, 13 recovery); hitflag 1 when
// attack elements against the target's resistances changed the power of a
// physical blow.  May queue lines at msgpos, spend the acting unit's charge
// and the acting side's certain roll.  Leaves j at 7 and ng as the queries
// leave it.
void abilitypower(Battle& b, int ability, int side);
// The same, with the caller's memo of the two units' abilities (no card or
// held card has changed since it looked them up).
void abilitypower(Battle& b, int ability, int side, AbilityMemo& m);

}  // namespace battle
