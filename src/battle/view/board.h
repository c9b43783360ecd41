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
// refuseequiplv "×装備ＬＶ", refuseequipheld "×装備重複", refusecrystalsfull
// "×土地LVMAX", refusecrystalgiven "×LVUP完了", refusewt "×ＷＴ", refusejump
// "×ジャンプ中", refuseinvisible "×インビジ", refuserestricted "×装備制限"
// (rules/codes.h); other codes draw nothing.  Nothing while the computer gives
// input; an empty slot sets code to 99.
void markrefuse(Battle& b, int slot, IntRef code);

// Takes the picture off the field slot's box (a unit that dies leaves it empty
// until the board is drawn again).
void clearslotpicture(Battle& b, int slot);

}  // namespace battle
