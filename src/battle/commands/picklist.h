// The card picker: the candidates of the ability in use (useability) shown in
// the hand view.  The hand of turn waits in hand row 2 meanwhile and the
// candidates fill row turn from position 0, counted on the shared counter j.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

void picklist(Battle& b);

}  // namespace battle
