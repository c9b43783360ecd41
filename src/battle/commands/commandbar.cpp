/*
 * Handles the presses on the command bar. command_Click goes by the caption of the pressed button
 * rather than its index, so one button can stand for different commands as the captions change.
 * The matching row sets the mode and marks the choices, confirms, or steps back. After the rows, a
 * press on buttons 0..2 in main or ability mode also chooses the ability shown there, provided
 * abilitylist is not empty. Stepping back works by replaying clicks on the card concerned, so
 * command_Click, cancelmode and the card clicks can call one another.
 */
#include "battle/commands/commandbar.h"

#include <string>

#include "battle/commands/abilitymenu.h"
#include "battle/commands/checkability.h"
#include "battle/commands/confirm.h"
#include "battle/commands/execcmd.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/looks.h"
#include "battle/commands/marking.h"
#include "battle/commands/summoncheck.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/view/board.h"
#include "battle/view/commandbuttons.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace battle {

using platform::kYellow;

void resetselect(Battle& b) {
    b.mode = modemain;
    clearcommands(b);
    drawfield(b);
    drawhand(b);
    drawsetcards(b);
    // Clearing the front is enough to disarm the ability buttons, since command_Click looks at
    // entry 0 alone. abilitymenu clears the whole list before it fills it again.
    for (int k = 0; k <= 2; ++k) b.abilitylist(k) = 0;
}

// Tells whether the hand of the side in turn is small enough to go on, and shows the reason when
// it is not. It looks at one entry instead of counting: entries start at 0, so a card in entry 7
// is the eighth, and one in entry 10 the eleventh. This holds while the hand has no gaps.
// ab::bighand on the player card raises the limit from 7 to 10.
bool handlimit(Battle& b) {
    const int side = b.turn;
    if (!ask::has(b, playerslot(side), ab::bighand)) {
        if (b.hand(side, 7) != 0) {
            showmessage4(b, "カードが８枚以上あります", "７枚以下になるように処理してください", "", "");
            return false;
        }
    } else if (b.hand(side, 10) != 0) {
        showmessage4(b, "カードが１１枚以上あります", "１０枚以下になるように処理してください", "", "");
        return false;
    }
    return true;
}

// A cancelled prompt also drops the special summon of the hand card (the
// hand card's menu, clicked again below, chooses it anew).
void cancelmode(Battle& b) {
    b.gameflag(gfspecialability) = 0;
    switch (static_cast<int>(b.mode)) {
        case modecrystal: markcrystal(b); break;
        case modeability:
            // The mode returns to main before the click is replayed, so that the click on the
            // acting unit is taken as a fresh selection and not as a target.
            resetcommands(b);
            b.mode = modemain;
            card_Click(b, b.actslot(b.turn));
            break;
        case modeequip:
            // Selects the hand card again and then presses its first button, which brings the
            // player back one step instead of to the main phase.
            mycard_Click(b, b.selhand);
            command_Click(b, 0);
            break;
        case modeitem:
            resetcommands(b);
            b.mode = modemain;
            mycard_Click(b, b.selhand);
            break;
        default: break;
    }
    // Tested after the switch and for every mode: an action begun from a hand card goes back to
    // that card. fromhand is cleared before the click, so the replay starts without it.
    if (b.fromhand > 0) {
        resetcommands(b);
        b.mode = modemain;
        b.fromhand = 0;
        mycard_Click(b, b.selhand);
    }
}

void command_Click(Battle& b, int index) {
    // All buttons lose their colour first, so the yellow set by a row below shows the current
    // command only.
    for (int k = 0; k <= 5; ++k)
        if (ctl(b).command[k]) ctl(b).command[k]->BackColor(platform::SysButtonFace);

    std::string caption;
    // The caption is copied before any row runs, because the rows may change the buttons while the
    // comparisons still need the old text.
    if (index >= 0 && index <= 5)
        if (platform::Label* l = commandbutton(b, index)) caption = l->Caption();
    // The selected hand card, as the rows find it.
    auto card = [&b] { return static_cast<int>(b.hand(b.turn, b.selhand)); };
    auto yellow = [&b, index] {
        if (index >= 0 && index <= 5 && ctl(b).command[index]) ctl(b).command[index]->BackColor(kYellow);
    };

    if (caption == capcancel) {
        resetselect(b);
        showmessage(b, "");
        resetcommands(b);
        b.mode = modemain;
        b.fromhand = 0;
        b.gameflag(gfspecialability) = 0;
    } else if (caption == capcancelback) {
        setcommands(b);
        cancelmode(b);
    } else if (caption == capsummon) {
        drawfield(b);
        b.mode = modesummon;
        // An ordinary summon drops a special one that was pending. The special summon row leaves
        // the flag alone.
        b.gameflag(gfspecialability) = 0;
        marksummon(b);
        yellow();
    } else if (caption == capspecialsummon) {
        drawfield(b);
        b.mode = modespecial;
        marksummon(b);
        yellow();
    } else if (caption == capequip) {
        drawfield(b);
        b.mode = modeequip;
        markequip(b, card());
        yellow();
    } else if (caption == capprev) {
        pageability(b, 0);
    } else if (caption == capnext) {
        pageability(b, 1);
    } else if (caption == capset) {
        drawsetcards(b);
        b.mode = modeset;
        marksetslot(b, card());
        yellow();
    } else if (caption == capreverseset) {
        drawsetcards(b);
        b.mode = modereverse;
        marksetslot(b, card());
        yellow();
    } else if (caption == capunreverse) {
        // selhand is the index into the set zone here, not into the hand.
        b.setzone(b.selhand, szfacedown) = 0;
        drawsetcards(b);
        setcommands(b);
    } else if (caption == capcrystalset || caption == capok) {
        execcmd(b);
    } else if (caption == capcrystalend) {
        b.mode = modemain;
        resetcommands(b);
        drawfield(b);
        drawhand(b);
        showphase(b, "メインフェイズ");
        showmessage(b, "メインフェイズです");
        // The crystal marks are cleared for all six places of the side in turn, its player card
        // included.
        for (int place = 0; place <= 5; ++place) b.slotstate(slotof(b.turn, place), sscrystalgiven) = 0;
    } else if (caption == capattackphase) {
        // With too many cards in hand nothing is confirmed, and the message from handlimit stays
        // on show.
        if (handlimit(b)) confirmcmd(b);
    } else if (caption == capattackersdone || caption == capblockersdone) {
        confirmcmd(b);
    } else if (caption == capsacrifice) {
        showmessage(b, "手札を生贄として処分します");
        b.mode = modesacrifice;
        confirmcmd(b);
    } else if (caption == capstoppick) {
        b.selhand = 8;
        confirmcmd(b);
    } else if (caption == capstopability) {
        b.mode = modeability;
        drawfield(b);
        // Returns to choosing a target for the same ability. useability is set back to it before
        // checkability, which stamps it on each queued hit.
        b.useability = b.actability(b.turn);
        checkability(b, b.selslot, b.abilitydata(b.useability, abtarget));
        shortenmessage(b);
        showability(b, b.actslot(b.turn), b.actability(b.turn));
        const std::string& name = b.g->abilitytext(b.actability(b.actplayer), 0);
        // The button is found by the ability's name, since the window may show it on any of the
        // three. If it has been paged out of view, none is coloured.
        for (int k = 0; k <= 2; ++k)
            if (platform::Label* l = commandbutton(b, k); l && l->Caption() == name) l->BackColor(kYellow);
    } else if (caption == capuse) {
        const int c = card();
        // Leaves its answer in ng and target, which the tests below read before the mode may
        // change.
        markitemtargets(b, c);
        // A card the side cannot pay is refused: its cost message stays and
        // the card's menu stays open, with no user to choose.  So is a card
        // that no unit may use now (every one that could is waiting or has
        // declared an action): there would be nothing to choose.
        bool anyuser = false;
        for (int s = 0; s <= 11; ++s)
            if (b.target(s) == 1) anyuser = true;
        if (b.ng == 1) {
            // The cost message stays.
        } else if (!anyuser) {
            showmessage(b, "使用できるユニットがいません");
        } else {
            b.mode = modeitem;
            showmessage(b, "アイテムを使用するユニットを選んでください");
            // For a card of subtype 0 the player is not asked: the player card of the side in turn
            // is clicked as the user and button 0 pressed at once. The mode must already be
            // modeitem for that click to count as the choice of a user.
            if (b.carddata(c, csubtype) == 0) {
                card_Click(b, playerslot(b.turn));
                command_Click(b, 0);
            }
        }
    }

    // A press of an ability button chooses the ability shown there.
    if ((b.mode == modemain || b.mode == modeability) && index >= 0 && index <= 2 && b.abilitylist(0) > 0)
        chooseability(b, index);
}

}  // namespace battle
