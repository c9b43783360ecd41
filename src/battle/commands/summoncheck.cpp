#include "battle/commands/summoncheck.h"

#include <string>

#include "battle/commands/looks.h"
#include "battle/rules/queries.h"
#include "battle/view/message.h"
#include "platform/controls.h"
#include "runtime/text.h"

namespace battle {

namespace {

// Whether the side's draw pile holds the card.
bool indeck(const Battle& b, int side, int card) {
    for (int p = 0; p <= 99; ++p)
        if (b.battledeck(side, p) == card) return true;
    return false;
}

// The extra costs and the condition of a special summon.
void specialcosts(Battle& b, int card, int side) {
    I16& wt = b.gameflag(21);
    I16& sac = b.gameflag(22);
    auto needs = [&](int wanted) {
        if (!indeck(b, b.turn, wanted)) b.gameflag(24) = 1;
    };
    switch (static_cast<int>(b.gameflag(20))) {
        case 372: wt = -20; sac = 1; break;
        case 373: wt = -20; break;
        case 379: wt = -10; sac = 1; break;
        case 381: sac = 3; break;
        case 383: wt = 10; break;
        case 643: wt = 20; break;
        case 648:
            for (int place = 0; place <= 4; ++place) {
                const int s = side * 6 + place;
                if (b.unit(s, ucard) != 0 && b.unit(s, uwait) == 0) wt += 25;
            }
            break;
        case 652: wt = 10; break;
        case 689: wt = 20; sac = 1; needs(200); break;
        case 699: wt = b.carddata(card, 1); needs(card); break;
        case 700: wt = 20; break;
        case 701: wt = 20; sac = 1; needs(431); break;
        case 704: sac = b.sacrifice(b.turn); break;
        case 727: wt = 10; break;
        case 732: wt = 20; sac = 1; break;
        default: break;
    }
}

}  // namespace

void summoncheck(Battle& b, int card, int side) {
    if (card == 0) {
        b.ng = 1;
        return;
    }
    for (int w = 21; w <= 24; ++w) b.gameflag(w) = 0;
    if (b.gameflag(20) > 0) specialcosts(b, card, side);

    bool failed = false;
    for (int c = 12; c <= 17; ++c) {
        int count = 0;
        for (int place = 0; place <= 4; ++place) {
            const int s = side * 6 + place;
            if (b.slotstate(s, 1) != 0) continue;
            int r = 0;
            unithastype(b, s, c - 11, r);
            if (r == 1) ++count;
        }
        int free = 0;
        unithasability(b, playerslot(side), 733, free);
        if (count < b.carddata(card, c) && free != 1) {
            failed = true;
            b.refusecode = 3;
        }
    }
    b.ng = failed ? 1 : 0;

    if (b.g->enemydata(b.g->enemy, 2) == 1 && b.cputurn == 1) b.ng = 0;
    if (b.gameflag(30) == 2) {
        b.ng = 1;
        b.refusecode = 4;
    }
    if (b.gameflag(24) == 1) {
        b.ng = 1;
        b.refusecode = 5;
    }
    if (rt::narrow16(b.carddata(card, 18) + b.gameflag(22)) > b.sacrifice(side)) {
        b.ng = 1;
        b.refusecode = 2;
    }
    if (b.gameflag(8) == 0 && rt::narrow16(b.carddata(card, 1) + b.gameflag(21)) > b.wt(side)) {
        b.ng = 1;
        b.refusecode = b.gameflag(20) > 0 ? 6 : 1;
    }
}

void marksummon(Battle& b) {
    const int card = b.hand(b.turn, b.selhand);
    summoncheck(b, card, b.turn);
    for (int s = 0; s <= 11; ++s) b.target(s) = 0;
    if (b.ng == 0) {
        for (b.i = 0; b.i <= 5; b.i += 1) {
            if (b.mode == modesummon || b.mode == modespecial) {
                showmessage(b, "召喚する場所の選択");
                if (b.unit(b.turn * 6 + b.i, ucard) == 0) b.target(b.turn * 6 + b.i) = 1;
            }
        }
    } else {
        const std::string& name = b.g->cardtext(card, 0);
        switch (static_cast<int>(b.refusecode)) {
            case 1: showmessage(b, "召喚ＷＴが足りません → " + name); break;
            case 2: showmessage(b, "サクリファイスが足りません"); break;
            case 3: showmessage(b, "召喚条件属性が足りません"); break;
            case 4: showmessage(b, "これ以上召喚はできません"); break;
            case 5: showmessage(b, "特殊召喚の条件が揃っていません"); break;
            case 6: showmessage(b, "特殊召喚ＷＴが足りません → " + name); break;
            default: break;
        }
    }
    for (b.i = 0; b.i <= 11; b.i += 1) {
        if (b.target(b.i) != 1) continue;
        platform::Control* c = b.ctl.card[b.i];
        if (!c) continue;
        c->Enabled(true);
        c->BackColor(kFrameYellow);
        if (b.slotstate(b.i, 0) > 0) {
            if (auto* p = dynamic_cast<platform::PictureBox*>(c)) {
                p->Line(2, 2, 15, 15, 0xFFFFFF, platform::BF);
                p->ForeColor(0x000000);
                p->CurrentX(2);
                p->CurrentY(2);
                p->Print(rt::Str(b.slotstate(b.i, 0)) + " ");
            }
        }
    }
    lockforcpu(b);
}

}  // namespace battle
