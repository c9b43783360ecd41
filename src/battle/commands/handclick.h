// Clicks on the hand positions mycard(0..7) and the set slots SetCard(0..6):
// a hand card previewed with its commands by card kind, the hand turned by
// its page marker, a candidate of the card picker chosen, a set card shown,
// placed face up or face down, or turned face up.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// The click on hand position `index` (0..7).  The mode it came in is given
// back at the end, except that the command menu of a card ends in mode 0; the
// clock's savedmode is left alone.
void mycard_Click(Battle& b, int index);
// The double click: in mode 0 the click again and then the press of
// command(0) when it is visible (the card's first command in one gesture).
void mycard_DblClick(Battle& b, int index);
// The click on set slot `index` (0..6).
void SetCard_Click(Battle& b, int index);

}  // namespace battle
