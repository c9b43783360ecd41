/*
 * Works out how a unit takes an element by turning card resistance, abilities, status effects and
 * types into one resistance code. A signed level is summed first and mapped to a code, and then
 * overrides replace that code in a fixed order, so a later one wins. Field units with an exact
 * ability set take a short path for elements 1 to 9, and everything else goes through the general
 * rule. Both paths hold the same rule, so a change to one belongs in the other too.
 */
#include "battle/rules/resist.h"

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"

namespace battle {

void unitresist(Battle& b, int slot, int element, IntRef result) {
    int code = 0;
    unitresist(b, slot, element, code, UnitAbilities(b, slot));
    result = code;
}

namespace {

// Whether the set holds an ability known to be a number 0..999.
bool held(const AbilityCache::Set& set, int ability) { return (set.bits[ability >> 6] >> (ability & 63) & 1) != 0; }

// The type question with the unit's abilities gathered, or its set of the
// cache.
bool typed(Battle& b, int slot, int t, const UnitAbilities& abilities) { return ask::type(b, slot, t, abilities); }
// Lets fieldresist take either a gathered UnitAbilities or a bare set as its abilities argument.
bool typed(Battle& b, int slot, int t, const AbilityCache::Set& set) {
    return ask::type(b, slot, t, UnitAbilities(set));
}

// The code of a field unit 0..11 whose set answers every question, against
// an element 炎..闇: the rule below with the unit's rows read once and its
// abilities asked as bit tests.
template <class Abilities>
[[gnu::always_inline]] inline int fieldresist(Battle& b, int slot, int element, const AbilityCache::Set& set,
                                              const Abilities& abilities) {
    // The row arithmetic below goes through data() with the slot as given, so the table must have
    // rows up to 11.
    static_assert(decltype(b.unit)::upper0 >= 11);
    // Rows lie end to end, 26 cells each: slot 3 starts at cell 78.
    const int card = b.unit.data()[slot * (decltype(b.unit)::upper1 + 1) + ucard];
    int level = 0;
    switch (static_cast<int>(b.carddata(card, cresist + element))) {
        case 1: level = -1; break;
        case 2: level = 1; break;
        case 3: level = 2; break;
        default: level = 0; break;
    }
    static_assert(decltype(b.effect)::upper0 == 11 && decltype(b.actstatus)::upper0 == 11);
    const I16* effect = b.effect.data() + slot * (decltype(b.effect)::upper1 + 1);
    if (held(set, ab::familymember(ab::weakfire, elfire, element))) --level;
    if (effect[efweakelement(element)] > 0) --level;
    // For darkness the effect and the ability together raise the level only once.
    if (element != eldark) {
        if (effect[efnullelement(element)] > 0) ++level;
    } else if (effect[efnullelement(eldark)] > 0 || held(set, ab::darkslayer)) {
        ++level;
    }
    // The level is a sum, so sources cancel or stack: a weak card (-1) with a nullifying effect
    // (+1) ends at 0, normal, while a null card (1) with the same effect reaches 2 and absorbs.
    int code = level < 0 ? resistweak : level == 0 ? resistnormal : level == 1 ? resistnull : resistabsorb;
    b.ng = 0;
    if (element == elearth && typed(b, slot, typeflying, abilities)) code = resistnull;
    if (element == elpoison && typed(b, slot, typeundead, abilities)) code = resistabsorb;
    // Comes after the types, so a flying unit with its armour off is weak to earth instead of
    // immune.
    if (b.actstatus.data()[slot * (decltype(b.actstatus)::upper1 + 1) + asarmouroff] > 0) code = resistweak;
    // Halves only a code still normal after all overrides; weak, null and absorb stay.
    if (code == resistnormal && held(set, ab::sturdy)) code = resisthalf;
    return code;
}

}  // namespace

void unitresist(Battle& b, int slot, int element, IntRef result, const UnitAbilities& abilities) {
    // Slots 12 and 13, elements outside 1 to 9 and sets that are not exact fall through to the
    // general rule.
    if (const AbilityCache::Set* set = abilities.set();
        set && set->exact && slot >= 0 && slot <= 11 && element >= elfire && element <= eldark) {
        result = fieldresist(b, slot, element, *set, abilities);
        return;
    }
    const int card = b.unit(slot, ucard);

    // Level from the card's column: 0 normal, 1 weak, 2 null, 3 absorb.
    int level = 0;
    // No element and recovery have no card column to read, so they start at level 0.
    if (element != 0 && element != elrecovery) {
        switch (static_cast<int>(b.carddata(card, cresist + element))) {
            case 1: level = -1; break;
            case 2: level = 1; break;
            case 3: level = 2; break;
            default: level = 0; break;
        }
    }
    const bool elemental = element >= elfire && element <= eldark;
    // Asked outside the field check, so this weakness also counts for a previewed card in slot 13.
    if (elemental && abilities.has(ab::familymember(ab::weakfire, elfire, element))) --level;

    const bool onfield = slot >= 0 && slot <= 11;
    if (onfield) {
        if (elemental && b.effect(slot, efweakelement(element)) > 0) --level;
        if (element >= elfire && element <= elpoison && b.effect(slot, efnullelement(element)) > 0) ++level;
        if (element == eldark) {
            bool nullified = b.effect(slot, efnullelement(eldark)) > 0;
            bool ability = abilities.has(ab::darkslayer);
            if (nullified || ability) ++level;
        }
    }

    int code;
    if (level < 0) {
        code = resistweak;
    } else if (level == 0) {
        code = resistnormal;
    } else if (level == 1) {
        code = resistnull;
    } else {
        code = resistabsorb;
    }

    // Types override: the undead absorb recovery and poison, the flying null
    // earth.  The rule leaves ng at 0, as its type queries do; only the one the
    // element needs is asked.
    b.ng = 0;
    if (element == elrecovery && ask::type(b, slot, typeundead, abilities)) code = resistabsorb;
    if (element == elearth && ask::type(b, slot, typeflying, abilities)) code = resistnull;
    if (element == elpoison && ask::type(b, slot, typeundead, abilities)) code = resistabsorb;

    if (onfield) {
        const bool st = element == elailment || element == eleffect;
        if (element == eldeath && abilities.has(ab::deathrefusal)) code = resistnull;
        if (st && abilities.has(ab::indomitable)) code = resistnull;
        const bool armourless = b.actstatus(slot, asarmouroff) > 0;
        // Overwrites the two ability guards above: without armour, death and the ST elements
        // return to normal. Recovery, 13, lies outside both ranges and keeps its code.
        if (armourless && element >= 0 && element <= eldark) code = resistweak;
        if (armourless && element >= eldeath && element <= eleffect) code = resistnormal;
        if (st && b.fieldeffect(sideof(slot), festguardbreak) > 0) code = resistnormal;
    }

    // Placed after the field overrides, so a player card in slot 5 or 11 stays immune to elements
    // 10 to 12 even with its armour off or its guard broken.
    if (element >= eldeath && element <= eleffect && isplayerslot(slot)) code = resistnull;

    if (elemental && code == resistnormal && abilities.has(ab::sturdy)) code = resisthalf;

    result = code;
}

int unitresist(Battle& b, int slot, int element, const AbilityCache::Set& set) {
    // The set itself serves as the abilities argument here, so a UnitAbilities is built only if a
    // type is asked.
    if (set.exact && slot >= 0 && slot <= 11 && element >= elfire && element <= eldark)
        return fieldresist(b, slot, element, set, set);
    int code = 0;
    unitresist(b, slot, element, code, UnitAbilities(set));
    return code;
}

void stresist(Battle& b, IntRef result) {
    const int ap = b.actplayer;
    const int acting = b.actslot(ap);
    const int target = b.actslot(1 - ap);
    // On the same side the resistance is not asked at all, so ng keeps its value and no line is
    // queued.
    if (sideof(target) == sideof(acting)) {
        result = 0;
        return;
    }
    int code = 0;
    unitresist(b, target, eleffect, code);
    result = code;
    if (code > 0) queueline(b, stresistline);
}

}  // namespace battle
