/*
 * Builds the list of cards a player may choose from for the ability in useability. The real hand
 * is moved aside to hand row 2 and the side's own row is refilled with candidates from a
 * graveyard, a deck, the real hand or a unit's equipment, so that the ordinary hand drawing and
 * clicks serve as the picker. Most filtered cases go through Lister, which appends at the shared
 * counter j. The real hand stays in row 2 when picklist returns.
 */
#include "battle/commands/picklist.h"

#include <functional>

#include "battle/commands/commandbar.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/marking.h"
#include "battle/commands/summoncheck.h"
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
    // Reads the card's own data, since a card in a pile or hand has no slot to ask ask::type
    // about.
    for (int c = ctype1; c <= ctype4; ++c)
        if (b.carddata(card, c) == type) return true;
    return false;
}

int cardlv(const Battle& b, int card) { return b.carddata(card, clv); }
int subtypeof(const Battle& b, int card) { return b.carddata(card, csubtype); }
bool named(const Battle& b, int card, const char* name) { return b.g->cardtext(card, 0) == name; }

// Appends candidates to hand row T without gaps. j must be 0 before the first add, and nothing
// called inside a pass test may change it. There is no bounds test in add.
struct Lister {
    Battle& b;
    int T;

    void add(int card) {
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
        // Reads row 2, where picklist has put the real hand; row T is being overwritten with the
        // list at the same time.
        scan([&](int p) { return static_cast<int>(b.hand(2, p)); }, 49, pass);
    }
};

// The magic swords of the real hand that unit V could take.  V's row is kept
// aside meanwhile; V is asked as a ready unit (the acting unit has just been
// made to wait for the pick, which would unmark it), with its card in place,
// since the user marking leaves out empty slots.
void magicswords(Battle& b, Lister& list, int V) {
    const int T = b.turn;
    // The preview slot serves as the buffer, so whatever it showed is lost.
    for (int c = 0; c <= 25; ++c) b.unit(previewslot, c) = b.unit(V, c);
    // With the flag set, markitemtargets skips its LV rule and V has to qualify by a magic skill.
    b.gameflag(gfpickerasking) = 1;
    b.unit(V, uwait) = 0;
    for (int p = 0; p <= 49; ++p) {
        const int c = b.hand(2, p);
        const int sub = subtypeof(b, c);
        const int effect = b.carddata(c, ceffect);
        if (b.carddata(c, ckind) != data::KindUse) continue;
        if (!((sub >= 1 && sub <= 8) || (sub >= 10 && sub <= 13))) continue;
        // The costs of each candidate are tested here, because markitemtargets tests those of the
        // selected hand position instead.
        if (b.sacrifice(T) < b.abilitydata(effect, absacrifice) || b.wt(T) < b.abilitydata(effect, abwt)) continue;
        if (b.carddata(c, cswordclass) <= 0) continue;
        markitemtargets(b, c);
        if (b.target(V) == 1) list.add(c);
    }
    b.gameflag(gfpickerasking) = 0;
    // Brings back the wait state cleared above together with the rest of the row.
    for (int c = 0; c <= 25; ++c) b.unit(V, c) = b.unit(previewslot, c);
}

}  // namespace

void picklist(Battle& b) {
    const int T = b.turn;
    const int O = 1 - T;
    // Has to run before any case: the real-hand scans read row 2, and the cases that fill only
    // some positions rely on the others being 0.
    for (int p = 0; p <= 99; ++p) {
        b.hand(2, p) = b.hand(T, p);
        b.hand(T, p) = 0;
    }
    b.j = 0;
    Lister list{b, T};
    // The side of the selected slot, which may be either player; the cases using it copy from that
    // side's pile.
    const int selected = sideof(b.selslot);
    const int A = b.actslot(b.actplayer);
    const int Tg = b.actslot(1 - b.actplayer);
    // Taken once at entry, so the 30 WT added by case 591 are not in it.
    const int wt = b.wt(T);

    switch (static_cast<int>(b.useability)) {
        case 7:
        case 527:
            // A straight copy keeps gaps and order, so hand position p is still graveyard position
            // p; gfpickside records whose graveyard it is.
            for (int p = 0; p <= 99; ++p) b.hand(T, p) = b.grave(selected, p);
            b.gameflag(gfpickside) = selected;
            break;
        case 22: list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeundead); }); break;
        case 29: {
            const int limit = b.unit(A, ulv);
            // The candidate's LV may be at most half of the acting unit's: with LV 41, a card of
            // LV 20 passes (40) and one of LV 21 fails (42).
            list.grave(
                T, [&](int c) { return isunit(b, c) && !printedtype(b, c, typeundead) && 2 * cardlv(b, c) <= limit; });
            break;
        }
        case 30: list.grave(T, [&](int c) { return isunit(b, c) && !printedtype(b, c, typeundead); }); break;
        case 61: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typechoco); }); break;
        case 62:
            list.deck(T, [&](int c) {
                return isunit(b, c) && printedtype(b, c, typedragon) && printedtype(b, c, typeflying);
            });
            break;
        case 99:
            for (int p = 0; p <= 99; ++p) list.add(b.battledeck(T, p));
            break;
        case 107:
        case 176:
        case 546:
        case 566: list.grave(T, [&](int c) { return isunit(b, c); }); break;
        case 115:
        case 501:
        case 502:
        case 548:
        case 549:
            for (int p = 0; p <= 2; ++p) b.hand(T, p) = b.battledeck(selected, p);
            b.gameflag(gfpickside) = selected;
            break;
        case 123:
            for (int c = uweapon; c <= uaccessory; ++c) {
                const int card = b.unit(Tg, c);
                if (card == 0) continue;
                // markequip judges every slot, but only the acting unit's mark matters: an item of
                // the other unit is listed if the acting unit could take it.
                markequip(b, card);
                if (b.target(A) == 1) list.add(card);
            }
            break;
        case 125: list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeearth); }); break;
        case 131:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                // Subtypes 4, 8, 9 and 13 are left out.
                return b.carddata(c, ckind) == data::KindUse &&
                       ((s >= 1 && s <= 3) || (s >= 5 && s <= 7) || (s >= 10 && s <= 12));
            });
            break;
        case 148:
        case 173:
        case 198:
        case 428: b.hand(T, 0) = b.battledeck(selected, 0); break;
        case 168:
            list.deck(T, [&](int c) { return b.carddata(c, ckind) == data::KindEquip && b.carddata(c, cslot) == 1; });
            break;
        case 175:
        case 197: list.grave(O, [&](int c) { return isunit(b, c) && cardlv(b, c) <= wt; }); break;
        case 181: list.deck(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= 40; }); break;
        case 191: list.grave(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= 30; }); break;
        case 196:
            list.realhand([&](int c) { return b.carddata(c, ckind) == data::KindMonster && cardlv(b, c) <= wt; });
            break;
        case 234:
            // The side's row is empty at this point, so the two cards are drawn into a hand
            // without the real cards.
            drawcard(b, T);
            drawcard(b, T);
            break;
        case 404:
        case 499:
            // Position equals column minus uweapon, so an empty equipment column leaves a gap,
            // unlike in case 123.
            for (int c = uweapon; c <= uspecial; ++c)
                if (b.unit(Tg, c) != 0) b.hand(T, c - uweapon) = b.unit(Tg, c);
            break;
        case 413: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typeundead); }); break;
        case 426:
            list.realhand([&](int c) { return b.carddata(c, ckind) == data::KindCharacter && cardlv(b, c) <= wt; });
            break;
        case 430: {
            // The limit is read before the flag is cleared below; a card with the same LV as the
            // one in the flag still passes.
            const int limit = cardlv(b, b.gameflag(gfsacrificedcard));
            list.grave(T, [&](int c) { return isunit(b, c) && cardlv(b, c) <= limit; });
            b.gameflag(gfsacrificedcard) = 0;
            break;
        }
        case 431: magicswords(b, list, A); break;
        case 515: magicswords(b, list, Tg); break;
        case 442: list.deck(T, [&](int c) { return named(b, c, "オニオン"); }); break;
        case 451:
            // The flag is up only while the scan runs summoncheck, which reports its verdict
            // through ng.
            b.gameflag(gffreesummon) = 1;
            list.realhand([&](int c) {
                if (!isunit(b, c) || b.carddata(c, csacrifice) != 0) return false;
                summoncheck(b, c, T);
                return b.ng == 0;
            });
            b.gameflag(gffreesummon) = 0;
            break;
        case 473: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typesummoned); }); break;
        case 493:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                // Any equipment passes, and of the use cards those subtypes that markitemtargets
                // does not treat as magic.
                return b.carddata(c, ckind) == data::KindEquip ||
                       (b.carddata(c, ckind) == data::KindUse && (s == 0 || s == 20 || s == 21 || s == 22));
            });
            break;
        case 516:
            list.deck(
                T, [&](int c) { return named(b, c, "セリナ") || named(b, c, "ガルバート") || named(b, c, "ボルグ"); });
            break;
        case 521: list.deck(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typefemale); }); break;
        case 536: list.grave(T, [&](int c) { return isunit(b, c) && printedtype(b, c, typewater); }); break;
        case 588:
            list.deck(T, [&](int c) {
                const int s = subtypeof(b, c);
                return b.carddata(c, ckind) == data::KindUse && s >= 5 && s <= 8 && b.carddata(c, cswordclass) == 2;
            });
            break;
        case 591:
            // Added before the scan so that summoncheck already counts them; they are not taken
            // off again here.
            b.wt(T) += 30;
            list.realhand([&](int c) {
                if (!isunit(b, c) || b.carddata(c, csacrifice) != 0 || cardlv(b, c) < 30) return false;
                summoncheck(b, c, T);
                return b.ng == 0;
            });
            b.gameflag(gffreesummon) = 0;
            break;
        case 902:
            list.grave(O, [&](int c) {
                const int kind = b.carddata(c, ckind);
                // A character passes on LV alone, while a monster also needs chp above cat; equal
                // values fail.
                return cardlv(b, c) <= wt && (kind == data::KindCharacter ||
                                              (kind == data::KindMonster && b.carddata(c, chp) > b.carddata(c, cat)));
            });
            break;
        default: break;
    }
    // Redrawn after the switch, so the board shows the candidates in place of the real hand; an
    // ability without a case leaves that row empty.
    drawhand(b);
    drawfield(b);
    resetcommands(b);
}

}  // namespace battle
