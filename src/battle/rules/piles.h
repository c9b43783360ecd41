// The draw piles, hands and graveyards: rows of 100 card cells (0 = empty),
// packed from cell 0; cell 0 of a draw pile is its top.  A card leaves a pile
// by its cell being set to 0 and the pile packed.  None of these paints.
#pragma once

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

// What a run of cards put into the graveyards one after another knows of
// them between its puts: for each side, n when cells 0..n-1 hold cards and
// the rest is empty, or -1 when that is not known.  It holds only while
// nothing but the run's own puts writes the graveyards.
struct GraveRun {
    int packed[2] = {-1, -1};
};

// Puts the card into the first empty cell of the side's graveyard (side 0 or
// 1; nothing when it is full) and closes the first gap after that cell.  The
// row is looked through; the run learns what it holds afterwards where that
// comes cheap.
void tograveafresh(BattleState& b, int side, int card, GraveRun& run);

// The same as one of the run's puts: a graveyard the run knows to be packed
// takes the card after its cards, with no gap after it to close.
inline void tograve(BattleState& b, int side, int card, GraveRun& run) {
    const int packed = run.packed[side];
    if (packed < 0) return tograveafresh(b, side, card, run);
    if (packed <= 99) {
        b.grave(side, packed) = card;
        run.packed[side] = packed + 1;
    }
}

// The same, on its own.
inline void tograve(BattleState& b, int side, int card) {
    GraveRun run;
    tograveafresh(b, side, card, run);
}

}  // namespace battle
