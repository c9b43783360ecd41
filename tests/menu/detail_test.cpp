// The card detail panel: its pages and arrows, and spot checks of what the
// pages print, compared with a panel drawn by the test from the expected
// lines.
#include "fixture.h"

namespace menutest {
namespace {

class Detail : public Menu {
protected:
    void SetUp() override {
        // The base set-up has to run first. The entries below are laid on its data, before each
        // test calls start().
        Menu::SetUp();
        auto ability = [&](int a, const std::string& name, int timing, int cost, const std::string& text) {
            m->abilitytext(a, 0) = name;
            m->abilitytext(a, 1) = text;
            m->abilitydata(a, 0) = timing;
            m->abilitydata(a, 1) = cost;
        };
        std::string longtext;
        // 84 characters fill one part of the description box exactly; the one added below forces a
        // second part.
        for (int k = 0; k < 84; ++k) longtext += "あ";
        ability(10, "きりさく", 0, 3, longtext + "ん");  // 85 characters
        ability(11, "まもる", 1, 5, "守りを固める");
        ability(12, "ほのお", 8, 5, "炎で焼く");

        // A knight: two abilities, two types, conditions, resistances.
        const int knight = 25;
        m->cardtext(knight, 0) = "ナイト";
        m->cardtext(knight, 1) = "騎士のカード";
        m->carddata(knight, 5) = 1;
        // Columns 6 and 7 of a unit name its abilities, so the knight has ability pages 1 and 2
        // between its main page and last page 3.
        m->carddata(knight, 6) = 10;
        m->carddata(knight, 7) = 11;
        m->carddata(knight, 8) = 1;
        m->carddata(knight, 9) = 7;
        m->carddata(knight, 12) = 1;
        m->carddata(knight, 18) = 2;
        m->carddata(knight, 20) = 1;  // weak to fire
        m->carddata(knight, 21) = 7;  // no code: normal
        m->carddata(knight, 24) = 2;  // null to water
        m->carddata(knight, 30) = 3;  // absorbs ailments
        m->carddata(knight, 19) = 0;
        m->carddata(knight, 33) = 4;
        m->carddata(26, 6) = 12;  // one ability: pages 0, 1, 2

        // A black magic and a weapon.
        m->carddata(51, 3) = 12;
        m->carddata(51, 7) = 1;
        m->cardtext(40, 0) = "つるぎ";
        // What a column means depends on the kind of card. On this weapon column 6 is no ability
        // but the HP change, and 5 and 6 print as "AT+ 3" and "HP- 2", the minus set apart from
        // the number. Ability 10 stands in column 11.
        m->carddata(40, 3) = 2;
        m->carddata(40, 4) = 2;
        m->carddata(40, 5) = 3;
        m->carddata(40, 6) = -2;
        m->carddata(40, 7) = 5;
        m->carddata(40, 8) = 1;
        m->carddata(40, 10) = 1;
        m->carddata(40, 11) = 10;

        // Player cards: equip level B; a name of nine characters.
        m->carddata(1, 5) = 2;
        m->cardtext(3, 0) = "プレイヤーカード９";
        // The player card has to be owned to appear in the list that the test picks from.
        m->usecard(3) = 1;
    }

    void mainlist() {
        // Needs the main menu, so start() must come first. The deck being edited is the one
        // selected at that moment.
        press("デッキ調整");
        press("デッキ編集");
        press("メインカードの編集");
    }
    // Clicks the slot showing card c, paging forward as needed.
    void pick(int c) {
        for (int page = 0; page <= s().lastpage; ++page) {
            for (int k = 0; k <= 15; ++k)
                if (s().slotcard(k) == c) return clickslot(k);
            ASSERT_TRUE(h->click(*screen().Label1[1]));
        }
        FAIL() << "card " << c << " is not listed";
    }
    void arrow(int i) {
        // Arrow 0 goes one page back and arrow 1 one page forward.
        ASSERT_TRUE(h->click(*screen().maincard6[i]));
        ok();
    }

    // The whole panel is compared with one drawn from these lines, so a line too many fails as
    // surely as a missing one.
    bool panelshows(const std::vector<Line>& lines) { return drawnas(*screen().maincard5, lines, 0x800000, 0xFFFFFF); }
};

TEST_F(Detail, UnitMainPage) {
    start();
    mainlist();
    pick(25);
    EXPECT_EQ(s().detailpage, 0);
    EXPECT_TRUE(screen().maincard->Visible());
    EXPECT_EQ(screen().maincard5->Height(), 162);
    // Timing 0 prints as AC and timing 1 as QU, followed by the cost. Resistance codes 1, 2 and 3
    // print as ×, ◎ and ▼; the 7 in column 21 prints nothing.
    EXPECT_TRUE(
        panelshows({next("(Ｃ)"), at(30, 1, "ナイト"), at(160, 1, "LV"), at(177, 1, " 3 "), next("属性 火 飛 "),
                    next("召喚条件 火1 捨2"), next("ＨＰ 8 / 8 "), next("ＡＴ 5 "), at(100, 65, "装備ＬＶ Ｃ"),
                    next("<きりさく>AC 3"), next("<まもる>QU 5"), next("×炎 ◎水 "), next("◎地 "), next("▼ST異常 ")}));
    // Proves that the comparison can fail: the first line alone is not taken for the full page.
    EXPECT_FALSE(panelshows({next("(Ｃ)")}));
}

TEST_F(Detail, PlayerCardMainPages) {
    start();
    press("デッキ調整");
    press("デッキ編集");
    press("プレイヤーカード変更");
    pick(1);
    EXPECT_TRUE(panelshows({next("(Ｐ)"), at(30, 1, "プレイヤー1"), at(160, 1, "LV"), at(177, 1, " 0 "), next("属性 "),
                            next(""), next("ＨＰ 30 / 30 "), next("装備ＬＶ Ｂ")}));
    // The nine-character name needs more room, so the level label shrinks from "LV" at 160 to "L"
    // at 170.
    pick(3);
    EXPECT_TRUE(panelshows({next("(Ｐ)"), at(30, 1, "プレイヤーカード９"), at(170, 1, "L"), at(177, 1, " 0 "),
                            next("属性 "), next(""), next("ＨＰ 30 / 30 "), next("装備　×")}));
}

TEST_F(Detail, UseAndEquipmentMainPages) {
    start();
    mainlist();
    pick(40);
    EXPECT_TRUE(panelshows({at(1, 1, "(武) つるぎ"), next("消費ＷＴ  2 "), at(115, 16, "装備ＬＶ  Ｂ"),
                            next("AT+ 3　HP- 2　"), next("○両手持 ○魔法剣"), next("<きりさく>AC 3"),
                            next("制限:女性ユニット"), next("制限:自分のユニット")}));
    pick(51);
    EXPECT_EQ(screen().maincard5->Height(), 49);
    // The text box starts 205 below the panel's height: 49 + 205 = 254 here, and 32 + 205 = 237 on
    // a last page.
    EXPECT_EQ(screen().maincard4->Top(), 254);
    EXPECT_EQ(screen().maincard4->Height(), 113);
    // The text and the cost of 5 are those of ability 12, which the set-up put into column 3 of
    // this card.
    EXPECT_EQ(screen().maincard4->Caption(), "炎で焼く");
    EXPECT_TRUE(panelshows({at(1, 1, "(魔) 使用51"), next(" [黒魔法ＬＶ１]　(魔法剣Ａ)"), next("消費ＷＴ  5 ")}));
}

TEST_F(Detail, PagesWrapAndALastPageCarriesOver) {
    m->deck(0, 1) = 60;
    start();
    mainlist();
    pick(25);
    arrow(0);  // back from the main page: the last page
    EXPECT_EQ(s().detailpage, 3);
    // Set while the last page is showing; it makes the next picked card open on its own last page.
    EXPECT_EQ(s().lastdetail, 1);
    EXPECT_EQ(screen().maincard5->Height(), 32);
    EXPECT_EQ(screen().maincard4->Top(), 237);
    EXPECT_EQ(screen().maincard4->Caption(), "騎士のカード");
    EXPECT_TRUE(panelshows({at(1, 1, "(Ｃ) ナイト"), at(1, 15, "025-SuperRare   [ＱＺ Ａ]")}));
    // Forward from page 3 wraps to page 0 and clears the carry-over.
    arrow(1);
    EXPECT_EQ(s().detailpage, 0);
    EXPECT_EQ(s().lastdetail, 0);
    arrow(0);
    // Card 26 has one ability, so its last page is 2 and not the knight's 3.
    pick(26);  // opens on its own last page
    EXPECT_EQ(s().detailpage, 2);
    EXPECT_EQ(screen().maincard4->Caption(), m->cardtext(26, 1));
    // Steps from page 2 to page 1, which also ends the carry-over, so the knight opens on page 0
    // again.
    arrow(0);  // leaves the last page
    EXPECT_EQ(s().lastdetail, 0);
    pick(25);
    EXPECT_EQ(s().detailpage, 0);

    // A set card (listed as a card of the deck) has its main page only.
    press("メインメニューへ");
    press("デッキを見る");
    pick(60);
    arrow(1);
    EXPECT_EQ(s().detailpage, 0);
}

TEST_F(Detail, LongDescriptionsShowInTwoParts) {
    start();
    mainlist();
    pick(25);
    arrow(1);
    ASSERT_EQ(s().detailpage, 1);
    EXPECT_EQ(screen().maincard5->Height(), 50);
    EXPECT_EQ(screen().maincard4->Top(), 255);
    // substr counts bytes and あ takes three in UTF-8, so 84 characters are 252 bytes. The arrow
    // tells the player that more follows.
    const std::string first = m->abilitytext(10, 1).substr(0, 84 * 3) + "  ↓";
    EXPECT_EQ(screen().maincard4->Caption(), first);
    ASSERT_TRUE(h->click(*screen().maincard4));
    EXPECT_EQ(screen().maincard4->Caption(), "ん");
    // A click switches between the two parts, so a second one returns to the first.
    ASSERT_TRUE(h->click(*screen().maincard4));
    EXPECT_EQ(screen().maincard4->Caption(), first);
    EXPECT_TRUE(panelshows({at(1, 1, "(Ｃ) ナイト"), next("<きりさく>AC"), next("消費ＷＴ 3")}));
    arrow(1);  // an ability of timing 1: its cost in parentheses
    EXPECT_TRUE(panelshows({at(1, 1, "(Ｃ) ナイト"), next("<まもる>QU"), next("消費ＷＴ ( 5)")}));
    EXPECT_EQ(screen().maincard4->Caption(), "守りを固める");
    // Away and back: the first part again.
    arrow(0);
    EXPECT_EQ(screen().maincard4->Caption(), first);
}

TEST_F(Detail, TypeAndResistanceLookups) {
    m->carddata(30, 8) = 12;  // undead
    m->carddata(30, 27) = 1;  // the poison column says weak
    // Element n is read from column 19 + n. The values -1 and 4 lie outside the codes 1 to 3 and
    // count as 0. For card 30 the undead type outranks column 27: element 8 gives 3, not 1.
    m->carddata(31, 20) = -1;
    m->carddata(31, 21) = 4;
    for (int col = 8; col <= 11; ++col) m->carddata(32, col) = 2;
    struct Case {
        int card, element, level;
    } cases[] = {{30, 8, 3}, {30, 13, 3}, {31, 1, 0}, {31, 2, 0}, {25, 6, 2}, {25, 1, 1}, {20, 13, 0}};
    start();
    for (const Case& c : cases) {
        // cardresist leaves its answer in the state's resistlevel, which is read once the call has
        // run.
        run([&] { screen().cardresist(c.card, c.element); });
        EXPECT_EQ(s().resistlevel, c.level) << c.card << " " << c.element;
    }
    // Type 0 stands for an unused type column. Card 32 has all four filled, so the answer is 0;
    // card 20 is expected to have one free.
    run([&] { screen().cardhastype(32, 0); });
    EXPECT_EQ(s().hastype, 0);
    run([&] { screen().cardhastype(20, 0); });
    EXPECT_EQ(s().hastype, 1);
}

TEST_F(Detail, PictureDigits) {
    start();
    for (auto [value, digits] :
         {std::pair{0, "000"}, {7, "007"}, {10, "010"}, {90, "090"}, {584, "584"}, {999, "999"}}) {
        // The number is padded to three digits, as in the picture file names, and the result is
        // left in line.
        run([&] { screen().Num2(value); });
        EXPECT_EQ(s().line, digits);
    }
}

}  // namespace
}  // namespace menutest
