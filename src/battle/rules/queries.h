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

// The same answer as a value, for the routines that ask it by the dozen.
inline bool holdsability(const Battle& b, int slot, int ability) {
    // Each row is looked up (and its bounds checked) once; the columns asked
    // lie inside it.  Every check is made, as each may stop on a bad card.
    const I16* row = &b.unit(slot, 0);
    const int card = row[ucard];
    const I16* printed = &b.carddata(card, 0);
    bool r = false;
    if (printed[cability1] == ability || printed[cability2] == ability) r = true;
    if (card > 0) {
        for (int c = uweapon; c <= ujob; ++c) {
            const int held = row[c];
            if (held > 0) {
                const I16* h = &b.carddata(held, 0);
                if (h[cgrant1] == ability || h[cgrant2] == ability) r = true;
            }
        }
    }
    const int special = row[uspecial];
    if (special > 0) {
        const I16* sp = &b.carddata(special, 0);
        switch (static_cast<int>(row[umodeof(uspecial)])) {
            case emstock:
                if (sp[cspecial] == ability) r = true;
                break;
            case emlearning:
            case emunitcopy:
            case emlearnedunit:
            case emmagicite:
                if ((sp[cability1] == ability || sp[cability2] == ability) &&
                    b.abilitydata(ability, abtiming) == timingaction)
                    r = true;
                break;
            case emmagicsword:
                if (sp[cswordability] == ability) r = true;
                break;
            default: break;
        }
    }
    return r;
}

// The abilities of the unit in a slot, gathered once for a run of questions
// about one unit (the formulas ask a dozen): has(a) answers as
// unithasability(slot, a) while the unit's columns stay as they were.
class UnitAbilities {
public:
    UnitAbilities(const Battle& b, int slot);
    bool has(int ability) const {
        for (int n = 0; n < count_; ++n)
            if (list_[n] == ability) return true;
        return false;
    }
    // The abilities gathered, as found (a number may come twice).
    const int* begin() const { return list_; }
    const int* end() const { return list_ + count_; }

private:
    void add(int ability) { list_[count_++] = ability; }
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

// The crystal phase's rule for a place of the side in turn: it may take a
// crystal when a unit stands on it with fewer than five crystals, none given
// in this phase, not under ジャンプ, and the side holds 10 WT or more.  The
// marking of the places and the board both ask it.
bool maytakecrystal(const Battle& b, int slot);

// The refusal word of the place (refusecrystalsfull, refusecrystalgiven,
// refusewt, refusejump, the first that holds), or -1 for none.
int crystalrefusal(const Battle& b, int slot);

}  // namespace battle
