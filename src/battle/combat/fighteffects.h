// The effects of a strike that belong to fights rather than to the action:
// the shock wave's excess on the player card, the abilities of a blocked
// attacker, the rewards and costs of taking part in an attack, and the
// effects tested at the end of every strike.  Steps of resolvestrike; U, T
// and A are actslot(side), actslot(1 - side) and actability(side).
#pragma once

#include "battle/combat/death.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/battle.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"

namespace battle {

// m is the strike's memo of the units' abilities (no card or held card has
// changed since it looked them up); the steps that change one forget it.

namespace fightdetail {
// The shock wave's excess on the player card of the target in slot t.
void shockexcess(Battle& b, int t);
// The blocked attacker's abilities.
void blockedattacker(Battle& b, int side, AbilityMemo& m);
}  // namespace fightdetail

// The shock wave's excess, then (in a blocked fight) the blocked attacker's
// abilities.  u and t are the participants as the ability's effect left them
// (actslot(side), actslot(1 - side)), uq the strike's questions about u
// through m.  i is left as the last rule that used it set it.  In place: most
// strikes only test the two rules' conditions.
[[gnu::always_inline]] inline void fighteffects(Battle& b, int side, int u, int t, AbilityMemo& m, MemoSlot& uq) {
    // The striker's ability is asked last (the question has no effect); a
    // player card target is told before its HP is read.
    if (b.actability(side) == ab::attack && b.hitflag == 0 && !isplayerslot(t) && b.unit(t, uhp) < 0 &&
        (b.effect(u, efshockwave) > 0 || uq.has(ab::shockfist)))
        fightdetail::shockexcess(b, t);
    if (b.savedmode == modefight && side == b.actplayer && sideof(u) == b.actplayer) {
        fightdetail::blockedattacker(b, side, m);
        uq.forget();  // the steal may have made the memo forget its sets
    }
}
// Taking part in an attack, then the end-of-strike effects; u, t, m and uq as
// for fighteffects.  In place: most strikes only test the rules' conditions.
[[gnu::always_inline]] inline void strikeendeffects(Battle& b, int side, int u, int t, AbilityMemo& m, MemoSlot& uq) {
    auto A = [&]() -> int { return b.actability(side); };

    if (b.savedmode == modefight || b.savedmode == modedirect) {
        if (side == b.actplayer && sideof(u) == b.actplayer) {
            if (uq.has(ab::assaultsquad) && b.atplus(u, pluslasting) < 50) {
                b.atplus(u, pluslasting) += 5;
                queueline(b, "アタックに参加して攻撃力がアップ！");
            }
            if (uq.has(ab::returnhome) && b.unit(u, uhp) > 0) {
                b.unit(u, uhp) = 0;
                const int code = b.unit(t, uowner);
                if (code == pilegrave || code == pilehand || code == pilehandheld) b.unit(u, uowner) = pilehandheld;
                if (code == pilegrave + 1 || code == pilehand + 1 || code == pilehandheld + 1)
                    b.unit(u, uowner) = pilehandheld + 1;
            }
        }
        if (uq.has(ab::witherfang)) {
            b.hpplus(u, pluslasting) -= 10;
            b.atplus(u, pluslasting) -= 10;
        }
    }

    if (uq.has(ab::weaponbreaker) && b.unit(u, uweapon) > 0 && ask::roll(b, 25)) {
        putcard(b, b.unit(u, uweapon), b.unit(u, upile));
        b.unit(u, uweapon) = 0;
        m.forget();
        uq.forget();
        queueline(b, "持っている武器が壊れた！");
    }
    if (uq.has(ab::victoryfeast) && b.unit(t, uhp) <= 0) {
        b.lvplus(u, pluslasting) += 10;
        queueline(b, "相手のＨＰを０にしてＬＶアップ！");
    }
    if (ask::magic(b, A()) && uq.has(ab::magictraining)) {
        b.lvplus(u, pluslasting) += 10;
        queueline(b, "魔法使用でＬＶアップ！");
    }
    if (b.actstatus(t, asseal3) == 100) {
        b.actstatus(t, asseal3) = 0;
        b.unit(t, uarmour) = 242;
        m.forget();
    }
    // The player card is asked without the memo, which keeps the two units
    // of the strike.
    if (holdsability(b, playerslot(side), ab::elementtranscend)) b.sacrifice(side) = 0;
}

}  // namespace battle
