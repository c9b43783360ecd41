// The boards of the computer's benchmarks (cpu_bench.cpp and the instruction
// counts of icount/): a full board of the game's own cards, read from the
// data files of the build's program folder (build the game first), and the
// block phase's worst case on it.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/cpu/blocksim.h"
#include "battle/cpu/snapshot.h"
#include "battle/rules/ask.h"
#include "battle/rules/battle.h"
#include "battle/rules/queries.h"
#include "data/codes.h"
#include "data/datafiles.h"
#include "runtime/random.h"

namespace benchboards {

namespace fs = std::filesystem;
using battle::Battle;

// The program folder beside the benchmark's own folder in the build tree.
fs::path gamefolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().parent_path() / "game";
}

struct FullBoard {
    std::unique_ptr<data::Module1> tables = std::make_unique<data::Module1>();
    std::unique_ptr<Battle> battle = std::make_unique<Battle>();
    bool ready = false;
    std::vector<int> magichand;  // nine magic cards that aim

    FullBoard() {
        fs::path dir = gamefolder();
        if (!fs::exists(dir / "unit.dat") || !fs::exists(dir / "card0.dat")) return;
        data::Module1& t = *tables;
        data::readcard0(t, dir);
        data::readunit(t, dir);
        Battle& b = *battle;
        b.g = &t;
        t.enemy = 0;
        t.enemydata(0, 0) = 1;  // plans abilities, magic and equipment
        t.enemydata(0, 5) = 1;  // magic scores more
        rt::fixseed(5);

        // Units whose abilities the computer may aim, magic cards it may play,
        // equipment, player cards.
        std::vector<int> units, magic, equipment, leaders;
        auto aims = [&](int ability) {
            int rule = t.abilitydata(ability, 10);
            return ability > 9 && (rule == 1 || rule == 3);
        };
        for (int c = 1; c <= 584; ++c) {
            int kind = t.carddata(c, 0);
            if ((kind == 0 || kind == 1) && (aims(t.carddata(c, 6)) || aims(t.carddata(c, 7)))) units.push_back(c);
            if (kind == 2 && aims(t.carddata(c, 3))) magic.push_back(c);
            if (kind == 3 && t.carddata(c, 4) == 0) equipment.push_back(c);
            if (kind == 9) leaders.push_back(c);
        }
        if (units.size() < 10 || magic.size() < 9 || equipment.size() < 2 || leaders.size() < 2) return;

        b.turn = 1;
        b.actplayer = 1;
        b.cputurn = 1;
        b.mode = battle::modemain;
        b.turncount = 8;
        b.selhand = 8;
        for (int side = 0; side <= 1; ++side) {
            b.wt(side) = 80;
            b.sacrifice(side) = 10;
            for (int p = 0; p <= 4; ++p) put(side * 6 + p, units[side * 5 + p], side);
            put(side * 6 + 5, leaders[side], side);
            for (int p = 0; p <= 5; ++p) b.slotstate(side * 6 + p, 0) = 1 + p % 3;
            for (int n = 0; n < 40; ++n) b.battledeck(side, n) = units[n % units.size()];
        }
        int hand[] = {magic[0], magic[1], equipment[0], magic[2], equipment[1], units[10 % units.size()]};
        for (int n = 0; n < 6; ++n) b.hand(1, n) = hand[n];
        for (std::size_t n = 0; n < magic.size() && n < 9; ++n) magichand.push_back(magic[n]);
        for (int n = 0; n < 6; ++n) b.hand(0, n) = units[n];
        battle::updateaura(b);
        ready = true;
    }

    void put(int slot, int card, int side) {
        Battle& b = *battle;
        b.unit(slot, battle::ucard) = card;
        b.unit(slot, battle::ulv) = tables->carddata(card, 1);
        b.unit(slot, battle::uhp) = tables->carddata(card, 2);
        b.unit(slot, battle::uowner) = side;
    }
};

// A board of twelve units, each holding a card of every equipment slot
// (weapon, armour, accessory, job): the units of slots 0..11 and their held
// cards.
struct Equipped {
    std::array<int, 12> units{};
    std::array<std::array<int, 4>, 12> held{};
};

// The equipped board found by the search of icount (mode "search", the best
// of 300 random boards): with six attackers against three ready blockers
// every one of its 1,836 fights draws a random number, so that the block
// search fights all 306 assignments.
inline constexpr Equipped worstequipped = {
    {371, 101, 463, 344, 168, 332, 542, 426, 552, 6, 298, 244},
    {{{12, 48, 147, 409},
      {12, 95, 299, 149},
      {32, 48, 574, 374},
      {138, 286, 574, 361},
      {82, 38, 547, 395},
      {208, 242, 569, 175},
      {207, 38, 501, 220},
      {170, 242, 574, 257},
      {327, 211, 294, 456},
      {207, 341, 491, 228},
      {32, 211, 67, 329},
      {327, 242, 574, 250}}},
};

// Lays the equipped board on f's full board: units and held cards, HP full.
inline void equip(FullBoard& f, const Equipped& e) {
    Battle& b = *f.battle;
    for (int s = 0; s <= 11; ++s) {
        int side = s / 6;
        f.put(s, e.units[s], side);
        for (int n = 0; n < 4; ++n) {
            int card = e.held[s][n];
            if (card == 0) continue;
            int col = battle::uweapon - 1 + f.tables->carddata(card, data::cslot);
            b.unit(s, col) = card;
            b.unit(s, col + 10) = side;
            b.unit(s, col + 5) = 0;
        }
    }
    battle::updateaura(b);
    for (int s = 0; s <= 11; ++s) b.unit(s, battle::uhp) = std::max(1, battle::ask::maxhp(b, s));
}

// The block phase on f's board: side 0 attacks with places 0..4 (and the
// player card too when worst, as a charged spell or a forced attack makes
// it); when worst only places 0, 1 and the player card of side 1 may block.
inline void blockphase(FullBoard& f, bool worst) {
    Battle& b = *f.battle;
    b.mode = battle::modeblock;
    b.actplayer = 0;
    for (int p = 0; p <= (worst ? 5 : 4); ++p) {
        b.attacker(p) = 1;
        b.declared(p) = 1;
    }
    if (worst)
        for (int p = 2; p <= 4; ++p) b.unit(6 + p, battle::uwait) = 1;
}

// The assignments the block search scores: one per leaf of its walk
// (battle::blockassignments); leaf(b) is called at each with blocker holding
// the assignment, and blocker is put back at the end.
template <class Leaf>
int blockleaves(Battle& b, Leaf&& leaf) {
    int n = 0;
    auto saved = b.blocker;
    battle::blockassignments(b, [&](Battle& board) {
        ++n;
        leaf(board);
    });
    b.blocker = saved;
    return n;
}

}  // namespace benchboards
