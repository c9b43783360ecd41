// Decks: the deck list's copy, choice and erasure, and the editing rules with
// their refusals, the write-back of a finished deck and its save.
#include "data/saves.h"
#include "fixture.h"

namespace menutest {
namespace {

class Decks : public Menu {
protected:
    // The deck list with deck number n selected.
    void selectdeck(int n) {
        // Decks count from 1 and slots from 0, so deck 3 is slot 2. The list is reached from the
        // main menu, where this helper has to start.
        press("デッキ調整");
        clickslot(n - 1);
        ASSERT_EQ(s().selectedslot, n);
    }
    void editdeck(int n) {
        selectdeck(n);
        press("デッキ編集");
        ASSERT_EQ(s().menumode, menu::ModeEditDeck);
    }
    // Clicks the slot showing card c, paging forward as needed.
    void pickcard(int c) {
        // Tries lastpage + 1 pages, beginning with the one now shown, and asks the sixteen slots
        // of each. The fatal checks in here leave only this helper; the calling test carries on.
        for (int page = 0; page <= s().lastpage; ++page) {
            for (int k = 0; k <= 15; ++k) {
                if (s().slotcard(k) == c) {
                    clickslot(k);
                    ASSERT_EQ(s().selectedcard, c);
                    return;
                }
            }
            ASSERT_TRUE(h->click(*screen().Label1[1]));
        }
        FAIL() << "card " << c << " is not listed";
    }
    void raise(int c, int times) {
        pickcard(c);
        // The card stays selected between presses, so one pick serves them all.
        for (int n = 0; n < times; ++n) press("↑　増やす");
    }
    std::vector<int> row(const data::Module1& t, int d) const {
        // d counts from 0, so deck 1 is row 0. The 51 entries are the player card at index 0 and
        // the main cards at 1 to 50.
        std::vector<int> v;
        for (int k = 0; k <= 50; ++k) v.push_back(t.deck(d, k));
        return v;
    }
    // The save files as a later start reads them.
    std::unique_ptr<data::Module1> saveddecks() const {
        // Loaded into a fresh module from the test's folder, so a comparison proves what is on
        // disk and not what m still holds in memory.
        auto t = std::make_unique<data::Module1>();
        data::loaddeck(*t, dir.path());
        return t;
    }
    std::unique_ptr<data::Module1> savedcollection() const {
        auto t = std::make_unique<data::Module1>();
        data::loadusecard(*t, dir.path());
        return t;
    }
};

TEST_F(Decks, DeckRowsShowEmptyExistingInUseAndSelected) {
    // Deck 3 gets a player card and nothing else; a nonzero entry 0 is enough for the row to show
    // as existing.
    m->deck(2, 0) = 2;
    start();
    selectdeck(3);
    const platform::Color nodeck = 0x80, exists = 0xC00000, inuse = 0xC000C0, green = 0xFF00;
    EXPECT_EQ(pixel(*screen().card[0], 150, 25), inuse);
    EXPECT_EQ(pixel(*screen().card[1], 150, 25), nodeck);
    EXPECT_EQ(pixel(*screen().card[2], 150, 25), exists);
    // The frame is tested at two opposite corners. Deck 1, not selected, has its own fill colour
    // in the corner.
    EXPECT_EQ(pixel(*screen().card[2], 0, 0), green);
    EXPECT_EQ(pixel(*screen().card[2], 158, 28), green);
    EXPECT_EQ(pixel(*screen().card[0], 0, 0), inuse);
    EXPECT_EQ(screen().card[8]->Left(), 130 + 170);
    EXPECT_EQ(screen().card[8]->Top(), 20);
    // The summary follows the selected row.
    EXPECT_EQ(s().playercard, 2);
    // One copy of card 2 and none of card 20 fit deck 3 only; deck 1, the one in use, has copies
    // of 20.
    EXPECT_EQ(s().deckcounts(2), 1);
    EXPECT_EQ(s().deckcounts(20), 0);
}

TEST_F(Decks, CopyGoesIntoTheLowestEmptyDeck) {
    m->deck(1, 0) = 2;
    // With rows 0, 1 and 3 taken, row 2 is the lowest empty one, although row 4 is empty as well.
    m->deck(3, 0) = 2;
    start();
    selectdeck(1);
    // Called only to discard the sounds so far, so that the next call reports just the copy's.
    sounds();
    press("デッキ複製");
    EXPECT_EQ(sounds(), std::vector<std::string>{"soubi.wav"});
    EXPECT_EQ(row(*m, 2), row(*m, 0));
    EXPECT_EQ(s().selectedslot, 1);  // the copy is not selected

    // With every deck present nothing is copied.
    for (int d = 0; d <= 15; ++d)
        if (m->deck(d, 0) == 0) m->deck(d, 0) = 2;
    const auto before = row(*m, 4);
    press("デッキ複製");
    EXPECT_EQ(row(*m, 4), before);
    // An empty row copies nothing either.
    m->deck(6, 0) = 0;
    // Row 5 is selected while it still has a deck and is emptied afterwards, so the copy starts
    // from a selected row with nothing in it. Row 6 is free but must not be filled.
    clickslot(5);
    m->deck(5, 0) = 0;
    press("デッキ複製");
    EXPECT_EQ(m->deck(6, 0), 0);
}

TEST_F(Decks, ChoiceOfTheDeckInUseIsSavedAtOnceAndRefusedForAnEmptyRow) {
    m->deck(4, 0) = 2;
    start();
    selectdeck(2);
    sounds();
    press("使用デッキに決定");
    EXPECT_EQ(sounds(), std::vector<std::string>{"cancel.wav"});
    EXPECT_TRUE(shows({"正しいデッキが選ばれていません"}));
    // Differs from the text above only in its ending, which shows that shows() tells the two
    // messages apart.
    EXPECT_FALSE(shows({"正しいデッキが選ばれています"}));
    EXPECT_EQ(m->usedeck, 1);
    // A refusal must not write the save file either.
    EXPECT_FALSE(fs::exists(dir.path() / "usecard.dat"));

    clickslot(4);
    press("使用デッキに決定");
    EXPECT_EQ(sounds(), std::vector<std::string>{"soubi.wav"});
    // Slot 4 is deck 5: usedeck counts from 1, which leaves 0 free to mean that no deck is in use.
    EXPECT_EQ(m->usedeck, 5);
    EXPECT_EQ(savedcollection()->usedeck, 5);
    EXPECT_EQ(pixel(*screen().card[4], 150, 25), 0xC000C0u);
}

TEST_F(Decks, ErasingTheDeckInUseLeavesNoDeckInUse) {
    start();
    selectdeck(1);
    press("選択デッキ消去");
    // All 51 entries are cleared, not just the player card that marks a row as present.
    EXPECT_EQ(row(*m, 0), std::vector<int>(51, 0));
    EXPECT_EQ(m->usedeck, 0);
    EXPECT_EQ(s().playercard, 0);
    EXPECT_EQ(pixel(*screen().card[0], 150, 25), 0x80u);
    press("メインコマンドへ");
    EXPECT_EQ(s().playercard, 0);
    // Returning to the main menu counts the deck in use again; with none in use, every count must
    // be 0.
    for (int c = 0; c <= 999; ++c) ASSERT_EQ(s().deckcounts(c), 0) << c;
    press("バトル開始");
    // Without a deck in use the battle does not start and the menu stays where it was.
    EXPECT_EQ(s().menumode, menu::ModeMain);
    // Back in the deck list nothing is selected, whatever slot a list left.
    press("新規入手カード一覧");
    press("メインコマンドへ");
    press("デッキ調整");
    EXPECT_EQ(s().selectedslot, 0);
    press("デッキ編集");  // no row selected: nothing happens
    EXPECT_EQ(s().menumode, menu::ModeDeckList);
}

TEST_F(Decks, CountsKeepToTheOwnedCopiesAndToFour) {
    start();
    editdeck(1);
    press("メインカードの編集");
    struct Case {
        int card;
        int presses;
        int count;
    } cases[] = {{41, 3, 2}, {42, 6, 4}, {20, 2, 4}};  // owned 2, 7, 4 (3 in the deck)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The count stops at the smaller of four and the copies owned. Card 41 goes 1, 2, 2; card
        // 42 stops at 4 after six presses; card 20 starts at 3 and takes only the first.
        raise(c.card, c.presses);
        EXPECT_EQ(s().deckcounts(c.card), c.count);
    }
    // The count never goes below 0.
    pickcard(43);
    press("↓　減らす");
    EXPECT_EQ(s().deckcounts(43), 0);
    pickcard(41);
    press("↓　減らす");
    EXPECT_EQ(s().deckcounts(41), 1);
    // The slot shows the count on a white badge, framed in green.
    platform::PictureBox& slot = *screen().card[s().selectedslot];
    EXPECT_EQ(pixel(slot, 54, 74), 0xFFFFFFu);
    EXPECT_EQ(pixel(slot, 0, 0), 0xFF00u);
    EXPECT_EQ(screen().command[0]->BackColor(), platform::SysButtonFace);  // pressed, not reset
    // A card not in the deck: a grey badge.
    pickcard(44);
    EXPECT_EQ(pixel(*screen().card[s().selectedslot], 54, 74), 0x404040u);

    // Without a selected card nothing changes.
    ASSERT_TRUE(h->click(*screen().Label1[1]));
    ASSERT_TRUE(h->click(*screen().Label1[0]));
    EXPECT_EQ(s().selectedcard, 0);
    // selectedslot still names a slot, so the count of the card shown there proves that the press
    // did not act on it by position.
    const int before = s().deckcounts(s().slotcard(s().selectedslot));
    press("↑　増やす");
    EXPECT_EQ(s().deckcounts(s().slotcard(s().selectedslot)), before);
}

TEST_F(Decks, FinishWritesTheDeckSortedAndSavesIt) {
    start();
    editdeck(1);
    press("プレイヤーカード変更");
    clickslot(1);  // player card 2
    press("プレイヤーに決定");
    EXPECT_EQ(s().deckcounts(1), 0);
    EXPECT_EQ(s().deckcounts(2), 1);
    EXPECT_EQ(s().playercard, 2);
    press("メインメニューへ");
    press("メインカードの編集");
    // The total includes the player card, so a complete deck is 51: 50 main cards and one player
    // card. Swapping the player card left it at 51, and this adds one.
    raise(42, 1);  // 52 cards
    press("メインメニューへ");
    sounds();
    press("デッキ編集終了");
    EXPECT_EQ(sounds(), std::vector<std::string>{"soubi.wav"});
    EXPECT_TRUE(shows({"デッキの中のカードが５０枚を越えています"}));
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);
    // The edit lives in the counts until the finish succeeds; the row still has its old player
    // card 1.
    EXPECT_EQ(m->deck(0, 0), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "deck.dat"));

    press("メインカードの編集");
    pickcard(20);
    press("↓　減らす");
    press("↓　減らす");  // 50 cards
    press("メインメニューへ");
    press("デッキ編集終了");
    EXPECT_TRUE(shows({"デッキの中のカードが５０枚より少ないです"}));
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);
    EXPECT_FALSE(fs::exists(dir.path() / "deck.dat"));

    press("メインカードの編集");
    raise(20, 1);  // 51
    press("メインメニューへ");
    press("デッキ編集終了");
    EXPECT_EQ(s().menumode, menu::ModeDeckList);
    EXPECT_EQ(s().selectedslot, 1);
    // The player card comes first, then the main cards in ascending order. Card 20 went from 3 to
    // 1 and back to 2, so the main cards are 2 + 9 * 3 + 10 * 2 + 1 = 50.
    std::vector<int> want = {2};
    for (int c = 20; c <= 29; ++c) want.insert(want.end(), c == 20 ? 2 : 3, c);
    for (int c = 30; c <= 39; ++c) want.insert(want.end(), 2, c);
    want.push_back(42);
    EXPECT_EQ(row(*m, 0), want);
    // Checked in memory and again from the file, since finishing has to do both.
    EXPECT_EQ(row(*saveddecks(), 0), want);
}

TEST_F(Decks, CancelLeavesTheRowAsItWas) {
    start();
    const auto before = row(*m, 0);
    editdeck(1);
    press("メインカードの編集");
    // Two cards more than allowed: cancelling applies no size check, unlike finishing.
    raise(42, 2);
    press("メインメニューへ");
    press("デッキ編集キャンセル");
    EXPECT_EQ(row(*m, 0), before);
    EXPECT_EQ(s().selectedslot, 1);
    EXPECT_EQ(s().deckcounts(42), 0);  // the deck in use, counted again
    EXPECT_FALSE(fs::exists(dir.path() / "deck.dat"));
}

TEST_F(Decks, ANewDeckIsBuiltInAnEmptyRow) {
    start();
    editdeck(2);
    EXPECT_EQ(s().playercard, 0);
    // editdeck is the row index, one less than the deck number.
    EXPECT_EQ(s().editdeck, 1);
    press("プレイヤーカード変更");
    clickslot(0);
    press("プレイヤーに決定");
    press("メインメニューへ");
    press("メインカードの編集");
    for (int c = 20; c <= 31; ++c) raise(c, 4);  // 48
    raise(42, 2);                                // 50
    press("メインメニューへ");
    press("デッキ編集終了");
    ASSERT_EQ(s().menumode, menu::ModeDeckList);
    EXPECT_EQ(m->deck(1, 0), 1);
    // Ascending order puts the highest card, 42, into the last entry.
    EXPECT_EQ(m->deck(1, 50), 42);
    EXPECT_EQ(pixel(*screen().card[1], 150, 25), 0xC00000u);
    press("使用デッキに決定");
    EXPECT_EQ(m->usedeck, 2);
}

TEST_F(Decks, FiftyOneCardsWithoutAPlayerCardAreRefused) {
    start();
    editdeck(2);
    press("メインカードの編集");
    for (int c = 20; c <= 31; ++c) raise(c, 4);  // 48
    // The total of 51 is right, so only the missing player card can cause the refusal.
    raise(42, 3);                                // 51, no player card
    press("メインメニューへ");
    press("デッキ編集終了");
    EXPECT_TRUE(shows({"デッキのプレイヤーカードが選ばれていません"}));
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);
    EXPECT_EQ(row(*m, 1), std::vector<int>(51, 0));
    EXPECT_FALSE(fs::exists(dir.path() / "deck.dat"));
}

TEST_F(Decks, EmptySlotsOfADamagedRowAreNoCards) {
    m->deck(0, 50) = 0;  // 49 cards and a hole
    start();
    editdeck(1);
    press("デッキ編集終了");
    EXPECT_EQ(s().menumode, menu::ModeEditDeck);  // fewer than fifty
    press("メインカードの編集");
    raise(42, 1);
    // One more card brings the 49 back to 50. The finish rewrites the whole row from the counts,
    // so the hole disappears, as the loop below checks.
    press("メインメニューへ");
    press("デッキ編集終了");
    ASSERT_EQ(s().menumode, menu::ModeDeckList);
    for (int k = 0; k <= 50; ++k) EXPECT_NE(m->deck(0, k), 0) << k;
}

}  // namespace
}  // namespace menutest
