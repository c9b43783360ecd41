#include "battle/cpu/valuation.h"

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
struct Figures {
    int at = 0, maxhp = 0, hp = 0, crystals = 0, ready = 0, worth = 0;
};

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

int32_t blockvalue(Battle& b) {
    int own = b.turn;
    int other = 1 - own;
    int32_t v = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s);
            v += f.at;
            v += f.maxhp;
            v += cell(30 * f.crystals);
            v += cell(5 * f.ready);
            v += f.worth;
        }
        s = slotof(other, p);
        if (b.unit(s, ucard) > 0) {
            Figures f = figures(b, s);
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

}  // namespace battle
