// The cases that bench/icount.sh counts in instructions under callgrind, one
// case a run:
//
//   bench_icount startup     the driver's "start" alone (the unit of the table)
//   bench_icount fight       the look-ahead fights of the worst block search,
//                            the board put back after each left out
//   bench_icount restore     one restore of the look-ahead board a scored
//                            assignment of the worst block search
//   bench_icount block       the worst block decision, whole
//   bench_icount battle      a whole headless battle beyond the menu: from the
//                            click that opens the battle screen until the game
//                            is back at the menu, a human who only answers the
//                            prompts, sacrifices a full hand's first card and
//                            ends the phases, against the second opponent
//   bench_icount drawhash    the battle of "battle", every shown window's
//                            picture hashed after every step (not counted)
//   bench_icount search [N]  N random equipped boards tried for the block
//                            search's worst case (bench/boards.h holds the one
//                            found); prints the best one as C++
//
// Each case counts only its measured part: what ran before it is dumped
// apart where it starts (startcount) and the part is dumped where it ends
// (CALLGRIND_DUMP_STATS_AT), with the parts to leave out switched off
// between.  (Zeroing the costs would not do: callgrind's summary of the next
// dump, the figure the script reads, would still hold all that ran before,
// such as the start-up and the menu's clicks before a battle.)  The case prints what it
// counted (fights, assignments) for the script's ratios.  Without valgrind
// the program runs the same and counts nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(x)
#define CALLGRIND_TOGGLE_COLLECT
#endif

// The start of a counted part: what ran before goes into a dump of its own.
#define startcount() CALLGRIND_DUMP_STATS_AT("before")

#include "battle/combat/fight.h"
#include "battle/cpu/blocksim.h"
#include "battle/cpu/planner.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"
#include "battle/flow/vexmain.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"
#include "boards.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "script/driver.h"
#include "script/script.h"
#include "signature/battles.h"

namespace {

using battle::Battle;
using namespace benchboards;

void onefight(Battle& b) {
    battle::resolvebattle(b);
    battle::cleardead(b);
}

// The worst block search's board, ready to plan: the look-ahead copies and
// the saved attackers and marks hold the live board.
void readyblock(FullBoard& f, const Equipped& e) {
    equip(f, e);
    blockphase(f, true);
    Battle& b = *f.battle;
    b.nodraw = 1;
    battle::savesnapshot(b);
    b.attackersave = b.attacker;
    b.declaredsave = b.declared;
    b.blockersave = b.blocker;
}

struct Tally {
    int assignments = 0;  // leaves of the search
    int drawn = 0;        // of them, those whose fights drew a random number
    int fights = 0;
    int drawingfights = 0;  // fights that drew a random number
};

// Walks the worst search's leaves as the search does, fighting every one;
// inside(b) around each fight.
template <class Inside>
Tally walkblock(Battle& b, Inside&& inside) {
    Tally t;
    blockleaves(b, [&](Battle& board) {
        unsigned long long before = rt::draws();
        battle::fightassignment(board, [&](Battle& x) {
            unsigned long long d = rt::draws();
            inside(x);
            ++t.fights;
            if (rt::draws() != d) ++t.drawingfights;
        });
        ++t.assignments;
        if (rt::draws() != before) ++t.drawn;
        board.attacker = board.attackersave;
        board.declared = board.declaredsave;
        CALLGRIND_TOGGLE_COLLECT;
        battle::loadsnapshot(board);
        CALLGRIND_TOGGLE_COLLECT;
    });
    return t;
}

void print(const Tally& t) {
    std::printf("assignments %d\ndrawn %d\nfights %d\ndrawingfights %d\n", t.assignments, t.drawn, t.fights,
                t.drawingfights);
}

int fightcase() {
    FullBoard f;
    if (!f.ready) return 1;
    readyblock(f, worstequipped);
    // As in the decision, whose trials share what it has gathered of the
    // units' abilities and keep their lines quiet.
    battle::AbilityScope abilities(*f.battle);
    battle::QuietLinesScope quiet(*f.battle);
    startcount();
    Tally t = walkblock(*f.battle, onefight);
    CALLGRIND_DUMP_STATS_AT("fight");
    print(t);
    return 0;
}

int restorecase() {
    FullBoard f;
    if (!f.ready) return 1;
    readyblock(f, worstequipped);
    Battle& b = *f.battle;
    int n = blockleaves(b, [](Battle&) {});
    startcount();
    for (int k = 0; k < n; ++k) battle::loadsnapshot(b);
    CALLGRIND_DUMP_STATS_AT("restore");
    std::printf("restores %d\n", n);
    return 0;
}

int blockcase() {
    FullBoard f;
    if (!f.ready) return 1;
    readyblock(f, worstequipped);
    Battle& b = *f.battle;
    // What the decision must fight: its walk on a copy of the board, from the
    // same random state (the decision below starts from it again).
    rt::fixseed(5);
    {
        auto copy = std::make_unique<Battle>(b);
        print(walkblock(*copy, onefight));
    }
    rt::fixseed(5);
    b.cpucount = 0;
    b.cpucmd(0).clear();
    b.nodraw = 0;
    startcount();
    battle::savesnapshot(b);
    battle::cpuplan(b, battle::planblock);
    CALLGRIND_DUMP_STATS_AT("block");
    return 0;
}

// A script line run by the driver.
struct Runner {
    script::Driver& driver;
    int operator()(const std::string& line) {
        std::optional<script::Command> c = script::parseline(line, 1);
        return c ? driver.run({*c}) : 2;
    }
};

int startupcase() {
    fs::path game = gamefolder();
    fs::path dir = signature::freshfolder(game);
    if (dir.empty()) return 1;
    std::ostringstream out;
    {
        script::Driver driver(out, game);
        Runner run{driver};
        run("folder " + dir.string());
        run("seed 1");
        startcount();
        run("start");
        CALLGRIND_DUMP_STATS_AT("startup");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}

// The battle of the "battle" case; step() after every line the driver runs
// once the battle screen is opening.
template <class Step>
int playbattle(bool count, Step&& step) {
    fs::path game = gamefolder();
    fs::path dir = signature::freshfolder(game);
    if (dir.empty()) return 1;
    std::ostringstream out;
    bool over = false;
    int turns = 0;
    {
        script::Driver driver(out, game);
        Runner runner{driver};
        platform::Application* app = nullptr;
        auto run = [&](const std::string& line) {
            int r = runner(line);
            if (app) step(*app);
            return r;
        };
        run("folder " + dir.string());
        run("seed 1");
        run("start");
        run("click titlemain");
        run("click titlemain.titlepic");
        run("click deckmain.command(0)");
        run("click deckmain.card(1)");
        app = &driver.game().application();
        if (count) startcount();
        run("click deckmain.command(0)");
        bool seen = false;
        for (int n = 0; n < 20000; ++n) {
            auto* form = dynamic_cast<battle::vexmain*>(app->form("vexmain"));
            if (!form) {
                over = seen;
                break;
            }
            seen = true;
            Battle& b = form->battle();
            turns = b.turncount;
            if (b.cputurn == 0) {
                platform::Label* ok = form->command[0];
                platform::Label* next = form->command[3];
                if (ok && ok->shown() && ok->active() && ok->Caption() == "ＯＫ") {
                    run("click vexmain.command(0)");
                } else if (b.mode == battle::modemain && b.hand(0, 7) != 0) {
                    run("click vexmain.mycard(0)");
                    run("click vexmain.command(4)");
                    run("click vexmain.command(0)");
                } else if (next && next->shown() && next->active()) {
                    run("click vexmain.command(3)");
                }
            }
            if (run("wait 100") != 0) break;
        }
        if (count) CALLGRIND_DUMP_STATS_AT("battle");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    std::printf("turns %d\nended %d\n", turns, over ? 1 : 0);
    return over ? 0 : 1;
}

int battlecase() {
    return playbattle(true, [](platform::Application&) {});
}

// The battle of the "battle" case with every shown window's picture hashed
// after every line the driver runs: what a change that keeps the drawing must
// leave as it was (the behaviour signature hashes no pixels).
int drawhashcase() {
    signature::Hash hash;
    hash.echo = false;
    int steps = 0;
    int r = playbattle(false, [&](platform::Application& app) {
        for (platform::Form* f : app.forms()) {
            if (!f->Visible()) continue;
            platform::Bitmap shot = f->snapshot();
            hash.add(f->Name());
            std::string_view bytes(reinterpret_cast<const char*>(shot.row(0)),
                                   std::size_t(shot.width()) * std::size_t(shot.height()) * sizeof(platform::Pixel));
            if (shot.width() > 0 && shot.height() > 0) hash.add(bytes);
        }
        ++steps;
    });
    std::printf("steps %d\ndrawhash %s\n", steps, signature::hex(hash.h).c_str());
    return r;
}

// Random equipped boards: every unit and player card holds a card of each
// equipment slot.  The board whose search fights the most assignments that
// draw, then the most fights that draw, is printed.
int searchcase(int tries) {
    FullBoard f;
    if (!f.ready) return 1;
    data::Module1& t = *f.tables;
    std::vector<int> units, leaders, held[4];
    for (int c = 1; c <= 584; ++c) {
        int kind = t.carddata(c, 0);
        if (kind == data::KindCharacter || kind == data::KindMonster) units.push_back(c);
        if (kind == data::KindPlayer) leaders.push_back(c);
        if (kind == data::KindEquip) {
            int slot = t.carddata(c, data::cslot);
            if (slot >= 1 && slot <= 4) held[slot - 1].push_back(c);
        }
    }
    for (auto& h : held)
        if (h.empty()) return 1;
    const Battle start = *f.battle;
    std::mt19937 gen(1);
    auto pick = [&](const std::vector<int>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(gen)];
    };
    Equipped best{};
    Tally besttally{};
    for (int n = 0; n < tries; ++n) {
        Equipped e{};
        for (int s = 0; s <= 11; ++s) {
            e.units[s] = s % 6 == 5 ? pick(leaders) : pick(units);
            for (int k = 0; k < 4; ++k) e.held[s][k] = pick(held[k]);
        }
        *f.battle = start;
        rt::fixseed(5);
        readyblock(f, e);
        Tally tally = walkblock(*f.battle, onefight);
        if (tally.drawn > besttally.drawn ||
            (tally.drawn == besttally.drawn && tally.drawingfights > besttally.drawingfights)) {
            besttally = tally;
            best = e;
            std::fprintf(stderr, "try %d: ", n);
            print(tally);
        }
    }
    std::printf("units:");
    for (int c : best.units) std::printf(" %d,", c);
    std::printf("\nheld:");
    for (auto& h : best.held) std::printf(" {%d, %d, %d, %d},", h[0], h[1], h[2], h[3]);
    std::printf("\n");
    print(besttally);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") return startupcase();
    if (mode == "fight") return fightcase();
    if (mode == "restore") return restorecase();
    if (mode == "block") return blockcase();
    if (mode == "battle") return battlecase();
    if (mode == "drawhash") return drawhashcase();
    if (mode == "search") return searchcase(argc > 2 ? std::atoi(argv[2]) : 2000);
    std::fprintf(stderr, "usage: bench_icount startup|fight|restore|block|battle|drawhash|search [N]\n");
    return 2;
}
