// What the combat core's tests put in place of the screen, the command bar,
// the summon check and the effect bodies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"

namespace battle::test {

// "drawfield", "drawhand", "message4:<l1>|<l2>|<l3>|<l4>", "clearcommands",
// "summoncheck:<card>,<side>", "effect:<key>,<side>,<dmg>" and the like.
std::vector<std::string>& calls();

// The answer the fake summon check leaves in ng (0 allowed).
int& summonanswer();

// The fake effect table: the keys it holds (each has a body that logs the
// call) and what the body of a key does besides; without it a held key does
// nothing more.
struct FakeBodies {
    std::vector<int> keys;
    std::function<void(Battle&, int side, int key, IntRef& dmg)> body;
};
FakeBodies& bodies();

// Clears all of the above.
void resetfakes();

}  // namespace battle::test
