// The playback of the battle message queue, one line per step of the clock's
// modeplay: sounds, animations, flashes and pauses leave the queue as they
// are played, text lines stay and the message box shows the last four.  At
// the end line the board comes back: dead units are removed, and a saved
// second action or a queued triggered ability is resolved next, or the input
// returns to the player.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Plays the line at msgpos.  At the end line mode goes back to savedmode,
// endmessage runs and the clock's interval becomes 15.
void playmessage(Battle& b);

// The end of a playback: the board's layout back from the cut-in, units
// without HP removed (unitdeath), then the chained action (moderesolve) or the
// board unlocked with the command bar of the mode; the board redrawn.
void endmessage(Battle& b);

// Takes the first queued triggered ability (pendingslot / pendingability) as
// the next action of the same unit against its queued target: moderesolve.
void nextpending(Battle& b);

}  // namespace battle
