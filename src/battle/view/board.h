// Drawing of the board from the battle state: field slots, hand, set zone and
// the two player panels.
#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"

namespace battle {

void drawfield(Battle& b);
void drawhand(Battle& b);
void drawsetcards(Battle& b);
void drawplayerdata(Battle& b);

// The refusal word of a unit place, on a green bar across its picture:
// 0 "×装備ＬＶ", 2 "×装備重複", 3 "×土地LVMAX", 4 "×LVUP完了", 5 "×ＷＴ",
// 6 "×ジャンプ中", 7 "×インビジ", 8 "×装備制限"; other codes draw nothing.
// Nothing while the computer gives input; an empty slot sets code to 99.
void markrefuse(Battle& b, int slot, IntRef code);

}  // namespace battle
