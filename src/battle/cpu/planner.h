// The computer's move planner: one kind of move, appended to the action
// queue (cpucmd / cpuarg from cpucount) as the clicks a player would make.
#pragma once

#include <string_view>

#include "battle/rules/battle.h"

namespace battle {

// Move codes of cpuplan.
enum PlanCode : int {
    plancrystal = 2,   // place a crystal: ("card", slot), ("command", 0)
    plansummon = 101,  // summon a unit card: ("mycard", card), ("command", 0 | 1), ("card", slot)
    planattack = 105,  // declare attackers: ("card", slot) per attacker
    planblock = 106,   // assign blockers, then end the block phase
    planuse = 110,     // an ability, a magic card or an equipment card
    plandiscard = 120, // sacrifice the first hand card
};

// Plans one move of the given kind for the side in turn, or nothing.  Reads
// what the turn driver leaves for it: cpuvar1 the number of own units (101)
// or of attackers to choose (105); the crystal marks in target (2); attacker,
// declared and blocker of the block phase (106).  The trial plans (101, 105,
// 106, 110) run with nodraw 1 and leave it 0.
void cpuplan(Battle& b, int code);

// Appends one virtual click to the action queue.
void queueclick(Battle& b, std::string_view verb, int arg);

}  // namespace battle
