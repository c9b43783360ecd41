/*
 * Turns clicks on hand cards and set slots into a selection and the commands that fit it. A chosen
 * hand card is recorded in selhand and placed in the preview slot, so that it can be shown like a
 * unit; the captions put on the bar decide what a later press does. In the crystal, attack and
 * block modes a click shows the card without leaving the mode, and in the two set modes a click on
 * a set slot pays for the chosen card and places it.
 */
#include "battle/commands/handclick.h"

#include "battle/combat/death.h"
#include "battle/combat/placeunit.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/looks.h"
#include "battle/commands/marking.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "battle/view/message.h"

namespace battle {

namespace {

// A mode that no phase button belongs to.
constexpr int nomode = 99;

// The commands of a hand card by its kind.  Choosing a hand card drops what
// the card chosen before had started: a pending use of it (so it is not
// discarded by a later ability) and its special summon.
void commandmenu(Battle& b, int p, int card) {
    // Has to run first: it drops the old selection and empties the bar, while selslot, selhand and
    // the buttons below describe the new card.
    resetselect(b);
    showmessage(b, "");
    b.fromhand = 0;
    b.gameflag(gfspecialability) = 0;
    framehand(b, p, kFrameGreen);
    b.selslot = previewslot;
    b.selhand = p;
    placeunit(b, previewslot, card);
    showinfo(b, previewslot, card);
    switch (static_cast<int>(b.carddata(card, ckind))) {
        case data::KindCharacter:
        case data::KindMonster: {
            showbutton(b, 0, capsummon);
            int special = 0;
            // Looks through both ability columns; if both hold a special summon, the second is the
            // one offered. The flag keeps it for the effect after the summon.
            for (int col = cability1; col <= cability2; ++col) {
                const int a = b.carddata(card, col);
                if (b.abilitydata(a, abtiming) == timingspecial) special = a;
            }
            if (special != 0) {
                showbutton(b, 1, capspecialsummon);
                b.gameflag(gfspecialability) = special;
            }
            showbutton(b, 4, capsacrifice);
            showbutton(b, 5, capcancel);
            break;
        }
        case data::KindUse:
            showbutton(b, 0, capuse);
            showbutton(b, 4, capsacrifice);
            showbutton(b, 5, capcancel);
            break;
        case data::KindEquip:
            showbutton(b, 0, capequip);
            showbutton(b, 4, capsacrifice);
            showbutton(b, 5, capcancel);
            break;
        case data::KindSet:
            // Kind 1 can only be laid face up and kind 3 only face down; kind 2 gets both buttons.
            if (b.carddata(card, csetkind) != 3) showbutton(b, 0, capset);
            if (b.carddata(card, csetkind) != 1) showbutton(b, 1, capreverseset);
            showbutton(b, 4, capsacrifice);
            showbutton(b, 5, capcancel);
            break;
        default: break;
    }
}

// A face-down card is hidden only from the other side; its owner may still look at it.
bool hiddenset(const Battle& b, int k) { return b.setzone(k, szfacedown) == 1 && b.setzone(k, szowner) != b.turn; }

void showset(Battle& b, int k) {
    if (hiddenset(b, k)) {
        resetcommands(b);
    } else {
        showinfo(b, previewslot, b.setzone(k, szcard));
    }
}

// Lays the chosen hand card in set slot k when the slot is marked 1. Without that mark nothing is
// paid or moved, and the slot's present card is only shown.
void placeset(Battle& b, int k) {
    const int T = b.turn;
    const int card = b.hand(T, b.selhand);
    // A face-down card already there is handed to putcard with its owner now, since the lines
    // below overwrite both values.
    if (b.target(k) == 1 && b.setzone(k, szfacedown) == 1) putcard(b, b.setzone(k, szcard), b.setzone(k, szowner));
    if (b.target(k) == 1) {
        b.wt(T) -= b.carddata(card, ccost);
        b.setzone(k, szcard) = card;
        // The mode tells the two ways of laying a card apart, so it must be read before
        // resetselect returns to the main mode.
        b.setzone(k, szfacedown) = b.mode == modereverse ? 1 : 0;
        b.setzone(k, szowner) = T;
        b.hand(T, b.selhand) = 0;
        packhand(b, T);
        resetselect(b);
        showmessage(b, "");
        setcommands(b);
    }
    showset(b, k);
}

}  // namespace

void mycard_Click(Battle& b, int index) {
    const int p = index;
    // resetselect changes the mode on the way, so the mode to end in is held here and written back
    // at the end. The cases that open a command menu replace it with the main mode.
    int saved = b.mode;
    const int card = b.hand(b.turn, p);

    // With a ninth card in hand, place 7 turns the hand round instead of choosing a card.
    if (b.hand(b.turn, 8) != 0 && p == 7) {
        rotatehand(b, b.turn);
        // The bar is rebuilt under a mode without a phase button, and the real mode is put back
        // before the hand is drawn.
        b.mode = nomode;
        resetcommands(b);
        b.mode = saved;
        drawhand(b);
        return;
    }
    switch (saved) {
        case modemain:
        case modesummon:
        case modeability:
        case modeequip:
        case 7:
        case modesacrifice:
        case modeitem:
        case modeset:
        case modereverse:
            commandmenu(b, p, card);
            saved = modemain;
            break;
        case modecrystal:
            b.selslot = previewslot;
            placeunit(b, previewslot, card);
            drawhand(b);
            showinfo(b, previewslot, card);
            setcommands(b);
            markcrystal(b);
            framehand(b, p, kFrameGreen);
            break;
        case modeattack:
        case modeblock:
            framehand(b, p, kFrameGreen);
            b.selslot = previewslot;
            placeunit(b, previewslot, card);
            drawhand(b);
            showinfo(b, previewslot, card);
            break;
        case modepick:
            // This switches to the main mode; the saved value restores the pick mode at the end,
            // so the confirm button still leads to the picker's result.
            resetselect(b);
            showmessage(b, "");
            framehand(b, p, kFrameGreen);
            b.selhand = p;
            b.selslot = previewslot;
            placeunit(b, previewslot, card);
            showinfo(b, previewslot, card);
            showbutton(b, 0, capok);
            showbutton(b, 5, capcancelback);
            break;
        default: break;
    }
    b.mode = saved;
}

void mycard_DblClick(Battle& b, int index) {
    if (b.mode != modemain) return;
    // At place 7 of a long hand each click turns the hand, so a double click must not go on to use
    // a card.
    if (index == 7 && b.hand(b.turn, 8) != 0) return;
    mycard_Click(b, index);
    // A press works even on a hidden button, hence the test: a set card of kind 3 has no button 0,
    // and a double click on it only selects it.
    if (buttonvisible(b, 0)) command_Click(b, 0);
}

void SetCard_Click(Battle& b, int index) {
    const int k = index;
    switch (static_cast<int>(b.mode)) {
        case modemain:
        case modesummon:
        case modeequip:
        case 7:
        case modesacrifice:
        case modeitem:
            resetselect(b);
            showmessage(b, "");
            frameset(b, k, kFrameGreen);
            showset(b, k);
            showbutton(b, 5, capcancel);
            break;
        case modecrystal:
        // The selection and the mode are kept, so looking at a set card does not interrupt these
        // modes.
        case modeattack:
        case modeblock:
            frameset(b, k, kFrameGreen);
            drawsetcards(b);
            showset(b, k);
            break;
        case modeset:
        case modereverse: placeset(b, k); break;
        default: break;
    }
    // Tested after the switch, so it sees the mode the click ended in: a click begun in the
    // equipment mode has already returned to the main mode and can offer this button too.
    if (b.mode == modemain && b.carddata(b.setzone(k, szcard), csetkind) == 2 && b.setzone(k, szfacedown) == 1) {
        showbutton(b, 4, capunreverse);
        // For this command selhand holds the set slot's number, not a place in the hand.
        b.selhand = k;
    }
}

}  // namespace battle
