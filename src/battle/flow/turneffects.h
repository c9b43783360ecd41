// Start-of-turn effects: poison and regeneration, a doom that runs out, a
// jump that lands, a trance that ends, abilities whose conditions no longer
// hold, milling, pollution and automatic knock-outs.  One effect at a time:
// each writes its script into the message queue and starts its playback, and
// the clock asks for the next only when the playback has ended.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Effect kinds of unitturneffect.
enum TurnEffect : int {
    turnpoison = 1,
    turnregen = 2,
    turndoom = 3,
    turnjump = 4,
    turntrance = 5,
    turnnofire = 6,      // ab::firechaos: fewer than two other fire units
    turnnowater = 7,     // 318
    turnnowind = 8,      // 319
    turnnoearth = 9,     // 320
    turnemptydeck = 10,  // ab::decayingbody with nothing left to mill
    turnmill = 11,       // ab::decayingbody
    turncontract = 12,   // ab::lifespan: eight turns on the field
    turnalone = 13,      // ab::earthchild: no other earth unit
    turnpollution = 14,
    turnvanish = 15,  // ab::sloth at LV 0 or below
    turnautoko = 16,
    turnnohp = 17,  // a player card left without HP by the turn start
};

// Runs the start-of-turn checks 0..14 of the unit in the slot from
// effectstep on, until one fires (effectstep then names the next check) or
// none is left (effectstep 0, unitcursor on to the next slot).  A player
// card at 0 HP or below is then knocked out (effectstep 16).  Checks 5..9
// and 11 also end the tick's scan as soon as the unit holds their ability.
void unitturneffects(Battle& b, int slot);

// Executes one effect for the unit in the slot: writes its script (lines
// 0..49 cleared first), marks knocked-out units with HP 0 (endmessage
// removes them), locks the board and starts the playback (modeplay) that
// returns to the current mode.
void unitturneffect(Battle& b, int slot, int kind);

}  // namespace battle
