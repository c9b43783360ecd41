// The computer player's worst decisions on a full board: the main phase's
// trial of every ability, magic card and equipment card on every target (a
// hand of nine magic cards), the block phase's search over the assignments of
// blockers (six attackers against three ready blockers on a fully equipped
// board whose fights draw random numbers) and one look-ahead fight of it, a
// whole main-phase tick with the battle screen present so that its replay
// draws, and one whole battle played headless from the title.  The cards are
// the game's own, read from the data files of the build's program folder
// (build the game first); the boards are in boards.h.  The same cases counted
// in instructions: bench/icount.sh.
//
// Timings on a shared machine are noisy, so each benchmark also reports its
// time in units of one copy of the look-ahead board (savesnapshot), measured
// in the same run just before it: the counter "copies" (BM_boardcopy is that
// unit itself).
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include "battle/combat/fight.h"
#include "battle/cpu/blocksim.h"
#include "battle/cpu/driver.h"
#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "battle/flow/vexmain.h"
#include "battle/rules/queries.h"
#include "boards.h"
#include "data/datafiles.h"
#include "platform/bitmap.h"
#include "runtime/random.h"
#include "signature/battles.h"

namespace fs = std::filesystem;

namespace {

using battle::Battle;
using namespace benchboards;
using Clock = std::chrono::steady_clock;

// One copy of the look-ahead board in ns: the best of a few batches.
double copyns(Battle& b) {
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        constexpr int n = 2000;
        auto t0 = Clock::now();
        for (int k = 0; k < n; ++k) {
            battle::savesnapshot(b);
            benchmark::ClobberMemory();
        }
        double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / n;
        best = std::min(best, ns);
    }
    return best;
}

// Times the body of each iteration and reports it in board copies.
struct CopyUnits {
    benchmark::State& state;
    double unit;
    double total = 0;
    Clock::time_point t0{};

    CopyUnits(benchmark::State& s, Battle& b) : state(s), unit(copyns(b)) {}
    void start() { t0 = Clock::now(); }
    void stop() { total += std::chrono::duration<double, std::nano>(Clock::now() - t0).count(); }
    ~CopyUnits() {
        if (state.iterations() == 0) return;
        state.counters["copies"] = total / unit / static_cast<double>(state.iterations());
        state.counters["copy_ns"] = unit;
    }
};

// The unit: one copy of the look-ahead board.
void BM_boardcopy(benchmark::State& state) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    CopyUnits units(state, *f.battle);
    units.start();
    for (auto _ : state) {
        battle::savesnapshot(*f.battle);
        benchmark::ClobberMemory();
    }
    units.stop();
}
BENCHMARK(BM_boardcopy);

// The main phase's trials of abilities, magic and equipment (move code 110)
// with a hand of two magic and two equipment cards, and with one of nine
// magic cards.
void planuse(benchmark::State& state, bool magic) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = *f.battle;
    if (magic)
        for (int n = 0; n < 9; ++n) b.hand(1, n) = f.magichand[n];
    CopyUnits units(state, b);
    for (auto _ : state) {
        units.start();
        b.cpucount = 0;
        b.cpucmd(0).clear();
        battle::savesnapshot(b);
        battle::cpuplan(b, battle::planuse);
        battle::loadsnapshot(b);
        benchmark::DoNotOptimize(b.cpucount);
        units.stop();
    }
}
void BM_planuse(benchmark::State& state) { planuse(state, false); }
void BM_planuse_magic9(benchmark::State& state) { planuse(state, true); }
BENCHMARK(BM_planuse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_planuse_magic9)->Unit(benchmark::kMillisecond);

// The block phase's search at its worst: six attackers (the player card too,
// as a charged spell or a forced attack makes it) against three ready
// blockers on the fully equipped board whose every fight draws a random
// number (boards.h), so that no assignment's score can be kept for a later
// leaf: 306 scored assignments, 1,836 fights; and five attackers against five
// ready blockers and the player card on the plain full board.
void planblock(benchmark::State& state, bool worst) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = *f.battle;
    if (worst) equip(f, worstequipped);
    blockphase(f, worst);
    state.counters["assignments"] = blockleaves(b, [](Battle&) {});
    CopyUnits units(state, b);
    for (auto _ : state) {
        units.start();
        b.cpucount = 0;
        b.cpucmd(0).clear();
        battle::savesnapshot(b);
        battle::cpuplan(b, battle::planblock);
        battle::loadsnapshot(b);
        benchmark::DoNotOptimize(b.cpucount);
        units.stop();
    }
}
void BM_planblock(benchmark::State& state) { planblock(state, false); }
void BM_planblock_worst(benchmark::State& state) { planblock(state, true); }
BENCHMARK(BM_planblock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_planblock_worst)->Unit(benchmark::kMillisecond);

// One look-ahead fight of the block search: an attacker against a blocker,
// its knocked-out units removed, the board put back (one copy) after it; on
// the plain full board, whose fight of unequipped units draws no random
// number, and on the worst search's equipped board, whose fights draw.
void lookaheadfight(benchmark::State& state, bool equipped) {
    FullBoard f;
    if (!f.ready) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = *f.battle;
    if (equipped) equip(f, worstequipped);
    b.mode = battle::modeblock;
    b.actplayer = 0;
    b.nodraw = 1;
    battle::savesnapshot(b);
    CopyUnits units(state, b);
    unsigned long long draws = rt::draws();
    for (auto _ : state) {
        units.start();
        b.actslot(0) = 1;
        b.actslot(1) = 7;
        b.actability(0) = 1;
        battle::resolvebattle(b);
        battle::cleardead(b);
        battle::loadsnapshot(b);
        benchmark::DoNotOptimize(b.unit(7, battle::uhp));
        units.stop();
    }
    if (state.iterations() > 0)
        state.counters["draws"] = double(rt::draws() - draws) / static_cast<double>(state.iterations());
}
void BM_lookaheadfight(benchmark::State& state) { lookaheadfight(state, false); }
void BM_lookaheadfight_drawing(benchmark::State& state) { lookaheadfight(state, true); }
BENCHMARK(BM_lookaheadfight);
BENCHMARK(BM_lookaheadfight_drawing);

// The game running headless on a fresh program folder, in a battle against
// the first opponent: the battle screen of the real game, for benchmarks that
// need its controls.
struct LiveBattle {
    fs::path game = gamefolder();
    fs::path dir;
    std::ostringstream out;
    std::unique_ptr<script::Driver> driver;
    battle::vexmain* form = nullptr;

    LiveBattle() {
        if (!fs::exists(game / "unit.dat")) return;
        dir = signature::freshfolder(game);
        driver = std::make_unique<script::Driver>(out, game);
        for (const char* line :
             {"seed 5", "start", "click titlemain", "click titlemain.titlepic", "click deckmain.command(0)",
              "click deckmain.card(0)", "click deckmain.command(0)", "wait 2500"}) {
            std::string l = line;
            if (l == "seed 5") run("folder " + dir.string());
            run(l);
        }
        form = dynamic_cast<battle::vexmain*>(driver->game().application().form("vexmain"));
    }
    ~LiveBattle() {
        driver.reset();
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    void run(const std::string& line) {
        if (auto c = script::parseline(line, 1)) driver->run({*c});
    }
};

// A whole tick of the computer in the main phase, replay included, on the
// battle screen of the running game so that the replay draws as in play; the
// board is laid out afresh (outside the timing) before every decision.
void BM_cpuphase_main(benchmark::State& state) {
    FullBoard f;
    LiveBattle live;
    if (!f.ready || !live.form) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    Battle& b = live.form->battle();
    data::Module1& t = live.driver->game().tables();
    t.enemy = 0;
    t.enemydata(0, 0) = 1;
    t.enemydata(0, 5) = 1;
    battle::BattleControls* controls = b.screen;
    static_cast<battle::BattleState&>(b) = *f.battle;
    b.screen = controls;
    b.g = &t;
    auto start = std::make_unique<Battle>(b);
    CopyUnits units(state, b);
    for (auto _ : state) {
        state.PauseTiming();
        b = *start;
        state.ResumeTiming();
        units.start();
        battle::cpuphase(b, battle::modemain);
        benchmark::DoNotOptimize(b.mode);
        units.stop();
    }
}
BENCHMARK(BM_cpuphase_main)->Unit(benchmark::kMillisecond);

// One whole battle from the title back to the menu, played headless as the
// behaviour signature plays it (the computer against the human's simple
// policy), in one program folder whose saves are removed between battles.
// The signature's hashing of the board is timed with it and the program's
// own thread is not: BM_battle_headless below is the battle's own cost.
void BM_battle(benchmark::State& state) {
    FullBoard f;
    fs::path game = gamefolder();
    if (!f.ready || !fs::exists(game / "unit.dat")) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    fs::path dir = signature::freshfolder(game);
    CopyUnits units(state, *f.battle);
    for (auto _ : state) {
        signature::clearsaves(dir);
        units.start();
        signature::Result r = signature::playbattle(game, dir, 1, 0);
        benchmark::DoNotOptimize(r.hash);
        units.stop();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_battle)->Unit(benchmark::kMillisecond)->Iterations(3);

// CPU time of the whole process in ns: every thread's, the game's own thread
// (the headless program runs beside the driver) included.
double processcpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// One whole battle as a player meets it, without the signature's hashing of
// the board: the same human policy against the computer, from the title back
// to the menu, on the headless backend.  Start-up (the driver, the data files,
// the title screen up) is timed apart; the time reported is the CPU of every
// thread of the process beyond it.  The picture cache is emptied before each
// battle so that every one starts as a fresh program does.  Counters:
// "startup_ms", "battle_ms" (CPU beyond start-up), "copies" (that in board
// copies), "opening_ms" (the part of battle_ms from the title to the battle
// screen up: the menu's clicks and the battle screen's loading), "turns".
void BM_battle_headless(benchmark::State& state) {
    FullBoard f;
    fs::path game = gamefolder();
    if (!f.ready || !fs::exists(game / "unit.dat")) {
        state.SkipWithError("no data files in the program folder");
        return;
    }
    fs::path dir = signature::freshfolder(game);
    double unit = copyns(*f.battle);
    double startup = 0, opening = 0, play = 0;
    int turns = 0;
    bool ended = true;
    for (auto _ : state) {
        signature::clearsaves(dir);
        platform::clearpicturecache();
        std::ostringstream out;
        double t0 = processcpu();
        auto driver = std::make_unique<script::Driver>(out, game);
        auto run = [&](const std::string& line) {
            std::optional<script::Command> c = script::parseline(line, 1);
            return c ? driver->run({*c}) : 2;
        };
        run("folder " + dir.string());
        run("seed 1");
        run("start");
        double t1 = processcpu();
        run("click titlemain");
        run("click titlemain.titlepic");
        run("click deckmain.command(0)");
        run("click deckmain.card(0)");
        run("click deckmain.command(0)");
        double t1b = processcpu();
        platform::Application& app = driver->game().application();
        signature::Human human;
        bool seen = false, over = false;
        for (int step = 0; step < 20000; ++step) {
            auto* form = dynamic_cast<battle::vexmain*>(app.form("vexmain"));
            if (!form) {
                over = seen;
                break;
            }
            seen = true;
            battle::Battle& b = form->battle();
            turns = b.turncount;
            if (b.cputurn == 0) human(b, *form, run);
            if (run("wait 100") != 0) break;
        }
        double t2 = processcpu();
        driver.reset();
        ended = ended && over;
        startup += t1 - t0;
        opening += t1b - t1;
        play += t2 - t1;
        state.SetIterationTime((t2 - t1) / 1e9);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!ended) state.SkipWithError("the battle did not end");
    double n = static_cast<double>(state.iterations());
    if (n == 0) return;
    state.counters["startup_ms"] = startup / n / 1e6;
    state.counters["battle_ms"] = play / n / 1e6;
    state.counters["opening_ms"] = opening / n / 1e6;
    state.counters["copies"] = play / n / unit;
    state.counters["copy_ns"] = unit;
    state.counters["turns"] = turns;
}
BENCHMARK(BM_battle_headless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
