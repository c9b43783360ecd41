#include "battle/rules/stats.h"

#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/queries.h"

#include "board.h"
#include "runtime/text.h"

namespace battle::test {
namespace {

struct Stats : Board {
    int at(int slot) {
        // No test expects a negative answer, so -1 gives away a formula that never wrote its
        // result.
        int r = -1;
        getat(b, slot, r);
        return r;
    }
    int maxhp(int slot) {
        int r = -1;
        getmaxhp(b, slot, r);
        return r;
    }
    int lv(int slot) {
        int r = -1;
        getlv(b, slot, r);
        return r;
    }
};

TEST_F(Stats, EquipmentTermsByMode) {
    place(0, unitcard(10).lv(5).hp(30).at(20));
    equipcard(20, 1, 7, 4);
    unitcard(21).lv(5).hp(12).at(9);  // a unit card joined to the unit
    cd(22, 8) = 6;                    // a magic sword's AT bonus
    struct Case {
        int col, card, mode, at, hp;
    } cases[] = {
        {uweapon, 20, 0, 27, 34},  {uspecial, 21, 5, 29, 42}, {uspecial, 21, 6, 29, 42},
        {uspecial, 22, 7, 26, 30}, {uspecial, 20, 1, 20, 30}, {uspecial, 21, 2, 20, 30},
    };
    for (const Case& c : cases) {
        hold(0, c.col, c.card, c.mode);
        EXPECT_EQ(at(0), c.at) << "mode " << c.mode;
        EXPECT_EQ(maxhp(0), c.hp) << "mode " << c.mode;
        hold(0, c.col, 0, 0);
    }
}

TEST_F(Stats, Ability127DoublesPlainEquipmentOfTheActingUnitOnly) {
    place(0, unitcard(10).lv(5).hp(30).at(20));
    equipcard(20, 1, 7, 0);
    cd(22, 8) = 6;
    hold(0, uweapon, 20, 0);
    hold(0, uspecial, 22, 7);
    EXPECT_EQ(at(0), 33);
    b.actplayer = 0;
    b.actslot(0) = 0;
    b.actability(0) = 127;
    EXPECT_EQ(at(0), 40);  // the sword's 6 is not doubled
    b.actslot(0) = 1;
    EXPECT_EQ(at(0), 33);
}

TEST_F(Stats, Ability609CountsTheWeaponTwiceWithoutArmour) {
    place(0, unitcard(10).lv(5).hp(30).at(20).abilities(609));
    equipcard(20, 1, 7, 0);
    equipcard(21, 2, 0, 5);
    hold(0, uweapon, 20, 0);
    EXPECT_EQ(at(0), 34);
    hold(0, uarmour, 21, 0);
    EXPECT_EQ(at(0), 27);
}

TEST_F(Stats, ThePreviewSlotGetsCardAndEquipmentOnly) {
    unitcard(10).lv(5).hp(30).at(20).abilities(354);
    equipcard(20, 1, 7, 4);
    place(13, 10);
    hold(13, uweapon, 20, 0);
    b.aura(1, 2) = 1;
    EXPECT_EQ(at(13), 27);
    EXPECT_EQ(maxhp(13), 34);
    EXPECT_EQ(lv(13), 5);
}

TEST_F(Stats, ModifiersStatusesAndAurasInOrder) {
    unitcard(10).lv(5).hp(30).at(20).types({1});  // 火
    struct Case {
        const char* what;
        void (*setup)(Battle&);
        int at, hp;
    } cases[] = {
        {"plain", [](Battle&) {}, 20, 30},
        {"three modifier rows",
         [](Battle& x) {
             x.atplus(0, 0) = 1;
             x.atplus(0, 1) = 2;
             x.atplus(0, 2) = 4;
             x.hpplus(0, 0) = -1;
             x.hpplus(0, 2) = 5;
         },
         27, 34},
        {"火のカオス", [](Battle& x) { x.aura(0, 2) = 1; }, 30, 40},
        {"水のカオス on a 火 unit", [](Battle& x) { x.aura(0, 3) = 1; }, 20, 30},
        {"aura 7", [](Battle& x) { x.aura(0, 7) = 1; }, 20, 40},
        {"セーバー", [](Battle& x) { x.effect(0, 9) = 1; }, 40, 30},
        {"バーサク", [](Battle& x) { x.effect(0, 103) = 1; }, 35, 30},
        {"アーマー解除", [](Battle& x) { x.actstatus(0, 8) = 1; }, 40, 40},
        {"甲殻", [](Battle& x) { x.actstatus(0, 1) = 1; }, 20, 40},
        {"action statuses 7, 19, 20",
         [](Battle& x) {
             x.actstatus(0, 7) = 1;
             x.actstatus(0, 19) = 1;
             x.actstatus(0, 20) = 1;
         },
         60, 60},
        {"ためる after the additions",
         [](Battle& x) {
             x.effect(0, 9) = 1;
             x.actstatus(0, 3) = 1;
         },
         80, 30},
        {"蛙 halves the doubled value",
         [](Battle& x) {
             x.actstatus(0, 3) = 1;
             x.atplus(0, 2) = 1;
             x.ailment(0, 10) = 1;
         },
         21, 30},
        {"蛙 floors",
         [](Battle& x) {
             x.atplus(0, 2) = 1;
             x.ailment(0, 10) = 1;
         },
         10, 30},
        {"ピラミッド after both",
         [](Battle& x) {
             x.actstatus(0, 3) = 1;
             x.ailment(0, 10) = 1;
             x.ailment(0, 11) = 1;
         },
         0, 30},
        {"negative gives 0",
         [](Battle& x) {
             x.atplus(0, 2) = -50;
             x.hpplus(0, 2) = -50;
         },
         0, 0},
    };
    for (const Case& c : cases) {
        Battle saved = b;
        place(0, 10);
        c.setup(b);
        EXPECT_EQ(at(0), c.at) << c.what;
        EXPECT_EQ(maxhp(0), c.hp) << c.what;
        static_cast<BattleState&>(b) = saved;
    }
}

TEST_F(Stats, ChaosAurasSkipThePlayerCard) {
    place(5, unitcard(10).lv(5).hp(30).at(20).types({1}));
    b.aura(0, 2) = 1;
    b.aura(0, 7) = 1;
    EXPECT_EQ(at(5), 20);
    EXPECT_EQ(maxhp(5), 30);
}

TEST_F(Stats, AbilityTerms) {
    tables->cardtext(40, 0) = "風の旅人";
    unitcard(40).lv(5).hp(30).at(10);
    place(1, 40);
    place(2, 40);
    struct Case {
        int ab;
        void (*setup)(Battle&);
        int at, hp;
    } cases[] = {
        {315, [](Battle& x) { x.unit(0, uweapon) = 20; }, 47, 30},  // + the weapon's 7
        {315, [](Battle&) {}, 20, 30},
        {354, [](Battle& x) { x.ailment(0, 2) = 1; }, 40, 30},
        {377, [](Battle& x) { x.ailment(0, 1) = 1; }, 40, 30},
        {333, [](Battle&) {}, 40, 50},  // two others named 風の旅人
        {691, [](Battle& x) { x.aura(0, 51) = 1; }, 30, 40},
        {691, [](Battle& x) { x.aura(1, 51) = 1; }, 20, 30},
    };
    equipcard(20, 1, 7, 0);
    for (const Case& c : cases) {
        Battle saved = b;
        place(0, unitcard(10).lv(5).hp(30).at(20).abilities(c.ab));
        c.setup(b);
        EXPECT_EQ(at(0), c.at) << c.ab;
        EXPECT_EQ(maxhp(0), c.hp) << c.ab;
        static_cast<BattleState&>(b) = saved;
    }
}

TEST_F(Stats, Ability365TurnsTheBonusIntoAMalus) {
    place(0, unitcard(10).lv(5).hp(30).at(30).abilities(365));
    b.atplus(0, 2) = 20;
    b.hpplus(0, 2) = 5;
    EXPECT_EQ(at(0), 10);
    EXPECT_EQ(maxhp(0), 25);
    b.atplus(0, 2) = -10;
    EXPECT_EQ(at(0), 20);
}

TEST_F(Stats, Ability339ExchangesAtAndMaxHp) {
    place(0, unitcard(10).lv(5).hp(30).at(0).abilities(339));
    b.atplus(0, 2) = 3;
    b.hpplus(0, 2) = 4;
    // AT is the plain MAX HP; MAX HP is the plain AT, its card AT 0 taken as 10.
    EXPECT_EQ(at(0), 34);
    EXPECT_EQ(maxhp(0), 13);
    EXPECT_EQ(b.gameflag(5), 0);
    EXPECT_EQ(b.gameflag(6), 0);
}

TEST_F(Stats, Ability338ByTheLeadersHpShare) {
    unitcard(10).lv(5).hp(30).at(20).abilities(338);
    place(0, 10);
    unitcard(11).lv(1).hp(400).at(0);  // the player card
    place(5, 11);
    struct Case {
        int hp, maxbonus, want;
    } cases[] = {
        {400, 0, 50},    // HP x 100 beyond 16 bits, a full share
        {300, 0, 40},    // 75 %
        {200, 0, 30},    // 50 %
        {199, 0, 0},     // below half: -20
        {0, 0, 20},      // no HP: no term
        {-40, 0, 0},     // negative share: -20
        {10, -400, 20},  // MAX HP 0: no share, no term
        {500, 0, 50},    // above its MAX HP
    };
    for (const Case& c : cases) {
        b.unit(5, uhp) = c.hp;
        b.hpplus(5, 2) = c.maxbonus;
        EXPECT_EQ(at(0), c.want) << "leader HP " << c.hp;
    }
}

TEST_F(Stats, Ability326DrawsAtEveryAsk) {
    place(0, unitcard(10).lv(5).hp(30).at(20).abilities(326));
    static constexpr int dice[6] = {0, 5, 10, 15, 20, 30};
    std::vector<double> u = peek(7, 40);
    for (double x : u) EXPECT_EQ(at(0), 20 + dice[rt::Int(x * 6)]);
    // A unit without 326 draws nothing.
    b.unit(0, ucard) = unitcard(11).lv(5).hp(30).at(20);
    u = peek(8, 1);
    at(0);
    EXPECT_EQ(rt::Rnd(), u[0]);
}

TEST_F(Stats, FormulasClearNgThroughTheTypeQueries) {
    place(0, unitcard(10).lv(5).hp(30).at(20));
    b.ng = 1;
    at(0);
    EXPECT_EQ(b.ng, 0);
    b.ng = 1;
    maxhp(0);
    EXPECT_EQ(b.ng, 0);
}

TEST_F(Stats, Level) {
    place(0, unitcard(10).lv(99).hp(30).at(20));
    b.lvplus(0, 1) = 5;
    EXPECT_EQ(lv(0), 100);
    b.lvplus(0, 1) = -120;
    EXPECT_EQ(lv(0), 0);
    b.lvplus(0, 1) = 5;
    b.actstatus(0, 8) = 1;
    EXPECT_EQ(lv(0), 0);
}

TEST_F(Stats, DamageAndHealing) {
    place(0, unitcard(10).lv(5).hp(30).at(20));
    struct Case {
        int slot, hp, amount, want;
    } cases[] = {
        {0, 30, 12, 18}, {0, 5, 12, -7},   {0, 29, -30, 59}, {0, 30, -5, 35},
        {0, 31, -5, 31}, {5, 10, -50, 30}, {5, 40, 0, 30},   {5, 40, 5, 30},
    };
    place(5, unitcard(11).lv(1).hp(30).at(0));
    for (const Case& c : cases) {
        b.unit(c.slot, uhp) = c.hp;
        damageunit(b, c.slot, c.amount);
        EXPECT_EQ(b.unit(c.slot, uhp), c.want) << "slot " << c.slot << " hp " << c.hp << " amount " << c.amount;
    }
}

TEST_F(Stats, ABlowOnThePlayerCardKeepsItsHpWithinMaxHpWithACacheAsWithout) {
    // Player card HP 30; ascarapace and the modifiers move its MAX HP.  The
    // HP after the blow, ng and a stop are those without a cache, asked the
    // way a strike asks (the abilities gathered, the memo's set), and again
    // with the MAX HP terms already worked out by an earlier question.
    struct Case {
        const char* what;
        int hp, amount, lasting, next, carapace, want;  // want -1: it stops (the formula leaves 16 bits)
    } cases[] = {
        {"below MAX HP", 30, 5, 0, 0, 0, 25},
        {"above MAX HP: brought down", 40, 5, 0, 0, 0, 30},
        {"a status raises MAX HP above the terms", 40, 5, 0, 0, 1, 35},
        {"above the raised MAX HP", 45, 0, 0, 0, 1, 40},
        {"modifiers below 0, HP between them and 0", 5, 10, -40, 0, 0, -5},
        {"modifiers below 0, HP below them", -20, 0, -40, 0, 0, -20},
        {"a modifier near the top of 16 bits", 10, 1, 0, 32700, 0, 9},
        {"modifiers past 16 bits", 10, 1, 100, 32700, 0, -1},
        {"a status past 16 bits", 10, 1, 30, 32700, 1, -1},
    };
    place(5, playercard(40, 30, "プレイヤー"));
    for (const Case& c : cases) {
        int want = 0, wantng = 0;
        bool wantstop = false;
        for (const int way : {0, 1, 2, 3}) {
            b.unit(5, uhp) = c.hp;
            b.hpplus(5, pluslasting) = c.lasting;
            b.hpplus(5, plusnext) = c.next;
            b.actstatus(5, ascarapace) = c.carapace;
            b.ng = 1;
            bool stopped = false;
            try {
                if (way == 0) {
                    damageunit(b, 5, c.amount);
                } else {
                    AbilityScope scope(b);
                    if (way == 3) {
                        askhpterms(b, 5, &b.abilities->find(b, 5));
                        b.ng = 1;
                    }
                    if (way == 1 || way == 3) {
                        damageunit(b, 5, c.amount, UnitAbilities(b, 5));
                    } else {
                        AbilityMemo m(b);
                        ask::damage(b, 5, c.amount, m);
                    }
                }
            } catch (const rt::RuntimeError& e) {
                EXPECT_EQ(e.number(), rt::ErrOverflow) << c.what;
                stopped = true;
            }
            if (way == 0) {
                want = b.unit(5, uhp);
                wantng = b.ng;
                wantstop = stopped;
                EXPECT_EQ(stopped ? -1 : want, c.want) << c.what;
            } else {
                EXPECT_EQ(stopped, wantstop) << c.what << ", way " << way;
                EXPECT_EQ(b.unit(5, uhp), want) << c.what << ", way " << way;
                EXPECT_EQ(b.ng, wantng) << c.what << ", way " << way;
            }
        }
    }
}

TEST_F(Stats, WithACacheInPlaceTheFormulasAnswerAsWithout) {
    // Random rows of units holding cards in every equip mode, with the
    // abilities that change the formulas' course (whim's dice, contrary,
    // contrarypower, travelerbond, weapondance as the acting ability),
    // modifiers that reach 0 and below, and now and then terms so large that
    // a partial sum would leave 16 bits; the statuses and auras they add.  Each answer, ng after it and the
    // random numbers drawn are those without a cache of the units' abilities.
    const int abilities[] = {0, ab::whim, ab::contrary, ab::contrarypower, ab::travelerbond, ab::unguardedsword};
    rt::fixseed(31);
    for (int card = 1; card <= 8; ++card) {
        for (int col : {data::chp, data::cat, data::catbonus, data::chpbonus, data::cswordat})
            cd(card, col) = rt::RndInt(41) - 15;
        cd(card, data::cability1) = abilities[rt::RndInt(6)];
        cd(card, data::cability2) = abilities[rt::RndInt(6)];
        setname(card, card == 3 ? "風の旅人" : "");
    }
    cd(8, data::chp) = 32000;  // a sum past 16 bits
    cd(8, data::cat) = 32000;
    b.aura(0, aufirechaos) = 1;
    AbilityScope scope(b);
    AbilityCache* cache = b.abilities;
    for (int round = 0; round < 400; ++round) {
        // Mostly one column of one of two units changes (a held card or its
        // mode alone), now and then the whole row.
        const int slot = rt::RndInt(2) * 4;
        if (round % 5 == 0) {
            b.unit(slot, ucard) = round % 9 == 0 ? 8 : 1 + rt::RndInt(7);
            for (int c = uweapon; c <= uspecial; ++c) hold(slot, c, rt::RndInt(8), rt::RndInt(8));
        } else {
            const int c = uweapon + rt::RndInt(uspecial - uweapon + 1);
            b.unit(slot, rt::RndInt(2) == 0 ? c : umodeof(c)) = rt::RndInt(8);
        }
        for (int row = plusturn; row <= pluslasting; ++row) b.hpplus(slot, row) = rt::RndInt(31) - 20;
        // The AT modifiers, now and then so large that the doubling of
        // ascharge (or a partial sum) leaves 16 bits, and the statuses and
        // auras the formulas add.
        for (int row = plusturn; row <= pluslasting; ++row) b.atplus(slot, row) = rt::RndInt(31) - 20;
        if (round % 7 == 0) b.atplus(slot, pluslasting) = 16300 + rt::RndInt(200);
        if (round % 11 == 0) b.hpplus(slot, plusnext) = 32700 + rt::RndInt(60);
        for (int st : {asarmouroff, asatplus10, asplus10, asplus20, ascharge, ascarapace, aschaos})
            b.actstatus(slot, st) = rt::RndInt(3) == 0 ? 1 : 0;
        for (int ef : {efsaver, efberserk}) b.effect(slot, ef) = rt::RndInt(3) == 0 ? 1 : 0;
        for (int al : {alfrog, alpyramid}) b.ailment(slot, al) = rt::RndInt(4) == 0 ? 1 : 0;
        b.aura(0, autreeoflife) = rt::RndInt(2);
        // The exchange flag as an ask of MAX HP leaves it for AT (each ask
        // starts from it: ab::contrary's exchange clears it).
        const int exchange = rt::RndInt(6) == 0 ? 1 : 0;
        b.actslot(b.actplayer) = rt::RndInt(2) == 0 ? slot : 4;
        b.actability(b.actplayer) = rt::RndInt(2) == 0 ? ab::weapondance : 1;
        // Twice: the second time from the terms the first time worked out.
        for (int pass = 0; pass <= 1; ++pass) {
            struct Answer {
                bool stopped = false;
                int at = 0, maxhp = 0, ng = 0;
                bool nomax = false;
                unsigned long long draws = 0;
            };
            // byset: AT asked as a strike's power asks it, with the cache's
            // set of the slot (one that answers every question) at hand.
            auto ask = [&](AbilityCache* with, bool byset = false) {
                Battle& x = b;
                x.abilities = with;  // the scope puts its own back at the end
                Answer a;
                rt::fixseed(100 + round);
                const unsigned long long before = rt::draws();
                try {
                    x.gameflag(gfmaxhpasksat) = exchange;
                    x.ng = 1;
                    if (const AbilityCache::Set* set = with ? &with->find(x, slot) : nullptr; byset && set->exact)
                        a.at = getat(x, slot, *set);
                    else getat(x, slot, a.at);
                    getmaxhp(x, slot, a.maxhp);
                    x.ng = 1;
                    a.nomax = nomaxhp(x, slot);
                    a.ng = x.ng;
                } catch (const rt::RuntimeError&) { a.stopped = true; }
                a.draws = rt::draws() - before;
                return a;
            };
            const Answer want = ask(nullptr);
            // The two ways with the cache, each once first (the terms worked
            // out by its ask).
            for (const bool byset : {pass == 0, pass != 0}) {
                const Answer got = ask(cache, byset);
                const std::string at = "round " + std::to_string(round) + (byset ? ", by the set" : "");
                EXPECT_EQ(got.stopped, want.stopped) << at;
                EXPECT_EQ(got.at, want.at) << at;
                EXPECT_EQ(got.maxhp, want.maxhp) << at;
                EXPECT_EQ(got.nomax, want.nomax) << at;
                EXPECT_EQ(got.ng, want.ng) << at;
                EXPECT_EQ(got.draws, want.draws) << at;
            }
        }
    }
}

TEST_F(Stats, TheShortSumOfAPlainUnitAddsEveryStatusAsTheWholeFormula) {
    // A unit that holds none of the abilities the AT formula asks about: its
    // AT with a cache in place (asked through an argument and with its set
    // at hand) under every combination of the statuses and ailments the
    // formula adds by (a cell now below 0), with and without the chaos aura
    // of its type, on a sum that fits and on one whose doubling by ためる
    // leaves 16 bits, gives the answer, ng and the stop of the whole formula
    // without a cache.
    place(0, unitcard(10).lv(5).hp(30).at(20).types({typefire}));
    hold(0, uweapon, equipcard(20, 1, 7, 0), emnormal);
    struct Cell {
        I16& cell;
        int set;
    };
    const Cell cells[] = {
        {b.effect(0, efsaver), 1},       {b.effect(0, efberserk), 2},   {b.actstatus(0, asarmouroff), 1},
        {b.actstatus(0, asatplus10), 3}, {b.actstatus(0, asplus10), 1}, {b.actstatus(0, asplus20), 1},
        {b.actstatus(0, ascharge), 1},   {b.ailment(0, alfrog), 1},     {b.ailment(0, alpyramid), 1}};
    constexpr int n = sizeof(cells) / sizeof(cells[0]);
    for (const int lasting : {0, 16300}) {
        for (const int chaos : {0, 1}) {
            b.atplus(0, pluslasting) = lasting;
            b.aura(0, aufirechaos) = chaos;
            for (int held = 0; held < 1 << n; ++held) {
                for (int k = 0; k < n; ++k) cells[k].cell = held >> k & 1 ? cells[k].set : 0;
                if (held == 3) b.actstatus(0, asatplus10) = -1;  // below 0: adds nothing
                struct Answer {
                    bool stopped = false;
                    int at = 0, ng = 0;
                };
                auto ask = [&](int way) {
                    Answer a;
                    b.ng = 1;
                    try {
                        if (way == 0) {
                            getat(b, 0, a.at);
                        } else {
                            AbilityScope scope(b);
                            if (way == 1) getat(b, 0, a.at);
                            else a.at = getat(b, 0, b.abilities->find(b, 0));
                        }
                    } catch (const rt::RuntimeError&) { a.stopped = true; }
                    a.ng = b.ng;
                    return a;
                };
                const Answer want = ask(0);
                for (const int way : {1, 2}) {
                    const Answer got = ask(way);
                    const std::string at = "cells " + std::to_string(held) + " lasting " + std::to_string(lasting) +
                                           " chaos " + std::to_string(chaos) + (way == 2 ? ", by the set" : "");
                    EXPECT_EQ(got.stopped, want.stopped) << at;
                    EXPECT_EQ(got.at, want.at) << at;
                    EXPECT_EQ(got.ng, want.ng) << at;
                }
            }
        }
    }
}

TEST_F(Stats, HpOutsideSixteenBitsStops) {
    place(0, unitcard(10).lv(5).hp(30).at(20));
    b.unit(0, uhp) = -32000;
    try {
        damageunit(b, 0, 1000);
        FAIL() << "no stop";
    } catch (const rt::RuntimeError& e) { EXPECT_EQ(e.number(), rt::ErrOverflow); }
}

}  // namespace
}  // namespace battle::test
