/*
 * Decides whether the ability in use can be used now and leaves the answer in ng.
 * abilityconditions clears ng, applies the mute and cost rules, then the one refusal listed in the
 * ability's facts, and last a switch for abilities whose condition needs code of its own. The
 * tests mostly run on after a refusal, and none of them sets ng back to 0. When several refuse
 * with a text, the last one written is what the player reads.
 */
#include "battle/commands/abilityrules.h"

#include <string>

#include "battle/combat/placeunit.h"
#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/abilityfacts.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "runtime/text.h"

namespace battle {

namespace {

bool isunitcard(const Battle& b, int card) {
    const int kind = b.carddata(card, ckind);
    return kind == data::KindCharacter || kind == data::KindMonster;
}

void refuse(Battle& b, const std::string& text) {
    b.ng = 1;
    abilitycaption(b, text);
}

// The condition of ab::triplemagic: the three spells held in gfchosen1..3, and
// the costs of their effect abilities.
void threespells(Battle& b, int side) {
    // Only the first missing spell is named. The cost test below still runs, and a shortfall there
    // replaces this text.
    if (b.gameflag(gfchosen1) == 0) {
        refuse(b, "火属性魔法がサクリファイスされていません");
    } else if (b.gameflag(gfchosen2) == 0) {
        refuse(b, "氷属性魔法がサクリファイスされていません");
    } else if (b.gameflag(gfchosen3) == 0) {
        refuse(b, "雷属性魔法がサクリファイスされていません");
    }
    // The needs are the sums over the three effect abilities, not the cost of the ability in use.
    // Effects costing 10, 20 and 30 WT need 60 together.
    int wt = 0;
    int sac = 0;
    for (int w = gfchosenfirst; w <= gfchosenlast; ++w) {
        const int effect = b.carddata(b.gameflag(w), ceffect);
        wt = rt::narrow16(wt + b.abilitydata(effect, abwt));
        sac = rt::narrow16(sac + b.abilitydata(effect, absacrifice));
    }
    if (b.wt(side) < wt) {
        refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(wt) + "必要です");
        // Leaving here keeps the WT text on the label when sacrifices are short as well.
        return;
    }
    if (b.sacrifice(side) < sac) refuse(b, "アビリティにサクリファイスが" + rt::Str(sac) + "必要です");
}

// The last sacrificed card must be a unit of a type: put into the preview
// slot to ask its type.  Only while nothing has refused yet.
void sacrificedtype(Battle& b, int side, int type, const char* text) {
    // An earlier refusal keeps its text, and the preview slot is left as it was.
    if (b.ng != 0) return;
    const int card = b.sacrificed(side);
    if (!isunitcard(b, card)) {
        // A card that is no unit has no type to ask for. It is refused without a text, so the
        // label keeps what it showed.
        b.ng = 1;
        return;
    }
    placeunit(b, previewslot, card);
    if (!ask::type(b, previewslot, type)) refuse(b, text);
}

void lastsacrificed(Battle& b, int side, int card, const char* text) {
    if (b.sacrificed(side) != card) refuse(b, text);
}

// The refusal of an ability's facts (rules/abilityfacts.h), with the user S
// (the acting slot of the side in turn) and the actor A (that of the active
// player) as abilityconditions names them.
void simplerefusal(Battle& b, int slot, const UseFact& use) {
    // The user S belongs to the side in turn, while A belongs to actplayer. They are the same slot
    // when actplayer is the side in turn, and may differ otherwise, so each case must keep the one
    // it names.
    const int T = b.turn;
    const int A = b.actslot(b.actplayer);
    const int S = b.actslot(T);
    const char* text = use.text;
    // The meaning of use.limit depends on the refusal: a level, HP or a count in the comparisons,
    // a unit field for holding, a card number for lastsacrificed, a type for sacrificedtype, a
    // game flag for notchosen and an ability number for needsability.
    switch (use.refusal) {
        case Refusal::none: break;
        case Refusal::lvatmost:
            // The limit itself is refused here but passes in the next two cases. With limit 20, a
            // unit of LV 20 fails lvatmost, yet passes lvbelow and lvabove.
            if (ask::lv(b, S) <= use.limit) refuse(b, text);
            break;
        case Refusal::lvbelow:
            if (ask::lv(b, S) < use.limit) refuse(b, text);
            break;
        case Refusal::lvabove:
            if (ask::lv(b, S) > use.limit) refuse(b, text);
            break;
        case Refusal::hpatmost:
            if (b.unit(S, uhp) <= use.limit) refuse(b, text);
            break;
        case Refusal::turnsbelow:
            if (b.unit(A, uturns) < use.limit) refuse(b, text);
            break;
        case Refusal::holding:
            if (b.unit(A, use.limit) > 0) refuse(b, text);
            break;
        case Refusal::deckempty:
            if (b.battledeck(b.actplayer, 0) == 0) refuse(b, text);
            break;
        case Refusal::playercrystals:
            if (b.slotstate(playerslot(T), sscrystals) < use.limit) refuse(b, text);
            break;
        case Refusal::crystals:
            if (b.slotstate(slot, sscrystals) < use.limit) refuse(b, text);
            break;
        case Refusal::lastsacrificed: lastsacrificed(b, T, use.limit, text); break;
        case Refusal::sacrificedtype: sacrificedtype(b, T, use.limit, text); break;
        case Refusal::sacrificedunit:
            // Asked only while ng is 0, so that an earlier reason stays on the label.
            if (b.ng == 0 && !isunitcard(b, b.sacrificed(T))) refuse(b, text);
            break;
        case Refusal::notchosen:
            if (b.gameflag(use.limit) == 0) refuse(b, text);
            break;
        case Refusal::aftersummon:
            if (b.gameflag(gfsummoned) == 1) refuse(b, text);
            break;
        case Refusal::needsability:
            if (!ask::has(b, S, use.limit)) refuse(b, text);
            break;
    }
}

}  // namespace

void abilityconditions(Battle& b, int slot) {
    const int T = b.turn;
    const int used = b.actability(T);
    const int A = b.actslot(b.actplayer);
    const int S = b.actslot(T);
    const bool magic = b.abilitydata(used, abkind) == abmagic;

    // ng is shared, so an answer left by an earlier test has to go before this one starts.
    b.ng = 0;
    // Mute stops only abilities of the magic kind, and ab::magicmastery on the player card of the
    // side in turn lifts it.
    if (magic && !ask::has(b, playerslot(T), ab::magicmastery) && b.fieldeffect(T, femute) > 0)
        refuse(b, "ミュート状態で魔法が使用できません");
    int wtneeded = b.abilitydata(used, abwt);
    // ab::thriftycast makes a spell need a flat 10 WT, but bars spells that need sacrifices. A
    // spell of 40 WT needs 10; one that also asks for a sacrifice is refused. ab::magicfocus or
    // ab::doublecast on the same unit switches both effects off.
    if (magic && ask::has(b, A, ab::thriftycast) && !ask::has(b, A, ab::magicfocus) &&
        !ask::has(b, A, ab::doublecast)) {
        if (b.abilitydata(used, absacrifice) != 0) {
            refuse(b, "現在サクリファイスの必要なアビリティは使えません");
        } else {
            wtneeded = 10;
        }
    }
    // Under ab::magicfocus a spell of target code 31 needs twice its costs: 30 WT and 1 sacrifice
    // become 60 and 2. The flat 10 is never doubled, since ab::thriftycast does not apply beside
    // ab::magicfocus.
    const bool doubled = magic && b.abilitydata(used, abtarget) == 31 && ask::has(b, A, ab::magicfocus);
    if (doubled) wtneeded = rt::narrow16(wtneeded * 2);
    if (b.wt(T) < wtneeded) b.ng = 1;
    int sacneeded = b.abilitydata(used, absacrifice);
    if (doubled) sacneeded = rt::narrow16(sacneeded * 2);
    if (b.sacrifice(T) < sacneeded) b.ng = 1;

    simplerefusal(b, slot, abilityfacts(used).use);

    switch (used) {
        // A summon, an equip, a used card or an action already recorded in the flags is enough to
        // refuse.
        case ab::rewind:
            if (b.gameflag(gfsummoned) > 0 || b.gameflag(gfequipped) == 1 || b.gameflag(gfcardused) == 1 ||
                b.gameflag(gfacted) == 1)
                refuse(b, "既に他の行動がなされています");
            break;
        case ab::powerfocus: {
            if (ask::atkeepng(b, S) < 10) refuse(b, "ＡＴが１０に足りません");
            if (b.hpplus(S, plusturn) > 0 || b.hpplus(S, plusnext) > 0 || b.hpplus(S, pluslasting) > 0)
                refuse(b, "ＭＡＸＨＰアップのアビリティが使われているときこのアビリティは使用できません");
            break;
        }
        case ab::triplemagic: threespells(b, T); break;
        // The need is the user's present HP, so it changes during the battle: at 35 HP it takes 35
        // WT.
        case ab::lifeflame:
            if (b.wt(T) < b.unit(S, uhp))
                refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(b.unit(S, uhp)) + "必要です");
            break;
        // The last sacrificed card must be an equip card or be flagged throwable. Its own card
        // cost is then the WT needed, and it is tested only for a card that qualifies.
        case ab::throwweapon: {
            const int card = b.sacrificed(T);
            if (!(b.carddata(card, ckind) == data::KindEquip || b.carddata(card, cthrowable) == 1)) {
                refuse(b, "サクリファイスされたカードが武器ではありません");
            } else if (b.wt(T) < b.carddata(card, ccost)) {
                refuse(b, "この武器を投げるにはＷＴが" + rt::Str(b.carddata(card, ccost)) + "必要です");
            }
            break;
        }
        case ab::holywater: {
            const int c = b.sacrificed(T);
            if (c != 61 && c != 62 && c != 216) refuse(b, "サクリファイスカードがケアル系魔法ではありません");
            break;
        }
        case ab::bloodsuck: {
            // The drain may raise HP above MAX HP; it is not used again while
            // the unit stands above it.
            if (b.unit(S, uhp) > ask::maxhpkeepng(b, S)) refuse(b, "ＭＡＸＨＰがＨＰを越えています");
            break;
        }
        case ab::crashdown:
            if (b.actstatus(S, aswallpress3) == 0) refuse(b, "ウォールプレスを３回使用した後でないと使用できません");
            break;
        // The count includes the user, so 1 means it stands alone and 2 or more refuses. markcode
        // has finished queuing on j when checkability gets here.
        case ab::lonestrike:
            b.j = 0;
            for (int place = 0; place <= 4; ++place)
                if (b.unit(slotof(T, place), ucard) > 1) b.j += 1;
            if (b.j > 1) refuse(b, "自フィールドに他のユニットがいるときは使用できません");
            break;
        // The need grows with the turn count and drops the fraction: on turn 7, 7 * 2.5 = 17.5
        // asks for 17 WT.
        case ab::timestrike: {
            const int need = static_cast<int>(rt::Int(b.turncount * 2.5));
            if (b.wt(T) < need) refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(need) + "必要です");
            break;
        }
        default: break;
    }
}

}  // namespace battle
