// The abilities that bind a unit in the attack and block phases and in the use
// of abilities, each family under one name.  The rules that enforce them (the
// attack phase's forced attackers, the attack and block clicks, canuse) ask for
// these lists, and the content test holds every member's description to what
// the family does, so a text cannot say the opposite of the rule.
#pragma once

#include <array>

#include "battle/rules/abilities.h"

namespace battle::families {

// Joins every attack phase while it is ready, and cannot be withdrawn.
inline constexpr std::array mustattack{ab::incompetent, ab::heavyarmour};

// May use no ability at all.
inline constexpr std::array noability{ab::incompetent};

// Is never accepted as an attacker.
inline constexpr std::array noattack{ab::coward, ab::sloth, ab::guardonly};

// Is never accepted as a blocker: 345 and 684 only while the unit is ready,
// 269 and 610 whichever side it stands on.
inline constexpr std::array noblockready{ab::coward, ab::attackonly, ab::singlecharge};
inline constexpr std::array noblock{ab::sloth};

// Attacks and blocks only while no other own unit stands beside it.
inline constexpr int alone = ab::solitary;

// Attacks and blocks only while two or more own units are demons.
inline constexpr int withdemons = ab::packleader;

// Is made to wait when the attack phase starts, so it never attacks.
inline constexpr int waitsatattack = ab::sluggish;

}  // namespace battle::families
