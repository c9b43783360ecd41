// The lists of the effect table, one per file of bodies in this folder, and
// the table built from them.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "battle/combat/effects.h"

namespace battle::effectgroups {

std::span<const EffectEntry> ailments();  // ailments.cpp: ailments and their cures
std::span<const EffectEntry> statuses();  // statuses.cpp: status effects, action statuses, field effects
std::span<const EffectEntry> stats();     // stats.cpp: AT, HP and LV changes
std::span<const EffectEntry> removals();  // removals.cpp: deaths, returns to the hand, the user's end
std::span<const EffectEntry> cards();     // cards.cpp: draws, piles, hands, equipment, copies
std::span<const EffectEntry> points();    // points.cpp: WT, sacrifice points, crystals, summoning

// The table of ability numbers 0..999 from the lists: an entry of a number
// outside 0..999, without a body, or of a number already listed throws
// std::logic_error naming the number.
std::array<EffectBody, 1000> buildtable(std::initializer_list<std::span<const EffectEntry>> lists);

}  // namespace battle::effectgroups
