/*
 * Answers the rules' questions about a unit by reading its row, the card rows it points to and,
 * for types and usability, the ailments, effects and aura around it. Ability questions take one of
 * two paths: with a cache in place a slot's abilities are gathered once into a bit set and reused
 * while its cards and equip modes stay the same, otherwise the columns are walked again. The
 * cached and uncached walks must keep the same sources and conditions, or an answer would depend
 * on whether a cache is in place. The aura table is rebuilt separately from the cards in slots
 * 0..11, and the flying question reads it, so it has to be rebuilt after those cards change.
 */
#include "battle/rules/queries.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include <string_view>
#include <utility>

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/families.h"

namespace battle {

namespace {

// The card names that scanfield's modes 6 and 7 look for.
std::string_view scanname(int value) {
    switch (value) {
        case scanwanderer: return "風の旅人";
        case scanreira: return "レイラ";
        case scansorcerer: return "ソーサラー";
        default: return {};
    }
}

// An unknown value gives an empty name and is refused, so it cannot match a card whose text is
// empty. An empty slot is refused before its card text is looked up.
bool hasname(const Battle& b, int place, int value) {
    std::string_view name = scanname(value);
    int card = b.unit(place, ucard);
    return !name.empty() && card > 0 && b.g->cardtext(card, 0) == name;
}

}  // namespace

bool gatheredability(const Battle& b, int slot, int ability) {
    // Each row is looked up (and its bounds checked) once; the columns asked
    // lie inside it.  Every check is made, as each may stop on a bad card.
    const I16* row = &b.unit(slot, 0);
    const int card = row[ucard];
    const I16* printed = &b.carddata(card, 0);
    bool r = false;
    if (printed[cability1] == ability || printed[cability2] == ability) r = true;
    // Held cards grant abilities only while a unit card is in the slot; the card in uspecial below
    // is asked without that condition.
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
                // The ability's timing is looked up only after a match, so a number that is no
                // ability row is harmless here unless the card really carries it.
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

void unithasability(const Battle& b, int slot, int ability, IntRef result) {
    result = holdsability(b, slot, ability) ? 1 : 0;
}

// Rebuilds the slot's set in place and returns a reference into sets_, so a pointer kept from an
// earlier look-up sees the new contents. The filled flag stays false until the end: a gathering
// that stops halfway is never taken for a finished one.
const AbilityCache::Set& AbilityCache::fill(const Battle& b, int slot, const I16* row, Set::Key k) {
    Set& s = sets_[slot];
    // The same lookups as holdsability and UnitAbilities make, so that a bad
    // card stops here as it would there.
    s.filled = false;
    s.exact = true;
    s.count = 0;
    // The bits start uninitialised in a new set and are stale in a reused one; set() only ORs into
    // them, so they must be cleared first.
    std::fill(std::begin(s.bits), std::end(s.bits), 0);
    // Ability 130 goes to word 2 (130 >> 6), bit 2 (130 & 63). A number outside 0..999 has no bit,
    // so the set gives up being exact and holdsability falls back to gatheredability.
    auto set = [&](int a) {
        if (a < 0 || a > 999) s.exact = false;
        else s.bits[a >> 6] |= std::uint64_t(1) << (a & 63);
    };
    // The list takes even a number without a bit, because UnitAbilities searches the list when the
    // set is not exact. Its 12 places are just enough: 2 printed abilities, 2 from each of the
    // four columns uweapon to ujob, and at most 2 from uspecial.
    auto add = [&](int a) {
        set(a);
        s.list[s.count++] = a;
    };
    const int card = row[ucard];
    const I16* printed = &b.carddata(card, 0);
    add(printed[cability1]);
    add(printed[cability2]);
    s.types = 0;
    // Types outside 0..31 get no bit and do not touch exact; typeanswer reads the card's columns
    // itself when asked for such a type.
    for (int col = ctype1; col <= ctype4; ++col)
        if (printed[col] >= 0 && printed[col] <= 31) s.types |= std::uint32_t(1) << printed[col];
    // The AT and HP terms and the worth were worked out from the former cards. Without this reset
    // the next formula would go on using them.
    s.at = {};
    s.hp = {};
    s.worthasked = false;
    if (card > 0) {
        for (int c = uweapon; c <= ujob; ++c) {
            const int held = row[c];
            if (held > 0) {
                const I16* h = &b.carddata(held, 0);
                add(h[cgrant1]);
                add(h[cgrant2]);
            }
        }
    }
    const int special = row[uspecial];
    if (special > 0) {
        const I16* sp = &b.carddata(special, 0);
        switch (static_cast<int>(row[umodeof(uspecial)])) {
            case emstock: add(sp[cspecial]); break;
            case emlearning:
            case emunitcopy:
            case emlearnedunit:
            case emmagicite:
                // Only ACTION abilities; holdsability looks up the row of a
                // number that is none, so such a number is left to it.
                for (int col : {cability1, cability2}) {
                    const int a = sp[col];
                    // Unlike in add, the number is kept out of the list too, as gather leaves it
                    // out; the two UnitAbilities paths therefore agree.
                    if (a < 0 || a > 999) s.exact = false;
                    else if (b.abilitydata(a, abtiming) == timingaction) add(a);
                }
                break;
            case emmagicsword: add(sp[cswordability]); break;
            default: break;
        }
    }
    s.key = k;
    s.filled = true;
    return s;
}

// The uncached counterpart of fill, adding in the same order. It needs no range check on the
// printed and granted numbers, since has compares plain list entries here.
void UnitAbilities::gather(const Battle& b, int slot) {
    const int card = b.unit(slot, ucard);
    add(b.carddata(card, cability1));
    add(b.carddata(card, cability2));
    if (card > 0) {
        for (int c = uweapon; c <= ujob; ++c) {
            const int held = b.unit(slot, c);
            if (held > 0) {
                add(b.carddata(held, cgrant1));
                add(b.carddata(held, cgrant2));
            }
        }
    }
    const int special = b.unit(slot, uspecial);
    if (special > 0) {
        switch (static_cast<int>(b.unit(slot, umodeof(uspecial)))) {
            case emstock: add(b.carddata(special, cspecial)); break;
            case emlearning:
            case emunitcopy:
            case emlearnedunit:
            case emmagicite:
                // Only ACTION abilities; a number that is no ability row can
                // never be asked for.
                for (int col = cability1; col <= cability2; ++col) {
                    const int a = b.carddata(special, col);
                    if (a >= 0 && a <= 999 && b.abilitydata(a, abtiming) == timingaction) add(a);
                }
                break;
            case emmagicsword: add(b.carddata(special, cswordability)); break;
            default: break;
        }
    }
}

// Each side has six slots: slot 8 is on side 1, so own is 6 and other is 0. The loops from own to
// own + 4 leave out the sixth slot of a side, while scanfieldtype goes through all twelve.
void scanfield(Battle& b, int mode, int slot, int value, IntRef result) {
    const int side = sideof(slot);
    const int own = slotof(side, 0);
    const int other = slotof(1 - side, 0);
    int r = 0;
    switch (mode) {
        case scanothertype:
            for (int p = own; p <= own + 4; ++p)
                if (ask::type(b, p, value) && p != slot) r = 1;
            break;
        case scanfoetype:
            for (int p = other; p <= other + 4; ++p)
                if (ask::type(b, p, value)) r = 1;
            break;
        case scanfieldtype:
            for (int p = 0; p <= 11; ++p)
                if (ask::type(b, p, value) && p != slot) r = 1;
            break;
        case scancountothertype:
            for (int p = own; p <= own + 4; ++p)
                if (ask::type(b, p, value) && p != slot) ++r;
            break;
        case scancounttype:
            for (int p = own; p <= own + 4; ++p)
                if (ask::type(b, p, value)) ++r;
            break;
        case scancountothername:
            for (int p = own; p <= own + 4; ++p)
                if (p != slot && hasname(b, p, value)) ++r;
            break;
        case scancountname:
            for (int p = own; p <= own + 4; ++p)
                if (hasname(b, p, value)) ++r;
            break;
        case scanotherdarkfemale:
            for (int p = own; p <= own + 4; ++p) {
                // Both types must hold on the same unit, and both are asked at each place whatever
                // the first answers.
                bool dark = ask::type(b, p, typedark);
                bool female = ask::type(b, p, typefemale);
                if (dark && female && p != slot) r = 1;
            }
            break;
        default:  // scannothing and anything else: no such neighbour
            break;
    }
    result = r;
}

namespace {

// The aura entries a card in play puts in place: bit e for entry e of its
// own side, and of both sides.
void auraof(const Battle& b, int card, std::uint64_t& own, std::uint64_t& both) {
    // Entry numbers serve as shift counts in a 64-bit word, where a shift of 64 or more is
    // undefined. A new aura entry must stay below 64.
    static_assert(aucontrolsystem < 64 && auwyvernwort < 64 && aucommand < 64);
    auto bit = [](int entry) { return std::uint64_t(1) << entry; };
    own = 0;
    both = 0;
    for (int col = cability1; col <= cability2; ++col) {
        switch (static_cast<int>(b.carddata(card, col))) {
            case ab::waterkindness: both |= bit(auwaterkindness); break;
            case ab::firechaos: own |= bit(aufirechaos); break;
            case ab::waterchaos: own |= bit(auwaterchaos); break;
            case ab::windchaos: own |= bit(auwindchaos); break;
            case ab::earthchaos: own |= bit(auearthchaos); break;
            case ab::royalmajesty: own |= bit(auroyal); break;
            case ab::lifetree: both |= bit(autreeoflife); break;
            case ab::kingsleep: own |= bit(auroyalsleep); break;
            case ab::warding: both |= bit(auward); break;
            case ab::allreflect: both |= bit(aureflectall); break;
            case ab::deltaattack: both |= bit(audeltaattack); break;
            case ab::windblessing: both |= bit(auwindblessing); break;
            case ab::leadership: both |= bit(aucommand); break;
            default: break;
        }
    }
    // By name.
    const std::string_view name = b.g->cardtext(card, 0);
    // These entries hang on the card's name, in addition to whatever its ability columns gave;
    // changing the name text in the card data would switch them off.
    if (name == "飛竜草") own |= bit(auwyvernwort);
    if (name == "制御システム" || name == "アイスコマンドー") own |= bit(aucontrolsystem);
}

}  // namespace

void updateaura(Battle& b) {
    // Only ones are written below, so an entry whose card has left play disappears through this
    // clearing alone.
    rt::zerocells<(decltype(b.aura)::upper0 + 1) * (decltype(b.aura)::upper1 + 1)>(b.aura.data());
    // The entries of each side's own cards, and of every card for both sides.
    std::uint64_t own[2] = {0, 0};
    std::uint64_t both = 0;
    // Rows 0..11 lie inside the table: each read in place.
    static_assert(decltype(b.unit)::upper0 >= 11);
    const I16* rows = &b.unit(0, 0);
    constexpr int width = decltype(b.unit)::upper1 + 1;
    if (AbilityCache* const cache = b.abilities) {
        // A card's entries are kept with the cache while the slot holds it
        // (never card 0, so an empty slot differs from its kept card); the
        // empty slots, those of card 0, are added once for each side that
        // has one.
        unsigned empty = 0;
        auto add = [&](int s, std::uint64_t& side) {
            const int card = rows[s * width + ucard];
            AbilityCache::AuraEntries& k = cache->auras[s];
            // An emptied slot leaves its kept entries alone: if card 40 leaves slot 3 and later
            // returns there, its bits are reused without another auraof.
            if (k.card != card) {
                if (card == 0) {
                    empty |= 1u << s;
                    return;
                }
                k = {card, 0, 0};
                auraof(b, card, k.own, k.both);
            }
            side |= k.own;
            both |= k.both;
        };
        // Unrolls the loop over slots 0..11 in order; S / 6 sends slots 0..5 to own[0] and 6..11
        // to own[1].
        [&]<int... S>(std::integer_sequence<int, S...>) { (add(S, own[S / 6]), ...); }
        (std::make_integer_sequence<int, 12>());
        if (empty != 0) {
            AbilityCache::AuraEntries& k = cache->emptyslot;
            // The entries start with a card number that is not 0, so card 0 is worked out at the
            // first empty slot and then reused.
            if (k.card != 0) {
                k = {0, 0, 0};
                auraof(b, 0, k.own, k.both);
            }
            // Bits 0..5 are side 0 and bits 6..11 side 1. With slots 2 and 7 empty the mask is
            // 0x84, and both sides receive the entries of card 0.
            if (empty & 0x3fu) own[0] |= k.own;
            if (empty & 0xfc0u) own[1] |= k.own;
            both |= k.both;
        }
    } else {
        for (int s = 0; s <= 11; ++s) {
            std::uint64_t o = 0, w = 0;
            auraof(b, rows[s * width + ucard], o, w);
            own[sideof(s)] |= o;
            both |= w;
        }
    }
    for (int side = 0; side <= 1; ++side) {
        I16* cells = &b.aura(side, 0);
        // Visits the set bits from the lowest up, as m & (m - 1) drops the lowest one: 10100 in
        // binary writes cells 2 and 4. A cell is set to 1 however many cards supply it, so auras
        // do not add up.
        for (std::uint64_t m = own[side] | both; m != 0; m &= m - 1) cells[std::countr_zero(m)] = 1;
    }
}

// Starts from a permission by timing and wait flag, lets each hindrance take it away, and ends
// with two exceptions. A new hindrance belongs before those exceptions.
void canuse(const Battle& b, int slot, int ability, IntRef result) {
    const int timing = b.abilitydata(ability, abtiming);
    int r = 0;
    if ((timing == timingaction || timing == timingquick || timing == timingattack || timing == timingcrystal) &&
        b.unit(slot, uwait) == 0)
        r = 1;
    if (b.slotstate(slot, sscrystalgiven) == 1 && timing == timingcrystal) r = 0;
    if (b.abilitydata(ability, abkind) == abmagic && b.ailment(slot, alsilence) > 0) r = 0;
    if (b.unit(slot, uhp) <= 0) r = 0;
    // A plain attack survives this and the lost-ability effect, but not the berserk, sleep or frog
    // checks further down.
    if (b.ailment(slot, aldonaku) > 0 && ability != ab::attack) r = 0;
    if (b.effect(slot, eflostability) > 0 && ability != ab::attack) r = 0;
    if (b.effect(slot, efrunaway) > 0 && timing == timingaction) r = 0;
    if (b.effect(slot, efberserk) > 0 || ask::hasany(b, slot, families::noability)) r = 0;
    if (b.ailment(slot, alsleep) > 0 || b.ailment(slot, alfrog) > 0 || b.ailment(slot, alpyramid) > 0 ||
        b.effect(slot, efinvisible) > 0)
        r = 0;
    const int first = slotof(b.turn, 0);
    // declared is indexed by place within the side in turn: with turn 1, slot 8 asks declared(2).
    // Units of the other side are not held back by it.
    if (slot >= first && slot <= first + playerplace && b.declared(slot - first) > 0) r = 0;
    // These two come last because they override everything above, including the wait flag, 0 HP
    // and sleep.
    if (ability == ab::viewgraveyard) r = 1;
    if (ability == ab::decayingbody) r = 1;
    result = r;
}

void getequiplv(const Battle& b, int slot, IntRef result) {
    // Asked first, so a unit holding both abilities gets level 0, not 3.
    if (ask::has(b, slot, ab::cursedbody)) {
        result = 0;
    } else if (ask::has(b, slot, ab::allround)) {
        result = 3;
    } else {
        result = static_cast<int>(b.carddata(b.unit(slot, ucard), cequiplv));
    }
}

namespace {

// The card's type columns hold the type.
bool printedtype(const Battle& b, int card, int type) {
    for (int col = ctype1; col <= ctype4; ++col)
        if (b.carddata(card, col) == type) return true;
    return false;
}

template <class Has>
int typeanswer(Battle& b, int slot, int type, const AbilityCache::Set* set, Has has) {
    // Starts from the printed types and lets the unit's state add or remove some. Within each type
    // the removing effect is tested last, so it beats every source of that type.
    b.ng = 0;
    int r = 0;
    if (set && type >= 0 && type <= 31) {
        r = set->printedtype(type) ? 1 : 0;
    } else {
        r = printedtype(b, b.unit(slot, ucard), type) ? 1 : 0;
    }
    // Outside the field slots the printed types are the whole answer; ailments, effects and auras
    // are not consulted.
    if (slot < 0 || slot > 11) return r;
    const int side = sideof(slot);
    if (type == typeundead && b.ailment(slot, alzombie) > 0) r = 1;
    if (type == typeflying) {
        if (b.effect(slot, eflevitate) > 0) r = 1;
        if (has(ab::wings)) r = 1;
        if (b.aura(side, auwindblessing) > 0 && !isplayerslot(slot)) r = 1;
        // Gravity grounds even a unit whose card is printed as flying, as well as one lifted by
        // wings, levitation or the wind aura.
        if (b.effect(slot, efgravity) > 0) r = 0;
    }
    if (type >= typefire && type <= typedark && b.effect(slot, eftypeadded(type)) > 0) r = 1;
    if (type == typestone && b.effect(slot, efstoneadded) > 0) r = 1;
    if (type >= typefire && type <= typeearth && b.actstatus(slot, aschaos) > 0) r = 1;
    if (type == typeundead) {
        if (has(ab::undeadbody)) r = 1;
        // Cancels the zombie ailment and the ability as well as a printed undead type, which is
        // why it cannot move up beside the zombie test.
        if (b.effect(slot, eferaseundead) > 0) r = 0;
    }
    return r;
}

}  // namespace

void unithastype(Battle& b, int slot, int type, IntRef result) {
    b.ng = 0;
    // The set is passed on even when it is not exact, since its printed types are valid either
    // way; ask::has deals with the abilities.
    const AbilityCache::Set* set = b.abilities ? &b.abilities->find(b, slot) : nullptr;
    result = typeanswer(b, slot, type, set, [&](int ability) { return ask::has(b, slot, ability); });
}

// The abilities must have been gathered from this same slot, as the printed types may come from
// their set while the state comes from the slot.
void unithastype(Battle& b, int slot, int type, IntRef result, const UnitAbilities& abilities) {
    result = typeanswer(b, slot, type, abilities.set(), [&](int ability) { return abilities.has(ability); });
}

// Looks at the card number alone, so types gained or lost on the field do not count.
void cardhastype(Battle& b, int card, int type, IntRef result) {
    b.ng = 0;
    int r = 0;
    for (int col = ctype1; col <= ctype4; ++col)
        if (b.carddata(card, col) == type) r = 1;
    result = r;
}

// The WT read is that of the side in turn, so the slot must be one of that side's; this is not
// checked here.
bool maytakecrystal(const Battle& b, int slot) {
    return b.unit(slot, ucard) != 0 && b.slotstate(slot, sscrystals) < 5 && b.slotstate(slot, sscrystalgiven) == 0 &&
           b.wt(b.turn) >= 10 && b.actstatus(slot, asjump) == 0;
}

// The order picks the word when several reasons hold: five crystals with 4 WT answers
// refusecrystalsfull. An empty place is not tested, so -1 alone does not mean that maytakecrystal
// agrees.
int crystalrefusal(const Battle& b, int slot) {
    if (b.slotstate(slot, sscrystals) >= 5) return refusecrystalsfull;
    if (b.slotstate(slot, sscrystalgiven) == 1) return refusecrystalgiven;
    if (b.wt(b.turn) < 10) return refusewt;
    if (b.actstatus(slot, asjump) > 0) return refusejump;
    return -1;
}

}  // namespace battle
