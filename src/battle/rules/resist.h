// How a unit meets an element: its resistance code, and the guard of the
// status-effect abilities.
//
// Elements: 1 炎, 2 氷, 3 雷, 4 風, 5 水, 6 地, 7 聖, 8 毒, 9 闇, 10 死, 11 ST異常,
// 12 ST効果, 13 recovery (no card column), 0 none.
#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"
#include "battle/rules/queries.h"

namespace battle {

// Resistance codes.
enum Resist : int {
    resistnormal = 0,  // D
    resistweak = 1,    // D * 2
    resistnull = 2,    // 0
    resistabsorb = 3,  // -D: the damage heals
    resisthalf = 4,    // Int(D / 2)
};

// The resistance code 0..4 of the unit in slot 0..13 to element 0..13.
// Clears ng, as its type queries do, for every element.
void unitresist(Battle& b, int slot, int element, IntRef result);
// The same with the unit's abilities already gathered.
void unitresist(Battle& b, int slot, int element, IntRef result, const UnitAbilities& abilities);
// The code as a value, with the cache's set of the slot known (one that
// answers every question).
int unitresist(Battle& b, int slot, int element, const AbilityCache::Set& set);

// The line stresist queues when the guard refuses.
inline constexpr const char* stresistline = "ＳＴ効果耐性によって効かなかった！";

// The target's code for ST効果 in the current action (0 when the target stands
// on the acting unit's side); queues stresistline when it is above 0.
void stresist(Battle& b, IntRef result);

}  // namespace battle
