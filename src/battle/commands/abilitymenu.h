// The ability menu of a unit on the command bar: the abilities it may use
// now, three at a time on command(0..2), with a pager on command(3) and
// command(4) when there are four or more; the info line and description of
// the chosen ability; and the choice of one by its button.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Builds abilitylist for the unit in field slot `slot` (abilities 10..999 but
// ETCETRA ones, then the substitute ability of 397, then 7 for the player
// card of turn; at most 50) and shows its first window.
void abilitymenu(Battle& b, int slot);

// Moves the window one ability back (direction 0) or on (1), wrapping.
void pageability(Battle& b, int direction);

// The info line "<name> TIMING  消費ＷＴ ..." in the message box, shortened to
// one line, and the description in the label `ability`; the label shows
// "ＷＴが足りません" or "サクリファイスが足りません" instead when the side cannot
// pay actability(turn).  `slot` is not used.
void showability(Battle& b, int slot, int ability);

// The press of ability button `index` (0..2): the ability shown there
// becomes the one in use (mode 3), its targets are marked, its info shown;
// one without a target (code 30) that can be paid opens its prompt at once.
void chooseability(Battle& b, int index);

// The can-not-pay notice of showability is on the label.
bool costnotice(const Battle& b);

}  // namespace battle
