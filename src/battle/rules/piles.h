// The draw piles, hands and graveyards: rows of 100 card cells (0 = empty),
// packed from cell 0; cell 0 of a draw pile is its top.  A card leaves a pile
// by its cell being set to 0 and the pile packed.  None of these paints.
#pragma once

#include <cstring>

#include "battle/rules/state.h"

namespace battle {

// Moves the top card of the side's draw pile into the first empty cell of its
// hand; nothing with an empty pile or a full hand.
void drawcard(BattleState& b, int side);
// Close the first gap of the pile (one gap per call).
void packdeck(BattleState& b, int side);
void packhand(BattleState& b, int row);  // hand rows 0..2
void packgrave(BattleState& b, int side);
// Puts the card into the first empty cell of the side's draw pile; nothing
// when the pile is full or the side is not 0 or 1.
void decktobottom(BattleState& b, int card, int side);
// Puts the card on top of the side's draw pile; the card in cell 99 is lost.
void decktotop(BattleState& b, int card, int side);
// Moves the first card of the hand row behind its last card.
void rotatehand(BattleState& b, int row);
// Shuffles the side's draw pile by the game's two biased passes: the last card
// always ends on top, and empty cells are shuffled as cards.  Sides above 1
// leave everything unchanged.
void shuffledeck(BattleState& b, int side);

// Puts the card into the first empty cell of the side's graveyard (nothing
// when it is full) and closes the first gap after that cell.
inline void tograve(BattleState& b, int side, int card) {
    static_assert(decltype(b.grave)::upper1 == 99);
    I16* cells = &b.grave(side, 0);
    int at = 0;
    while (at <= 99 && cells[at] != 0) ++at;
    if (at > 99) return;
    cells[at] = card;
    // Every cell up to the card's holds one: the gap is looked for after it.
    int gap = at + 1;
    while (gap <= 98 && cells[gap] != 0) ++gap;
    if (gap > 98) return;
    std::memmove(static_cast<void*>(cells + gap), cells + gap + 1, (99 - gap) * sizeof(I16));
    cells[99] = 0;
}

}  // namespace battle
