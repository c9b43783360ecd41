// The start of every action that resolves through the battle message queue:
// an ability or card used in the main phase, and each fight of the attack
// phase.  The acting pair is actslot / actability with actplayer the acting
// side; further targets wait in the pending queue (pendingslot = slot + 1,
// 0 free; pendingability the action).
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Finishes the preparation of the pair: the queue cuts of the target codes 32
// (drops entries 4..11) and 109 / 110 (drops 1..11), the draw of 530 / 531
// (555 resolves twice), the costs that 443 and 464 take up front, the
// fighters' cards for the cut-in, the first queued target; redraws; lets the
// face-down units of the other side respond (one at most, the lowest place);
// then hands the action to the clock: savedmode := mode, mode := moderesolve.
// Loops on the shared counter i.
void beginaction(Battle& b);

// The response of the face-down unit in slot (of the side opposite actplayer)
// with response ab::spellsealsword, ab::desperateintercept, ab::iceguard, ab::fireguard or ab::thunderguard.  A unit
// whose summon cost is unpaid answers only when its card could be summoned by its side now (summoncheck); without that
// cost, only when the caller's ng is 1.  The response is refused when the side lacks the WT or sacrifice points for it.
// ng := 1 when the unit responded: it is revealed and waits, pays, saves the
// interrupted pair in respslot / respability 1 and 2, becomes the actor with
// the response ability and takes the former actor as its target; i := 5.
void respond(Battle& b, int slot, int ability);

}  // namespace battle
