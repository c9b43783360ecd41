// The first three steps of every turn, one per tick of the battle clock:
// the turn start (the statuses count down and the modifier rows move on), the
// WT income and the draw, and the passive bonuses with aging and natural
// recovery.  turn is the side whose turn starts.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// modeturnstart: the turn label and banner, the per-slot turn start of slots 0..11
// (equipment that drops off, the modifier rows, the countdown under the
// レジスト freeze), the field effects' countdown and the units of turn made
// active.  Leaves mode at modedraw.
void turnstart(Battle& b);

// modedraw: WT income from crystals, the sacrifice points of the computer
// opponents that get them, the recycling of ab::magicloop and the draw (none
// in the battle's first turn).  Leaves mode at modepassive.
void turnincome(Battle& b);

// modepassive: the passive bonuses of slots 0..11, ab::decline and ab::outnumbered, aging,
// and the natural recovery of places 0..4.  Leaves mode at modeupkeep with
// the start-of-turn scan at slot 0.
void turnpassive(Battle& b);

}  // namespace battle
