// Ability costs and conditions: the common rules (mute, WT, sacrifice points,
// the magic cost changes of 299, 300 and 310) and the conditions of single
// abilities, with the caption each refusal leaves on the label.
#include <functional>

#include "battle/commands/abilityrules.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

// Each table row prepares a fresh scene, runs abilityconditions for player 0 and compares the
// refusal flag ng and the label's text. The scene makes unit card 50 on slot 0 the acting unit,
// with 30 WT to spend. The label starts as 前, so a row expecting 前 shows that no new caption was
// left, whether the ability was allowed or refused silently.
struct ConditionsScene : Scene {
    ConditionsScene() {
        unitcard(50).lv(10).hp(10).at(5);
        place(0, 50);
        b.actplayer = 0;
        b.actslot(0) = 0;
        ctl(b).ability->Caption("前");
        for (int a : {299, 300, 310, 613}) ability(a, 6);
    }
    // The ability in use: timing 0, WT cost, target code, sacrifice cost, magic.
    void use(int a, int wt = 0, int code = 30, int sac = 0, int magic = 0) {
        // Fills in the ability's table row and then makes it the one player 0 is using.
        ability(a, 0, wt, code, sac, magic);
        b.actability(0) = a;
    }
    // Writes to the card rather than the slot, so every unit on that card gains the ability, and
    // the slot must already hold one. Column 6 stays free for a second ability, as in the row with
    // 299 beside 300.
    void grant(int slot, int a) { cd(b.unit(slot, ucard), 7) = a; }
};

// The scene is a type of its own, apart from the gtest base, so that the loop below can build one
// per row.
struct Conditions : ::testing::Test, ConditionsScene {};

struct ConditionCase {
    const char* what;
    std::function<void(ConditionsScene&)> setup;
    // 1 when the ability must be refused, 0 when it may be used.
    int ng;
    const char* caption;
};

// The first two rows mark the boundary: with 30 WT a cost of 30 passes and 31 is refused.
const ConditionCase kConditionCases[] = {
    {"paid", [](ConditionsScene& t) { t.use(800, 30); }, 0, "前"},
    {"WT short leaves the caption", [](ConditionsScene& t) { t.use(800, 31); }, 1, "前"},
    {"sacrifice short leaves the caption", [](ConditionsScene& t) { t.use(800, 0, 30, 1); }, 1, "前"},
    {"muted magic",
     [](ConditionsScene& t) {
         t.use(800, 0, 30, 0, 1);
         t.b.fieldeffect(0, 11) = 3;
     },
     1, "ミュート状態で魔法が使用できません"},
    {"613 on the player card lifts the mute",
     [](ConditionsScene& t) {
         t.use(800, 0, 30, 0, 1);
         t.b.fieldeffect(0, 11) = 3;
         // Card 1 is the player card on slots 5 and 11; the mute itself stays at 3.
         t.cd(1, 6) = 613;
     },
     0, "前"},
    {"300 casts any spell for 10 WT",
     [](ConditionsScene& t) {
         t.use(800, 25, 30, 0, 1);
         t.grant(0, 300);
         // Below the listed 25 but exactly the flat 10, so the row passes only through 300.
         t.b.wt(0) = 10;
     },
     0, "前"},
    {"300 refuses a spell with a sacrifice cost",
     [](ConditionsScene& t) {
         t.use(800, 5, 30, 1, 1);
         t.grant(0, 300);
         // Five points would cover the cost of 1, so the refusal comes from 300 and not from a
         // shortage.
         t.b.sacrifice(0) = 5;
     },
     1, "現在サクリファイスの必要なアビリティは使えません"},
    {"299 beside 300 keeps the listed cost",
     [](ConditionsScene& t) {
         t.use(800, 25, 30, 0, 1);
         t.cd(50, 6) = 300;
         t.grant(0, 299);
         // The WT that was enough with 300 alone now falls short of the listed 25.
         t.b.wt(0) = 10;
     },
     1, "前"},
    {"299 doubles the WT of a code 31 spell",
     [](ConditionsScene& t) {
         t.use(800, 10, 31, 0, 1);
         t.grant(0, 299);
         // One short of the doubled 20, though ample for the listed 10.
         t.b.wt(0) = 19;
     },
     1, "前"},
    {"299 doubles its sacrifice points",
     [](ConditionsScene& t) {
         t.use(800, 10, 31, 1, 1);
         t.grant(0, 299);
         // The cost of 1 becomes 2, one more than is held. WT stays at 30 and covers the doubled
         // 20, so only the points can refuse.
         t.b.sacrifice(0) = 1;
     },
     1, "前"},
    {"581 on turn 3 needs Int(7.5) WT",
     [](ConditionsScene& t) {
         t.use(581);
         t.b.turncount = 3;
         // The listed cost is 0, so only the ability's own condition refuses: 7.5 is cut to 7, and
         // 5 is less.
         t.b.wt(0) = 5;
     },
     1, "このアビリティを使うにはＷＴが 7必要です"},
    {"129 after a use card: refused without a caption",
     [](ConditionsScene& t) {
         t.use(129);
         t.usecard(70, 0, 1);
         t.b.sacrificed(0) = 70;
     },
     1, "前"},
    {"129 after a unit without 火",
     [](ConditionsScene& t) {
         t.use(129);
         t.unitcard(71).lv(3).hp(5).at(5).types({2});
         t.b.sacrificed(0) = 71;
     },
     1, "サクリファイスカードが火属性ユニットではありません"},
    {"129 after a 火 unit",
     [](ConditionsScene& t) {
         t.use(129);
         t.unitcard(71).lv(3).hp(5).at(5).types({1});
         t.b.sacrificed(0) = 71;
     },
     0, "前"},
    {"129 is not tested once WT has refused",
     [](ConditionsScene& t) {
         t.use(129, 40);
         t.usecard(70, 0, 1);
         t.b.sacrificed(0) = 70;
     },
     1, "前"},
    {"410: the later caption wins",
     [](ConditionsScene& t) {
         t.use(410);
         t.b.hpplus(0, 1) = 5;
     },
     1, "ＭＡＸＨＰアップのアビリティが使われているときこのアビリティは使用できません"},
    {"410 with AT to spare stays refused when WT is short",
     [](ConditionsScene& t) {
         t.use(410, 40);
         // The ability's own AT condition is met, but passing it must not clear the refusal
         // already set by the cost of 40 against 30 WT.
         t.cd(50, 4) = 12;
     },
     1, "前"},
    {"443 needs the WT of the three spells",
     [](ConditionsScene& t) {
         t.use(443);
         // Cards 89 to 91 play abilities 99 to 101 at 15 WT each. Their sum of 45 is what the
         // caption asks for, against 30 on hand.
         for (int w = 9; w <= 11; ++w) {
             t.usecard(80 + w, 1, 90 + w);
             t.ability(90 + w, 0, 15);
             t.b.gameflag(w) = 80 + w;
         }
     },
     1, "このアビリティを使うにはＷＴが 45必要です"},
    {"443 without the ice spell",
     [](ConditionsScene& t) {
         t.use(443);
         t.b.gameflag(9) = 51;
         // Flags 9 and 11 are filled and 10 is left empty, which is the one reported as the ice
         // spell.
         t.b.gameflag(11) = 54;
     },
     1, "氷属性魔法がサクリファイスされていません"},
    {"470 with a weapon too heavy to throw",
     [](ConditionsScene& t) {
         t.use(470);
         t.cd(72, 0) = data::KindEquip;
         // The weapon's column 3 is its throwing cost, here 40 against 30 WT.
         t.cd(72, 3) = 40;
         t.b.sacrificed(0) = 72;
     },
     1, "この武器を投げるにはＷＴが 40必要です"},
    {"577 after デジョン",
     [](ConditionsScene& t) {
         t.use(577);
         t.b.sacrificed(0) = 136;
     },
     0, "前"},
    {"577 after another card",
     [](ConditionsScene& t) {
         t.use(577);
         t.b.sacrificed(0) = 135;
     },
     1, "デジョンがサクリファイスされていません"},
    {"54 after the equipment of this turn",
     [](ConditionsScene& t) {
         t.use(54);
         t.b.gameflag(31) = 1;
     },
     1, "既に他の行動がなされています"},
    {"567 with another own unit",
     [](ConditionsScene& t) {
         t.use(567);
         t.place(3, 50);
     },
     1, "自フィールドに他のユニットがいるときは使用できません"},
    {"505 above MAX HP",
     [](ConditionsScene& t) {
         t.use(505);
         // One above the card's HP of 10; the next row keeps the 10 set by place and passes.
         t.b.unit(0, uhp) = 11;
     },
     1, "ＭＡＸＨＰがＨＰを越えています"},
    {"505 at MAX HP", [](ConditionsScene& t) { t.use(505); }, 0, "前"},
};

TEST_F(Conditions, CommonRulesAndConditionsAsATable) {
    for (const ConditionCase& c : kConditionCases) {
        // A new scene per row resets WT, flags and card changes, so no row depends on the one
        // before it.
        ConditionsScene t;
        c.setup(t);
        abilityconditions(t.b, 0);
        EXPECT_EQ(t.b.ng, c.ng) << c.what;
        EXPECT_EQ(t.label(), c.caption) << c.what;
    }
}

}  // namespace
}  // namespace battle::test
