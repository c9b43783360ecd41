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
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace battle {

// 1 if the unit in the slot has the ability: on its card (cability1,
// cability2), on a held card in unit columns uweapon..ujob (cgrant1, cgrant2,
// any equip mode), or through the card in uspecial by its equip mode (1 its
// cspecial, 2/3/4/10 the held unit's ACTION abilities, 7 a magic sword's
// cswordability).
void unithasability(const Battle& b, int slot, int ability, IntRef result);

// A set of ability numbers 0..999, for asking at once whether a unit holds any
// of the abilities a routine asks about one by one.
struct AbilityMask {
    std::uint64_t w[16] = {};
    constexpr AbilityMask(std::initializer_list<int> abilities) {
        for (const int a : abilities) add(a);
    }
    template <std::size_t N>
    constexpr explicit AbilityMask(const int (&abilities)[N]) {
        for (const int a : abilities) add(a);
    }
    constexpr void add(int a) { w[a >> 6] |= std::uint64_t(1) << (a & 63); }
};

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
        // One of the mask's abilities is held (the words of the mask that
        // hold none are left out where the mask is known).
        template <const AbilityMask& M>
        bool hasany() const {
            return [this]<std::size_t... W>(std::index_sequence<W...>) {
                return ((M.w[W] != 0 && (bits[W] & M.w[W]) != 0) || ...);
            }
            (std::make_index_sequence<16>());
        }
        // Bit t for each type t in 0..31 that one of the card's type columns
        // holds.
        std::uint32_t types = 0;
        bool printedtype(int t) const { return (types >> t) & 1; }

        // The terms of AT and MAX HP that come from the card and the held
        // cards (rules/stats.cpp), each worked out at the first formula that
        // asks it.  safe: no partial sum of the formula can leave 16 bits,
        // so the terms may be added at once.
        struct AtTerms {
            bool asked = false, safe = false;
            int card = 0;            // the card's AT
            int normal = 0;          // AT bonuses of the cards held normally
            int other = 0;           // the AT of costumes and junctions, a magic sword's AT
            bool anynormal = false;  // a card is held normally
            // The set answers every question and holds none of the
            // abilities the AT formula asks about (rules/stats.cpp).
            bool plain = false;
        };
        struct HpTerms {
            bool asked = false, safe = false;
            int card = 0;        // the card's HP
            int held = 0;        // HP bonuses and the HP of costumes and junctions
            bool plain = false;  // no ab::contrary, ab::contrarypower or ab::travelerbond
            // The three MAX HP modifiers of the slot (16 bits each) with
            // which these terms were found to give MAX HP above 0 without
            // the whole formula (rules/stats.h, nomaxhp); none at first.
            std::uint64_t abovezero = ~std::uint64_t(0);
        };
        mutable AtTerms at;
        mutable HpTerms hp;
        // The computer's worth of the abilities held (cpu/valuation.cpp),
        // summed at the first valuation that asks it.
        mutable bool worthasked = false;
        mutable int worth = 0;

    private:
        friend class AbilityCache;
        // The row's card (column 0) and its held cards with their equip
        // modes (columns 9..18: the modes decide the AT and MAX HP terms).
        struct Key {
            std::uint64_t held0 = 0;  // columns 9..12
            std::uint64_t held1 = 0;  // columns 13..16
            std::uint32_t held2 = 0;  // columns 17, 18
            std::uint32_t card = 0;   // column 0
            bool operator==(const Key&) const = default;
        };
        Key key;
    };

    // The aura entries the card last found in each slot 0..11 puts in place
    // (rules/queries.cpp, updateaura): bit e for entry e of its own side, and
    // of both sides.  They come from the card's row of the tables alone.
    struct AuraEntries {
        // The card they were asked for; before any, a number no card has (a
        // card is a 16-bit cell).
        static constexpr int none = std::numeric_limits<int>::min();
        int card = none;
        std::uint64_t own = 0, both = 0;
    };
    AuraEntries auras[12];
    // The entries of card 0, the empty slot (a slot whose unit falls holds it).
    AuraEntries emptyslot;

    // The units of slots 0..11 the knock-out check of a fight last found
    // standing by their MAX HP terms alone (combat/fight.cpp): the row's held
    // cards with their modes, its card, and the slot's three MAX HP modifiers,
    // as they were (two blocks of sixteen bytes, laid out as the check reads
    // them).  Nothing else decides that check, so a unit found so again
    // stands without asking.  (No unit has card 0: none at first.)
    struct Standing {
        alignas(16) std::uint64_t words[4] = {};
    };
    Standing standing[12];

    // The slot's abilities, gathered again when its card, held cards or their
    // equip modes changed.
    const Set& find(const Battle& b, int slot) {
        const I16* row = &b.unit(slot, 0);
        const Set& s = sets_[slot];
        if (holds(s, row)) return s;
        return fill(b, slot, row, keyof(row));
    }

private:
    // The set was gathered for the row's card, held cards and modes: the
    // row compared with the set's key in place, word by word.
    static bool holds(const Set& s, const I16* row) {
        std::uint64_t h0, h1;
        std::uint32_t h2;
        std::memcpy(&h0, row + uweapon, 8);
        std::memcpy(&h1, row + uspecial, 8);
        std::memcpy(&h2, row + umodeof(ujob), 4);
        const std::uint64_t differs = (h0 ^ s.key.held0) | (h1 ^ s.key.held1) | (h2 ^ s.key.held2) |
                                      (std::uint16_t(row[ucard].get()) ^ s.key.card);
        return differs == 0 && s.filled;
    }
    static Set::Key keyof(const I16* row) {
        // Three words over columns 9..18: the held cards, then their modes.
        static_assert(sizeof(I16) == 2 && uspecial - uweapon == 4 && umodeof(ujob) - uspecial == 4 &&
                      umodeof(uspecial) - umodeof(ujob) == 1);
        Set::Key k;
        std::memcpy(&k.held0, row + uweapon, 8);
        std::memcpy(&k.held1, row + uspecial, 8);
        std::memcpy(&k.held2, row + umodeof(ujob), 4);
        k.card = std::uint16_t(row[ucard].get());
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

// holdsability from the unit's columns and the card table alone.
bool gatheredability(const Battle& b, int slot, int ability);

// The same answer as a value, for the routines that ask it by the dozen.
inline bool holdsability(const Battle& b, int slot, int ability) {
    if (b.abilities)
        if (const AbilityCache::Set& set = b.abilities->find(b, slot); set.exact) return set.has(ability);
    return gatheredability(b, slot, ability);
}

// holdsability for a routine that asks many questions about the same few
// units while none of their cards or held cards changes: the cache's set of
// each of the last two slots asked is kept, so that a question about them is
// a bit test.  Each slot is looked up at its first question, as
// holdsability looks it up (a bad card stops there).
class AbilityMemo {
public:
    explicit AbilityMemo(const Battle& b) : b_(b) {}
    [[gnu::always_inline]] bool has(int slot, int ability) {
        const AbilityCache::Set* set;
        if (slot == slot_[0]) set = set_[0];
        else if (slot == slot_[1]) set = set_[1];
        else set = lookup(slot);
        return set ? set->has(ability) : gatheredability(b_, slot, ability);
    }
    // False when the unit holds none of the mask's abilities (so that each
    // has(slot, a) of them is false); true when it may hold one.
    template <const AbilityMask& M>
    [[gnu::always_inline]] bool mayhave(int slot) {
        const AbilityCache::Set* set = setof(slot);
        return !set || set->hasany<M>();
    }
    // The cache's set of the slot when it answers every question, else null.
    [[gnu::always_inline]] const AbilityCache::Set* setof(int slot) {
        if (slot == slot_[0]) return set_[0];
        if (slot == slot_[1]) return set_[1];
        return lookup(slot);
    }
    // The set the memo holds already for the slot, without a look-up: null
    // when it holds none (or none that answers every question).
    const AbilityCache::Set* kept(int slot) const {
        if (slot == slot_[0]) return set_[0];
        if (slot == slot_[1]) return set_[1];
        return nullptr;
    }
    // After a write to a unit's card or held cards: every slot is looked up
    // again at its next question.
    void forget() { slot_[0] = slot_[1] = -1; }

private:
    // The slot's set, kept as the newest of the two (none without a cache or
    // for a set that does not answer every question).
    const AbilityCache::Set* lookup(int slot) {
        const AbilityCache::Set* set = nullptr;
        if (b_.abilities)
            if (const AbilityCache::Set& found = b_.abilities->find(b_, slot); found.exact) set = &found;
        slot_[1] = slot_[0];
        set_[1] = set_[0];
        slot_[0] = slot;
        set_[0] = set;
        return set;
    }
    const Battle& b_;
    int slot_[2] = {-1, -1};
    const AbilityCache::Set* set_[2] = {nullptr, nullptr};
};

// The questions of a routine about one slot through a memo: the memo's set
// of the slot is asked at the first question (as the memo's has asks it) and
// kept in the routine while its questions are about that slot, so that each
// is a bit test.  The memo's assumption holds: no card or held card changes
// meanwhile.
class MemoSlot {
public:
    MemoSlot(AbilityMemo& m, const Battle& b, int slot) : m_(m), b_(b), slot_(slot) {}
    [[gnu::always_inline]] bool has(int ability) {
        if (set_) [[likely]]
            return set_->has(ability);
        look();
        return set_ ? set_->has(ability) : gatheredability(b_, slot_, ability);
    }
    // False when the unit holds none of the mask's abilities.
    template <const AbilityMask& M>
    [[gnu::always_inline]] bool mayhave() {
        if (set_) [[likely]]
            return set_->hasany<M>();
        look();
        return !set_ || set_->hasany<M>();
    }
    // The memo's set of the slot, as AbilityMemo::setof answers it.
    [[gnu::always_inline]] const AbilityCache::Set* set() {
        if (!set_) look();
        return set_;
    }
    int slot() const { return slot_; }
    // After the memo forgot its sets: the next question looks the slot up
    // again.
    void forget() {
        looked_ = false;
        set_ = nullptr;
    }
    // The questions are about another slot from here on.
    void moveto(int slot) {
        if (slot != slot_) {
            slot_ = slot;
            forget();
        }
    }

private:
    // A set in set_ was looked up; without one, looked_ tells whether the
    // memo has none for the slot (each question then asks the full way).
    [[gnu::always_inline]] void look() {
        if (looked_) return;
        set_ = m_.setof(slot_);
        looked_ = true;
    }
    AbilityMemo& m_;
    const Battle& b_;
    int slot_;
    bool looked_ = false;
    const AbilityCache::Set* set_ = nullptr;
};

// The abilities of the unit in a slot, gathered once for a run of questions
// about one unit (the formulas ask a dozen): has(a) answers as
// unithasability(slot, a) while the unit's columns stay as they were.
class UnitAbilities {
public:
    UnitAbilities(const Battle& b, int slot) {
        if (b.abilities) set_ = &b.abilities->find(b, slot);
        else gather(b, slot);
    }
    // The abilities of a cache's set, looked up already.
    explicit UnitAbilities(const AbilityCache::Set& set) : set_(&set) {}
    bool has(int ability) const {
        if (set_ && set_->exact) return set_->has(ability);
        for (const int a : *this)
            if (a == ability) return true;
        return false;
    }
    // The abilities gathered, as found (a number may come twice).
    const int* begin() const { return set_ ? set_->list : list_; }
    const int* end() const { return set_ ? set_->list + set_->count : list_ + count_; }
    // The cache's set of the slot, when a cache is in place.
    const AbilityCache::Set* set() const { return set_; }
    // False when the unit holds none of the mask's abilities; true when it
    // may hold one.
    template <const AbilityMask& M>
    bool mayhave() const {
        return !(set_ && set_->exact) || set_->hasany<M>();
    }

private:
    // Without a cache: the list from the unit's columns and the card table.
    void gather(const Battle& b, int slot);
    void add(int ability) { list_[count_++] = ability; }
    // With a cache in place, its set of the slot (which stays as it is while
    // the unit's columns do); otherwise the list gathered here.
    const AbilityCache::Set* set_ = nullptr;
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
