// Effect bodies of abilities 106 to 200 and of the higher numbers that share
// them: ailments and status effects, stat modifiers, the transformation,
// jumping and hiding, units that give their life, milling, stealing and
// sacrificing cards, sending units back to the hand, redrawing hands, copying
// a card and halving the field.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use.
#include <initializer_list>
#include <string>

#include "battle/combat/death.h"
#include "battle/rules/ask.h"
#include "battle/combat/effects.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "runtime/text.h"

namespace battle {

namespace {

using fx::user;
using fx::target;
using fx::cardname;
using ask::maxhp;
using ask::lv;
using ask::resist;

// Half, rounded down (HP may be below 0).
int half(int v) { return static_cast<int>(rt::Int(v / 2.0)); }

// An ailment on the target unless it resists ST異常.
bool ailment(Battle& b, int side, int index, int turns, const char* text) {
    if (fx::stailmentresisted(b, side)) {
        fx::failure(b);
        return true;
    }
    b.ailment(target(b, side), index) = turns;
    fx::line(b, text);
    return true;
}

// A change to the target unless it resists ST効果.
template <class Change>
bool guarded(Battle& b, Change change, const char* text) {
    if (fx::steffectresisted(b)) return true;
    change();
    fx::line(b, text);
    return true;
}

// A change with nothing to resist it.
template <class Change>
bool plain(Battle& b, Change change, const std::string& text) {
    change();
    fx::line(b, text);
    return true;
}

// Knock out and back to the owner's hand, without a line.
void backtohand(Battle& b, int slot) {
    fx::tohand(b, slot);
    fx::knockout(b, slot);
}

// The user leaves the game.
void vanish(Battle& b, int side) {
    fx::knockout(b, user(b, side));
    b.unit(user(b, side), uowner) = 6;
}

// 118, 119: MAX HP and HP by ten for each unit of the type on the target's
// side.
bool bytype(Battle& b, int side, int type, const char* text) {
    int n = 0;
    scanfield(b, 5, target(b, side), type, n);
    const int t = target(b, side);
    b.hpplus(t, 1) = b.hpplus(user(b, side), 1) + 10 * n;
    fx::heal(b, t, 10 * n);
    fx::line(b, text);
    return true;
}

// 122: the user turns into トランスミーナ for six turns, keeping its
// equipment and LV modifiers.
void transform(Battle& b, int side) {
    constexpr int form = 161;
    const int u = user(b, side);
    b.unit(u, ucard) = form;
    b.cutincard(u) = form;
    b.unit(u, ulv) = b.carddata(form, 1);
    b.unit(u, uhp) = b.carddata(form, 2);
    b.unit(u, uturns) = 0;
    b.unit(u, uequiplv) = b.carddata(form, 5);
    for (int n = 0; n <= 19; ++n) b.ailment(u, n) = 0;
    for (int n = 0; n <= 199; ++n) {
        b.effect(u, n) = 0;
        b.actstatus(u, n) = 0;
    }
    for (int r = 0; r <= 2; ++r) {
        b.atplus(u, r) = 0;
        b.hpplus(u, r) = 0;
    }
    b.actstatus(u, 11) = 7;
    fx::line(b, "トランス！ ６ターンの間 トランスミーナに変身！");
}

// 146: the earth swallows a unit of LV 30 or less; one that resists death or
// earth is left alone without a word.
void swallow(Battle& b, int side) {
    const int t = target(b, side);
    if (resist(b, t, 10) != 0) return;
    const int earth = resist(b, target(b, side), 6);
    if (earth != resistnormal && earth != resistweak) return;
    if (b.unit(target(b, side), ulv) > 30) {
        fx::failure(b);
        return;
    }
    fx::line(b, "地割れの中に飲み込んだ！！");
    fx::knockout(b, target(b, side));
}

// 126: a hit on an opposing unit mills the top card of the opponent's pile.
void mill(Battle& b, int side, int dmg) {
    const int o = 1 - side;
    const int t = target(b, side);
    if (dmg <= 0 || sideof(t) != o || isplayerslot(t) || b.battledeck(o, 0) == 0) return;
    const int top = b.battledeck(o, 0);
    fx::line(b, "更に相手デッキから" + cardname(b, top) + "を墓地へ！");
    putcard(b, top, o);
    b.battledeck(o, 0) = 0;
    packdeck(b, o);
}

// 147: reveals the opponent's top card and takes it into the user's special
// column when it is a magic card.
void stealmagic(Battle& b, int side) {
    const int o = 1 - side;
    const int c = b.battledeck(o, 0);
    if (c == 0) {
        fx::line(b, "しかし相手のデッキにはカードが無い！");
    } else {
        fx::line(b, "相手のデッキの１番上は　" + cardname(b, c) + "だった！");
    }
    const int subtype = b.carddata(c, 4);
    if (b.carddata(c, 0) != data::KindUse || subtype < 1 || subtype > 13 || subtype == 9) return;
    const int u = user(b, side);
    putcard(b, b.unit(u, uspecial), b.unit(u, uspecial + 10));
    b.unit(u, uspecial) = c;
    b.unit(u, uspecial + 5) = 1;
    b.unit(u, uspecial + 10) = o;
    b.battledeck(o, 0) = 0;
    packdeck(b, o);
    fx::line(b, "ドロー成功！　相手の魔法を奪いとった！");
}

// 149: the top card of the user's own pile is sacrificed.
void sacrificetop(Battle& b, int side) {
    const int c = b.battledeck(side, 0);
    if (c == 0) {
        fx::line(b, "しかし相手のデッキの一番上にはカードが無い！");
        return;
    }
    fx::line(b, "デッキから　" + cardname(b, c) + "をサクリファイス！");
    b.sacrifice(side) += 1;
    b.sacrificed(side) = c;
    b.battledeck(side, 0) = 0;
    packdeck(b, side);
}

// The side's hand, up to its first gap, into its graveyard; the number of
// cards discarded.
int discardhand(Battle& b, int side) {
    int n = 0;
    while (n <= 99 && b.hand(side, n) != 0) {
        putcard(b, b.hand(side, n), side);
        b.hand(side, n) = 0;
        ++n;
    }
    return n;
}

// 159: the hand goes to the graveyard and as many cards are drawn from the
// shuffled graveyard; the draw pile stays as it was.  Card 227 leaves the game
// first.
void redrawfromgrave(Battle& b, int side) {
    for (int c = 0; c <= 99; ++c) {
        if (b.grave(side, c) == 227) {
            b.grave(side, c) = 0;
            packgrave(b, side);
            break;
        }
    }
    const int n = discardhand(b, side);
    for (int c = 0; c <= 99; ++c) {
        b.hand(2, c) = b.battledeck(side, c);
        b.battledeck(side, c) = b.grave(side, c);
    }
    shuffledeck(b, side);
    for (int c = 0; c < n; ++c) drawcard(b, side);
    for (int c = 0; c <= 99; ++c) {
        b.grave(side, c) = b.battledeck(side, c);
        b.battledeck(side, c) = b.hand(2, c);
    }
    packhand(b, sideof(target(b, side)));
    fx::line(b, "手札を墓地に送り、その枚数だけドロー！");
}

// 192, 571, 585: the target goes back to its owner's hand unless the user is
// down or the target resists ST異常.  585 also stops summoning for the turn.
void petrify(Battle& b, int side, int key) {
    const bool down = b.unit(user(b, side), uhp) <= 0;
    const bool ok = !down && resist(b, target(b, side), 11) == 0;
    if (ok) {
        fx::knockout(b, target(b, side));
        fx::tohand(b, target(b, side));
        b.ng = 1;
    } else {
        b.ng = 0;
    }
    if (key == 192) {
        fx::line(b, ok ? "ＳＴ異常「石化」！　相手ユニットを手札に戻した！" : "石化しなかった！");
    } else {
        fx::line(b, ok ? "相手ユニットを手札に戻した！" : "手札に戻らなかった！");
    }
    if (key == 585) b.gameflag(30) = 2;
}

// 179, 580: the target's card, copied into the user's special column; the
// copy leaves the game with the user.
void copycard(Battle& b, int side, int key) {
    const int card = b.unit(target(b, side), ucard);
    fx::line(b, cardname(b, card) + (key == 179 ? "をスケッチした！！" : "を魔石に変えて装備！！"));
    const int u = user(b, side);
    b.unit(u, uspecial) = card;
    b.unit(u, uspecial + 5) = key == 179 ? 3 : 10;
    b.unit(u, uspecial + 10) = 6;
}

// 188: both players discard their hands and draw as many again.
void redrawboth(Battle& b, int side) {
    for (int p = 0; p <= 1; ++p) {
        const int n = discardhand(b, p);
        for (int c = 0; c < n; ++c) drawcard(b, p);
    }
    packhand(b, side);
    fx::line(b, "両プレイヤーは手札を全て捨て、その枚数だけドロー！");
    fx::knockout(b, target(b, side));
}

// 193: every unit but the user, HP and MAX HP halved until the next turn
// start; the player cards are spared.
void halveall(Battle& b, int side) {
    for (int s = 0; s <= 11; ++s) {
        if (s == user(b, side) || isplayerslot(s)) continue;
        b.hpplus(s, 0) = -(maxhp(b, s) / 2);
        b.unit(s, uhp) = half(b.unit(s, uhp));
    }
    fx::line(b, "全てのユニットのＨＰ・ＭＡＸＨＰ半減！");
}

}  // namespace

bool effects106to200(Battle& b, int side, int key, IntRef dmg) {
    auto T = [&] { return target(b, side); };
    auto U = [&] { return user(b, side); };
    switch (key) {
        // --- Ailments --------------------------------------------------------------
        case 121:
            return ailment(b, side, 6, 4, "ステータス異常「猛毒」！！");
        case 137:
            return ailment(b, side, 8, 2, "ステータス異常「ゾンビ」！！　回復魔法でダメージ！");
        case 145:
            return ailment(b, side, 10, 2, "ステータス異常「カエル」！！　ＡＴダウン！");
        case 165:
            fx::knockout(b, U());
            return ailment(b, side, 6, 4, "ステータス異常「猛毒」！！");
        case 166:
            fx::knockout(b, U());
            return ailment(b, side, 4, 4, "ステータス異常「睡眠」！！");

        // --- Changes that ST効果 resists ---------------------------------------------
        case 106:
            return guarded(b, [&] { b.effect(T(), 107) = 100; }, "ステータス効果でアビリティを封じられた！！");
        case 132:
            return guarded(b, [&] { b.hpplus(T(), 2) -= 10; }, "ＭＡＸＨＰ－１０");
        case 136:
            return guarded(b, [&] { b.lvplus(T(), 2) -= 10; }, "ユニットのＬＶ－１０");
        case 144:
            return guarded(b, [&] { b.hpplus(T(), 2) -= maxhp(b, T()) / 2; }, "ＭＡＸＨＰを半分にした！");
        case 164:
            fx::knockout(b, U());
            return guarded(
                b,
                [&] {
                    b.effect(T(), 102) = 4;
                    b.unit(T(), uwait) = 1;
                },
                "ＳＴ効果「ストップ」！！　行動ができなくなった！");
        case 167:
            fx::knockout(b, U());
            return guarded(b, [&] { b.effect(T(), 101) = 4; }, "ステータス効果「スロウ」！！　動きが鈍くなった！");
        case 170:
            b.effect(U(), 102) = 4;
            return guarded(b, [&] { b.effect(T(), 102) = 4; }, "ＳＴ効果「ストップ」！！　行動ができなくなった！");

        // --- Statuses that nothing resists --------------------------------------
        case 116:
            // The counter keeps the target slot; from 200 on it does not count down.
            return plain(b, [&] { b.actstatus(U(), 4) = T() + 200; }, "目標に向かってジャンプした");
        case 117:
            return plain(b, [&] { b.slotstate(T(), 1) = 1; }, "フィールドから隠れた！！");
        case 130:
            return plain(b, [&] { b.actstatus(T(), 5) = 1; }, "カオスの力で属性をコントロール！");
        case 138:
            return plain(b, [&] { b.effect(T(), 43) = 2; }, "攻撃属性に雷が追加された！");
        case 153:
            return plain(b, [&] { b.effect(T(), 63) = 2; }, "直接攻撃に毒の追加効果！！");
        case 155:
            return plain(b, [&] { b.actstatus(T(), 2) = 2; }, "警戒を始めた！！");
        case 156:
            return plain(b, [&] { b.effect(T(), 64) = 2; }, "アビリティの対象から外れた！！");
        case 157:
            return plain(
                b,
                [&] {
                    b.fieldeffect(0, 10) = 2;
                    b.fieldeffect(1, 10) = 2;
                },
                "全てのユニットはＳＴ異常・効果を無効化できない！");
        case 169:
            return plain(b, [&] { b.effect(T(), 44) = 1; }, "攻撃力アップ！　攻撃属性・風を追加！！");
        case 174:
            return plain(b, [&] { b.actstatus(T(), 8) = 100; }, "アーマーを脱いで自分自身を強化！！");

        // --- Stat modifiers ----------------------------------------------------------
        case 112:
            return plain(
                b,
                [&] {
                    b.atplus(T(), 1) += 10;
                    b.hpplus(T(), 1) += 10;
                    fx::heal(b, T(), 10);
                },
                "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
        case 114:
            return plain(b, [&] { b.atplus(T(), 0) = b.atplus(T(), 1) + 20; }, "ＡＴ＋２０！");
        case 150:
            return plain(b, [&] { b.atplus(U(), 0) += 10; }, "攻撃回数がアップして攻撃力アップ！！");
        case 118:
            return bytype(b, side, 18, "植物ユニットの数×１０だけＨＰ・ＭＡＸアップ！！");
        case 119:
            return bytype(b, side, 15, "水棲ユニットの数×１０だけＨＰ・ＭＡＸアップ！！");
        case 189:
            return plain(
                b,
                [&] {
                    b.hpplus(T(), 0) = b.hpplus(T(), 2) + b.unit(U(), uhp);
                    fx::heal(b, T(), b.unit(U(), uhp));
                },
                "使用者のＨＰの分だけＭＡＸＨＰアップ！");
        case 199:
            return plain(
                b,
                [&] {
                    b.hpplus(T(), 0) = b.hpplus(T(), 1) + 20;
                    fx::heal(b, T(), 20);
                },
                "ＭＡＸＨＰ＋２０！");
        case 152:
            if (b.actstatus(T(), 1) >= 100) {
                fx::line(b, "重複したアビリティには効果が無かった！");
                return true;
            }
            b.actstatus(T(), 1) = 100;
            fx::heal(b, T(), 10);
            fx::line(b, "ＭＡＸＨＰ＋１０・ＨＰ＋１０！");
            return true;
        case 158:
            for (int n = 0; n <= 19; ++n)
                if (b.ailment(T(), n) > 0) b.ailment(T(), n) = 100;
            return true;

        // --- Cures ------------------------------------------------------------------
        case 160:
            b.ailment(T(), 8) = 0;
            b.effect(T(), 163) = 100;
            fx::line(b, "アンデッド属性を排除！");
            return true;
        case 161:
            for (int n = 0; n <= 19; ++n) b.ailment(T(), n) = 0;
            for (int n = 0; n <= 199; ++n) b.effect(T(), n) = 0;
            fx::line(b, "ステータス異常を全て回復！！");
            fx::line(b, "ステータス効果を打ち消した！！");
            return true;

        // --- The user's life -------------------------------------------------------
        case 124:
            vanish(b, side);
            fx::line(b, "相手プレイヤーに不意打ち！");
            fx::line(b, "そして何処かへと去っていった");
            return true;
        case 134:
            vanish(b, side);
            fx::line(b, "自らの生命をプレイヤーのＨＰに変換！！");
            return true;
        case 154:
            vanish(b, side);
            return guarded(b, [&] { b.effect(T(), 6) = 4; }, "ＳＴ効果「ブリンク」　物理攻撃を一度だけ無効化！");
        case 122:
            transform(b, side);
            return true;
        case 177:
            if (b.unit(U(), uhp) <= 0) return true;
            b.unit(U(), uhp) -= 10;
            fx::line(b, cardname(b, b.unit(U(), ucard)) + "＞反動で１０ダメージ");
            return true;
        case 180:
        case 407:
        case 418:
        case 436:
            fx::line(b, "アビリティ使用者はＨＰが０に！！");
            fx::knockout(b, U());
            return true;
        case 190:
            fx::knockout(b, U());
            return true;

        // --- Instant death ---------------------------------------------------------
        case 146:
            swallow(b, side);
            return true;
        case 183:
            if (fx::deathresisted(b, T())) {
                fx::line(b, "即死はしなかった！");
                return true;
            }
            fx::line(b, "そして真っ二つに切り裂いた！");
            fx::knockout(b, T());
            return true;

        // --- Back to the hand --------------------------------------------------------
        case 110:
        case 151:
            backtohand(b, T());
            return true;
        case 163:
            if (fx::steffectresisted(b)) return true;
            if (lv(b, U()) < lv(b, T())) return true;
            backtohand(b, T());
            return true;
        case 184:
            if (fx::steffectresisted(b)) return true;
            fx::knockout(b, T());
            fx::tohand(b, T());
            return true;
        case 192:
        case 571:
        case 585:
            petrify(b, side, key);
            return true;

        // --- Cards and piles ---------------------------------------------------------
        case 109:
            drawcard(b, side);
            drawcard(b, side);
            fx::line(b, soundline(4));
            fx::line(b, soundline(4));
            fx::line(b, "カードを２枚ドローした！");
            return true;
        case 200:
            drawcard(b, side);
            fx::line(b, soundline(4));
            fx::line(b, "カードを１枚ドローした！");
            return true;
        case 126:
            mill(b, side, dmg);
            return true;
        case 147:
            stealmagic(b, side);
            return true;
        case 149:
            sacrificetop(b, side);
            return true;
        case 159:
            redrawfromgrave(b, side);
            return true;
        case 178: {
            const int top = b.battledeck(side, 0);
            fx::line(b, "自分のデッキから" + cardname(b, top) + "を墓地へ！");
            putcard(b, top, side);
            b.battledeck(side, 0) = 0;
            packdeck(b, side);
            return true;
        }
        case 179:
        case 580:
            copycard(b, side, key);
            return true;
        case 187:
            fx::line(b, " 互いのデッキをシャッフル");
            shuffledeck(b, 0);
            shuffledeck(b, 1);
            return true;
        case 188:
            redrawboth(b, side);
            return true;
        case 193:
            halveall(b, side);
            return true;
        default:
            return false;
    }
}

}  // namespace battle
