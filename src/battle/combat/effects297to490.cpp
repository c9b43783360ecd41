// Ability effects 297, 316 and 402..490: quicksand and cut-in-two deaths,
// berserk, stat gifts and conversions, steals, silent returns to the hand,
// reflection and berserk for a whole side or field, the equipment breaker,
// WT and sacrifice gains, MAX HP bought from one's own player, eating a fallen
// target, curses, stop and haste.
//
// U is the user slot actslot(side), T the target slot actslot(1 - side); both
// are read afresh at every use.

#include <string>

#include "battle/combat/death.h"
#include "battle/rules/ask.h"
#include "battle/combat/effects.h"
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

// Integer part of half a value, rounded down as Int rounds (-3 -> -2).
int halfdown(int v) { return static_cast<int>(rt::Int(v / 2.0)); }

// An ailment on T unless T resists ST異常.
void ailmentbody(Battle& b, int side, int ailment, int count, const char* text) {
    // A refusal is answered with the failure line here, while effectbody below returns without
    // calling fx::failure itself.
    if (fx::stailmentresisted(b, side)) {
        fx::failure(b);
        return;
    }
    // The count is assigned, not added. An ailment with 2 left that is dealt again with 4 stands
    // at 4, and a higher count already running is cut down to the new one.
    b.ailment(target(b, side), ailment) = count;
    fx::line(b, text);
}

// A status effect on T unless the action's target resists ST効果.
void effectbody(Battle& b, int side, int effect, int count, const char* text) {
    if (fx::steffectresisted(b)) return;
    b.effect(target(b, side), effect) = count;
    fx::line(b, text);
}

// The LV of the user back to its card's: rows 0 and 1 cleared, row 2 set
// against what is left.
void resetlv(Battle& b, int side) {
    b.lvplus(user(b, side), 0) = 0;
    b.lvplus(user(b, side), 1) = 0;
    b.lvplus(user(b, side), 2) = -ask::lv(b, user(b, side));
}

// A unit's MAX HP raised by a points taken from its user's player card.
void maxhpfromplayer(Battle& b, int side, int a, const char* text) {
    // T is read once and the payer is found through the user's slot, so the cost falls on the
    // player card of the side where the user stands. With a = 15 the target gains 15 MAX HP and is
    // healed by 15, while the player loses 15 MAX HP and takes 15 damage. Maximum and current HP
    // have to move together on both ends.
    const int t = target(b, side);
    b.hpplus(t, 2) += a;
    fx::heal(b, t, a);
    const int p = playerslot(sideof(user(b, side)));
    b.hpplus(p, 2) -= a;
    damageunit(b, p, a);
    fx::line(b, text);
}

// Sinks T only when resistance 10 is exactly normal and resistance 6 is normal or weak. Any other
// grade of either one ends in the failure line, so a weak grade counts in the user's favour for
// earth alone.
void quicksand(Battle& b, int side) {
    const int t = target(b, side);
    const int death = resist(b, t, 10);
    const int earth = resist(b, t, 6);
    if (death == resistnormal && (earth == resistnormal || earth == resistweak)) {
        fx::line(b, "流砂に相手を飲みこんだ！！");
        fx::knockout(b, t);
    } else {
        fx::failure(b);
    }
}

// Two conditions must hold together: T's resistance 10 is normal and the user's LV is at least
// T's. Equal levels are enough, so LV 30 cuts LV 30, but LV 20 against LV 30 only gets the milder
// line.
void cutintwo(Battle& b, int side) {
    const int t = target(b, side);
    const bool death = resist(b, t, 10) == resistnormal;
    const bool higher = ask::lv(b, user(b, side)) >= ask::lv(b, t);
    if (death && higher) {
        fx::line(b, "そして真っ二つに切り裂いた！");
        fx::knockout(b, t);
    } else {
        fx::line(b, "即死はしなかった！");
    }
}

// The guard comes before the roll, so a refused attempt draws no chance. After that it is an even
// chance to put T into the wait state, with a line for either result.
void distraction(Battle& b, int side) {
    if (fx::steffectresisted(b)) return;
    if (fx::chance(b, 50)) {
        fx::line(b, "成功！　相手は気を紛らわされてウェイト状態に！！");
        b.unit(target(b, side), uwait) = 1;
    } else {
        fx::line(b, "失敗！　相手は気をとられなかった！！");
    }
}

// Walks the slots of both sides, so the enemy's units gain as well. The bonus goes to row 1, while
// single-unit gifts such as key 414 use row 0, and each unit is healed by the same 20 that its MAX
// HP rises.
void fieldbonus(Battle& b) {
    for (int s = 0; s <= 11; ++s) {
        // Player cards and empty places are passed over, so no bonus is left behind in a place
        // that has no unit.
        if (isplayerslot(s) || b.unit(s, ucard) == 0) continue;
        b.atplus(s, 1) += 20;
        b.hpplus(s, 1) += 20;
        fx::heal(b, s, 20);
    }
    fx::line(b, "全てのユニットはＡＴ＋２０・ＭＡＸＨＰ＋２０！");
}

void ownreflect(Battle& b, int side) {
    for (int place = 0; place <= 4; ++place) {
        // A side owns six consecutive slots, and places 0 to 4 are its units: side 1 gives slots 6
        // to 10.
        const int s = side * 6 + place;
        if (b.unit(s, ucard) != 0) b.effect(s, 4) = 2;
    }
    fx::line(b, "ステータス効果「リフレク」！！　魔法攻撃を反射する！");
}

// Sets the same effect 103 with count 4 that keys 402 and 432 give to one target, but on every
// occupied unit place that is not refused. The user is knocked out after the loop, so the effect
// is offered to the user's slot too.
void fieldberserk(Battle& b, int side) {
    for (int s = 0; s <= 11; ++s) {
        if (isplayerslot(s) || b.unit(s, ucard) == 0) continue;
        // The guard judges the action's target, so every slot gets its answer;
        // a refusal's line is taken back again.
        const int before = b.msgpos;
        int r = 0;
        stresist(b, r);
        if (r == 0) {
            b.effect(s, 103) = 4;
        } else {
            // Without this rewind each refusal would leave its own line in the script ahead of the
            // two closing ones.
            b.msgpos = before;
        }
    }
    fx::line(b, "すべてのユニットがバーサクで暴走！");
    fx::line(b, "アビリティ使用者はＨＰが０に！！");
    fx::knockout(b, user(b, side));
}

// Trades the top card of the deck for 10 AT. Starting from 0, three uses bring row 0 to 30 and a
// fourth does nothing, not even a line.
void milltop(Battle& b, int side) {
    const int u = user(b, side);
    // The limit looks at the whole of row 0, so AT put there by other effects uses it up too:
    // after the +30 of key 410 on this unit no card is milled.
    if (b.atplus(u, 0) >= 30) return;
    b.atplus(u, 0) += 10;
    const int c = b.battledeck(side, 0);
    fx::line(b, "自分のデッキから" + cardname(b, c) + "を墓地へ！");
    fx::line(b, "ＡＴが１０アップ！！");
    putcard(b, c, side);
    // The place is emptied only after the card has gone to the pile, and packdeck then closes the
    // gap so that place 0 holds the next card again.
    b.battledeck(side, 0) = 0;
    packdeck(b, side);
}

// The use-card subtypes that may be held as magic set ng.
void subtypefilter(Battle& b, int subtype) {
    // This only ever sets ng and never clears it, so the caller has to zero ng first. Subtypes 9
    // and 14 to 19 fall between the ranges and leave it alone.
    if ((subtype >= 0 && subtype <= 8) || (subtype >= 10 && subtype <= 13) || (subtype >= 20 && subtype <= 22))
        b.ng = 1;
}

// Picks a random card from the other side's hand, shows it, and equips it when it can be held. A
// character or monster hits back instead. In the cases where nothing is equipped the card stays in
// its owner's hand.
void stealfromhand(Battle& b, int side, IntRef& dmg) {
    const int o = 1 - side;
    int n = 0;
    for (int p = 0; p <= 99; ++p)
        if (b.hand(o, p) != 0) ++n;
    if (n == 0) {
        // Nothing to choose from.
        fx::failure(b);
        return;
    }
    // The result runs from 0 to n - 1: with 5 cards a roll of 0.73 gives 3.65 and so place 3. This
    // hits a card only while the hand has no gaps, which is why packhand follows each removal
    // below.
    const int k = static_cast<int>(rt::Int(rt::Rnd() * n));
    const int c = b.hand(o, k);
    // The card number leaves through the caller's damage value, and that happens even if the card
    // is not taken.
    dmg = c;
    fx::line(b, "選んだカードは「" + cardname(b, c) + "」だった！");

    const int kind = b.carddata(c, 0);
    if (kind == data::KindCharacter || kind == data::KindMonster) {
        // Column 4 depends on the kind of card: here it is the strength of the counterblow, while
        // for a use card it is the subtype read below.
        damageunit(b, user(b, side), b.carddata(c, 4));
        fx::line(b, "反撃でダメージをうけた！！");
    }

    // The filter can only raise ng, so an old 1 would let a card of the wrong subtype through.
    b.ng = 0;
    subtypefilter(b, b.carddata(c, 4));
    const int u = user(b, side);
    if (kind == data::KindUse && ask::has(b, u, 396) && b.ng == 1) {
        // The card already held in the special column goes to the pile of its own owner before the
        // stolen one overwrites it.
        putcard(b, b.unit(u, uspecial), b.unit(u, uspecial + 10));
        b.unit(u, uspecial) = c;
        b.unit(u, uspecial + 5) = 1;
        // The owner stays the side that was robbed, so whatever later files the card by its owner
        // column sends it back there.
        b.unit(u, uspecial + 10) = o;
        b.hand(o, k) = 0;
        packhand(b, o);
        fx::line(b, "盗んだアイテムを装備！！");
        return;
    }

    const int equipslot = b.carddata(c, 1);
    if (kind != data::KindEquip || equipslot < 1 || equipslot > 3) return;
    // Equipment kinds 1, 2 and 3 map to unit columns 9, 10 and 11. The owner of each card is kept
    // 10 columns further on.
    const int col = 8 + equipslot;
    // A filled column refuses the card. Nothing has been moved at this point, so the hand needs no
    // repair.
    if (b.unit(u, col) != 0) {
        fx::line(b, "しかし盗んだアイテムは装備できなかった！");
        return;
    }
    b.unit(u, col) = c;
    b.unit(u, col + 5) = 0;
    b.unit(u, col + 10) = o;
    b.hand(o, k) = 0;
    packhand(b, o);
    fx::line(b, "盗んだアイテムを装備！！");
}

// Moves the accessory with both of its companion columns, then lets HP follow the change in MAX
// HP. If the accessory is worth 20, T drops from 50 to 30 and takes 20 damage, while the user
// rises from 40 to 60 and takes -20, which is a gain.
void stealaccessory(Battle& b, int side) {
    const int t = target(b, side);
    const int u = user(b, side);
    unithasability(b, t, 275, b.ng);
    // The MAX HP queries below clear ng, so the answer is kept here.
    const bool guarded = b.ng == 1;
    // Both maxima must be measured before the card moves, because the differences at the end are
    // taken against them. When the theft is blocked the differences are 0.
    const int mt = maxhp(b, t);
    const int mu = maxhp(b, u);
    if (!guarded) {
        const int a = b.unit(t, uaccessory);
        b.unit(u, uaccessory) = a;
        b.unit(u, uaccessory + 5) = b.unit(t, uaccessory + 5);
        b.unit(u, uaccessory + 10) = b.unit(t, uaccessory + 10);
        b.unit(t, uaccessory) = 0;
        b.unit(t, uaccessory + 5) = 0;
        b.unit(t, uaccessory + 10) = 0;
        fx::line(b, "装備装飾・" + cardname(b, a) + "を奪った！！");
    } else {
        fx::line(b, "効かなかった");
    }
    damageunit(b, t, mt - maxhp(b, t));
    damageunit(b, u, mu - maxhp(b, u));
}

// Covers all twelve slots, player cards included, and passes over holders of ability 275. MAX HP
// is taken before and after for each slot, so a holder that falls from 70 to 50 takes 20 damage.
void destroyequipment(Battle& b) {
    for (int s = 0; s <= 11; ++s) {
        const int m = maxhp(b, s);
        if (!ask::has(b, s, 275)) {
            for (int c = uweapon; c <= uspecial; ++c) {
                if (b.unit(s, c) == 0) continue;
                // The pile is chosen by the owner column and not by the side the holder stands on,
                // so a stolen item returns to the player it came from.
                putcard(b, b.unit(s, c), b.unit(s, c + 10));
                b.unit(s, c) = 0;
            }
        }
        damageunit(b, s, m - maxhp(b, s));
    }
    fx::line(b, "すべての装備アイテムが破壊された！！");
}

// Puts the first card of that name from the grave into the deck at place d and shuffles. Only one
// copy moves per call, and if the grave has none nothing changes and no line is written.
void zalvaback(Battle& b, int side) {
    int d = 0;
    for (int p = 0; p <= 99; ++p) {
        if (b.battledeck(side, p) == 0) {
            d = p;
            break;
        }
    }
    for (int p = 0; p <= 99; ++p) {
        const int c = b.grave(side, p);
        if (cardname(b, c) != "ザルヴァ") continue;
        b.battledeck(side, d) = c;
        b.grave(side, p) = 0;
        // The card was laid at the first empty place, so the shuffle is what hides its position.
        // The gap in the grave is closed separately.
        shuffledeck(b, side);
        packgrave(b, side);
        fx::line(b, "ザルヴァを墓地からデッキに戻しシャッフル！");
        return;
    }
}

void eatfallen(Battle& b, int side) {
    const int u = user(b, side);
    const int t = target(b, side);
    // The meal needs a free special column on the user and a target already at 0 HP or below.
    // Otherwise the effect passes in silence.
    if (b.unit(u, uspecial) != 0 || b.unit(t, uhp) > 0) return;
    // The eaten unit's own card becomes the card in the user's special column. Owner 6 is the
    // value that keys such as 447 and 488 give to units that are used up for good.
    b.unit(u, uspecial) = b.unit(t, ucard);
    b.unit(u, uspecial + 5) = 2;
    b.unit(u, uspecial + 10) = 6;
    b.unit(t, uowner) = 9;
    fx::line(b, "相手ユニットを食べてラーニング！！");
}

}  // namespace

// Runs the body for one ability number. True means the number is handled here, even if the effect
// was resisted or failed, and false comes only from the default branch. Of the bodies here, only
// key 421 writes to dmg.
bool effects297to490(Battle& b, int side, int key, IntRef dmg) {
    switch (key) {
        // --- Deaths and the user's end ----------------------------------------
        case 297:
            quicksand(b, side);
            return true;
        case 316:
            b.unit(user(b, side), uhp) = 0;
            b.unit(user(b, side), uowner) = 6;
            return true;
        case 419:
            cutintwo(b, side);
            return true;
        case 447:
            b.atplus(target(b, side), 2) += 20;
            b.hpplus(target(b, side), 2) += 10;
            fx::heal(b, target(b, side), 10);
            fx::knockout(b, user(b, side));
            b.unit(user(b, side), uowner) = 6;
            fx::line(b, "身を犠牲としてギガースの栄養となった！！");
            return true;
        case 450:
            // The LV is spent before the death test, so the user pays even when the target
            // resists.
            resetlv(b, side);
            if (fx::deathresisted(b, target(b, side))) {
                fx::failure(b);
            } else {
                fx::line(b, "息の根を止めた！！");
                fx::knockout(b, target(b, side));
            }
            return true;
        case 464:
            fx::knockout(b, user(b, side));
            fx::line(b, cardname(b, b.unit(user(b, side), ucard)) + "は自爆した！！");
            return true;
        case 471: {
            fx::knockout(b, target(b, side));
            // The player hit is the one of side 1 - side, and the 10 comes straight off the HP
            // column without going through damageunit.
            const int p = playerslot(1 - side);
            b.unit(p, uhp) -= 10;
            fx::line(b, "相手プレイヤー・" + cardname(b, b.unit(p, ucard)) + "に１０ダメージ！");
            return true;
        }
        case 488: {
            const int t = target(b, side);
            const bool normal = resist(b, t, 11) == resistnormal;
            const bool undead = ask::type(b, t, 12);
            // The roll is made before the conditions are joined, so it is drawn even when the
            // target is not undead or resists.
            const bool hit = fx::chance(b, 50);
            if (undead && normal && hit) {
                fx::line(b, "石化して蘇ることができなくなった！！");
                fx::knockout(b, t);
                b.unit(t, uowner) = 6;
            } else {
                fx::failure(b);
            }
            return true;
        }

        // --- Ailments -------------------------------------------------------------
        case 423:
            ailmentbody(b, side, 11, 4, "ステータス異常「ピラミッド」！！");
            return true;
        case 440:
        case 455:
            ailmentbody(b, side, 2, 4, "ステータス異常「暗闇」！！");
            return true;
        case 445:
            ailmentbody(b, side, 12, 7, "ステータス異常「老化」！！");
            return true;
        case 482:
            fx::line(b, "ステータス異常「カーズ」！！");
            // There is no resistance test on this path, unlike ailmentbody, and the user is
            // knocked out as the price.
            b.ailment(target(b, side), 7) = 6;
            fx::knockout(b, user(b, side));
            return true;
        case 489: {
            const bool normal = resist(b, target(b, side), 11) == resistnormal;
            // Resistance and roll must both come out well, so a target with normal resistance is
            // hit half the time. It is the same ailment 7 as key 482, with 2 instead of 6.
            const bool hit = fx::chance(b, 50);
            if (normal && hit) {
                fx::line(b, "ステータス異常「ドンアク」！！");
                b.ailment(target(b, side), 7) = 2;
            } else {
                fx::failure(b);
            }
            return true;
        }

        // --- Status effects -------------------------------------------------------
        case 402:
        case 432:
            effectbody(b, side, 103, 4, "ステータス効果「バーサク」！！　暴走状態に！");
            return true;
        case 405:
            effectbody(b, side, 162, 2, "精神が暴走をはじめた！！");
            return true;
        case 456:
            effectbody(b, side, 9, 6, "ステータス効果「セーバー」！！　魔力で剣を作り出した！");
            return true;
        case 467:
            if (fx::steffectresisted(b)) return true;
            // One guard and one line serve all three effects; three calls of effectbody would
            // repeat both.
            for (int e = 151; e <= 153; ++e) b.effect(target(b, side), e) = 4;
            fx::line(b, "弱点を作り出した！");
            return true;
        case 481:
            // The 10 LV are paid before effectbody asks its guard, so a resisted gift still costs
            // them. Key 490 charges its 10 AT in the same way.
            b.lvplus(user(b, side), 2) -= 10;
            effectbody(b, side, 75, 4, "光属性を与えた！！");
            return true;
        case 485:
            if (fx::steffectresisted(b)) return true;
            b.effect(target(b, side), 102) = 2;
            // The effect carries the stop over its count, and the wait flag takes away the action
            // the unit may still have now.
            b.unit(target(b, side), uwait) = 1;
            fx::line(b, "追加効果「ストップ」！！　行動ができなくなった！");
            return true;
        case 490:
            b.atplus(user(b, side), 0) -= 10;
            effectbody(b, side, 7, 1, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
            return true;
        case 420:
            distraction(b, side);
            return true;
        case 441: {
            if (fx::steffectresisted(b)) return true;
            const int t = target(b, side);
            const int lv = ask::lv(b, t);
            // The half is rounded down before it is taken away, so an odd LV keeps the larger
            // part: from LV 35, 17 is removed and 18 is left.
            b.lvplus(t, 2) = b.lvplus(t, 2) - halfdown(lv);
            fx::line(b, "ユニットのＬＶを半減させた！");
            return true;
        }
        case 459:
            if (fx::steffectresisted(b)) return true;
            // Rounded down, so 45 HP becomes 22 and 1 HP becomes 0.
            b.unit(target(b, side), uhp) = halfdown(b.unit(target(b, side), uhp));
            fx::line(b, "ＨＰが半減した！");
            return true;
        case 460: {
            if (fx::steffectresisted(b)) return true;
            const int t = target(b, side);
            const int m = maxhp(b, t);
            b.hpplus(t, 2) = -halfdown(m);
            b.unit(t, uhp) = halfdown(b.unit(t, uhp));
            fx::line(b, "ＨＰとＭＡＸＨＰが半減した！");
            return true;
        }

        // --- Silent return to the hand ------------------------------------------
        case 433:
        case 452: {
            int r = 0;
            stresist(b, r);
            // Leaves without a line from this body. Key 598 of the next file comes through here as
            // well.
            if (r > 0) return true;
            fx::knockout(b, target(b, side));
            fx::tohand(b, target(b, side));
            return true;
        }

        // --- Modifiers of one unit ------------------------------------------------
        case 408: {
            const int t = target(b, side);
            // No floor is checked, so a unit with less than 10 LV can pay and drop below zero.
            b.lvplus(t, 2) -= 10;
            b.atplus(t, 0) += 10;
            b.hpplus(t, 0) += 10;
            fx::heal(b, t, 10);
            fx::line(b, "ＬＶを変換してＡＴ＋１０・ＭＡＸＨＰ＋１０！");
            return true;
        }
        case 409:
            b.lvplus(user(b, side), 2) -= 10;
            b.lvplus(target(b, side), 2) += 10;
            fx::line(b, "自分のＬＶを分け与えた！");
            return true;
        case 410: {
            const int t = target(b, side);
            // The price and the gift sit in different rows: together they make +20, but if row 0
            // alone were cleared the -10 in row 2 would remain.
            b.atplus(t, 2) -= 10;
            b.atplus(t, 0) += 30;
            b.hpplus(t, 0) += 10;
            fx::heal(b, t, 10);
            fx::line(b, "ＡＴを変換してＡＴ＋３０・ＭＡＸＨＰ＋１０！");
            return true;
        }
        case 414:
        case 416: {
            const int t = target(b, side);
            b.atplus(t, 0) += 10;
            b.hpplus(t, 0) += 10;
            fx::heal(b, t, 10);
            fx::line(b, "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
            return true;
        }
        case 415: {
            const int u = user(b, side);
            b.lvplus(u, 2) -= 10;
            // Negative damage hands T the user's current HP. It has to come before the user is set
            // to 10: a user at 40 HP gives 40.
            damageunit(b, target(b, side), -b.unit(u, uhp));
            b.unit(u, uhp) = 10;
            b.hpplus(target(b, side), 2) = 10 - maxhp(b, target(b, side));
            fx::line(b, "自分のＨＰを分け与えた！");
            return true;
        }
        case 417:
        case 438:
            b.lvplus(user(b, side), 2) -= 20;
            return true;
        case 465:
            // Ability 361 on the user raises the amount, here from 10 to 15. Keys 466, 462 and 463
            // ask for it in the same way.
            maxhpfromplayer(b, side, ask::has(b, user(b, side), 361) ? 15 : 10,
                            "ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！");
            return true;
        case 466:
            maxhpfromplayer(b, side, ask::has(b, user(b, side), 361) ? 20 : 15,
                            "ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！");
            return true;
        case 472:
            b.hpplus(user(b, side), 2) -= 10;
            damageunit(b, user(b, side), 10);
            return true;
        case 475: {
            const int t = target(b, side);
            b.hpplus(t, 1) += 10;
            b.atplus(t, 1) += 10;
            fx::heal(b, t, 10);
            // The bill goes to the player card of the user's side, as in maxhpfromplayer, but here
            // T's gains are written to row 1.
            const int p = playerslot(sideof(user(b, side)));
            b.hpplus(p, 2) -= 10;
            damageunit(b, p, 10);
            fx::line(b, "ＡＴ・ＨＰアップ　プレイヤーはＭＡＸＨＰダウン！");
            return true;
        }
        case 478: {
            const int u = user(b, side);
            const int t = target(b, side);
            // A fallen target has no HP left to copy, and leaving here keeps the user's rows as
            // they were.
            if (b.unit(t, uhp) <= 0) return true;
            // All earlier MAX HP changes are dropped before the copy, so a target at 35 HP leaves
            // the user with rows 0, 0 and 35.
            for (int r = 0; r <= 2; ++r) b.hpplus(u, r) = 0;
            b.hpplus(u, 2) = b.unit(t, uhp);
            fx::line(b, "相手の残りＨＰの分だけＭＡＸＨＰアップ！");
            return true;
        }
        case 484:
            resetlv(b, side);
            return true;
        case 486: {
            const int t = target(b, side);
            // Type 12 is the undead, for whom the cure is turned round. Both branches write the HP
            // column directly.
            if (!ask::type(b, t, 12)) {
                b.unit(t, uhp) += 10;
                fx::line(b, "ＨＰが１０回復！！");
            } else {
                b.unit(t, uhp) -= 10;
                fx::line(b, "アンデッドに１０ダメージ！！");
            }
            return true;
        }
        case 487:
            b.hpplus(user(b, side), 0) += 10;
            fx::heal(b, user(b, side), 10);
            return true;

        // --- Whole sides and the whole field -------------------------------------
        case 403:
            fieldbonus(b);
            return true;
        case 434:
            ownreflect(b, side);
            return true;
        case 444:
            fieldberserk(b, side);
            return true;
        case 461:
            destroyequipment(b);
            return true;
        case 468:
            b.fieldeffect(1 - side, 13) = 2;
            fx::line(b, "次のターン相手はドローができない！");
            return true;

        // --- Cards and piles -----------------------------------------------------
        case 421:
            stealfromhand(b, side, dmg);
            return true;
        case 422:
            stealaccessory(b, side);
            return true;
        case 437:
            milltop(b, side);
            return true;
        case 474:
            zalvaback(b, side);
            return true;
        case 476:
            eatfallen(b, side);
            return true;
        case 483:
            b.gameflag(9) = 0;
            return true;

        // --- Points ----------------------------------------------------------------
        case 462: {
            // The roll gives 0, 1 or 2 and so 20, 30 or 40 points. Ability 361 makes that 30, 45
            // or 60.
            int n = static_cast<int>(rt::Int(rt::Rnd() * 3)) * 10 + 20;
            if (ask::has(b, user(b, side), 361)) n = static_cast<int>(rt::Int(n * 3 / 2.0));
            b.wt(side) += n;
            fx::line(b, "ＷＴが" + rt::Str(n) + "ポイント増加！");
            return true;
        }
        case 463: {
            const int n = ask::has(b, user(b, side), 361) ? 3 : 2;
            b.sacrifice(side) += n;
            b.sacrificed(side) = 0;
            fx::line(b, "サクリファイスが" + rt::Str(n) + "ポイント増加！");
            return true;
        }
        case 470:
            // The price is column 3 of the card whose number is kept in game flag 7. It is charged
            // without a line or a lower limit.
            b.wt(side) -= b.carddata(b.gameflag(7), 3);
            return true;
        case 480: {
            const int u = user(b, side);
            b.wt(side) += 5 * b.slotstate(u, 0);
            // Cleared once paid out, so the same crystals cannot be cashed twice: 4 of them give
            // 20 WT and leave 0.
            b.slotstate(u, 0) = 0;
            fx::line(b, "クリスタルを砕いてＷＴを得た！");
            return true;
        }

        default:
            return false;
    }
}

}  // namespace battle
