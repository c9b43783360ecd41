// Which numbers the effect table holds, and the families of bodies that
// differ only in their values.
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>

#include "battle/combat/effects/groups.h"
#include "battle/rules/resist.h"
#include "tests/battle/effects/scene.h"

namespace battle::test {
namespace {

// Both ends of each pair are included, so {19, 19} gives one number and {21, 22} gives two.
// Overlapping ranges do no harm because the set drops repeats, and a pair whose first number is
// above its last adds nothing.
std::set<int> span(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> s;
    for (auto [first, last] : ranges)
        for (int n = first; n <= last; ++n) s.insert(n);
    return s;
}

// Every ability number that has an effect.
const std::set<int> withbody = span({
    {19, 19},   {21, 22},   {24, 24},   {29, 33},   {35, 42},   {45, 54},   {56, 57},   {59, 59},   {63, 67},
    {69, 71},   {73, 83},   {85, 89},   {91, 94},   {98, 98},   {100, 100}, {106, 106}, {109, 110}, {112, 112},
    {114, 114}, {116, 119}, {121, 122}, {124, 124}, {126, 126}, {130, 130}, {132, 134}, {136, 138}, {140, 142},
    {144, 147}, {149, 161}, {163, 167}, {169, 170}, {174, 174}, {177, 180}, {183, 185}, {187, 190}, {192, 193},
    {199, 200}, {297, 297}, {316, 316}, {402, 403}, {405, 410}, {414, 423}, {432, 434}, {436, 438}, {440, 441},
    {444, 445}, {447, 448}, {450, 450}, {452, 452}, {455, 456}, {459, 468}, {470, 472}, {474, 478}, {480, 490},
    {495, 497}, {503, 512}, {517, 518}, {520, 520}, {523, 523}, {525, 525}, {528, 529}, {532, 535}, {537, 539},
    {541, 542}, {544, 544}, {547, 547}, {550, 554}, {557, 564}, {567, 571}, {574, 577}, {580, 586}, {592, 592},
    {596, 600}, {901, 901}, {903, 903},
});

// The loop goes past both ends of the table, from -5 to 1005, so the lookup must answer nullptr
// for those numbers instead of reading outside the array. It checks both ways: adding or removing
// a body fails here until withbody is changed with it.
TEST(EffectTable, TheNumbersWithABody) {
    for (int key = -5; key <= 1005; ++key) EXPECT_EQ(effectbody(key) != nullptr, withbody.count(key) == 1) << key;
}

// This goes through abilityeffect because use() returns early when there is no body. The board
// starts with msgpos 3 and dmg 7, not zeros, so that a reset shows up as well as an added line or
// changed damage. Each number gets a new board, so nothing carries over.
TEST(EffectTable, ANumberWithoutABodyLeavesTheBoardAlone) {
    for (int key = 0; key <= 999; ++key) {
        if (withbody.count(key) == 1) continue;
        Board s;
        s.b.msgpos = 3;
        int dmg = 7;
        s.b.actability(0) = key;
        abilityeffect(s.b, 0, dmg);
        EXPECT_EQ(dmg, 7) << key;
        EXPECT_EQ(s.b.msgpos, 3) << key;
        EXPECT_EQ(s.b.unit(T, uhp), 30) << key;
    }
}

// The repeat of 19 sits in a second group, which shows that duplicates are looked for across
// groups and not just inside one. Number 903 is accepted and 1000 is refused, and an entry with a
// null body is an error too, not a way to leave a number empty.
TEST(EffectTable, AListingTwiceOrOutOfRangeIsRefused) {
    const EffectBody body = effectbody(19);
    const EffectEntry one[] = {{19, body}, {903, body}};
    const EffectEntry again[] = {{19, body}};
    const EffectEntry high[] = {{1000, body}};
    const EffectEntry empty[] = {{20, nullptr}};
    const auto table = effectgroups::buildtable({one});
    EXPECT_EQ(table[19], body);
    EXPECT_EQ(table[903], body);
    EXPECT_EQ(table[20], nullptr);
    // A plain try block is used because the message is compared as well as the exception type: it
    // has to name the ability number.
    try {
        effectgroups::buildtable({one, again});
        ADD_FAILURE() << "a number listed twice was taken";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "effect table: ability 19 is listed twice");
    }
    EXPECT_THROW(effectgroups::buildtable({high}), std::logic_error);
    EXPECT_THROW(effectgroups::buildtable({empty}), std::logic_error);
}

// --- Ailments: the ST-ailment guard, then the counters --------------------------

struct AilmentCase {
    int key;
    // Each pair is checked twice: the counter must equal turns after a hit and 0 after a resisted
    // one.
    std::vector<std::pair<int, int>> set;  // ailment, turns
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failing case is reported as a dump of raw bytes.
void PrintTo(const AilmentCase& c, std::ostream* os) { *os << "ability " << c.key; }

// EffectBoard already derives from ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class Ailments : public EffectBoard, public ::testing::WithParamInterface<AilmentCase> {};

TEST_P(Ailments, SetOnTheTargetOrFailWhenItResists) {
    const AilmentCase& c = GetParam();
    EXPECT_EQ(use(c.key), 1);
    for (auto [n, turns] : c.set) EXPECT_EQ(b.ailment(T, n), turns) << n;
    EXPECT_EQ(lines(), Lines{c.text});

    // The resisted use needs a board of its own, since the fixture's board already carries the
    // counters and the line from the first use.
    Board r;
    r.cd(targetcard, stailmentcol) = immune;
    r.use(c.key);
    for (auto [n, turns] : c.set) EXPECT_EQ(r.b.ailment(T, n), 0) << n;
    EXPECT_EQ(r.lines(), Lines{fail});
}

// Ability 89 sets four counters but queues a single line, and comparing the whole list would catch
// one line per ailment.
INSTANTIATE_TEST_SUITE_P(Members, Ailments,
                         ::testing::Values(AilmentCase{80, {{1, 4}}, "ステータス異常「毒」！！"},
                                           AilmentCase{89,
                                                       {{1, 4}, {2, 4}, {3, 4}, {7, 4}},
                                                       "ＳＴ異常「毒」・「暗闇」・「沈黙」・「カーズ」！！"},
                                           AilmentCase{145, {{10, 2}}, "ステータス異常「カエル」！！　ＡＴダウン！"}));

// The counter is 6 while the text announces five turns, so the stored value is one above the
// number shown. Two lines are queued, which is why this is not an Ailments case.
TEST_F(EffectBoard, DeclaringDeathQueuesTwoLines) {
    use(98);
    EXPECT_EQ(b.ailment(T, 9), 6);
    EXPECT_EQ(lines(), (Lines{"ステータス異常「死の宣告」！！", "５ターン後の死が宣告された！"}));
}

// The cost does not depend on the guard: the user drops to 0 HP although ailment 4 is never set.
TEST_F(EffectBoard, TheUserGivesItsLifeForAnAilmentEvenWhenTheTargetResists) {
    resists(stailmentcol);
    use(166);
    EXPECT_EQ(b.unit(U, uhp), 0);
    EXPECT_EQ(b.ailment(T, 4), 0);
    EXPECT_EQ(lines(), Lines{fail});
}

// --- Changes that ST効果 resists -------------------------------------------------

struct GuardedCase {
    int key;
    // Takes the board as an argument because it is asked about two of them. It must be false on an
    // untouched board, or the resisted half of the test cannot pass.
    std::function<bool(Battle&)> done;
    std::string text;
};

void PrintTo(const GuardedCase& c, std::ostream* os) { *os << "ability " << c.key; }

class Guarded : public EffectBoard, public ::testing::WithParamInterface<GuardedCase> {};

// A resisted change queues stresistline, not the general fail line that the ailments use.
TEST_P(Guarded, ChangeTheTargetOrLeaveOnlyTheResistLine) {
    const GuardedCase& c = GetParam();
    use(c.key);
    EXPECT_TRUE(c.done(b));
    EXPECT_EQ(lines(), Lines{c.text});

    Board r;
    r.cd(targetcard, steffectcol) = immune;
    r.use(c.key);
    EXPECT_FALSE(c.done(r.b));
    EXPECT_EQ(r.lines(), Lines{stresistline});
}

// The target card has HP 30 and LV 10, so halving its max HP gives a modifier of -15. Abilities 45
// and 92 each write two values, and both must be there for the case to pass.
INSTANTIATE_TEST_SUITE_P(
    Members, Guarded,
    ::testing::Values(GuardedCase{45, [](Battle& b) { return b.effect(T, 102) == 4 && b.unit(T, uwait) == 1; },
                                  "ステータス効果「ストップ」！！　行動ができなくなった！"},
                      GuardedCase{92, [](Battle& b) { return b.effect(T, 156) == 4 && b.effect(T, 161) == 100; },
                                  "飛行属性を無効化させ、弱点「地」を追加！"},
                      GuardedCase{40, [](Battle& b) { return b.effect(T, 6) == 6; },
                                  "ＳＴ効果「ブリンク」！　物理攻撃を一度だけ無効化！"},
                      GuardedCase{144, [](Battle& b) { return b.hpplus(T, 2) == -15; }, "ＭＡＸＨＰを半分にした！"},
                      GuardedCase{136, [](Battle& b) { return b.lvplus(T, 2) == -10; }, "ユニットのＬＶ－１０"}));

// The guard covers only the target's half. The user is stopped for 4 either way, and the resist
// line is the only one queued.
TEST_F(EffectBoard, AStopOnBothSidesStopsTheUserEvenWhenTheTargetResists) {
    resists(steffectcol);
    use(170);
    EXPECT_EQ(b.effect(U, 102), 4);
    EXPECT_EQ(b.effect(T, 102), 0);
    EXPECT_EQ(lines(), Lines{stresistline});
}

// --- Statuses nothing resists ----------------------------------------------------

struct PlainCase {
    int key;
    std::function<bool(Battle&)> done;
    std::string text;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << "ability " << c.key; }

class Plain : public EffectBoard, public ::testing::WithParamInterface<PlainCase> {};

// All three resistances are set at once and no second board is needed, as these bodies have no
// resisted outcome. Ability 37 sets an ailment, yet unlike 80 it ignores the ailment column.
TEST_P(Plain, SetEvenOnATargetThatResistsEverything) {
    const PlainCase& c = GetParam();
    resists(deathcol);
    resists(stailmentcol);
    resists(steffectcol);
    use(c.key);
    EXPECT_TRUE(c.done(b));
    EXPECT_EQ(lines(), Lines{c.text});
}

// The cases differ in whom they touch: 52 writes the field effect for both sides, 63 only for side
// 0, 116 marks the user and 117 the target's slot.
INSTANTIATE_TEST_SUITE_P(
    Members, Plain,
    ::testing::Values(PlainCase{37, [](Battle& b) { return b.ailment(T, 3) == 6; }, "ステータス異常「沈黙」！！"},
                      PlainCase{52, [](Battle& b) { return b.fieldeffect(0, 11) == 3 && b.fieldeffect(1, 11) == 3; },
                                "全てのユニット・プレイヤーは魔法を使用できない！"},
                      PlainCase{116, [](Battle& b) { return b.actstatus(U, 4) == 207; }, "目標に向かってジャンプした"},
                      PlainCase{117, [](Battle& b) { return b.slotstate(T, 1) == 1; }, "フィールドから隠れた！！"},
                      PlainCase{63, [](Battle& b) { return b.fieldeffect(0, 3) == 1 && b.fieldeffect(1, 3) == 0; },
                                "５０％発動アビリティが１００％発揮！"}));

// use() runs the body for side 0 both times, so actplayer is the only difference. The second use
// replaces the 3 with 2; it does not add to it.
TEST_F(EffectBoard, SpellSealLastsOneTurnLessOutsideTheUsersOwnAction) {
    use(64);
    EXPECT_EQ(b.actstatus(U, 10), 3);
    b.actplayer = 1;
    use(64);
    EXPECT_EQ(b.actstatus(U, 10), 2);
}

// --- Attack elements and barriers -------------------------------------------------

struct ElementCase {
    int key;
    // Second index of atplus, 0 or 1; the test reaches the other row as 1 - row.
    int row;
    int at;
    int element;
    // Whether effect 50 is set for 2 along with the element.
    bool ranged;
    std::string text;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << "ability " << c.key; }

class Elements : public EffectBoard, public ::testing::WithParamInterface<ElementCase> {};

// The row starts at 5 to tell adding from overwriting: ability 56 must leave 5 + 20 = 25 in row 1
// and 0 in row 0.
TEST_P(Elements, AtInItsRowTheElementAndTheLineOfThatElement) {
    const ElementCase& c = GetParam();
    b.atplus(T, c.row) = 5;
    use(c.key);
    EXPECT_EQ(b.atplus(T, c.row), 5 + c.at);
    EXPECT_EQ(b.atplus(T, 1 - c.row), 0);
    EXPECT_EQ(b.effect(T, c.element), 2);
    EXPECT_EQ(b.effect(T, 50), c.ranged ? 2 : 0);
    EXPECT_EQ(lines(), Lines{c.text});
}

INSTANTIATE_TEST_SUITE_P(Members, Elements,
                         ::testing::Values(ElementCase{56, 1, 20, 41, false, "炎の力でパワーアップ！！"},
                                           ElementCase{69, 0, 10, 41, true, "炎の力でパワーアップ！！"},
                                           ElementCase{70, 0, 10, 42, true, "氷の力でパワーアップ！！"},
                                           ElementCase{140, 0, 10, 46, true, "土の力でパワーアップ！！"}));

// With the extra unit in slot 3, the occupied slots of side 0 are 1, 3 and the player card's 5.
// The empty slots 0, 2 and 4 must stay untouched, as must the other side's 7 and 11.
TEST_F(EffectBoard, ABarrierCoversTheCardsOfTheUsersSideWithItsPlayerCard) {
    put(3, targetcard);
    use(141);
    for (int s : {1, 3, 5}) EXPECT_EQ(b.effect(s, 56), 2) << s;
    for (int s : {0, 2, 4, 7, 11}) EXPECT_EQ(b.effect(s, 56), 0) << s;
    EXPECT_EQ(lines(), Lines{"味方全体に地属性のバリアを張った！"});
}

// --- Silent return to the hand ------------------------------------------------------

TEST_F(EffectBoard, SilentReturnKnocksOutTheTargetForItsOwnersHand) {
    // Neither the resistance nor the missing line is incidental: the return ignores the ST効果
    // column, and msgpos 0 is what makes it silent. An owner value of 5 is also what the Stone
    // cases expect for a card going back to the hand.
    resists(steffectcol);
    use(151);
    EXPECT_EQ(b.unit(T, uhp), 0);
    EXPECT_EQ(b.unit(T, uowner), 5);
    EXPECT_EQ(b.msgpos, 0);
}

}  // namespace
}  // namespace battle::test
