/*
 * Turns a click on a field slot into the action of the current mode: describing a unit, placing a
 * summon, toggling an attacker or blocker, or passing a target to the confirmation prompt. Summons
 * take the hand card at selhand, obey the target marks, pay, place the unit and rebuild the bar.
 * In the attack and block modes b.ng is the verdict: it starts at 1, drops to 0 for a ready unit
 * of the side to move, and returns to 1 with a refusal; attacker and blocker choices are entered
 * only while it is 0.
 */
#include "battle/commands/fieldclick.h"

#include <array>
#include <cstddef>
#include <string>

#include "battle/combat/placeunit.h"
#include "battle/commands/abilitymenu.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/confirm.h"
#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/families.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "platform/controls.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

// Units on places 0..4 of the side, and those of them of the type.
int unitsof(const Battle& b, int side) {
    int n = 0;
    for (int p = 0; p <= 4; ++p)
        if (b.unit(slotof(side, p), ucard) > 0) ++n;
    return n;
}

int typedof(Battle& b, int side, int type) {
    int n = 0;
    for (int p = 0; p <= 4; ++p)
        if (ask::typekeepng(b, slotof(side, p), type)) ++n;
    return n;
}

// Places 0..4 only; the player card is one's own but is not counted here, so it cannot be clicked
// into an attack or a block.
bool ownplace(const Battle& b, int slot) { return slot >= slotof(b.turn, 0) && slot <= slotof(b.turn, 4); }

// Setting ng together with the text is what stops the click from taking effect later in the same
// handler.
void refusal(Battle& b, const char* text) {
    showmessage(b, text);
    b.ng = 1;
}

// Modes 0 and 8: the unit shown, with its ability menu when it is one's own,
// and its statuses under the one-line message box.
void showslot(Battle& b, int slot) {
    // Comes first because it empties the bar and returns to the main mode; the ability menu and
    // the cancel button are then put on the clean bar. A click in the sacrifice mode therefore
    // ends that mode.
    resetselect(b);
    showmessage(b, "");
    showinfo(b, slot, b.unit(slot, ucard));
    framecard(b, slot, kFrameGreen);
    // Unlike ownplace this includes the player card, which has an ability menu too.
    const bool own = slot >= slotof(b.turn, 0) && slot <= playerslot(b.turn);
    if (own) abilitymenu(b, slot);

    std::string status;
    if (slot == playerslot(1 - b.turn)) {
        status = "敵のリーダーです ";
    } else if (!own) {
        status = "敵のユニット ";
    }
    for (int x = 0; x <= 19; ++x)
        if (b.ailment(slot, x) > 0) status += b.ailmentname(x, 0) + " ";
    for (int x = 0; x <= 199; ++x)
        if (b.effect(slot, x) > 0) status += b.effectname(x, 0) + " ";
    for (int x = 0; x <= 199; ++x)
        if (b.actstatus(slot, x) > 0) status += b.actstatusname(x, 0) + " ";
    // Field effects are kept by side, not by slot, so every card of a side lists the same ones.
    const int side = sideof(slot);
    for (int x = 0; x <= 99; ++x)
        if (b.fieldeffect(side, x) > 0) status += b.fieldeffectname(x, 0) + " ";

    shortenmessage(b);
    if (platform::Label* l = ctl(b).ability) {
        l->Move(24, 426, l->Width(), 72);
        l->Caption(status);
    }
    showbutton(b, 5, capcancel);
}

// A unit newly on the field stands face up and answers nothing.
void faceup(Battle& b, int slot) {
    b.unit(slot, uhidden) = 0;
    b.unit(slot, uunpaid) = 0;
    b.slotstate(slot, ssaway) = 0;
}

// A target mark of 1 allows the summon, 0 only shows the hand card again, and other marks do
// nothing. The price is the card's level in WT, so level 30 costs 30, plus its sacrifices if it
// asks for them.
void plainsummon(Battle& b, int slot) {
    const int card = b.hand(b.turn, b.selhand);
    if (b.target(slot) == 0) {
        showinfo(b, previewslot, card);
        return;
    }
    if (b.target(slot) != 1) return;
    b.gameflag(gfsummoned) = 1;
    b.wt(b.turn) -= b.carddata(card, clv);
    if (b.carddata(card, csacrifice) > 0) {
        b.sacrifice(b.turn) -= b.carddata(card, csacrifice);
        // Marks the sacrifices as used up, so the next sacrificed card begins a new series.
        b.sacrificed(b.turn) = 0;
    }
    placeunit(b, slot, card);
    resetselect(b);
    setcommands(b);
    showinfo(b, slot, b.unit(slot, ucard));
    faceup(b, slot);
}

// The first copy of the card in the side's draw pile is taken out, put on
// top and drawn.
void decksearch(Battle& b, int card) {
    // The emptied place is closed by packdeck before the card goes back on top. The return after
    // the first match leaves further copies where they are; when the pile holds no copy, nothing
    // is drawn.
    const int side = b.turn;
    for (int p = 0; p <= 99; ++p) {
        if (b.battledeck(side, p) != card) continue;
        b.battledeck(side, p) = 0;
        packdeck(b, side);
        decktotop(b, card, side);
        drawcard(b, side);
        return;
    }
}

// Applies the chosen special summon to the unit just placed in slot s. It depends on the summon's
// flags, so specialsummon must call it after placeunit and before it clears them.
void aftereffect(Battle& b, int s) {
    const int T = b.turn;
    switch (static_cast<int>(b.gameflag(gfspecialability))) {
        case ab::shadowsummon:
            // Current HP and the lasting HP bonus drop together, so the unit does not merely look
            // wounded.
            b.unit(s, uhp) -= 10;
            b.hpplus(s, pluslasting) -= 10;
            b.atplus(s, pluslasting) -= 10;
            break;
        case ab::sacrificesummon: b.wt(T) += 60; break;
        case ab::ambushsummon: b.unit(s, uwait) = 0; break;
        case ab::berserksummon:
            b.effect(s, efberserk) = 100;
            b.unit(s, uwait) = 0;
            break;
        case ab::allforcesummon:
            for (int p = 0; p <= 4; ++p) {
                const int x = slotof(T, p);
                // Only occupied, ready slots gain; the new unit shares in it only if it is not
                // waiting. The damage of -10 goes with the HP bonus, so current HP follows it.
                if (b.unit(x, ucard) == 0 || b.unit(x, uwait) != 0) continue;
                b.atplus(x, plusturn) += 10;
                b.hpplus(x, plusturn) += 10;
                damageunit(b, x, -10);
            }
            break;
        case ab::doublesummon: b.effect(s, efblink) = 100; break;
        case ab::callsummon: decksearch(b, 200); break;
        // itemcard is the summoned card itself, so this looks for a second copy in the draw pile.
        case ab::twinsummon: decksearch(b, b.itemcard); break;
        case ab::intimidatesummon:
            // Both sides lose 10 AT, the new unit included; the next line gives its 10 back, for a
            // net change of 0.
            for (int x = 0; x <= 11; ++x) b.atplus(x, plusturn) -= 10;
            b.atplus(s, plusturn) += 10;
            break;
        case ab::bondsummon: decksearch(b, 431); break;
        case ab::allsacrificesummon: {
            // Each extra sacrifice is worth 5 AT and 5 HP: three of them give 15 of both, and the
            // damage of -15 lets current HP follow the bonus.
            const int v = rt::narrow16(5 * b.gameflag(gfextrasacrifice));
            b.atplus(s, pluslasting) += v;
            b.hpplus(s, pluslasting) += v;
            damageunit(b, s, -v);
            break;
        }
        case ab::spellsummon:
            b.unit(s, uspecial) = 132;
            b.unit(s, umodeof(uspecial)) = emstock;
            // The card in the special column came from no one's hand, so its pile is pileremoved,
            // where equip would store a side.
            b.unit(s, upileof(uspecial)) = pileremoved;
            break;
        case ab::spellhastysummon:
            b.unit(s, uspecial) = 70;
            b.unit(s, umodeof(uspecial)) = emstock;
            b.unit(s, upileof(uspecial)) = pileremoved;
            break;
        default: break;
    }
}

// Like plainsummon, but the extra WT and extra sacrifices in the game flags are added to the
// printed price: level 30 with 20 extra costs 50 WT, and 1 sacrifice with 2 extra uses 3.
void specialsummon(Battle& b, int slot) {
    // Kept in itemcard because the effect of a twin summon needs the card's number later.
    b.itemcard = b.hand(b.turn, b.selhand);
    const int card = b.itemcard;
    if (b.target(slot) == 0) {
        showinfo(b, previewslot, card);
        return;
    }
    b.gameflag(gfsummoned) = 1;
    b.wt(b.turn) -= rt::narrow16(b.carddata(card, clv) + b.gameflag(gfextrawt));
    const int sac = rt::narrow16(b.carddata(card, csacrifice) + b.gameflag(gfextrasacrifice));
    if (sac > 0) {
        b.sacrifice(b.turn) -= sac;
        b.sacrificed(b.turn) = 0;
    }
    placeunit(b, slot, card);
    faceup(b, slot);
    // Runs on the finished unit: its changes to HP, waiting and the special column come after
    // placeunit and faceup have set the slot up.
    aftereffect(b, slot);
    resetselect(b);
    setcommands(b);
    showinfo(b, slot, b.unit(slot, ucard));
    // Cleared last, once the price and the effect have been worked out from the summon's flags.
    for (int w = gfsummonfirst; w <= gfsummonlast; ++w) b.gameflag(w) = 0;
}

// The refusals of the families that never attack or block, member by member.
constexpr std::array<const char*, families::noattack.size()> noattackwhy{
    "アタックは封印されています！", "ものまね士はアタックができません", "このユニットはアタックに参加できません"};
// Text i belongs to member i of the family, so reordering the family means reordering the texts. A
// member added without a text still compiles and leaves a null pointer at its index.
constexpr std::array<const char*, families::noblockready.size()> noblockreadywhy{
    "ブロックは封印されています！", "このユニットはブロックが使えません！", "このユニットはブロックが使えません！"};
constexpr std::array<const char*, families::noblock.size()> noblockwhy{"ものまね士はブロックができません"};

// A click toggles the unit's place among the attackers once the checks have passed. A unit that is
// waiting, or not on one's own places 0..4, is only shown.
void attackclick(Battle& b, int slot) {
    const int T = b.turn;
    // The place within the side: slot 8 for side 1 gives 2. It is used as an index only when ng is
    // 0, which ownplace limits to 0..4.
    const int k = slot - slotof(T, 0);
    b.ng = 1;
    showmessage(b, "");
    if (ownplace(b, slot) && b.unit(slot, uwait) == 0) b.ng = 0;

    if (b.ailment(slot, alsleep) > 0) refusal(b, "睡眠状態ではアタックに参加できません");
    for (std::size_t i = 0; i < families::noattack.size(); ++i)
        if (ask::has(b, slot, families::noattack[i])) refusal(b, noattackwhy[i]);
    if (b.effect(slot, efinvisible) > 0) refusal(b, "インビジ状態ではアタックができません");
    if (ask::has(b, slot, families::alone) && unitsof(b, T) != 1)
        refusal(b, "他のユニットがいるためアタックできません");
    // Asks for at least two units of the type on the side. A clicked unit that has the type itself
    // counts as one of them.
    if (ask::has(b, slot, families::withdemons) && typedof(b, T, typedemon) <= 1)
        refusal(b, "悪魔属性ユニットがいないためアタックできません");

    if (b.ng == 0) {
        b.attacker(k) = b.attacker(k) == 1 ? 0 : 1;
        // Applied after the toggle, so a unit that is bound to attack reads 1 whichever way it was
        // switched and cannot be withdrawn.
        if (b.declared(k) > 0 || b.effect(slot, efrunaway) > 0 || b.effect(slot, efberserk) > 0 ||
            ask::hasany(b, slot, families::mustattack))
            b.attacker(k) = 1;
    }
    drawfield(b);
    showinfo(b, slot, b.unit(slot, ucard));
}

// The restrictions of the chosen attacker a on the blocker v: the message of
// the first that holds, or nullptr.
const char* blockrestriction(Battle& b, int a, int p, int v) {
    const int kind = b.carddata(b.unit(v, ucard), ckind);
    // a and v are slots, but declared is kept by place, so p has to be the place of a on the
    // attacking side.
    const int plan = b.declared(p);
    if (ask::has(b, a, ab::hateshumans) && kind == data::KindCharacter) return "キャラユニットではブロックできません";
    if (ask::has(b, a, ab::hatesmonsters) && kind == data::KindMonster)
        return "モンスターユニットではブロックできません";
    if (ask::has(b, a, ab::ignoreweak) && ask::at(b, v) <= 10) return "ＡＴ１０以下のユニットではブロックできません";
    if (ask::has(b, a, ab::ignorefodder) && ask::at(b, v) <= 10) return "ＡＴ１０以下のユニットではブロックできません";
    if (ask::has(b, a, ab::pride)) {
        const int at = ask::at(b, v);
        // Exactly half is still refused: against an attacker with AT 40 a blocker with 20 fails
        // and one with 21 passes.
        if (at <= rt::halve(ask::at(b, a))) return "相手のＡＴの半分以下のユニットではブロックできません";
    }
    // The limit holds through a standing ability or through the charge declared for this attack
    // alone.
    if ((ask::has(b, a, ab::ignorelesser) || plan == ab::intimidatingcharge) && ask::lv(b, v) <= 20)
        return "ＬＶ２０以下のユニットではブロックできません";
    // Counts only while the attacker itself has the flying type.
    if (ask::has(b, a, ab::skyhunter) && ask::typekeepng(b, a, typeflying) && !ask::typekeepng(b, v, typeflying))
        return "飛行属性を持たないユニットではブロックできません";
    // One of the two types is enough; the refusal needs both to be missing.
    if (plan == ab::holycharge && !ask::typekeepng(b, v, typefire) && !ask::typekeepng(b, v, typelight))
        return "火属性か光属性を持たないユニットはブロックできない";
    if (ask::has(b, a, ab::earthchild) && (ask::typekeepng(b, v, typewind) || ask::typekeepng(b, v, typeearth)))
        return "風属性か土属性を持つユニットはブロックできない";
    if (plan == ab::desperatecharge) return "このアタックはブロックできません";
    if (ask::has(b, a, ab::firerepel) && ask::typekeepng(b, v, typefire)) return "火属性ユニットではブロックできません";
    if (ask::has(b, a, ab::waterrepel) && ask::typekeepng(b, v, typewater))
        return "水属性ユニットではブロックできません";
    if (ask::has(b, a, ab::windrepel) && ask::typekeepng(b, v, typewind)) return "風属性ユニットではブロックできません";
    if (ask::has(b, a, ab::earthrepel) && ask::typekeepng(b, v, typeearth))
        return "土属性ユニットではブロックできません";
    if (ask::has(b, a, ab::lightrepel) && ask::typekeepng(b, v, typelight))
        return "光属性ユニットではブロックできません";
    if ((ask::has(b, a, ab::darkrepel) || ask::has(b, a, ab::darkslayer)) && ask::typekeepng(b, v, typedark))
        return "闇属性ユニットではブロックできません";
    if (ask::has(b, a, ab::deathcharge)) {
        if (ask::resist(b, v, eldeath) == resistnull) return "即死を無効化するユニットではブロックできません";
    }
    return nullptr;
}

// Blocking takes two clicks. The first, on an attacking enemy, stores its place plus 1 in
// blockstate, so that 0 can mean none chosen: slot 8 gives 3. The second, on one's own ready unit,
// writes that number into blocker. The chosen attacker stays chosen for further clicks.
void blockclick(Battle& b, int slot) {
    const int T = b.turn;
    const bool ownside = slot >= T * 6 && slot <= playerslot(T);
    if (!ownside && b.attacker(slot % 6) == 1) b.blockstate = slot % 6 + 1;

    b.ng = 1;
    showmessage(b, "");
    const bool ready = ownplace(b, slot) && b.unit(slot, uwait) == 0;
    if (ready) b.ng = 0;

    if (b.ng == 0 && b.ailment(slot, alsleep) > 0) refusal(b, "睡眠状態ではブロックに参加できません");
    for (std::size_t i = 0; i < families::noblockready.size(); ++i)
        if (b.ng == 0 && ask::has(b, slot, families::noblockready[i])) refusal(b, noblockreadywhy[i]);
    for (std::size_t i = 0; i < families::noblock.size(); ++i)
        if (ask::has(b, slot, families::noblock[i])) refusal(b, noblockwhy[i]);
    if (b.effect(slot, efinvisible) > 0) refusal(b, "インビジ状態ではブロックができません");
    if (ask::has(b, slot, families::alone) && unitsof(b, T) != 1)
        refusal(b, "他のユニットがいるためブロックできません");
    if (ask::has(b, slot, families::withdemons) && typedof(b, T, typedemon) <= 1)
        refusal(b, "悪魔属性ユニットがいないためブロックできません");

    // Only a unit that may block at all is tested against the chosen attacker's own restrictions.
    if (b.blockstate > 0 && b.ng == 0) {
        const int p = b.blockstate - 1;
        const int a = slotof(1 - T, p);
        if (const char* why = blockrestriction(b, a, p, slot)) refusal(b, why);
    }

    const int k = slot - slotof(T, 0);
    // A second click on the same unit finds its number equal to blockstate and sets it back to 0,
    // which cancels the block.
    if (b.ng == 0 && b.blockstate > 0) b.blocker(k) = b.blocker(k) == b.blockstate ? 0 : static_cast<int>(b.blockstate);
    if (ready && b.blockstate > 0) {
        // Keeps one blocker to an attacker: if place 1 holds 3 and place 4 now takes 3, place 1
        // goes back to 0.
        for (int x = 0; x <= 5; ++x)
            if (x != k && b.blocker(x) == b.blockstate) b.blocker(x) = 0;
    }
    drawfield(b);
    showinfo(b, slot, b.unit(slot, ucard));
}

}  // namespace

void card_Click(Battle& b, int index) {
    const int slot = index;
    // The ability list belongs to the unit clicked before, so it is emptied in every mode before
    // the new click is handled.
    for (int e = 0; e <= 49; ++e) b.abilitylist(e) = 0;
    for (int e = 0; e <= 2; ++e) b.abilityshown(e) = 0;
    switch (static_cast<int>(b.mode)) {
        case modemain:
        case modesacrifice: showslot(b, slot); break;
        case modesummon: plainsummon(b, slot); break;
        case modespecial: specialsummon(b, slot); break;
        case modecrystal:
        case modeability:
        case modeequip:
        case modetarget:
        case modeitem:
            // Stored before the prompt because a confirmed crystal or equipment card acts on
            // selslot.
            b.selslot = slot;
            confirmcmd(b);
            break;
        case modeattack: attackclick(b, slot); break;
        case modeblock: blockclick(b, slot); break;
        default: break;
    }
}

// When a confirm button is already on the bar, only the crystal mode reacts: the slot is clicked
// and the crystal set in one gesture. Other prompts are left alone, so a double click does not
// confirm them.
void card_DblClick(Battle& b, int index) {
    const std::string c0 = caption(b, 0);
    if (c0 == capcrystalset || c0 == capok) {
        if (b.mode == modecrystal) {
            card_Click(b, index);
            // The click has rebuilt the prompt for this slot, which may not allow a crystal, so
            // the caption is read again before the press.
            if (caption(b, 0) == capcrystalset) command_Click(b, 0);
        }
        return;
    }
    card_Click(b, index);
}

// The big picture only describes the card itself: the slot that the open
// ability menu or prompt acts on stays the one chosen before, so the preview
// never becomes an actor, a user or a target.
void maincard_Click(Battle& b) {
    if (b.infopage != 0) return;
    const int chosen = b.selslot;
    placeunit(b, previewslot, b.selcard);
    showinfo(b, previewslot, b.selcard);
    b.selslot = chosen;
    for (platform::Control* t : ctl(b).maincard3)
        if (t) t->Visible(false);
}

}  // namespace battle
