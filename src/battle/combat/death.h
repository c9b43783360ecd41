// Units leaving the field, and cards moving into a graveyard or a hand.
//
// Pile codes (unit column 24 for a unit, columns 19..23 for the cards it
// holds in columns 9..13):
//   0, 1  graveyard of side 0, 1: on-death abilities, リレイズ and 飛竜草 apply
//   2, 3  hand of side 0, 1
//   4, 5  hand of side 0, 1, with the unit's equipment
//   6     removed from the game
//   7, 8  graveyard of side 0, 1, without on-death abilities, リレイズ or 飛竜草
//   9     the unit's card is not moved
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Puts the card into the first empty cell of the pile the code names, then
// packs the graveyard (codes 0, 1, 7, 8) or moves the hand row's first card to
// its end (codes 2..5).  A full pile, card 0 or any other code: nothing.
void putcard(Battle& b, int card, int code);

// Takes the unit of slot 0..11 off the field: its on-death abilities (their
// lines go into message lines 0..3, which are shown with showmessage4), the
// card and its equipment to the piles of their codes, the slot and its
// statuses and modifiers cleared, a unit under リレイズ placed again with MAX HP
// and HP 10 (keeping its owner), the auras rebuilt; endflag endover when a player
// card has left the field (not while nodraw is 1).
void unitdeath(Battle& b, int slot);

}  // namespace battle
