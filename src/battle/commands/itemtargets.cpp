/*
 * Decides which of the turn side's units may play a use card and leaves the answer in target, with
 * ng telling whether the cost can be met. Marks are first set generously by LV, skill or item
 * kind, then taken away again for waiting units, missing WT or sacrifice, auras and card rules.
 * The order therefore matters: a mark added after the removals would escape them. The last pass
 * drops empty, jumping and frog slots and frames what is left, so frames and marks agree for slots
 * 0..11.
 */
#include "battle/commands/itemtargets.h"

#include <initializer_list>

#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/message.h"

namespace battle {

namespace {

bool hasany(const Battle& b, int slot, std::initializer_list<int> abilities) {
    for (int a : abilities)
        if (ask::has(b, slot, a)) return true;
    return false;
}

// Whether the unit in the slot may play magic of the subtype by its skills.
bool skilled(const Battle& b, int slot, int subtype) {
    // Subtypes 1..4, 5..8 and 10..13 are three schools of four tiers, and a skill of a higher tier
    // also covers the lower ones of its school. For example whiteblack2 passes 1, 2, 5 and 6 but
    // not 3 or 7. archmagic counts only for 4, 8 and 9, while allmagic passes every subtype listed
    // here.
    switch (subtype) {
        case 1:
            return hasany(b, slot,
                          {ab::blackmagic1, ab::blackmagic2, ab::blackmagic3, ab::blackmagic4, ab::whiteblack1,
                           ab::whiteblack2, ab::whiteblack3, ab::sageswisdom, ab::threeschools1, ab::threeschools2,
                           ab::threeschools3, ab::allmagic});
        case 2:
            return hasany(b, slot,
                          {ab::blackmagic2, ab::blackmagic3, ab::blackmagic4, ab::whiteblack2, ab::whiteblack3,
                           ab::sageswisdom, ab::threeschools2, ab::threeschools3, ab::allmagic});
        case 3:
            return hasany(
                b, slot,
                {ab::blackmagic3, ab::blackmagic4, ab::whiteblack3, ab::sageswisdom, ab::threeschools3, ab::allmagic});
        case 4: return hasany(b, slot, {ab::blackmagic4, ab::archmagic, ab::allmagic});
        case 5:
            return hasany(b, slot,
                          {ab::whitemagic1, ab::whitemagic2, ab::whitemagic3, ab::whitemagic4, ab::whiteblack1,
                           ab::whiteblack2, ab::whiteblack3, ab::sageswisdom, ab::threeschools1, ab::threeschools2,
                           ab::threeschools3, ab::allmagic});
        case 6:
            return hasany(b, slot,
                          {ab::whitemagic2, ab::whitemagic3, ab::whitemagic4, ab::whiteblack2, ab::whiteblack3,
                           ab::sageswisdom, ab::threeschools2, ab::threeschools3, ab::allmagic});
        case 7:
            return hasany(
                b, slot,
                {ab::whitemagic3, ab::whitemagic4, ab::whiteblack3, ab::sageswisdom, ab::threeschools3, ab::allmagic});
        case 8: return hasany(b, slot, {ab::whitemagic4, ab::archmagic, ab::allmagic});
        case 9:
            // Subtype 9 needs the fourth tier of both white and black magic together; one of the
            // two is not enough, unless archmagic or allmagic stands in for the pair.
            return (ask::has(b, slot, ab::whitemagic4) && ask::has(b, slot, ab::blackmagic4)) ||
                   ask::has(b, slot, ab::archmagic) || ask::has(b, slot, ab::allmagic);
        case 10:
            return hasany(b, slot,
                          {ab::timemagic1, ab::timemagic2, ab::timemagic3, ab::timemagic4, ab::threeschools1,
                           ab::threeschools2, ab::threeschools3, ab::allmagic});
        case 11:
            return hasany(
                b, slot,
                {ab::timemagic2, ab::timemagic3, ab::timemagic4, ab::threeschools2, ab::threeschools3, ab::allmagic});
        case 12: return hasany(b, slot, {ab::timemagic3, ab::timemagic4, ab::threeschools3, ab::allmagic});
        case 13: return hasany(b, slot, {ab::timemagic4, ab::allmagic});
        default: return false;
    }
}

}  // namespace

void markitemtargets(Battle& b, int card) {
    const int T = b.turn;
    const int own = slotof(T, 0);
    const int player = playerslot(T);
    const int subtype = b.carddata(card, csubtype);
    const int chosen = b.hand(T, b.selhand);

    for (int e = 0; e <= 18; ++e) b.target(e) = 0;
    if (b.nodraw == 0) framehand(b, b.selhand, kFrameGreen);

    const bool magic = (subtype >= 1 && subtype <= 8) || (subtype >= 10 && subtype <= 13);
    // Any character whose LV reaches the WT cost may cast without a skill: at cost 20 a character
    // of LV 20 is marked and one of LV 19 is not. Monsters are left to the skill test below.
    // Subtype 9 is not part of this rule, so it depends on skills alone.
    if (magic && b.gameflag(gfpickerasking) == 0) {
        b.target(player) = 1;
        const int cost = b.abilitydata(b.carddata(chosen, ceffect), abwt);
        for (int p = 0; p <= 4; ++p) {
            const int s = own + p;
            const int lv = ask::lv(b, s);
            if (b.carddata(b.unit(s, ucard), ckind) == data::KindCharacter && lv >= cost) b.target(s) = 1;
        }
    }

    if (subtype >= 1 && subtype <= 13) {
        for (int p = 0; p <= 4; ++p)
            if (skilled(b, own + p, subtype)) b.target(own + p) = 1;
    } else if (subtype == 0) {
        // Subtype 0 belongs to the player card alone, 20 to the five units alone, and 21 and 22 to
        // the player card plus units with the fitting skill.
        b.target(player) = 1;
    } else if (subtype == 20) {
        for (int p = 0; p <= 4; ++p) b.target(own + p) = 1;
    } else if (subtype == 21 || subtype == 22) {
        b.target(player) = 1;
        for (int p = 0; p <= 4; ++p) {
            const int s = own + p;
            if (subtype == 21 ? (ask::has(b, s, ab::medicinemaster) || ask::has(b, s, ab::medicineknowledge))
                              : ask::has(b, s, ab::tinkering))
                b.target(s) = 1;
        }
    }

    // Runs after all the marking above, since it overrides every way of earning a mark. declared
    // is indexed by the position 0..5 within the side, target and unit by the board slot.
    for (int p = 0; p <= 5; ++p)
        if (b.unit(own + p, uwait) == 1 || b.declared(p) > 0) b.target(own + p) = 0;

    b.ng = 0;
    const int kind = b.carddata(chosen, ckind);
    const int effect = b.carddata(chosen, ceffect);
    if (kind == data::KindEquip && b.wt(T) < b.carddata(chosen, ccost)) {
        b.ng = 1;
        showmessage(b, "ＷＴが足りません");
    }
    if (kind == data::KindUse && b.wt(T) < b.abilitydata(effect, abwt)) {
        b.ng = 1;
        showmessage(b, "ＷＴが足りません");
    }
    // Tested separately from WT, so when both are short this message is written second.
    if (kind == data::KindUse && b.sacrifice(T) < b.abilitydata(effect, absacrifice)) {
        b.ng = 1;
        showmessage(b, "サクリファイスが足りません");
    }

    // Under this aura the player card loses its mark for subtypes 1..13, while units keep theirs.
    if (b.aura(T, auwindblessing) == 1 && subtype >= 1 && subtype <= 13) b.target(player) = 0;
    if (b.ng == 1)
        for (int e = 0; e <= 18; ++e) b.target(e) = 0;
    // Clears both player slots, not only the one of turn, whatever rule marked them.
    if (b.carddata(card, cnoplayer) == 1) {
        b.target(playerslot(0)) = 0;
        b.target(playerslot(1)) = 0;
    }
    // Target entries 12..18 are cleared at the start but never marked or framed here, because only
    // 0..11 are field slots.
    for (int s = 0; s <= 11; ++s) {
        if (b.target(s) == 0) continue;
        if (b.unit(s, ucard) == 0 || b.actstatus(s, asjump) > 0 || b.ailment(s, alfrog) > 0) {
            b.target(s) = 0;
        } else {
            framecard(b, s, kFrameYellow);
        }
    }
}

}  // namespace battle
