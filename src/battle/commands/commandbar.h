// The command bar: six captioned labels command(0..5) under the board that
// serve as the battle's buttons.  A press acts on the caption the button
// carries at that moment, hidden or not, so the same index means different
// commands at different moments; the human, the battle clock and the
// computer player all press through command_Click.
#pragma once

#include "battle/rules/battle.h"
// The bar's look (resetcommands, setcommands, clearcommands, phasebutton)
// belongs to the view; the callers of this header keep it.
#include "battle/view/commandbuttons.h"

namespace battle {

// The press of command(index), index 0..5.
void command_Click(Battle& b, int index);

// The second half of " キャンセル ": takes the board back by mode.
void cancelmode(Battle& b);

// Drops the selection of a hand card, unit or set slot: back to the main
// mode with an empty bar and the board redrawn.
void resetselect(Battle& b);

// The hand limit at the move to the attack phase: seven cards, ten while the
// player card of turn has ab::bighand.  Over it, shows the four-line refusal
// and answers false.
bool handlimit(Battle& b);

}  // namespace battle
