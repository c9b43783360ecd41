/*
 * Checks what placing a card changes on the board: the unit's row, the hand, the auras, and the
 * effects, messages and sounds of abilities that act on a summon. A shared scene prepares a board
 * on which side 0 summons card 100. The table-driven test lets a case alter that board, calls
 * placeunit once and compares the result with the case's expectations. Separate tests cover held
 * cards, the flags that gate the abilities, the preview slot and bad arguments. Setup has to
 * precede the call, since placeunit works on the board as it stands.
 */
#include "battle/combat/placeunit.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/stats.h"
#include "runtime/errors.h"
#include "tests/battle/combat/board.h"

namespace battle::test {
namespace {

constexpr int summoned = 100;  // the card being summoned: HP 30, AT 20
constexpr int slot = 2;        // its place, on side 0

// The summon of the cases: side 0 summons card 100 from hand position 0 into
// slot 2; both player cards are on the field and both piles hold cards.
struct SummonScene : Scene {
    SummonScene() {
        put(5, playercard(1, 100, "アルス"));
        put(11, playercard(2, 100, "ゼノン"));
        // The pile cards get card rows of their own, so that the draw cases deal cards that exist.
        for (int c = 201; c <= 206; ++c) unitcard(c).lv(3).hp(10).at(10).equiplv(2);
        pile(0, {201, 202, 203});
        pile(1, {204, 205, 206});
        handrow(0, {summoned, 7, 8});
        // turn names the summoning side and selhand the position in its hand; together with the
        // hand row above they must point at card 100.
        b.turn = 0;
        b.selhand = 0;
    }
    // getmaxhp returns its result through the third argument; this turns it into a value that an
    // expectation can compare.
    int maxhp(int s) {
        int m = 0;
        getmaxhp(b, s, m);
        return m;
    }
    int at(int s) {
        int a = 0;
        getat(b, s, a);
        return a;
    }
};

// One row of the ability table. setup may be null, but check is called without a test, so a row
// has to supply it. messages is compared whole and in order, so an empty list claims that nothing
// was shown.
struct Case {
    const char* name;
    std::vector<int> abilities;  // of the summoned card
    std::function<void(SummonScene&)> setup;
    std::function<void(SummonScene&)> check;
    std::vector<std::string> messages;
    int sounds = 0;
};

// GoogleTest finds this overload when it prints a parameter; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct OnSummon : SummonScene, ::testing::TestWithParam<Case> {};
using Summon = On<SummonScene>;

TEST_P(OnSummon, AppliesItsChangeAndShowsItsMessage) {
    const Case& c = GetParam();
    // Pads the list with 0 to the two abilities given to the card; a third entry would be cut off
    // without notice.
    std::vector<int> ab = c.abilities;
    ab.resize(2, 0);
    // The card is made before setup runs, so a case can still change it, as one sorcerer case does
    // with the name.
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2).abilities(ab[0], ab[1]);
    if (c.setup) c.setup(*this);
    placeunit(b, slot, summoned);

    EXPECT_EQ(b.unit(slot, ucard), summoned);
    c.check(*this);
    std::vector<std::string> shown;
    // The prefix is eight characters long, so substr leaves the bare text.
    for (const std::string& m : logged("message:")) shown.push_back(m.substr(8));
    EXPECT_EQ(shown, c.messages);
    // The two counts work together: the first wants the expected number of sound 4, and the second
    // rules out other sounds.
    EXPECT_EQ(logged("sound:4").size(), static_cast<std::size_t>(c.sounds));
    EXPECT_EQ(logged("sound:").size(), static_cast<std::size_t>(c.sounds));
}

// Occupies slots with plain units of the given types.
void units(SummonScene& s, std::vector<int> slots, std::vector<int> types = {}, int card = 110) {
    // Each call writes the card's row again, so groups of units that differ in type need different
    // card numbers.
    s.unitcard(card).lv(3).hp(40).at(10).equiplv(2).types(types);
    for (int t : slots) s.put(t, card);
}

const Case cases[] = {
    {"active_at_once", {239}, nullptr, [](SummonScene& s) { EXPECT_EQ(s.b.unit(slot, uwait), 0); }, {}},
    {"no_ability_waits",
     {},
     nullptr,
     [](SummonScene& s) {
         EXPECT_EQ(s.b.unit(slot, uwait), 1);
         EXPECT_EQ(s.b.unit(slot, uhp), 30);
     },
     {}},
    {"both_players_draw",
     {378},
     nullptr,
     [](SummonScene& s) {
         // The summoned card leaves position 0, 7 and 8 move up, and 201 from the front of side
         // 0's pile fills the next place. Side 1 started with an empty hand and gets 204.
         EXPECT_EQ(s.handof(0, 4), (std::vector<int>{7, 8, 201, 0}));
         EXPECT_EQ(s.handof(1, 2), (std::vector<int>{204, 0}));
     },
     {"召喚時に両プレイヤーがドロー！"},
     1},
    {"summoner_draws",
     {686},
     [](SummonScene& s) { units(s, {6}); },
     [](SummonScene& s) {
         EXPECT_EQ(s.handof(0, 4), (std::vector<int>{7, 8, 201, 0}));
         EXPECT_EQ(s.handof(1, 1), (std::vector<int>{0}));
     },
     {"召喚時に召喚プレイヤーがドロー！"},
     1},
    {"summoner_outnumbered_by_two_draws_again",
     {686},
     [](SummonScene& s) {
         // Three units face the new one alone, a lead of two, which earns the second draw.
         units(s, {6, 7, 8});
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.handof(0, 5), (std::vector<int>{7, 8, 201, 202, 0}));
     },
     {"召喚時に召喚プレイヤーがドロー！", "召喚時に召喚プレイヤーがドロー！"},
     2},
    {"new_unit_counts_against_the_outnumbering",
     {686},
     [](SummonScene& s) {
         // Three units now face two, the one in slot 0 and the new one. The lead is one, so there
         // is a single draw.
         units(s, {6, 7, 8});
         units(s, {0}, {}, 111);
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.handof(0, 4), (std::vector<int>{7, 8, 201, 0}));
     },
     {"召喚時に召喚プレイヤーがドロー！"},
     1},
    {"ailments_of_every_unit_cleared",
     {385},
     [](SummonScene& s) {
         // The ailments are spread over both sides and a player card, under different numbers, so
         // a clearing that stops at one side or one ailment shows up.
         units(s, {0, 7});
         s.b.ailment(0, 1) = 3;
         s.b.ailment(7, 19) = 100;
         s.b.ailment(11, 4) = 2;
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.b.ailment(0, 1), 0);
         EXPECT_EQ(s.b.ailment(7, 19), 0);
         EXPECT_EQ(s.b.ailment(11, 4), 0);
     },
     {"召喚時に全てのユニットのステータス異常が回復！"}},
    {"crystal_added",
     {395},
     [](SummonScene& s) { s.b.slotstate(slot, 0) = 2; },
     [](SummonScene& s) { EXPECT_EQ(s.b.slotstate(slot, 0), 3); },
     {"召喚時にクリスタルが増加！"}},
    {"five_crystals_stay_five",
     {395},
     [](SummonScene& s) { s.b.slotstate(slot, 0) = 5; },
     [](SummonScene& s) { EXPECT_EQ(s.b.slotstate(slot, 0), 5); },
     {}},
    {"shell_and_protect",
     {615},
     nullptr,
     [](SummonScene& s) {
         EXPECT_EQ(s.b.effect(slot, 1), 5);
         EXPECT_EQ(s.b.effect(slot, 2), 5);
     },
     {"シェル・プロテス状態で召喚された！"}},
    {"regen_five_turns",
     {616},
     nullptr,
     [](SummonScene& s) { EXPECT_EQ(s.b.effect(slot, 3), 5); },
     {"リジェネ状態で召喚された！"}},
    {"blink",
     {645},
     nullptr,
     [](SummonScene& s) { EXPECT_EQ(s.b.effect(slot, 6), 5); },
     {"ブリンク状態で召喚された！"}},
    {"regen_lasting",
     {705},
     nullptr,
     [](SummonScene& s) { EXPECT_EQ(s.b.effect(slot, 3), 100); },
     {"リジェネ状態で召喚された！"}},
    {"crystals_spent_on_max_hp",
     {649},
     [](SummonScene& s) { s.b.slotstate(slot, 0) = 3; },
     [](SummonScene& s) {
         // Three crystals give 15 MAX HP, and the unit starts at the raised maximum: 30 + 15 = 45.
         EXPECT_EQ(s.b.hpplus(slot, 2), 15);
         EXPECT_EQ(s.b.slotstate(slot, 0), 0);
         EXPECT_EQ(s.b.unit(slot, uhp), 45);
     },
     {"クリスタルの分だけＨＰアップして召喚された！"}},
    {"crystal_added_before_it_is_spent",
     {395, 649},
     [](SummonScene& s) { s.b.slotstate(slot, 0) = 2; },
     [](SummonScene& s) {
         // Ability 395 makes the 2 crystals 3 before 649 spends them, hence 15. In the other order
         // 2 would be spent and the added one left over.
         EXPECT_EQ(s.b.hpplus(slot, 2), 15);
         EXPECT_EQ(s.b.slotstate(slot, 0), 0);
     },
     {"召喚時にクリスタルが増加！", "クリスタルの分だけＨＰアップして召喚された！"}},
    {"hp_above_max_cut_on_both_sides",
     {628},
     [](SummonScene& s) {
         // The setup has units above and below their maximum of 40, while the player card in slot
         // 11 sits exactly at its own 100.
         units(s, {0, 7, 8});  // card HP 40
         s.b.unit(0, uhp) = 55;
         s.b.unit(7, uhp) = 99;
         s.b.unit(8, uhp) = 12;
         s.b.unit(11, uhp) = 100;
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.b.unit(0, uhp), 40);
         EXPECT_EQ(s.b.unit(7, uhp), 40);
         // The cut only lowers: 12 is below 40 and must not be filled up.
         EXPECT_EQ(s.b.unit(8, uhp), 12);
         EXPECT_EQ(s.b.unit(11, uhp), 100);
     },
     {"召喚時にＭＡＸＨＰを越えたＨＰが消滅"}},
    {"hp_cut_comes_before_the_plus_ten",
     {628, 386},
     nullptr,
     [](SummonScene& s) { EXPECT_EQ(s.b.unit(slot, uhp), 40); },
     {"召喚時にＭＡＸＨＰを越えたＨＰが消滅", "ＨＰ＋１０の状態で召喚された！"}},
    {"dragons_in_graveyards",
     {646},
     [](SummonScene& s) {
         // The dragon type is 13, placed second here so that looking at the first type alone would
         // miss it. Card 121 is the one that must not count.
         s.unitcard(120).lv(3).hp(10).at(10).equiplv(2).types({2, 13});
         s.unitcard(121).lv(3).hp(10).at(10).equiplv(2).types({3});
         s.b.grave(0, 0) = 120;
         s.b.grave(0, 1) = 121;
         s.b.grave(1, 0) = 120;
         s.b.grave(1, 1) = 120;
     },
     [](SummonScene& s) {
         // Three dragons lie in the two graveyards, one on side 0 and two on side 1, and together
         // they give 5.
         EXPECT_EQ(s.b.atplus(slot, 0), 5);
         EXPECT_EQ(s.b.hpplus(slot, 0), 5);
         // The unit's HP follows its raised maximum: 30 + 5 = 35.
         EXPECT_EQ(s.b.unit(slot, uhp), 35);
     },
     {"墓地の竜ユニットにあわせてＡＴ・ＨＰアップ"}},
    {"one_dragon_adds_nothing_but_speaks",
     {646},
     [](SummonScene& s) {
         s.unitcard(120).lv(3).hp(10).at(10).equiplv(2).types({13});
         s.b.grave(1, 0) = 120;
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.b.atplus(slot, 0), 0);
         EXPECT_EQ(s.b.hpplus(slot, 0), 0);
     },
     {"墓地の竜ユニットにあわせてＡＴ・ＨＰアップ"}},
    {"fire_on_the_other_side_at_battle_row",
     {671},
     [](SummonScene& s) { units(s, {9}, {1}); },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 2), 20); },
     {"火属性ユニットにあわせてＡＴ＋２０で召喚"}},
    {"fire_on_own_side_counts_not",
     {671},
     [](SummonScene& s) { units(s, {0}, {1}); },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 2), 0); },
     {}},
    {"other_side_player_card_counts_not",
     {671},
     [](SummonScene& s) { s.cd(2, 8) = 1; },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 2), 0); },
     {}},
    {"light_on_the_other_side_max_hp",
     {715},
     [](SummonScene& s) {
         // The unit carries two types, yet the bonus is a single 20.
         units(s, {6}, {4, 5});
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.b.hpplus(slot, 2), 20);
         EXPECT_EQ(s.b.unit(slot, uhp), 50);
     },
     {"光属性ユニットにあわせてＭＨＰ＋２０で召喚"}},
    {"dark_on_the_other_side_at_this_turn",
     {634},
     [](SummonScene& s) { units(s, {10}, {6}); },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 0), 20); },
     {"相手の闇属性ユニットにあわせてＡＴ＋２０"}},
    {"water_on_the_other_side_active",
     {636},
     [](SummonScene& s) { units(s, {7}, {2}); },
     [](SummonScene& s) { EXPECT_EQ(s.b.unit(slot, uwait), 0); },
     {"水属性ユニットにあわせてアクティブ状態で召喚"}},
    {"wind_family_member_tests_wind_only",
     {673},
     [](SummonScene& s) {
         // The unit has every type from 1 to 6 except 3, so a test that accepted a neighbouring
         // type would raise the AT.
         units(s, {7}, {1, 2, 4, 5, 6});
     },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 2), 0); },
     {}},
    {"another_sorcerer_on_own_side",
     {642},
     [](SummonScene& s) { s.put(0, s.unitcard(130).lv(3).hp(20).at(10).equiplv(2).name("ソーサラー")); },
     [](SummonScene& s) {
         // The other sorcerer stands in slot 0, on the summoner's side; it brings 10 to both
         // values, and HP goes from 30 to 40.
         EXPECT_EQ(s.b.atplus(slot, 0), 10);
         EXPECT_EQ(s.b.hpplus(slot, 0), 10);
         EXPECT_EQ(s.b.unit(slot, uhp), 40);
     },
     {"召喚時にＡＴ・ＨＰアップ！"}},
    {"sorcerer_alone_is_no_company",
     {642},
     [](SummonScene& s) {
         // The new card bears the name itself and the second bearer stands on the other side.
         // Neither counts as company, so no bonus and no message appear.
         s.tables->cardtext(summoned, 0) = "ソーサラー";
         s.put(6, s.unitcard(130).lv(3).hp(20).at(10).equiplv(2).name("ソーサラー"));
     },
     [](SummonScene& s) { EXPECT_EQ(s.b.atplus(slot, 0), 0); },
     {}},
    {"hp_ten_above_max",
     {386},
     nullptr,
     [](SummonScene& s) {
         // HP rises to 40 while the maximum stays 30, so this bonus is HP above the maximum and
         // not a raise of it.
         EXPECT_EQ(s.b.unit(slot, uhp), 40);
         EXPECT_EQ(s.maxhp(slot), 30);
     },
     {"ＨＰ＋１０の状態で召喚された！"}},
    {"dark_on_the_other_side_at_becomes_twenty",
     {621},
     [](SummonScene& s) {
         // With modifiers of 4 and 12 on the card's 20, the AT stands at 36 before the ability
         // acts.
         units(s, {8}, {6});
         s.b.atplus(slot, 2) = 4;
         s.b.atplus(slot, 0) = 12;
     },
     [](SummonScene& s) {
         EXPECT_EQ(s.at(slot), 20);
         // The AT is set through the modifier: 36 is 16 too many, so 4 becomes 4 - 16 = -12, and
         // 20 + 12 - 12 gives 20. The other modifier keeps its 12.
         EXPECT_EQ(s.b.atplus(slot, 2), -12);
     },
     {"相手の闇属性ユニットにあわせてＡＴ２０で召喚"}},
};

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Abilities, OnSummon, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An ability granted by a held card counts like the card's own.
TEST_F(Summon, AbilityOfAHeldCardApplies) {
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2);
    // The weapon is on the slot before the card arrives, and the card has no ability of its own,
    // so an active unit can only owe it to the weapon's 239.
    b.unit(slot, uweapon) = equipcard(140, 1, 239);
    placeunit(b, slot, summoned);
    EXPECT_EQ(b.unit(slot, uwait), 0);
}

TEST_F(Summon, FieldSlotTakesTurnAsOwnerAndLeavesTheHand) {
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2);
    put(0, unitcard(150).lv(3).hp(30).at(10).equiplv(2).abilities(353));  // aura 7: MAX HP +10 for every unit
    b.turn = 1;
    // Card 100 is in both hands, at position 1 for side 1 and position 0 for side 0, so taking it
    // from the wrong hand is noticed.
    handrow(1, {9, summoned, 8});
    b.selhand = 1;
    b.slotstate(slot, 2) = 1;
    b.unit(slot, uhidden) = 1;
    placeunit(b, slot, summoned);

    // The owner is the side whose turn it is, although slot 2 belongs to side 0.
    EXPECT_EQ(b.unit(slot, uowner), 1);
    EXPECT_EQ(b.slotstate(slot, 2), 0);
    EXPECT_EQ(b.aura(0, 7), 1);
    EXPECT_EQ(handof(1, 3), (std::vector<int>{9, 8, 0}));
    EXPECT_EQ(handof(0, 3), (std::vector<int>{summoned, 7, 8}));
    // The card's 30 plus the 10 from the aura of the unit in slot 0.
    EXPECT_EQ(b.unit(slot, uhp), 40);
    EXPECT_EQ(b.unit(slot, uwait), 1);
    EXPECT_EQ(b.unit(slot, ulv), 3);
    EXPECT_EQ(b.unit(slot, uequiplv), 2);
    EXPECT_EQ(b.unit(slot, uturns), 0);
    EXPECT_EQ(b.unit(slot, uhidden), 1);  // left to the caller
}

// gameflag 15 + 4 must come to gameflag 16 for the on-summon abilities; with
// 16 at 0 the card also leaves the hand.
struct Gate {
    int f15, f4, f16;
    bool applies, leaveshand;
};

TEST_F(Summon, SummonContextDecidesHandAndAbilities) {
    const Gate gates[] = {
        {0, 0, 0, true, true},                              // summon from the hand
        {1, 0, 0, false, false},                            // special summon
        {1, 0, 1, true, false},                             // the special summon that keeps on-summon abilities
        {0, 100, 0, false, false},                          // a unit coming back from death
        {0, 0, 1, false, false},   {1, -1, 0, true, true},  // the test is arithmetic
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(testing::Message() << g.f15 << "+" << g.f4 << " vs " << g.f16);
        // A new scene for each row, because a placement changes the hand and the unit that the
        // next row would start from.
        SummonScene s;
        s.unitcard(summoned).lv(3).hp(30).at(20).equiplv(2).abilities(239);
        s.b.gameflag(15) = g.f15;
        s.b.gameflag(4) = g.f4;
        s.b.gameflag(16) = g.f16;
        placeunit(s.b, slot, summoned);
        // Ability 239 makes the unit active, so uwait shows whether the on-summon abilities ran.
        EXPECT_EQ(s.b.unit(slot, uwait), g.applies ? 0 : 1);
        // Once card 100 is gone, the 7 behind it has moved up to position 0.
        EXPECT_EQ(s.b.hand(0, 0), g.leaveshand ? 7 : summoned);
        EXPECT_EQ(s.b.unit(slot, uowner), 0);
    }
}

// Without the summon's HP reset the unit keeps the MAX HP it had before its
// own aura came into play.
TEST_F(Summon, HpIsTakenBeforeTheUnitsOwnAura) {
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2).abilities(353);
    // Flag 15 at 1 against flag 16 at 0 fails the gate, which makes this a special summon.
    b.gameflag(15) = 1;
    placeunit(b, slot, summoned);
    EXPECT_EQ(b.unit(slot, uhp), 30);
    EXPECT_EQ(maxhp(slot), 40);
}

TEST_F(Summon, PreviewWritesTheUnitRowOnly) {
    // Both abilities would leave traces if they ran: 378 draws cards with a message, 239 clears
    // uwait.
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2).abilities(378, 239);
    // Values that a placement would not produce by itself, so that an overwritten field is
    // noticed.
    b.unit(13, uowner) = 7;
    b.unit(13, uhidden) = 1;
    b.unit(13, uweapon) = 140;
    const std::vector<int> hand0 = handof(0);
    // No unit on the board provides this aura, so a rebuild would reset it to 0.
    b.aura(0, 20) = 1;
    placeunit(b, 13, summoned);

    EXPECT_EQ(b.unit(13, ucard), summoned);
    EXPECT_EQ(b.unit(13, uhp), 30);
    EXPECT_EQ(b.unit(13, uwait), 1);
    EXPECT_EQ(b.unit(13, ulv), 3);
    EXPECT_EQ(b.unit(13, uequiplv), 2);
    EXPECT_EQ(b.unit(13, uowner), 7);
    EXPECT_EQ(b.unit(13, uhidden), 1);
    EXPECT_EQ(b.unit(13, uweapon), 140);
    EXPECT_EQ(handof(0), hand0);
    EXPECT_EQ(b.aura(0, 20), 1);  // no aura rebuild
    EXPECT_TRUE(calls().empty());
}

// The battle's set-up places the player cards before any card is dealt.
TEST_F(Summon, PlayerCardIntoEmptyHandSide) {
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2);
    b.hand.fill(0);
    // The position lies past the six hand entries checked below; placing a player card must cope
    // with that and leave the empty hand as it is.
    b.selhand = 8;
    placeunit(b, 5, playercard(3, 80, "ルーファス"));
    EXPECT_EQ(b.unit(5, ucard), 3);
    EXPECT_EQ(b.unit(5, uhp), 80);
    EXPECT_EQ(handof(0), std::vector<int>(6, 0));
}

TEST_F(Summon, BadSlotOrCardStops) {
    unitcard(summoned).lv(3).hp(30).at(20).equiplv(2);
    // A slot past the preview slot 13, a slot below 0 and a card number with no row are each
    // expected to raise the same subscript error.
    for (auto [s, c] : {std::pair{14, summoned}, std::pair{-1, summoned}, std::pair{2, 585}}) {
        try {
            placeunit(b, s, c);
            // Reached only when placeunit returns without throwing.
            ADD_FAILURE() << s << ", " << c;
        } catch (const rt::RuntimeError& e) { EXPECT_EQ(e.number(), rt::ErrSubscript); }
    }
}

}  // namespace
}  // namespace battle::test
