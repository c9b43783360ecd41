// The end of a battle: its result, the music after it, the record, the reward
// cards by lottery, the special cards, the save of the collection, the
// opponent's closing lines and the flag that opens the last opponent.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Results held in endflag while battleend runs.
enum BattleResult : int {
    resultloss = 1,      // the human's player card is gone or at 0 HP
    resultwin = 2,       // the computer's player card is gone or at 0 HP
    resultdraw = 3,      // both player cards at 0 HP
    resultdeckdraw = 4,  // both draw piles empty
};

// Closes the battle in one call; the clock then counts down to the menu.
// Writes usecard.dat in the program folder.
void battleend(Battle& b);

}  // namespace battle
