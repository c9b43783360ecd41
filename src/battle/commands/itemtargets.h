// The units that may play a use card from the hand: an item, a magic, a skill.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Marks in target the own slots (turn) that may play the card, by its
// subtype (carddata column 4) and the magic skills of the units, and tests
// the costs of the selected hand card hand(turn, selhand): ng 1 with the
// message "ＷＴが足りません" or "サクリファイスが足りません" and no mark, else
// ng 0.  Waiting units, units that declared an action, units under ジャンプ or
// 蛙 and empty slots are never marked; marked slots are framed yellow.
// gameflag(gfpickerasking) = 1 (the card picker asking) skips the magic marking by LV.
void markitemtargets(Battle& b, int card);

}  // namespace battle
