// What the battle's driver calls beyond the rules, as the flow tests see it:
// every call is written into the log of the fake view
// (tests/battle/fakeview.h, which stands in for the board, the message box and
// the sounds), and a test may give the fight, the action start and the
// command bar a behaviour of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

// The log (calls()) holds besides the view's entries "click:<index>",
// "resetcommands", "setcommands", "clearcommands", "beginaction",
// "resolvebattle", "cpuphase:<phase>", "markcrystal", "ani:<kind>,<side>,<value>".

// Behaviours: resolvebattle runs onresolve (default: nothing more);
// command_Click runs onclick; beginaction saves the mode and sets mode 100
// as the real one does, then runs onbegin.
struct Fakes {
    std::function<void(Battle&)> onresolve;
    std::function<void(Battle&, int)> onclick;
    std::function<void(Battle&)> onbegin;
};
Fakes& fakes();

}  // namespace battle::test
