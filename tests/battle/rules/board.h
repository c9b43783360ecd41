// A small board for the rules' tests: cards and abilities made up in the test,
// placed into slots of a battle without a screen.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/random.h"
#include "tests/battle/board.h"

namespace battle::test {

struct Board : BattleBoard, ::testing::Test {
    // An equipment card: slot 1..4, AT and HP bonus, two granted abilities.
    int equipcard(int card, int slot, int atbonus, int hpbonus, int ab1 = 0, int ab2 = 0) {
        cd(card, 0) = data::KindEquip;
        cd(card, 1) = slot;
        cd(card, 5) = atbonus;
        cd(card, 6) = hpbonus;
        cd(card, 11) = ab1;
        cd(card, 12) = ab2;
        return card;
    }
    // Puts the card into the slot at its full card HP.
    void place(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = cd(card, 2);
    }
    // Holds a card in unit column col (9..13) in the equip mode.
    void hold(int slot, int col, int card, int mode) {
        b.unit(slot, col) = card;
        b.unit(slot, col + 5) = mode;
    }
};

// The next n values of the generator after fixseed(seed); the generator is
// left seeded with seed again, so the code under test draws these values.
inline std::vector<double> peek(unsigned long long seed, int n) {
    rt::fixseed(seed);
    std::vector<double> u;
    for (int k = 0; k < n; ++k) u.push_back(rt::Rnd());
    rt::fixseed(seed);
    return u;
}

// A seed whose first draw u satisfies pred(u).
template <class P>
unsigned long long seedwhere(P pred) {
    for (unsigned long long s = 1;; ++s) {
        if (pred(peek(s, 1)[0])) return s;
    }
}

}  // namespace battle::test
