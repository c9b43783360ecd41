// Effect bodies of abilities 19 to 100 and of the higher numbers that share
// them: ailments and status effects, instant death, cures, redrawing a hand,
// breaking equipment, the field-wide spell ban, the rewind of the board,
// attack elements and barriers, the gamble and the exchange of crystals.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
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

namespace battle {

namespace {

using fx::user;
using fx::target;
using fx::cardname;
using ask::maxhp;

// A status counter and the turns it is set to.
struct Count {
    int index;
    int turns;
};

// Ailments on the target unless it resists ST異常.
bool ailments(Battle& b, int side, std::initializer_list<Count> set, const char* text) {
    if (fx::stailmentresisted(b, side)) {
        fx::failure(b);
        return true;
    }
    for (const Count& c : set) b.ailment(target(b, side), c.index) = c.turns;
    fx::line(b, text);
    return true;
}

// Status effects on the target unless it resists ST効果; a held target also
// has to wait.
bool effects(Battle& b, int side, std::initializer_list<Count> set, const char* text, bool hold = false) {
    if (fx::steffectresisted(b)) return true;
    for (const Count& c : set) b.effect(target(b, side), c.index) = c.turns;
    if (hold) b.unit(target(b, side), uwait) = 1;
    fx::line(b, text);
    return true;
}

// AT for a few turns and an attack element; the arrows also shoot from afar.
bool attackelement(Battle& b, int side, int row, int at, int element, bool ranged, const char* text) {
    const int t = target(b, side);
    b.atplus(t, row) += at;
    b.effect(t, element) = 2;
    if (ranged) b.effect(target(b, side), 50) = 2;
    fx::line(b, text);
    return true;
}

// An element barrier on every card of the user's side, its player card too.
bool barrier(Battle& b, int side, int effect, const char* text) {
    const int s = sideof(user(b, side));
    for (int place = 0; place <= 5; ++place)
        if (b.unit(s * 6 + place, ucard) > 0) b.effect(s * 6 + place, effect) = 2;
    fx::line(b, text);
    return true;
}

// The target dies; the line tells how.
bool kill(Battle& b, int side, const char* text) {
    fx::line(b, text);
    fx::knockout(b, target(b, side));
    return true;
}

// Instant death that fails on a unit resisting 死.
bool slay(Battle& b, int side, const char* text) {
    if (fx::deathresisted(b, target(b, side))) {
        fx::failure(b);
        return true;
    }
    return kill(b, side, text);
}

// Moves the hand cards, in hand order, into the empty cells of the side's
// draw pile; moves at most limit cards.
void handtodeck(Battle& b, int side, int limit) {
    int from = 0;
    int moved = 0;
    for (int cell = 0; cell <= 99 && moved < limit; ++cell) {
        if (b.battledeck(side, cell) != 0) continue;
        while (from <= 99 && b.hand(side, from) == 0) ++from;
        if (from > 99) return;
        b.battledeck(side, cell) = b.hand(side, from);
        b.hand(side, from) = 0;
        ++moved;
    }
}

int handcount(const Battle& b, int side) {
    int n = 0;
    while (n <= 99 && b.hand(side, n) != 0) ++n;
    return n;
}

// 46: the target side's hand goes into its draw pile, which is shuffled, and
// as many cards are drawn again.
void redrawhand(Battle& b, int side) {
    const int q = sideof(target(b, side));
    const int n = handcount(b, q);
    handtodeck(b, q, n);
    shuffledeck(b, q);
    for (int c = 0; c < n; ++c) drawcard(b, q);
    packhand(b, q);
    fx::line(b, "手札をデッキに戻し、その枚数だけドロー！");
}

// 48, 49: every held card of the target breaks, unless it keeps its equipment
// (275); its HP follows the MAX HP the equipment gave.
void breakequipment(Battle& b, int side) {
    const int before = maxhp(b, target(b, side));
    int broken = 0;
    if (!ask::has(b, target(b, side), 275)) {
        for (int c = uweapon; c <= uspecial; ++c) {
            const int t = target(b, side);
            if (b.unit(t, c) == 0) continue;
            putcard(b, b.unit(t, c), b.unit(t, c + 10));
            b.unit(t, c) = 0;
            ++broken;
        }
    }
    fx::line(b, broken > 0 ? "装備している全てのアイテムが破壊された！！" : "効かなかった");
    const int t = target(b, side);
    damageunit(b, t, before - maxhp(b, t));
}

// 93, 575 (the weapon) and 576 (the armour).
void breakitem(Battle& b, int side, int column) {
    const int before = maxhp(b, target(b, side));
    const int t = target(b, side);
    if (!ask::has(b, t, 275) && b.unit(t, column) != 0) {
        const int card = b.unit(t, column);
        putcard(b, card, b.unit(t, column + 10));
        b.unit(t, column) = 0;
        const char* what = column == uweapon ? "装備武器・" : "装備防具・";
        fx::line(b, what + cardname(b, card) + "が破壊された！！");
    } else {
        fx::line(b, "効かなかった");
    }
    damageunit(b, target(b, side), before - maxhp(b, target(b, side)));
}

// 584: ヘイスト for one turn on the five places of the side giving input.  A
// place that resists is skipped without its resist line.
void hasteside(Battle& b, int side) {
    for (int place = 0; place <= 4; ++place) {
        b.actslot(1 - side) = b.turn * 6 + place;
        const int at = b.msgpos;
        int r = 0;
        stresist(b, r);
        if (r == 0) {
            b.effect(b.actslot(1 - side), 7) = 1;
        } else {
            b.msgpos = at;  // the next line is written over the resist line
        }
    }
    fx::line(b, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
}

// Takes a unit that has gone back to its owner's hand off the field, keeping
// the lines this ability has written so far.
void unitback(Battle& b, int slot) {
    const int pos = b.msgpos;
    std::string kept[4];
    for (int n = 0; n <= 3; ++n) kept[n] = b.msglines(n);
    unitdeath(b, slot);
    for (int n = 0; n <= 3; ++n) b.msglines(n) = kept[n];
    b.msgpos = pos;
}

// 54, 406: every unit returns to its owner's hand, the hands go into the draw
// piles, which are shuffled, and each side draws again: as many as it held
// (54) or seven (406).  The clock then starts the turn over.
void rewind(Battle& b, int key) {
    b.gameflag(2) = 1;
    for (int p = 0; p <= 1; ++p) {
        const int n = handcount(b, p);
        for (int s = p * 6; s <= p * 6 + 4; ++s) {
            fx::tohand(b, s);
            if (b.unit(s, ucard) != 0) unitback(b, s);
        }
        handtodeck(b, p, 100);
        shuffledeck(b, p);
        const int draws = key == 54 ? n : 7;
        for (int c = 0; c < draws; ++c) drawcard(b, p);
    }
    fx::line(b, "時はさかのぼった！！");
    b.gameflag(2) = 0;
    b.gameflag(3) = 1;
}

// 82: a coin toss; the loser goes back to its owner's hand.
void gamble(Battle& b, int side) {
    bool ok = fx::chance(b, 50);
    if (ok) {
        int r = 0;
        stresist(b, r);
        if (r > 0) ok = false;
    }
    if (ok) {
        fx::tohand(b, target(b, side));
        fx::knockout(b, target(b, side));
        return;
    }
    fx::line(b, "判定失敗！　自分に跳ね返ってきた！");
    fx::tohand(b, user(b, side));
    fx::knockout(b, user(b, side));
}

}  // namespace

bool effects19to100(Battle& b, int side, int key, IntRef dmg) {
    switch (key) {
        // --- Ailments --------------------------------------------------------------
        case 19:
        case 80:
            return ailments(b, side, {{1, 4}}, "ステータス異常「毒」！！");
        case 21:
            return ailments(b, side, {{4, 4}}, "ステータス異常「睡眠」！！");
        case 67:
        case 570:
            return ailments(b, side, {{7, 4}}, "ステータス異常「ドンアク」！！");
        case 79:
            return ailments(b, side, {{8, 4}}, "ステータス異常「ゾンビ」！！　回復魔法でダメージ！");
        case 81:
        case 133:
        case 448:
            return ailments(b, side, {{2, 4}}, "ステータス異常「暗闇」！！　攻撃の命中率ダウン！");
        case 89:
            return ailments(b, side, {{1, 4}, {2, 4}, {3, 4}, {7, 4}}, "ＳＴ異常「毒」・「暗闇」・「沈黙」・「カーズ」！！");
        case 98:
            if (fx::stailmentresisted(b, side)) {
                fx::failure(b);
                return true;
            }
            b.ailment(target(b, side), 9) = 6;
            fx::line(b, "ステータス異常「死の宣告」！！");
            fx::line(b, "５ターン後の死が宣告された！");
            return true;

        // --- Status effects ------------------------------------------------------
        case 35:
            return effects(b, side, {{1, 6}}, "ステータス効果「シェル」！！　魔法に強くなった！");
        case 36:
            return effects(b, side, {{2, 6}}, "ステータス効果「プロテス」！！　物理攻撃に強くなった！");
        case 38:
        case 83:
        case 88:
            return effects(b, side, {}, "ステータス効果「ホールド」！！　ウェイト状態に！！", true);
        case 39:
            return effects(b, side, {{4, 6}}, "ステータス効果「リフレク」！！　魔法攻撃を反射する！");
        case 40:
        case 528:
            return effects(b, side, {{6, 6}}, "ＳＴ効果「ブリンク」！　物理攻撃を一度だけ無効化！");
        case 41:
        case 586:
            return effects(b, side, {{101, 6}}, "ステータス効果「スロウ」！！　動きが鈍くなった！");
        case 42:
            return effects(b, side, {{7, 6}}, "ステータス効果「ヘイスト」！！　動きが素早くなった！");
        case 45:
            return effects(b, side, {{102, 4}}, "ステータス効果「ストップ」！！　行動ができなくなった！", true);
        case 47:
            return effects(b, side, {{8, 6}}, "ステータス効果「レビテト」！！　飛行属性を追加！");
        case 561:
            return effects(b, side, {{8, 4}}, "ステータス効果「レビテト」！！　飛行属性を追加！");
        case 51:
            return effects(b, side, {{3, 6}}, "ステータス効果「リジェネ」！！　毎ターンＨＰが回復！");
        case 77:
            return effects(b, side, {{151, 2}}, "炎属性に弱くなった！！");
        case 87:
            return effects(b, side, {{1, 6}, {2, 6}, {8, 6}}, "ＳＴ効果「シェル」・「プロテス」・「レビテト」を得た！！");
        case 92:
            return effects(b, side, {{156, 4}, {161, 100}}, "飛行属性を無効化させ、弱点「地」を追加！");
        case 94:
            return effects(b, side, {{162, 2}}, "笛の音が精神を暴走させた！！");

        // --- Statuses that nothing resists --------------------------------------
        case 37:
            b.ailment(target(b, side), 3) = 6;
            fx::line(b, "ステータス異常「沈黙」！！");
            return true;
        case 52:
            b.fieldeffect(0, 11) = 3;
            b.fieldeffect(1, 11) = 3;
            fx::line(b, "全てのユニット・プレイヤーは魔法を使用できない！");
            return true;
        case 59:
            b.actstatus(target(b, side), 3) = 3;
            fx::line(b, "力をためてＡＴ２倍！！");
            return true;
        case 63:
            b.fieldeffect(side, 3) = 1;
            fx::line(b, "５０％発動アビリティが１００％発揮！");
            return true;
        case 64:
            // Through the end of the user's next turn: one turn more when
            // used in its own turn.
            b.actstatus(user(b, side), 10) = b.actplayer == side ? 3 : 2;
            fx::line(b, "次の自分のターンが終わるまで使用した魔法は全て無効化される！");
            return true;
        case 85:
            b.effect(target(b, side), 61) = 2;
            fx::line(b, "威嚇をはじめた！！");
            return true;
        case 86:
            b.effect(target(b, side), 62) = 1;
            fx::line(b, "前歯が研ぎ澄まされた！！");
            return true;

        // --- Attack elements and barriers -----------------------------------------
        case 56:
            return attackelement(b, side, 1, 20, 41, false, "炎の力でパワーアップ！！");
        case 57:
            return attackelement(b, side, 1, 20, 45, false, "水の力でパワーアップ！！");
        case 69:
            return attackelement(b, side, 0, 10, 41, true, "炎の力でパワーアップ！！");
        case 70:
            return attackelement(b, side, 0, 10, 42, true, "氷の力でパワーアップ！！");
        case 71:
            return attackelement(b, side, 0, 10, 43, true, "雷の力でパワーアップ！！");
        case 140:
            return attackelement(b, side, 0, 10, 46, true, "土の力でパワーアップ！！");
        case 142:
            return attackelement(b, side, 0, 10, 45, true, "水の力でパワーアップ！！");
        case 73:
            return barrier(b, side, 52, "味方全体に氷属性のバリアを張った！");
        case 74:
            return barrier(b, side, 51, "味方全体に炎属性のバリアを張った！");
        case 75:
            return barrier(b, side, 53, "味方全体に雷属性のバリアを張った！");
        case 141:
            return barrier(b, side, 56, "味方全体に地属性のバリアを張った！");

        // --- Instant death ---------------------------------------------------------
        case 22:
            if (ask::type(b, target(b, side), 12) || fx::deathresisted(b, target(b, side))) {
                fx::failure(b);
                return true;
            }
            return kill(b, side, "息の根を止めた！！");
        case 24:
            if (fx::deathresisted(b, target(b, side))) return true;
            if (b.unit(user(b, side), ulv) < 2 * b.unit(target(b, side), ulv)) {
                fx::failure(b);
                return true;
            }
            return kill(b, side, "息の根を止めた！！");
        case 29:
            if (!ask::type(b, target(b, side), 12)) return true;
            if (fx::deathresisted(b, target(b, side))) return true;
            if (b.unit(user(b, side), ulv) < 2 * b.unit(target(b, side), ulv)) {
                fx::failure(b);
                return true;
            }
            return kill(b, side, "聖なる力がアンデッドを浄化！！");
        case 30:
            if (!ask::type(b, target(b, side), 12) || fx::deathresisted(b, target(b, side))) {
                fx::failure(b);
                return true;
            }
            return kill(b, side, "聖なる力がアンデッドを浄化！！");
        case 50:
        case 577:
            if (fx::deathresisted(b, target(b, side))) {
                fx::failure(b);
                return true;
            }
            fx::line(b, "次元の狭間に消え去った！！");
            fx::knockout(b, target(b, side));
            b.unit(target(b, side), uowner) = 6;  // out of the game
            return true;
        case 78:
        case 185:
        case 563:
            return slay(b, side, "息の根を止めた！！");
        case 525: {
            if (!fx::deathresisted(b, target(b, side))) {
                fx::line(b, "息の根を止めた！！");
                fx::knockout(b, target(b, side));
            } else {
                fx::line(b, "効かなかった");
            }
            const int p = playerslot(sideof(user(b, side)));
            b.unit(p, uhp) -= 20;
            fx::line(b, "プレイヤーにダメージ２０！");
            return true;
        }
        case 76:
            fx::knockout(b, user(b, side));
            fx::line(b, cardname(b, b.unit(user(b, side), ucard)) + "は自爆した！！");
            return true;
        case 100: {
            int r = 0;
            stresist(b, r);
            if (r == 0) {
                b.effect(target(b, side), 8) = 100;
                fx::line(b, "チョコボに乗ってパワーアップ！");
            }
            fx::knockout(b, user(b, side));
            b.unit(user(b, side), uowner) = 6;
            return true;
        }

        // --- リレイズ --------------------------------------------------------------
        case 31:
        case 583:
            if (fx::steffectresisted(b)) return true;
            if (ask::type(b, target(b, side), 12)) return true;
            b.effect(target(b, side), 5) = key == 31 ? 100 : 1;
            fx::line(b, "ステータス効果「リレイズ」！！");
            return true;

        // --- Cures ------------------------------------------------------------------
        case 32:
        case 477:
            for (int n = 0; n <= 19; ++n) b.ailment(target(b, side), n) = 0;
            fx::line(b, "ステータス異常を全て回復！！");
            if (key == 32 && ask::has(b, target(b, side), 625)) {
                const int t = target(b, side);
                b.atplus(t, 2) += 10;
                b.hpplus(t, 2) += 10;
                fx::heal(b, t, 10);
                fx::line(b, "更にエスナの効果で能力値アップ！");
            }
            return true;
        case 33:
            for (int n = 0; n <= 199; ++n) b.effect(target(b, side), n) = 0;
            fx::line(b, "ステータス効果を打ち消した！！");
            return true;
        case 65:
            for (int s = 0; s <= 11; ++s)
                for (int n = 0; n <= 19; ++n) b.ailment(s, n) = 0;
            fx::header(b, side, key);
            fx::line(b, backflashline);
            fx::line(b, "全てのユニットのステータス異常が回復した！");
            return true;
        case 66:
            fx::header(b, side, key);
            fx::line(b, backflashline);
            fx::line(b, "全てのユニットの攻撃はキャンセルされた！");
            return true;
        case 53:
            b.unit(target(b, side), uwait) = 0;
            fx::line(b, "ウェイト状態がアクティブ状態に！");
            b.effect(target(b, side), 102) = 0;
            return true;

        // --- Sides, piles and points ---------------------------------------------
        case 584:
            hasteside(b, side);
            return true;
        case 46:
            redrawhand(b, side);
            return true;
        case 48:
        case 49:
            breakequipment(b, side);
            return true;
        case 93:
        case 575:
            breakitem(b, side, uweapon);
            return true;
        case 576:
            breakitem(b, side, uarmour);
            return true;
        case 54:
        case 406:
            rewind(b, key);
            return true;
        case 82:
            gamble(b, side);
            return true;
        case 91: {
            const int a = b.actslot(2);
            const int o = b.actslot(1 - b.actplayer);
            b.slotstate(12, 0) = b.slotstate(a, 0);
            b.slotstate(a, 0) = b.slotstate(o, 0);
            b.slotstate(o, 0) = b.slotstate(12, 0);
            fx::header(b, side, key);
            fx::line(b, "フィールドのクリスタルの数が入れ替わった！！");
            return true;
        }
        default:
            (void)dmg;
            return false;
    }
}

}  // namespace battle
