// The marks that prepare a click on the board: the units that may take a
// crystal, the set slots that may take a set card, the units that may take an
// equipment card.  Each clears target, marks and frames the allowed slots
// yellow, and writes a refusal word (markrefuse) on the unit places it refuses.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Crystal phase (mode 2): the own units with fewer than 5 crystals, none
// placed in this phase, not under ジャンプ, while the side holds 10 WT or more.
// Shows the phase button "クリスタルセット終了".  Loops on the shared counter i.
void markcrystal(Battle& b);

// Modes 12 and 13: the set slots for the set card: the land slot 3 for a
// land, else the side's empty or face-down set slots (side * 4 + 0..2); none
// with too little WT ("ＷＴが足りません").  Set slots are target(0..6).
// Loops on the shared counter i.
void marksetslot(Battle& b, int card);

// Mode 4 (and the computer's trials in mode 0): the units that may take the
// equipment card, by its slot, restrictions and equip level; none with too
// little WT or a waiting player card.  Player cards never take equipment.
void markequip(Battle& b, int card);

}  // namespace battle
