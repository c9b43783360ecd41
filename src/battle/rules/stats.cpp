#include "battle/rules/stats.h"

#include <cstdint>
#include <cstring>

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
[[gnu::noinline]] int chaosauras(Battle& b, int slot, int side, const UnitAbilities& abilities) {
    int bonus = 0;
    for (int t = typefire; t <= typeearth; ++t)
        if (b.aura(side, aufirechaos + t - typefire) > 0 && ask::type(b, slot, t, abilities)) bonus += 10;
    return bonus;
}
// The same with the cache's set of the slot.
[[gnu::noinline]] int chaosauras(Battle& b, int slot, int side, const AbilityCache::Set& set) {
    return chaosauras(b, slot, side, UnitAbilities(set));
}
// Whether a chaos aura of the side of a field slot 0..11 may raise its unit
// (never the player card): the four auras' cells read as one word, with none
// in play (all cells 0) no type is asked.  Leaves ng at 0, as the rule does.
[[gnu::always_inline]] inline bool chaosinplay(Battle& b, int slot, int side) {
    b.ng = 0;
    if (slot == 5 || slot == 11) return false;  // isplayerslot(slot)
    static_assert(sizeof(I16) == 2 && auwaterchaos == aufirechaos + 1 && auwindchaos == aufirechaos + 2 &&
                  auearthchaos == aufirechaos + 3 && typeearth - typefire == 3);
    std::uint64_t cells = 0;
    std::memcpy(&cells, &b.aura(side, aufirechaos), 8);
    return cells != 0;
}
// The bonus of the chaos auras; abilities the unit's gathered abilities or
// its set of the cache.
template <class Abilities>
[[gnu::always_inline]] inline int chaosbonus(Battle& b, int slot, const Abilities& abilities) {
    const int side = slot >= 6 ? 1 : 0;  // sideof(slot)
    return chaosinplay(b, slot, side) ? chaosauras(b, slot, side, abilities) : 0;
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
    // Multiplied before dividing, in floating point, so the share keeps its fraction until Int
    // drops it: HP 149 of 200 is 74.5, becomes 74 and gives 10, not 20.
    long long p = rt::Int(static_cast<double>(hp) * 100.0 / maxhp);
    if (p >= 100) return 30;
    if (p >= 75) return 20;
    if (p >= 50) return 10;
    return -20;
}

// The card and held-card terms of AT and MAX HP from the cache's set of the
// slot (while a cache is in place), worked out at the first ask with the same
// cells the formulas read; null when none are kept or a partial sum of the
// formula could leave 16 bits (the formula then adds term by term).
const AbilityCache::Set::AtTerms* atterms(const Battle& b, int slot, const UnitAbilities& abilities) {
    const AbilityCache::Set* f = abilities.set();
    if (!f) return nullptr;
    AbilityCache::Set::AtTerms& t = f->at;
    if (!t.asked) {
        t.card = b.carddata(b.unit(slot, ucard), cat);
        // The card's AT or the 10 that stands for 0, and the dice of ab::whim.
        long long bound = (t.card < 0 ? -t.card : t.card) + 10 + 30;
        for (int c = uweapon; c <= uspecial; ++c) {
            const int held = b.unit(slot, c);
            if (held <= 0) continue;
            int x = 0;
            switch (static_cast<int>(b.unit(slot, umodeof(c)))) {
                case emnormal:
                    x = b.carddata(held, catbonus);
                    t.normal += x;
                    t.anynormal = true;
                    bound += 2LL * (x < 0 ? -x : x);  // doubled by ab::weapondance
                    continue;
                case emcostume:
                case emjunction: x = b.carddata(held, cat); break;
                case emmagicsword: x = b.carddata(held, cswordat); break;
                default: continue;
            }
            t.other += x;
            bound += x < 0 ? -x : x;
        }
        t.plain = f->exact && !f->has(ab::ambush) && !f->has(ab::contrary) && !f->has(ab::contrarypower) &&
                  !f->has(ab::dragonweedpower) && !f->has(ab::loyalty) && !f->has(ab::poisonrage) &&
                  !f->has(ab::travelerbond) && !f->has(ab::unguardedsword) && !f->has(ab::weaponmaster) &&
                  !f->has(ab::whim);
        t.safe = bound <= 32767;
        t.asked = true;
    }
    return t.safe ? &t : nullptr;
}

}  // namespace

void askhpterms(const Battle& b, int slot, const AbilityCache::Set* f) {
    AbilityCache::Set::HpTerms& t = f->hp;
    t.card = b.carddata(b.unit(slot, ucard), chp);
    long long bound = t.card < 0 ? -t.card : t.card;
    for (int c = uweapon; c <= uspecial; ++c) {
        const int held = b.unit(slot, c);
        if (held <= 0) continue;
        int x = 0;
        switch (static_cast<int>(b.unit(slot, umodeof(c)))) {
            case emnormal: x = b.carddata(held, chpbonus); break;
            case emcostume:
            case emjunction: x = b.carddata(held, chp); break;
            default: continue;
        }
        t.held += x;
        bound += x < 0 ? -x : x;
    }
    t.safe = bound <= 32767;
    t.plain = !f->has(ab::contrary) && !f->has(ab::contrarypower) && !f->has(ab::travelerbond);
    t.asked = true;
}

namespace {

inline const AbilityCache::Set::HpTerms* hpterms(const Battle& b, int slot, const AbilityCache::Set* f) {
    if (!f) return nullptr;
    if (!f->hp.asked) askhpterms(b, slot, f);
    return f->hp.safe ? &f->hp : nullptr;
}

}  // namespace

// Gathers the abilities anew, so this form suits a caller that has just changed the unit's
// columns.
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

namespace {

// A partial sum of a formula fits its 16-bit cell.
constexpr bool fits(int v) { return v >= -32768 && v <= 32767; }

// The row of a field slot 0..11 in a table of the field's slots, for a
// caller that knows the slot is one.
template <class T>
const I16* fieldrow(const T& table, int slot) {
    static_assert(T::upper0 == 11);
    return table.data() + slot * (T::upper1 + 1);
}

// Whether the statuses and ailments a plain AT adds by are all 0 (most
// units): those side by side read as words.
[[gnu::always_inline]] inline bool nostatusterms(const Battle& b, int slot) {
    const I16* effect = fieldrow(b.effect, slot);
    const I16* status = fieldrow(b.actstatus, slot);
    const I16* ailment = fieldrow(b.ailment, slot);
    static_assert(sizeof(I16) == 2 && asarmouroff == asatplus10 + 1 && asplus20 == asplus10 + 1 &&
                  alpyramid == alfrog + 1);
    std::uint32_t pairs[3];
    std::memcpy(&pairs[0], status + asatplus10, 4);
    std::memcpy(&pairs[1], status + asplus10, 4);
    std::memcpy(&pairs[2], ailment + alfrog, 4);
    return (pairs[0] | pairs[1] | pairs[2] | std::uint16_t(effect[efsaver].get()) |
            std::uint16_t(effect[efberserk].get()) | std::uint16_t(status[ascharge].get())) == 0;
}

// A plain AT from the sum v on: the statuses and ailments it adds by, 0 or
// more (the doubling of ascharge checked as the formula's).
[[gnu::noinline]] int statusterms(Battle& b, int slot, int v) {
    const I16* effect = fieldrow(b.effect, slot);
    const I16* status = fieldrow(b.actstatus, slot);
    const I16* ailment = fieldrow(b.ailment, slot);
    if (effect[efsaver] > 0) v += 20;
    if (effect[efberserk] > 0) v += 15;
    if (status[asarmouroff] > 0) v += 20;
    if (status[asatplus10] > 0) v += 10;
    if (status[asplus10] > 0) v += 10;
    if (status[asplus20] > 0) v += 20;
    if (status[ascharge] > 0) {
        I16 doubled = v;
        doubled *= 2;
        v = doubled;
    }
    if (ailment[alfrog] > 0) v = static_cast<int>(rt::halve(v));
    if (ailment[alpyramid] > 0) v = 0;
    return v < 0 ? 0 : v;
}

// A plain AT from the sum v on where a chaos aura of the side is in play.
template <class Abilities>
[[gnu::noinline]] int chaosterms(Battle& b, int slot, int side, int v, const Abilities& abilities) {
    v += chaosauras(b, slot, side, abilities);
    if (nostatusterms(b, slot)) return v < 0 ? 0 : v;
    return statusterms(b, slot, v);
}

// A plain AT, as getat works it out for a unit of slots 0..11 whose terms are
// kept and plain, in two steps.  First the sum of the terms and the
// modifiers: false (nothing asked) where a partial sum could leave 16 bits
// or the statuses could take the sum beyond them (they add at most 135
// before the doubling of ascharge, which is checked as the formula's).
[[gnu::always_inline]] inline bool plainsum(const Battle& b, int slot, const AbilityCache::Set::AtTerms& terms,
                                            int& sum) {
    const I16* plus = fieldrow(b.atplus, slot);  // the slot's three rows
    int v = b.gameflag(gfmaxhpasksat) == 1 && terms.card == 0 ? 10 : terms.card;
    if (terms.anynormal) {
        const int ap = b.actplayer;
        v += b.actslot(ap) == slot && b.actability(ap) == ab::weapondance ? 2 * terms.normal : terms.normal;
    } else {
        v += terms.normal;
    }
    v += terms.other;
    const int v1 = v + plus[plusturn];
    const int v2 = v1 + plus[plusnext];
    sum = v2 + plus[pluslasting];
    // Each sum fits (and the last leaves room for 135) when it lies in
    // 0..65535 once 32768 is added: the first two tested as one.
    const unsigned s1 = static_cast<unsigned>(v1 + 32768), s2 = static_cast<unsigned>(v2 + 32768);
    return (s1 | s2) <= 65535u && static_cast<unsigned>(sum + 32768) <= 65535u - 135;
}
// Then the AT from that sum on, 0 or more (and no more than 32767): the rest
// out of line where a chaos aura or a status is in play, so that the AT of a
// unit without them needs no frame.
template <class Abilities>
[[gnu::always_inline]] inline int plainfrom(Battle& b, int slot, int sum, const Abilities& abilities) {
    if (const int side = slot >= 6 ? 1 : 0; chaosinplay(b, slot, side)) [[unlikely]]
        return chaosterms(b, slot, side, sum, abilities);
    if (nostatusterms(b, slot)) [[likely]]
        return sum < 0 ? 0 : sum;
    return statusterms(b, slot, sum);
}

}  // namespace

namespace {

// getat by the whole formula, term by term.
[[gnu::noinline]] void atformula(Battle& b, int slot, IntRef& value, const UnitAbilities& abilities);

}  // namespace

void getat(Battle& b, int slot, IntRef value, const UnitAbilities& abilities) {
    // A field unit whose terms are kept and plain: the short sum, without the
    // formula's frame.
    if (const AbilityCache::Set* f = abilities.set(); f && f->at.asked && f->at.safe && f->at.plain) {
        if (int sum = 0; slot >= 0 && slot <= 11 && plainsum(b, slot, f->at, sum)) {
            value = plainfrom(b, slot, sum, abilities);
            return;
        }
    }
    atformula(b, slot, value, abilities);
}

namespace {

// getat by the whole formula, as a value.
[[gnu::noinline]] int atformula(Battle& b, int slot, const AbilityCache::Set& set) {
    int v = 0;
    IntRef value(v);
    atformula(b, slot, value, UnitAbilities(set));
    return v;
}

}  // namespace

int getat(Battle& b, int slot, const AbilityCache::Set& set) {
    if (set.at.asked && set.at.safe && set.at.plain && slot >= 0 && slot <= 11)
        if (int sum = 0; plainsum(b, slot, set.at, sum)) return plainfrom(b, slot, sum, set);
    return atformula(b, slot, set);
}

namespace {

void atformula(Battle& b, int slot, IntRef& value, const UnitAbilities& abilities) {
    const int card = b.unit(slot, ucard);
    const AbilityCache::Set::AtTerms* terms = atterms(b, slot, abilities);
    if (terms && terms->plain && slot >= 0 && slot <= 11)
        if (int sum = 0; plainsum(b, slot, *terms, sum)) {
            value = plainfrom(b, slot, sum, abilities);
            return;
        }
    const int cardat = terms ? terms->card : static_cast<int>(b.carddata(card, cat));
    I16 v = cardat;
    const bool plain = terms && terms->plain;
    auto asks = [&](int ability) { return !plain && abilities.has(ability); };
    if (b.gameflag(gfmaxhpasksat) == 1 && cardat == 0) v = 10;

    if (asks(ab::whim)) {
        static constexpr int dice[6] = {0, 5, 10, 15, 20, 30};
        int d = static_cast<int>(rt::Int(rt::Rnd() * 6));
        v += dice[d];
    }

    // ab::weapondance doubles the bonus of every card held normally.
    auto doubled = [&] {
        const int ap = b.actplayer;
        return b.actslot(ap) == slot && b.actability(ap) == ab::weapondance;
    };
    if (terms) {
        const int normal = terms->anynormal && doubled() ? 2 * terms->normal : terms->normal;
        v += normal + terms->other;
    } else {
        for (int c = uweapon; c <= uspecial; ++c) {
            const int held = b.unit(slot, c);
            if (held <= 0) continue;
            switch (static_cast<int>(b.unit(slot, umodeof(c)))) {
                case emnormal: {
                    int bonus = b.carddata(held, catbonus);
                    if (doubled()) bonus *= 2;
                    v += bonus;
                    break;
                }
                case emcostume:
                case emjunction: v += b.carddata(held, cat); break;
                case emmagicsword: v += b.carddata(held, cswordat); break;
                default: break;
            }
        }
    }

    if (asks(ab::unguardedsword) && b.unit(slot, uarmour) == 0 && b.unit(slot, uweapon) > 0)
        v += b.carddata(b.unit(slot, uweapon), catbonus);

    if (slot >= 0 && slot <= 11) {
        const int side = sideof(slot);
        v += b.atplus(slot, plusturn);
        v += b.atplus(slot, plusnext);
        v += b.atplus(slot, pluslasting);
        if (asks(ab::weaponmaster) && b.carddata(b.unit(slot, uweapon), cslot) > 0) v += 20;
        if (asks(ab::ambush) && b.ailment(slot, alblind) > 0) v += 20;
        if (asks(ab::poisonrage) && b.ailment(slot, alpoison) > 0) v += 20;
        if (asks(ab::travelerbond)) {
            int n = 0;
            scanfield(b, scancountothername, slot, scanwanderer, n);
            v += 10 * n;
        }
        if (asks(ab::loyalty)) v += leadershare(b, side);
        if (b.aura(side, auwyvernwort) > 0 && asks(ab::dragonweedpower)) v += 10;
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
        if (asks(ab::contrarypower) && cardat < v) v = 2 * cardat - v;
        if (asks(ab::contrary) && b.gameflag(gfmaxhpasksat) == 0) {
            b.gameflag(gfatasksmaxhp) = 1;
            getmaxhp(b, slot, v);
            b.gameflag(gfatasksmaxhp) = 0;
        }
    }
    value = v < 0 ? 0 : static_cast<int>(v);
}

}  // namespace

namespace {

// MAX HP of a unit of slots 0..11 whose terms are kept and plain and whose set
// answers every question, as getmaxhp works it out, where its modifiers
// leave every partial sum inside 16 bits (after them it adds at most 110).
// False (nothing asked) otherwise.
bool plainmaxhp(Battle& b, int slot, IntRef& value, const UnitAbilities& abilities,
                const AbilityCache::Set::HpTerms& terms) {
    const I16* plus = &b.hpplus(slot, plusturn);  // the slot's three rows
    const int v1 = terms.card + terms.held + plus[plusturn];
    const int v2 = v1 + plus[plusnext];
    const int v3 = v2 + plus[pluslasting];
    if (!fits(v1) || !fits(v2) || !fits(v3) || v3 > 32767 - 110) return false;
    const int side = sideof(slot);
    int v = v3 + chaosbonus(b, slot, abilities);
    const I16* aura = &b.aura(side, 0);
    if (aura[autreeoflife] > 0 && !isplayerslot(slot)) v += 10;
    if (aura[auwyvernwort] > 0 && abilities.has(ab::dragonweedpower)) v += 10;
    const I16* status = &b.actstatus(slot, 0);
    if (status[ascarapace] > 0) v += 10;
    if (status[asarmouroff] > 0) v += 10;
    if (status[asplus10] > 0) v += 10;
    if (status[asplus20] > 0) v += 20;
    value = v < 0 ? 0 : v;
    return true;
}

}  // namespace

void getmaxhp(Battle& b, int slot, IntRef value, const UnitAbilities& abilities) {
    const int card = b.unit(slot, ucard);
    const AbilityCache::Set::HpTerms* terms = hpterms(b, slot, abilities.set());
    if (terms && terms->plain && abilities.set()->exact && slot >= 0 && slot <= 11 &&
        plainmaxhp(b, slot, value, abilities, *terms))
        return;
    const int cardhp = terms ? terms->card : static_cast<int>(b.carddata(card, chp));
    I16 v = cardhp;

    if (terms) {
        v += terms->held;
    } else {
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

bool nomaxhpformula(Battle& b, int slot) {
    int v = 0;
    getmaxhp(b, slot, v);
    return v <= 0;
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

namespace {
// damageunit with the MAX HP asked through maxhp(v).
template <class MaxHp>
void damagewith(Battle& b, int slot, int amount, MaxHp maxhpof) {
    I16& hp = b.unit(slot, uhp);
    if (amount < 0) {
        int maxhp = 0;
        maxhpof(maxhp);
        if (hp <= maxhp) hp -= amount;
    } else {
        hp -= amount;
    }
    if (isplayerslot(slot)) {
        int maxhp = 0;
        maxhpof(maxhp);
        if (hp > maxhp) hp = maxhp;
    }
}
}  // namespace
void damageunit(Battle& b, int slot, int amount) {
    damagewith(b, slot, amount, [&](int& v) { getmaxhp(b, slot, v); });
}
namespace {
// damageunit the whole way (its MAX HP asked with the abilities gathered).
[[gnu::noinline]] void damagegathered(Battle& b, int slot, int amount, const UnitAbilities& abilities);
}  // namespace

void damageunit(Battle& b, int slot, int amount, const UnitAbilities& abilities) {
    // A blow on a player card whose MAX HP terms are kept and plain, that
    // leaves it with no more HP than their sum (see below): the HP lowered,
    // with no MAX HP asked and nothing to cap.  Anything else, an overflow
    // included, goes the whole way.
    if (amount >= 0 && (slot == 5 || slot == 11)) {
        const AbilityCache::Set* set = abilities.set();
        if (set && set->exact && set->hp.asked && set->hp.safe && set->hp.plain) {
            const AbilityCache::Set::HpTerms& terms = set->hp;
            const I16* plus = fieldrow(b.hpplus, slot);
            const int v1 = terms.card + terms.held + plus[plusturn];
            const int v2 = v1 + plus[plusnext];
            const int v3 = v2 + plus[pluslasting];
            I16& hp = b.unit.data()[slot * (decltype(b.unit)::upper1 + 1) + uhp];
            const long long left = static_cast<long long>(hp) - amount;
            // v1 and v2 fit, and v3 fits leaving room for 110, when they lie
            // in 0..65535 (0..65535 - 110) once 32768 is added.
            const unsigned s1 = static_cast<unsigned>(v1 + 32768), s2 = static_cast<unsigned>(v2 + 32768);
            if ((s1 | s2) <= 65535u && static_cast<unsigned>(v3 + 32768) <= 65535u - 110 && left >= -32768 &&
                left <= v3) {
                hp = left;
                b.ng = 0;
                return;
            }
        }
    }
    damagegathered(b, slot, amount, abilities);
}

namespace {
void damagegathered(Battle& b, int slot, int amount, const UnitAbilities& abilities) {
    damagewith(b, slot, amount, [&](int& v) {
        // A player card left with no more HP than the sum of its MAX HP's
        // card, held-card and modifier terms keeps it: every later term of
        // a plain MAX HP only adds (and a player card gets no chaos bonus),
        // so MAX HP is not below it.  Only the ng it leaves, 0, is kept.
        const AbilityCache::Set* set = abilities.set();
        if (amount >= 0 && (slot == 5 || slot == 11) && set && set->exact) {
            if (const AbilityCache::Set::HpTerms* terms = hpterms(b, slot, set); terms && terms->plain) {
                const I16* plus = fieldrow(b.hpplus, slot);
                const int v1 = terms->card + terms->held + plus[plusturn];
                const int v2 = v1 + plus[plusnext];
                const int v3 = v2 + plus[pluslasting];
                if (fits(v1) && fits(v2) && fits(v3) && v3 <= 32767 - 110 && b.unit(slot, uhp) <= v3) {
                    b.ng = 0;
                    v = v3 < 0 ? 0 : v3;  // at most MAX HP, at least the HP left
                    return;
                }
            }
        }
        getmaxhp(b, slot, v, abilities);
    });
}
}  // namespace

}  // namespace battle
