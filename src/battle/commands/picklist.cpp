/*
 * Builds the list of cards from which the ability in use lets a player choose. The hand of turn is
 * moved to row 2 and its own row is refilled with candidates from a graveyard, a deck, the real
 * hand or a unit's equipment, so the hand view doubles as the picker. Filtered lists are packed
 * from position 0 through the shared counter j, while some abilities copy cards to fixed positions
 * instead. Until pickresult copies row 2 back, anything that concerns the real hand must use row
 * 2. The side a pile was taken from is kept in gfpickside for the abilities that need it
 * afterwards.
 */
#include "battle/commands/picklist.h"

#include <functional>

#include "battle/commands/commandbar.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/marking.h"
#include "battle/commands/summoncheck.h"
#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/view/board.h"

namespace battle {

namespace {

bool isunit(const Battle& b, int card) {
    const int kind = b.carddata(card, ckind);
    return kind == data::KindCharacter || kind == data::KindMonster;
}

// One of the card's own type columns holds the type.
bool printedtype(const Battle& b, int card, int type) {
    for (int c = ctype1; c <= ctype4; ++c)
        if (b.carddata(card, c) == type) return true;
    return false;
}

int cardlv(const Battle& b, int card) { return b.carddata(card, clv); }
int subtypeof(const Battle& b, int card) { return b.carddata(card, csubtype); }
// Compares the full name text exactly, so the literals used below must match the card texts
// character for character.
bool named(const Battle& b, int card, const char* name) { return b.g->cardtext(card, 0) == name; }

struct Lister {
    Battle& b;
    int T;

    void add(int card) {
        // Appends at j, which picklist must have set to 0. Nothing that runs during a scan may
        // change j, or candidates would overwrite each other or leave gaps.
        b.hand(T, b.j) = card;
        b.j += 1;
    }
    // Every card of the source that passes, in the source's order.
    template <class Source>
    void scan(Source source, int last, const std::function<bool(int)>& pass) {
        for (int p = 0; p <= last; ++p) {
            const int c = source(p);
            if (pass(c)) add(c);
        }
    }
    void grave(int side, const std::function<bool(int)>& pass) {
        scan([&](int p) { return static_cast<int>(b.grave(side, p)); }, 99, pass);
    }
    void deck(int side, const std::function<bool(int)>& pass) {
        scan([&](int p) { return static_cast<int>(b.battledeck(side, p)); }, 99, pass);
    }
    void realhand(const std::function<bool(int)>& pass) {
        // The real hand is row 2 here, because row T is being filled with candidates; only its
        // first 50 positions are looked through.
        scan([&](int p) { return static_cast<int>(b.hand(2, p)); }, 49, pass);
    }
};

// The magic swords of the real hand that unit V could take.  V's row is kept
// aside meanwhile; V is asked as a ready unit (the acting unit has just been
// made to wait for the pick, which would unmark it), with its card in place,
// since the user marking leaves out empty slots.
void magicswords(Battle& b, Lister& list, int V) {
    const int T = b.turn;
    // All 26 columns are saved because only a full copy can undo the changed wait state
    // afterwards. The preview slot is overwritten, so it must not hold anything still needed.
    for (int c = 0; c <= 25; ++c) b.unit(previewslot, c) = b.unit(V, c);
    // With this flag markitemtargets leaves out its marking by LV, so for these magic subtypes V
    // is accepted only through a skill.
    b.gameflag(gfpickerasking) = 1;
    b.unit(V, uwait) = 0;
    for (int p = 0; p <= 49; ++p) {
        const int c = b.hand(2, p);
        const int sub = subtypeof(b, c);
        const int effect = b.carddata(c, ceffect);
        if (b.carddata(c, ckind) != data::KindUse) continue;
        if (!((sub >= 1 && sub <= 8) || (sub >= 10 && sub <= 13))) continue;
        // The costs are tested here for c itself, because markitemtargets reads its costs from the
        // selected hand position rather than from the card it is given.
        if (b.sacrifice(T) < b.abilitydata(effect, absacrifice) || b.wt(T) < b.abilitydata(effect, abwt)) continue;
        if (b.carddata(c, cswordclass) <= 0) continue;
        markitemtargets(b, c);
        if (b.target(V) == 1) list.add(c);
    }
    b.gameflag(gfpickerasking) = 0;
    // Puts V's wait state back. The loop above has no early exit, so this line and the flag reset
    // are always reached.
    for (int c = 0; c <= 25; ++c) b.unit(V, c) = b.unit(previewslot, c);
}

}  // namespace

void picklist(Battle& b) {
    const int T = b.turn;
    const int O = 1 - T;
    for (int p = 0; p <= 99; ++p) {
        b.hand(2, p) = b.hand(T, p);
        // Every position is emptied, since many branches write only a few of them and an old hand
        // card left behind would look like a candidate.
        b.hand(T, p) = 0;
    }
    b.j = 0;
    Lister list{b, T};
    const int selected = sideof(b.selslot);
    const int A = b.actslot(b.actplayer);
    const int Tg = b.actslot(1 - b.actplayer);
    const int wt = b.wt(T);

    switch (static_cast<int>(b.useability)) {
        case ab::viewgraveyard:
        case ab::graverob:
            // The graveyard is copied position by position without the lister, and its side is
            // noted because it may be either player's.
            for (int p = 0; p <= 99; ++p) b.hand(T, p) = b.grave(selected, p);
            b.gameflag(gfpickside) = selected;
            break;
        case ab::deathwhisper:
            list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeundead); });
            break;
        case ab::undeadbanish: {
            // The user's LV must be at least twice the card's: with 45 a card of LV 22 passes (44)
            // and one of LV 23 fails (46).
            const int limit = b.unit(A, ulv);
            list.grave(
                T, [&](int c) { return isunit(b, c) && !printedtype(b, c, typeundead) && 2 * cardlv(b, c) <= limit; });
            break;
        }
        case ab::ascensionbell:
            list.grave(T, [&](int c) { return isunit(b, c) && !printedtype(b, c, typeundead); });
            break;
        case ab::birdwhistle: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typechoco); }); break;
        case ab::dragonwhistle:
            list.deck(T, [&](int c) {
                // Both types are required, and they may stand in any two of the four type columns.
                return isunit(b, c) && printedtype(b, c, typedragon) && printedtype(b, c, typeflying);
            });
            break;
        case ab::elixirguide:
            // No filter: the whole deck of turn is shown in its order, empty positions included.
            for (int p = 0; p <= 99; ++p) list.add(b.battledeck(T, p));
            break;
        case ab::soulcall:
        case ab::swapsummon:
        case ab::underworldreturn:
        case ab::rebirth: list.grave(T, [&](int c) { return isunit(b, c); }); break;
        case ab::foresight:
        case ab::fatecontrol:
        case ab::fatediscard:
        case ab::monstersearch:
        case ab::treasurehunt:
            // Only the top three cards of the selected side's deck, at positions 0..2. reorder
            // relies on these positions being equal to the deck positions.
            for (int p = 0; p <= 2; ++p) b.hand(T, p) = b.battledeck(selected, p);
            b.gameflag(gfpickside) = selected;
            break;
        case ab::equipseize:
            // markequip answers for the whole board and rewrites target on each call, so the mark
            // of the acting unit is read at once. Only cards the acting unit could wear are
            // offered, and the special column is not searched.
            for (int c = uweapon; c <= uaccessory; ++c) {
                const int card = b.unit(Tg, c);
                if (card == 0) continue;
                markequip(b, card);
                if (b.target(A) == 1) list.add(card);
            }
            break;
        case ab::earthreturn: list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeearth); }); break;
        case ab::grimoirebet:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                // The first three tiers of each magic school; the fourth tiers 4, 8 and 13 and
                // subtype 9 are left out.
                return b.carddata(c, ckind) == data::KindUse &&
                       ((s >= 1 && s <= 3) || (s >= 5 && s <= 7) || (s >= 10 && s <= 12));
            });
            break;
        case ab::peek:
        case ab::magicslot:
        case ab::itemslot:
        case ab::unitslot: b.hand(T, 0) = b.battledeck(selected, 0); break;
        case ab::weaponsearch:
            list.deck(T, [&](int c) { return b.carddata(c, ckind) == data::KindEquip && b.carddata(c, cslot) == 1; });
            break;
        case ab::soulfeast:
        // The card comes from the opponent's graveyard, and its LV is capped by the WT at hand
        // because pickresult takes that LV from WT.
        case ab::souldevour: list.grave(O, [&](int c) { return isunit(b, c) && cardlv(b, c) <= wt; }); break;
        case ab::callfriend: list.deck(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= 40; }); break;
        case ab::soulswap: list.grave(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= 30; }); break;
        case ab::costume:
            // LV is the price in WT that fromrealhand takes later, so a monster of LV 25 is
            // offered only with 25 WT or more.
            list.realhand([&](int c) { return b.carddata(c, ckind) == data::KindMonster && cardlv(b, c) <= wt; });
            break;
        case ab::choiceoftwo:
            drawcard(b, T);
            drawcard(b, T);
            break;
        case ab::stealequip:
        case ab::peel:
            // Each card stands at its column's distance from uweapon, with gaps for empty columns.
            // breakequipment turns the position back into the column, so this list must not be
            // packed.
            for (int c = uweapon; c <= uspecial; ++c)
                if (b.unit(Tg, c) != 0) b.hand(T, c - uweapon) = b.unit(Tg, c);
            break;
        case ab::undeadcall: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeundead); }); break;
        case ab::unite:
            list.realhand([&](int c) { return b.carddata(c, ckind) == data::KindCharacter && cardlv(b, c) <= wt; });
            break;
        case ab::soulinheritance: {
            // The limit is read before the flag is cleared below; clearing it keeps this sacrifice
            // from setting the limit of a later pick.
            const int limit = cardlv(b, b.gameflag(gfsacrificedcard));
            list.grave(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= limit; });
            b.gameflag(gfsacrificedcard) = 0;
            break;
        }
        case ab::magicsword: magicswords(b, list, A); break;
        case ab::grantmagicsword: magicswords(b, list, Tg); break;
        case ab::onioncall: list.deck(T, [&](int c) { return named(b, c, "オニオン"); }); break;
        case ab::voidsummon:
            // The flag is up only while summoncheck judges the cards, and each verdict is read
            // from ng straight after its call.
            b.gameflag(gffreesummon) = 1;
            list.realhand([&](int c) {
                if (!isunit(b, c) || b.carddata(c, csacrifice) != 0) return false;
                summoncheck(b, c, T);
                return b.ng == 0;
            });
            b.gameflag(gffreesummon) = 0;
            break;
        case ab::summoncircle:
            list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typesummoned); });
            break;
        case ab::toolsearch:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                // All equipment, and of the use cards only the kinds that are not magic: subtypes
                // 0, 20, 21 and 22.
                return b.carddata(c, ckind) == data::KindEquip ||
                       (b.carddata(c, ckind) == data::KindUse && (s == 0 || s == 20 || s == 21 || s == 22));
            });
            break;
        case ab::companionscall:
            list.deck(
                T, [&](int c) { return named(b, c, "セリナ") || named(b, c, "ガルバート") || named(b, c, "ボルグ"); });
            break;
        case ab::maidencall: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typefemale); }); break;
        case ab::waterreturn: list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typewater); }); break;
        case ab::holyswordsearch:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                // Magic of the white school, subtypes 5..8, that is also of sword class 2;
                // magicswords accepts any class above 0.
                return b.carddata(c, ckind) == data::KindUse && s >= 5 && s <= 8 && b.carddata(c, cswordclass) == 2;
            });
            break;
        case ab::greatsummon:
            // Added before the checks so that summoncheck counts it. newunit later takes the full
            // LV of the chosen card, so LV 45 costs 15 of the player's own WT, and the minimum of
            // LV 30 keeps the net price from going below zero.
            b.wt(T) += 30;
            list.realhand([&](int c) {
                if (!isunit(b, c) || b.carddata(c, csacrifice) != 0 || cardlv(b, c) < 30) return false;
                summoncheck(b, c, T);
                return b.ng == 0;
            });
            b.gameflag(gffreesummon) = 0;
            break;
        case ab::soulcollect:
            list.grave(O, [&](int c) {
                const int kind = b.carddata(c, ckind);
                // A monster must have printed HP above its printed AT: 30 against 20 passes, 20
                // against 20 does not. Characters need only the LV limit.
                return cardlv(b, c) <= wt && (kind == data::KindCharacter ||
                                              (kind == data::KindMonster && b.carddata(c, chp) > b.carddata(c, cat)));
            });
            break;
        // An ability without a list of its own leaves the picker empty, while the hand still waits
        // in row 2.
        default: break;
    }
    drawhand(b);
    drawfield(b);
    resetcommands(b);
}

}  // namespace battle
