// Decks as counts per card number: the load of a row into the counts, the
// commands of the deck list and the editing commands with their limits, and
// the write-back of a finished deck.
#include "data/codes.h"
#include "data/saves.h"
#include "menu/deckmain.h"
#include "platform/palette.h"

namespace menu {

using namespace data::codes;
using namespace platform::palette;

namespace {

constexpr int kDeckSize = 51;  // the player card and fifty cards
constexpr int kMaxCopies = 4;

}  // namespace

void deckmain::loadcounts(int d) {
    Menu& s = *s_;
    s.deckcounts.fill(0);
    s.playercard = 0;
    if (m_.deck(d, 0) != 0) {
        for (int k = 0; k <= 50; ++k) s.deckcounts(m_.deck(d, k)) += 1;
        s.playercard = m_.deck(d, 0);
    }
}

void deckmain::loadusedeck() {
    Menu& s = *s_;
    s.deckcounts.fill(0);
    s.playercard = 0;
    if (m_.usedeck >= 1 && m_.usedeck <= 16 && m_.deck(m_.usedeck - 1, 0) != 0)
        for (int k = 0; k <= 50; ++k) s.deckcounts(m_.deck(m_.usedeck - 1, k)) += 1;
    if (m_.usedeck != 0) s.playercard = m_.deck(m_.usedeck - 1, 0);
}

// The lowest counted card of kind 9, 0 when none.
static int countedplayer(const data::Module1& m, const Menu& s) {
    for (int c = 1; c <= 584; ++c)
        if (m.carddata(c, ckind) == data::KindPlayer && s.deckcounts(c) > 0) return c;
    return 0;
}

void deckmain::makedeck(int d) {
    const Menu& s = *s_;
    for (int k = 0; k <= 50; ++k) m_.deck(d, k) = 0;
    const int player = countedplayer(m_, s);
    m_.deck(d, 0) = player;
    int slot = 1;
    for (int c = 1; c <= 999; ++c) {
        if (c == player) continue;
        for (int n = 0; n < s.deckcounts(c); ++n) m_.deck(d, slot++) = c;
    }
}

// --- the deck list ---

void deckmain::decklist() {
    Menu& s = *s_;
    const int from = s.menumode;
    s.menumode = ModeDeckList;
    showslots();
    // The rows laid out before the row in use is clicked, so that its click
    // paints the rows at their own size (drawslots paints them all again).
    layoutslots();
    if (m_.usedeck > 0) {
        card_Click(m_.usedeck - 1);
    } else if (from == ModeEditDeck) {
        // No deck in use: the row selected stays selected.  Coming back from
        // editing it is the edited row (the selection may since have been a
        // slot of the card lists, which is no deck row).
        s.selectedslot = s.editdeck + 1;
    }
    makelist();
    s.listpage = 0;
    drawslots();
    hidedetail();
    arrows(false);
}

void deckmain::editselected() {
    Menu& s = *s_;
    menusound(1);
    if (s.selectedslot <= 0) return;
    const int row = s.selectedslot - 1;
    card_Click(row);
    s.menumode = ModeEditDeck;
    layoutslots();
    makelist();
    s.listpage = 0;
    drawslots();
    hidedetail();
    arrows(false);
    hideslots();
    s.playercard = m_.deck(row, 0);
    s.editdeck = row;
}

void deckmain::copydeck() {
    Menu& s = *s_;
    menusound(4);
    int target = -1;
    for (int d = 0; d <= 15; ++d) {
        if (m_.deck(d, 0) == 0) {
            target = d;
            break;
        }
    }
    if (s.selectedslot > 0 && m_.deck(s.selectedslot - 1, 0) > 0 && target >= 0) {
        for (int k = 0; k <= 50; ++k) m_.deck(target, k) = m_.deck(s.selectedslot - 1, k);
        drawslots();
    }
}

void deckmain::choosedeck() {
    Menu& s = *s_;
    if (s.selectedslot <= 0) return;
    if (m_.deck(s.selectedslot - 1, 0) != 0) {
        m_.usedeck = s.selectedslot;
        card_Click(s.selectedslot - 1);
        setmenu();
        menusound(4);
        data::saveusecard(m_, folder_);
    } else {
        menusound(2);
        showmessage("正しいデッキが選ばれていません");
    }
}

void deckmain::erasedeck() {
    Menu& s = *s_;
    menusound(1);
    if (s.selectedslot <= 0) return;
    for (int k = 0; k <= 50; ++k) m_.deck(s.selectedslot - 1, k) = 0;
    if (m_.usedeck == s.selectedslot) m_.usedeck = 0;
    card_Click(s.selectedslot - 1);
    refresh();
}

// --- editing ---

void deckmain::chooseplayer() {
    Menu& s = *s_;
    menusound(1);
    if (s.selectedcard <= 0) return;
    s.deckcounts(s.playercard) = 0;
    s.playercard = s.selectedcard;
    s.deckcounts(s.selectedcard) = 1;
    drawslots();
    frame(*card[s.selectedslot], 95, 78, kGreen);
}

void deckmain::raisecount() {
    Menu& s = *s_;
    const int c = s.selectedcard;
    if (c <= 0 || s.deckcounts(c) >= m_.usecard(c) || s.deckcounts(c) >= kMaxCopies) return;
    s.deckcounts(c) += 1;
    drawslot(s.selectedslot);
    if (s.liststyle == 1) {
        showdetail(c);
        frame(*card[s.selectedslot], 400, 19, kRed);
    } else {
        frame(*card[s.selectedslot], 95, 78, kGreen);
    }
}

void deckmain::lowercount() {
    Menu& s = *s_;
    const int c = s.selectedcard;
    if (c <= 0 || s.deckcounts(c) <= 0) return;
    s.deckcounts(c) -= 1;
    drawslot(s.selectedslot);
    if (s.liststyle == 1) {
        showdetail(c);
        frame(*card[s.selectedslot], 400, 19, kRed);
    } else {
        frame(*card[s.selectedslot], 95, 78, kGreen);
    }
}

void deckmain::finishdeck() {
    Menu& s = *s_;
    menusound(4);
    // Empty slots of a damaged row are no cards: only card numbers count.
    int total = 0;
    for (int c = 1; c <= 999; ++c) total += s.deckcounts(c);
    if (total > kDeckSize) {
        showmessage("デッキの中のカードが５０枚を越えています");
        return;
    }
    if (total < kDeckSize) {
        showmessage("デッキの中のカードが５０枚より少ないです");
        return;
    }
    if (countedplayer(m_, s) == 0) {
        // Fifty-one cards but no player card: no row can hold them.
        showmessage("デッキのプレイヤーカードが選ばれていません");
        return;
    }
    makedeck(s.editdeck);
    data::savedeck(m_, folder_);
    s.menumode = ModeDeckList;
    showslots();
    s.selectedslot = s.editdeck + 1;
    layoutslots();
    makelist();
    s.listpage = 0;
    drawslots();
    hidedetail();
    arrows(false);
}

}  // namespace menu
