// One participant's strike in a fight or an ability use: the unit in
// actslot(side) hits (or uses its ability on) the unit in actslot(1 - side)
// with actability(side).  Everything the player sees is queued in msglines
// from msgpos on; HP, statuses and modifiers change at once.  A unit left
// without HP stays on the board until the playback has ended.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

class AbilityMemo;

// Runs the strike: nullified magic, swaps of the action, changes of the
// target, reflection, the counters prepared for the other participant, the
// power (abilitypower), blocks and misses, the damage with its resistances
// and outcome lines, the reactions, the ability's own effect
// (abilityeffect), the additional and fight effects, and two pause lines.
// A strike whose random target finds no card is skipped: nothing is queued.
// Leaves strikepower() (the counter i) as the power and the later steps left
// it, striker 0 when side is actplayer (else 1), gfmiss at 0 and gfcounterline
// holding the counter line for the next strike.
void resolvestrike(Battle& b, int side);
// The same with the caller's memo of the units' abilities (no card or held
// card has changed since it looked them up); the memo is left so, forgotten
// where the strike changed one.
void resolvestrike(Battle& b, int side, AbilityMemo& m);

}  // namespace battle
