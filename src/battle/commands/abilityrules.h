// May the acting unit use the ability in use now?  The rules common to all
// abilities (muted magic, the WT and sacrifice costs with the magic cost
// changes of ab::magicfocus, ab::thriftycast and ab::doublecast) and the special condition of each
// ability that has one.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Tests actability(turn) for the unit in `slot` (the acting slot that
// checkability was given) and answers in ng (1 refused).  A refusal with a
// reason writes it into the caption of the label `ability`; a WT or sacrifice
// shortfall of the common rules writes nothing, so the caption keeps what it
// showed.  Abilities 129, 186, 411, 412 and 498 put the last sacrificed card
// into the preview slot (previewslot); ab::lonestrike counts on the shared counter j.
void abilityconditions(Battle& b, int slot);

}  // namespace battle
