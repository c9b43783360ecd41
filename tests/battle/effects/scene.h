// A board for the effect tests.  Side 0 acts: its unit in slot 1 (U) uses the
// ability on the unit of side 1 in slot 7 (T).  Both player cards stand.  The
// cards are made up here; no card resists anything unless a test says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/combat/effects.h"
#include "battle/rules/battle.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"
#include "tests/battle/board.h"

namespace battle::test {

inline constexpr int U = 1;
inline constexpr int T = 7;
inline constexpr int usercard = 101;
inline constexpr int targetcard = 102;

// Resistance columns of a card: element 10 (死), 11 (ST異常), 12 (ST効果), 6 (地).
inline constexpr int deathcol = 29;
inline constexpr int stailmentcol = 30;
inline constexpr int steffectcol = 31;
inline constexpr int earthcol = 25;
// Card column values: 1 weak, 2 null.
inline constexpr int weak = 1;
inline constexpr int immune = 2;

struct Board : BattleBoard {
    Board() {
        rt::fixseed(5);
        playercard(1, 100, "アルス");
        playercard(2, 100, "ゼノン");
        put(5, 1);
        put(11, 2);
        unitcard(usercard).lv(20).hp(30).at(10).name("ユーザー");
        unitcard(targetcard).lv(10).hp(30).at(10).name("ターゲット");
        put(U, usercard);
        put(T, targetcard);
        b.actplayer = 0;
        b.turn = 0;
        b.actslot(0) = U;
        b.actslot(1) = T;
    }
    ~Board() { rt::unfixseed(); }

    // Puts the card into the slot at its card HP and LV, owned by the slot's side.
    void put(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, ulv) = cd(card, 1);
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, uowner) = sideof(slot);
    }
    // A target card that resists the element column.
    void resists(int col, int value = immune) { cd(targetcard, col) = value; }

    // The ability by side 0's user: the body the effect table holds for the
    // number runs.  Returns 1 when the number has a body, 0 when not.
    int use(int key, int dmg = 0) {
        b.actability(0) = key;
        const EffectBody body = effectbody(key);
        if (!body) return 0;
        body(b, 0, key, dmg);
        return 1;
    }

    // The non-empty cells of a pile row, in order.
    template <class Pile>
    static std::vector<int> cards(const Pile& p, int row) {
        std::vector<int> v;
        for (int c = 0; c <= 99; ++c)
            if (p(row, c) != 0) v.push_back(p(row, c));
        return v;
    }
    void fill(int side, std::vector<int> deck, std::vector<int> hand) {
        for (std::size_t c = 0; c < deck.size(); ++c) b.battledeck(side, static_cast<int>(c)) = deck[c];
        for (std::size_t c = 0; c < hand.size(); ++c) b.hand(side, static_cast<int>(c)) = hand[c];
    }
};

struct EffectBoard : Board, ::testing::Test {};

using Lines = std::vector<std::string>;
inline const std::string fail = "効かなかった";

}  // namespace battle::test
