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
#include "data/codes.h"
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

    // A unit card made up by a test, cell by named cell, the one way every
    // battle test makes one:
    //   unitcard(201).lv(3).hp(30).at(10).abilities(60, 61).types({8}).name("剣士")
    // It starts as a monster of LV, HP and AT 0 with no ability; a card with
    // no name yet is named "カード" and its number; the types are those it
    // had.  It stands for the card number wherever one is wanted.
    class Card {
    public:
        Card(BattleBoard& board, int card) : board_(board), card_(card) {}
        Card& kind(int v) { return set(data::ckind, v); }
        Card& lv(int v) { return set(data::clv, v); }
        Card& hp(int v) { return set(data::chp, v); }
        Card& at(int v) { return set(data::cat, v); }
        Card& equiplv(int v) { return set(data::cequiplv, v); }
        Card& abilities(int ab1, int ab2 = 0) {
            set(data::cability1, ab1);
            return set(data::cability2, ab2);
        }
        Card& types(const std::vector<int>& t) {
            board_.settypes(card_, t);
            return *this;
        }
        Card& name(std::string n) {
            board_.setname(card_, std::move(n));
            return *this;
        }
        operator int() const { return card_; }

    private:
        Card& set(int col, int v) {
            board_.cd(card_, col) = v;
            return *this;
        }
        BattleBoard& board_;
        int card_;
    };
    Card unitcard(int card) {
        makecard(card, data::KindMonster, 0, 0, 0);
        abilities(card, 0, 0);
        if (tables->cardtext(card, 0).empty()) setname(card, {});
        return Card(*this, card);
    }

    // A card of a kind with LV, HP and AT.
    int makecard(int card, int kind, int lv, int hp, int at) {
        cd(card, data::ckind) = kind;
        cd(card, data::clv) = lv;
        cd(card, data::chp) = hp;
        cd(card, data::cat) = at;
        return card;
    }
    // The card's two abilities and up to four types.
    void abilities(int card, int ab1, int ab2 = 0) {
        cd(card, data::cability1) = ab1;
        cd(card, data::cability2) = ab2;
    }
    void settypes(int card, const std::vector<int>& types) {
        for (std::size_t t = 0; t < types.size(); ++t) cd(card, data::ctype1 + static_cast<int>(t)) = types[t];
    }
    // The card's name; "" gives prefix and the card number.
    void setname(int card, std::string name, const std::string& prefix = "カード") {
        tables->cardtext(card, 0) = name.empty() ? prefix + std::to_string(card) : std::move(name);
    }
    // A player card of the given HP.
    int playercard(int card, int hp, std::string name) {
        cd(card, data::ckind) = data::KindPlayer;
        cd(card, data::chp) = hp;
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
