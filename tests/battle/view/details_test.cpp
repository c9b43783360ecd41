/*
 * Opens the card panel on prepared units and checks what its five views show. place puts a card in
 * a field slot, showinfo selects it, tab picks the view and arrow turns its pages; the tests then
 * read the battle state, the labels and the strip's pixels. Each paged view keeps its own page
 * number: pageno(0) for the status view, pageno(1) for the equipment view.
 */
#include "battle/view/statusnames.h"
#include "tests/battle/view/panel.h"

namespace {

using namespace viewtest;

struct TabLook {
    int left;
    int width;
    const char* caption;
};

TEST_F(Panel, EachViewLaysOutTheTabsAndItsColour) {
    // Rows are views, columns are tabs. The open view's tab shows its whole caption; tabs to its
    // left keep the start of theirs, tabs to its right the end. Tabs may overlap: in view 1 the
    // open tab ends at 582 + 87 = 669, past the next left edge at 665.
    const TabLook layout[5][5] = {
        {{550, 100, " カード解説"}, {630, 35, "タス"}, {665, 35, "ード"}, {697, 33, "ティ"}, {730, 20, "填"}},
        {{550, 33, " カー"}, {582, 87, " ステータス"}, {665, 35, "ード"}, {697, 33, "ティ"}, {730, 20, "填"}},
        {{550, 33, " カー"}, {582, 33, " ステ"}, {615, 85, " 装備カード"}, {697, 33, "ティ"}, {730, 20, "填"}},
        {{550, 32, " カー"}, {582, 33, " ステ"}, {615, 40, " 装備"}, {652, 78, " アビリティ"}, {730, 20, "填"}},
        {{550, 35, " カー"}, {582, 33, " ステ"}, {615, 40, " 装備"}, {652, 70, " アビリテ"}, {709, 41, " 充填"}},
    };
    const Color colour[5] = {kNavy, kPurple, kMaroon, kGreen, kTeal};
    place(0, kKnight);
    showinfo(0, kKnight);
    // View 0 comes last, so it is checked after view 4, where the arrows are hidden and from where
    // they must come back.
    for (int view : {1, 2, 3, 4, 0}) {
        tab(view);
        SCOPED_TRACE("view " + std::to_string(view));
        EXPECT_EQ(b().infopage, view);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(tabat(k).Left(), layout[view][k].left) << k;
            EXPECT_EQ(tabat(k).Width(), layout[view][k].width) << k;
            EXPECT_EQ(tabat(k).Caption(), layout[view][k].caption) << k;
            EXPECT_EQ(tabat(k).Top(), 367) << k;
            EXPECT_EQ(tabat(k).BackColor(), colour[k]) << "tabs keep their colours";
            EXPECT_TRUE(tabat(k).Visible()) << k;
        }
        EXPECT_EQ(strip().BackColor(), colour[view]);
        EXPECT_TRUE(strip().Visible());
        for (int k = 0; k <= 1; ++k) {
            EXPECT_EQ(arrowat(k).Visible(), view != 4) << k;
            if (view != 4) { EXPECT_EQ(arrowat(k).BackColor(), colour[view]) << k; }
        }
        if (view == 0) {
            EXPECT_FALSE(label().Visible());
        } else {
            EXPECT_TRUE(label().Visible());
            EXPECT_EQ(label().BackColor(), colour[view]);
        }
        if (view == 1 || view == 3 || view == 4) {
            EXPECT_EQ(strip().Height(), 50);
            // The description ends exactly where the tabs begin: 255 + 112 = 367.
            EXPECT_EQ(label().Top(), 255);
            EXPECT_EQ(label().Height(), 112);
        }
    }
}

// Slot 13 is the preview, past the field slots 0 to 11. tab calls the click handler directly, so
// even that call must not bring the hidden tabs up.
TEST_F(Panel, TheTabsStayHiddenForACardOffTheField) {
    showinfo(13, kKnight);
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(tabat(k).Visible()) << k;
    tab(1);
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(tabat(k).Visible()) << k;
}

TEST_F(Panel, TheEquipmentViewShowsOneHeldCardPerPage) {
    place(0, kKnight);
    run([&] {
        b().unit(0, battle::uweapon) = kSword;
        // The value five places after an equipped card selects the wording: 0 reads 通常装備, 1 reads
        // ストック装備.
        b().unit(0, battle::uweapon + 5) = 0;
        b().unit(0, battle::uaccessory) = kRing;
        b().unit(0, battle::uaccessory + 5) = 1;
    });
    showinfo(0, kKnight);
    tab(2);
    EXPECT_EQ(b().pageno(1), 1);
    EXPECT_EQ(b().line, "武器：通常装備");
    EXPECT_EQ(b().selslot, 0) << "the unit's slot is kept";
    EXPECT_EQ(b().selcard, kSword);
    // The sword shown is also put in the preview slot, while selslot still names the unit whose
    // equipment is being paged.
    EXPECT_EQ(b().unit(13, 0), kSword);
    EXPECT_EQ(strip().BackColor(), kMaroon);
    EXPECT_EQ(label().BackColor(), kMaroon);
    for (int k = 0; k <= 4; ++k) EXPECT_TRUE(tabat(k).Visible()) << k;
    for (int k = 0; k <= 1; ++k) EXPECT_TRUE(arrowat(k).Visible()) << k;
    // The numbers come from the sword's card data: field 3 gives WT 4, fields 5 and 6 give AT 10
    // and HP -5, and field 11 names ability 60, which costs 10.
    expectstrip({{1, 1, "(武) ロングソード"},
                 {-1, -1, "消費ＷＴ  4 "},
                 {120, 16, "装備ＬＶ Ｃ"},
                 {-1, -1, "AT+ 10　HP- 5　"},
                 {-1, -1, ""},
                 {-1, -1, "<強打>AC 10"},
                 {-1, -1, "制限:ＬＶ２０以下"},
                 {-1, -1, "制限:"}},
                "weapon");
    // The heading over the big picture: black on a white bar.
    const platform::Bitmap& pic = screen().maincard->image();
    EXPECT_EQ(screen().maincard->FontSize(), 11);
    EXPECT_EQ(pic.color(2, 182), kWhite);
    EXPECT_EQ(pic.color(198, 198), kWhite);
    bool text = false;
    for (int y = 183; y <= 198 && !text; ++y)
        for (int x = 2; x <= 120 && !text; ++x) text = pic.color(x, y) == 0;
    EXPECT_TRUE(text);

    arrow(1);
    EXPECT_EQ(b().line, "装飾：ストック装備");
    EXPECT_EQ(b().selcard, kRing);
    // Two held cards make two pages: forward from page 2 wraps to 1, and back from page 1 wraps to
    // 2.
    arrow(1);
    EXPECT_EQ(b().pageno(1), 1);
    EXPECT_EQ(b().selcard, kSword);
    arrow(0);
    EXPECT_EQ(b().pageno(1), 2);
}

TEST_F(Panel, AUnitWithoutEquipmentSaysSo) {
    place(0, kKnight);
    showinfo(0, kKnight);
    tab(2);
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "何も装備していません"}}, "no equipment");
    // With no pages, neither direction may move the number away from 0.
    arrow(1);
    EXPECT_EQ(b().pageno(1), 0);
    arrow(0);
    EXPECT_EQ(b().pageno(1), 0);
}

TEST_F(Panel, TheChargeViewShowsTheDeclaredAbility) {
    place(0, kKnight);
    place(6, kKnight);
    run([&] { b().declared(0) = kStrike; });
    showinfo(0, kKnight);
    tab(4);
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "<強打>"}, {-1, -1, "消費ＷＴ 10"}}, "own unit");
    EXPECT_EQ(label().Caption(), "敵一体に強い一撃");

    const std::vector<Print> none = {
        {1, 1, "ヘビーナイト"}, {-1, -1, "　充填しているアビリティは"}, {-1, -1, "　ありません"}};
    run([&] { b().declared(0) = 0; });
    tab(4);
    expectstrip(none, "own unit, nothing declared");
    EXPECT_EQ(label().Caption(), "");
    showinfo(6, kKnight);
    tab(4);
    expectstrip(none, "the other side's unit");
}

TEST_F(Panel, TheStatusViewShowsOneStatusPerPage) {
    place(0, kKnight);
    run([&] {
        // The ailment's value is its turns left, here 3. The effect's 100 is lasting, so page 2
        // prints no turn count.
        b().ailment(0, 1) = 3;
        b().effect(0, 2) = 100;
    });
    showinfo(0, kKnight);
    tab(1);
    expectstrip({{1, 1, "ヘビーナイト"}, {120, 0, "( 1 / 2 )"}, {1, 17, "毒"}, {-1, -1, "ステータス異常:残り 3turn"}},
                "page 1");
    EXPECT_EQ(label().Caption(), b().ailmentname(1, 1));
    arrow(1);
    expectstrip({{1, 1, "ヘビーナイト"}, {120, 0, "( 2 / 2 )"}, {1, 17, "プロテス"}}, "page 2, lasting");
    EXPECT_EQ(label().Caption(), b().effectname(2, 1));
    arrow(1);
    EXPECT_EQ(b().pageno(0), 1);
    arrow(0);
    EXPECT_EQ(b().pageno(0), 2);

    run([&] {
        b().ailment(0, 1) = 0;
        b().effect(0, 2) = 0;
    });
    // Index 2 is neither of the two arrows. The call must still redraw the view and drop the stale
    // page 2 to 0, as no status is left.
    arrow(2);
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "ステータス変化はありません"}}, "no status");
    EXPECT_EQ(label().Caption(), "");
    EXPECT_EQ(b().pageno(0), 0);
}

TEST_F(Panel, TheStatusViewOfACardOffTheFieldShowsNoStatus) {
    // The computer's hand clicks while it plans move the panel's slot to the
    // preview without drawing; the status view's arrows must still work.
    place(0, kKnight);
    showinfo(0, kKnight);
    tab(1);
    run([&] {
        // Only the slot and its card change, so the status view is still the open one when the
        // arrow is clicked.
        b().selslot = 13;
        b().unit(13, 0) = kKnight;
    });
    arrow(1);
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "ステータス変化はありません"}}, "preview slot");
}

}  // namespace
