// The resolution of one prepared action between the two participants in
// actslot / actability: an ability or card used on a target, or a fight of
// the attack phase.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Locks the board, shows the fighters' cut-in (when the action has one, the
// battle pictures are on and nodraw is 0), empties the message queue, decides
// the target's reply (a counterattack, or one that cannot reach a ranged
// actor) and who strikes first, runs the strikes, queues the knock-out lines
// of every unit left without HP, puts the actor into the wait state, gives
// the after-effects of magic once the last pending target is done, and hands
// over to the message playback (mode 101; not while nodraw is 1).
// Loops on the shared counters i and j and leaves them changed.
void resolvebattle(Battle& b);

}  // namespace battle
