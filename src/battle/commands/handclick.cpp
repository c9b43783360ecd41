#include "battle/commands/handclick.h"

#include "battle/combat/death.h"
#include "battle/combat/placeunit.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/looks.h"
#include "battle/commands/marking.h"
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
    resetselect(b);
    showmessage(b, "");
    b.fromhand = 0;
    b.gameflag(20) = 0;
    framehand(b, p, kFrameGreen);
    b.selslot = 13;
    b.selhand = p;
    placeunit(b, 13, card);
    showinfo(b, 13, card);
    switch (static_cast<int>(b.carddata(card, 0))) {
        case 0:
        case 1: {
            showbutton(b, 0, "召喚");
            int special = 0;
            for (int col = 6; col <= 7; ++col) {
                const int a = b.carddata(card, col);
                if (b.abilitydata(a, 0) == 7) special = a;
            }
            if (special != 0) {
                showbutton(b, 1, "特殊召喚");
                b.gameflag(20) = special;
            }
            showbutton(b, 4, "サクリファイス");
            showbutton(b, 5, "キャンセル");
            break;
        }
        case 2:
            showbutton(b, 0, "使用");
            showbutton(b, 4, "サクリファイス");
            showbutton(b, 5, "キャンセル");
            break;
        case 3:
            showbutton(b, 0, "装備");
            showbutton(b, 4, "サクリファイス");
            showbutton(b, 5, "キャンセル");
            break;
        case 4:
            if (b.carddata(card, 1) != 3) showbutton(b, 0, "セット");
            if (b.carddata(card, 1) != 1) showbutton(b, 1, "リバースセット");
            showbutton(b, 4, "サクリファイス");
            showbutton(b, 5, "キャンセル");
            break;
        default: break;
    }
}

bool hiddenset(const Battle& b, int k) { return b.setzone(k, 1) == 1 && b.setzone(k, 2) != b.turn; }

void showset(Battle& b, int k) {
    if (hiddenset(b, k)) {
        resetcommands(b);
    } else {
        showinfo(b, 13, b.setzone(k, 0));
    }
}

void placeset(Battle& b, int k) {
    const int T = b.turn;
    const int card = b.hand(T, b.selhand);
    if (b.target(k) == 1 && b.setzone(k, 1) == 1) putcard(b, b.setzone(k, 0), b.setzone(k, 2));
    if (b.target(k) == 1) {
        b.wt(T) -= b.carddata(card, 3);
        b.setzone(k, 0) = card;
        b.setzone(k, 1) = b.mode == modereverse ? 1 : 0;
        b.setzone(k, 2) = T;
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
    int saved = b.mode;
    const int card = b.hand(b.turn, p);

    if (b.hand(b.turn, 8) != 0 && p == 7) {
        rotatehand(b, b.turn);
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
            b.selslot = 13;
            placeunit(b, 13, card);
            drawhand(b);
            showinfo(b, 13, card);
            setcommands(b);
            markcrystal(b);
            framehand(b, p, kFrameGreen);
            break;
        case modeattack:
        case modeblock:
            framehand(b, p, kFrameGreen);
            b.selslot = 13;
            placeunit(b, 13, card);
            drawhand(b);
            showinfo(b, 13, card);
            break;
        case modepick:
            resetselect(b);
            showmessage(b, "");
            framehand(b, p, kFrameGreen);
            b.selhand = p;
            b.selslot = 13;
            placeunit(b, 13, card);
            showinfo(b, 13, card);
            showbutton(b, 0, "ＯＫ");
            showbutton(b, 5, " キャンセル ");
            break;
        default: break;
    }
    b.mode = saved;
}

void mycard_DblClick(Battle& b, int index) {
    if (b.mode != modemain) return;
    if (index == 7 && b.hand(b.turn, 8) != 0) return;
    mycard_Click(b, index);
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
            showbutton(b, 5, "キャンセル");
            break;
        case modecrystal:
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
    if (b.mode == modemain && b.carddata(b.setzone(k, 0), 1) == 2 && b.setzone(k, 1) == 1) {
        showbutton(b, 4, "リバース解除");
        b.selhand = k;
    }
}

}  // namespace battle
