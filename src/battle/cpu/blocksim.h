// The computer's block trials: the whole fight step of one assignment of
// blockers, played on the live board and undone.
#pragma once

#include "battle/rules/battle.h"

namespace battle {

// Fights the assignment in blocker as the battle's fight step would (the
// blocked pairs by the blocker's place, then every unblocked attacker against
// the player card of turn), removing the units left without HP after each
// fight, and leaves in cpuvar1 the board's value from the side of turn after
// the fights less its value before.  Requires mode 6 (otherwise a silent stop)
// and nodraw 1, with the look-ahead copies and attackersave / declaredsave
// holding the live board.  Restores the board, attacker and declared from the
// copies; blocker keeps the assignment; unitcursor is 0.
void simblock(Battle& b);

// The same with the board's value before the fights already known, and ng as
// asking it would have left it.
void simblock(Battle& b, int32_t before);

// The same with the figures of the board value after the fights taken from
// the decision's memo where they stand (cpu/valuation.h).
class BlockValueMemo;
void simblock(Battle& b, int32_t before, BlockValueMemo& memo);

// Removes every unit of slots 0..11 left with HP below 1, lowest slot first.
void cleardead(Battle& b);

// The fight step of the assignment in blocker as the battle's fight step
// plays it: the blocked pairs by the blocker's place, then every unblocked
// attacker against the player card of turn.  fight(b) plays each fight, with
// actslot and actability set and the attacker's marks taken off.
template <class Fight>
void fightassignment(Battle& b, Fight&& fight) {
    const int own = b.turn;
    const int other = 1 - own;
    for (int p = 0; p <= 5; ++p) {
        if (b.blocker(p) <= 0) continue;
        const int a = b.blocker(p) - 1;
        b.actslot(other) = other * 6 + a;
        b.actslot(own) = own * 6 + p;
        b.actability(other) = b.declared(a);
        b.attacker(a) = 0;
        b.declared(a) = 0;
        fight(b);
    }
    for (int p = 0; p <= 5; ++p) {
        if (b.attacker(p) <= 0) continue;
        b.actslot(other) = other * 6 + p;
        b.actability(other) = b.declared(p);
        b.actslot(own) = playerslot(own);
        b.declared(p) = 0;
        b.attacker(p) = 0;
        fight(b);
    }
}

// The block search's walk: every way the ready units of turn can block the
// attackers (each unit at most one, each attacker at most one blocker, places
// 0..5 in turn, "no blocker" first), leaf(b) called at each with blocker
// holding the assignment.  blocker is left as the last leaf set it.
template <class Leaf>
void blockassignments(Battle& b, Leaf&& leaf) {
    // Places 0..5 and the turn's slots lie inside the tables: each read in
    // place.
    static_assert(decltype(b.blocker)::size == 6 && decltype(b.attacker)::size == 6);
    auto level = [&](auto& self, int L) -> void {
        for (int v = 0; v <= 6; ++v) {
            if (v > 0) {
                const I16* blockers = b.blocker.data();
                const int s = b.turn * 6 + v - 1;
                if (b.attacker.data()[L] == 0 || b.unit(s, ucard) == 0 || b.unit(s, uwait) == 1) continue;
                bool taken = false;
                for (int p = 0; p <= 5 && !taken; ++p) taken = blockers[p] == L + 1;
                if (taken) continue;
                b.blocker(v - 1) = L + 1;
            }
            if (L < 5) self(self, L + 1);
            else leaf(b);
        }
    };
    level(level, 0);
}

}  // namespace battle
