// The lists of the menu in its sixteen slots: how each list is built and
// ordered, the slot layouts, the pages, the click on a slot, the keys of the
// main-card list, and the commands that enter the card lists.
#include "data/codes.h"
#include "menu/deckmain.h"
#include "platform/palette.h"

namespace menu {

using namespace data::codes;
using namespace platform::palette;

namespace {

// Key codes of the main-card list.
constexpr int KeyPageUp = 33;
constexpr int KeyPageDown = 34;
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

}  // namespace

// Builds cardlist for the current menumode. The order of the add calls is the order on screen, and
// within one pass cards stand by ascending number. The list is zeroed first, so the cells behind
// the last entry read as empty slots. A mode without a case ends with an empty list and lastpage
// 0.
void deckmain::makelist() {
    Menu& s = *s_;
    s.cardlist.fill(0);
    int n = 0;
    auto add = [&](int c) { s.cardlist(n++) = c; };
    auto kind = [&](int c) { return static_cast<int>(m_.carddata(c, ckind)); };
    auto owned = [&](int c) { return m_.usecard(c) > 0; };
    auto pass = [&](auto&& take) {
        for (int c = 1; c <= 584; ++c)
            if (take(c)) add(c);
    };
    auto inlist = [&](int c) {
        for (int k = 0; k < n; ++k)
            if (s.cardlist(k) == c) return true;
        return false;
    };

    switch (s.menumode) {
        case ModePlayerList: pass([&](int c) { return kind(c) == data::KindPlayer && owned(c); }); break;
        case ModeMainList:
        case ModeTextRows:
            pass([&](int c) { return kind(c) == data::KindCharacter && owned(c); });
            pass([&](int c) { return kind(c) == data::KindMonster && owned(c); });
            pass([&](int c) { return kind(c) == data::KindEquip && owned(c); });
            // Subtypes 15 to 19 match neither this pass nor the next, so the main list leaves
            // those use cards out, while ModeDeckFirst takes them.
            pass([&](int c) {
                const int sub = m_.carddata(c, csubtype);
                return kind(c) == data::KindUse && owned(c) && sub >= 1 && sub <= 14;
            });
            pass([&](int c) {
                const int sub = m_.carddata(c, csubtype);
                return kind(c) == data::KindUse && owned(c) && (sub == 0 || (sub >= 20 && sub <= 22));
            });
            break;
        // The deck's cards come first, in deck order and once each, even when usecard is 0 for
        // them. The other owned cards follow by kind, and inlist keeps those already taken from
        // appearing twice. Cell 0 of a deck is not a card, so the loop starts at 1.
        case ModeDeckFirst:
            for (int k = 1; k <= 50; ++k) {
                const int c = m_.deck(s.editdeck, k);
                if (c != 0 && !inlist(c)) add(c);
            }
            for (int want : {data::KindCharacter, data::KindMonster, data::KindEquip, data::KindUse})
                pass([&](int c) { return kind(c) == want && owned(c) && !inlist(c); });
            break;
        case ModeOpponents:
            for (int r = 0; r <= 10; ++r) {
                const int player = m_.enemydeck(r, dkplayer);
                if (player <= 0) continue;
                if (r == 8 && m_.clearflag(0) != 1) continue;
                add(player);
            }
            break;
        case ModeNewCards:
            for (int want : {data::KindPlayer, data::KindCharacter, data::KindMonster, data::KindEquip, data::KindUse})
                pass([&](int c) { return m_.newcard(c) > 0 && owned(c) && kind(c) == want; });
            break;
        default: break;  // no list
    }

    // Pages count from 0: 16 cards give (16 - 1) / 16 = 0, one page, and 17 give 1, a second page.
    s.lastpage = n > 0 ? (n - 1) / 16 : 0;
    const int mode = s.menumode;
    if (mode == ModeMainList || mode == ModeDeckFirst || mode == ModeNewCards || mode == ModeTextRows)
        s.selectedcard = 0;
}

void deckmain::layoutslots() {
    const int mode = s_->menumode;
    for (int k = 0; k <= 15; ++k) {
        platform::PictureBox& p = *card[k];
        switch (mode) {
            case ModePlayerList:
            case ModeMainList:
            case ModeOpponents:
            case ModeNewCards: p.Move(130 + 99 * (k % 4), 30 + 83 * (k / 4), 95, 78); break;
            case ModeDeckList: p.Move(130 + 170 * (k / 8), 20 + 40 * (k % 8), 160, 30); break;
            case ModeTextRows: p.Move(130, 30 + 21 * k, 400, 19); break;
            default: continue;  // the slots stay where they are
        }
        p.BackColor(kDarkGrey);
        // The text rows at 10.5 points: at 12 their texts run into the row's
        // outline at the bottom and the "/" of the HP into the mark after it.
        p.FontSize(mode == ModeTextRows ? 10.5 : 12);
    }
}

// Copies one page of cardlist into slotcard: on page 2, slot 3 reads cell 35. The visibility set
// here is what card_KeyDown and reselect test to find out whether a slot holds a card.
void deckmain::fillpage() {
    Menu& s = *s_;
    for (int k = 0; k <= 15; ++k) {
        const int e = s.cardlist(s.listpage * 16 + k);
        s.slotcard(k) = e > 0 ? e : 0;
        card[k]->Visible(e > 0);
    }
}

// Turns the page, wrapping at both ends, so a list of one page stays where it is. Only
// selectedcard is reset. selectedslot is kept because card_KeyDown works on from it.
void deckmain::Label1_Click(int index) {
    Menu& s = *s_;
    if (index == 0) {
        s.listpage -= 1;
        if (s.listpage < 0) s.listpage = s.lastpage;
    } else {
        s.listpage += 1;
        if (s.listpage > s.lastpage) s.listpage = 0;
    }
    fillpage();
    drawslots();
    s.selectedcard = 0;
}

void deckmain::refresh() {
    showmessage("");
    setmenu();
    drawslots();
    decksummary();
    s_->detailpage = 0;
}

// Selects a slot. refresh repaints all slots and clears the message box, so the selection is
// stored before it, and the red frame and the opponent's description come after it, or they would
// be wiped. selectedslot holds i in the player and main lists, but i + 1 in the other modes, where
// 0 means no slot chosen.
void deckmain::card_Click(int i) {
    Menu& s = *s_;
    platform::PictureBox& slot = *card.at(static_cast<std::size_t>(i));
    switch (s.menumode) {
        case ModePlayerList:
        case ModeMainList:
            s.selectedcard = s.slotcard(i);
            s.selectedslot = i;
            refresh();
            showdetail(s.selectedcard);
            // Text rows run under ModeMainList too and differ only in liststyle, hence the second
            // frame size.
            if (s.menumode == ModeMainList && s.liststyle == 1) frame(slot, 400, 19, kRed);
            else frame(slot, 95, 78, kRed);
            break;
        case ModeDeckList:
            s.selectedslot = i + 1;
            loadcounts(i);
            refresh();
            break;
        case ModeOpponents:
        case ModeNewCards:
            s.selectedcard = s.slotcard(i);
            s.selectedslot = i + 1;
            refresh();
            showdetail(s.selectedcard);
            frame(slot, 95, 78, kRed);
            if (s.menumode == ModeOpponents) opponentdescription(i);
            break;
        default: break;
    }
}

// Keys come only from the slot that has the focus: with no slot focused
// (none clicked yet, or the focused one hidden by a page turn) a key goes to
// the window, which takes none.
void deckmain::card_KeyDown(int index, int keycode, int shift) {
    Menu& s = *s_;
    if (s.menumode != ModeMainList) return;
    auto hidden = [&](int k) { return !card[static_cast<std::size_t>(k)]->Visible(); };
    // Back to the last shown slot of the page (slot 0 of a page always is).
    auto stepback = [&] {
        // On a page with five cards, a selectedslot of 15 walks back to 4.
        for (int t = 0; t < 16 && s.selectedslot > 0 && hidden(s.selectedslot); ++t) s.selectedslot -= 1;
    };
    switch (keycode) {
        case KeyPageUp:
            Label1_Click(0);
            stepback();
            break;
        case KeyPageDown:
            Label1_Click(1);
            stepback();
            break;
        case KeyUp:
            // Up from the first slot goes to the end of the previous page: 15 is only a starting
            // point, which stepback lowers to the last shown slot.
            if (s.selectedslot == 0) {
                Label1_Click(0);
                s.selectedslot = 15;
            } else {
                s.selectedslot -= 1;
            }
            stepback();
            break;
        case KeyDown:
            // The test for 15 has to come first, since hidden would otherwise be asked about slot
            // 16, which does not exist.
            if (s.selectedslot >= 15 || hidden(s.selectedslot + 1)) {
                Label1_Click(1);
                s.selectedslot = 0;
            } else {
                s.selectedslot += 1;
            }
            break;
        case KeyRight: command_Click(0); break;
        case KeyLeft: command_Click(1); break;
        // Other keys leave at once, so they do not select the slot again below.
        default: return;
    }
    card_Click(s.selectedslot);
}

// A style switch keeps the page, but the rebuilt list may be shorter than
// the one it replaces ("デッキを見る" lists the deck's set cards too): its
// last page then is the page shown.
void deckmain::keeppage() {
    // Needs the lastpage of the new list, so it runs after makelist, and before fillpage, which
    // reads listpage. From page 5 of a list that now ends at page 3 it goes to 3.
    Menu& s = *s_;
    if (s.listpage > s.lastpage) s.listpage = s.lastpage;
    if (s.listpage < 0) s.listpage = 0;
}

// Clicks the slot selected before the switch, or slot 0 if that one is now hidden. It relies on
// fillpage having set the visibility, and brings back the selectedcard that makelist reset.
void deckmain::reselect() {
    const int k = s_->selectedslot;
    if (k >= 0 && k <= 15 && card[static_cast<std::size_t>(k)]->Visible()) card_Click(k);
    else card_Click(0);
}

// --- entering the card lists ---

void deckmain::playerlist() {
    Menu& s = *s_;
    menusound(1);
    // The mode is set first because layoutslots, makelist and drawslots all read it.
    s.menumode = ModePlayerList;
    s.selectedcard = 0;
    s.selectedslot = 0;
    clearslotcards();
    arrows(true);
    layoutslots();
    makelist();
    s.listpage = 0;
    fillpage();
    drawslots();
    setmenu();
}

void deckmain::mainlist() {
    Menu& s = *s_;
    menusound(1);
    s.menumode = ModeMainList;
    s.liststyle = 0;
    s.selectedcard = 0;
    s.selectedslot = 0;
    clearslotcards();
    hideslots();
    arrows(true);
    layoutslots();
    makelist();
    s.listpage = 0;
    fillpage();
    drawslots();
    setmenu();
}

void deckmain::deckfirstlist() {
    Menu& s = *s_;
    menusound(1);
    s.menumode = ModeDeckFirst;
    makelist();
    // ModeDeckFirst serves only to build the list. layoutslots, drawslots and card_Click have no
    // case for it, so the mode changes before they run.
    s.menumode = ModeMainList;
    s.selectedcard = 0;
    s.selectedslot = 0;
    clearslotcards();
    hideslots();
    arrows(true);
    layoutslots();
    s.listpage = 0;
    fillpage();
    drawslots();
    setmenu();
}

void deckmain::textrows() {
    Menu& s = *s_;
    menusound(1);
    s.menumode = ModeTextRows;
    s.liststyle = 1;
    clearslotcards();
    hideslots();
    arrows(true);
    makelist();
    keeppage();
    layoutslots();
    // makelist and layoutslots needed ModeTextRows, but painting, clicks and keys know the rows as
    // ModeMainList with liststyle 1. Switching earlier would lay the slots out as pictures.
    s.menumode = ModeMainList;
    fillpage();
    drawslots();
    setmenu();
    reselect();
}

void deckmain::pictures() {
    Menu& s = *s_;
    menusound(1);
    s.menumode = ModeMainList;
    s.liststyle = 0;
    clearslotcards();
    hideslots();
    arrows(true);
    layoutslots();
    // Built under ModeMainList, so the cards return to the plain order by kind even if the deck's
    // cards stood first before.
    makelist();
    keeppage();
    fillpage();
    drawslots();
    reselect();
    setmenu();
}

void deckmain::tomainmenu() {
    Menu& s = *s_;
    menusound(2);
    s.menumode = ModeEditDeck;
    s.selectedcard = 0;
    s.liststyle = 0;
    hideslots();
    clearslotcards();
    // makelist has no case for ModeEditDeck, so this empties the list.
    makelist();
    s.listpage = 0;
    drawslots();
    hidedetail();
    arrows(false);
}

}  // namespace menu
