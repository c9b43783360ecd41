// What the command tests put in place of the board drawing, the message box,
// the sounds, the card panel and the start of an action: a log of the calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/battle.h"

namespace battle::test {

// "message:<text>", "message4:<l1>|<l2>|<l3>|<l4>", "sound:<n>", "drawfield",
// "drawhand", "drawsetcards", "refuse:<slot>,<code>", "info:<slot>,<card>",
// "beginaction", "respond:<slot>,<ability>".
std::vector<std::string>& calls();
// The entries that begin with prefix.
std::vector<std::string> logged(const std::string& prefix);
// The text of the last one-line message, "" without one.
std::string lastmessage();

// What the fake respond does (nothing when empty).
std::function<void(Battle&, int slot, int ability)>& responder();

void resetfakes();

}  // namespace battle::test
