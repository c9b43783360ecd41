// What the computer's trials ask of a unit again and again, kept per slot
// while it plans: the abilities the unit holds and the types printed on its
// card.  Both follow from the unit's row (its card, the held cards and their
// equip modes) and from the card and ability tables alone, and those tables
// stay as they are while the computer plans (nodraw 1).
//
// Each slot keeps the row it was gathered from; a question about a row that
// has changed since (a unit that died, was put back by the look-ahead
// restore, lost its equipment) gathers it again, so an answer is always the
// one the row gives now.  A copy of the cache starts empty.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/cells.h"

namespace battle {

// The columns of a unit row that decide its abilities and card types: the
// card (column 0) and the held cards with their equip modes (9..18).
struct UnitRowKey {
    std::uint64_t held0 = 0;  // columns 9..12
    std::uint64_t held1 = 0;  // columns 13..16
    std::uint32_t held2 = 0;  // columns 17, 18
    std::int16_t card = 0;    // column 0

    static UnitRowKey of(const rt::I16* row) {
        static_assert(sizeof(rt::I16) == 2);
        UnitRowKey k;
        std::memcpy(&k.held0, row + 9, 8);
        std::memcpy(&k.held1, row + 13, 8);
        std::memcpy(&k.held2, row + 17, 4);
        k.card = static_cast<std::int16_t>(row[0].get());
        return k;
    }
    bool operator==(const UnitRowKey&) const = default;
};

// The facts of one unit row.
struct UnitFacts {
    // Abilities 0..999 the row holds, as holdsability answers them.
    std::uint64_t abilities[16] = {};
    // Bit t for each type t in 0..31 that one of the card's type columns
    // holds.
    std::uint32_t types = 0;
    // The abilities as gathered, in the order found (a number may come
    // twice): the list that UnitAbilities walks.
    int list[12] = {};
    int count = 0;

    // The terms of AT and MAX HP that come from the card and the held cards
    // (rules/stats.cpp), each worked out at the first formula that asks it.
    // safe: no partial sum of the formula can leave 16 bits, so the terms may
    // be added at once.
    struct AtTerms {
        bool asked = false, safe = false;
        int card = 0;            // the card's AT
        int normal = 0;          // AT bonuses of the cards held normally
        int other = 0;           // the AT of costumes and junctions, a magic sword's AT
        bool anynormal = false;  // a card is held normally
    };
    struct HpTerms {
        bool asked = false, safe = false;
        int card = 0;        // the card's HP
        int held = 0;        // HP bonuses and the HP of costumes and junctions
        bool plain = false;  // no ab::contrary, ab::contrarypower or ab::travelerbond
    };
    mutable AtTerms at;
    mutable HpTerms hp;

    bool has(int ability) const { return (abilities[ability >> 6] >> (ability & 63)) & 1; }
    bool printedtype(int t) const { return (types >> t) & 1; }
};

class UnitFactsCache {
public:
    UnitFactsCache() = default;
    // A copy may play on other tables: it starts empty.
    UnitFactsCache(const UnitFactsCache&) {}
    UnitFactsCache& operator=(const UnitFactsCache&) {
        clear();
        return *this;
    }

    // The facts kept for slot 0..13 if they were gathered from this row.
    const UnitFacts* find(int slot, const rt::I16* row) const {
        const Entry& e = slots_[slot];
        std::uint64_t h0, h1;
        std::uint32_t h2;
        std::memcpy(&h0, row + 9, 8);
        std::memcpy(&h1, row + 13, 8);
        std::memcpy(&h2, row + 17, 4);
        const std::uint64_t differs = (h0 ^ e.key.held0) | (h1 ^ e.key.held1) | (h2 ^ e.key.held2) |
                                      static_cast<std::uint16_t>(row[0].get() ^ e.key.card);
        return differs == 0 && e.valid ? &e.facts : nullptr;
    }
    // Room for the facts of a row, to be filled by the caller.
    UnitFacts& store(int slot, const UnitRowKey& key) {
        Entry& e = slots_[slot];
        e.key = key;
        e.valid = true;
        e.facts = UnitFacts{};
        used_ = true;
        return e.facts;
    }
    void clear() {
        if (!used_) return;
        for (Entry& e : slots_) e.valid = false;
        used_ = false;
    }
    bool used() const { return used_; }

private:
    struct Entry {
        UnitRowKey key;
        bool valid = false;
        UnitFacts facts;
    };
    Entry slots_[14];
    bool used_ = false;
};

}  // namespace battle
