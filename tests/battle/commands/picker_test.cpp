// The card picker: the candidates of an ability in the hand view while the
// hand waits in row 2, the choice, and the effects of the picked card.
#include "battle/commands/commandbar.h"
#include "battle/commands/execcmd.h"
#include "battle/commands/handclick.h"
#include "battle/commands/picklist.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

// Runs the card picker from opening to choice or stop. open names the ability and calls picklist,
// which moves the hand to row 2 and lays the candidates out in row 0; choose or stop then ends the
// picker through the ＯＫ prompt, and the hand comes back to row 0. Whatever the ability reads, such
// as the selected slot, the target in actslot(1), the decks or the graveyards, has to be set
// before open. The scene is kept apart from the gtest fixture so that a table test can build a new
// one for each row.
struct PickerScene : Scene {
    static constexpr int kActor = 50;
    PickerScene() {
        unitcard(kActor).lv(25).hp(10).at(5).name("術士");
        place(0, kActor);
        b.actplayer = 0;
        b.actslot(0) = 0;
        unitcard(61).lv(12).hp(5).at(5).name("小鬼");
        unitcard(62).lv(13).hp(5).at(5).name("大鬼");
        unitcard(63).lv(5).hp(5).at(5).types({12}).name("骸骨");
        usecard(64, 0, 0, "薬草");
        unitcard(65).lv(1).hp(5).at(5).name("手札");
        hand({65});
    }
    std::vector<int> row(int r, int last = 7) {
        std::vector<int> v;
        for (int p = 0; p <= last; ++p) v.push_back(b.hand(r, p));
        return v;
    }
    // Goes straight to the list, without the ability command and its cost; the first test takes
    // the longer way through execcmd.
    void open(int ability) {
        b.useability = ability;
        b.mode = modepick;
        picklist(b);
    }
    void choose(int p) {
        mycard_Click(b, p);
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_EQ(caption(0), "ＯＫ");
        command_Click(b, 0);
    }
    void stop() {
        // The caption is set here because command_Click is called without relying on what the list
        // left on button 3.
        button(3).Caption("カードの選択を中断");
        command_Click(b, 3);
        ASSERT_EQ(caption(0), "ＯＫ");
        command_Click(b, 0);
    }
};
struct Picker : ::testing::Test, PickerScene {};

TEST_F(Picker, Ability29ListsUnitsOfAtMostHalfTheActorsLvAndBringsOneBack) {
    ability(29, 0, 5, 25);
    // 64 is a use card and no unit, 62 is over the LV limit and 63 is of type 12, so only 61
    // qualifies. It lies last in the graveyard but comes first in the list: this view closes its
    // gaps.
    for (int c : {64, 62, 63, 61}) b.grave(0, b.j++) = c;
    b.mode = modeability;
    b.actability(0) = 29;
    b.selslot = 11;
    execcmd(b);
    EXPECT_EQ(b.mode, modepick);
    EXPECT_EQ(b.wt(0), 25);
    EXPECT_EQ(b.unit(0, uwait), 1);
    EXPECT_EQ(row(0, 2), (std::vector<int>{61, 0, 0}));  // LV 12 <= 12.5; 13 is not; 死 never
    EXPECT_EQ(row(2, 1), (std::vector<int>{65, 0}));
    EXPECT_EQ(bar(), (std::vector<std::string>{"", "", "", "カードの選択を中断", "", ""}));

    choose(0);
    EXPECT_EQ(b.mode, modemain);
    // The picked card joins behind the hand that waited in row 2, and the other three keep their
    // graveyard places because 61 was the last one.
    EXPECT_EQ(row(0, 2), (std::vector<int>{65, 61, 0}));
    EXPECT_EQ(b.grave(0, 0), 64);
    EXPECT_EQ(b.grave(0, 1), 62);
    EXPECT_EQ(b.grave(0, 2), 63);
    EXPECT_EQ(logged("message4:").back(), "message4:小鬼を墓地から手札に加えた|||");
}

TEST_F(Picker, TheGraveyardViewKeepsItsPositionsAndTheTargetsSide) {
    b.grave(1, 0) = 61;
    b.grave(1, 1) = 62;
    // Slot 8 is on the other side, so the graveyard of side 1 is shown; gameflag 16 holds that
    // side while the list is open and goes back to 0 afterwards.
    b.selslot = 8;
    open(7);
    EXPECT_EQ(row(0, 2), (std::vector<int>{61, 62, 0}));
    EXPECT_EQ(b.gameflag(16), 1);
    stop();
    EXPECT_EQ(row(0, 1), (std::vector<int>{65, 0}));
    EXPECT_EQ(b.gameflag(16), 0);
}

TEST_F(Picker, EquipmentOfTheTargetStandsAtItsColumnsPosition) {
    place(6, kActor);
    b.actslot(1) = 6;
    b.unit(6, uaccessory) = 70;
    cd(70, 0) = data::KindEquip;
    cd(70, 1) = 3;
    // Column 21 is the accessory column 11 plus 10, the owner. With owner 1 the ring ends in the
    // graveyard of side 1.
    b.unit(6, 21) = 1;
    tables->cardtext(70, 0) = "指輪";
    open(404);
    // The position is the equipment kind less one: weapon 0, armour 1, accessory 2. The empty
    // columns before the ring stay as gaps, so the choice below is 2 and not 0.
    EXPECT_EQ(row(0, 4), (std::vector<int>{0, 0, 70, 0, 0}));
    choose(2);
    EXPECT_EQ(b.unit(6, uaccessory), 0);
    EXPECT_EQ(b.grave(1, 0), 70);
    EXPECT_EQ(logged("message4:").back(), "message4:指輪を墓地へ送った！！|||");
}

// 装備強奪: the thief lists what it could equip and puts the stolen card
// where equipping it would go, with the target's equip mode and owner.
TEST_F(Picker, StolenEquipmentGoesWhereEquippingItWould) {
    struct Case {
        const char* what;
        bool dual;       // the thief has ability 347
        int held;        // the thief's own weapon
        int heldarmour;  // the thief's own armour
        int kind;        // the stolen card: 1 weapon, 2 armour
        bool listed;
        int column;  // where it ends on the thief
    };
    const Case cases[] = {
        {"armour to the armour column", false, 0, 0, 2, true, uarmour},
        {"a weapon to an empty hand", false, 0, 0, 1, true, uweapon},
        {"a second weapon under 347 beside the first", true, 71, 0, 1, true, uarmour},
        {"no second weapon under 347 over armour", true, 71, 72, 1, false, 0},
        {"no second weapon without 347", false, 71, 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerScene t;
        // Hides the fixture's b, so that every check in the loop reads the scene built for this
        // row.
        Battle& b = t.b;
        for (int e : {70, 71, 72}) {
            t.cd(e, 0) = data::KindEquip;
            t.tables->cardtext(e, 0) = "装備" + std::to_string(e);
        }
        t.cd(70, 1) = c.kind;
        t.cd(71, 1) = 1;
        t.cd(72, 1) = 2;
        t.ability(123, 0, 0, 35);
        t.ability(347, 6);
        t.cd(kActor, 6) = c.dual ? 347 : 0;
        t.place(0, kActor);
        b.unit(0, uweapon) = c.held;
        b.unit(0, uarmour) = c.heldarmour;
        t.place(6, kActor);
        b.actslot(1) = 6;
        // Kind 1 gives the weapon column 9 and kind 2 the armour column 10; the equip mode and the
        // owner follow 5 and 10 columns later.
        const int from = 8 + c.kind;
        b.unit(6, from) = 70;
        // Mode 3 and owner 1 differ from the zeros of an empty column, so the checks after the
        // choice show that both moved with the card.
        b.unit(6, from + 5) = 3;
        b.unit(6, from + 10) = 1;
        t.open(123);
        EXPECT_EQ(b.hand(0, 0), c.listed ? 70 : 0);
        // With nothing listed there is no card to choose, and the row ends here.
        if (!c.listed) continue;
        t.choose(0);
        EXPECT_EQ(b.unit(6, from), 0);
        EXPECT_EQ(b.unit(0, c.column), 70);
        // A weapon stolen under 347 goes from column 9 to 10, so its mode goes from 14 to 15 and
        // its owner from 19 to 20.
        EXPECT_EQ(b.unit(0, c.column + 5), 3);
        EXPECT_EQ(b.unit(0, c.column + 10), 1);
        // The thief's first weapon has to stay in place unless the stolen card went to that very
        // column.
        if (c.column != uweapon) { EXPECT_EQ(b.unit(0, uweapon), c.held); }
        EXPECT_EQ(logged("message4:").back(), "message4:装備70を奪って装備した！|||");
    }
}

TEST_F(Picker, Ability591GrantsItsWTEvenWhenTheChoiceIsStopped) {
    b.wt(0) = 5;
    open(591);
    // 5 + 30 = 35 is granted when the list opens, before any choice, and stopping does not take it
    // back.
    EXPECT_EQ(b.wt(0), 35);
    stop();
    EXPECT_EQ(b.wt(0), 35);
    EXPECT_EQ(b.mode, modemain);
}

TEST_F(Picker, Ability502OnTheSecondCardLeavesTheFormerTopCardOnTop) {
    for (int c : {61, 62, 63, 64}) b.battledeck(0, b.j++) = c;
    b.selslot = 3;
    open(502);
    EXPECT_EQ(row(0, 3), (std::vector<int>{61, 62, 63, 0}));
    choose(1);
    EXPECT_EQ(b.grave(0, 0), 62);
    // Taking 62 from position 1 closes the gap behind it: 61 stays on top, and 63 and 64 each move
    // up by one.
    EXPECT_EQ(b.battledeck(0, 0), 61);
    EXPECT_EQ(b.battledeck(0, 1), 63);
    EXPECT_EQ(b.battledeck(0, 2), 64);
    EXPECT_EQ(b.battledeck(0, 3), 0);
}

TEST_F(Picker, Stopping181StillKnocksOutTheActor) {
    b.battledeck(0, 0) = 61;
    open(181);
    EXPECT_EQ(row(0, 1), (std::vector<int>{61, 0}));
    stop();
    EXPECT_EQ(b.unit(0, ucard), 0);
    // The first line is empty because no card was taken; the knock-out stands in the second.
    EXPECT_EQ(logged("message4:").back(), "message4:|アビリティを使用したユニットは戦闘不能！||");
    int copies = 0;
    // After the shuffle the position is unknown, so the copies are counted over all 100 places: 0
    // would be a lost card, 2 a doubled one.
    for (int p = 0; p <= 99; ++p) copies += b.battledeck(0, p) == 61 ? 1 : 0;
    EXPECT_EQ(copies, 1);  // shuffled, still in the deck
}

TEST_F(Picker, Ability131FailsHalfTheTimeAndTheCardLeavesTheDeckEitherWay) {
    usecard(66, 1, 0, "ファイア");
    b.battledeck(0, 0) = 66;
    open(131);
    ASSERT_EQ(row(0, 1), (std::vector<int>{66, 0}));
    // A seed whose first draw fails the roll of 50.
    unsigned long long seed = 1;
    for (;; ++seed) {
        rt::fixseed(seed);
        if (rt::Rnd() >= 0.5) break;
    }
    // The search has used up the first draw of this seed. Setting it again gives that same draw,
    // 0.5 or more, to the roll inside choose.
    rt::fixseed(seed);
    choose(0);
    EXPECT_EQ(b.grave(0, 0), 66);
    EXPECT_EQ(row(0, 1), (std::vector<int>{65, 0}));
    for (int p = 0; p <= 99; ++p) EXPECT_NE(b.battledeck(0, p), 66);
    EXPECT_EQ(logged("message4:").back(), "message4:カードを手札に加えようとしたが　失敗した！|||");
}

}  // namespace
}  // namespace battle::test
