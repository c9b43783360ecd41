// The targets of an ability: which field slots it may be aimed at, the queue
// of the units a many-target ability hits, and whether it may be used now.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Marks in target(0..11) the slots the ability of target code `code` may be
// aimed at, for the acting unit in `slot`, and queues the hits of the codes
// that strike several units (pendingslot = slot + 1, pendingability =
// useability, counted on the shared counter j).  The caller sets useability
// and actability(turn) first.  Then the costs and conditions (abilityrules.h)
// answer in ng; a refusal clears every mark and queued hit.  Empty slots and
// units under ジャンプ, インビジ or 記憶喪失 or with ab::stealth are never marked.
// The acting unit is framed green, every marked slot yellow.  Codes 32 and 109
// draw three random numbers.
void checkability(Battle& b, int slot, int code);

}  // namespace battle
