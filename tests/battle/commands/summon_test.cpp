// Summon permission and costs: the refusal codes, the special-summon costs and
// conditions, the marks and messages of the summon commands, and the summons
// themselves by a click on a marked place.
#include <functional>

#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/summoncheck.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

// Covers a summon from permission to placement. summoncheck writes the verdict to ng (0 is
// allowed), the reason to refusecode and the special costs to game flags; marksummon turns that
// into a message or into marked places, and a click on a marked place pays and puts the unit down.
// gameflag 20 selects the kind of summon: 0 is a plain one, otherwise the number of the
// special-summon ability. The scene meets every condition, with 30 WT for a card of LV 10 and one
// 火 unit on place 0, so a case has to spoil only what it is about.
struct SummonScene : Scene {
    static constexpr int kCard = 50;  // LV 10, needs one 火 unit
    static constexpr int kFire = 60;  // a 火 unit on the field
    SummonScene() {
        unitcard(kCard).lv(10).hp(10).at(5);
        cd(kCard, 12) = 1;
        unitcard(kFire).lv(5).hp(10).at(5).types({1});
        place(0, kFire);
        ability(733, 6);
    }
};

struct Summon : ::testing::Test, SummonScene {};

struct SummonCase {
    const char* what;
    std::function<void(SummonScene&)> setup;
    int ng;
    int refusecode;  // -1: left as it was (7)
};

const SummonCase kSummonCases[] = {
    {"all met", [](SummonScene&) {}, 0, -1},
    {"WT short", [](SummonScene& t) { t.b.wt(0) = 9; }, 1, 1},
    {"sacrifice short", [](SummonScene& t) { t.cd(SummonScene::kCard, 18) = 1; }, 1, 2},
    {"element short", [](SummonScene& t) { t.b.unit(0, ucard) = 0; }, 1, 3},
    {"a hidden unit counts for nothing", [](SummonScene& t) { t.b.slotstate(0, 1) = 1; }, 1, 3},
    {"733 on the player card waives the elements",
     [](SummonScene& t) {
         // Removes the only 火 unit, so that nothing but 733 can make the summon pass.
         t.b.unit(0, ucard) = 0;
         t.cd(1, 6) = 733;
     },
     0, -1},
    {"an opponent ignoring elements, while the computer gives input",
     [](SummonScene& t) {
         // Code 3 is still written although ng ends at 0, so the verdict has to be read from ng
         // and not from refusecode.
         t.b.unit(0, ucard) = 0;
         t.tables->enemydata(0, 2) = 1;
         t.b.cputurn = 1;
     },
     0, 3},
    {"elements and WT short: WT is reported",
     [](SummonScene& t) {
         t.b.unit(0, ucard) = 0;
         t.b.wt(0) = 0;
     },
     1, 1},
    {"no further summon this turn", [](SummonScene& t) { t.b.gameflag(30) = 2; }, 1, 4},
    {"a free summon skips WT",
     [](SummonScene& t) {
         // With gameflag 8 set, even 0 WT is enough for LV 10.
         t.b.wt(0) = 0;
         t.b.gameflag(8) = 1;
     },
     0, -1},
    {"699 without a second copy in the draw pile", [](SummonScene& t) { t.b.gameflag(20) = 699; }, 1, 5},
    {"699 with a copy, WT for twice the LV",
     [](SummonScene& t) {
         // 2 x LV 10 = 20 WT is just enough. The second copy may lie anywhere in the draw pile,
         // here at position 3.
         t.b.gameflag(20) = 699;
         t.b.battledeck(0, 3) = SummonScene::kCard;
         t.b.wt(0) = 20;
     },
     0, -1},
    {"699 with a copy, WT short of twice the LV",
     [](SummonScene& t) {
         t.b.gameflag(20) = 699;
         t.b.battledeck(0, 3) = SummonScene::kCard;
         // One below the 20 needed. The shortage is reported as 6, the code for special WT, and
         // not as the 1 of a plain summon.
         t.b.wt(0) = 19;
     },
     1, 6},
    {"372 makes it cheaper",
     [](SummonScene& t) {
         // One sacrifice point is there and no WT at all, yet the summon passes.
         t.b.gameflag(20) = 372;
         t.b.wt(0) = 0;
         t.b.sacrifice(0) = 1;
     },
     0, -1},
    {"704 takes every sacrifice point",
     [](SummonScene& t) {
         // 704 takes all 3 points, and the card's own demand of 1 comes on top: 4 needed, 3 there.
         t.b.gameflag(20) = 704;
         t.b.sacrifice(0) = 3;
         t.cd(SummonScene::kCard, 18) = 1;
     },
     1, 2},
    {"648 costs 25 per ready own unit",
     [](SummonScene& t) {
         // One ready unit makes 10 + 25 = 35, so 34 is one short.
         t.b.gameflag(20) = 648;
         t.b.wt(0) = 34;
     },
     1, 6},
};

TEST_F(Summon, RefusalCodesAsATable) {
    for (const SummonCase& c : kSummonCases) {
        SummonScene t;
        // 7 is a code that no row expects, so finding it afterwards proves that the check wrote
        // none.
        t.b.refusecode = 7;
        c.setup(t);
        summoncheck(t.b, kCard, 0);
        EXPECT_EQ(t.b.ng, c.ng) << c.what;
        EXPECT_EQ(t.b.refusecode, c.refusecode < 0 ? 7 : c.refusecode) << c.what;
    }
}

TEST_F(Summon, SpecialCostsAreRewrittenAtEveryCheckAndCardZeroLeavesThem) {
    b.gameflag(20) = 704;
    b.sacrifice(0) = 3;
    // A leftover from some other special summon, which the check has to clear because 704 does not
    // use it.
    b.gameflag(24) = 1;
    summoncheck(b, kCard, 0);
    EXPECT_EQ(b.gameflag(22), 3);
    EXPECT_EQ(b.gameflag(24), 0);
    b.gameflag(20) = 0;
    summoncheck(b, kCard, 0);
    EXPECT_EQ(b.gameflag(22), 0);  // a plain summon after a special one costs the card's own
    // The values 5 and 2 are there to be found again: card 0 is refused through ng alone, and
    // neither the cost flag nor the earlier reason is touched.
    b.gameflag(21) = 5;
    b.refusecode = 2;
    summoncheck(b, 0, 0);
    EXPECT_EQ(b.ng, 1);
    EXPECT_EQ(b.refusecode, 2);
    EXPECT_EQ(b.gameflag(21), 5);
}

TEST_F(Summon, MarksummonShowsTheReasonOrMarksTheFreeOwnPlaces) {
    struct Row {
        std::function<void(SummonScene&)> setup;
        const char* message;
    };
    const Row rows[] = {
        {[](SummonScene& t) { t.b.wt(0) = 0; }, "召喚ＷＴが足りません → 召喚獣"},
        {[](SummonScene& t) { t.cd(kCard, 18) = 2; }, "サクリファイスが足りません"},
        {[](SummonScene& t) { t.b.unit(0, ucard) = 0; }, "召喚条件属性が足りません"},
        {[](SummonScene& t) { t.b.gameflag(30) = 2; }, "これ以上召喚はできません"},
        {[](SummonScene& t) {
             t.b.gameflag(20) = 689;
             t.b.sacrifice(0) = 1;
         },
         "特殊召喚の条件が揃っていません"},
        {[](SummonScene& t) {
             t.b.gameflag(20) = 643;
             // 29 WT would pay for LV 10 alone, but 643 asks for more, so the message names the
             // special WT.
             t.b.wt(0) = 29;
         },
         "特殊召喚ＷＴが足りません → 召喚獣"},
    };
    for (const Row& r : rows) {
        SummonScene t;
        t.tables->cardtext(kCard, 0) = "召喚獣";
        t.hand({kCard});
        t.b.selhand = 0;
        t.b.mode = modesummon;
        // A mark from an earlier command, which a refusal must wipe out as well.
        t.b.target(3) = 1;
        r.setup(t);
        marksummon(t.b);
        EXPECT_EQ(lastmessage(), r.message);
        EXPECT_TRUE(t.marked().empty()) << r.message;
    }

    // The second half uses the fixture's own scene, where nothing is spoilt: place 0 is taken by
    // the 火 unit, which leaves places 1 to 4.
    hand({kCard});
    b.selhand = 0;
    b.mode = modesummon;
    // Crystals on an empty place do not make it occupied; it is marked yellow (0x00FFFF in BGR
    // order) and enabled.
    b.slotstate(2, 0) = 2;
    marksummon(b);
    EXPECT_EQ(lastmessage(), "召喚する場所の選択");
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ctl(b).card[2]->BackColor(), 0x00FFFFu);
    EXPECT_TRUE(ctl(b).card[2]->Enabled());
}

TEST_F(Summon, TheCommandAndAClickOnAMarkedPlacePayAndPlaceTheUnit) {
    cd(kCard, 18) = 1;
    b.sacrifice(0) = 2;
    b.sacrificed(0) = 77;
    hand({kCard, 61});
    unitcard(61).lv(1).hp(10).at(5);
    b.selhand = 0;
    button(0).Caption("召喚");
    // The summon command has to reset this to 0, otherwise the card would be checked and charged
    // as a special summon under 372.
    b.gameflag(20) = 372;  // left by the hand menu of another card
    command_Click(b, 0);
    EXPECT_EQ(b.mode, modesummon);
    EXPECT_EQ(b.gameflag(20), 0);
    EXPECT_EQ(button(0).BackColor(), 0x00FFFFu);

    card_Click(b, 0);  // occupied: only shows the hand card again
    EXPECT_EQ(b.unit(0, ucard), kFire);
    EXPECT_EQ(logged("info:").back(), "info:13,50");

    // A flag left on the empty place, which must not pass to the new unit.
    b.unit(2, uhidden) = 1;
    card_Click(b, 2);
    EXPECT_EQ(b.unit(2, ucard), kCard);
    EXPECT_EQ(b.unit(2, uhidden), 0);
    EXPECT_EQ(b.wt(0), 20);
    // 2 points less the 1 in column 18 leaves 1, just as 30 WT less LV 10 leaves 20.
    EXPECT_EQ(b.sacrifice(0), 1);
    EXPECT_EQ(b.sacrificed(0), 0);
    // Counts the summons of the turn; the refusal table shows that a value of 2 allows no more.
    EXPECT_EQ(b.gameflag(30), 1);
    EXPECT_EQ(b.hand(0, 0), 61);  // out of the hand
    EXPECT_EQ(b.mode, modemain);
    EXPECT_EQ(bar(), (std::vector<std::string>{"", "", "", "攻撃フェイズへ", "", ""}));
}

TEST_F(Summon, SpecialSummon700LowersEveryAtModifierButTheNewUnitsOwn) {
    ability(700, 7);
    hand({kCard});
    b.selhand = 0;
    b.mode = modespecial;
    b.gameflag(20) = 700;
    b.wt(0) = 30;
    // The marking has to come before the click, since card_Click summons on a marked place only.
    marksummon(b);
    ASSERT_EQ(b.ng, 0);
    card_Click(b, 1);
    EXPECT_EQ(b.unit(1, ucard), kCard);
    EXPECT_EQ(b.wt(0), 0);  // LV 10 + 20
    EXPECT_EQ(b.atplus(1, 0), 0);
    EXPECT_EQ(b.atplus(0, 0), -10);
    // The loss reaches slot 11, the opposing player card, as well; only the new unit on place 1
    // keeps 0.
    EXPECT_EQ(b.atplus(11, 0), -10);
    // Game flags 20 to 24 are emptied after the summon, so neither the ability nor its costs carry
    // over to the next one.
    for (int w = 20; w <= 24; ++w) EXPECT_EQ(b.gameflag(w), 0);
}

TEST_F(Summon, SpecialSummon699FetchesTheSecondCopy) {
    hand({kCard});
    b.selhand = 0;
    b.battledeck(0, 0) = 70;
    b.battledeck(0, 1) = kCard;
    b.battledeck(0, 2) = 71;
    b.mode = modespecial;
    b.gameflag(20) = 699;
    marksummon(b);
    card_Click(b, 1);
    EXPECT_EQ(b.wt(0), 10);
    // The summoned card has left the hand, so this 50 is the copy from deck position 1; 71 moves
    // up into the gap.
    EXPECT_EQ(b.hand(0, 0), kCard);  // the copy, drawn
    EXPECT_EQ(b.battledeck(0, 0), 70);
    EXPECT_EQ(b.battledeck(0, 1), 71);
}

}  // namespace
}  // namespace battle::test
