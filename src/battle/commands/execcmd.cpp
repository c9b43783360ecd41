/*
 * Carries out the command the player confirmed, chosen by the battle's mode. The phase steps hand
 * over to one another: attackphase leaves modeattack, blockphase passes the turn to the defender
 * and leaves modeblock, and fightsstart leaves modefight. Crystals, equipment and sacrifices work
 * on what earlier clicks left in selslot, selhand and the target marks. Abilities, second targets,
 * users of hand cards and picks go on to other functions, and a mode without a case changes
 * nothing.
 */
#include "battle/commands/execcmd.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/commands/abilityexec.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/looks.h"
#include "battle/commands/marking.h"
#include "battle/commands/pickresult.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/families.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"
#include "platform/controls.h"

namespace battle {

namespace {

const std::string& nameof(const Battle& b, int card) { return b.g->cardtext(card, 0); }

// After a command of the computer the clock pauses before its next step.
void cpupause(Battle& b) {
    if (b.cputurn == 1) {
        b.timermode = timerwait;
        b.i = 0;
    }
}

// Whether a unit on places 0..4 of the side is ready.
bool anyready(const Battle& b, int side) {
    // Place 5, the player card, is left out, so a side with only its player card ready counts as
    // having nobody ready.
    for (int p = 0; p <= 4; ++p) {
        const int s = slotof(side, p);
        if (b.unit(s, ucard) > 0 && b.unit(s, uwait) == 0) return true;
    }
    return false;
}

// Sets up the starting attackers on places 0..5 before the mode changes. The order inside the loop
// matters: a declared charge clears uwait after the waitsatattack family has set it, so such a
// unit still ends up as an attacker, while a waiting unit that merely must attack does not.
void attackphase(Battle& b) {
    b.gameflag(gfacted) = 1;
    showphase(b, "攻撃フェイズ");
    for (int p = 0; p <= 5; ++p) {
        const int s = slotof(b.actplayer, p);
        if (ask::has(b, s, families::waitsatattack)) b.unit(s, uwait) = 1;
        bool must = b.effect(s, efrunaway) > 0 || b.effect(s, efberserk) > 0 || ask::hasany(b, s, families::mustattack);
        if (b.declared(p) > 0) {
            must = true;
            b.unit(s, uwait) = 0;
        }
        b.attacker(p) = must && b.unit(s, uwait) == 0 ? 1 : 0;
    }
    b.mode = modeattack;
    drawfield(b);
    drawhand(b);
    resetcommands(b);
    showmessage4(b, "攻撃（アタック）を行うユニットをクリックしてください",
                 "枠の色が変化しているユニットがアタックに参加します", "", "");
    // endflag becomes 10 when no unit on places 0..4 can act, otherwise 0. A mark given to place 5
    // in the loop above does not count here.
    b.endflag = anyready(b, b.turn) ? 0 : 10;
}

// b.turn changes its meaning halfway through. Up to the flip it is the attacking side, which is
// why the loss of 10 AT for a battlemaniac that stays out comes first; after it b.turn is the
// defender and the attackers are reached through 1 - b.turn.
void blockphase(Battle& b) {
    for (int p = 0; p <= 5; ++p) {
        const int s = slotof(b.turn, p);
        if (ask::has(b, s, ab::battlemaniac) && b.attacker(p) == 0) b.atplus(s, pluslasting) -= 10;
    }
    b.turn = 1 - b.turn;
    showphase(b, "防御フェイズ");
    bool attacks = false;
    for (int p = 0; p <= 5; ++p) {
        b.blocker(p) = 0;
        if (b.attacker(p) == 1) {
            attacks = true;
            b.slotstate(slotof(1 - b.turn, p), ssaway) = 0;
            // An attacker without a chosen charge gets the plain attack, so declared is nonzero
            // for every attacking place from here on.
            if (b.declared(p) == 0) b.declared(p) = ab::attack;
        }
    }
    b.blockstate = 0;
    b.mode = modeblock;
    // Side 1 defends as the computer, and its turn disables the command buttons; for side 0 they
    // are enabled again.
    if (b.turn == 1) {
        b.cputurn = 1;
    } else {
        b.cputurn = 0;
        b.nodraw = 0;
    }
    for (platform::Control* c : ctl(b).command)
        if (c) c->Enabled(b.cputurn != 1);
    drawfield(b);
    drawhand(b);
    resetcommands(b);
    showmessage4(b, "アタックをしてくる相手をクリックした後", "そのアタックを防御したいユニットをクリックしてください",
                 "ユニットを囲む枠の色が同じユニット同士がバトルします",
                 "防御ユニットを２度クリックするとキャンセルとなります");
    // 0 needs both an attack to answer and a ready unit to answer it; if either is lacking the
    // flag is 10.
    b.endflag = attacks && anyready(b, b.turn) ? 0 : 10;
}

// b.turn is still the defender here, so the occupied places counted below belong to the attacking
// side.
void fightsstart(Battle& b) {
    b.mode = modefight;
    b.unitcursor = 0;
    int attackers = 0;
    for (int p = 0; p <= 5; ++p)
        if (b.attacker(p) > 0) ++attackers;
    b.gameflag(gfattackers) = attackers;
    // Starts at -1, so the stored number is one less than the occupied places: four occupied
    // places give 3.
    int occupied = -1;
    for (int p = 0; p <= 5; ++p)
        if (b.unit(slotof(1 - b.turn, p), ucard) > 0) ++occupied;
    b.gameflag(gfattackcards) = occupied;
}

void crystal(Battle& b) {
    const int s = b.selslot;
    b.wt(b.turn) -= 10;
    if (b.target(s) == 1) {
        b.slotstate(s, sscrystals) += 1;
        b.slotstate(s, sscrystalgiven) = 1;
        b.slotstate(s, ssaway) = 0;
        showinfo(b, s, b.unit(s, ucard));
    }
    // The mode is not changed, so the bar and the marks are renewed for a possible next crystal
    // with 10 WT less.
    setcommands(b);
    markcrystal(b);
    drawfield(b);
    playsound(b, 5);
}

// Maximum HP is measured before and after the card goes on, and the difference is passed to
// damageunit. From 50 to 70 that is a damage of -20; from 50 to 40 it is 10, which can knock the
// unit out. The loops that follow deal with such losses.
void equip(Battle& b) {
    const int T = b.turn;
    const int E = b.hand(T, b.selhand);
    const int k = b.carddata(E, cslot);
    const int U = b.selslot;

    b.gameflag(gfequipped) = 1;
    for (int n = 0; n <= 2; ++n) b.msglines(n).clear();
    if (b.target(U) == 1) {
        if (ask::has(b, U, ab::quickdraw) && k == 1) b.unit(U, uwait) = 0;
        int c = heldcolumn(k);
        // A dual wielder that already holds a weapon takes the second one in its empty armour
        // column; otherwise the new card goes to the usual column for its kind.
        if (k == 1 && b.unit(U, uweapon) != 0 && ask::has(b, U, ab::dualwield) && b.unit(U, uarmour) == 0) c = uarmour;
        if (b.carddata(E, cgrant1) == ab::fastdraw || b.carddata(E, cgrant2) == ab::fastdraw) b.unit(U, uwait) = 0;
        const int M = ask::maxhp(b, U);
        b.unit(U, c) = E;
        b.unit(U, umodeof(c)) = 0;
        b.unit(U, upileof(c)) = T;
        b.wt(T) -= b.carddata(E, ccost);
        b.msglines(0) = nameof(b, b.unit(U, ucard)) + "は" + nameof(b, E) + "装備！";
        b.hand(T, b.selhand) = 0;
        damageunit(b, U, M - ask::maxhp(b, U));
        packhand(b, T);
        // Equipping uses up the player card's readiness.
        b.unit(playerslot(T), uwait) = 1;
    } else if (b.ng == 0) {
        showinfo(b, previewslot, E);
    }

    for (int s = 0; s <= 11; ++s) {
        if (b.unit(s, ucard) == 0) continue;
        // A unit whose maximum has dropped to 0 also gets HP 0, so the loops below need to test
        // uhp only.
        if (b.unit(s, uhp) <= 0 || ask::maxhp(b, s) <= 0) b.unit(s, uhp) = 0;
    }
    // The lines of a unit the equipment knocks out are written before the
    // removal, which empties the queue for its own lines; the box shows them.
    for (int s = 0; s <= 11; ++s) {
        if (b.unit(s, ucard) == 0 || b.unit(s, uhp) > 0) continue;
        const std::string& name = nameof(b, b.unit(s, ucard));
        b.msglines(1) = name + "は装備アイテムで戦闘不能！";
        b.msgpos += 1;
        if (b.unit(s, uowner) == pileremoved) {
            b.msglines(2) = name + "は消滅してしまった！";
            b.msgpos += 1;
        } else if (b.effect(s, efreraise) > 0) {
            b.msglines(2) = "しかしリレイズで復活！";
            b.msgpos += 1;
        }
    }
    const std::string shown[3] = {b.msglines(0), b.msglines(1), b.msglines(2)};
    for (int s = 0; s <= 11; ++s)
        if (b.unit(s, ucard) != 0 && b.unit(s, uhp) <= 0) unitdeath(b, s);

    resetselect(b);
    resetcommands(b);
    showmessage4(b, shown[0], shown[1], shown[2], "");
    // The equipped unit may itself have been removed just above, so its slot is checked before it
    // is shown.
    if (b.unit(U, ucard) != 0) showinfo(b, U, b.unit(U, ucard));
    cpupause(b);
}

// Besides counting the sacrifice, keeps one card from each of three groups of spell names in the
// gfchosen flags. A spell of the first group followed by one of the second leaves both remembered;
// a card outside the groups clears them all. The card number is read before the hand place is
// emptied.
void sacrificecard(Battle& b) {
    const int T = b.turn;
    const int S = b.hand(T, b.selhand);
    // No sacrifice is pending, either at first or because a summon has used it up, so cards
    // remembered from an earlier series are forgotten.
    if (b.sacrificed(T) == 0)
        for (int w = gfchosenfirst; w <= gfchosenlast; ++w) b.gameflag(w) = 0;
    b.sacrificed(T) = S;
    b.hand(T, b.selhand) = 0;
    packhand(b, T);
    b.sacrifice(T) += 1;
    // With this ability on the player card the count goes back to 0 after each sacrifice.
    if (ask::has(b, playerslot(T), ab::elementtranscend)) b.sacrifice(T) = 0;
    resetselect(b);
    resetcommands(b);
    const std::string& name = nameof(b, S);
    showmessage(b, name + "をサクリファイス！");
    if (name == "ファイア" || name == "ファイラ" || name == "ファイガ") {
        b.gameflag(gfchosen1) = S;
    } else if (name == "ブリザド" || name == "ブリザラ" || name == "ブリザガ") {
        b.gameflag(gfchosen2) = S;
    } else if (name == "サンダー" || name == "サンダラ" || name == "サンダガ") {
        b.gameflag(gfchosen3) = S;
    } else {
        for (int w = gfchosenfirst; w <= gfchosenlast; ++w) b.gameflag(w) = 0;
    }
    cpupause(b);
}

}  // namespace

void execcmd(Battle& b) {
    switch (static_cast<int>(b.mode)) {
        case modemain: attackphase(b); break;
        case modecrystal: crystal(b); break;
        case modeability: execability(b); break;
        case modeequip: equip(b); break;
        case modeattack: blockphase(b); break;
        case modeblock: fightsstart(b); break;
        case modesacrifice: sacrificecard(b); break;
        case modepick: pickresult(b); break;
        case modetarget: execsecond(b); break;
        case modeitem: execuser(b); break;
        default: break;
    }
}

}  // namespace battle
