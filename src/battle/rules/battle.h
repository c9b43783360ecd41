// The battle as its routines see it: the battle state, the shared tables and
// the battle screen it plays on.
//
// The battle screen owns one Battle, points g at the application's shared
// tables and, when its window is built, screen at its controls, which the view
// owns (battle/view/controls.h: the routines reach them through ctl(b)).  A
// board without a screen (the rules' own tests) has screen null: the routines
// then change only the state.
#pragma once

#include "battle/rules/state.h"
#include "data/tables.h"

namespace battle {

// The controls of the battle screen, the view's (battle/view/controls.h).
struct BattleControls;
// The units' abilities gathered while the tables stay as they are (queries.h).
class AbilityCache;
// The lines of a decision's trials, kept quiet until read (msgqueue.h).
class QuietLines;

// Copying a Battle copies its screen pointer: the copy plays on the same screen.
struct Battle : BattleState {
    data::Module1* g = nullptr;         // the shared tables: cards, abilities, settings, ...
    BattleControls* screen = nullptr;   // the battle screen's controls; none without a screen
    AbilityCache* abilities = nullptr;  // set while a fight or a decision runs (AbilityScope)
    QuietLines* quietlines = nullptr;   // set while the computer's trials run (QuietLinesScope)

    // Shorthands for the card and ability tables.
    I16& carddata(long long card, long long col) { return g->carddata(card, col); }
    const I16& carddata(long long card, long long col) const { return g->carddata(card, col); }
    I16& abilitydata(long long ab, long long col) { return g->abilitydata(ab, col); }
    const I16& abilitydata(long long ab, long long col) const { return g->abilitydata(ab, col); }
};

}  // namespace battle
