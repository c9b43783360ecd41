// The deal of a new battle: the player cards on the board, the shuffled draw
// piles, the opening hands and WT, the first player, the opponent's opening
// line and the count of battles started.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Deals the battle from the deck in use (deck(usedeck - 1, .)) and the chosen
// opponent (enemy) onto a reset board, draws the board and leaves mode at
// modeturnstart for the clock.  Run by the battle screen's load only.
void startbattle(Battle& b);

}  // namespace battle
