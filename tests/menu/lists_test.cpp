// The card lists: their order, their pages, the selection and the keys of
// the main-card list.
#include "fixture.h"

namespace menutest {
namespace {

using Cards = std::vector<int>;

class Lists : public Menu {
protected:
    void editdeck(int n) {
        press("デッキ調整");
        clickslot(n - 1);
        press("デッキ編集");
    }
    // The page and slot shown as selected.
    std::pair<int, int> at() const { return {s().listpage, s().selectedslot}; }
};

// The owned main cards: units and equipment, then magic and skills, then
// items, each group ascending; no set card and no use card of subtype 16.
const Cards kMainCards = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                          37, 38, 39, 40, 41, 42, 43, 44, 51, 52, 54, 58, 50, 53, 56, 57};

TEST_F(Lists, MainCardsInTheirGroups) {
    start();
    editdeck(1);
    press("メインカードの編集");
    EXPECT_EQ(list(), kMainCards);
    EXPECT_EQ(s().lastpage, 2);
    EXPECT_EQ(s().slotcard(15), 35);
    press("文字で表示");  // the same list as text rows
    EXPECT_EQ(list(), kMainCards);
}

TEST_F(Lists, TheDeckToSeeListsItsCardsFirst) {
    m->deck(1, 0) = 2;
    const int cards[5] = {33, 33, 41, 21, 55};
    for (int k = 0; k < 5; ++k) m->deck(1, k + 1) = cards[k];
    start();
    editdeck(2);
    press("デッキを見る");
    EXPECT_EQ(s().menumode, menu::ModeMainList);
    const Cards want = {33, 41, 21, 55, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34,
                        35, 36, 37, 38, 39, 40, 42, 43, 44, 50, 51, 52, 53, 54, 56, 57, 58};
    EXPECT_EQ(list(), want);
    EXPECT_EQ(buttons()[0], "↑　増やす");
}

TEST_F(Lists, PagesWrapBothWaysAndKeepTheSlot) {
    for (int c = 1; c <= 17; ++c) m->usecard(c) = 1;
    start();
    editdeck(1);
    press("プレイヤーカード変更");
    ASSERT_EQ(s().lastpage, 1);
    // The player card in use has a white badge, the others a grey one.
    EXPECT_EQ(pixel(*screen().card[0], 54, 74), 0xFFFFFFu);
    EXPECT_EQ(pixel(*screen().card[1], 54, 74), 0x404040u);
    clickslot(2);
    ASSERT_TRUE(h->click(*screen().Label1[0]));
    EXPECT_EQ(s().listpage, 1);
    EXPECT_EQ(s().slotcard(0), 17);
    EXPECT_FALSE(screen().card[1]->Visible());
    EXPECT_EQ(s().selectedcard, 0);
    EXPECT_EQ(s().selectedslot, 2);
    ASSERT_TRUE(h->click(*screen().Label1[1]));
    EXPECT_EQ(s().listpage, 0);
    ASSERT_TRUE(h->click(*screen().Label1[1]));
    EXPECT_EQ(s().listpage, 1);
    press("プレイヤーに決定");  // no card selected: nothing changes
    EXPECT_EQ(s().playercard, 1);
}

TEST_F(Lists, AnEmptyListHasOneEmptyPage) {
    start();
    press("新規入手カード一覧");
    EXPECT_EQ(s().lastpage, 0);
    for (platform::PictureBox* p : screen().card) EXPECT_FALSE(p->Visible());
    ASSERT_TRUE(h->click(*screen().Label1[1]));
    EXPECT_EQ(s().listpage, 0);
    EXPECT_TRUE(shows({"新しく手に入れたカード一覧です"}));
}

TEST_F(Lists, KeysOfTheMainCardList) {
    start();
    editdeck(1);
    press("メインカードの編集");
    clickslot(15);
    key(40);  // Down from the last slot: the next page
    EXPECT_EQ(at(), std::make_pair(1, 0));
    key(34);  // the last page, one card
    EXPECT_EQ(at(), std::make_pair(2, 0));
    EXPECT_EQ(s().selectedcard, 57);
    key(40);  // Down from the last card: back to the first page
    EXPECT_EQ(at(), std::make_pair(0, 0));
    key(38);  // Up from slot 0: the last card of the previous page
    EXPECT_EQ(at(), std::make_pair(2, 0));
    key(38);
    EXPECT_EQ(at(), std::make_pair(1, 15));
    key(38);
    EXPECT_EQ(at(), std::make_pair(1, 14));
    EXPECT_EQ(s().selectedcard, kMainCards[30]);
    key(33);
    EXPECT_EQ(at(), std::make_pair(0, 14));

    // Right and Left raise and lower the selected card and keep it selected.
    const int c = s().selectedcard;  // 34: two in the deck, four owned
    key(39);
    key(39);
    key(39);
    EXPECT_EQ(s().deckcounts(c), 4);
    key(37);
    EXPECT_EQ(s().deckcounts(c), 3);
    EXPECT_EQ(s().selectedcard, c);
    EXPECT_EQ(pixel(*screen().card[14], 0, 0), 0xFFu);  // framed in red again

    // With no card selected, Right changes nothing and selects the slot's card.
    ASSERT_TRUE(h->click(*screen().Label1[1]));
    ASSERT_TRUE(h->click(*screen().Label1[0]));
    const int under = s().slotcard(14);
    const int before = s().deckcounts(under);
    key(39);
    EXPECT_EQ(s().deckcounts(under), before);
    EXPECT_EQ(s().selectedcard, under);

    // A page turn that hides the focused slot leaves no slot focused: the
    // keys do nothing until a slot is clicked again.
    ASSERT_TRUE(h->click(*screen().Label1[0]));  // the last page, one card
    EXPECT_EQ(screen().focus(), nullptr);
    run([&] { app->keydown(screen(), 38, 0); });
    run([&] { app->keydown(screen(), 39, 0); });
    EXPECT_EQ(at(), std::make_pair(2, 14));
    EXPECT_EQ(s().selectedcard, 0);
    clickslot(0);
    run([&] { app->keydown(screen(), 38, 0); });
    EXPECT_EQ(at(), std::make_pair(1, 15));
}

TEST_F(Lists, StyleSwitchKeepsTheSelectedSlot) {
    start();
    editdeck(1);
    press("メインカードの編集");
    clickslot(5);
    press("文字で表示");
    EXPECT_EQ(s().selectedslot, 5);
    EXPECT_EQ(s().selectedcard, s().slotcard(5));
    platform::PictureBox& row = *screen().card[5];
    EXPECT_EQ(row.Height(), 19);
    EXPECT_EQ(pixel(row, 399, 18), 0xFFu);  // the row framed in red
    key(39);
    EXPECT_EQ(s().deckcounts(s().slotcard(5)), 4);
    key(40);
    EXPECT_EQ(s().selectedslot, 6);
    // On a page without that slot the first slot is selected.
    key(34);
    key(34);
    ASSERT_EQ(s().listpage, 2);
    for (int k = 0; k < 6; ++k) key(40);         // wraps to page 0 at once
    ASSERT_TRUE(h->click(*screen().Label1[0]));  // page 2 again, slot 5 stays selected
    press("画像で表示");
    EXPECT_EQ(s().selectedslot, 0);
    EXPECT_EQ(s().selectedcard, s().slotcard(0));
}

TEST_F(Lists, DeckListClickShowsThatDeck) {
    m->deck(5, 0) = 2;
    start();
    press("デッキ調整");
    clickslot(5);
    EXPECT_EQ(s().selectedslot, 6);
    EXPECT_EQ(s().playercard, 2);
    EXPECT_EQ(s().deckcounts(2), 1);
    EXPECT_EQ(s().deckcounts(0), 50);  // the empty slots
}

}  // namespace
}  // namespace menutest
