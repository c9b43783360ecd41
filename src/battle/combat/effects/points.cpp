// Effect bodies on a side's points and turn: WT and sacrifice points, the
// crystals of the places, waking this turn's summons, the advancing wall and
// the end of summoning for the turn.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

using fx::target;
using fx::user;

// 562: the wall advances one step (LV 1 -> 2 -> 3; it stays at 3); no more
// summons this turn.
void advancewall(Battle& b, int side, int, int&) {
    const int u = user(b, side);
    if (b.actstatus(u, aswallpress2) > 0) {
        b.actstatus(u, aswallpress2) = 0;
        b.actstatus(u, aswallpress3) = 100;
    } else if (b.actstatus(u, aswallpress1) > 0) {
        b.actstatus(u, aswallpress1) = 0;
        b.actstatus(u, aswallpress2) = 100;
    } else if (b.actstatus(u, aswallpress3) == 0) {
        b.actstatus(u, aswallpress1) = 100;
    }
    fx::line(b, "壁が一段階敵に向かって進んだ！！");
    b.gameflag(gfsummoned) = 2;
}

const EffectEntry entries[] = {
    // --- WT and sacrifice points -------------------------------------------------------
    {ab::crystalprayer,
     [](Battle& b, int side, int, int&) {
         int n = static_cast<int>(rt::Int(rt::Rnd() * 3)) * 10 + 20;
         if (ask::has(b, user(b, side), ab::medicinemaster)) n = static_cast<int>(rt::Int(n * 3 / 2.0));
         b.wt(side) += n;
         fx::line(b, "ＷＴが" + rt::Str(n) + "ポイント増加！");
     }},
    {ab::sacrificeprayer,
     [](Battle& b, int side, int, int&) {
         const int n = ask::has(b, user(b, side), ab::medicinemaster) ? 3 : 2;
         b.sacrifice(side) += n;
         b.sacrificed(side) = 0;
         fx::line(b, "サクリファイスが" + rt::Str(n) + "ポイント増加！");
     }},
    {ab::throwweapon,
     [](Battle& b, int side, int, int&) { b.wt(side) -= b.carddata(b.gameflag(gfsacrificedcard), ccost); }},
    {ab::timestrike, [](Battle& b, int side, int, int&) { b.wt(side) -= rt::Int(b.turncount * 2.5); }},
    {ab::meditate,
     [](Battle& b, int side, int, int&) {
         b.wt(side) += 10;
         fx::line(b, "１０ＷＴを得た！");
     }},
    {ab::lifebet,
     [](Battle& b, int side, int, int&) {
         if (fx::chance(b, 50)) {
             damageunit(b, playerslot(side), 40);
             fx::line(b, "失敗！　プレイヤーに４０ダメージ！");
         } else {
             b.wt(side) += 50;
             fx::line(b, "成功！　５０ＷＴを獲得");
         }
     }},

    // --- Crystals ----------------------------------------------------------------------
    {ab::crystaltransfer,
     [](Battle& b, int side, int key, int&) {
         // The crystals of the two places of the action change over, through
         // the spare slot.
         const int a = b.actslot(2);
         const int o = b.actslot(1 - b.actplayer);
         b.slotstate(spareslot, sscrystals) = b.slotstate(a, sscrystals);
         b.slotstate(a, sscrystals) = b.slotstate(o, sscrystals);
         b.slotstate(o, sscrystals) = b.slotstate(spareslot, sscrystals);
         fx::header(b, side, key);
         fx::line(b, "フィールドのクリスタルの数が入れ替わった！！");
     }},
    {ab::crystalreturn,
     [](Battle& b, int side, int, int&) {
         const int u = user(b, side);
         b.wt(side) += 5 * b.slotstate(u, sscrystals);
         b.slotstate(u, sscrystals) = 0;
         fx::line(b, "クリスタルを砕いてＷＴを得た！");
     }},
    {ab::crystalseize,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         b.unit(t, uwait) = 1;
         b.wt(side) += 5 * b.slotstate(t, sscrystals);
         fx::line(b, "クリスタルのエネルギーを生み出した！");
     }},

    // --- Summons of the turn -----------------------------------------------------------
    {ab::wakecall,
     [](Battle& b, int, int, int&) {
         for (int place = 0; place <= 4; ++place) {
             const int s = slotof(b.turn, place);
             if (b.unit(s, uturns) != 0) continue;
             b.unit(s, uwait) = 0;
             fx::line(b, "このターンに召喚したをユニットをアクティブ状態に！");
         }
     }},
    {ab::wallpress, advancewall},
    {ab::lonestrike, [](Battle& b, int, int, int&) { b.gameflag(gfsummoned) = 2; }},
};

}  // namespace

std::span<const EffectEntry> effectgroups::points() { return entries; }

}  // namespace battle
