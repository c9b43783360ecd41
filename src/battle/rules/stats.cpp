#include "battle/rules/stats.h"

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "runtime/intdiv.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

// The chaos auras of a side (火 .. 土) raise units of their types by 10, never
// the player card.  The rule leaves ng at 0, as its type queries do; they are
// asked only for the auras in play.
int chaosbonus(Battle& b, int slot, const UnitAbilities& abilities) {
    const int side = sideof(slot);
    b.ng = 0;
    if (isplayerslot(slot)) return 0;
    int bonus = 0;
    for (int t = typefire; t <= typeearth; ++t)
        if (b.aura(side, aufirechaos + t - typefire) > 0 && ask::type(b, slot, t, abilities)) bonus += 10;
    return bonus;
}

// The bonus of ab::loyalty from the share of the player card's HP in its MAX
// HP.  Worked in 32 bits; a player card whose MAX HP is 0 gives no share and
// so no bonus.
int leadershare(Battle& b, int side) {
    const int pc = playerslot(side);
    const int hp = b.unit(pc, uhp);
    if (hp == 0) return 0;
    int maxhp = 0;
    getmaxhp(b, pc, maxhp);
    if (maxhp == 0) return 0;
    long long p = rt::Int(static_cast<double>(hp) * 100.0 / maxhp);
    if (p >= 100) return 30;
    if (p >= 75) return 20;
    if (p >= 50) return 10;
    return -20;
}

}  // namespace

void getat(Battle& b, int slot, IntRef value) {
    int v = 0;
    getat(b, slot, v, UnitAbilities(b, slot));
    value = v;
}

void getmaxhp(Battle& b, int slot, IntRef value) {
    int v = 0;
    getmaxhp(b, slot, v, UnitAbilities(b, slot));
    value = v;
}

void getat(Battle& b, int slot, IntRef value, const UnitAbilities& abilities) {
    const int card = b.unit(slot, ucard);
    const int cardat = b.carddata(card, cat);
    I16 v = cardat;
    if (b.gameflag(gfmaxhpasksat) == 1 && cardat == 0) v = 10;

    if (abilities.has(ab::whim)) {
        static constexpr int dice[6] = {0, 5, 10, 15, 20, 30};
        int d = static_cast<int>(rt::Int(rt::Rnd() * 6));
        v += dice[d];
    }

    for (int c = uweapon; c <= uspecial; ++c) {
        const int held = b.unit(slot, c);
        if (held <= 0) continue;
        switch (static_cast<int>(b.unit(slot, umodeof(c)))) {
            case emnormal: {
                int bonus = b.carddata(held, catbonus);
                const int ap = b.actplayer;
                if (b.actslot(ap) == slot && b.actability(ap) == ab::weapondance) bonus *= 2;
                v += bonus;
                break;
            }
            case emcostume:
            case emjunction: v += b.carddata(held, cat); break;
            case emmagicsword: v += b.carddata(held, cswordat); break;
            default: break;
        }
    }

    if (abilities.has(ab::unguardedsword) && b.unit(slot, uarmour) == 0 && b.unit(slot, uweapon) > 0)
        v += b.carddata(b.unit(slot, uweapon), catbonus);

    if (slot >= 0 && slot <= 11) {
        const int side = sideof(slot);
        v += b.atplus(slot, plusturn);
        v += b.atplus(slot, plusnext);
        v += b.atplus(slot, pluslasting);
        if (abilities.has(ab::weaponmaster) && b.carddata(b.unit(slot, uweapon), cslot) > 0) v += 20;
        if (abilities.has(ab::ambush) && b.ailment(slot, alblind) > 0) v += 20;
        if (abilities.has(ab::poisonrage) && b.ailment(slot, alpoison) > 0) v += 20;
        if (abilities.has(ab::travelerbond)) {
            int n = 0;
            scanfield(b, scancountothername, slot, scanwanderer, n);
            v += 10 * n;
        }
        if (abilities.has(ab::loyalty)) v += leadershare(b, side);
        if (b.aura(side, auwyvernwort) > 0 && abilities.has(ab::dragonweedpower)) v += 10;
        v += chaosbonus(b, slot, abilities);
        if (b.effect(slot, efsaver) > 0) v += 20;
        if (b.effect(slot, efberserk) > 0) v += 15;
        if (b.actstatus(slot, asarmouroff) > 0) v += 20;
        if (b.actstatus(slot, asatplus10) > 0) v += 10;
        if (b.actstatus(slot, asplus10) > 0) v += 10;
        if (b.actstatus(slot, asplus20) > 0) v += 20;
        if (b.actstatus(slot, ascharge) > 0) v *= 2;
        if (b.ailment(slot, alfrog) > 0) v = rt::halve(v);
        if (b.ailment(slot, alpyramid) > 0) v = 0;
        if (abilities.has(ab::contrarypower) && cardat < v) v = 2 * cardat - v;
        if (abilities.has(ab::contrary) && b.gameflag(gfmaxhpasksat) == 0) {
            b.gameflag(gfatasksmaxhp) = 1;
            getmaxhp(b, slot, v);
            b.gameflag(gfatasksmaxhp) = 0;
        }
    }
    value = v < 0 ? 0 : static_cast<int>(v);
}

void getmaxhp(Battle& b, int slot, IntRef value, const UnitAbilities& abilities) {
    const int card = b.unit(slot, ucard);
    const int cardhp = b.carddata(card, chp);
    I16 v = cardhp;

    for (int c = uweapon; c <= uspecial; ++c) {
        const int held = b.unit(slot, c);
        if (held <= 0) continue;
        switch (static_cast<int>(b.unit(slot, umodeof(c)))) {
            case emnormal: v += b.carddata(held, chpbonus); break;
            case emcostume:
            case emjunction: v += b.carddata(held, chp); break;
            default: break;
        }
    }

    if (slot >= 0 && slot <= 11) {
        const int side = sideof(slot);
        v += b.hpplus(slot, plusturn);
        v += b.hpplus(slot, plusnext);
        v += b.hpplus(slot, pluslasting);
        if (abilities.has(ab::travelerbond)) {
            int n = 0;
            scanfield(b, scancountothername, slot, scanwanderer, n);
            v += 10 * n;
        }
        v += chaosbonus(b, slot, abilities);
        if (b.aura(side, autreeoflife) > 0 && !isplayerslot(slot)) v += 10;
        if (b.aura(side, auwyvernwort) > 0 && abilities.has(ab::dragonweedpower)) v += 10;
        if (b.actstatus(slot, ascarapace) > 0) v += 10;
        if (b.actstatus(slot, asarmouroff) > 0) v += 10;
        if (b.actstatus(slot, asplus10) > 0) v += 10;
        if (b.actstatus(slot, asplus20) > 0) v += 20;
        if (abilities.has(ab::contrarypower) && cardhp < v) v = 2 * cardhp - v;
        if (abilities.has(ab::contrary) && b.gameflag(gfatasksmaxhp) == 0) {
            b.gameflag(gfmaxhpasksat) = 1;
            getat(b, slot, v);
            b.gameflag(gfmaxhpasksat) = 0;
        }
    }
    value = v < 0 ? 0 : static_cast<int>(v);
}

void getlv(Battle& b, int slot, IntRef value) {
    I16 v = b.carddata(b.unit(slot, ucard), clv);
    if (slot >= 0 && slot <= 11) {
        v += b.lvplus(slot, plusturn);
        v += b.lvplus(slot, plusnext);
        v += b.lvplus(slot, pluslasting);
        if (b.actstatus(slot, asarmouroff) > 0) {
            value = 0;
            return;
        }
    }
    if (v > 100) v = 100;
    if (v < 0) v = 0;
    value = static_cast<int>(v);
}

void damageunit(Battle& b, int slot, int amount) {
    I16& hp = b.unit(slot, uhp);
    if (amount < 0) {
        int maxhp = 0;
        getmaxhp(b, slot, maxhp);
        if (hp <= maxhp) hp -= amount;
    } else {
        hp -= amount;
    }
    if (isplayerslot(slot)) {
        int maxhp = 0;
        getmaxhp(b, slot, maxhp);
        if (hp > maxhp) hp = maxhp;
    }
}

}  // namespace battle
