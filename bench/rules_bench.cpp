// The hot rule queries over a full board: the computer player asks them
// hundreds of thousands of times per decision.
#include <memory>

#include <benchmark/benchmark.h>

#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"

namespace {

using battle::Battle;

// Twelve units with equipment, modifiers, statuses and auras, so that most
// terms of the formulas are met.
struct FullBoard {
    // Declared before the battle, which keeps a plain pointer to it in g, so the tables are
    // destroyed after the battle.
    std::unique_ptr<data::Module1> tables = std::make_unique<data::Module1>();
    std::unique_ptr<Battle> battle = std::make_unique<Battle>();

    FullBoard() {
        data::Module1& t = *tables;
        Battle& b = *battle;
        b.g = &t;
        // Unit s takes pair s % 6 as values 6 and 7 of its card, so slots 0 and 6 share one pair,
        // as do 1 and 7.
        const int abilities[][2] = {{338, 317}, {333, 0}, {609, 365}, {0, 354}, {301, 654}, {298, 0}};
        for (int s = 0; s <= 11; ++s) {
            const int card = 100 + s;
            t.carddata(card, 0) = 1;
            t.carddata(card, 1) = 10 + s;
            t.carddata(card, 2) = 30 + s;
            t.carddata(card, 4) = 20 + s;
            t.carddata(card, 6) = abilities[s % 6][0];
            t.carddata(card, 7) = abilities[s % 6][1];
            t.carddata(card, 8) = 1 + s % 4;
            t.carddata(card, 9) = 7 + s % 3;
            // Fills values 20 to 31 with numbers from 0 to 3, shifted by one from card to card:
            // unit 5 gets (5 + 12) % 4 = 1 in value 31.
            for (int e = 1; e <= 12; ++e) t.carddata(card, 19 + e) = (s + e) % 4;
            t.cardtext(card, 0) = s % 3 == 0 ? "風の旅人" : "ユニット";
            b.unit(s, 0) = card;
            b.unit(s, 3) = 30;
            const int weapon = 200 + s;
            t.carddata(weapon, 0) = 3;
            t.carddata(weapon, 1) = 1;
            t.carddata(weapon, 5) = 5;
            t.carddata(weapon, 6) = 3;
            t.carddata(weapon, 11) = 302 + s % 5;
            b.unit(s, 9) = weapon;
            // The two bonuses go to different columns out of three, turning with the slot: unit 5
            // has 2 in column 2 of atplus and 3 in column 0 of hpplus.
            b.atplus(s, s % 3) = 2;
            b.hpplus(s, (s + 1) % 3) = 3;
            b.effect(s, 9) = s % 2;
            b.actstatus(s, 19) = 1;
            b.ailment(s, 2) = s % 2;
        }
        // Comes after the loop so that all twelve units are in place, and runs once per board,
        // before any timing starts.
        battle::updateaura(b);
    }
};

void BM_getat(benchmark::State& state) {
    FullBoard f;
    for (auto _ : state) {
        for (int s = 0; s <= 11; ++s) {
            int v = 0;
            battle::getat(*f.battle, s, v);
            benchmark::DoNotOptimize(v);
        }
    }
    // Twelve queries make one iteration, so the items rate counts single queries rather than
    // passes over the board.
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_getat);

void BM_getmaxhp(benchmark::State& state) {
    FullBoard f;
    for (auto _ : state) {
        for (int s = 0; s <= 11; ++s) {
            int v = 0;
            battle::getmaxhp(*f.battle, s, v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_getmaxhp);

void BM_unitresist(benchmark::State& state) {
    FullBoard f;
    for (auto _ : state) {
        for (int s = 0; s <= 11; ++s) {
            for (int e = 1; e <= 13; ++e) {
                int v = 0;
                battle::unitresist(*f.battle, s, e, v);
                benchmark::DoNotOptimize(v);
            }
        }
    }
    // One iteration asks about 12 slots times 13 values of e, which makes 156 queries.
    state.SetItemsProcessed(state.iterations() * 12 * 13);
}
BENCHMARK(BM_unitresist);

}  // namespace
