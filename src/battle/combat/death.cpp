#include "battle/combat/death.h"

#include <algorithm>
#include <string>

#include "battle/combat/placeunit.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/board.h"
#include "battle/view/message.h"
#include "runtime/errors.h"

namespace battle {

namespace {

using ask::has;

constexpr AbilityMask ondeathmask{ab::keepsake, ab::cursedwill, ab::partingmill, ab::healingwill, ab::deathpromise};

// The card into the first empty place of the row: the place, or -1 for a
// full row.
template <class Pile>
int intofirstempty(Pile& pile, int row, int card) {
    static_assert(Pile::upper1 == 99);
    I16* cells = &pile(row, 0);
    for (int c = 0; c <= 99; ++c) {
        if (cells[c] == 0) {
            cells[c] = card;
            return c;
        }
    }
    return -1;
}

// putcard, with what the run of puts it belongs to knows of the graveyards.
[[gnu::always_inline]] inline void putcard(Battle& b, int card, int code, GraveRun& run) {
    // An empty card leaves every pile as it is (a hand is not turned over).
    if (card == 0) return;
    // A graveyard's codes first, each pair by one test: most cards go there.
    if (static_cast<unsigned>(code - pilegrave) <= 1) return tograve(b, code - pilegrave, card, run);
    if (static_cast<unsigned>(code - pilegravequiet) <= 1) return tograve(b, code - pilegravequiet, card, run);
    switch (code) {
        case pilehand:
        case pilehand + 1:
        case pilehandheld:
        case pilehandheld + 1: {
            const int row = code <= pilehand + 1 ? code - pilehand : code - pilehandheld;
            if (intofirstempty(b.hand, row, card) >= 0) rotatehand(b, row);
            break;
        }
        default:  // pileremoved, pilenowhere and others: nowhere
            break;
    }
}

}  // namespace

void putcard(Battle& b, int card, int code) {
    GraveRun run;
    putcard(b, card, code, run);
}

void unitdeath(Battle& b, int slot) {
    if (slot < 0 || slot > 11) rt::raise(rt::ErrSubscript);
    auto code = [&]() -> int { return b.unit(slot, uowner); };

    clearmsglines(b, 3);
    clearslotpicture(b, slot);

    // リレイズ: the card is set aside to come back into this slot.  It keeps
    // the owner code it had, whoever's turn it is when it comes back.
    int revivedowner = -1;
    if (b.effect(slot, efreraise) > 0 && ispile(code(), pilegrave)) {
        b.gameflag(gfrevive) = b.unit(slot, ucard);
        b.unit(slot, ucard) = 0;
        revivedowner = code();
    }
    // The unit's abilities as it now stands (nothing below changes its card
    // or held cards until they go to their piles).
    AbilityMemo m(b);
    // Equipment back to the hand.
    if (m.has(slot, ab::fealty) || ispile(code(), pilehandheld)) {
        for (int c = uweapon; c <= uspecial; ++c)
            if (ispile(b.unit(slot, upileof(c)), pilegrave)) b.unit(slot, upileof(c)) += pilehand - pilegrave;
    }
    // 飛竜草 in play sends the unit back to the hand (the unit's ability asked
    // first: few units have it).
    if (ispile(code(), pilegrave) && m.has(slot, ab::dragonweedbond) && b.aura(sideof(slot), auwyvernwort) == 1) {
        b.unit(slot, uowner) += pilehand - pilegrave;
        queueline(b, "飛竜草の力で再び手札に戻ってくる！！");
    }
    // Crystals stay with the place for the next unit, unless this unit takes them.
    switch (code()) {
        case pilegrave:
        case pilegrave + 1:
        case pileremoved:
        case pilegravequiet:
        case pilegravequiet + 1:
        case pilenowhere:
            if (m.has(slot, ab::crystalblessing)) b.slotstate(slot, sscrystals) = 0;
            break;
        default: break;
    }
    // On-death abilities (most units hold none of them).
    if (ispile(code(), pilegrave) && m.mayhave<ondeathmask>(slot)) {
        const int c = code();
        const int leader = playerslot(c);
        auto leadername = [&] { return Lasting{b.g->cardtext(b.unit(leader, ucard), 0)}; };
        if (m.has(slot, ab::keepsake)) {
            drawcard(b, c);
            drawhand(b);
            queueline(b, leadername(), "はカードを１枚引いた！");
        }
        if (m.has(slot, ab::cursedwill)) {
            damageunit(b, leader, 30);
            drawhand(b);
            queueline(b, leadername(), "にダメージ３０！");
        }
        if (m.has(slot, ab::partingmill)) {
            const int other = 1 - c;
            putcard(b, b.battledeck(other, 0), other);
            b.battledeck(other, 0) = 0;
            packdeck(b, other);
            queueline(b, "相手のデッキからカードを１枚墓地へ！");
        }
        if (m.has(slot, ab::healingwill)) {
            damageunit(b, leader, -20);
            drawhand(b);
            queueline(b, leadername(), "のＨＰ２０回復！");
        }
        if (m.has(slot, ab::deathpromise)) {
            b.actstatus(leader, asautodeath) = 6;
            drawhand(b);
            queueline(b, leadername(), "の５ターン後の死が約束された！");
        }
    }
    // The card and its equipment to their piles (only these puts write the
    // graveyards meanwhile, and none the unit's row: it is read in place).
    GraveRun run;
    I16* row = &b.unit(slot, 0);
    if (row[uowner] != pilenowhere) putcard(b, row[ucard], row[uowner], run);
    for (int c = uweapon; c <= uspecial; ++c)
        if (row[c] > 0) putcard(b, row[c], row[upileof(c)], run);

    std::fill(row, row + b.unit.upper1 + 1, I16{});
    clearstatuses(b, slot);
    clearmodifiers(b, slot);
    if (b.gameflag(gfnoredraw) != 1) drawfield(b);

    // Back under リレイズ with MAX HP 10 and HP 10, without on-summon abilities.
    if (b.gameflag(gfrevive) != 0) {
        placeunit(b, slot, b.gameflag(gfrevive));
        b.gameflag(gfrevive) = 0;
        if (revivedowner >= 0) b.unit(slot, uowner) = revivedowner;
        const int m = ask::maxhp(b, slot);
        b.hpplus(slot, pluslasting) = 10 - m;
        damageunit(b, slot, m - 10);
    }
    updateaura(b);

    if (b.nodraw != 1 && (b.unit(playerslot(0), ucard) == 0 || b.unit(playerslot(1), ucard) == 0)) b.endflag = endover;
    if (b.msgpos > 0) showmessage4(b, lineat(b, 0), lineat(b, 1), lineat(b, 2), lineat(b, 3));
}

}  // namespace battle
