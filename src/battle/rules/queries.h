// The small questions every battle rule asks about a unit: its abilities,
// types, neighbours, whether it may use an ability now, its equip level; and
// the rebuild of the aura table from the units in play.
//
// Each answers through its last argument.  The type queries set ng to 0, and so
// does scanfield in the modes that ask them.  Slots are 0..13 unless said.
#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/codes.h"
#include "battle/rules/intref.h"

namespace battle {

// 1 if the unit in the slot has the ability: on its card (cability1,
// cability2), on a held card in unit columns uweapon..ujob (cgrant1, cgrant2,
// any equip mode), or through the card in uspecial by its equip mode (1 its
// cspecial, 2/3/4/10 the held unit's ACTION abilities, 7 a magic sword's
// cswordability).
void unithasability(const Battle& b, int slot, int ability, IntRef result);

// The facts of the unit row in a slot 0..13 (abilities, printed types) while
// the computer plans (nodraw 1), gathered at the first question about the row
// and kept while it stays as it is; null while nodraw is 0 (the cache is then
// let go, so that it never outlives the tables it was gathered from).  The
// slot is bounds-checked as every question about a unit is.
const UnitFacts& gatherfacts(const Battle& b, int slot, const UnitRowKey& key);
// The kept facts of the slot's row while nodraw is 1.
inline const UnitFacts& keptfacts(const Battle& b, int slot) {
    const I16* row = &b.unit(slot, 0);
    if (const UnitFacts* f = b.unitfacts.find(slot, row)) return *f;
    return gatherfacts(b, slot, UnitRowKey::of(row));
}
inline const UnitFacts* plannedfacts(const Battle& b, int slot) {
    if (b.nodraw == 1) return &keptfacts(b, slot);
    if (b.unitfacts.used()) b.unitfacts.clear();
    return nullptr;
}

// holdsability from the unit's columns and the card table, without kept facts.
bool gatheredability(const Battle& b, int slot, int ability);

// The same answer as a value, for the routines that ask it by the dozen.
inline bool holdsability(const Battle& b, int slot, int ability) {
    if (b.nodraw == 1) {
        if (ability >= 0 && ability <= 999) return keptfacts(b, slot).has(ability);
    } else if (b.unitfacts.used()) {
        b.unitfacts.clear();
    }
    return gatheredability(b, slot, ability);
}

// The abilities of the unit in a slot, gathered once for a run of questions
// about one unit (the formulas ask a dozen): has(a) answers as
// unithasability(slot, a) while the unit's columns stay as they were.  While
// the computer plans they are the slot's kept facts.
class UnitAbilities {
public:
    UnitAbilities(const Battle& b, int slot) : facts_(plannedfacts(b, slot)) {
        if (!facts_) gather(b, slot);
    }
    bool has(int ability) const {
        if (facts_ && ability >= 0 && ability <= 999) return facts_->has(ability);
        for (const int a : *this)
            if (a == ability) return true;
        return false;
    }
    // The abilities gathered, as found (a number may come twice).
    const int* begin() const { return facts_ ? facts_->list : list_; }
    const int* end() const { return facts_ ? facts_->list + facts_->count : list_ + count_; }
    // The kept facts of the row while the computer plans, else null.
    const UnitFacts* facts() const { return facts_; }

private:
    void gather(const Battle& b, int slot);
    const UnitFacts* facts_ = nullptr;
    int count_ = 0;
    int list_[12];
};

// Neighbour flags and counts for a slot 0..11 (mode 0..8).
void scanfield(Battle& b, int mode, int slot, int value, IntRef result);

// Rebuilds aura from the cards of slots 0..11.
void updateaura(Battle& b);

// 1 if the unit in slot 0..11 may use the ability now.
void canuse(const Battle& b, int slot, int ability, IntRef result);

// Equip level 0..3 (0 none, 1 C, 2 B, 3 A).
void getequiplv(const Battle& b, int slot, IntRef result);

// 1 if the unit counts as having the type; sets ng to 0.
void unithastype(Battle& b, int slot, int type, IntRef result);

// The same, with the unit's abilities already gathered (a formula that asks
// several questions about one unit).
void unithastype(Battle& b, int slot, int type, IntRef result, const UnitAbilities& abilities);

// 1 if one of the card's type columns holds the type; sets ng to 0.
void cardhastype(Battle& b, int card, int type, IntRef result);

}  // namespace battle
