// The computer's move planner: one kind of move, appended to the action
// queue (cpucmd / cpuarg from cpucount) as the clicks a player would make.
#pragma once

#include <string_view>

#include "battle/rules/battle.h"

namespace battle {

// Move codes of cpuplan.
enum PlanCode : int {
    plancrystal = 2,    // place a crystal: ("card", slot), ("command", 0)
    plansummon = 101,   // summon a unit card: ("mycard", card), ("command", 0 | 1), ("card", slot)
    planattack = 105,   // declare attackers: ("card", slot) per attacker
    planblock = 106,    // assign blockers, then end the block phase
    planuse = 110,      // an ability, a magic card or an equipment card
    plandiscard = 120,  // sacrifice the first hand card
};

// The controls a planned click acts on (the cpucmd of a queue entry), as
// doaction replays them: the names of the battle screen's controls.
inline constexpr char clickcommand[] = "command";  // press command(arg)
inline constexpr char clickcard[] = "card";        // click the field slot arg
inline constexpr char clickhand[] = "mycard";      // click the hand card arg
inline constexpr char clickability[] = "ability";  // press the ability menu's button of ability arg

// The command buttons a planned press takes.  command(index) acts on the
// caption it carries at that moment (commands/commandbar.h), so one index
// serves several commands.
enum CommandButton : int {
    buttonfirst = 0,      // capsummon, capuse, capequip of a chosen hand card; capok, capcrystalset
    buttonspecial = 1,    // capspecialsummon of a chosen unit card
    buttonphase = 3,      // the phase button of the mode (phasebutton)
    buttonprev = 3,       // capprev of the ability menu
    buttonsacrifice = 4,  // capsacrifice of a chosen hand card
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
