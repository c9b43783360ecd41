// The summon commands: the places a hand card may be summoned to.  The
// summon check itself is a rule (battle/rules/summon.h).
#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/summon.h"

namespace battle {

// The "召喚" and "特殊召喚" commands: checks the selected hand card for turn,
// then marks the free own places in target (yellow and enabled) or shows the
// reason of the refusal.  Loops on the shared counter i.
void marksummon(Battle& b);

}  // namespace battle
