/*
 * Checks what the battle's card panel shows for each kind of card and how clicks change it. A test
 * first puts card data in place, with place() filling a field slot where a unit is needed. It then
 * opens the panel through showinfo() and goes on with tab(), arrow() or a click on the label. The
 * text strip is an image, so expectstrip() prints the expected text on the cleared strip and
 * compares the two pictures. Label captions, control positions and the page state in Battle are
 * read directly.
 */
#include "tests/battle/view/panel.h"

#include "battle/rules/abilities.h"
#include "runtime/random.h"

#include <utility>

namespace {

using namespace viewtest;

TEST_F(Panel, AUnitShowsItsFirstPage) {
    place(0, kKnight);
    showinfo(0, kKnight);
    EXPECT_EQ(b().selslot, 0);
    EXPECT_EQ(b().selcard, kKnight);
    EXPECT_EQ(b().infopage, 0);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(b().pageno(k), 1) << k;
    EXPECT_TRUE(screen().maincard->Visible());
    EXPECT_TRUE(strip().Visible());
    EXPECT_EQ(strip().Height(), 162);
    EXPECT_EQ(strip().BackColor(), kNavy);
    EXPECT_FALSE(label().Visible());
    for (int k = 0; k <= 4; ++k) EXPECT_TRUE(tabat(k).Visible()) << k;
    for (int k = 0; k <= 1; ++k) EXPECT_TRUE(arrowat(k).Visible()) << k;
    // The rows come from the card's data: two fire units and one sacrifice point give "火 2 捨 1",
    // and a resistance of 1 prints as × and 2 as ◎. A position of -1 lets a print go on from where
    // the text position stands.
    expectstrip({{-1, -1, "(Ｍ)"},
                 {30, 1, "ヘビーナイト"},
                 {160, 1, "LV"},
                 {177, 1, " 3 "},
                 {-1, -1, "属性 火 男 "},
                 {-1, -1, "召喚条件 火 2 捨 1"},
                 {-1, -1, "ＨＰ  20 / 20 "},
                 {-1, -1, "ＡＴ  8 "},
                 {100, 65, "装備ＬＶ Ｂ"},
                 {-1, -1, "<強打>AC 10"},
                 {-1, -1, "<反撃>"},
                 {-1, -1, "×炎 ◎氷 "}},
                "unit");
    // The big picture is missing from the test's folder: the dark grey box in its white frame.
    const platform::Bitmap& pic = screen().maincard->image();
    EXPECT_EQ(pic.color(0, 0), kWhite);
    EXPECT_EQ(pic.color(1, 198), kWhite);
    EXPECT_EQ(pic.color(100, 100), 0x404040u);
}

// Opening the panel works the description page out for the tab's click and
// again for the card asked for: a unit whose AT is a roll of the dice
// (whim) rolls each time, whatever of it is drawn.
TEST_F(Panel, OpeningThePanelAsksTheAtOfBothDrawingsOfThePage) {
    run([&] { m->carddata(kKnight, 7) = battle::ab::whim; });
    place(0, kKnight);
    run([&] { b().selslot = 0; });
    rt::fixseed(5);
    // The count of draws is compared as a difference, so whatever the deal drew before does not
    // matter.
    const unsigned long long before = rt::draws();
    showinfo(0, kKnight);
    EXPECT_EQ(rt::draws() - before, 2u);
    rt::unfixseed();
}

// The big picture shown again after something drew over it is drawn again.
TEST_F(Panel, TheBigPictureDrawnOverIsDrawnAgain) {
    place(0, kKnight);
    showinfo(0, kKnight);
    // A copy, not a reference: the box drawn below must not change the picture compared against.
    const platform::Bitmap first = std::as_const(*screen().maincard).image();
    showinfo(0, kKnight);
    EXPECT_TRUE(std::as_const(*screen().maincard).image() == first);
    run([&] { screen().maincard->Line(50, 50, 120, 120, 0xFF00, platform::BF); });
    showinfo(0, kKnight);
    EXPECT_TRUE(std::as_const(*screen().maincard).image() == first);
    // Equal pixels would not show where the text position was left, so it is checked apart.
    EXPECT_EQ(screen().maincard->CurrentX(), 198);
    EXPECT_EQ(screen().maincard->CurrentY(), 198);
}

// The number stays at x 177 and the mark in front of it gives way: eight characters leave room for
// "LV" at 160, nine for "L" at 170, ten for no mark.
TEST_F(Panel, TheLevelMarkMakesRoomForLongNames) {
    struct Case {
        const char* name;
        std::vector<Print> level;
    };
    const Case cases[] = {
        {"あいうえおかきく", {{160, 1, "LV"}, {177, 1, " 3 "}}},
        {"あいうえおかきくけ", {{170, 1, "L"}, {177, 1, " 3 "}}},
        {"あいうえおかきくけこ", {{177, 1, " 3 "}}},
    };
    for (const Case& c : cases) {
        m->cardtext(kRing, 0) = c.name;
        m->carddata(kRing, 0) = data::KindCharacter;
        m->carddata(kRing, 1) = 3;
        m->carddata(kRing, 2) = 5;
        m->carddata(kRing, 4) = 2;
        // Comes after the card's data is set, since place() copies level and HP into the slot; the
        // 5 / 5 below depends on it.
        place(1, kRing);
        showinfo(1, kRing);
        std::vector<Print> p = {{-1, -1, "(Ｃ)"}, {30, 1, c.name}};
        p.insert(p.end(), c.level.begin(), c.level.end());
        p.insert(p.end(), {{-1, -1, "属性 "},
                           {-1, -1, "召喚条件――"},
                           {-1, -1, "ＨＰ  5 / 5 "},
                           {-1, -1, "ＡＴ  2 "},
                           {100, 65, "装備　×"}});
        expectstrip(p, c.name);
    }
}

TEST_F(Panel, APlayerCardHasNoConditionNorAttack) {
    showinfo(5, 1);
    // The empty print stands in the place of the summon conditions, and no AT row follows the HP.
    expectstrip({{-1, -1, "(Ｐ)"},
                 {30, 1, "プレイヤーＡ"},
                 {160, 1, "LV"},
                 {177, 1, " 10 "},
                 {-1, -1, "属性 "},
                 {-1, -1, ""},
                 {-1, -1, "ＨＰ  30 / 30 "},
                 // A player card is immune to death and to status changes.
                 {-1, -1, "◎死 "},
                 {-1, -1, "◎ST異常 ◎ST効果 "}},
                "player card");
}

TEST_F(Panel, AUseCardShowsItsKindCostAndEffect) {
    showinfo(13, kGadget);
    EXPECT_EQ(b().selslot, 13);
    // The test never placed this card; opening the panel has put its number in slot 13.
    EXPECT_EQ(b().unit(13, 0), kGadget);
    EXPECT_EQ(strip().Height(), 49);
    // The label starts 205 below the strip's height and ends at 367: 49 + 205 = 254, and 254 + 113
    // = 367. The set card's strip of 105 gives 310 and 57 in the same way.
    EXPECT_EQ(label().Top(), 254);
    EXPECT_EQ(label().Height(), 113);
    EXPECT_TRUE(label().Visible());
    EXPECT_EQ(label().Caption(), "機械の一撃");
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(tabat(k).Visible()) << k;
    expectstrip({{1, 1, "(機械)  ドリル"}, {-1, -1, " [機械]"}, {-1, -1, "消費ＷＴ  5 "}}, "use card");

    // Column 4 chooses the skill shown, and a 2 in column 7 adds the magic sword rank. Opening the
    // same slot again must read the changed data.
    m->carddata(kGadget, 4) = 1;
    m->carddata(kGadget, 7) = 2;
    showinfo(13, kGadget);
    expectstrip({{1, 1, "(魔)  ドリル"}, {-1, -1, " [黒魔法ＬＶ１]　(魔法剣Ｂ)"}, {-1, -1, "消費ＷＴ  5 "}},
                "magic sword");
}

TEST_F(Panel, EquipmentAndSetCardsShowTheirPages) {
    showinfo(13, kSword);
    EXPECT_EQ(strip().Height(), 162);
    EXPECT_EQ(label().Caption(), "");
    expectstrip({{1, 1, "(武) ロングソード"},
                 {-1, -1, "消費ＷＴ  4 "},
                 {120, 16, "装備ＬＶ Ｃ"},
                 {-1, -1, "AT+ 10　HP- 5　"},
                 {-1, -1, ""},
                 {-1, -1, "<強打>AC 10"},
                 {-1, -1, "制限:ＬＶ２０以下"},
                 {-1, -1, "制限:"}},
                "equipment");

    showinfo(13, kTrap);
    EXPECT_EQ(strip().Height(), 105);
    EXPECT_EQ(label().Top(), 310);
    EXPECT_EQ(label().Height(), 57);
    EXPECT_TRUE(label().Visible());
    // An ability's timing and cost share one row: timing 0 at 10 WT reads "AC 10" on the sword,
    // while timing 2 at no cost reads "RE" with no number.
    expectstrip({{1, 1, "(反撃) 落とし穴"}, {-1, -1, "消費ＷＴ  2 "}, {-1, -1, "<反撃>RE"}}, "set card");
}

TEST_F(Panel, AFaceDownUnitOfTheOtherSideIsNotShown) {
    // Slots 0 to 5 belong to side 0, the human here, and 6 to 11 to the other side. Both units are
    // turned face down, so only the owner differs.
    place(6, kKnight);
    place(0, kKnight);
    run([&] {
        b().unit(6, battle::uhidden) = 1;
        b().unit(0, battle::uhidden) = 1;
    });
    showinfo(0, kKnight);
    EXPECT_TRUE(screen().maincard->Visible()) << "one's own face-down unit";
    showinfo(6, kKnight);
    EXPECT_FALSE(screen().maincard->Visible());
    EXPECT_FALSE(strip().Visible());
    EXPECT_EQ(b().selslot, 0) << "the panel keeps the card shown last";
    run([&] { b().unit(6, battle::uhidden) = 0; });
    showinfo(6, kKnight);
    EXPECT_TRUE(screen().maincard->Visible());
    EXPECT_EQ(b().selslot, 6);

    // With nodraw set the call must leave selslot alone too, not just skip the drawing.
    run([&] { b().nodraw = 1; });
    showinfo(0, kKnight);
    EXPECT_EQ(b().selslot, 6) << "nothing while the computer plans";
}

// The knight has four pages: the unit, one for each of its two abilities, and the last. Arrow 1
// goes forward and wraps from 4 to 1; arrow 0 goes back and wraps from 1 to 4.
TEST_F(Panel, TheArrowsStepThroughTheDescriptionPages) {
    place(0, kKnight);
    showinfo(0, kKnight);
    arrow(1);
    EXPECT_EQ(b().pageno(4), 2);
    EXPECT_EQ(strip().Height(), 50);
    EXPECT_EQ(label().Top(), 255);
    EXPECT_TRUE(label().Visible());
    EXPECT_EQ(label().Caption(), "敵一体に強い一撃");
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "<強打>"}, {-1, -1, "消費ＷＴ 10"}}, "first ability");

    // A description longer than 84 characters comes in halves; a click on
    // the label switches them.
    arrow(1);
    expectstrip({{1, 1, "ヘビーナイト"}, {-1, -1, "<反撃>"}}, "second ability, no cost");
    const std::string text = m->abilitytext(kCounter, 1);
    EXPECT_EQ(label().Caption(), rt::Left(text, 84) + "  ↓");
    run([&] { battle::maincard4_Click(b()); });
    // The text has 85 characters, so the second half is the single character after the first 84.
    EXPECT_EQ(label().Caption(), rt::Mid(text, 85));
    run([&] { battle::maincard4_Click(b()); });
    EXPECT_EQ(label().Caption(), rt::Left(text, 84) + "  ↓");

    arrow(1);
    EXPECT_EQ(strip().Height(), 32);
    EXPECT_EQ(label().Top(), 237);
    EXPECT_EQ(label().Caption(), "ヘビーナイトの説明");
    expectstrip({{1, 1, "ヘビーナイト"}, {1, 15, "301-Rare      [ＱＺ Ｃ]"}}, "last page");

    arrow(1);
    EXPECT_EQ(b().pageno(4), 1);
    arrow(0);
    EXPECT_EQ(b().pageno(4), 4);

    // Outside the main phase the last page names the card only.
    run([&] { b().mode = battle::modeattack; });
    // Index 2 turns no page: page 4 is drawn again where it stands, now under the new phase.
    arrow(2);
    expectstrip({{1, 1, "ヘビーナイト"}}, "last page, attack phase");
    EXPECT_EQ(label().Caption(), "");
}

// The limit itself: 84 characters get no arrow mark, and a click has no other half to switch to.
TEST_F(Panel, ADescriptionOfEightyFourCharactersIsShownWhole) {
    m->abilitytext(kCounter, 1) = Panel::longtext(84);
    place(0, kKnight);
    showinfo(0, kKnight);
    arrow(1);
    arrow(1);
    EXPECT_EQ(label().Caption(), Panel::longtext(84));
    run([&] { battle::maincard4_Click(b()); });
    EXPECT_EQ(label().Caption(), Panel::longtext(84));
}

TEST_F(Panel, TheAbilitiesViewShowsWhatTheUnitHasNow) {
    place(0, kKnight);
    run([&] {
        b().unit(0, battle::uweapon) = kSword;  // grants 60, which the unit has already
        // Column 11 holds the ability an equipment card grants. With the knight's own two, 350
        // makes three; the sword's 60 is not counted twice, hence "1 / 3".
        m->carddata(kRing, 11) = 350;
        b().unit(0, battle::uaccessory) = kRing;
    });
    showinfo(0, kKnight);
    tab(3);
    expectstrip({{1, 1, "ヘビーナイト"}, {120, 0, "( 1 / 3 )"}, {-1, -1, "<強打>"}, {-1, -1, "消費ＷＴ 10"}}, "page 1");
    // Going back from page 1 wraps to 3. This view keeps its page in pageno(2), apart from the
    // description's pageno(4).
    arrow(0);
    EXPECT_EQ(b().pageno(2), 3);
    expectstrip({{1, 1, "ヘビーナイト"}, {120, 0, "( 3 / 3 )"}, {-1, -1, "<大きな手>"}}, "page 3");
    arrow(1);
    EXPECT_EQ(b().pageno(2), 1);
}

}  // namespace
