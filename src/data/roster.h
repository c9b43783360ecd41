// The roster of computer opponents: names, decks, lines, rewards and
// behaviour of the nine opponents, rebuilt into the shared tables each time
// the menu loads.
#pragma once

#include "data/tables.h"

namespace data {

// Writes enemydeck(row, 0..50) of rows 0..8: the player card, then the fifty
// cards of the opponent's deck.
void setenemydeck(Module1& m);

// Calls setenemydeck, then writes the names, deck names, lines, level labels,
// reward columns 51..55, behaviour columns 0..4 (and 5 for the last opponent)
// and the class of rows 0..8.  Nothing else is touched: rows 9 and 10 and the
// unused columns keep what they hold.
void setenemy(Module1& m);

}  // namespace data
