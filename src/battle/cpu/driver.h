// The computer's turn driver.  The battle clock calls cpuphase once per tick
// while the computer gives input in the main (0), crystal (2), attack (5) and
// block (6) phases; each call plans at most one move into the action queue
// and replays it at once through the same click handlers a player uses.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// One decision of the computer in input mode phase.  Plans on the live board
// (phases 0, 5 and 6 from the look-ahead copies, which are put back before
// the replay) with the battle clock at 1 ms, then replays the queue; returns
// with the clock's interval as it was.
void cpuphase(Battle& b, int phase);

// Replays queue entry i: "command" presses command(arg), "card" clicks
// card(arg), "mycard" clicks the hand position holding card arg (turning a
// hand of nine or more cards until it is at position 0), "ability" presses
// the ability menu's button of ability arg (paging a menu of four or more).
// Answers false when a page turn never brings the card or ability up, and
// the rest of the queue is then dropped.
bool doaction(Battle& b, int i);

}  // namespace battle
