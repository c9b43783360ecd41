// A battle without a screen for the combat core's tests: cards and abilities
// made up in the test, the view and the neighbours replaced by fakes.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/random.h"
#include "tests/battle/board.h"
#include "tests/battle/combat/corefakes.h"

namespace battle::test {

// Ability columns.
enum : int {
    abtiming = 0,
    abwt = 1,
    abresponsewt = 3,
    abcutin = 4,
    abcode = 5,
    absacrifice = 6,
    abcounter = 7,
    abscope = 8,
    abkind = 9
};

constexpr int attacker = 100;  // side 0, slot 0: AT 20, HP 30
constexpr int defender = 101;  // side 1, slot 6: AT 15, HP 25

struct Scene : BattleBoard {
    Scene() {
        resetfakes();
        rt::fixseed(7);
        ability(1, "攻撃", 5, 2, 1);
        put(5, playercard(1, 100, "アルス"));
        put(11, playercard(2, 100, "ゼノン"));
        put(0, unitcard(attacker).lv(3).hp(30).at(20));
        put(6, unitcard(defender).lv(3).hp(25).at(15));
        pair(0, 6, 1);
    }

    // An ability row: scope, kind (1 magic, 2 physical), counter flag,
    // target code and timing.
    int ability(int n, std::string name, int scope, int kind, int counter = 0, int code = 0, int timing = 0) {
        ad(n, abscope) = scope;
        ad(n, abkind) = kind;
        ad(n, abcounter) = counter;
        ad(n, abcode) = code;
        ad(n, abtiming) = timing;
        tables->abilitytext(n, 0) = std::move(name);
        return n;
    }
    // Card column 19 + element: 1 weak, 2 null, 3 absorb.
    void resists(int card, int element, int level) { cd(card, 19 + element) = level; }

    void put(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = card > 0 ? static_cast<int>(cd(card, 2)) : 0;
        b.unit(slot, uowner) = sideof(slot);
    }
    // The acting pair: the actor's side acts with the action on the target.
    void pair(int actor, int target, int action) {
        b.actplayer = sideof(actor);
        b.actslot(sideof(actor)) = actor;
        b.actslot(1 - sideof(actor)) = target;
        b.actability(sideof(actor)) = action;
    }
    int hp(int slot) const { return b.unit(slot, uhp); }
    // Makes the next 50 % roll of the acting side certain.
    void certain() { b.fieldeffect(b.actplayer, 3) = 1; }

    bool queued(const std::string& text) const {
        for (const std::string& l : lines())
            if (l == text) return true;
        return false;
    }
};

}  // namespace battle::test
