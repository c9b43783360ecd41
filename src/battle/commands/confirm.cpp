/*
 * Builds the prompt for the pending command out of mode and selslot. Old buttons and frames are
 * cleared first, then the marking routine of the mode runs again, so the answer rests on the
 * present state and not on marks from an earlier click. Where a slot is involved, its target mark
 * decides whether a confirm button appears. The button's press reaches execcmd, which branches on
 * the same mode.
 */
#include "battle/commands/confirm.h"

#include "battle/commands/checkability.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/looks.h"
#include "battle/commands/marking.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "battle/view/message.h"

namespace battle {

namespace {

// checkability has to come first: it fills both target and pendingslot, which the frames and the
// confirm button below depend on.
void abilityframes(Battle& b) {
    const int A = b.actability(b.turn);
    const int C = b.abilitydata(A, abtarget);
    b.useability = A;
    checkability(b, b.actslot(b.turn), C);
    if (b.mode == modetarget) framecard(b, b.actslot(1 - b.turn), kFrameRed, kFrameOrange);
    framecard(b, b.selslot, kFrameRed);
    const int other = slotof(1 - b.turn, 0);
    const int own = slotof(b.turn, 0);
    for (int s = 0; s <= 11; ++s) {
        // pendingslot holds the slot plus 1, so 0 means no queued hit and 7 frames slot 6.
        if (b.pendingslot(s) > 0) framecard(b, b.pendingslot(s) - 1, kFrameRed);
        if (b.mode != modeability || b.unit(s, ucard) <= 0) continue;
        // These codes frame a whole group of occupied slots: 37 takes both sides without the
        // player cards, 6 the opposing places 0 to 4, 14 the acting side's. With turn 0, code 6
        // covers slots 6 to 10 and code 14 slots 0 to 4.
        if (C == 37 && s != playerslot(0) && s != playerslot(1)) framecard(b, s, kFrameRed);
        if (C == 6 && s >= other && s <= other + 4) framecard(b, s, kFrameRed);
        if (C == 14 && s >= own && s <= own + 4) framecard(b, s, kFrameRed);
    }
    if (b.target(b.selslot) == 1) showbutton(b, 0, capok);
}

}  // namespace

void confirmcmd(Battle& b) {
    const int mode = b.mode;
    // These modes end a phase and concern no single slot, so selslot, which may be left from an
    // earlier command, is not shown.
    if (mode == modemain || mode == modeattack || mode == modeblock) {
        resetcommands(b);
    } else if (b.unit(b.selslot, ucard) != 0) {
        showinfo(b, b.selslot, b.unit(b.selslot, ucard));
    }
    clearcommands(b);
    drawfield(b);
    drawhand(b);

    switch (mode) {
        case modemain:
            showmessage(b, "メインフェイズを終了　攻撃フェイズに移行します");
            // Up to and including turn 3 the longer text is shown after the one above, and the
            // confirm button is offered all the same.
            if (b.turncount <= 3)
                showmessage4(b, "３ターンが経過していないので攻撃フェイズおよび",
                             "　防御フェイズは飛ばされて相手のターンに移行します", "", "");
            showbutton(b, 0, capok);
            break;
        case modecrystal:
            framecard(b, b.selslot, kFrameRed);
            if (b.target(b.selslot) == 1) showbutton(b, 0, capcrystalset);
            break;
        case modeability:
        case modetarget: abilityframes(b); break;
        case modeequip: {
            const int card = b.hand(b.turn, b.selhand);
            markequip(b, card);
            framecard(b, b.selslot, kFrameRed);
            if (b.target(b.selslot) != 0) {
                showbutton(b, 0, capok);
            } else {
                // With no mark on the slot the panel turns from the unit to the equipment card
                // itself.
                showinfo(b, previewslot, card);
            }
            break;
        }
        case modeattack:
            showmessage4(b, "攻撃ユニット選択を終了", "　相手の防御フェイズに移行します", "", "");
            showbutton(b, 0, capok);
            break;
        case modeblock:
            showmessage4(b, "防御フェイズを終了　バトルを開始します", "防御を選択しなかった攻撃ユニットの攻撃は",
                         "全てプレイヤーが受けます", "");
            showbutton(b, 0, capok);
            break;
        case modesacrifice:
            showmessage(b, "カードを生贄として処分してしまいます");
            showbutton(b, 0, capok);
            break;
        case modepick:
            showmessage(b, "カード選択を止めてしまいますよろしいですか？");
            showbutton(b, 0, capok);
            break;
        case modeitem:
            markitemtargets(b, b.hand(b.turn, b.selhand));
            framecard(b, b.selslot, kFrameRed);
            if (b.target(b.selslot) == 1) showbutton(b, 0, capok);
            break;
        default: break;
    }
    // Added after the switch, so a refused command can still be left. This caption leads to
    // cancelmode and thereby back to the menu.
    showbutton(b, 5, capcancelback);
}

}  // namespace battle
