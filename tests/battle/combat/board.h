// A battle without a screen for the combat tests: cards made up in the test,
// the view replaced by the log of fakeview.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/rules/battle.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

struct Scene {
    std::unique_ptr<data::Module1> tables = std::make_unique<data::Module1>();
    std::unique_ptr<Battle> battle = std::make_unique<Battle>();
    Battle& b = *battle;

    Scene() {
        b.g = tables.get();
        calls().clear();
    }

    I16& cd(int card, int col) { return tables->carddata(card, col); }

    // A monster card: LV, HP, AT, its two abilities and up to four types.
    int unitcard(int card, int hp, int at, int ab1 = 0, int ab2 = 0, std::vector<int> types = {},
                 std::string name = {}) {
        cd(card, 0) = data::KindMonster;
        cd(card, 1) = 3;
        cd(card, 2) = hp;
        cd(card, 4) = at;
        cd(card, 5) = 2;
        cd(card, 6) = ab1;
        cd(card, 7) = ab2;
        for (std::size_t t = 0; t < types.size(); ++t) cd(card, 8 + static_cast<int>(t)) = types[t];
        tables->cardtext(card, 0) = name.empty() ? "カード" + std::to_string(card) : name;
        return card;
    }
    // A player card of the given HP.
    int playercard(int card, int hp, std::string name) {
        cd(card, 0) = data::KindPlayer;
        cd(card, 2) = hp;
        tables->cardtext(card, 0) = std::move(name);
        return card;
    }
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
    // The first n cells of a pile row.
    template <class Pile>
    static std::vector<int> cells(const Pile& p, int row, int n) {
        std::vector<int> v;
        for (int c = 0; c < n; ++c) v.push_back(p(row, c));
        return v;
    }
    std::vector<int> handof(int row, int n = 6) const { return cells(b.hand, row, n); }
    std::vector<int> graveof(int side, int n = 6) const { return cells(b.grave, side, n); }
    std::vector<int> pileof(int side, int n = 6) const { return cells(b.battledeck, side, n); }
};

// A test over a fresh scene of type S.
template <class S>
struct On : S, ::testing::Test {};

}  // namespace battle::test
