// Effect bodies: status effects (effect(slot, n)), action statuses
// (actstatus(slot, n)) and field effects (fieldeffect(side, n)): on the target,
// on one side or on the whole field; attack elements and element barriers.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/resist.h"

namespace battle {

namespace {

using fx::target;
using fx::user;

// AT for a few turns and an attack element; the arrows also shoot from afar.
void attackelement(Battle& b, int side, int row, int at, int element, bool ranged, const char* text) {
    const int t = target(b, side);
    // row picks how long the AT lasts. The auras pass 1, a lasting row, with + 20; the arrows pass
    // 0, which ends at the next turn start, with + 10. The element's counter is 2 in both cases.
    b.atplus(t, row) += at;
    b.effect(t, efattackelement(element)) = 2;
    // Long range gets the same count as the element, so that the two parts of an arrow start with
    // equal counters.
    if (ranged) b.effect(target(b, side), eflongrange) = 2;
    fx::line(b, text);
}

// An element barrier on every card of the user's side, its player card too.
void barrier(Battle& b, int side, int element, const char* text) {
    const int s = sideof(user(b, side));
    // The loop runs up to and including playerplace, one group more than the 0 to 4 used for units
    // alone, and this is what brings the player card in. Empty places are skipped, and resistance
    // is not asked.
    for (int place = 0; place <= playerplace; ++place)
        if (b.unit(slotof(s, place), ucard) > 0) b.effect(slotof(s, place), efnullelement(element)) = 2;
    fx::line(b, text);
}

void hold(Battle& b, int side, int, int&) {
    // The effect list is empty, so no status counter is set; the closing true is what brings the
    // wait that the text announces. The bodies for stop that pass true use the same switch.
    fx::effects(b, side, {}, "ステータス効果「ホールド」！！　ウェイト状態に！！", true);
}

void blink(Battle& b, int side, int, int&) {
    fx::effects(b, side, {{efblink, 6}}, "ＳＴ効果「ブリンク」！　物理攻撃を一度だけ無効化！");
}

void slow(Battle& b, int side, int, int&) {
    fx::effects(b, side, {{efslow, 6}}, "ステータス効果「スロウ」！！　動きが鈍くなった！");
}

void berserk(Battle& b, int side, int, int&) {
    fx::effects(b, side, {{efberserk, 4}}, "ステータス効果「バーサク」！！　暴走状態に！");
}

// 31, 583: リレイズ unless T resists ST効果 or is undead; for good (31) or
// one turn (583).
void reraise(Battle& b, int side, int key, int&) {
    // Both tests come before any change, so a resisting or undead target keeps whatever count it
    // already had, and the success line is not written.
    if (fx::steffectresisted(b)) return;
    if (ask::type(b, target(b, side), typeundead)) return;
    // Two table rows share this body, and key, the number of the ability in use, tells them apart.
    // Any key other than ab::reraise gets the one-turn count, so a third ability added to this
    // body would get 1.
    b.effect(target(b, side), efreraise) = key == ab::reraise ? 100 : 1;
    fx::line(b, "ステータス効果「リレイズ」！！");
}

// 420: a coin toss makes T wait.
void distraction(Battle& b, int side, int, int&) {
    // Resistance is settled before the coin is tossed, so a resisting target uses up no toss.
    if (fx::steffectresisted(b)) return;
    if (fx::chance(b, 50)) {
        fx::line(b, "成功！　相手は気を紛らわされてウェイト状態に！！");
        b.unit(target(b, side), uwait) = 1;
    } else {
        fx::line(b, "失敗！　相手は気をとられなかった！！");
    }
}

// 584: ヘイスト for one turn on the five places of the side giving input.  A
// place that resists is skipped without its resist line.
void hasteside(Battle& b, int side, int, int&) {
    for (int place = 0; place <= 4; ++place) {
        // stresist is not given a slot and judges the action's target, so the target is moved to
        // each place in turn. It is not put back: after the loop target(b, side) is place 4 of the
        // side giving input, whatever was chosen before.
        b.actslot(1 - side) = slotof(b.turn, place);
        // The message position has to be noted before stresist runs, because a refusal writes its
        // line there. r stays 0 if the effect may land.
        const int at = b.msgpos;
        int r = 0;
        stresist(b, r);
        if (r == 0) {
            b.effect(b.actslot(1 - side), efhaste) = 1;
        } else {
            b.msgpos = at;  // the next line is written over the resist line
        }
    }
    fx::line(b, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
}

// 434: リフレク on the user's side's units.
void ownreflect(Battle& b, int side, int, int&) {
    for (int place = 0; place <= 4; ++place) {
        const int s = slotof(side, place);
        // This writes the effect directly, without asking resistance, and with a count of 2 where
        // reflectmirror gives 6. Empty places are skipped so that no effect is left on a slot
        // without a card.
        if (b.unit(s, ucard) != 0) b.effect(s, efreflect) = 2;
    }
    fx::line(b, "ステータス効果「リフレク」！！　魔法攻撃を反射する！");
}

// 444: バーサク on every unit of the field; the user falls.
void fieldberserk(Battle& b, int side, int, int&) {
    for (int s = 0; s <= 11; ++s) {
        if (isplayerslot(s) || b.unit(s, ucard) == 0) continue;
        // The guard judges the action's target, so every slot gets its answer;
        // a refusal's line is taken back again.
        const int before = b.msgpos;
        // r is made anew for every slot, so a refusal at one slot cannot carry over to the next.
        int r = 0;
        stresist(b, r);
        if (r == 0) {
            b.effect(s, efberserk) = 4;
        } else {
            b.msgpos = before;
        }
    }
    fx::line(b, "すべてのユニットがバーサクで暴走！");
    fx::line(b, "アビリティ使用者はＨＰが０に！！");
    // The user falls whether or not the berserk took hold, and only after the loop, so its own
    // slot is treated like the others first.
    fx::knockout(b, user(b, side));
}

// 468, 497: the opponent draws nothing next turn.
void nodraw(Battle& b, int side, int, int&) {
    // The effect is stored on the opponent's side, since that is the side whose draw is stopped.
    b.fieldeffect(1 - side, fenodraw) = 2;
    fx::line(b, "次のターン相手はドローができない！");
}

// In the calls of fx::effects, each pair is an effect and the count it starts with. A count of 100
// is used where the effect is meant to stay, as in reraise, while smaller counts run out. Bodies
// used by several abilities are named functions above, so a change there reaches all of their
// rows.
const EffectEntry entries[] = {
    // --- Status effects that ST効果 resists -----------------------------------------
    {ab::magicshield,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efshell, 6}}, "ステータス効果「シェル」！！　魔法に強くなった！");
     }},
    {ab::ironshield,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efprotect, 6}}, "ステータス効果「プロテス」！！　物理攻撃に強くなった！");
     }},
    {ab::stall, hold},
    {ab::intimidate, hold},
    {ab::glare, hold},
    {ab::reflectmirror,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efreflect, 6}}, "ステータス効果「リフレク」！！　魔法攻撃を反射する！");
     }},
    {ab::phantomdouble, blink},
    {ab::shadowclone, blink},
    {ab::slowcurse, slow},
    {ab::timedelay, slow},
    {ab::haste,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efhaste, 6}}, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
     }},
    {ab::timestop,
     [](Battle& b, int side, int, int&) {
         // The closing true adds the wait to the stop, so the target loses its action at once as
         // well as being held by the counter of 4.
         fx::effects(b, side, {{efstop, 4}}, "ステータス効果「ストップ」！！　行動ができなくなった！", true);
     }},
    {ab::levitate,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{eflevitate, 6}}, "ステータス効果「レビテト」！！　飛行属性を追加！");
     }},
    {ab::lightstep,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{eflevitate, 4}}, "ステータス効果「レビテト」！！　飛行属性を追加！");
     }},
    {ab::regen,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efregen, 6}}, "ステータス効果「リジェネ」！！　毎ターンＨＰが回復！");
     }},
    {ab::firebrand,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efweakelement(elfire), 2}}, "炎属性に弱くなった！！");
     }},
    {ab::guardcircle,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efshell, 6}, {efprotect, 6}, {eflevitate, 6}},
                     "ＳＴ効果「シェル」・「プロテス」・「レビテト」を得た！！");
     }},
    {ab::grounding,
     [](Battle& b, int side, int, int&) {
         // The two parts differ in length: the weakness to earth starts at 4, while the loss of
         // flight is set to 100 and remains after the weakness has run out.
         fx::effects(b, side, {{efweakelement(elearth), 4}, {efgravity, 100}}, "飛行属性を無効化させ、弱点「地」を追加！");
     }},
    {ab::frenzy, [](Battle& b, int side, int, int&) { fx::effects(b, side, {{efrunaway, 2}}, "笛の音が精神を暴走させた！！"); }},
    {ab::skillseal,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{eflostability, 100}}, "ステータス効果でアビリティを封じられた！！");
     }},
    {ab::partingstop,
     [](Battle& b, int side, int, int&) {
         // The user falls before the target's resistance is asked, so the price is paid even if
         // the stop is refused. partingslow keeps the same order.
         fx::knockout(b, user(b, side));
         fx::effects(b, side, {{efstop, 4}}, "ＳＴ効果「ストップ」！！　行動ができなくなった！", true);
     }},
    {ab::partingslow,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, user(b, side));
         fx::effects(b, side, {{efslow, 4}}, "ステータス効果「スロウ」！！　動きが鈍くなった！");
     }},
    {ab::timestopboth,
     [](Battle& b, int side, int, int&) {
         // The user's own stop is written directly and is never refused. It comes before the call
         // for the target, so the user is stopped even when the target resists.
         b.effect(user(b, side), efstop) = 4;
         fx::effects(b, side, {{efstop, 4}}, "ＳＴ効果「ストップ」！！　行動ができなくなった！");
     }},
    {ab::berserk, berserk},
    {ab::angryshout, berserk},
    {ab::runawayscream, [](Battle& b, int side, int, int&) { fx::effects(b, side, {{efrunaway, 2}}, "精神が暴走をはじめた！！"); }},
    {ab::surehitblessing,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efsaver, 6}}, "ステータス効果「セーバー」！！　魔力で剣を作り出した！");
     }},
    {ab::tripleweak,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side,
                     {{efweakelement(elfire), 4}, {efweakelement(elice), 4}, {efweakelement(elthunder), 4}},
                     "弱点を作り出した！");
     }},
    {ab::lightmark,
     [](Battle& b, int side, int, int&) {
         // The LV price is lasting and is taken first, so it is due even if the target refuses the
         // light type, whose count is only 4.
         b.lvplus(user(b, side), pluslasting) -= 10;
         fx::effects(b, side, {{eftypeadded(typelight), 4}}, "光属性を与えた！！");
     }},
    {ab::icecoffin,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efstop, 2}}, "追加効果「ストップ」！！　行動ができなくなった！", true);
     }},
    {ab::hasteprice,
     [](Battle& b, int side, int, int&) {
         // The AT loss sits in the turn row and is taken before resistance is asked, so a refusal
         // does not give it back.
         b.atplus(user(b, side), plusturn) -= 10;
         fx::effects(b, side, {{efhaste, 1}}, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
     }},
    {ab::timearmour, [](Battle& b, int side, int, int&) { fx::effects(b, side, {{efresist, 6}}, "周りの流れる時間が止まった！！"); }},
    {ab::tripleblessing,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efshell, 6}, {efprotect, 6}, {efregen, 6}},
                     "ＳＴ効果「シェル」・「プロテス」・「リジェネ」を得た！！");
     }},
    {ab::invisible,
     [](Battle& b, int side, int, int&) {
         fx::effects(b, side, {{efinvisible, 6}}, "ＳＴ効果「インビジ」！！　姿を消した！");
     }},
    {ab::stoneskin, [](Battle& b, int side, int, int&) { fx::effects(b, side, {{efstoneadded, 100}}, "石属性を得た！！"); }},
    {ab::lifeburn,
     [](Battle& b, int side, int, int&) {
         // The guard covers the whole bargain: a unit that resists gets neither the four effects
         // nor the death count.
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         // The death count starts at 7, one above the 6 of the four effects, and the text below
         // announces death after six turns. Changing one of these numbers means changing the
         // others with it.
         b.actstatus(t, asautodeath) = 7;
         for (int e : {efshell, efprotect, efregen, efhaste}) b.effect(t, e) = 6;
         fx::line(b, "様々なステータス効果を得た！！");
         fx::line(b, "そして６ターン後の死が宣告された！");
     }},
    {ab::reraise, reraise},
    {ab::temporarylife, reraise},
    {ab::sweepleg, distraction},

    // --- Statuses that nothing resists ----------------------------------------------
    {ab::chargeup,
     [](Battle& b, int side, int, int&) {
         // Nothing is doubled here. The body only starts the counter, and no atplus row is
         // written, so the gain in AT hangs on the status alone.
         b.actstatus(target(b, side), ascharge) = 3;
         fx::line(b, "力をためてＡＴ２倍！！");
     }},
    {ab::spellsealsword,
     [](Battle& b, int side, int, int&) {
         // Through the end of the user's next turn: one turn more when
         // used in its own turn.
         b.actstatus(user(b, side), asmagicseal) = b.actplayer == side ? 3 : 2;
         fx::line(b, "次の自分のターンが終わるまで使用した魔法は全て無効化される！");
     }},
    {ab::growl,
     [](Battle& b, int side, int, int&) {
         b.effect(target(b, side), efgrowl) = 2;
         fx::line(b, "威嚇をはじめた！！");
     }},
    {ab::shockwave,
     [](Battle& b, int side, int, int&) {
         b.effect(target(b, side), efshockwave) = 1;
         fx::line(b, "前歯が研ぎ澄まされた！！");
     }},
    {ab::jump,
     [](Battle& b, int side, int, int&) {
         // The counter keeps the target slot; from 200 on it does not count down.
         b.actstatus(user(b, side), asjump) = target(b, side) + 200;
         fx::line(b, "目標に向かってジャンプした");
     }},
    {ab::lurk,
     [](Battle& b, int side, int, int&) {
         b.slotstate(target(b, side), ssaway) = 1;
         fx::line(b, "フィールドから隠れた！！");
     }},
    {ab::chaosblessing,
     [](Battle& b, int side, int, int&) {
         b.actstatus(target(b, side), aschaos) = 1;
         fx::line(b, "カオスの力で属性をコントロール！");
     }},
    {ab::thunderaura,
     [](Battle& b, int side, int, int&) {
         // Unlike attackelement, this adds the element without any AT.
         b.effect(target(b, side), efattackelement(elthunder)) = 2;
         fx::line(b, "攻撃属性に雷が追加された！");
     }},
    {ab::poisonblade,
     [](Battle& b, int side, int, int&) {
         b.effect(target(b, side), efpoisonblow) = 2;
         fx::line(b, "直接攻撃に毒の追加効果！！");
     }},
    {ab::alert,
     [](Battle& b, int side, int, int&) {
         b.actstatus(target(b, side), asalert) = 2;
         fx::line(b, "警戒を始めた！！");
     }},
    {ab::memoryfog,
     [](Battle& b, int side, int, int&) {
         b.effect(target(b, side), efamnesia) = 2;
         fx::line(b, "アビリティの対象から外れた！！");
     }},
    {ab::windaura,
     [](Battle& b, int side, int, int&) {
         b.effect(target(b, side), efattackelement(elwind)) = 1;
         fx::line(b, "攻撃力アップ！　攻撃属性・風を追加！！");
     }},
    {ab::shedarmour,
     [](Battle& b, int side, int, int&) {
         b.actstatus(target(b, side), asarmouroff) = 100;
         fx::line(b, "アーマーを脱いで自分自身を強化！！");
     }},
    {ab::fourelements,
     [](Battle& b, int side, int, int&) {
         // The loop relies on the type codes from typefire to typeearth being consecutive and
         // holding just the four types named in the text. A code inserted between them would be
         // granted too.
         for (int t = typefire; t <= typeearth; ++t) b.effect(target(b, side), eftypeadded(t)) = 100;
         fx::line(b, "火・水・風・土属性の全てを得た！");
     }},
    {ab::training,
     [](Battle& b, int side, int, int&) {
         // The bonus is kept as a status with a counter and not in the atplus and hpplus rows, so
         // it ends with the counter. The status is set before the heal, as elsewhere MAX HP is
         // raised first.
         b.actstatus(target(b, side), asplus10) = 6;
         fx::heal(b, target(b, side), 10);
         fx::line(b, "ＡＴ・ＭＨＰが１０アップ！");
     }},
    {ab::resolve,
     [](Battle& b, int side, int, int&) {
         // The death count of 7 is one longer than the bonus count of 6, the same spacing as in
         // lifeburn. No resistance is asked here.
         b.actstatus(target(b, side), asautodeath) = 7;
         b.actstatus(target(b, side), asplus20) = 6;
         fx::heal(b, target(b, side), 20);
         fx::line(b, "ＡＴ・ＭＨＰが２０アップ！");
     }},

    // --- Attack elements and barriers -----------------------------------------------
    {ab::fireaura, [](Battle& b, int side, int, int&) { attackelement(b, side, 1, 20, elfire, false, "炎の力でパワーアップ！！"); }},
    {ab::wateraura, [](Battle& b, int side, int, int&) { attackelement(b, side, 1, 20, elwater, false, "水の力でパワーアップ！！"); }},
    {ab::firearrow, [](Battle& b, int side, int, int&) { attackelement(b, side, 0, 10, elfire, true, "炎の力でパワーアップ！！"); }},
    {ab::icearrow, [](Battle& b, int side, int, int&) { attackelement(b, side, 0, 10, elice, true, "氷の力でパワーアップ！！"); }},
    {ab::thunderarrow, [](Battle& b, int side, int, int&) { attackelement(b, side, 0, 10, elthunder, true, "雷の力でパワーアップ！！"); }},
    {ab::eartharrow, [](Battle& b, int side, int, int&) { attackelement(b, side, 0, 10, elearth, true, "土の力でパワーアップ！！"); }},
    {ab::waterarrow, [](Battle& b, int side, int, int&) { attackelement(b, side, 0, 10, elwater, true, "水の力でパワーアップ！！"); }},
    {ab::iceguard, [](Battle& b, int side, int, int&) { barrier(b, side, elice, "味方全体に氷属性のバリアを張った！"); }},
    {ab::fireguard, [](Battle& b, int side, int, int&) { barrier(b, side, elfire, "味方全体に炎属性のバリアを張った！"); }},
    {ab::thunderguard, [](Battle& b, int side, int, int&) { barrier(b, side, elthunder, "味方全体に雷属性のバリアを張った！"); }},
    {ab::earthguardall, [](Battle& b, int side, int, int&) { barrier(b, side, elearth, "味方全体に地属性のバリアを張った！"); }},

    // --- Sides and the whole field ---------------------------------------------------
    {ab::masshaste, hasteside},
    {ab::mirrorformation, ownreflect},
    {ab::madnesswave, fieldberserk},
    {ab::greatfloat,
     [](Battle& b, int, int, int&) {
         fx::eachplace([&](int s) { b.effect(s, eflevitate) = 100; });
         fx::line(b, "全てのユニットは飛行属性を得た！");
     }},
    {ab::greatgravity,
     [](Battle& b, int, int, int&) {
         // This sets a second effect and leaves eflevitate alone, so a unit can carry both after
         // greatfloat and greatgravity.
         fx::eachplace([&](int s) { b.effect(s, efgravity) = 100; });
         fx::line(b, "全てのユニットは飛行属性を失った！");
     }},
    {ab::silencefield,
     [](Battle& b, int, int, int&) {
         // Field effects are stored per side, so an effect on everyone has to be written twice,
         // with equal counts.
         b.fieldeffect(0, femute) = 3;
         b.fieldeffect(1, femute) = 3;
         fx::line(b, "全てのユニット・プレイヤーは魔法を使用できない！");
     }},
    {ab::luckycoin,
     [](Battle& b, int side, int, int&) {
         b.fieldeffect(side, fecertainroll) = 1;
         fx::line(b, "５０％発動アビリティが１００％発揮！");
     }},
    {ab::barrierbreak,
     [](Battle& b, int, int, int&) {
         b.fieldeffect(0, festguardbreak) = 2;
         b.fieldeffect(1, festguardbreak) = 2;
         fx::line(b, "全てのユニットはＳＴ異常・効果を無効化できない！");
     }},
    {ab::drawseal, nodraw},
    {ab::drawhinder, nodraw},
    {ab::voiddomain,
     [](Battle& b, int, int, int& dmg) {
         // Indexes 0 to 99 are cleared for both sides, so the user's own field effects go as well.
         // dmg is the caller's variable used as the index and is left at 100.
         for (int s = 0; s <= 1; ++s)
             for (dmg = 0; dmg <= 99; dmg = dmg + 1) b.fieldeffect(s, dmg) = 0;
         fx::line(b, "全てのフィールド効果が消去された！");
     }},
    {ab::pollution,
     [](Battle& b, int, int, int&) {
         b.fieldeffect(0, fepolluted) = 6;
         b.fieldeffect(1, fepolluted) = 6;
         fx::line(b, "フィールドは汚染された！！");
     }},
    {ab::turtleshell,
     [](Battle& b, int side, int, int&) {
         // This covers the acting side alone, with a count of 1 to match the single turn in the
         // text.
         b.fieldeffect(side, feturtleshell) = 1;
         fx::line(b, "このターンの反撃を無効化！");
     }},
};

}  // namespace

// The list is handed out as a view, not a copy. buildtable reads it before the game starts, so the
// array has to be constant data that needs no construction at run time.
std::span<const EffectEntry> effectgroups::statuses() { return entries; }

}  // namespace battle
