#include "battle/rules/queries.h"

#include <algorithm>
#include <functional>

#include "battle/rules/abilities.h"
#include "board.h"
#include "runtime/errors.h"

namespace battle::test {
namespace {

struct Queries : Board {
    int has(int slot, int ab) {
        int r = -1;
        unithasability(b, slot, ab, r);
        return r;
    }
    int type(int slot, int t) {
        int r = -1;
        unithastype(b, slot, t, r);
        return r;
    }
    int scan(int mode, int slot, int value) {
        int r = -1;
        scanfield(b, mode, slot, value, r);
        return r;
    }
    int use(int slot, int ab) {
        int r = -1;
        canuse(b, slot, ab, r);
        return r;
    }
};

TEST_F(Queries, AbilitiesComeFromTheCardTheEquipmentAndTheSpecialColumnByMode) {
    place(0, unitcard(10).lv(5).hp(30).at(10).abilities(101, 102));
    EXPECT_EQ(has(0, 101), 1);
    EXPECT_EQ(has(0, 102), 1);
    EXPECT_EQ(has(0, 103), 0);

    // Equipment in columns 9..12 grants card columns 11 and 12 in any mode.
    equipcard(20, 1, 0, 0, 201, 202);
    hold(0, uweapon, 20, 9);
    EXPECT_EQ(has(0, 201), 1);
    EXPECT_EQ(has(0, 202), 1);
    // The same ability on the card and on the equipment is still a flag.
    equipcard(21, 2, 0, 0, 101);
    hold(0, uarmour, 21, 0);
    EXPECT_EQ(has(0, 101), 1);

    // The special column: by its mode only.
    cd(30, 3) = 301;  // a use card's effect ability
    cd(30, 6) = 302;  // a unit card's abilities
    cd(30, 7) = 303;
    cd(30, 9) = 304;                  // a magic sword's granted ability
    cd(30, 11) = 305;                 // equipment columns count only in 9..12
    tables->abilitydata(302, 0) = 0;  // ACTION
    tables->abilitydata(303, 0) = 1;  // QUICK
    struct Case {
        int mode;
        int ability;
        int want;
    } cases[] = {
        {0, 305, 0}, {0, 301, 0},  {1, 301, 1},  {1, 302, 0}, {2, 302, 1}, {2, 303, 0}, {3, 302, 1},
        {4, 302, 1}, {10, 302, 1}, {10, 303, 0}, {5, 302, 0}, {7, 304, 1}, {7, 301, 0}, {6, 304, 0},
    };
    for (const Case& c : cases) {
        hold(0, uspecial, 30, c.mode);
        EXPECT_EQ(has(0, c.ability), c.want) << "mode " << c.mode << " ability " << c.ability;
    }
    // A magic sword in the weapon column does not grant its column 9.
    hold(0, uspecial, 0, 0);
    hold(0, uweapon, 30, 7);
    EXPECT_EQ(has(0, 304), 0);
}

// The gathered abilities, and the answers of a cache that lives while the
// unit's card, held cards and equip modes change under it, as the query
// answers without one.  Some columns hold numbers that are no ability row.
constexpr AbilityMask lowmask{1, 2, 3};
constexpr AbilityMask highmask{7, 9, 999};

TEST_F(Queries, GatheredAbilitiesAnswerAsTheQuery) {
    // Cards whose ability columns hold numbers -1..9 and 1000, some of them ACTION.
    rt::fixseed(17);
    for (int card = 1; card <= 6; ++card)
        for (int col : {3, 6, 7, 9, 11, 12}) {
            int n = rt::RndInt(13);
            cd(card, col) = n == 11 ? -1 : n == 12 ? 1000 : n;
        }
    for (int a = 0; a <= 9; ++a) tables->abilitydata(a, 0) = a % 3;
    AbilityScope scope(b);
    AbilityCache* cache = b.abilities;
    // The answer, or 2 when the question stops on a number that is no ability row.
    auto outcome = [&](int slot, int a) {
        try {
            return holdsability(b, slot, a) ? 1 : 0;
        } catch (const rt::RuntimeError&) { return 2; }
    };
    for (int round = 0; round < 600; ++round) {
        const int slot = rt::RndInt(2);
        b.unit(slot, ucard) = rt::RndInt(7);
        for (int c = uweapon; c <= uspecial; ++c)
            if (rt::RndInt(3) == 0) hold(slot, c, rt::RndInt(7), rt::RndInt(12));
        b.abilities = nullptr;
        int want[12];
        for (int a = -1; a <= 10; ++a) want[a + 1] = outcome(slot, a);
        const UnitAbilities plain(b, slot);
        b.abilities = cache;
        const UnitAbilities cached(b, slot);
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), cached.begin(), cached.end())) << "round " << round;
        for (int a = -1; a <= 10; ++a) {
            if (a >= 0 && a <= 9) {
                EXPECT_EQ(plain.has(a), want[a + 1] == 1) << "round " << round << " ability " << a;
            }
            EXPECT_EQ(cached.has(a), plain.has(a)) << "round " << round << " ability " << a;
            EXPECT_EQ(outcome(slot, a), want[a + 1]) << "round " << round << " ability " << a;
        }
        // Whether the unit may hold one of a mask's abilities: never false
        // while it holds one, and false when a full set holds none.
        auto anyof = [&](std::initializer_list<int> list) {
            for (const int x : list)
                if (x <= 9 && want[x + 1] == 1) return true;
            return false;
        };
        const bool exact = cached.set() && cached.set()->exact;
        EXPECT_EQ(cached.mayhave<lowmask>(), !exact || anyof({1, 2, 3})) << "round " << round;
        EXPECT_EQ(cached.mayhave<highmask>(), !exact || anyof({7, 9})) << "round " << round;
        EXPECT_TRUE(plain.mayhave<lowmask>());
        {
            AbilityMemo memo(b);
            EXPECT_EQ(memo.mayhave<highmask>(slot), !exact || anyof({7, 9})) << "round " << round;
        }
        // A memo, with the cache and without, asked in turn about three
        // slots (the third pushes the first one out), answers and stops as
        // the query.
        for (AbilityCache* in : {static_cast<AbilityCache*>(nullptr), cache}) {
            b.abilities = in;
            AbilityMemo memo(b);
            for (int a = -1; a <= 10; ++a)
                for (const int s : {slot, 1 - slot, 2, slot, 2}) {
                    int got = 2;
                    try {
                        got = memo.has(s, a) ? 1 : 0;
                    } catch (const rt::RuntimeError&) {}
                    EXPECT_EQ(got, outcome(s, a)) << "round " << round << " slot " << s << " ability " << a;
                }
        }
        // A routine's questions through a memo about one slot at a time,
        // moved on to other slots and told when the memo forgot its sets,
        // answer and stop as the query.
        for (AbilityCache* in : {static_cast<AbilityCache*>(nullptr), cache}) {
            b.abilities = in;
            AbilityMemo memo(b);
            MemoSlot q(memo, b, slot);
            for (const int s : {slot, 1 - slot, 2, 1 - slot, slot}) {
                q.moveto(s);
                if (s == 2) {
                    memo.forget();
                    q.forget();
                }
                if (s == slot) {
                    EXPECT_EQ(q.mayhave<highmask>(), !(in && exact) || anyof({7, 9})) << "round " << round;
                }
                for (int a = -1; a <= 10; ++a) {
                    int got = 2;
                    try {
                        got = q.has(a) ? 1 : 0;
                    } catch (const rt::RuntimeError&) {}
                    EXPECT_EQ(got, outcome(s, a)) << "round " << round << " slot " << s << " ability " << a;
                }
                EXPECT_EQ(q.set(), memo.setof(s)) << "round " << round << " slot " << s;
            }
        }
        b.abilities = cache;
    }
}

TEST_F(Queries, TypesWithACacheInPlaceFollowTheCard) {
    // Cards whose type columns hold small numbers (and one beyond the
    // cache's 32 types); the units change card and held cards while a cache
    // is in place.  Each type answer (and ng after it) is the one without it.
    rt::fixseed(23);
    for (int card = 1; card <= 6; ++card) {
        for (int col : {6, 7}) cd(card, col) = rt::RndInt(2) == 0 ? ab::wings : ab::undeadbody;
        for (int col = data::ctype1; col <= data::ctype4; ++col) cd(card, col) = rt::RndInt(10);
    }
    cd(6, data::ctype4) = 40;
    AbilityScope scope(b);
    AbilityCache* cache = b.abilities;
    for (int round = 0; round < 300; ++round) {
        const int slot = rt::RndInt(3) * 6;  // 0, 6 and the spare 12
        b.unit(slot, ucard) = rt::RndInt(7);
        for (int c = uweapon; c <= uspecial; ++c)
            if (rt::RndInt(3) == 0) hold(slot, c, rt::RndInt(7), rt::RndInt(12));
        b.effect(0, 8) = rt::RndInt(2);  // レビテト now and then
        for (int t : {0, 1, 3, 7, 9, 12, 40}) {
            int want = -1, got = -1, alone = -1;
            b.abilities = nullptr;
            b.ng = 1;
            unithastype(b, slot, t, want);
            const int wantng = b.ng;
            b.abilities = cache;
            b.ng = 1;
            unithastype(b, slot, t, got);
            EXPECT_EQ(got, want) << "round " << round << " type " << t;
            EXPECT_EQ(b.ng, wantng);
            unithastype(b, slot, t, alone, UnitAbilities(b, slot));
            EXPECT_EQ(alone, want) << "round " << round << " type " << t;
        }
    }
}

TEST_F(Queries, AnEmptySlotGrantsNoEquipmentAbilities) {
    equipcard(20, 1, 0, 0, 201);
    hold(2, uweapon, 20, 0);
    EXPECT_EQ(has(2, 201), 0);
}

TEST_F(Queries, TypesThroughStatusesAbilitiesAndAuras) {
    unitcard(10).lv(5).hp(30).at(10).types({7});                      // a flyer
    unitcard(11).lv(5).hp(30).at(10).types({12});                     // undead
    unitcard(12).lv(5).hp(30).at(10).abilities(362, 264).types({8});  // flies and is undead by ability
    unitcard(13).lv(5).hp(30).at(10);                                 // nothing
    place(0, 10);
    place(1, 11);
    place(2, 12);
    place(3, 13);
    place(5, 13);   // the human's player card
    place(13, 12);  // the preview of a hand card

    EXPECT_EQ(type(0, 7), 1);
    EXPECT_EQ(type(3, 7), 0);
    b.effect(3, 8) = 2;  // レビテト
    EXPECT_EQ(type(3, 7), 1);
    b.effect(3, 161) = 2;  // 重力 grounds it
    b.effect(0, 161) = 2;
    EXPECT_EQ(type(3, 7), 0);
    EXPECT_EQ(type(0, 7), 0);
    EXPECT_EQ(type(2, 7), 1);
    EXPECT_EQ(type(13, 7), 0);  // the preview answers from its card alone
    EXPECT_EQ(type(13, 12), 0);

    // Aura 12 lifts every unit of the side but the player card.
    b.aura(0, 12) = 1;
    place(4, 13);
    EXPECT_EQ(type(4, 7), 1);
    EXPECT_EQ(type(5, 7), 0);
    EXPECT_EQ(type(10, 7), 0);

    EXPECT_EQ(type(1, 12), 1);
    EXPECT_EQ(type(2, 12), 1);
    b.ailment(4, 8) = 3;  // ゾンビ
    EXPECT_EQ(type(4, 12), 1);
    b.effect(1, 163) = 1;  // 消去：アンデッド
    b.effect(2, 163) = 1;
    b.effect(4, 163) = 1;
    EXPECT_EQ(type(1, 12), 0);
    EXPECT_EQ(type(2, 12), 0);
    EXPECT_EQ(type(4, 12), 0);

    // Added elements 71..76, 石 from 77, and カオスの加護 for 火 水 風 土 only.
    b.effect(3, 75) = 1;
    EXPECT_EQ(type(3, 5), 1);
    EXPECT_EQ(type(3, 6), 0);
    b.effect(3, 77) = 1;
    EXPECT_EQ(type(3, 26), 1);
    b.actstatus(3, 5) = 1;
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(type(3, t), 1) << t;
    EXPECT_EQ(type(3, 6), 0);
}

TEST_F(Queries, TypeQueriesClearNg) {
    unitcard(10).lv(5).hp(30).at(10).types({3});
    place(0, 10);
    int r = 0;
    b.ng = 1;
    unithastype(b, 0, 9, r);
    EXPECT_EQ(b.ng, 0);
    b.ng = 1;
    cardhastype(b, 10, 3, r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b.ng, 0);
    b.ng = 1;
    b.effect(0, 71) = 1;  // the card alone counts for cardhastype
    cardhastype(b, 10, 1, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b.ng, 0);
}

TEST_F(Queries, ScanfieldModes) {
    tables->cardtext(40, 0) = "風の旅人";
    unitcard(40).lv(5).hp(30).at(10).types({3});
    unitcard(41).lv(5).hp(30).at(10).types({6, 9});  // dark and female
    unitcard(42).lv(5).hp(30).at(10).types({6});
    unitcard(43).lv(5).hp(30).at(10).types({9});
    unitcard(44).lv(5).hp(30).at(10).types({3});
    place(0, 40);
    place(1, 40);
    place(5, 44);  // a player card is never one of the own places
    place(7, 42);

    EXPECT_EQ(scan(0, 0, 3), 1);  // slot 1 is another 風 unit
    EXPECT_EQ(scan(0, 2, 6), 0);
    EXPECT_EQ(scan(1, 0, 6), 1);  // slot 7 on the other side
    EXPECT_EQ(scan(1, 6, 6), 0);
    EXPECT_EQ(scan(3, 0, 3), 0);
    EXPECT_EQ(scan(4, 0, 3), 1);  // the other 風 unit, not itself
    EXPECT_EQ(scan(5, 0, 3), 2);  // itself included
    EXPECT_EQ(scan(6, 0, 1), 1);
    EXPECT_EQ(scan(7, 0, 1), 2);
    EXPECT_EQ(scan(6, 0, 2), 0);
    EXPECT_EQ(scan(7, 0, 4), 0);  // values other than 1..3 name no card

    // Mode 2 looks at every slot but its own, player cards included.
    b.unit(1, ucard) = 0;
    EXPECT_EQ(scan(2, 0, 3), 1);  // the player card in slot 5
    b.unit(5, ucard) = 0;
    EXPECT_EQ(scan(2, 0, 3), 0);

    // Mode 8 needs both types on one unit.
    place(2, 42);
    place(3, 43);
    EXPECT_EQ(scan(8, 0, 0), 0);
    place(4, 41);
    EXPECT_EQ(scan(8, 0, 0), 1);
    EXPECT_EQ(scan(8, 4, 0), 0);
}

TEST_F(Queries, UpdateauraRebuildsOwnAndBothSidesEntries) {
    unitcard(10).lv(5).hp(30).at(10).abilities(317, 236);
    unitcard(11).lv(5).hp(30).at(10).abilities(0, 731);
    tables->cardtext(12, 0) = "アイスコマンドー";
    unitcard(12).lv(5).hp(30).at(10);
    place(1, 10);
    place(8, 11);
    place(9, 12);
    b.aura(0, 40) = 1;  // stale
    updateaura(b);
    EXPECT_EQ(b.aura(0, 2), 1);
    EXPECT_EQ(b.aura(1, 2), 0);
    EXPECT_EQ(b.aura(0, 1), 1);
    EXPECT_EQ(b.aura(1, 1), 1);
    EXPECT_EQ(b.aura(0, 11), 1);
    EXPECT_EQ(b.aura(1, 11), 1);
    EXPECT_EQ(b.aura(1, 53), 1);
    EXPECT_EQ(b.aura(0, 53), 0);
    EXPECT_EQ(b.aura(0, 40), 0);

    // Equipment abilities do not make auras.
    b.unit(1, ucard) = 0;
    equipcard(20, 1, 0, 0, 317);
    place(2, unitcard(13).lv(5).hp(30).at(10));
    hold(2, uweapon, 20, 0);
    updateaura(b);
    EXPECT_EQ(b.aura(0, 2), 0);
}

// The entries kept with the sets of the units' abilities follow the cards:
// the table is the same as rebuilt without them, after every change.  The
// empty slots count once for each side that has one (card 0 given entries
// of its own side and of both, as no real card 0 has, to show it).
TEST_F(Queries, UpdateauraWithTheAbilitiesGatheredAsWithout) {
    unitcard(10).lv(5).hp(30).at(10).abilities(317, 236);
    unitcard(11).lv(5).hp(30).at(10).abilities(0, 731);
    tables->cardtext(12, 0) = "アイスコマンドー";
    unitcard(12).lv(5).hp(30).at(10);
    const std::function<void()> changes[] = {
        [&] {
            place(1, 10);
            place(8, 11);
            place(9, 12);
        },
        [&] { b.unit(1, ucard) = 12; },
        [&] { b.unit(8, ucard) = 10; },
        [&] { b.unit(9, ucard) = 0; },
        [&] {
            for (int s = 0; s <= 5; ++s) place(s, 11);
        },
        [&] { b.unit(3, ucard) = 0; },
        [&] {
            for (int s = 6; s <= 11; ++s) place(s, 12);
        },
    };
    for (const int zeroentries : {0, 317, 236}) {
        SCOPED_TRACE(testing::Message() << "card 0 with " << zeroentries);
        abilities(0, zeroentries);
        for (int s = 0; s <= 11; ++s) b.unit(s, ucard) = 0;
        AbilityScope abilities(b);
        for (const auto& change : changes) {
            change();
            AbilityCache* cache = b.abilities;
            b.abilities = nullptr;
            updateaura(b);
            const auto rebuilt = b.aura;
            b.abilities = cache;
            for (int s = 0; s <= 11; ++s) b.abilities->find(b, s);
            for (int twice = 0; twice < 2; ++twice) {
                b.aura.fill(1);
                updateaura(b);
                EXPECT_TRUE(b.aura == rebuilt);
            }
        }
    }
}

TEST_F(Queries, CanuseStepsInOrder) {
    unitcard(10).lv(5).hp(30).at(10);
    for (int ab : {1, 7, 50, 51, 52, 53, 54, 55, 180}) tables->abilitydata(ab, 0) = 0;
    tables->abilitydata(51, 0) = 1;
    tables->abilitydata(52, 0) = 2;  // RE: never used by choice
    tables->abilitydata(53, 0) = 8;
    tables->abilitydata(54, 9) = 1;  // magic
    place(0, 10);
    b.turn = 0;

    struct Case {
        const char* what;
        void (*setup)(Battle&);
        int ability;
        int want;
    } cases[] = {
        {"ready ACTION", [](Battle&) {}, 50, 1},
        {"ready QUICK", [](Battle&) {}, 51, 1},
        {"RE timing", [](Battle&) {}, 52, 0},
        {"waiting", [](Battle& x) { x.unit(0, uwait) = 1; }, 50, 0},
        {"crystal this phase, timing 8", [](Battle& x) { x.slotstate(0, 2) = 1; }, 53, 0},
        {"crystal this phase, timing 0", [](Battle& x) { x.slotstate(0, 2) = 1; }, 50, 1},
        {"silenced magic", [](Battle& x) { x.ailment(0, 3) = 2; }, 54, 0},
        {"silenced plain", [](Battle& x) { x.ailment(0, 3) = 2; }, 50, 1},
        {"no HP", [](Battle& x) { x.unit(0, uhp) = 0; }, 50, 0},
        {"ドンアク", [](Battle& x) { x.ailment(0, 7) = 2; }, 50, 0},
        {"ドンアク, ability 1", [](Battle& x) { x.ailment(0, 7) = 2; }, 1, 1},
        {"ロストアビリティ, ability 1", [](Battle& x) { x.effect(0, 107) = 2; }, 1, 1},
        {"暴走, ACTION", [](Battle& x) { x.effect(0, 162) = 2; }, 50, 0},
        {"暴走, QUICK", [](Battle& x) { x.effect(0, 162) = 2; }, 51, 1},
        {"バーサク", [](Battle& x) { x.effect(0, 103) = 2; }, 1, 0},
        {"睡眠", [](Battle& x) { x.ailment(0, 4) = 2; }, 50, 0},
        {"インビジ", [](Battle& x) { x.effect(0, 11) = 2; }, 50, 0},
        {"declared an attack", [](Battle& x) { x.declared(0) = 1; }, 50, 0},
        {"declared, other side's turn",
         [](Battle& x) {
             x.declared(0) = 1;
             x.turn = 1;
         },
         50, 1},
        {"7 overturns all",
         [](Battle& x) {
             x.ailment(0, 4) = 2;
             x.unit(0, uhp) = 0;
         },
         7, 1},
        {"180 overturns all",
         [](Battle& x) {
             x.ailment(0, 4) = 2;
             x.unit(0, uhp) = 0;
         },
         180, 1},
    };
    for (const Case& c : cases) {
        Battle saved = b;
        c.setup(b);
        EXPECT_EQ(use(0, c.ability), c.want) << c.what;
        static_cast<BattleState&>(b) = saved;
    }
    // Ability 263 forbids everything but 7 and 180.
    cd(10, 6) = 263;
    EXPECT_EQ(use(0, 50), 0);
    EXPECT_EQ(use(0, 7), 1);
}

TEST_F(Queries, EquipLevel) {
    unitcard(10).lv(5).hp(30).at(10);
    cd(10, 5) = 1;
    place(0, 10);
    int r = -1;
    getequiplv(b, 0, r);
    EXPECT_EQ(r, 1);
    cd(10, 6) = 363;
    getequiplv(b, 0, r);
    EXPECT_EQ(r, 3);
    equipcard(20, 3, 0, 0, 611);
    hold(0, uaccessory, 20, 0);
    getequiplv(b, 0, r);
    EXPECT_EQ(r, 0);
}

TEST_F(Queries, AnswersGoIntoBattleCells) {
    place(0, unitcard(10).lv(5).hp(30).at(10).abilities(101));
    unithasability(b, 0, 101, b.j);
    EXPECT_EQ(b.j, 1);
}

}  // namespace
}  // namespace battle::test
