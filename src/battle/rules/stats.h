// The effective AT, MAX HP and LV of a unit, computed afresh on every ask from
// its card, equipment, modifiers, statuses, auras and neighbours; and
// damageunit, the one way damage and healing change a unit's HP.
//
// Slots 0..13; slots 12 and 13 get only the card and equipment terms.  The
// formulas answer through their last argument.  getat may draw a random number
// (ab::whim).  For slots 0..11 getat and getmaxhp clear ng, as the type
// queries of the chaos auras do.
#pragma once

#include <cstdint>
#include <cstring>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"
#include "battle/rules/queries.h"

namespace battle {

// Effective AT, 0 or more.
void getat(Battle& b, int slot, IntRef value);
// Effective MAX HP, 0 or more.
void getmaxhp(Battle& b, int slot, IntRef value);
// The same with the unit's abilities already gathered (a run of questions
// about one unit while its columns stay as they are).
void getat(Battle& b, int slot, IntRef value, const UnitAbilities& abilities);
void getmaxhp(Battle& b, int slot, IntRef value, const UnitAbilities& abilities);
// getat's answer as a value, with the cache's set of the slot known (one that
// answers every question).
int getat(Battle& b, int slot, const AbilityCache::Set& set);
// Whether the unit's MAX HP is 0: getmaxhp(slot) <= 0, with every effect the
// formula has (ng, the dice of ab::contrary's AT).  With a cache of the units'
// abilities in place (AbilityScope) it is decided without the whole formula where the card, held-card and
// modifier terms already pass 0 and nothing after them can subtract.
inline bool nomaxhp(Battle& b, int slot);
// Effective LV, 0..100.
void getlv(Battle& b, int slot, IntRef value);
// HP -= amount; a negative amount heals a unit that is not above its MAX HP
// (uncapped); a player card never ends above its MAX HP.
void damageunit(Battle& b, int slot, int amount);
// The same with the unit's abilities gathered (its MAX HP is asked with them).
void damageunit(Battle& b, int slot, int amount, const UnitAbilities& abilities);

// Works out the MAX HP terms of a cache's set of the slot (the first ask).
void askhpterms(const Battle& b, int slot, const AbilityCache::Set* set);
// nomaxhp by the whole formula.
bool nomaxhpformula(Battle& b, int slot);

inline bool nomaxhp(Battle& b, int slot) {
    // After the modifiers the formula only adds, at most 110 (chaos auras 40,
    // the tree of life, wyvernwort, four action statuses), unless ab::contrary
    // or ab::contrarypower turn it over or ab::travelerbond counts the
    // neighbours (terms->plain).  Each partial sum is kept inside 16 bits, as
    // the formula's.
    if (b.abilities && slot >= 0 && slot <= 11) {
        const AbilityCache::Set& set = b.abilities->find(b, slot);
        const I16* plus = &b.hpplus(slot, plusturn);  // the slot's three rows
        static_assert(sizeof(I16) == 2 && plusnext == plusturn + 1 && pluslasting == plusturn + 2);
        std::uint32_t low = 0;
        std::uint16_t high = 0;
        std::memcpy(&low, plus, 4);
        std::memcpy(&high, plus + 2, 2);
        const std::uint64_t modifiers = low | std::uint64_t(high) << 32;
        // Found above 0 with these modifiers already.
        if (set.hp.abovezero == modifiers) {
            b.ng = 0;  // as the chaos auras' type questions leave it
            return false;
        }
        if (!set.hp.asked) askhpterms(b, slot, &set);
        const AbilityCache::Set::HpTerms& terms = set.hp;
        if (terms.safe && terms.plain && set.exact) {
            const int v1 = terms.card + terms.held + plus[plusturn];
            const int v2 = v1 + plus[plusnext];
            const int v3 = v2 + plus[pluslasting];
            if (v1 >= -32768 && v1 <= 32767 && v2 >= -32768 && v2 <= 32767 && v3 > 0 && v3 <= 32767 - 110) {
                set.hp.abovezero = modifiers;
                b.ng = 0;  // as the chaos auras' type questions leave it
                return false;
            }
        }
    }
    return nomaxhpformula(b, slot);
}

}  // namespace battle
