// A small board for the computer player's tests: made-up cards on a battle
// without a screen, the computer (side 1) giving input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/random.h"
#include "tests/battle/board.h"
#include "tests/battle/cpu/fakes.h"

namespace battle::test {

struct Board : BattleBoard, ::testing::Test {
    static constexpr int human = 0;
    static constexpr int cpu = 1;

    Board() {
        resetfakes();
        rt::fixseed(11);
        b.turn = cpu;
        b.actplayer = cpu;
        b.cputurn = 1;
        tables->enemy = 2;
        playercard(1, 100);
        playercard(2, 100);
        place(5, 1);
        place(11, 2);
        b.wt(0) = 30;
        b.wt(1) = 30;
        b.mode = modemain;
        b.selhand = 8;
    }

    int playercard(int card, int hp) {
        cd(card, 0) = data::KindPlayer;
        cd(card, 2) = hp;
        return card;
    }
    // A ready unit at its card's HP, owned by the slot's side.
    void place(int slot, int card) {
        b.unit(slot, ucard) = card;
        b.unit(slot, uhp) = cd(card, 2);
        b.unit(slot, uwait) = 0;
        b.unit(slot, uowner) = sideof(slot);
    }
    void hand(int side, std::vector<int> cards) {
        for (int p = 0; p <= 99; ++p) b.hand(side, p) = 0;
        for (std::size_t p = 0; p < cards.size(); ++p) b.hand(side, static_cast<int>(p)) = cards[p];
    }
    // The queued entries as "verb:arg", up to the first empty one.
    std::vector<std::string> queue() const {
        std::vector<std::string> v;
        for (int n = 0; n <= 999 && !b.cpucmd(n).empty(); ++n)
            v.push_back(b.cpucmd(n) + ":" + std::to_string(static_cast<int>(b.cpuarg(n))));
        return v;
    }
};

using Strings = std::vector<std::string>;

}  // namespace battle::test
