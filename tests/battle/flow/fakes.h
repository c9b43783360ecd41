// What the battle's driver calls beyond the rules, as the flow tests see it:
// every call is written into one log, and a test may give the fight, the
// action start and the command bar a behaviour of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"

namespace battle::test {

// "drawfield", "drawhand", "drawsetcards", "message:<text>",
// "message4:<l1>|<l2>|<l3>|<l4>", "sound:<n>", "click:<index>",
// "resetcommands", "setcommands", "clearcommands", "beginaction",
// "resolvebattle", "cpuphase:<phase>", "markcrystal", "ani:<kind>,<side>,<value>".
std::vector<std::string>& calls();

// The entries of the log that begin with prefix.
std::vector<std::string> called(const std::string& prefix);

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
