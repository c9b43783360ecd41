/*
 * Drives unitdeath and putcard on a board without a screen and checks where cards go, which
 * on-death abilities fire and what stays in the slot. DeathScene lays out both player cards, short
 * draw piles and two equipment cards; a test then places a unit with dyingunit, equips it with
 * hold and calls unitdeath. The pile code in the unit's owner column steers the outcome: 0, 1, 7
 * and 8 lead to graveyards, 2 to 5 to hands, 6, 9 and 12 to no pile. A new scene empties the
 * shared call log, so log checks belong to the scene built last.
 */
#include "battle/combat/death.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "tests/battle/combat/board.h"

namespace battle::test {
namespace {

constexpr int dying = 100;  // the unit that leaves: HP 30
constexpr int weapon = 150;
constexpr int armour = 151;

// Slot 1 (side 0) holds the unit; both player cards are on the field.
struct DeathScene : Scene {
    // The player cards must stand in slots 5 and 11 because the on-death abilities act on them and
    // their names appear in the message lines. The piles give abilities 233 and 670 a known top
    // card: 201 for side 0, 204 for side 1.
    DeathScene() {
        put(5, playercard(1, 100, "アルス"));
        put(11, playercard(2, 100, "ゼノン"));
        for (int c = 201; c <= 206; ++c) unitcard(c).lv(3).hp(10).at(10).equiplv(2);
        pile(0, {201, 202});
        pile(1, {204, 205});
        equipcard(weapon, 1);
        equipcard(armour, 2);
    }
    // The dying unit in the slot with its pile code and abilities.
    void dyingunit(int slot, int code, int ab1 = 0, int ab2 = 0) {
        // The card has to be defined before put, which copies its HP into the slot. put also
        // writes the slot's side as owner, so the pile code is stored afterwards or it would be
        // overwritten.
        unitcard(dying).lv(3).hp(30).at(20).equiplv(2).abilities(ab1, ab2);
        put(slot, dying);
        b.unit(slot, uowner) = code;
    }
    // A held card's pile code lies ten columns after the card itself, so equipment can go to
    // another pile than the unit that holds it.
    void hold(int slot, int col, int card, int code) {
        b.unit(slot, col) = card;
        b.unit(slot, col + 10) = code;
    }
    // getmaxhp returns its result through a reference; this wrapper lets it stand inside an
    // expectation.
    int maxhp(int s) {
        int m = 0;
        getmaxhp(b, s, m);
        return m;
    }
    // Checks columns 0 to 25, which takes in the card, the held cards and their codes, so a
    // leftover in one of them is noticed.
    bool slotempty(int s) {
        for (int c = 0; c <= 25; ++c)
            if (b.unit(s, c) != 0) return false;
        return true;
    }
};

using Death = On<DeathScene>;

// Where the card of each pile code goes; the unit holds a weapon of code 0
// and has ability 719, which marks its side's player card when it fires.
struct Destination {
    // Codes 0 and 7 fill the same graveyard, as do 1 and 8, but the on-death ability fires for 0
    // and 1 alone. With 4 and 5 the weapon goes to a hand as well, yet to that of its own code:
    // for code 5 the unit joins hand 1 and the weapon hand 0.
    int code;
    std::vector<int> grave0, grave1, hand0, hand1;
    int marked;  // the player card slot the on-death ability marks, -1 none
};

TEST_F(Death, EachPileCodeSendsTheCardItsWay) {
    const Destination rows[] =
        {
            {0, {dying, weapon}, {}, {}, {}, 5},  {1, {weapon}, {dying}, {}, {}, 11},
            {2, {weapon}, {}, {dying}, {}, -1},   {3, {weapon}, {}, {}, {dying}, -1},
            {4, {}, {}, {weapon, dying}, {}, -1},  // with the equipment, then turned over
            {5, {}, {}, {weapon}, {dying}, -1},   {6, {weapon}, {}, {}, {}, -1},
            {7, {dying, weapon}, {}, {}, {}, -1}, {8, {weapon}, {dying}, {}, {}, -1},
            {9, {weapon}, {}, {}, {}, -1},        {12, {weapon}, {}, {}, {}, -1},
        };
    // Pads the expected cards with zeros to three cells, so the comparison also shows that no
    // further card follows. {dying} becomes {100, 0, 0}.
    auto upto = [](std::vector<int> v) {
        v.resize(3, 0);
        return v;
    };
    for (const Destination& d : rows) {
        SCOPED_TRACE(testing::Message() << "code " << d.code);
        // A fresh scene for each code keeps the piles of one row out of the next and restarts the
        // log, on which the count of one "drawfield" below depends.
        DeathScene t;
        t.dyingunit(1, d.code, 719);
        t.hold(1, uweapon, weapon, 0);
        // One value in each per-slot table, at different columns, so that a table left out when
        // the slot is cleared shows up as a nonzero cell. A later unit in this slot would
        // otherwise inherit it.
        t.b.ailment(1, 2) = 3;
        t.b.effect(1, 7) = 100;
        t.b.actstatus(1, 199) = 2;
        t.b.atplus(1, 0) = 5;
        t.b.hpplus(1, 1) = 5;
        t.b.lvplus(1, 2) = 5;
        unitdeath(t.b, 1);

        EXPECT_EQ(t.graveof(0, 3), upto(d.grave0));
        EXPECT_EQ(t.graveof(1, 3), upto(d.grave1));
        EXPECT_EQ(t.handof(0, 3), upto(d.hand0));
        EXPECT_EQ(t.handof(1, 3), upto(d.hand1));
        // The counter is set to 6 although the message promises death after five turns.
        EXPECT_EQ(t.b.actstatus(5, 15), d.marked == 5 ? 6 : 0);
        EXPECT_EQ(t.b.actstatus(11, 15), d.marked == 11 ? 6 : 0);
        EXPECT_TRUE(t.slotempty(1));
        EXPECT_EQ(t.b.ailment(1, 2), 0);
        EXPECT_EQ(t.b.effect(1, 7), 0);
        EXPECT_EQ(t.b.actstatus(1, 199), 0);
        EXPECT_EQ(t.b.atplus(1, 0), 0);
        EXPECT_EQ(t.b.hpplus(1, 1), 0);
        EXPECT_EQ(t.b.lvplus(1, 2), 0);
        EXPECT_EQ(t.b.endflag, 0);
        EXPECT_EQ(logged("drawfield").size(), 1u);
    }
}

// With ability 387 the unit itself still goes to its graveyard, while the equipment goes to the
// hand of its own code: the weapon of code 1 to hand 1, the armour of code 0 to hand 0. Code 6
// keeps the accessory out of both hands and graveyards.
TEST_F(Death, Ability387SendsTheEquipmentToTheHands) {
    dyingunit(1, 0, 387);
    hold(1, uweapon, weapon, 1);
    hold(1, uarmour, armour, 0);
    hold(1, uaccessory, 152, 6);
    equipcard(152, 3);
    unitdeath(b, 1);
    EXPECT_EQ(graveof(0, 2), (std::vector<int>{dying, 0}));
    EXPECT_EQ(handof(1, 2), (std::vector<int>{weapon, 0}));
    EXPECT_EQ(handof(0, 2), (std::vector<int>{armour, 0}));
    EXPECT_EQ(graveof(1, 1), (std::vector<int>{0}));
}

// Aura 51 of the unit's side together with ability 690 turns code 1 from graveyard 1 into hand 1.
// Since the unit then no longer dies for good, its 719 must stay silent.
TEST_F(Death, HiryusouInPlaySendsTheUnitBackToTheHand) {
    dyingunit(8, 1, 690, 719);
    b.aura(1, 51) = 1;
    unitdeath(b, 8);
    EXPECT_EQ(handof(1, 2), (std::vector<int>{dying, 0}));
    EXPECT_EQ(graveof(1, 1), (std::vector<int>{0}));
    EXPECT_EQ(b.actstatus(11, 15), 0);  // no on-death ability
    EXPECT_EQ(logged("message4:"), (std::vector<std::string>{"message4:飛竜草の力で再び手札に戻ってくる！！|||"}));
}

TEST_F(Death, HiryusouOfTheOtherSideDoesNotHelp) {
    dyingunit(8, 1, 690);
    b.aura(0, 51) = 1;
    unitdeath(b, 8);
    EXPECT_EQ(graveof(1, 1), (std::vector<int>{dying}));
    EXPECT_TRUE(logged("message4:").empty());
}

// Codes 0, 6 and 9 take the crystals, codes 2 and 4 return the card to a hand and keep them. The
// last row is the control: the same code 0 without the ability leaves the 3 crystals alone.
TEST_F(Death, Ability395TakesTheCrystalsOnlyWhenTheUnitLeavesForGood) {
    struct Row {
        int code, ability, crystals;
    } rows[] = {{0, 395, 0}, {6, 395, 0}, {9, 395, 0}, {2, 395, 3}, {4, 395, 3}, {0, 0, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " ability " << r.ability);
        DeathScene t;
        t.dyingunit(3, r.code, r.ability);
        t.b.slotstate(3, 0) = 3;
        unitdeath(t.b, 3);
        EXPECT_EQ(t.b.slotstate(3, 0), r.crystals);
    }
}

TEST_F(Death, OnDeathAbilitiesOfTheOwnersSide) {
    struct Row {
        int ability;
        std::function<void(DeathScene&)> check;
        std::string line;
    };
    const Row rows[] = {
        {233,
         [](DeathScene& t) {
             // The top card 204 of side 1's own pile is drawn, because the unit's code is 1.
             EXPECT_EQ(t.handof(1, 2), (std::vector<int>{204, 0}));
         },
         "ゼノンはカードを１枚引いた！"},
        {622, [](DeathScene& t) { EXPECT_EQ(t.b.unit(11, uhp), 30); }, "ゼノンにダメージ３０！"},
        {670,
         [](DeathScene& t) {
             // The opponent's top card 201 goes to the opponent's own graveyard, and 202 moves up
             // to the top of the pile.
             EXPECT_EQ(t.graveof(0, 2), (std::vector<int>{201, 0}));
             EXPECT_EQ(t.pileof(0, 2), (std::vector<int>{202, 0}));
         },
         "相手のデッキからカードを１枚墓地へ！"},
        {679, [](DeathScene& t) { EXPECT_EQ(t.b.unit(11, uhp), 80); }, "ゼノンのＨＰ２０回復！"},
        {719, [](DeathScene& t) { EXPECT_EQ(t.b.actstatus(11, 15), 6); }, "ゼノンの５ターン後の死が約束された！"},
    };
    // Also with the cache of a decision's abilities in place.
    for (const bool decision : {false, true})
        for (const Row& r : rows) {
            SCOPED_TRACE(r.ability);
            SCOPED_TRACE(decision ? "with the cache" : "without a cache");
            DeathScene t;
            t.dyingunit(9, 1, r.ability);
            // From 60 HP the damage gives 60 - 30 = 30 and the healing 60 + 20 = 80, so the two
            // results can't be mistaken for an untouched value.
            t.b.unit(11, uhp) = 60;
            // Declared after the scene, so the scope ends before the board it was opened on is
            // destroyed. It is opened once the unit is in place.
            std::optional<AbilityScope> scope;
            if (decision) scope.emplace(t.b);
            unitdeath(t.b, 9);
            r.check(t);
            EXPECT_EQ(t.graveof(1, 1), (std::vector<int>{dying}));
            EXPECT_EQ(logged("message4:"), (std::vector<std::string>{"message4:" + r.line + "|||"}));
            EXPECT_EQ(t.b.msgpos, 1);
        }
}

// The message is queued even when there is no card to move; the graveyard must not receive a 0 as
// a card.
TEST_F(Death, OtherSidesEmptyPileGivesNothingToItsGraveyard) {
    dyingunit(9, 1, 670);
    b.battledeck.fill(0);
    unitdeath(b, 9);
    EXPECT_EQ(graveof(0, 1), (std::vector<int>{0}));
    EXPECT_EQ(b.msglines(0), "相手のデッキからカードを１枚墓地へ！");
}

TEST_F(Death, OnlyTheFirstFourLinesAreShown) {
    dyingunit(1, 0, 233, 622);
    hold(1, uweapon, equipcard(weapon, 1, 670, 679), 0);
    hold(1, uarmour, equipcard(armour, 2, 719), 0);
    unitdeath(b, 1);
    EXPECT_EQ(b.msgpos, 5);
    EXPECT_EQ(b.msglines(4), "アルスの５ターン後の死が約束された！");
    EXPECT_EQ(logged("message4:"),
              (std::vector<std::string>{"message4:アルスはカードを１枚引いた！|アルスにダメージ３０！|"
                                        "相手のデッキからカードを１枚墓地へ！|アルスのＨＰ２０回復！"}));
}

// The unit comes back in its slot with a maximum of 10 HP in place of the card's 30, without its
// weapon, ailments or modifiers. Effect 5 is used up on the way, which is why the second death
// takes the usual route and fires 719.
TEST_F(Death, ReraiseBringsTheUnitBackForItsFormerOwner) {
    dyingunit(2, 0, 719, 239);
    hold(2, uweapon, weapon, 0);
    b.effect(2, 5) = 3;
    b.ailment(2, 1) = 2;
    b.atplus(2, 2) = 7;
    // Shows that the owner comes from the unit and not from the side whose turn it is: it must be
    // 0 afterwards, and hand 1 must stay empty.
    b.turn = 1;  // the opponent's phase
    unitdeath(b, 2);

    EXPECT_EQ(b.unit(2, ucard), dying);
    EXPECT_EQ(b.unit(2, uowner), 0);
    EXPECT_EQ(maxhp(2), 10);
    EXPECT_EQ(b.unit(2, uhp), 10);
    EXPECT_EQ(b.unit(2, uwait), 1);  // no on-summon ability
    EXPECT_EQ(b.unit(2, uweapon), 0);
    EXPECT_EQ(graveof(0, 2), (std::vector<int>{weapon, 0}));
    EXPECT_EQ(b.effect(2, 5), 0);
    EXPECT_EQ(b.ailment(2, 1), 0);
    EXPECT_EQ(b.atplus(2, 2), 0);
    EXPECT_EQ(b.actstatus(5, 15), 0);  // its own card's on-death ability does not fire
    EXPECT_EQ(b.gameflag(4), 0);
    EXPECT_EQ(b.hand(1, 0), 0);

    // Its next death sends it to its owner's graveyard.
    calls().clear();
    b.unit(2, uhp) = 0;
    unitdeath(b, 2);
    EXPECT_EQ(graveof(0, 3), (std::vector<int>{weapon, dying, 0}));
    EXPECT_EQ(graveof(1, 1), (std::vector<int>{0}));
    EXPECT_EQ(b.actstatus(5, 15), 6);
}

// Code 2 sends the card to the hand, so effect 5 does not bring it back although it is still
// running.
TEST_F(Death, ReraiseWaitsForTheGraveyard) {
    dyingunit(2, 2);
    b.effect(2, 5) = 3;
    unitdeath(b, 2);
    EXPECT_EQ(b.unit(2, ucard), 0);
    EXPECT_EQ(handof(0, 1), (std::vector<int>{dying}));
}

// nodraw marks a planning run: the slot is emptied just the same, but endflag must stay 0 or a
// simulated loss would end the real battle.
TEST_F(Death, PlayerCardLeavingEndsTheBattleUnlessPlanning) {
    unitdeath(b, 11);
    EXPECT_EQ(b.endflag, 1);
    EXPECT_EQ(graveof(1, 1), (std::vector<int>{2}));

    DeathScene t;
    t.b.nodraw = 1;
    unitdeath(t.b, 5);
    EXPECT_EQ(t.b.endflag, 0);
    EXPECT_EQ(t.b.unit(5, ucard), 0);
}

TEST_F(Death, StaleLinesAreEmptiedAndTheFieldDrawnUnlessAnEffectRuns) {
    dyingunit(1, 0);
    for (int n = 0; n <= 4; ++n) b.msglines(n) = "old";
    b.msgpos = 5;
    b.gameflag(2) = 1;
    unitdeath(b, 1);
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(b.msglines(n), "");
    EXPECT_EQ(b.msglines(4), "old");
    EXPECT_EQ(b.msgpos, 0);
    EXPECT_TRUE(calls().empty());
}

// The flags are written by hand before the death and must be 0 after it: the auras are worked out
// again from the cards that remain, not carried over.
TEST_F(Death, AurasAreRebuilt) {
    dyingunit(1, 0, 353);
    b.aura(0, 7) = 1;
    b.aura(1, 7) = 1;
    unitdeath(b, 1);
    EXPECT_EQ(b.aura(0, 7), 0);
    EXPECT_EQ(b.aura(1, 7), 0);
}

// putcard ------------------------------------------------------------------------

TEST_F(Death, CardReturnedToAHandOfTwoEndsSecond) {
    // The result equals adding the card at the end and then moving the first card behind it: 7, 8
    // and the new 9 become 8, 9, 7. With one card, 7 and 9 become 9, 7.
    handrow(0, {7, 8});
    putcard(b, 9, 2);
    EXPECT_EQ(handof(0, 4), (std::vector<int>{8, 9, 7, 0}));
    handrow(1, {7});
    putcard(b, 9, 5);
    EXPECT_EQ(handof(1, 3), (std::vector<int>{9, 7, 0}));
}

TEST_F(Death, CardIntoAGraveyardFillsItsFirstGapThenPacks) {
    // Cells 7, 0, 8, 0, 9 take the 10 in cell 1, then the gap in cell 3 closes and the 9 moves
    // forward.
    b.grave(1, 0) = 7;
    b.grave(1, 2) = 8;
    b.grave(1, 4) = 9;
    putcard(b, 10, 8);
    EXPECT_EQ(graveof(1, 5), (std::vector<int>{7, 10, 8, 9, 0}));
    putcard(b, 11, 0);
    EXPECT_EQ(graveof(0, 2), (std::vector<int>{11, 0}));
    // The gap after the card closes; a card in the last cell leaves the rest.
    for (int c = 0; c <= 99; ++c) b.grave(1, c) = c == 3 || c == 6 || c == 99 ? 0 : 20 + c;
    // Card 12 takes cell 3. The gap in cell 6 then closes, so 118 moves from cell 98 to 97 and
    // cell 98 becomes empty.
    putcard(b, 12, 8);
    EXPECT_EQ(graveof(1, 8), (std::vector<int>{20, 21, 22, 12, 24, 25, 27, 28}));
    EXPECT_EQ(b.grave(1, 97), 118);
    EXPECT_EQ(b.grave(1, 98), 0);
    for (int c = 0; c <= 98; ++c) b.grave(1, c) = 20 + c;
    b.grave(1, 99) = 0;
    putcard(b, 13, 8);
    EXPECT_EQ(b.grave(1, 98), 118);
    EXPECT_EQ(b.grave(1, 99), 13);
}

// A unit's card and held cards go to their piles as though put there one
// after another: into graveyards packed, with gaps, nearly full and full, and
// with the cards split between the graveyards and a hand.
TEST_F(Death, TheCardsOfAUnitGoAsPutOneByOne) {
    struct Codes {
        int card;
        std::array<int, 5> held;
    };
    // Codes 4 and 5 are left out for the unit, as they redirect the equipment and would not match
    // single calls of putcard.
    const Codes codesets[] = {
        {0, {0, 0, 0, 0, 0}}, {1, {1, 8, 1, 1, 8}}, {0, {1, 0, 7, 2, 0}}, {7, {0, 3, 1, 0, 6}}, {8, {0, 0, 1, 1, 0}},
    };
    auto graveyard = [](int n, std::vector<int> gaps) {
        std::array<int, 100> r{};
        for (int c = 0; c < n && c <= 99; ++c) r[c] = 300 + c;
        for (int g : gaps) r[g] = 0;
        return r;
    };
    const std::array<int, 100> graves[] = {
        graveyard(0, {}),      graveyard(4, {}),        graveyard(94, {}),    graveyard(96, {}),
        graveyard(97, {}),     graveyard(98, {}),       graveyard(99, {}),    graveyard(100, {}),
        graveyard(9, {2}),     graveyard(9, {2, 5}),    graveyard(100, {60}), graveyard(100, {95, 97}),
        graveyard(99, {1, 3}), graveyard(100, {0, 98}), graveyard(100, {99}), graveyard(3, {}),
    };
    for (const Codes& k : codesets) {
        // Side 1 gets the graveyard five entries further on, wrapping round, so the two sides are
        // at different fill levels in the same run.
        for (std::size_t g = 0; g < std::size(graves); ++g) {
            SCOPED_TRACE(testing::Message() << "codes " << k.card << " graveyard " << g);
            auto setup = [&](DeathScene& t) {
                t.dyingunit(1, k.card);
                for (int c = uweapon; c <= uspecial; ++c) t.hold(1, c, 160 + c, k.held[c - uweapon]);
                for (int c = 0; c <= 99; ++c) {
                    t.b.grave(0, c) = graves[g][c];
                    t.b.grave(1, c) = graves[(g + 5) % std::size(graves)][c];
                }
                t.handrow(0, {7, 8});
            };
            DeathScene t, one;
            setup(t);
            setup(one);
            // The order matters once a graveyard is nearly full: the unit's card goes first, then
            // the held cards by column, and the late ones may find no cell.
            putcard(one.b, dying, k.card);
            for (int c = uweapon; c <= uspecial; ++c) putcard(one.b, 160 + c, k.held[c - uweapon]);
            unitdeath(t.b, 1);
            EXPECT_TRUE(t.b.grave == one.b.grave);
            EXPECT_TRUE(t.b.hand == one.b.hand);
        }
    }
}

// Hands of two cards also reveal a reordering without a new card, which card 0 with code 2 must
// not cause. A full pile likewise keeps its content and its order, and the card is dropped.
TEST_F(Death, NothingMovesForOtherCodesAFullPileOrNoCard) {
    handrow(0, {7, 8});
    handrow(1, {7, 8});
    const auto hand = b.hand;
    const auto grave = b.grave;
    for (int code : {6, 9, 10, -1, 32767}) putcard(b, 9, code);
    putcard(b, 0, 2);
    putcard(b, 0, 1);
    EXPECT_TRUE(b.hand == hand);
    EXPECT_TRUE(b.grave == grave);

    for (int c = 0; c <= 99; ++c) b.hand(1, c) = 300 + c;
    for (int c = 0; c <= 99; ++c) b.grave(0, c) = 300 + c;
    const auto fullhand = b.hand;
    const auto fullgrave = b.grave;
    putcard(b, 9, 3);
    putcard(b, 9, 7);
    EXPECT_TRUE(b.hand == fullhand);
    EXPECT_TRUE(b.grave == fullgrave);
}

}  // namespace
}  // namespace battle::test
