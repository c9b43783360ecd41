// A battle without a screen for the effect tests: cards made up in the test,
// side 0 striking from slot 1 at slot 7 unless a test says otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/combat/effects.h"
#include "battle/rules/battle.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

inline constexpr int U = 1;  // the user
inline constexpr int T = 7;  // the target, on the other side

struct Scene {
    std::unique_ptr<data::Module1> tables = std::make_unique<data::Module1>();
    std::unique_ptr<Battle> battle = std::make_unique<Battle>();
    Battle& b = *battle;

    Scene() {
        b.g = tables.get();
        calls().clear();
        rt::fixseed(7);
        playercard(1, 100, "アルス");
        playercard(2, 100, "ゼノン");
        put(5, 1);
        put(11, 2);
        unitcard(100, 10, 30, 20);
        unitcard(101, 10, 40, 30);
        put(U, 100);
        put(T, 101);
        aim(U, T);
    }

    I16& cd(int card, int col) { return tables->carddata(card, col); }

    // A monster card: LV, HP, AT, two abilities and up to four types.
    int unitcard(int card, int lv, int hp, int at, int ab1 = 0, int ab2 = 0, std::vector<int> types = {},
                 std::string name = {}) {
        cd(card, 0) = data::KindMonster;
        cd(card, 1) = lv;
        cd(card, 2) = hp;
        cd(card, 4) = at;
        cd(card, 6) = ab1;
        cd(card, 7) = ab2;
        for (std::size_t t = 0; t < types.size(); ++t) cd(card, 8 + static_cast<int>(t)) = types[t];
        tables->cardtext(card, 0) = name.empty() ? "カード" + std::to_string(card) : name;
        return card;
    }
    int playercard(int card, int hp, std::string name) {
        cd(card, 0) = data::KindPlayer;
        cd(card, 2) = hp;
        tables->cardtext(card, 0) = std::move(name);
        return card;
    }
    // An equipment card for slot 1..5 raising MAX HP by hp.
    int equipcard(int card, int slot, int hp = 0, std::string name = {}) {
        cd(card, 0) = data::KindEquip;
        cd(card, 1) = slot;
        cd(card, 6) = hp;
        tables->cardtext(card, 0) = name.empty() ? "装備" + std::to_string(card) : name;
        return card;
    }
    // A use card of the subtype.
    int usecard(int card, int subtype) {
        cd(card, 0) = data::KindUse;
        cd(card, 4) = subtype;
        tables->cardtext(card, 0) = "魔法" + std::to_string(card);
        return card;
    }
    // The card's resistance code column for the element: 1 weak, 2 null.
    void resists(int card, int element, int level) { cd(card, 19 + element) = level; }

    // The card in the slot at its card HP, owned by the slot's side.
    void put(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, ulv) = cd(card, 1);
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, uowner) = sideof(slot);
    }
    void aim(int user, int target) {
        b.actplayer = sideof(user);
        b.actslot(sideof(user)) = user;
        b.actslot(1 - sideof(user)) = target;
    }
    int side() const { return b.actplayer; }

    // Runs the effect of the ability for the striking side; returns the
    // damage value the body leaves.
    int run(int key, int dmg = 0) {
        b.actability(side()) = key;
        abilityeffect(b, side(), dmg);
        return dmg;
    }

    // The lines queued so far.
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        for (int n = 0; n < b.msgpos; ++n) v.push_back(b.msglines(n));
        return v;
    }

    int hp(int s) const { return b.unit(s, uhp); }
    int maxhp(int s) {
        int m = 0;
        getmaxhp(b, s, m);
        return m;
    }
    int lv(int s) {
        int v = 0;
        getlv(b, s, v);
        return v;
    }
    int at(int s) {
        int v = 0;
        getat(b, s, v);
        return v;
    }

    template <class Pile>
    static std::vector<int> cells(const Pile& p, int row, int n) {
        std::vector<int> v;
        for (int c = 0; c < n; ++c) v.push_back(p(row, c));
        return v;
    }
    void fill(Table<I16, 1, 99>& p, int row, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) p(row, static_cast<int>(c)) = cards[c];
    }
    void fillhand(int row, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) b.hand(row, static_cast<int>(c)) = cards[c];
    }
    std::vector<int> handof(int row, int n = 6) const { return cells(b.hand, row, n); }
    std::vector<int> graveof(int side, int n = 6) const { return cells(b.grave, side, n); }
    std::vector<int> pileof(int side, int n = 6) const { return cells(b.battledeck, side, n); }
};

template <class S>
struct On : S, ::testing::Test {};

using Effect = On<Scene>;

using Lines = std::vector<std::string>;

}  // namespace battle::test
