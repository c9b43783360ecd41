// A battle without a screen for the effect tests: cards made up in the test,
// side 0 striking from slot 1 at slot 7 unless a test says otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/combat/effects.h"
#include "runtime/random.h"
#include "tests/battle/board.h"
#include "tests/battle/fakeview.h"

namespace battle::test {

inline constexpr int U = 1;  // the user
inline constexpr int T = 7;  // the target, on the other side

struct Scene : BattleBoard {
    Scene() {
        calls().clear();
        rt::fixseed(7);
        playercard(1, 100, "アルス");
        playercard(2, 100, "ゼノン");
        put(5, 1);
        put(11, 2);
        unitcard(100).lv(10).hp(30).at(20);
        unitcard(101).lv(10).hp(40).at(30);
        put(U, 100);
        put(T, 101);
        aim(U, T);
    }

    // An equipment card for slot 1..5 raising MAX HP by hp.
    int equipcard(int card, int slot, int hp = 0, std::string name = {}) {
        cd(card, 0) = data::KindEquip;
        cd(card, 1) = slot;
        cd(card, 6) = hp;
        setname(card, std::move(name), "装備");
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

    int hp(int s) const { return b.unit(s, uhp); }

    void fill(Table<I16, 1, 99>& p, int row, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) p(row, static_cast<int>(c)) = cards[c];
    }
    void fillhand(int row, std::vector<int> cards) {
        for (std::size_t c = 0; c < cards.size(); ++c) b.hand(row, static_cast<int>(c)) = cards[c];
    }
};

using Effect = On<Scene>;

using Lines = std::vector<std::string>;

}  // namespace battle::test
