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

#include <cstdint>
#include <cstring>
#include <optional>

namespace battle {

// 1 if the unit in the slot has the ability: on its card (cability1,
// cability2), on a held card in unit columns uweapon..ujob (cgrant1, cgrant2,
// any equip mode), or through the card in uspecial by its equip mode (1 its
// cspecial, 2/3/4/10 the held unit's ACTION abilities, 7 a magic sword's
// cswordability).
void unithasability(const Battle& b, int slot, int ability, IntRef result);

// The abilities of the units in slots 0..13 as unithasability answers them,
// each gathered once while the unit's card and held cards stay as they were.
// The tables must not change while a cache is in use: one lives for a fight
// or a decision of the computer (AbilityScope).
class AbilityCache {
public:
    struct Set {
        bool filled = false;
        // Every ability number found is an ability row: bits answers every
        // question (otherwise the full question gives the answer).
        bool exact = false;
        // Set by the gathering (not before: a cache made anew costs little).
        std::uint64_t bits[16];  // abilities 0..999 (1,024 bits)
        int count = 0;           // the list UnitAbilities gathers, in its order
        int list[12];
        bool has(int ability) const {
            return ability >= 0 && ability <= 999 && (bits[ability >> 6] >> (ability & 63) & 1) != 0;
        }

    private:
        friend class AbilityCache;
        struct Key {
            std::uint64_t held = 0;  // columns uweapon..ujob
            std::uint32_t card = 0;  // ucard and uspecial
            std::uint32_t mode = 0;  // the special card's equip mode
            bool operator==(const Key&) const = default;
        };
        Key key;
    };

    // The slot's abilities, gathered again when its card, held cards or the
    // special card's equip mode changed.
    const Set& find(const Battle& b, int slot) {
        const I16* row = &b.unit(slot, 0);
        Set::Key k = keyof(row);
        Set& s = sets_[slot];
        if (s.filled && s.key == k) return s;
        return fill(b, slot, row, k);
    }

private:
    static Set::Key keyof(const I16* row) {
        static_assert(sizeof(I16) == 2 && ujob - uweapon == 3);  // four held cards in one word
        Set::Key k;
        std::memcpy(&k.held, row + uweapon, sizeof k.held);
        k.card = std::uint32_t(std::uint16_t(row[ucard].get())) | std::uint32_t(std::uint16_t(row[uspecial].get()))
                                                                      << 16;
        k.mode = std::uint16_t(row[umodeof(uspecial)].get());
        return k;
    }
    const Set& fill(const Battle& b, int slot, const I16* row, Set::Key k);
    Set sets_[14];
};

// Puts a cache of the units' abilities in place for its lifetime (the one in
// place before it, if any, is kept).
class AbilityScope {
public:
    explicit AbilityScope(Battle& b) : b_(b), before_(b.abilities) {
        if (!before_) b.abilities = &cache_.emplace();
    }
    ~AbilityScope() { b_.abilities = before_; }
    AbilityScope(const AbilityScope&) = delete;
    AbilityScope& operator=(const AbilityScope&) = delete;

private:
    Battle& b_;
    AbilityCache* before_;
    std::optional<AbilityCache> cache_;  // made only when no cache is in place
};

// The same answer as a value, for the routines that ask it by the dozen.
inline bool holdsability(const Battle& b, int slot, int ability) {
    if (b.abilities)
        if (const AbilityCache::Set& set = b.abilities->find(b, slot); set.exact) return set.has(ability);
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
        if (exact_) return ability >= 0 && ability <= 999 && (bits_[ability >> 6] >> (ability & 63) & 1) != 0;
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
    // With a cache in place whose set was exact, a copy of its bits.
    bool exact_ = false;
    std::uint64_t bits_[16];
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
