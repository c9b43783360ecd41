// The battle board of the screenless battle tests: a battle with fresh shared
// tables, the cards and abilities made up by each test.  A folder's fixture
// derives from it and adds only what its tests share beyond it (where its
// cards stand, which side acts, the fakes it resets).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/rules/battle.h"
#include "battle/rules/stats.h"
#include "battle/view/controls.h"
#include "runtime/random.h"

namespace battle::test {

struct BattleBoard {
    std::unique_ptr<data::Module1> tables = std::make_unique<data::Module1>();
    std::unique_ptr<Battle> battle = std::make_unique<Battle>();
    Battle& b = *battle;

    BattleBoard() { b.g = tables.get(); }
    BattleBoard(const BattleBoard&) = delete;
    BattleBoard& operator=(const BattleBoard&) = delete;

    I16& cd(int card, int col) { return tables->carddata(card, col); }
    I16& ad(int ability, int col) { return tables->abilitydata(ability, col); }

    // A card of a kind with LV, HP and AT (columns 1, 2 and 4).
    int makecard(int card, int kind, int lv, int hp, int at) {
        cd(card, 0) = kind;
        cd(card, 1) = lv;
        cd(card, 2) = hp;
        cd(card, 4) = at;
        return card;
    }
    // The card's two abilities (columns 6 and 7) and up to four types (8..11).
    void abilities(int card, int ab1, int ab2 = 0) {
        cd(card, 6) = ab1;
        cd(card, 7) = ab2;
    }
    void settypes(int card, const std::vector<int>& types) {
        for (std::size_t t = 0; t < types.size(); ++t) cd(card, 8 + static_cast<int>(t)) = types[t];
    }
    // The card's name; "" gives prefix and the card number.
    void setname(int card, std::string name, const std::string& prefix = "カード") {
        tables->cardtext(card, 0) = name.empty() ? prefix + std::to_string(card) : std::move(name);
    }
    // A player card of the given HP.
    int playercard(int card, int hp, std::string name) {
        cd(card, 0) = data::KindPlayer;
        cd(card, 2) = hp;
        tables->cardtext(card, 0) = std::move(name);
        return card;
    }

    // The lines queued so far (0..msgpos - 1).
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        for (int n = 0; n < b.msgpos; ++n) v.push_back(b.msglines(n));
        return v;
    }

    // The unit's MAX HP, LV and AT with every modifier.
    int maxhp(int slot) {
        int m = 0;
        getmaxhp(b, slot, m);
        return m;
    }
    int lv(int slot) {
        int v = 0;
        getlv(b, slot, v);
        return v;
    }
    int at(int slot) {
        int v = 0;
        getat(b, slot, v);
        return v;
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

// A test over a fresh board of type S.
template <class S>
struct On : S, ::testing::Test {};

}  // namespace battle::test
