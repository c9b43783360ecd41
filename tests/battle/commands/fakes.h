// What the command tests put in place of the card panel, the refusal marks
// and the start of an action (the board drawing, the message box and the
// sounds are the fake view of tests/battle/fakeview.h): every stand-in writes
// into the fake view's log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

// The log (calls()) holds besides the view's entries "refuse:<slot>,<code>",
// "info:<slot>,<card>", "beginaction" and "respond:<slot>,<ability>".

// What the fake respond does (nothing when empty).
std::function<void(Battle&, int slot, int ability)>& responder();

void resetfakes();

}  // namespace battle::test
