// What the combat core's tests put in place of the command bar, the summon
// check and the effect bodies (the screen is the fake view of
// tests/battle/fakeview.h); every stand-in writes into the fake view's log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

// The log (calls()) holds besides the view's entries "clearcommands",
// "summoncheck:<card>,<side>" and "effect:<key>,<side>,<dmg>".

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
