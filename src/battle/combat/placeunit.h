// Putting a card into a unit slot: the one way a unit comes into play (a
// summon, a special summon, the player cards at the battle's start, a unit
// coming back under リレイズ, an ability's effect), and the preview of a card in
// slot 13, which lets the rule queries answer for a card that is not on the
// field.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Places the card (1..584) into the slot (0..13).
//
// Every slot gets the unit row: the card, the wait flag 1, the card's LV and
// equip level, 0 turns on the field and its HP (slot 13: the card's HP, else
// its MAX HP).  Slot 13 stops there.
//
// A field slot then takes turn as its owner (unit column 24), loses its
// crystal-placed mark and the auras are rebuilt.  Only when gfspecialsummon +
// gfrevive comes to gfpickside does the summon go on: with gfpickside at 0 the
// card at hand(turn, selhand) leaves the hand; then the unit's on-summon
// abilities apply, each showing its message at once in the message box.
//
// So a summon from the hand leaves gfrevive, gfspecialsummon and gfpickside at
// 0; a special summon sets gfspecialsummon (and gfpickside for the one that
// applies on-summon abilities without touching the hand); a unit brought back
// by unit death has its card in gfrevive and gets neither.
//
// Uses the shared counters i, j and k and leaves them changed.
void placeunit(Battle& b, int slot, int card);

}  // namespace battle
