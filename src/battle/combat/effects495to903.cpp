// Ability effects 495..600, 901 and 903: the magitek armour, LV loss and LV
// turned into WT, drains, frost, wiping and polluting the field, draws and
// discards, conversions between AT and HP, flight and gravity for the whole
// field, waking this turn's summons, the advancing wall, the end of summoning,
// two units combined into one, WT gains and gambles, and the blessings of the
// action statuses.
//
// U is the user slot actslot(side), T the target slot actslot(1 - side); both
// are read afresh at every use.

#include <initializer_list>
#include <string>

#include "battle/combat/death.h"
#include "battle/rules/ask.h"
#include "battle/combat/effects.h"
#include "battle/combat/placeunit.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

using fx::user;
using fx::target;
using fx::cardname;
using ask::maxhp;
using ask::resist;

// Lies outside slots 0 to 11, so the loops over the field never reach a card laid out here.
constexpr int previewslot = 13;

// Rounds down for odd values, so 45 gives 22 and 1 gives 0. Callers that take a half away leave
// the larger part behind.
int halfdown(int v) { return static_cast<int>(rt::Int(v / 2.0)); }

// A drawn card and its sound line.
void drawwithsound(Battle& b, int side) {
    // The sound line is written before the draw, so it stands ahead of anything the draw itself
    // may add to the script.
    fx::line(b, soundline(4));
    drawcard(b, side);
}

// Status effects on T unless the action's target resists ST効果.
void effectbody(Battle& b, int side, std::initializer_list<int> effects, int count, const char* text) {
    // One answer covers the entire list: either all the effects are set with the same count or
    // none is.
    if (fx::steffectresisted(b)) return;
    for (int e : effects) b.effect(target(b, side), e) = count;
    fx::line(b, text);
}

// The unit places of both sides: slots 0..11 but the player cards.
template <class F>
void eachplace(F&& f) {
    // Empty places are visited too. A caller that must not touch them has to test for a card
    // itself.
    for (int s = 0; s <= 11; ++s)
        if (!isplayerslot(s)) f(s);
}

// Hands the armour from the user to T's special column and ends the user. The armour is either the
// user's own card or one it carries, and the card's real owner travels with it.
void magitekarmour(Battle& b, int side) {
    const int u = user(b, side);
    const int t = target(b, side);
    // The 1 stands for no match yet: the branches below act on 0 or on a column from uweapon to
    // uspecial.
    int k = 1;
    for (int c = uweapon; c <= uspecial; ++c) {
        if (cardname(b, b.unit(u, c)) == "魔導アーマー") {
            k = c;
            break;
        }
    }
    // Tested after the columns, so a user that is the armour itself takes precedence over one it
    // carries.
    if (cardname(b, b.unit(u, ucard)) == "魔導アーマー") k = 0;
    if (k == 0) {
        b.unit(t, uspecial) = b.unit(u, ucard);
        b.unit(t, uspecial + 5) = 4;
        b.unit(t, uspecial + 10) = b.unit(u, uowner);
        // The owner is copied to T first and only then replaced by 6. Otherwise the card now on T
        // would lose its way back to its pile.
        b.unit(u, uowner) = 6;
    } else if (k >= uweapon && k <= uspecial) {
        b.unit(t, uspecial) = b.unit(u, k);
        b.unit(t, uspecial + 5) = 4;
        b.unit(t, uspecial + 10) = b.unit(u, k + 10);
        // Marks the old place of the moved card before the user falls, so that the column no
        // longer names the pile of a card that T now holds.
        b.unit(u, k + 10) = 6;
    }
    fx::knockout(b, u);
    fx::line(b, "魔導アーマーを装備した！！");
}

// Takes 10 LV and then kills if nothing is left. From LV 20 the target lives on with 10; from LV
// 10 it reaches 0 and falls, unless it resists death.
void lvdown(Battle& b, int side) {
    if (fx::steffectresisted(b)) return;
    const int t = target(b, side);
    b.lvplus(t, 2) -= 10;
    fx::line(b, "ＬＶを１０下げた！！");
    // The LV is asked again after the loss, so changes from the other rows count as well.
    const bool alive = ask::lv(b, t) > 0;
    const bool resisted = resist(b, t, 10) != resistnormal;
    // Resistance saves only the life. The 10 LV are gone either way.
    if (alive || resisted) return;
    fx::line(b, "ＬＶが０以下になって即死！！");
    fx::knockout(b, t);
}

void frost(Battle& b, int side) {
    const int t = target(b, side);
    // Only the normal grade lets the frost in. The refusal has its own line here instead of
    // fx::failure.
    if (resist(b, t, 11) != resistnormal) {
        fx::line(b, "効かなかった！！");
        return;
    }
    b.ailment(t, 13) = 100;
    fx::line(b, "ＳＴ異常「フリーズ」！　物理攻撃に弱くなった！！");
}

// The side where T stands draws two cards and loses one at random. The choice comes after the
// draws, so the new cards can be the ones thrown away: a hand of 3 grows to 5 and places 0 to 4
// are equally likely.
void drawanddiscard(Battle& b, int side, IntRef& dmg) {
    const int p = sideof(target(b, side));
    drawwithsound(b, p);
    drawwithsound(b, p);
    int n = 0;
    // The caller's damage value serves as the counter, so it comes back changed: it holds the
    // first empty place, or 100 if the hand has none.
    for (dmg = 0; dmg <= 99; dmg = dmg + 1) {
        if (b.hand(p, dmg) == 0) {
            n = dmg;
            break;
        }
    }
    const int k = static_cast<int>(rt::Int(rt::Rnd() * n));
    const int c = b.hand(p, k);
    // The place must be empty before packhand runs, since packing closes the gap that this leaves.
    b.hand(p, k) = 0;
    putcard(b, c, p);
    packhand(b, p);
    fx::line(b, "カードを２枚ドロー！　" + cardname(b, c) + "を捨てた");
}

// Mills the top card of the deck and rewards the user according to that card's type.
void milltopbytype(Battle& b, int side) {
    const int c = b.battledeck(side, 0);
    // The type query works on a slot, so the card is laid out in the preview slot to be judged
    // without taking a place on the field.
    placeunit(b, previewslot, c);
    const int a = ask::type(b, previewslot, 9) ? 20 : 10;
    const int u = user(b, side);
    b.atplus(u, 0) += a;
    // The HP part is a - 10, so for a card without type 9 both the MAX HP bonus and the healing
    // below come to 0.
    b.hpplus(u, 0) += a - 10;
    damageunit(b, u, 10 - a);
    fx::line(b, "自分のデッキから" + cardname(b, c) + "を墓地へ！");
    putcard(b, c, side);
    b.battledeck(side, 0) = 0;
    packdeck(b, side);
    fx::line(b, a == 10 ? "ＡＴが１０アップ！！" : "ＡＴ＋１０・ＭＨＰ＋１０！！");
}

// The wall's position is kept as one of three action statuses, 16, 17 and 18, and a call moves it
// by one. From nothing, the first call sets 16, the second 17 and the third 18; later calls leave
// it there.
void advancewall(Battle& b, int side) {
    const int u = user(b, side);
    if (b.actstatus(u, 17) > 0) {
        // The old stage is cleared as the next is set, so that only one stage stands at a time.
        b.actstatus(u, 17) = 0;
        b.actstatus(u, 18) = 100;
    } else if (b.actstatus(u, 16) > 0) {
        b.actstatus(u, 16) = 0;
        b.actstatus(u, 17) = 100;
    } else if (b.actstatus(u, 18) == 0) {
        b.actstatus(u, 16) = 100;
    }
    fx::line(b, "壁が一段階敵に向かって進んだ！！");
    b.gameflag(30) = 2;
}

// Fetches at most one copy each of cards 3 and 5 from the grave. Each goes on top of the deck and
// is then drawn, so it reaches the hand through the ordinary draw.
void systemcards(Battle& b, int side) {
    for (int card : {3, 5}) {
        for (int p = 0; p <= 99; ++p) {
            if (b.grave(side, p) != card) continue;
            b.grave(side, p) = 0;
            packgrave(b, side);
            // This must come before the draw, otherwise drawcard would take whatever lay on top.
            decktotop(b, card, side);
            drawcard(b, side);
            // Stops at the first copy. packgrave has just closed the gap, so the place numbers of
            // this scan no longer hold.
            break;
        }
    }
    fx::line(b, "墓地に眠るシステムを手札に加えた！");
}

// Removes both units and puts card 551 in the user's slot. The order matters: owners first, then
// the deaths, then the new card, which needs the place to be free.
void combine(Battle& b, int side) {
    const int u = user(b, side);
    const int t = target(b, side);
    b.unit(u, uowner) = 6;
    b.unit(t, uowner) = 6;
    // Unit death writes its own short script from line 0; the strike's script
    // written so far is kept (neither unit has a pile, so it has nothing to say).
    const int pos = b.msgpos;
    std::string kept[4];
    for (int n = 0; n <= 3; ++n) kept[n] = b.msglines(n);
    unitdeath(b, t);
    unitdeath(b, u);
    for (int n = 0; n <= 3; ++n) b.msglines(n) = kept[n];
    b.msgpos = pos;
    // The combined card enters as a special summon that keeps the hand as it
    // is and still has its on-summon abilities.
    const int flag15 = b.gameflag(15);
    const int flag16 = b.gameflag(16);
    b.gameflag(15) = 1 - b.gameflag(4);
    b.gameflag(16) = 1;
    placeunit(b, u, 551);
    // Both flags are borrowed for this one placement, so the values from before are returned and
    // the action goes on as it was.
    b.gameflag(15) = flag15;
    b.gameflag(16) = flag16;
    fx::line(b, "「くぅ！こうなったら合体じゃ！！」");
}

}  // namespace

// The same contract as effects297to490: true for a number handled here, whatever the outcome, and
// false for others. Several bodies use dmg as a loop counter, so the caller must not expect its
// value to survive keys such as 511, 518, 550 or 596.
bool effects495to903(Battle& b, int side, int key, IntRef dmg) {
    switch (key) {
        // Numbers sharing the bodies of 468 and 433 (which leave the damage
        // value alone).
        case 497:
        case 598: {
            int d = dmg;
            const bool ran = effects297to490(b, side, key == 497 ? 468 : 433, d);
            dmg = d;
            return ran;
        }

        // --- Status effects and ailments ---------------------------------------
        case 506:
            effectbody(b, side, {10}, 6, "周りの流れる時間が止まった！！");
            return true;
        case 533:
            effectbody(b, side, {1, 2, 3}, 6, "ＳＴ効果「シェル」・「プロテス」・「リジェネ」を得た！！");
            return true;
        case 539:
            effectbody(b, side, {11}, 6, "ＳＴ効果「インビジ」！！　姿を消した！");
            return true;
        case 557:
            effectbody(b, side, {77}, 100, "石属性を得た！！");
            return true;
        case 507:
        case 592:
            frost(b, side);
            return true;
        case 553: {
            if (fx::steffectresisted(b)) return true;
            const int t = target(b, side);
            // Behind the same guard as the gifts, so a unit that resists gets neither them nor the
            // death sentence. The count is 7 for the six turns the text announces.
            b.actstatus(t, 15) = 7;
            for (int e : {1, 2, 3, 7}) b.effect(t, e) = 6;
            fx::line(b, "様々なステータス効果を得た！！");
            fx::line(b, "そして６ターン後の死が宣告された！");
            return true;
        }
        case 551:
            // No resistance is asked here, unlike the single attribute of key 557, so the four
            // always take hold.
            for (int e = 71; e <= 74; ++e) b.effect(target(b, side), e) = 100;
            fx::line(b, "火・水・風・土属性の全てを得た！");
            return true;
        case 599:
            b.fieldeffect(side, 15) = 1;
            fx::line(b, "このターンの反撃を無効化！");
            return true;
        case 901:
            // Only the status and a heal of 10 are written here. The AT and MAX HP rows are left
            // alone, although the text speaks of both.
            b.actstatus(target(b, side), 19) = 6;
            fx::heal(b, target(b, side), 10);
            fx::line(b, "ＡＴ・ＭＨＰが１０アップ！");
            return true;
        case 903:
            b.actstatus(target(b, side), 15) = 7;
            b.actstatus(target(b, side), 20) = 6;
            fx::heal(b, target(b, side), 20);
            fx::line(b, "ＡＴ・ＭＨＰが２０アップ！");
            return true;

        // --- Deaths, removals and the user's end --------------------------------
        case 495:
            magitekarmour(b, side);
            return true;
        case 496:
            lvdown(b, side);
            return true;
        case 503:
            fx::knockout(b, target(b, side));
            // T's LV is read after the knockout, so this relies on the unit's card and LV rows
            // still being in its slot then.
            b.wt(side) += ask::lv(b, target(b, side));
            fx::line(b, "ユニットを墓地に送り、ＬＶをＷＴに変換！！");
            return true;
        case 510: {
            const int p = playerslot(side);
            // The acting player pays half of the current HP, rounded down: 45 becomes 22. No
            // resistance of the target is asked, so the price always buys the kill attempt.
            b.unit(p, uhp) = halfdown(b.unit(p, uhp));
            fx::knockout(b, target(b, side));
            b.unit(target(b, side), uowner) = 6;
            fx::line(b, "プレイヤーのＨＰと引き換えにユニットを攻撃！");
            return true;
        }
        case 547: {
            const int t = target(b, side);
            const int p = playerslot(sideof(t));
            // The gain is T's full MAX HP and not what it has left, and it goes to the player on
            // T's own side.
            b.unit(p, uhp) += maxhp(b, t);
            fx::knockout(b, t);
            fx::line(b, "暗黒回帰でＨＰが回復した！！");
            return true;
        }
        case 564:
            fx::knockout(b, user(b, side));
            return true;
        case 574:
            fx::knockout(b, user(b, side));
            // The card is assigned to the side whose turn it is, which need not be its earlier
            // owner.
            b.unit(user(b, side), uowner) = b.turn;
            fx::knockout(b, target(b, side));
            fx::line(b, "機械属性ユニットを破壊した！");
            return true;
        case 582:
            b.wt(side) += 20;
            fx::knockout(b, user(b, side));
            fx::line(b, "自分自身を墓地に送ってＷＴを得た！");
            return true;
        case 569:
            combine(b, side);
            return true;

        // --- Modifiers and HP ------------------------------------------------------
        case 504:
            b.atplus(target(b, side), 0) += 20;
            fx::line(b, "瞬間的に攻撃力アップ！");
            return true;
        case 505: {
            if (fx::steffectresisted(b)) return true;
            const int t = target(b, side);
            // Computed once so that both ends move the same amount: from 45 HP the user gets 22
            // and T keeps 23.
            const int h = halfdown(b.unit(t, uhp));
            b.unit(user(b, side), uhp) += h;
            damageunit(b, t, h);
            fx::line(b, "ＨＰを半分奪い去った！！");
            return true;
        }
        case 508: {
            if (fx::steffectresisted(b)) return true;
            const int t = target(b, side);
            b.hpplus(t, 0) = 0;
            b.hpplus(t, 1) = 0;
            b.hpplus(t, 2) = 10 - maxhp(b, t);
            fx::line(b, "防御力を奪い去った！！");
            return true;
        }
        case 517:
            b.hpplus(target(b, side), 0) += 20;
            fx::heal(b, target(b, side), 20);
            fx::line(b, "瞬間的にＨＰアップ！");
            return true;
        case 520: {
            const int t = target(b, side);
            // Only HP above the maximum can be taken. With 70 HP on a MAX HP of 50 the user gains
            // 20 and T lands exactly on 50; at or below the maximum nothing moves.
            const int x = b.unit(t, uhp) - maxhp(b, t);
            if (x > 0) {
                b.unit(t, uhp) -= x;
                b.unit(user(b, side), uhp) += x;
                fx::line(b, "ＭＨＰを超過したＨＰを吸収！");
            } else {
                fx::line(b, "吸収できなかった！");
            }
            return true;
        }
        case 535: {
            const int u = user(b, side);
            const int t = target(b, side);
            b.hpplus(u, 2) -= 10;
            b.unit(u, uhp) -= 10;
            b.atplus(t, 0) += 10;
            b.hpplus(t, 0) += 10;
            fx::heal(b, t, 10);
            fx::line(b, "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
            return true;
        }
        case 537: {
            const int t = target(b, side);
            // This is the AT printed on the card, not the current one, so bonuses in the AT rows
            // are not converted. A printed 30 moves 30 from AT to MAX HP and heals 30.
            const int a = b.carddata(b.unit(t, ucard), 4);
            b.atplus(t, 2) -= a;
            b.hpplus(t, 2) += a;
            fx::heal(b, t, a);
            fx::line(b, "ＡＴをＨＰに転換した！！");
            return true;
        }
        case 538: {
            const int t = target(b, side);
            const int h = b.carddata(b.unit(t, ucard), 2);
            // Keeps 10 of the printed HP and turns the rest into AT: a printed 50 gives -40 MAX
            // HP, +40 AT and 40 damage. A printed 10 changes nothing.
            b.hpplus(t, 2) += 10 - h;
            b.atplus(t, 2) += h - 10;
            damageunit(b, t, h - 10);
            fx::line(b, "ＨＰをＡＴに転換した！！");
            return true;
        }
        case 558: {
            const int own = sideof(user(b, side)) * 6;
            for (int place = 0; place <= 4; ++place)
                if (b.unit(own + place, ucard) != 0) b.atplus(own + place, 0) -= 10;
            b.atplus(target(b, side), 0) += 10;
            fx::line(b, "自分のＡＴがアップ！仲間のＡＴはダウン！");
            return true;
        }
        case 596: {
            int n = 0;
            for (dmg = 0; dmg <= 99; dmg = dmg + 1) {
                // The count ends at the first empty place, so it is right only for a packed grave.
                // With 15 cards the user gains 30 AT.
                if (b.grave(side, dmg) == 0) break;
                ++n;
            }
            b.atplus(user(b, side), 0) += 2 * n;
            fx::line(b, "墓地にあるカードの枚数分パワーアップ！！");
            return true;
        }

        // --- Whole sides and the whole field -------------------------------------
        case 511:
            for (int s = 0; s <= 1; ++s)
                for (dmg = 0; dmg <= 99; dmg = dmg + 1) b.fieldeffect(s, dmg) = 0;
            fx::line(b, "全てのフィールド効果が消去された！");
            return true;
        case 512:
            b.fieldeffect(0, 14) = 6;
            b.fieldeffect(1, 14) = 6;
            fx::line(b, "フィールドは汚染された！！");
            return true;
        case 523:
            eachplace([&](int s) {
                b.lvplus(s, 0) = 0;
                b.lvplus(s, 1) = -ask::lv(b, s);
            });
            fx::line(b, "全てのユニットはＬＶを失った！");
            return true;
        case 532:
            // The healing reaches the five unit places of the acting side only, and the user falls
            // afterwards as the price.
            for (int place = 0; place <= 4; ++place) fx::heal(b, side * 6 + place, 10);
            fx::line(b, "全てのユニットはＨＰが１０回復！");
            fx::knockout(b, user(b, side));
            return true;
        case 541:
            eachplace([&](int s) { b.effect(s, 8) = 100; });
            fx::line(b, "全てのユニットは飛行属性を得た！");
            return true;
        case 542:
            eachplace([&](int s) { b.effect(s, 161) = 100; });
            fx::line(b, "全てのユニットは飛行属性を失った！");
            return true;
        case 544:
            eachplace([&](int s) {
                // Lowers the maximum to the current HP: 45 left of 60 takes 15 from row 2. A unit
                // at full health is left alone, so a second use without new damage changes
                // nothing.
                if (b.unit(s, uhp) < maxhp(b, s)) b.hpplus(s, 2) -= maxhp(b, s) - b.unit(s, uhp);
            });
            fx::line(b, "ダメージの分だけＭＡＸＨＰをダウン！！");
            return true;
        case 554:
            for (int place = 0; place <= 4; ++place) {
                const int s = b.turn * 6 + place;
                // A turn count of 0 marks a unit that came in this turn; older ones keep their
                // wait state. The line is written once for each place that is woken.
                if (b.unit(s, uturns) != 0) continue;
                b.unit(s, uwait) = 0;
                fx::line(b, "このターンに召喚したをユニットをアクティブ状態に！");
            }
            return true;
        case 560: {
            // The enemy side is worked out before the user is knocked out.
            const int p = sideof(target(b, side));
            fx::knockout(b, user(b, side));
            fx::line(b, "敵全体を暗闇に包み込んだ！！");
            for (int place = 0; place <= 4; ++place) {
                const int s = p * 6 + place;
                // Each place is judged by its own resistance 11. ailmentbody of the other file
                // could not be used for this, since it acts on T alone.
                if (resist(b, s, 11) == resistnormal) b.ailment(s, 2) = 4;
            }
            return true;
        }
        case 562:
            advancewall(b, side);
            return true;
        case 567:
            b.gameflag(30) = 2;
            return true;

        // --- Cards and piles -----------------------------------------------------
        case 509: {
            const int t = target(b, side);
            // The wait state is the price here. The crystals stay, unlike in key 480, and each is
            // worth 5 WT.
            b.unit(t, uwait) = 1;
            b.wt(side) += 5 * b.slotstate(t, 0);
            fx::line(b, "クリスタルのエネルギーを生み出した！");
            return true;
        }
        case 518:
            drawanddiscard(b, side, dmg);
            return true;
        case 529:
            milltopbytype(b, side);
            return true;
        case 534:
            // Paid before the draw and rounded down, so a user with 1 HP is left with 0.
            b.unit(user(b, side), uhp) = halfdown(b.unit(user(b, side), uhp));
            drawwithsound(b, side);
            fx::line(b, "ＨＰと引き換えにカードを１枚ドローした！");
            return true;
        case 550: {
            int n = 0;
            for (dmg = 0; dmg <= 99; dmg = dmg + 1)
                if (b.grave(b.turn, dmg) == 71) ++n;
            // The copies of card 71 are counted before the first draw, so nothing the draws do to
            // the grave can change their number.
            for (int d = 0; d < n; ++d) drawwithsound(b, b.turn);
            fx::line(b, "墓地の「奥義の書」の枚数だけカードをドロー！");
            return true;
        }
        case 552:
            fx::knockout(b, target(b, side));
            drawwithsound(b, b.turn);
            drawwithsound(b, b.turn);
            fx::line(b, "ユニットを墓地に送りカードを２枚ドロー！");
            return true;
        case 559: {
            const int p = sideof(target(b, side));
            for (int d = 0; d < 5; ++d) drawwithsound(b, p);
            // The same status 15 that key 553 uses for its announced death, set here on the player
            // card and with 2 instead of 7.
            b.actstatus(playerslot(p), 15) = 2;
            fx::line(b, "最後の力でカードを５枚ドロー！");
            return true;
        }
        case 568:
            systemcards(b, side);
            return true;

        // --- Points ----------------------------------------------------------------
        case 581:
            // The charge grows with the turn count and drops the fraction: 10 WT on turn 4, 12 on
            // turn 5.
            b.wt(side) -= rt::Int(b.turncount * 2.5);
            return true;
        case 597:
            b.wt(side) += 10;
            fx::line(b, "１０ＷＴを得た！");
            return true;
        case 600:
            // The chance coming true is the losing side here: 40 damage to the player, otherwise
            // 50 WT.
            if (fx::chance(b, 50)) {
                damageunit(b, playerslot(side), 40);
                fx::line(b, "失敗！　プレイヤーに４０ダメージ！");
            } else {
                b.wt(side) += 50;
                fx::line(b, "成功！　５０ＷＴを獲得");
            }
            return true;

        default:
            return false;
    }
}

}  // namespace battle
