// One decision of the computer player on a full board: the main phase's trial
// of every ability, magic card and equipment card on every target, and the
// block phase's search over the assignments of blockers.  The cards are the
// game's own, read from the data files of the build's program folder (build
// the gamedata target first).
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "battle/cpu/driver.h"
#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "battle/rules/queries.h"
#include "data/datafiles.h"
#include "runtime/random.h"

namespace fs = std::filesystem;

namespace {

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
        if (units.size() < 10 || magic.size() < 3 || equipment.size() < 2 || leaders.size() < 2) return;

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

// The main phase's trials of abilities, magic and equipment (move code 110).
void BM_planuse(benchmark::State& state) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = *f.battle;
    for (auto _ : state) {
        b.cpucount = 0;
        b.cpucmd(0).clear();
        battle::savesnapshot(b);
        battle::cpuplan(b, battle::planuse);
        battle::loadsnapshot(b);
        benchmark::DoNotOptimize(b.cpucount);
    }
}
BENCHMARK(BM_planuse)->Unit(benchmark::kMillisecond);

// The block phase's search: five attackers against five ready blockers.
void BM_planblock(benchmark::State& state) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = *f.battle;
    b.mode = battle::modeblock;
    b.actplayer = 0;
    for (int p = 0; p <= 4; ++p) {
        b.attacker(p) = 1;
        b.declared(p) = 1;
    }
    for (auto _ : state) {
        b.cpucount = 0;
        b.cpucmd(0).clear();
        battle::savesnapshot(b);
        battle::cpuplan(b, battle::planblock);
        battle::loadsnapshot(b);
        benchmark::DoNotOptimize(b.cpucount);
    }
}
BENCHMARK(BM_planblock)->Unit(benchmark::kMillisecond);

// A whole tick of the computer in the main phase, replay included; the board
// is laid out afresh (outside the timing) before every decision.
void BM_cpuphase_main(benchmark::State& state) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    auto start = std::make_unique<Battle>(*f.battle);
    Battle& b = *f.battle;
    for (auto _ : state) {
        state.PauseTiming();
        b = *start;
        state.ResumeTiming();
        battle::cpuphase(b, battle::modemain);
        benchmark::DoNotOptimize(b.mode);
    }
}
BENCHMARK(BM_cpuphase_main)->Unit(benchmark::kMillisecond);

}  // namespace
