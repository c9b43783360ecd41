#include "battle/combat/action.h"

#include <optional>

#include "battle/combat/power.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/summon.h"
#include "battle/view/board.h"
#include "runtime/random.h"

namespace battle {

namespace {

void clearpending(Battle& b, int first, int last) {
    for (int e = first; e <= last; ++e) {
        b.pendingslot(e) = 0;
        b.pendingability(e) = 0;
    }
}

// The costs of the effect abilities of the three cards chosen for 443.
void pay443(Battle& b, int side) {
    for (int f = gfchosenfirst; f <= gfchosenlast; ++f) {
        const int effect = b.carddata(b.gameflag(f), ceffect);
        b.wt(side) -= b.abilitydata(effect, abwt);
        b.sacrifice(side) -= b.abilitydata(effect, absacrifice);
    }
}

// The probe of the action's element for the responses.  It runs as the strike
// will run it, drawing the same random numbers, but what it spends or queues
// belongs to the strike: the acting unit's charge, the side's certain roll
// and the lines stay as they were.
void probeelement(Battle& b) {
    const int ap = b.actplayer;
    const int actor = b.actslot(ap);
    const I16 keepi = b.i;
    const I16 charge = b.actstatus(actor, ascharge);
    const I16 certain = b.fieldeffect(ap, fecertainroll);
    const I16 pos = b.msgpos;
    const auto lines = b.msglines;
    std::optional<QuietLines> quiet;
    if (b.quietlines) quiet = *b.quietlines;
    abilitypower(b, b.actability(ap), ap);
    b.actstatus(actor, ascharge) = charge;
    b.fieldeffect(ap, fecertainroll) = certain;
    b.msglines = lines;
    if (quiet) *b.quietlines = *quiet;
    b.msgpos = pos;
    b.i = keepi;
}

}  // namespace

void beginaction(Battle& b) {
    {
        const int action = b.actability(b.turn);
        const int code = ask::targetcode(b, action);
        if (code == 32) clearpending(b, 4, 11);
        if (code == 109 || code == 110) clearpending(b, 1, 11);
    }
    {
        const int action = b.actability(b.turn);
        if (action == ab::roulette || action == ab::fatedice) {
            const int drawn = rt::RndInt(2) + ab::starrain;  // ab::starrain or ab::starlance
            b.actability(b.turn) = drawn;
            if (drawn == ab::starrain) {
                // Both hits aim at the target chosen with the action, or at
                // the other side's player card; the strike draws the real
                // target of each.
                const int aim =
                    b.pendingslot(0) > 0 ? static_cast<int>(b.pendingslot(0)) : playerslot(1 - b.actplayer) + 1;
                for (int e = 0; e <= 1; ++e) {
                    b.pendingslot(e) = aim;
                    b.pendingability(e) = ab::starrain;
                }
            } else {
                // The queued target still carries 530 / 531, which would come
                // back as the action when the first target is taken below and
                // strike with no power: it carries the drawn 556 instead.
                for (int e = 0; e <= 11; ++e)
                    if (b.pendingability(e) == ab::roulette || b.pendingability(e) == ab::fatedice)
                        b.pendingability(e) = ab::starlance;
            }
        }
    }
    if (b.actability(b.turn) == ab::triplemagic) pay443(b, b.turn);
    if (b.actability(b.turn) == ab::lifeflame) b.wt(b.turn) -= b.unit(b.actslot(b.turn), uhp);

    for (int s = 0; s <= 11; ++s) b.cutincard(s) = b.unit(s, ucard);

    for (int e = 0; e <= 11; ++e) {
        if (b.pendingslot(e) > 0) {
            b.actslot(1 - b.actplayer) = b.pendingslot(e) - 1;
            b.actability(b.actplayer) = b.pendingability(e);
            b.pendingslot(e) = 0;
            b.pendingability(e) = 0;
            break;
        }
    }

    drawfield(b);
    drawhand(b);

    // One face-down unit of the other side may respond; respond ends the
    // search by setting i to 5.
    for (b.i = 0; b.i <= 4; b.i += 1) {
        const int slot = slotof(1 - b.actplayer, b.i);
        probeelement(b);
        if (b.slotstate(slot, ssaway) != 1) continue;
        bool responded = false;
        auto tryresponse = [&](bool condition, int ability) {
            if (responded || !condition) return;
            b.ng = 0;
            respond(b, slot, ability);
            responded = b.ng == 1;
        };
        const int action = b.actability(b.actplayer);
        tryresponse(action == ab::attack && (b.mode == modefight || b.mode == modedirect), ab::desperateintercept);
        tryresponse(ask::magic(b, b.actability(b.actplayer)), ab::spellsealsword);
        tryresponse(b.element == elfire, ab::fireguard);
        tryresponse(b.element == elice, ab::iceguard);
        tryresponse(b.element == elthunder, ab::thunderguard);
    }

    b.savedmode = b.mode;
    b.mode = moderesolve;
}

void respond(Battle& b, int slot, int ability) {
    const int ap = b.actplayer;
    const int r = 1 - ap;
    const int card = b.unit(slot, ucard);
    const bool unpaid = b.unit(slot, uunpaid) == 1;

    if (unpaid && ask::has(b, slot, ability)) {
        summoncheck(b, card, r);
        b.ng = b.ng == 0 ? 1 : 0;
    }
    if (b.ng == 1) {
        const int lv = unpaid ? static_cast<int>(b.carddata(card, clv)) : 0;
        const int cost = unpaid ? static_cast<int>(b.carddata(card, csacrifice)) : 0;
        if (b.wt(r) < b.abilitydata(ability, abresponsewt) + lv ||
            b.sacrifice(r) < b.abilitydata(ability, absacrifice) + cost)
            b.ng = 0;
    }
    if (b.ng != 1) return;

    b.slotstate(slot, ssaway) = 0;
    b.respslot(0) = slot;
    b.respability(0) = ability;
    if (unpaid) {
        b.wt(r) -= b.carddata(card, clv);
        b.sacrifice(r) -= b.carddata(card, csacrifice);
        b.unit(slot, uunpaid) = 0;
    }
    b.wt(r) -= b.abilitydata(ability, abresponsewt);
    b.sacrifice(r) -= b.abilitydata(ability, absacrifice);
    b.sacrificed(r) = 0;
    b.unit(slot, uwait) = 1;

    if (ability == ab::spellsealsword) b.actability(ap) = 0;
    if (ability == ab::desperateintercept) {
        b.actability(ap) = 0;
        for (b.k = 0; b.k <= 5; b.k += 1)
            if (b.declared(b.k) == ab::attack && b.attacker(b.k) == 1) b.attacker(b.k) = 0;
        b.unit(slot, uhp) = 0;
        b.unit(slot, uowner) = pileremoved;
    }

    b.respslot(1) = b.actslot(ap);
    b.respability(1) = b.actability(ap);
    b.respslot(2) = b.actslot(r);
    b.respability(2) = b.actability(r);

    b.actslot(r) = b.actslot(ap);
    b.actslot(ap) = slot;
    b.actability(r) = 0;
    b.actability(ap) = ability;
    b.i = 5;
}

}  // namespace battle
