/*
 * Turns a card number into a unit in a slot and, for the summons that qualify, runs the abilities
 * that act on entry. placeunit writes the row, the HP and the owner, rebuilds the auras, takes a
 * card played from the hand out of it and then calls onsummon. There the order of the tests
 * matters: crystals and modifiers come first, full HP is worked out from them, and the last rules
 * correct HP and AT. The loops run on the shared counters i, j and k, so their values outlast the
 * call.
 */
#include "battle/combat/placeunit.h"

#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/rules/preview.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"

namespace battle {

namespace {

// The element characters of type codes 1..6, as the summon messages name them.
constexpr const char* typechar[] = {"", "火", "水", "風", "土", "光", "闇"};

using ask::has;

// Some unit on places 0..4 of the other side has the type.
bool otherhas(Battle& b, int slot, int type) { return ask::scan(b, scanfoetype, slot, type) == 1; }

void summondraw(Battle& b, int side) {
    drawcard(b, side);
    playsound(b, 4);
}

// The on-summon abilities of the unit just placed, in the order they are tested.
void onsummon(Battle& b, int slot) {
    const int turn = b.turn;

    // The row was written with the wait flag at 1, so this makes the unit active at once.
    if (has(b, slot, ab::quickstart)) b.unit(slot, uwait) = 0;
    if (has(b, slot, ab::gift)) {
        drawcard(b, 0);
        drawcard(b, 1);
        playsound(b, 4);
        showmessage(b, "召喚時に両プレイヤーがドロー！");
    }
    if (has(b, slot, ab::summongrace)) {
        summondraw(b, turn);
        showmessage(b, "召喚時に召喚プレイヤーがドロー！");
    }
    if (has(b, slot, ab::blessingbell)) {
        for (b.i = 0; b.i <= 11; ++b.i)
            for (b.j = 0; b.j <= 19; ++b.j) b.ailment(b.i, b.j) = 0;
        showmessage(b, "召喚時に全てのユニットのステータス異常が回復！");
    }
    // The limit is tested before adding: 4 becomes 5, while at 5 neither the count nor the message
    // box changes. It runs before crystalpower, which therefore spends the new crystal too.
    if (has(b, slot, ab::crystalblessing) && b.slotstate(slot, sscrystals) < 5) {
        b.slotstate(slot, sscrystals) += 1;
        showmessage(b, "召喚時にクリスタルが増加！");
    }
    if (has(b, slot, ab::guardsummon)) {
        b.effect(slot, efshell) = 5;
        b.effect(slot, efprotect) = 5;
        showmessage(b, "シェル・プロテス状態で召喚された！");
    }
    if (has(b, slot, ab::regensummon)) {
        b.effect(slot, efregen) = 5;
        showmessage(b, "リジェネ状態で召喚された！");
    }
    if (has(b, slot, ab::blinksummon)) {
        b.effect(slot, efblink) = 5;
        showmessage(b, "ブリンク状態で召喚された！");
    }
    if (has(b, slot, ab::crystalpower)) {
        // The crystals are read before they are cleared: 3 of them give 15 lasting HP and leave 0.
        b.hpplus(slot, pluslasting) += 5 * b.slotstate(slot, sscrystals);
        b.slotstate(slot, sscrystals) = 0;
        showmessage(b, "クリスタルの分だけＨＰアップして召喚された！");
    }
    if (has(b, slot, ab::eternalregen)) {
        // Tested after regensummon, so a unit with both keeps 100 rather than 5.
        b.effect(slot, efregen) = 100;
        showmessage(b, "リジェネ状態で召喚された！");
    }
    if (has(b, slot, ab::excesswipe)) {
        for (b.i = 0; b.i <= 11; ++b.i) {
            if (b.unit(b.i, ucard) == 0) continue;
            // The MAX HP comes back in j. A unit at 80 with a MAX HP of 60 drops to 60, and one at
            // or below its maximum keeps its HP.
            getmaxhp(b, b.i, b.j);
            if (b.unit(b.i, uhp) > b.j) b.unit(b.i, uhp) = static_cast<int>(b.j);
        }
        showmessage(b, "召喚時にＭＡＸＨＰを越えたＨＰが消滅");
    }
    if (has(b, slot, ab::summongrace)) {
        // Occupied unit places, the new unit counted: i the other side's, j the summoner's.
        b.i = 0;
        b.j = 0;
        for (b.k = 0; b.k <= 4; ++b.k) {
            if (b.unit(slotof(1 - turn, b.k), ucard) > 0) b.i += 1;
            if (b.unit(slotof(turn, b.k), ucard) > 0) b.j += 1;
        }
        // The margin must be two: 3 units against 1 draw a card, 2 against 1 do not.
        if (b.i - b.j >= 2) {
            summondraw(b, turn);
            showmessage(b, "召喚時に召喚プレイヤーがドロー！");
        }
    }
    if (has(b, slot, ab::dragonsoul)) {
        // j counts the dragon cards in both graveyards.
        b.j = 0;
        for (b.i = 0; b.i <= 1; ++b.i) {
            for (b.k = 0; b.k <= 99; ++b.k) {
                if (ask::cardtype(b, b.grave(b.i, b.k), typedragon)) b.j += 1;
            }
        }
        // Whole division counts pairs: 5 dragons give 2 * 5 = 10, and a single one gives 0, though
        // the message still appears.
        b.atplus(slot, plusturn) += (b.j / 2) * 5;
        b.hpplus(slot, plusturn) += (b.j / 2) * 5;
        showmessage(b, "墓地の竜ユニットにあわせてＡＴ・ＨＰアップ");
    }
    // The four families by type: member k tests type k on the other side.
    static_assert(ab::familymember(ab::fireprepared, typefire, typedark) == ab::darkprepared);
    // These checks stop the build if the codes of a family no longer line up with the type codes,
    // which the loops below rely on.
    static_assert(ab::familymember(ab::firefortify, typefire, typedark) == ab::darkfortify);
    static_assert(ab::familymember(ab::firezeal, typefire, typedark) == ab::darkzeal);
    static_assert(ab::familymember(ab::fireready, typefire, typedark) == ab::darkready);
    for (b.k = typefire; b.k <= typedark; ++b.k) {
        // The loop does not stop at a match, so a unit holding two members whose types are both
        // present gains 20 twice. k also indexes typechar, whose entry 0 only fills the place
        // below the first type.
        if (has(b, slot, ab::familymember(ab::fireprepared, typefire, b.k)) && otherhas(b, slot, b.k)) {
            b.atplus(slot, pluslasting) += 20;
            showmessage(b, std::string(typechar[b.k]) + "属性ユニットにあわせてＡＴ＋２０で召喚");
        }
    }
    for (b.k = typefire; b.k <= typedark; ++b.k) {
        if (has(b, slot, ab::familymember(ab::firefortify, typefire, b.k)) && otherhas(b, slot, b.k)) {
            b.hpplus(slot, pluslasting) += 20;
            showmessage(b, std::string(typechar[b.k]) + "属性ユニットにあわせてＭＨＰ＋２０で召喚");
        }
    }
    for (b.k = typefire; b.k <= typedark; ++b.k) {
        if (has(b, slot, ab::familymember(ab::firezeal, typefire, b.k)) && otherhas(b, slot, b.k)) {
            // Unlike the first family, this one raises the turn modifier, not the lasting one.
            b.atplus(slot, plusturn) += 20;
            showmessage(b, std::string("相手の") + typechar[b.k] + "属性ユニットにあわせてＡＴ＋２０");
        }
    }
    for (b.k = typefire; b.k <= typedark; ++b.k) {
        if (has(b, slot, ab::familymember(ab::fireready, typefire, b.k)) && otherhas(b, slot, b.k)) {
            b.unit(slot, uwait) = 0;
            showmessage(b, std::string(typechar[b.k]) + "属性ユニットにあわせてアクティブ状態で召喚");
        }
    }
    if (has(b, slot, ab::sorcererbond)) {
        const int sorcerers = ask::scan(b, scancountothername, slot, scansorcerer);
        // Only the presence counts: three sorcerers give the same 10 as one.
        if (sorcerers > 0) {
            b.atplus(slot, plusturn) += 10;
            b.hpplus(slot, plusturn) += 10;
            showmessage(b, "召喚時にＡＴ・ＨＰアップ！");
        }
    }
    // A summoned unit enters with full HP, the raises above included.
    b.unit(slot, uhp) = ask::maxhp(b, slot);
    if (has(b, slot, ab::vigour)) {
        // This has to follow the assignment of full HP, which would overwrite it; a MAX HP of 50
        // gives 60.
        b.unit(slot, uhp) += 10;
        showmessage(b, "ＨＰ＋１０の状態で召喚された！");
    }
    if (has(b, slot, ab::antidark) && otherhas(b, slot, typedark)) {
        const int at = ask::at(b, slot);
        // Coming last, this cancels the AT raises above. With AT 35 and a lasting modifier of 5
        // the new modifier is 5 - 35 + 20 = -10, which is 15 lower and so brings 35 down to 20.
        b.atplus(slot, pluslasting) = b.atplus(slot, pluslasting) - at + 20;
        showmessage(b, "相手の闇属性ユニットにあわせてＡＴ２０で召喚");
    }
}

}  // namespace

void placeunit(Battle& b, int slot, int card) {
    if (slot == previewslot) {
        previewcard(b, card);
        return;
    }
    unitrow(b, slot, card);
    // MAX HP from the row just written and the auras as they stood before.
    b.unit(slot, uhp) = ask::maxhp(b, slot);

    b.unit(slot, uowner) = b.turn;
    b.slotstate(slot, sscrystalgiven) = 0;
    // Runs once the card and owner are in place. onsummon then works out HP again under the new
    // auras, while a unit that returns below keeps the HP set above.
    updateaura(b);

    // With all three flags at 0 the sums match and the hand card is used; 1 + 0 against 1 goes on
    // but skips the hand; 1 + 0 against 0 stops here.
    if (b.gameflag(gfspecialsummon) + b.gameflag(gfrevive) != b.gameflag(gfpickside)) return;
    if (b.gameflag(gfpickside) == 0) {
        // The card leaves the hand before onsummon, whose draws then find the hand already packed.
        b.hand(b.turn, b.selhand) = 0;
        packhand(b, b.turn);
    }
    onsummon(b, slot);
}

}  // namespace battle
