// Short forms of the rule queries for the battle routines, which ask many of
// them in a row: each answers as a value instead of through an argument.  They
// run the queries themselves, with every side effect a query has (the type
// queries and the formulas clear ng; getat may draw a random number).
#pragma once

#include <string>

#include "battle/rules/battle.h"
#include "battle/rules/chance.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"

namespace battle::ask {

inline bool has(const Battle& b, int slot, int ability) { return holdsability(b, slot, ability); }
// Whether the unit has any ability of a family (battle/rules/families.h).
template <class Family>
bool hasany(const Battle& b, int slot, const Family& family) {
    for (const int ability : family)
        if (has(b, slot, ability)) return true;
    return false;
}
inline bool type(Battle& b, int slot, int t) {
    int r = 0;
    unithastype(b, slot, t, r);
    return r == 1;
}
// The same with the unit's abilities already gathered, for a formula that asks
// several questions about one unit.
inline bool type(Battle& b, int slot, int t, const UnitAbilities& abilities) {
    int r = 0;
    unithastype(b, slot, t, r, abilities);
    return r == 1;
}
// The type of a card, wherever it lies (cardhastype: clears ng as well).
inline bool cardtype(Battle& b, int card, int t) {
    int r = 0;
    cardhastype(b, card, t, r);
    return r == 1;
}

inline int at(Battle& b, int slot) {
    int v = 0;
    getat(b, slot, v);
    return v;
}
inline int maxhp(Battle& b, int slot) {
    int v = 0;
    getmaxhp(b, slot, v);
    return v;
}
inline int lv(Battle& b, int slot) {
    int v = 0;
    getlv(b, slot, v);
    return v;
}
// unitresist of an action without an element (element 0), which asks no
// ability and no card column: only a unit on the field without its armour
// (asarmouroff) is weak to it.  Clears ng as unitresist does.
inline int resistnoelement(Battle& b, int slot) {
    static_cast<void>(b.unit(slot, ucard));  // the slot's row, as unitresist reads it
    b.ng = 0;
    if (slot < 0 || slot > 11) return resistnormal;
    return b.actstatus(slot, asarmouroff) > 0 ? resistweak : resistnormal;
}
inline int resist(Battle& b, int slot, int element) {
    if (element == 0) return resistnoelement(b, slot);
    int r = 0;
    unitresist(b, slot, element, r);
    return r;
}
namespace detail {
inline int resistwith(Battle& b, int slot, int element, const AbilityCache::Set* set) {
    int r = 0;
    if (set) unitresist(b, slot, element, r, UnitAbilities(*set));
    else unitresist(b, slot, element, r);
    return r;
}
inline void damagewith(Battle& b, int slot, int amount, const AbilityCache::Set* set) {
    if (set) return damageunit(b, slot, amount, UnitAbilities(*set));
    damageunit(b, slot, amount);
}
}  // namespace detail
// The same with a memo that may hold the unit's abilities (no card or held
// card has changed since it looked them up).
inline int resist(Battle& b, int slot, int element, AbilityMemo& m) {
    if (element == 0) return resistnoelement(b, slot);
    return detail::resistwith(b, slot, element, m.setof(slot));
}
// The same with a routine's questions about the unit through the memo.
inline int resist(Battle& b, MemoSlot& q, int element) {
    if (element == 0) return resistnoelement(b, q.slot());
    return detail::resistwith(b, q.slot(), element, q.set());
}
// damageunit with a memo that may hold the unit's abilities (as for resist),
// asked only where the MAX HP is asked.
inline void damage(Battle& b, int slot, int amount, AbilityMemo& m) {
    if (amount < 0 || isplayerslot(slot)) return detail::damagewith(b, slot, amount, m.setof(slot));
    b.unit(slot, uhp) -= amount;  // damageunit of a blow on a unit, which asks no MAX HP
}
inline void damage(Battle& b, MemoSlot& q, int amount) {
    const int slot = q.slot();
    if (amount < 0 || isplayerslot(slot)) return detail::damagewith(b, slot, amount, q.set());
    b.unit(slot, uhp) -= amount;
}
// The same queries for a caller in the middle of a refusal: the formulas and
// the type query clear ng, these give it back as it was before the question.
inline int atkeepng(Battle& b, int slot) {
    const int keep = b.ng;
    const int v = at(b, slot);
    b.ng = keep;
    return v;
}
inline int maxhpkeepng(Battle& b, int slot) {
    const int keep = b.ng;
    const int v = maxhp(b, slot);
    b.ng = keep;
    return v;
}
inline bool typekeepng(Battle& b, int slot, int t) {
    const int keep = b.ng;
    const bool r = type(b, slot, t);
    b.ng = keep;
    return r;
}
// A roll of the percentage: true with that chance (a working copy is passed).
inline bool roll(Battle& b, int percent) { return rolls(b, percent); }
inline int scan(Battle& b, int mode, int slot, int value) {
    int r = 0;
    scanfield(b, mode, slot, value, r);
    return r;
}

// Columns of an ability.
inline int timing(const Battle& b, int ability) { return b.abilitydata(ability, abtiming); }
inline int targetcode(const Battle& b, int ability) { return b.abilitydata(ability, abtarget); }
inline int scope(const Battle& b, int ability) { return b.abilitydata(ability, abscope); }
inline bool magic(const Battle& b, int ability) { return b.abilitydata(ability, abkind) == abmagic; }
inline bool physical(const Battle& b, int ability) { return b.abilitydata(ability, abkind) == abphysical; }

// Names.
inline const std::string& cardname(const Battle& b, int slot) { return b.g->cardtext(b.unit(slot, ucard), 0); }
inline const std::string& abilityname(const Battle& b, int ability) { return b.g->abilitytext(ability, 0); }

}  // namespace battle::ask
