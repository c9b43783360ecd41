/*
 * Works out where a crystal, a set card or an equipment card may go and leaves the answer in
 * target for the click that follows. Each marker clears its part of target first, so the marks of
 * an earlier question do not survive, and an early return for a cost leaves no mark at all. Target
 * is shared: it means field slots for crystals and equipment but set slots for set cards, so it
 * must be read before another marker runs.
 */
#include "battle/commands/marking.h"

#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/board.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "platform/controls.h"

namespace battle {

namespace {

void refuseword(Battle& b, int slot, int code) {
    // The code is handed on through a local copy, so callers can pass constants and their own
    // value stays as it was.
    int c = code;
    markrefuse(b, slot, c);
}

void showcontrol(platform::Control* c) {
    if (c) c->Visible(true);
}

// Whether the unit in the slot meets restriction code `code` of an equipment
// card (0 and unknown codes: no restriction).
bool meets(Battle& b, int slot, int code) {
    // Codes 11..16 map to unit types 1..6 by taking off 10, so code 13 asks for type 3. Code 4
    // asks for a wounded unit: HP 29 of 30 passes, 30 of 30 does not.
    switch (code) {
        case 1: return sideof(slot) == b.turn;
        case 2: return ask::lv(b, slot) <= 20;
        case 3: return ask::maxhp(b, slot) <= 10;
        case 4: {
            const int m = ask::maxhp(b, slot);
            return b.unit(slot, uhp) < m;
        }
        case 5: return ask::type(b, slot, typefemale);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: return ask::type(b, slot, code - 10);
        default: return true;
    }
}

}  // namespace

void markcrystal(Battle& b) {
    const int T = b.turn;
    showmessage(b, "クリスタルを配置する場所を選択");
    drawfield(b);
    for (int s = 0; s <= 11; ++s) b.target(s) = 0;
    if (auto* l = dynamic_cast<platform::Label*>(ctl(b).command[3])) {
        l->BackColor(platform::kLightGrey);
        l->ForeColor(platform::kBlack);
        l->Caption(capcrystalend);
        l->Visible(true);
    }
    for (b.i = 0; b.i <= 5; b.i += 1) {
        const int s = slotof(T, b.i);
        if (maytakecrystal(b, s)) {
            b.target(s) = 1;
            showcontrol(ctl(b).card[s]);
            framecard(b, s, kFrameYellow);
        }
        // A negative result means there is no refusal word to show for this place.
        const int refusal = crystalrefusal(b, s);
        if (refusal >= 0) refuseword(b, s, refusal);
    }
}

void marksetslot(Battle& b, int card) {
    const int T = b.turn;
    for (int k = 0; k <= 6; ++k) b.target(k) = 0;
    if (b.wt(T) < b.carddata(card, ccost)) {
        showmessage(b, "ＷＴが足りません");
        return;
    }
    if (b.carddata(card, csetkind) == 1) {
        // Slot 3 is common to both sides. The others are T * 4 + 0..2, so side 0 has 0, 1, 2 and
        // side 1 has 4, 5, 6.
        b.target(3) = 1;
    } else {
        for (b.i = 0; b.i <= 2; b.i += 1) {
            const int k = T * 4 + b.i;
            if (b.setzone(k, szcard) == 0 || b.setzone(k, szfacedown) == 1) b.target(k) = 1;
        }
    }
    for (b.i = 0; b.i <= 6; b.i += 1) {
        if (b.target(b.i) != 1) continue;
        platform::Control* c = ctl(b).SetCard[b.i];
        if (!c) continue;
        c->Enabled(true);
        c->Visible(true);
        // An empty slot is filled with yellow; an occupied one only gets an outline, which leaves
        // its card picture visible.
        if (b.setzone(b.i, szcard) == 0) {
            c->BackColor(kFrameYellow);
        } else {
            frameset(b, b.i, kFrameYellow);
        }
    }
    // Must follow the loop, which enables the marked pictures; on a computer turn they are
    // disabled again here.
    lockforcpu(b);
}

void markequip(Battle& b, int card) {
    const int T = b.turn;
    for (int s = 0; s <= 11; ++s) b.target(s) = 0;
    // WT and the waiting player card are tested only in these modes. In any other mode the
    // question is purely whether a unit could wear the card, whatever it costs.
    if (b.mode == modeequip || (b.mode == modemain && b.nodraw == 1)) {
        if (b.wt(T) < b.carddata(card, ccost)) {
            showmessage(b, "ＷＴが足りません");
            return;
        }
        if (b.unit(playerslot(T), uwait) == 1) {
            showmessage(b, "プレイヤーがウェイト状態です");
            return;
        }
    }
    for (int s = 0; s <= 11; ++s) b.target(s) = 1;
    showmessage(b, "装備するユニットの選択");
    b.target(playerslot(0)) = 0;
    b.target(playerslot(1)) = 0;

    const int kind = b.carddata(card, cslot);  // 1 weapon, 2 armour, 3 accessory, 4 job
    for (int s = 0; s <= 11; ++s) {
        if (b.unit(s, ucard) == 0) {
            b.target(s) = 0;
            continue;
        }
        auto refuse = [&](int code) {
            b.target(s) = 0;
            refuseword(b, s, code);
        };
        // A filled column refuses the card, except for a second weapon under dualwield while the
        // armour column is empty.
        if (b.unit(s, heldcolumn(kind)) != 0 &&
            !(kind == 1 && ask::has(b, s, ab::dualwield) && b.unit(s, uarmour) == 0))
            refuse(refuseequipheld);
        if (b.effect(s, efinvisible) > 0) refuse(refuseinvisible);
        if (b.actstatus(s, asjump) > 0) refuse(refusejump);
        // All four restriction columns must hold, so a single failing one refuses the unit.
        for (int col = crestrict1; col <= crestrict4; ++col)
            if (!meets(b, s, b.carddata(card, col))) refuse(refuserestricted);
        int equiplv = 0;
        getequiplv(b, s, equiplv);
        if (equiplv < b.carddata(card, cequipreq) || ask::has(b, s, ab::noequip)) refuse(refuseequiplv);
        // The computer's trials need only the marks in target, so nothing is shown or framed for
        // them.
        if (b.cputurn == 0 && b.mode == modeequip && b.target(s) == 1) {
            showcontrol(ctl(b).card[s]);
            framecard(b, s, kFrameYellow);
        }
    }
}

}  // namespace battle
