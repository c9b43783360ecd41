// Routines of the computer player, the command bar and the battle animation
// that the battle's driver calls but that the game does not hold yet.
//
// They are declared weak: while one is missing its address is null, the
// driver skips the call and the battle goes on without it (the computer
// gives no input, no crystal marks are drawn, no animation plays).  A weak
// reference does not pull a definition out of a library, so once a routine
// exists, drop its declaration here and include the routine's own header.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// The computer's step in input mode phase (0 main, 2 crystal, 5 attack,
// 6 block) for the side in turn: plans one command and replays it as clicks.
[[gnu::weak]] void cpuphase(Battle& b, int phase);

// Marks in target the units of the acting side that may take a crystal in
// the crystal phase, and redraws them.
[[gnu::weak]] void markcrystal(Battle& b);

// Plays one battle animation (1, 2 a fighter's lunge; 11, 12 a number over a
// fighter) and returns when it is over.
[[gnu::weak]] void playani(Battle& b, int kind, int side, int value);

}  // namespace battle
