// What a strike does beyond its damage: the reactions of the damaged unit,
// the side effects of magic on its user and the additional effects of a
// single physical blow.  Steps of resolvestrike, in this order; U, T and A
// are actslot(side), actslot(1 - side) and actability(side), read afresh.
#pragma once

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/battle.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"
#include "runtime/intdiv.h"

namespace battle {

namespace reactiondetail {
// The seal of the shield card 236 gives way one step per damaging blow.
void sealstep(Battle& b, int t);
// blowadditions the whole way.
void blowadditions(Battle& b, int side, int u, int t, int a, int d, AbilityMemo& m);
// The striker's abilities that add to a blow.
inline constexpr AbilityMask additionmask{ab::corpseclaw, ab::silenceclaw,   ab::blindclaw,
                                          ab::frostclaw,  ab::plunder,       ab::lifesteal,
                                          ab::maneater,   ab::weakeningfang, ab::weakhunter};
}  // namespace reactiondetail

// The damaged unit's reactions to the blow of d points (damage path only).
// u, t and a are the strike's participants and action as it holds them
// (actslot(side), actslot(1 - side), actability(side)); uq and tq its
// questions about u and t through its memo (no card or held card has changed
// since it looked them up); its lines go on the strike's run.  In place: most
// blows only test the rules' conditions.
template <class Run>
[[gnu::always_inline]] inline void blowreactions(Battle& b, Run& lines, int side, int u, int t, int a, int d,
                                                 MemoSlot& uq, MemoSlot& tq) {
    // The blow changes HP, modifiers and statuses: no card or held card, and
    // neither participant nor the action.
    const bool acting = side == b.actplayer;

    b.ailment(t, alsleep) = 0;
    // Every rule but the pyramid's needs damage.
    if (d > 0) {
        if (tq.has(ab::provoked) && b.hpplus(t, pluslasting) < 50) b.hpplus(t, pluslasting) += 5;
        if (tq.has(ab::beastgodwrath)) {
            b.unit(u, uhp) -= 10;
            lines.line("幻獣神の怒り＞", Lasting{ask::cardname(b, u)});
            lines.line("10ポイントのダメージ");
        }
    }
    if (b.ailment(t, alpyramid) > 0) b.ailment(t, alpyramid) = 101;
    if (d <= 0) return;
    if (a == ab::drainmist) {
        b.hpplus(t, pluslasting) -= d;
        lines.line("更に与えたダメージの分だけＭＡＸＨＰダウン");
    }
    if (a == ab::vampirefang) {
        b.hpplus(t, pluslasting) -= rt::halve(d);
        lines.line("更に与えたダメージの半分ＭＡＸＨＰダウン");
    }
    if (tq.has(ab::angerblade) && acting) b.atplus(t, plusnext) += 20;
    if (tq.has(ab::angerarmour) && acting) b.hpplus(t, plusnext) += 20;
    if (b.unit(t, uarmour) == 236) reactiondetail::sealstep(b, t);
    if (a == ab::thunderblade && !isplayerslot(t)) {
        b.hpplus(t, pluslasting) -= rt::halve(d);
        lines.line("ダメージの半分だけ　ＭＡＸＨＰ減少！！");
    }
    if (uq.has(ab::bloodthirst) && isplayerslot(t) && b.hpplus(u, pluslasting) < 30) {
        b.hpplus(u, pluslasting) += 10;
        lines.line("プレイヤーから血を吸い取ってＨＰアップ！");
    }
    if (uq.has(ab::kamikaze) && isplayerslot(t)) {
        b.unit(u, uhp) = 0;
        lines.line("プレイヤーにダメージを与えて砕け散った！");
    }
}

// The side effects of a magic on its user (no miss).
void magicsideeffects(Battle& b, int side);
// The additional effects of a single physical blow (no miss); u and t the
// participants and a the action as the ability's effect left them
// (actslot(side), actslot(1 - side), actability(side)), d the value it left;
// m as for blowreactions, uq the strike's questions about u through it.  The
// drain loops on i and leaves it at 3.
[[gnu::always_inline]] inline void blowadditions(Battle& b, int side, int u, int t, int a, int d, AbilityMemo& m,
                                                 MemoSlot& uq) {
    // A blow that cannot add anything (the striker holds none of the
    // abilities, growl, poison blow or magic sword that add to it, and does
    // not rob) only leaves ng at 0, as the whole way does.
    if (!uq.mayhave<reactiondetail::additionmask>() && a != ab::rob && b.unit(u, umodeof(uspecial)) != emmagicsword &&
        b.effect(u, efgrowl) <= 0 && b.effect(u, efpoisonblow) <= 0) {
        b.ng = 0;
        return;
    }
    reactiondetail::blowadditions(b, side, u, t, a, d, m);
}

}  // namespace battle
