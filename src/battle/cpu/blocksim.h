// The computer's block trials: the whole fight step of one assignment of
// blockers, played on the live board and undone.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Fights the assignment in blocker as the battle's fight step would (the
// blocked pairs by the blocker's place, then every unblocked attacker against
// the player card of turn), removing the units left without HP after each
// fight, and leaves in cpuvar1 the board's value from the side of turn after
// the fights less its value before.  Requires mode 6 (otherwise a silent stop)
// and nodraw 1, with the look-ahead copies and attackersave / declaredsave
// holding the live board.  Restores the board, attacker and declared from the
// copies; blocker keeps the assignment; unitcursor is 0.
void simblock(Battle& b);

// The same with the board's value before the fights already known, and ng as
// asking it would have left it.
void simblock(Battle& b, int32_t before);

// The same with the figures of the board value after the fights taken from
// the decision's memo where they stand (cpu/valuation.h).
class BlockValueMemo;
void simblock(Battle& b, int32_t before, BlockValueMemo& memo);

// Removes every unit of slots 0..11 left with HP below 1, lowest slot first.
void cleardead(Battle& b);

}  // namespace battle
