// A battle without a screen for the combat tests: cards made up in the test,
// the view replaced by the log of fakeview.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/battle/board.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

struct Scene : BattleBoard {
    Scene() { calls().clear(); }

    // An equipment card granting up to two abilities.
    int equipcard(int card, int slot, int ab1 = 0, int ab2 = 0) {
        cd(card, 0) = data::KindEquip;
        cd(card, 1) = slot;
        cd(card, 11) = ab1;
        cd(card, 12) = ab2;
        return card;
    }
    // Puts the card into the slot at its card HP, owned by the slot's side.
    void put(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, uowner) = sideof(slot);
    }
    // The side's draw pile from the top.
    void pile(int side, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) b.battledeck(side, static_cast<int>(c)) = cards[c];
    }
    void handrow(int row, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) b.hand(row, static_cast<int>(c)) = cards[c];
    }
};

}  // namespace battle::test
