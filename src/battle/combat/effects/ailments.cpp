// Effect bodies: status ailments (ailment(slot, n)) and their cures, the
// cures of status effects, and the lines that cancel the attacks.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/resist.h"

namespace battle {

namespace {

using fx::target;
using fx::user;

void poison(Battle& b, int side, int, int&) { fx::ailments(b, side, {{alpoison, 4}}, "ステータス異常「毒」！！"); }

void donaku(Battle& b, int side, int, int&) {
    fx::ailments(b, side, {{aldonaku, 4}}, "ステータス異常「ドンアク」！！");
}

void blind(Battle& b, int side, int, int&) {
    fx::ailments(b, side, {{alblind, 4}}, "ステータス異常「暗闇」！！　攻撃の命中率ダウン！");
}

// Sets the same counter as blind; only the shorter line differs.
void blindshort(Battle& b, int side, int, int&) { fx::ailments(b, side, {{alblind, 4}}, "ステータス異常「暗闇」！！"); }

// 507, 592: フリーズ unless T resists ST異常, with a line of its own.
void frost(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    // Asks the resistance itself instead of going through fx::ailments, because the refusal has
    // its own wording here and fx::failure would write the common one.
    if (ask::resist(b, t, elailment) != resistnormal) {
        fx::line(b, "効かなかった！！");
        return;
    }
    b.ailment(t, alfreeze) = 100;
    fx::line(b, "ＳＴ異常「フリーズ」！　物理攻撃に弱くなった！！");
}

// 32, 477: every ailment of T cured; エスナ (625) on T adds to 32.
void curetarget(Battle& b, int side, int key, int&) {
    // No resistance is asked for a cure, and the line below appears even when T had no ailment.
    fx::clearailments(b, target(b, side));
    fx::line(b, "ステータス異常を全て回復！！");
    // Both conditions are needed: 477 shares this body but never gives the bonus, whatever T
    // holds.
    if (key == ab::purify && ask::has(b, target(b, side), ab::purifygrace)) {
        const int t = target(b, side);
        b.atplus(t, pluslasting) += 10;
        b.hpplus(t, pluslasting) += 10;
        // The lasting bonus raises only MAX HP, so HP is brought up by the same 10 in a separate
        // step.
        fx::heal(b, t, 10);
        fx::line(b, "更にエスナの効果で能力値アップ！");
    }
}

// Pairs each ability number with its body. The lambdas must stay without captures, since only then
// do they convert to the plain function pointer EffectBody; anything a body needs has to come from
// its parameters. Numbers that behave alike share a named function.
const EffectEntry entries[] = {
    // --- Ailments that ST異常 resists ------------------------------------------------
    {ab::poisonmist, poison},
    {ab::poisonfang, poison},
    {ab::sleep,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alsleep, 4}}, "ステータス異常「睡眠」！！");
     }},
    {ab::bind, donaku},
    {ab::curseblade, donaku},
    {ab::zombify,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alzombie, 4}}, "ステータス異常「ゾンビ」！！　回復魔法でダメージ！");
     }},
    {ab::sandthrow, blind},
    {ab::flash, blind},
    {ab::inkspit, blind},
    {ab::quadcurse,
     [](Battle& b, int side, int, int&) {
         // One resistance test covers the whole set, so T gets all four counters or none. The
         // counter aldonaku is announced as カーズ here and as ドンアク by bind.
         fx::ailments(b, side, {{alpoison, 4}, {alblind, 4}, {alsilence, 4}, {aldonaku, 4}},
                      "ＳＴ異常「毒」・「暗闇」・「沈黙」・「カーズ」！！");
     }},
    {ab::doom,
     [](Battle& b, int side, int, int&) {
         // The counter is one higher than the number of turns announced: 6 for the death five
         // turns later.
         fx::ailments(b, side, {{aldoom, 6}}, "ステータス異常「死の宣告」！！", "５ターン後の死が宣告された！");
     }},
    {ab::venom,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alvenom, 4}}, "ステータス異常「猛毒」！！");
     }},
    {ab::rotcurse,
     [](Battle& b, int side, int, int&) {
         // Same ailment and line as zombify, but with a counter of 2 instead of 4.
         fx::ailments(b, side, {{alzombie, 2}}, "ステータス異常「ゾンビ」！！　回復魔法でダメージ！");
     }},
    {ab::frogcurse,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alfrog, 2}}, "ステータス異常「カエル」！！　ＡＴダウン！");
     }},
    {ab::partingvenom,
     [](Battle& b, int side, int, int&) {
         // The knockout stands before the resistance test inside fx::ailments, so the user pays
         // with its HP even when T resists. It only sets HP to 0; the unit is not taken off the
         // field here.
         fx::knockout(b, user(b, side));
         fx::ailments(b, side, {{alvenom, 4}}, "ステータス異常「猛毒」！！");
     }},
    {ab::partingsleep,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, user(b, side));
         fx::ailments(b, side, {{alsleep, 4}}, "ステータス異常「睡眠」！！");
     }},
    {ab::sealcoffin,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alpyramid, 4}}, "ステータス異常「ピラミッド」！！");
     }},
    {ab::blindstrike, blindshort},
    {ab::curtain, blindshort},
    {ab::agingcurse,
     [](Battle& b, int side, int, int&) {
         fx::ailments(b, side, {{alaging, 7}}, "ステータス異常「老化」！！");
     }},

    // --- Ailments with guards of their own, or none ------------------------------------
    {ab::silence,
     [](Battle& b, int side, int, int&) {
         // No resistance is asked, so the counter is set even on a T that resists ST異常.
         b.ailment(target(b, side), alsilence) = 6;
         fx::line(b, "ステータス異常「沈黙」！！");
     }},
    {ab::cursedestruct,
     [](Battle& b, int side, int, int&) {
         fx::line(b, "ステータス異常「カーズ」！！");
         b.ailment(target(b, side), aldonaku) = 6;
         // The user falls in every case, as nothing above can leave the body early.
         fx::knockout(b, user(b, side));
     }},
    {ab::curseeye,
     [](Battle& b, int side, int, int&) {
         const bool normal = ask::resist(b, target(b, side), elailment) == resistnormal;
         // Rolled before the test below, so a random draw is used up even when T resists. Moving
         // the call into the condition would skip that draw and shift the later random results.
         const bool hit = fx::chance(b, 50);
         if (normal && hit) {
             fx::line(b, "ステータス異常「ドンアク」！！");
             b.ailment(target(b, side), aldonaku) = 2;
         } else {
             // Resistance and a missed roll end in the same line, so the player cannot tell them
             // apart.
             fx::failure(b);
         }
     }},
    {ab::freeze, frost},
    {ab::iceseal, frost},
    {ab::darkflash,
     [](Battle& b, int side, int, int&) {
         // The side comes from T, not from 1 - side, so the darkness falls on whichever side the
         // target stands.
         const int p = sideof(target(b, side));
         fx::knockout(b, user(b, side));
         fx::line(b, "敵全体を暗闇に包み込んだ！！");
         for (int place = 0; place <= 4; ++place) {
             const int s = slotof(p, place);
             // Each place is asked separately, and one that resists is passed over without a line
             // of its own. The counter is set to 4 whether or not the place was already blinded.
             if (ask::resist(b, s, elailment) == resistnormal) b.ailment(s, alblind) = 4;
         }
     }},
    {ab::cursefix,
     [](Battle& b, int side, int, int&) {
         // Every ailment T has lasts.
         const int t = target(b, side);
         // Only running counters are raised: poison at 4 goes to 100, while a sleep at 0 stays 0,
         // so no new ailment appears. No line is queued, not even when T had nothing to prolong.
         for (int n = 0; n <= 19; ++n)
             if (b.ailment(t, n) > 0) b.ailment(t, n) = 100;
     }},

    // --- Cures -------------------------------------------------------------------------
    {ab::purify, curetarget},
    {ab::panacea, curetarget},
    {ab::dispel,
     [](Battle& b, int side, int, int&) {
         // Clears the status effects alone; ailments and action statuses stay. Helpful effects go
         // along with harmful ones, as the whole row is set to 0.
         fx::cleareffects(b, target(b, side));
         fx::line(b, "ステータス効果を打ち消した！！");
     }},
    {ab::greatpurify,
     [](Battle& b, int side, int, int&) {
         fx::clearailments(b, target(b, side));
         fx::cleareffects(b, target(b, side));
         fx::line(b, "ステータス異常を全て回復！！");
         fx::line(b, "ステータス効果を打ち消した！！");
     }},
    {ab::cleansingwind,
     [](Battle& b, int side, int key, int&) {
         // Runs over all twelve slots of both sides, the player cards included, which
         // fx::eachplace would leave out.
         for (int s = 0; s <= 11; ++s) fx::clearailments(b, s);
         fx::header(b, side, key);
         fx::line(b, backflashline);
         fx::line(b, "全てのユニットのステータス異常が回復した！");
     }},
    {ab::desperateintercept,
     [](Battle& b, int side, int key, int&) {
         // This body only queues lines and changes no unit.
         fx::header(b, side, key);
         fx::line(b, backflashline);
         fx::line(b, "全てのユニットの攻撃はキャンセルされた！");
     }},
    {ab::awaken,
     [](Battle& b, int side, int, int&) {
         b.unit(target(b, side), uwait) = 0;
         fx::line(b, "ウェイト状態がアクティブ状態に！");
         // The wait flag and the efstop counter are separate; clearing only the first would leave
         // a running stop on the unit.
         b.effect(target(b, side), efstop) = 0;
     }},
    {ab::unholybanish,
     [](Battle& b, int side, int, int&) {
         b.ailment(target(b, side), alzombie) = 0;
         // Curing the ailment removes only the zombie state; this counter of 100 is what records
         // the loss of the undead attribute.
         b.effect(target(b, side), eferaseundead) = 100;
         fx::line(b, "アンデッド属性を排除！");
     }},
};

}  // namespace

// The span points into the constant array above, which lives as long as the program, so callers
// may keep it without copying.
std::span<const EffectEntry> effectgroups::ailments() { return entries; }

}  // namespace battle
