// The abilities that bind a unit in the attack and block phases and in the use
// of abilities, each family under one name.  The rules that enforce them (the
// attack phase's forced attackers, the attack and block clicks, canuse) ask for
// these lists, and the content test holds every member's description to what
// the family does, so a text cannot say the opposite of the rule.
#pragma once

#include <array>

namespace battle::families {

// Joins every attack phase while it is ready, and cannot be withdrawn.
inline constexpr std::array mustattack{263, 334};

// May use no ability at all.
inline constexpr std::array noability{263};

// Is never accepted as an attacker.
inline constexpr std::array noattack{269, 610, 693};

// Is never accepted as a blocker: 345 and 684 only while the unit is ready,
// 269 and 610 whichever side it stands on.
inline constexpr std::array noblockready{269, 345, 684};
inline constexpr std::array noblock{610};

// Attacks and blocks only while no other own unit stands beside it.
inline constexpr int alone = 374;

// Attacks and blocks only while two or more own units are demons.
inline constexpr int withdemons = 380;

// Is made to wait when the attack phase starts, so it never attacks.
inline constexpr int waitsatattack = 328;

}  // namespace battle::families
