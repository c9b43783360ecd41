// Battle music and sound effects.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Plays sound effect n (0..6; 7 replays the last one).
void playsound(Battle& b, int n);
// The music control's done handler: starts the tune that bgm names.
void loopmusic(Battle& b);

}  // namespace battle
