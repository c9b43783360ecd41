// The battle clock: the battle screen's timer tick.  Every tick does one
// small step and returns: a step of the phase banner's slide, a step of the
// pause after a computer move, or one step of the phase machine in mode
// (turn start, WT and draw, passive bonuses, one start-of-turn effect, the
// crystal phase's set-up, an action resolved, one message line played, one
// fight started, the count-down after the battle).  In the input phases it
// waits for the human's clicks or calls the computer player once per tick.
//
// The platform never re-enters a timer's handler, so no step starts while an
// animation of the step before waits inside.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

void Timer1_Timer(Battle& b);

// Ticks the phase machine counts in modeend before it leaves the battle.
inline constexpr int endticks = 100;

}  // namespace battle
