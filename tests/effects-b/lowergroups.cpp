// The effect groups of abilities 19..200 are not under test here: they have
// no body for any number, so the entry reaches the groups of 297..903.
#include "battle/combat/effects.h"

namespace battle {

bool effects19to100(Battle&, int, int, IntRef) { return false; }
bool effects106to200(Battle&, int, int, IntRef) { return false; }

}  // namespace battle
