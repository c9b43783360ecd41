// The computer's look-ahead copies of the board.  Before it plans, the
// computer copies the board into the *save fields of the battle state; every
// trial move runs on the live board and is undone by copying them back.
//
// The copy holds, for slots 0..11, the unit rows, crystals, status counters
// and modifiers; for both sides the draw piles, hands (rows 0 and 1),
// graveyards, field effects, auras, WT, sacrifice points and last sacrificed
// card; the flags (gameflag, and gameflag2 element 100 only); the set zone and
// abilityswap.  Slots 12 and 13, hand row 2, the marks, the pending targets,
// the message queue and everything else are left out.
#pragma once

#include "battle/rules/state.h"

namespace battle {

// Board -> look-ahead copies.
void savesnapshot(BattleState& b);
// Look-ahead copies -> board.
void loadsnapshot(BattleState& b);

}  // namespace battle
