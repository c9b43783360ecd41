#include "battle/cpu/valuation.h"

#include <cstring>

#include "battle/rules/abilities.h"
#include "battle/rules/abilityfacts.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/rules/summon.h"
#include "runtime/intdiv.h"

namespace battle {

namespace {

// A product or quotient kept in a 16-bit cell.
int cell(long long v) { return rt::narrow16(v); }

// Worth points by Int(value / 10), 7 and above alike.
constexpr int maxhppoints[8] = {0, 3, 6, 10, 15, 21, 30, 40};
constexpr int atpoints[8] = {0, 1, 3, 6, 10, 15, 21, 30};

int band(int value) {
    int n = value / 10;
    if (n < 0) n = 0;
    if (n > 7) n = 7;
    return n;
}

// What the summon choice counts for a card: printed HP and AT and its bonuses.
int cardscore(Battle& b, int card) {
    int score = b.carddata(card, chp) + b.carddata(card, cat);
    for (const AbilityFacts* f : worthrows())
        if (b.carddata(card, cability1) == f->ability || b.carddata(card, cability2) == f->ability)
            score += f->summonworth;
    if (card == 209 || card == 210 || card == 167) {
        int side = b.turn;
        for (int p = 0; p <= 4; ++p) {
            int c = b.unit(slotof(side, p), ucard);
            if (c <= 0) continue;
            if (card == 209 && b.carddata(c, ctype1) == typewind) score += 20;
            if (card == 210 && b.carddata(c, ctype1) == typefire) score += 20;
            if (card == 167 && b.g->cardtext(c, 0) == "風の旅人") score += 20;
        }
    }
    return score;
}

// The figures of a slot that every board value reads.
using Figures = BlockValueMemo::Figures;

// The worth of figures already asked: the bands and the worth of the
// abilities held (rules/abilityfacts.cpp).
int worthheld(const UnitAbilities& has) {
    int w = 0;
    for (const AbilityFacts* f : worthrows())
        if (f->worth != 0 && has.has(f->ability)) w += f->worth;
    return w;
}

int worthof(int maxhp, int at, const UnitAbilities& has) {
    int w = maxhppoints[band(maxhp)] + atpoints[band(at)];
    // The abilities' part stays as it is while the unit's set does.
    if (const AbilityCache::Set* set = has.set(); set && set->exact) {
        if (!set->worthasked) {
            set->worth = worthheld(has);
            set->worthasked = true;
        }
        return w + set->worth;
    }
    return w + worthheld(has);
}

Figures figures(Battle& b, int slot) {
    Figures f;
    int v = 0;
    // Gathered once: asking AT and MAX HP changes no unit's columns.
    UnitAbilities has(b, slot);
    getat(b, slot, v, has);
    f.at = v;
    getmaxhp(b, slot, v, has);
    f.maxhp = v;
    f.hp = b.unit(slot, uhp);
    f.crystals = b.slotstate(slot, sscrystals);
    f.ready = 1 - b.unit(slot, uwait);
    // The worth asks AT and MAX HP again.  Only the dice of ab::whim make
    // a second answer differ (and draw again); otherwise the first answers
    // stand for it.
    if (has.has(ab::whim)) {
        unitscore(b, slot, v);
        f.worth = v;
    } else {
        f.worth = worthof(f.maxhp, f.at, has);
    }
    return f;
}

// The cells that decide the figures of a unit of places 0..4 whose AT and
// MAX HP formulas (rules/stats.cpp) ask none of the abilities that read
// further (terms plain): its unit row (card, held cards and their modes,
// which decide its abilities and their terms), its crystals,
// modifiers, the statuses the formulas test, the auras of its side they test,
// the exchange flag, and the action that doubles the bonuses of cards held
// normally (whether it does).  The acting side is 0 or 1.
void figureinputs(const Battle& b, int slot, std::int16_t* in) {
    static_assert(sizeof(I16) == 2 && ucard == 0);
    const I16* row = &b.unit(slot, 0);
    std::memcpy(in, row, 26 * sizeof(I16));
    // HP and wait are read on their own.
    in[uhp] = 0;
    in[uwait] = 0;
    auto cell = [](const I16& c) { return static_cast<std::int16_t>(c.get()); };
    in[26] = cell(b.slotstate(slot, sscrystals));
    const I16* at = &b.atplus(slot, 0);
    const I16* hp = &b.hpplus(slot, 0);
    in[27] = cell(at[plusturn]);
    in[28] = cell(at[plusnext]);
    in[29] = cell(at[pluslasting]);
    in[30] = cell(hp[plusturn]);
    in[31] = cell(hp[plusnext]);
    in[32] = cell(hp[pluslasting]);
    const I16* ailment = &b.ailment(slot, 0);
    in[33] = cell(ailment[alfrog]);
    in[34] = cell(ailment[alpyramid]);
    const I16* effect = &b.effect(slot, 0);
    in[35] = cell(effect[efsaver]);
    in[36] = cell(effect[efberserk]);
    const I16* status = &b.actstatus(slot, 0);
    in[37] = cell(status[asarmouroff]);
    in[38] = cell(status[asatplus10]);
    in[39] = cell(status[asplus10]);
    in[40] = cell(status[asplus20]);
    in[41] = cell(status[ascharge]);
    in[42] = cell(status[ascarapace]);
    in[43] = cell(status[aschaos]);
    const int side = sideof(slot);
    const I16* aura = &b.aura(side, 0);
    static_assert(typeearth - typefire == 3);
    for (int t = typefire; t <= typeearth; ++t) {
        in[44 + 2 * (t - typefire)] = cell(effect[eftypeadded(t)]);
        in[45 + 2 * (t - typefire)] = cell(aura[aufirechaos + t - typefire]);
    }
    in[52] = cell(aura[autreeoflife]);
    in[53] = cell(aura[auwyvernwort]);
    in[54] = cell(b.gameflag(gfmaxhpasksat));
    const int ap = b.actplayer;
    in[55] = b.actslot(ap) == slot && b.actability(ap) == ab::weapondance ? 1 : 0;
}

// figures(b, slot) from the memo where the cells that decide them are as
// they were when it kept them.  Asking them leaves ng at 0.
Figures figures(Battle& b, int slot, BlockValueMemo* memo) {
    if (!memo || !b.abilities || (b.actplayer != 0 && b.actplayer != 1)) return figures(b, slot);
    std::int16_t in[BlockValueMemo::inputs];
    figureinputs(b, slot, in);
    BlockValueMemo::Entry& e = memo->slot[slot];
    if (e.valid && std::memcmp(e.in, in, sizeof in) == 0) {
        b.ng = 0;
        Figures f = e.figures;
        f.hp = b.unit(slot, uhp);
        f.ready = 1 - b.unit(slot, uwait);
        return f;
    }
    const Figures f = figures(b, slot);
    // The terms were asked by the formulas just now.
    const AbilityCache::Set& set = b.abilities->find(b, slot);
    e.valid = set.exact && set.at.asked && set.at.safe && set.at.plain && set.hp.asked && set.hp.safe && set.hp.plain;
    if (e.valid) {
        std::memcpy(e.in, in, sizeof in);
        e.figures = f;
    }
    return f;
}

// The player card's HP and the HP printed on its card.
void leader(Battle& b, int side, int& hp, int& cardhp) {
    int slot = playerslot(side);
    hp = b.unit(slot, uhp);
    cardhp = b.carddata(b.unit(slot, ucard), chp);
}

}  // namespace

void unitscore(Battle& b, int slot, IntRef worth) {
    const int maxhp = ask::maxhp(b, slot);
    const int at = ask::at(b, slot);
    worth = worthof(maxhp, at, UnitAbilities(b, slot));
}

void betterunit(Battle& b, int card, int best) {
    summoncheck(b, card, b.turn);
    if (b.ng == 1) {
        b.ng = 0;
        return;
    }
    if (best == 0) {
        b.ng = 1;
        return;
    }
    b.ng = 0;
    if (b.cpuvar1 - b.cpuvar5 <= 0) {
        if (b.carddata(card, clv) < b.carddata(best, clv)) b.ng = 1;
        return;
    }
    int mine = cardscore(b, card);
    int theirs = cardscore(b, best);
    if (mine > theirs) b.ng = 1;
}

int boardvalue(Battle& b, WtTerm wtterm) {
    int own = b.turn;
    int other = 1 - own;
    I16 v = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s);
            v += f.at;
            v += rt::floordiv(cell(f.ready * f.at), 5);
            v += f.maxhp;
            v += rt::floordiv(f.hp, 5);
            v += cell(20 * f.crystals);
            v += cell(5 * f.ready);
            v += f.worth;
        }
        s = slotof(other, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s);
            v -= f.at;
            v -= rt::floordiv(cell(f.ready * f.at), 5);
            v -= f.maxhp;
            v -= rt::floordiv(cell(f.ready * f.maxhp), 5);
            v -= rt::floordiv(f.hp, 5);
            v -= cell(20 * f.crystals);
            v -= cell(5 * f.ready);
            v -= f.worth;
        }
    }
    int hp = 0;
    int cardhp = 0;
    leader(b, own, hp, cardhp);
    v += cell(hp < rt::halve(cardhp) ? hp * 3 : hp * 2);
    leader(b, other, hp, cardhp);
    v -= cell(hp < rt::halve(cardhp) ? hp * 4 : hp * 3);
    if (wtterm == WtTerm::ability) {
        v += rt::floordiv(b.wt(own), 5);
    } else {
        v += rt::halve(cell(3 * b.wt(own)));
    }
    return v;
}

namespace {

int32_t blockvalue(Battle& b, BlockValueMemo* memo) {
    int own = b.turn;
    int other = 1 - own;
    int32_t v = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s, memo);
            v += f.at;
            v += f.maxhp;
            v += cell(30 * f.crystals);
            v += cell(5 * f.ready);
            v += f.worth;
        }
        s = slotof(other, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s, memo);
            v -= f.at;
            v -= f.maxhp;
            v -= rt::floordiv(cell(f.ready * f.maxhp), 5);
            v -= cell(30 * f.crystals);
            v -= cell(10 * f.ready);
            v -= f.worth;
        }
    }
    int hp = 0;
    int cardhp = 0;
    leader(b, own, hp, cardhp);
    v += cell(hp < rt::halve(cardhp) ? hp * 15 : hp * 12);
    leader(b, other, hp, cardhp);
    v -= cell(hp < rt::halve(cardhp) ? hp * 4 : hp * 3);
    v += rt::halve(cell(3 * b.wt(own)));
    return v;
}

}  // namespace

int32_t blockvalue(Battle& b) { return blockvalue(b, nullptr); }

int32_t blockvalue(Battle& b, BlockValueMemo& memo) { return blockvalue(b, &memo); }

}  // namespace battle
