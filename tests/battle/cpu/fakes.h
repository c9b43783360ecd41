// What the computer player's tests put in place of the command handlers, the
// marking routines, the summon check, the fight and unit death.
//
// The clicks are logged ("command:3", "card:7", "mycard:2"); the fight is a
// plain exchange of blows: the actor, when it has an action, strikes its
// target for its AT; a unit target still standing strikes back for its AT
// when the action is a normal attack (a fight of a slot in `drawing` draws a
// random number first, which may double the actor's blow); the actor then
// waits.  Unit death
// empties the slot.  The markings mark by simple rules (below).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/rules/battle.h"

namespace battle::test {

struct Fakes {
    std::vector<std::string> calls;  // clicks, fights ("fight:0,11") and deaths ("death:6")
    std::set<int> refused;           // cards the summon check refuses
    std::set<int> crystalplaces;     // slots markcrystal marks
    std::set<int> equiptargets;      // slots markequip marks
    std::set<int> itemusers;         // slots markitemtargets marks
    bool menu = false;               // command(3) pages abilitylist back by one ("<< 前へ")
    int fights = 0;
    std::set<int> drawing;  // slots whose fights draw a random number: a roll that doubles the blow
};
Fakes& fakes();
void resetfakes();

// Only the clicks of the log, in order.
std::vector<std::string> clicks();

}  // namespace battle::test
