/*
 * Applies what a strike does beyond its own damage: the extra abilities of a blocked attacker, and
 * HP lost below 0 passed on to a player card. The inline fighteffects in the header tests the
 * conditions and calls in here, the excess first. Inside blockedattacker the rules run in a fixed
 * order on the shared Battle tables, so a later rule sees the HP and held cards left by an earlier
 * one. Abilities are asked through the caller's memo, which holds only until the steal moves held
 * cards.
 */
#include "battle/combat/fighteffects.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

// The steal of ab::rob: the thief takes every held card of the victim
// whose column it has free and that is held in the plain way; the victim
// loses all of them.  Loops on i, left at 14.
void steal(Battle& b, int thief, int victim) {
    // Both values are taken before a card moves, since the differences after the loop need them.
    const int m1 = ask::maxhp(b, victim);
    const int m2 = ask::maxhp(b, thief);
    for (b.i = uweapon; b.i <= uspecial; b.i += 1) {
        const int c = b.i;
        if (b.unit(thief, c) == 0 && b.unit(victim, c) > 0 && b.unit(victim, umodeof(c)) == emnormal) {
            queueline(b, Lasting{b.g->cardtext(b.unit(victim, c), 0)}, "を奪って装備した！");
            b.unit(thief, c) = b.unit(victim, c);
            b.unit(thief, umodeof(c)) = b.unit(victim, umodeof(c));
            b.unit(thief, upileof(c)) = b.unit(victim, upileof(c));
        }
        // Outside the test and after the copies: a card the thief has no free column for is
        // cleared here too.
        b.unit(victim, c) = 0;
        b.unit(victim, umodeof(c)) = 0;
        b.unit(victim, upileof(c)) = 0;
    }
    // The amount is the change in MAX HP. A victim falling from 70 to 50 gets 20; a thief rising
    // from 50 to 70 gets -20.
    damageunit(b, victim, m1 - ask::maxhp(b, victim));
    damageunit(b, thief, m2 - ask::maxhp(b, thief));
}

}  // namespace

namespace fightdetail {

void blockedattacker(Battle& b, int side, AbilityMemo& m) {
    auto U = [&]() -> int { return b.actslot(side); };
    auto T = [&]() -> int { return b.actslot(1 - side); };
    auto A = [&]() -> int { return b.actability(side); };
    // The units' abilities are looked up again after the steal changes held
    // cards.

    if (m.has(U(), ab::divinelance) && ask::resist(b, T(), eldeath, m) == resistnull && !isplayerslot(T())) {
        const int p = playerslot(sideof(T()));
        b.unit(p, uhp) -= 20;
        queueline(b, "グングニル＞", Lasting{ask::cardname(b, p)});
        queueline(b, "追加効果でプレイヤーに２０ダメージ！");
    }
    if (m.has(U(), ab::timefang) && ask::resist(b, T(), eleffect, m) == resistnormal) {
        b.effect(T(), efstop) = 2;
        queueline(b, "追加効果で次のターンまで「ストップ」！");
    }
    if (m.has(U(), ab::linkattack)) {
        if (b.aura(side, aucontrolsystem) == 1) {
            queueline(b, Lasting{ask::cardname(b, U())}, "ブレイクプログラム＞", Lasting{ask::cardname(b, T())});
            b.unit(T(), uhp) -= 20;
            queueline(b, "更に追加ダメージ２０！！");
        } else {
            b.unit(T(), uhp) -= 10;
            queueline(b, "更に追加ダメージ１０！！");
        }
    }
    if (m.has(U(), ab::lifefang) && ask::resist(b, T(), eleffect, m) == resistnormal) {
        // The modifier drops by half the present MAX HP, 30 for a MAX HP of 60; the unit's HP is
        // not touched here.
        b.hpplus(T(), pluslasting) -= rt::halve(ask::maxhp(b, T()));
        queueline(b, "更にＭＡＸＨＰ半減！");
    }
    if (A() == ab::rob) {
        b.ng = 1;
        if (m.has(T(), ab::maintenance)) {
            queueline(b, "アビリティ・メンテナンスの効果で盗めなかった！");
            b.ng = 0;
        } else {
            steal(b, U(), T());
            // Otherwise the target's tests below could be answered from cards it has just lost.
            m.forget();
        }
    } else {
        b.ng = 0;
    }
    // HP is read after the extra damage above: a target at 10 hit by the linkattack 10 counts as
    // defeated here, and gets no shieldprogram below.
    if (ask::scope(b, A()) == 5 && m.has(T(), ab::frogonkill) && ask::resist(b, U(), elailment, m) == resistnormal &&
        b.unit(T(), uhp) <= 0) {
        queueline(b, "倒した敵の呪いでカエルの姿に！！");
        b.ailment(U(), alfrog) = 6;
    }
    if (m.has(T(), ab::gozmaheart)) {
        drawcard(b, 0);
        drawcard(b, 1);
        queueline(b, soundtext<4>);
        queueline(b, "ゴズマの心発動！＞両プレイヤーはカードをドロー！");
    }
    if (m.has(T(), ab::shieldprogram) && b.unit(T(), uhp) > 0) {
        int r = 0;
        randomtarget(b, 1 - side, ab::shieldprogram, r);
        // Set before the test, so i holds the answer even when it is notarget.
        b.i = r;
        if (r != notarget) {
            queueline(b, Lasting{ask::cardname(b, r)}, "シールドプログラム＞", Lasting{ask::cardname(b, r)});
            queueline(b, "更にランダムで味方ユニットにプロテス！");
            b.effect(r, efprotect) = b.aura(1 - side, aucontrolsystem) == 1 ? 4 : 2;
        }
    }
}

// The shock wave carries what the blow left below 0 on to the target's
// player card.
void shockexcess(Battle& b, int t) {
    const int p = playerslot(sideof(t));
    b.i = p;
    // The target's HP is negative here, so adding it subtracts: -15 takes a player card from 40 to
    // 25, and the message negates it to show 15.
    b.unit(p, uhp) += b.unit(t, uhp);
    queueline(b, "更に", Lasting{ask::cardname(b, p)}, "に", StrNum{-b.unit(t, uhp)}, "ポイント追加ダメージ");
}

}  // namespace fightdetail

}  // namespace battle
