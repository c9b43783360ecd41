// The computer's block trials: the whole fight step of one assignment of
// blockers, played on the live board and undone.
#pragma once

#include <cstdint>
#include <cstring>

#include "battle/rules/battle.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace blocksimdetail {

// A cell set to a value known to fit it.
inline void setcell(I16& cell, int v) {
    const std::int16_t narrow = static_cast<std::int16_t>(v);
    std::memcpy(static_cast<void*>(&cell), &narrow, sizeof narrow);
}

}  // namespace blocksimdetail

// The fight step of the assignment in blocker as the battle's fight step
// plays it: the blocked pairs by the blocker's place, then every unblocked
// attacker against the player card of turn.  fight(b) plays each fight, with
// actslot and actability set and the attacker's marks taken off.
template <class Fight>
void fightassignment(Battle& b, Fight&& fight) {
    using blocksimdetail::setcell;
    const int own = b.turn;
    const int other = 1 - own;
    // Each fight with the cells checked as they are written.
    auto blocked = [&](int p) {
        const int a = b.blocker(p) - 1;
        b.actslot(other) = other * 6 + a;
        b.actslot(own) = own * 6 + p;
        b.actability(other) = b.declared(a);
        b.attacker(a) = 0;
        b.declared(a) = 0;
        fight(b);
    };
    auto unblocked = [&](int p) {
        b.actslot(other) = other * 6 + p;
        b.actability(other) = b.declared(p);
        b.actslot(own) = playerslot(own);
        b.declared(p) = 0;
        b.attacker(p) = 0;
        fight(b);
    };
    // With turn 0 or 1 and a blocked place 0..5 every cell written lies
    // inside its table and every slot fits a cell: each is written in place.
    // (Otherwise the checked cells stop the trial where they did.)
    static_assert(decltype(b.actslot)::size >= 2 && decltype(b.actability)::size == 2 &&
                  decltype(b.attacker)::size == 6 && decltype(b.declared)::size == 6 && decltype(b.blocker)::size == 6);
    if (own != 0 && own != 1) [[unlikely]] {
        for (int p = 0; p <= 5; ++p)
            if (b.blocker(p) > 0) blocked(p);
        for (int p = 0; p <= 5; ++p)
            if (b.attacker(p) > 0) unblocked(p);
        return;
    }
    for (int p = 0; p <= 5; ++p) {
        const int a = b.blocker.data()[p] - 1;
        if (a < 0) continue;
        if (a > 5) [[unlikely]] {
            blocked(p);
            continue;
        }
        setcell(b.actslot.data()[other], other * 6 + a);
        setcell(b.actslot.data()[own], own * 6 + p);
        b.actability.data()[other] = b.declared.data()[a];
        setcell(b.attacker.data()[a], 0);
        setcell(b.declared.data()[a], 0);
        fight(b);
    }
    for (int p = 0; p <= 5; ++p) {
        if (b.attacker.data()[p] <= 0) continue;
        setcell(b.actslot.data()[other], other * 6 + p);
        b.actability.data()[other] = b.declared.data()[p];
        setcell(b.actslot.data()[own], playerslot(own));
        setcell(b.declared.data()[p], 0);
        setcell(b.attacker.data()[p], 0);
        fight(b);
    }
}

namespace blocksimdetail {

// Whether one of the six blocker entries (those of this assignment or stale
// ones of an earlier) holds the mark: all six compared at once.
inline bool marked(const I16* blockers, int mark) {
#ifdef __SSE2__
    static_assert(sizeof(I16) == 2);
    __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blockers));  // entries 0..3
    w = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(w), reinterpret_cast<const double*>(blockers + 2)));  // 2..5
    return _mm_movemask_epi8(_mm_cmpeq_epi16(w, _mm_set1_epi16(static_cast<short>(mark)))) != 0;
#else
    for (int p = 0; p <= 5; ++p)
        if (blockers[p] == mark) return true;
    return false;
#endif
}

// The walk's level L: the attacker at place L without a blocker, then with
// each ready unit of turn that no entry marks as its blocker yet.
template <int L, class Leaf>
void blocklevel(Battle& b, Leaf& leaf) {
    // Places 0..5 and the turn's slots lie inside the tables: each read in
    // place.
    static_assert(decltype(b.blocker)::size == 6 && decltype(b.attacker)::size == 6);
    for (int v = 0; v <= 6; ++v) {
        if (v > 0) {
            const int s = b.turn * 6 + v - 1;
            if (b.attacker.data()[L] == 0 || b.unit(s, ucard) == 0 || b.unit(s, uwait) == 1) continue;
            // Any entry, stale ones too, that marks the attacker.
            if (marked(b.blocker.data(), L + 1)) continue;
            b.blocker.data()[v - 1] = L + 1;
        }
        if constexpr (L < 5) blocklevel<L + 1>(b, leaf);
        else leaf(b);
    }
}

}  // namespace blocksimdetail

// The block search's walk: every way the ready units of turn can block the
// attackers (each unit at most one, each attacker at most one blocker, places
// 0..5 in turn, "no blocker" first), leaf(b) called at each with blocker
// holding the assignment.  blocker is left as the last leaf set it.
template <class Leaf>
void blockassignments(Battle& b, Leaf&& leaf) {
    blocksimdetail::blocklevel<0>(b, leaf);
}

}  // namespace battle
