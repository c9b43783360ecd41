// Effect bodies on cards: draws, discards and mills, the draw piles, hands
// and graveyards, redrawing hands and the rewind of the board, stealing and
// breaking equipment, copies into the special column, and units that turn
// into other cards.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include <string>

#include "battle/combat/death.h"
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/combat/placeunit.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "runtime/intdiv.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

using ask::maxhp;
using fx::cardname;
using fx::target;
using fx::user;

// The ability that keeps a unit's equipment from breaking or being stolen.
constexpr int keepsequipment = ab::maintenance;

// A drawn card and its sound line.
void drawwithsound(Battle& b, int side) {
    fx::line(b, soundline(4));
    drawcard(b, side);
}

// The top card of the side's draw pile into its graveyard.
void topcardtograve(Battle& b, int side, int card) {
    putcard(b, card, side);
    b.battledeck(side, 0) = 0;
    packdeck(b, side);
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

// Unit death for a unit whose owner code the body has set, keeping the lines
// the ability has written so far: unit death writes its own short script from
// line 0.
void deathkeepinglines(Battle& b, int slot) {
    const int pos = b.msgpos;
    std::string kept[4];
    for (int n = 0; n <= 3; ++n) kept[n] = lineat(b, n);
    unitdeath(b, slot);
    for (int n = 0; n <= 3; ++n) setline(b, n, kept[n]);
    b.msgpos = pos;
}

// 46: the target side's hand goes into its draw pile, which is shuffled, and
// as many cards are drawn again.
void redrawhand(Battle& b, int side, int, int&) {
    const int q = sideof(target(b, side));
    const int n = handcount(b, q);
    handtodeck(b, q, n);
    shuffledeck(b, q);
    for (int c = 0; c < n; ++c) drawcard(b, q);
    packhand(b, q);
    fx::line(b, "手札をデッキに戻し、その枚数だけドロー！");
}

// 54, 406: every unit returns to its owner's hand, the hands go into the draw
// piles, which are shuffled, and each side draws again: as many as it held
// (54) or seven (406).  The clock then starts the turn over.
void rewind(Battle& b, int, int key, int&) {
    b.gameflag(gfnoredraw) = 1;
    for (int p = 0; p <= 1; ++p) {
        const int n = handcount(b, p);
        for (int s = slotof(p, 0); s <= slotof(p, 4); ++s) {
            fx::tohand(b, s);
            if (b.unit(s, ucard) != 0) deathkeepinglines(b, s);
        }
        handtodeck(b, p, 100);
        shuffledeck(b, p);
        const int draws = key == ab::rewind ? n : 7;
        for (int c = 0; c < draws; ++c) drawcard(b, p);
    }
    fx::line(b, "時はさかのぼった！！");
    b.gameflag(gfnoredraw) = 0;
    b.gameflag(gfcalloffattack) = 1;
}

// 48, 49: every held card of the target breaks, unless it keeps its
// equipment; its HP follows the MAX HP the equipment gave.
void breakequipment(Battle& b, int side, int, int&) {
    const int before = maxhp(b, target(b, side));
    int broken = 0;
    if (!ask::has(b, target(b, side), keepsequipment)) {
        for (int c = uweapon; c <= uspecial; ++c) {
            const int t = target(b, side);
            if (b.unit(t, c) == 0) continue;
            putcard(b, b.unit(t, c), b.unit(t, upileof(c)));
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
    if (!ask::has(b, t, keepsequipment) && b.unit(t, column) != 0) {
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

void breakweapon(Battle& b, int side, int, int&) { breakitem(b, side, uweapon); }

// 122: the user turns into トランスミーナ for six turns, keeping its
// equipment and LV modifiers.
void transform(Battle& b, int side, int, int&) {
    constexpr int form = 161;
    const int u = user(b, side);
    b.unit(u, ucard) = form;
    b.cutincard(u) = form;
    b.unit(u, ulv) = b.carddata(form, clv);
    b.unit(u, uhp) = b.carddata(form, chp);
    b.unit(u, uturns) = 0;
    b.unit(u, uequiplv) = b.carddata(form, cequiplv);
    fx::clearailments(b, u);
    fx::cleareffects(b, u);
    fx::clearactstatuses(b, u);
    for (int r = 0; r <= 2; ++r) {
        b.atplus(u, r) = 0;
        b.hpplus(u, r) = 0;
    }
    b.actstatus(u, astrance) = 7;
    fx::line(b, "トランス！ ６ターンの間 トランスミーナに変身！");
}

// 126: a hit on an opposing unit mills the top card of the opponent's pile.
void mill(Battle& b, int side, int, int& dmg) {
    const int o = 1 - side;
    const int t = target(b, side);
    if (dmg <= 0 || sideof(t) != o || isplayerslot(t) || b.battledeck(o, 0) == 0) return;
    const int top = b.battledeck(o, 0);
    fx::line(b, "更に相手デッキから" + cardname(b, top) + "を墓地へ！");
    topcardtograve(b, o, top);
}

// The card c into the user's special column in mode m, from pile code p.
void tospecial(Battle& b, int slot, int card, int mode, int pile) {
    b.unit(slot, uspecial) = card;
    b.unit(slot, umodeof(uspecial)) = mode;
    b.unit(slot, upileof(uspecial)) = pile;
}

// 147: reveals the opponent's top card and takes it into the user's special
// column when it is a magic card.
void stealmagic(Battle& b, int side, int, int&) {
    const int o = 1 - side;
    const int c = b.battledeck(o, 0);
    if (c == 0) {
        fx::line(b, "しかし相手のデッキにはカードが無い！");
    } else {
        fx::line(b, "相手のデッキの１番上は　" + cardname(b, c) + "だった！");
    }
    const int subtype = b.carddata(c, csubtype);
    if (b.carddata(c, ckind) != data::KindUse || subtype < 1 || subtype > 13 || subtype == 9) return;
    const int u = user(b, side);
    putcard(b, b.unit(u, uspecial), b.unit(u, upileof(uspecial)));
    tospecial(b, u, c, emstock, o);
    b.battledeck(o, 0) = 0;
    packdeck(b, o);
    fx::line(b, "ドロー成功！　相手の魔法を奪いとった！");
}

// 149: the top card of the user's own pile is sacrificed.
void sacrificetop(Battle& b, int side, int, int&) {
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

// 159: the hand goes to the graveyard and as many cards are drawn from the
// shuffled graveyard; the draw pile stays as it was.  Card 227 leaves the game
// first.
void redrawfromgrave(Battle& b, int side, int, int&) {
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

// 179, 580: the target's card, copied into the user's special column; the
// copy leaves the game with the user.
void copycard(Battle& b, int side, int key, int&) {
    const int card = b.unit(target(b, side), ucard);
    fx::line(b, cardname(b, card) + (key == ab::copyskill ? "をスケッチした！！" : "を魔石に変えて装備！！"));
    tospecial(b, user(b, side), card, key == ab::copyskill ? emunitcopy : emmagicite, pileremoved);
}

// 188: both players discard their hands and draw as many again.
void redrawboth(Battle& b, int side, int, int&) {
    for (int p = 0; p <= 1; ++p) {
        const int n = discardhand(b, p);
        for (int c = 0; c < n; ++c) drawcard(b, p);
    }
    packhand(b, side);
    fx::line(b, "両プレイヤーは手札を全て捨て、その枚数だけドロー！");
    fx::knockout(b, target(b, side));
}

// The use-card subtypes that may be held as magic set ng.
void subtypefilter(Battle& b, int subtype) {
    if ((subtype >= 0 && subtype <= 8) || (subtype >= 10 && subtype <= 13) || (subtype >= 20 && subtype <= 22))
        b.ng = 1;
}

// 421: a random card of the opponent's hand is revealed (the damage value
// keeps it); a unit strikes back, magic is held under ab::spellsteal, and
// equipment is worn when its column is free.
void stealfromhand(Battle& b, int side, int, int& dmg) {
    const int o = 1 - side;
    int n = 0;
    for (int p = 0; p <= 99; ++p)
        if (b.hand(o, p) != 0) ++n;
    if (n == 0) {
        // Nothing to choose from.
        fx::failure(b);
        return;
    }
    const int k = static_cast<int>(rt::Int(rt::Rnd() * n));
    const int c = b.hand(o, k);
    dmg = c;
    fx::line(b, "選んだカードは「" + cardname(b, c) + "」だった！");

    const int kind = b.carddata(c, ckind);
    if (kind == data::KindCharacter || kind == data::KindMonster) {
        damageunit(b, user(b, side), b.carddata(c, cat));
        fx::line(b, "反撃でダメージをうけた！！");
    }

    b.ng = 0;
    subtypefilter(b, b.carddata(c, csubtype));
    const int u = user(b, side);
    if (kind == data::KindUse && ask::has(b, u, ab::spellsteal) && b.ng == 1) {
        putcard(b, b.unit(u, uspecial), b.unit(u, upileof(uspecial)));
        tospecial(b, u, c, emstock, o);
        b.hand(o, k) = 0;
        packhand(b, o);
        fx::line(b, "盗んだアイテムを装備！！");
        return;
    }

    const int equipslot = b.carddata(c, cslot);
    if (kind != data::KindEquip || equipslot < 1 || equipslot > 3) return;
    const int col = heldcolumn(equipslot);
    if (b.unit(u, col) != 0) {
        fx::line(b, "しかし盗んだアイテムは装備できなかった！");
        return;
    }
    b.unit(u, col) = c;
    b.unit(u, umodeof(col)) = 0;
    b.unit(u, upileof(col)) = o;
    b.hand(o, k) = 0;
    packhand(b, o);
    fx::line(b, "盗んだアイテムを装備！！");
}

// 422: T's accessory moves to U unless T keeps its equipment; both HP follow
// their MAX HP.
void stealaccessory(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    const int u = user(b, side);
    unithasability(b, t, keepsequipment, b.ng);
    // The MAX HP queries below clear ng, so the answer is kept here.
    const bool guarded = b.ng == 1;
    const int mt = maxhp(b, t);
    const int mu = maxhp(b, u);
    if (!guarded) {
        const int a = b.unit(t, uaccessory);
        b.unit(u, uaccessory) = a;
        b.unit(u, umodeof(uaccessory)) = b.unit(t, umodeof(uaccessory));
        b.unit(u, upileof(uaccessory)) = b.unit(t, upileof(uaccessory));
        b.unit(t, uaccessory) = 0;
        b.unit(t, umodeof(uaccessory)) = 0;
        b.unit(t, upileof(uaccessory)) = 0;
        fx::line(b, "装備装飾・" + cardname(b, a) + "を奪った！！");
    } else {
        fx::line(b, "効かなかった");
    }
    damageunit(b, t, mt - maxhp(b, t));
    damageunit(b, u, mu - maxhp(b, u));
}

// 461: every held card of the field breaks but on units that keep their
// equipment.
void destroyequipment(Battle& b, int, int, int&) {
    for (int s = 0; s <= 11; ++s) {
        const int m = maxhp(b, s);
        if (!ask::has(b, s, keepsequipment)) {
            for (int c = uweapon; c <= uspecial; ++c) {
                if (b.unit(s, c) == 0) continue;
                putcard(b, b.unit(s, c), b.unit(s, upileof(c)));
                b.unit(s, c) = 0;
            }
        }
        damageunit(b, s, m - maxhp(b, s));
    }
    fx::line(b, "すべての装備アイテムが破壊された！！");
}

// 437: AT + 10 for the top card of the own pile, up to + 30.
void milltop(Battle& b, int side, int, int&) {
    const int u = user(b, side);
    if (b.atplus(u, plusturn) >= 30) return;
    b.atplus(u, plusturn) += 10;
    const int c = b.battledeck(side, 0);
    fx::line(b, "自分のデッキから" + cardname(b, c) + "を墓地へ！");
    fx::line(b, "ＡＴが１０アップ！！");
    topcardtograve(b, side, c);
}

// 474: the first ザルヴァ of the graveyard back into the draw pile.
void zalvaback(Battle& b, int side, int, int&) {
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
        shuffledeck(b, side);
        packgrave(b, side);
        fx::line(b, "ザルヴァを墓地からデッキに戻しシャッフル！");
        return;
    }
}

// 476: a fallen T is eaten into U's free special column.
void eatfallen(Battle& b, int side, int, int&) {
    const int u = user(b, side);
    const int t = target(b, side);
    if (b.unit(u, uspecial) != 0 || b.unit(t, uhp) > 0) return;
    tospecial(b, u, b.unit(t, ucard), emlearning, pileremoved);
    b.unit(t, uowner) = pilenowhere;
    fx::line(b, "相手ユニットを食べてラーニング！！");
}

// 495: the 魔導アーマー the user is or holds goes onto T as special equipment.
void magitekarmour(Battle& b, int side, int, int&) {
    const int u = user(b, side);
    const int t = target(b, side);
    int k = 1;
    for (int c = uweapon; c <= uspecial; ++c) {
        if (cardname(b, b.unit(u, c)) == "魔導アーマー") {
            k = c;
            break;
        }
    }
    if (cardname(b, b.unit(u, ucard)) == "魔導アーマー") k = 0;
    if (k == 0) {
        tospecial(b, t, b.unit(u, ucard), emlearnedunit, b.unit(u, uowner));
        b.unit(u, uowner) = pileremoved;
    } else if (k >= uweapon && k <= uspecial) {
        tospecial(b, t, b.unit(u, k), emlearnedunit, b.unit(u, upileof(k)));
        b.unit(u, upileof(k)) = pileremoved;
    }
    fx::knockout(b, u);
    fx::line(b, "魔導アーマーを装備した！！");
}

// 518: the target side draws two and discards one at random (the damage
// value runs over the hand).
void drawanddiscard(Battle& b, int side, int, int& dmg) {
    const int p = sideof(target(b, side));
    drawwithsound(b, p);
    drawwithsound(b, p);
    int n = 0;
    for (dmg = 0; dmg <= 99; dmg = dmg + 1) {
        if (b.hand(p, dmg) == 0) {
            n = dmg;
            break;
        }
    }
    const int k = static_cast<int>(rt::Int(rt::Rnd() * n));
    const int c = b.hand(p, k);
    b.hand(p, k) = 0;
    putcard(b, c, p);
    packhand(b, p);
    fx::line(b, "カードを２枚ドロー！　" + cardname(b, c) + "を捨てた");
}

// 529: the top card of the own pile is milled; AT + 10, and MAX HP + 10 too
// when it is female (judged on the preview slot).
void milltopbytype(Battle& b, int side, int, int&) {
    const int c = b.battledeck(side, 0);
    placeunit(b, previewslot, c);
    const int a = ask::type(b, previewslot, typefemale) ? 20 : 10;
    const int u = user(b, side);
    b.atplus(u, plusturn) += a;
    b.hpplus(u, plusturn) += a - 10;
    damageunit(b, u, 10 - a);
    fx::line(b, "自分のデッキから" + cardname(b, c) + "を墓地へ！");
    topcardtograve(b, side, c);
    fx::line(b, a == 10 ? "ＡＴが１０アップ！！" : "ＡＴ＋１０・ＭＨＰ＋１０！！");
}

// 568: cards 3 and 5 from the graveyard to the hand.
void systemcards(Battle& b, int side, int, int&) {
    for (int card : {3, 5}) {
        for (int p = 0; p <= 99; ++p) {
            if (b.grave(side, p) != card) continue;
            b.grave(side, p) = 0;
            packgrave(b, side);
            decktotop(b, card, side);
            drawcard(b, side);
            break;
        }
    }
    fx::line(b, "墓地に眠るシステムを手札に加えた！");
}

// 569: user and target leave the game and card 551 enters in the user's
// place.
void combine(Battle& b, int side, int, int&) {
    const int u = user(b, side);
    const int t = target(b, side);
    b.unit(u, uowner) = pileremoved;
    b.unit(t, uowner) = pileremoved;
    // Neither unit has a pile, so unit death has nothing to say.
    deathkeepinglines(b, t);
    deathkeepinglines(b, u);
    // The combined card enters as a special summon that keeps the hand as it
    // is and still has its on-summon abilities.
    const int special = b.gameflag(gfspecialsummon);
    const int pickside = b.gameflag(gfpickside);
    b.gameflag(gfspecialsummon) = 1 - b.gameflag(gfrevive);
    b.gameflag(gfpickside) = 1;
    placeunit(b, u, 551);
    b.gameflag(gfspecialsummon) = special;
    b.gameflag(gfpickside) = pickside;
    fx::line(b, "「くぅ！こうなったら合体じゃ！！」");
}

const EffectEntry entries[] = {
    // --- Draws, discards and mills ---------------------------------------------------
    {ab::wisdomspring,
     [](Battle& b, int side, int, int&) {
         drawcard(b, side);
         drawcard(b, side);
         fx::line(b, soundline(4));
         fx::line(b, soundline(4));
         fx::line(b, "カードを２枚ドローした！");
     }},
    {ab::inspiration,
     [](Battle& b, int side, int, int&) {
         drawcard(b, side);
         fx::line(b, soundline(4));
         fx::line(b, "カードを１枚ドローした！");
     }},
    {ab::deckbreak, mill},
    {ab::holyarrow,
     [](Battle& b, int side, int, int&) {
         const int top = b.battledeck(side, 0);
         fx::line(b, "自分のデッキから" + cardname(b, top) + "を墓地へ！");
         topcardtograve(b, side, top);
     }},
    {ab::powerprice, milltop},
    {ab::revelation, milltopbytype},
    {ab::handstorm, drawanddiscard},
    {ab::lifebook,
     [](Battle& b, int side, int, int&) {
         b.unit(user(b, side), uhp) = rt::halve(b.unit(user(b, side), uhp));
         drawwithsound(b, side);
         fx::line(b, "ＨＰと引き換えにカードを１枚ドローした！");
     }},
    {ab::secretart,
     [](Battle& b, int, int, int& dmg) {
         int n = 0;
         for (dmg = 0; dmg <= 99; dmg = dmg + 1)
             if (b.grave(b.turn, dmg) == 71) ++n;
         for (int d = 0; d < n; ++d) drawwithsound(b, b.turn);
         fx::line(b, "墓地の「奥義の書」の枚数だけカードをドロー！");
     }},
    {ab::sacrificerite,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, target(b, side));
         drawwithsound(b, b.turn);
         drawwithsound(b, b.turn);
         fx::line(b, "ユニットを墓地に送りカードを２枚ドロー！");
     }},
    {ab::forbiddenknowledge,
     [](Battle& b, int side, int, int&) {
         const int p = sideof(target(b, side));
         for (int d = 0; d < 5; ++d) drawwithsound(b, p);
         b.actstatus(playerslot(p), asautodeath) = 2;
         fx::line(b, "最後の力でカードを５枚ドロー！");
     }},

    // --- Piles and hands ---------------------------------------------------------------
    {ab::handswirl, redrawhand},
    {ab::rewind, rewind},
    {ab::timeflood, rewind},
    {ab::reincarnationbook, redrawfromgrave},
    {ab::fatestir,
     [](Battle& b, int, int, int&) {
         fx::line(b, " 互いのデッキをシャッフル");
         shuffledeck(b, 0);
         shuffledeck(b, 1);
     }},
    {ab::handbreak, redrawboth},
    {ab::peekopponent, stealmagic},
    {ab::selfsacrifice, sacrificetop},
    {ab::steal, stealfromhand},
    {ab::zalvabook, zalvaback},
    {ab::siblingbond, systemcards},
    {ab::fireabsorb, [](Battle& b, int, int, int&) { b.gameflag(gfchosen1) = 0; }},

    // --- Equipment -----------------------------------------------------------------------
    {ab::disarm, breakequipment},
    {ab::strip, breakequipment},
    {ab::weaponbreak, breakweapon},
    {ab::weaponsmash, breakweapon},
    {ab::armourbreak, [](Battle& b, int side, int, int&) { breakitem(b, side, uarmour); }},
    {ab::jewelsteal, stealaccessory},
    {ab::equipcollapse, destroyequipment},

    // --- Copies and forms ----------------------------------------------------------------
    {ab::copyskill, copycard},
    {ab::magicite, copycard},
    {ab::devour, eatfallen},
    {ab::boardarmour, magitekarmour},
    {ab::trance, transform},
    {ab::fusion, combine},
};

}  // namespace

std::span<const EffectEntry> effectgroups::cards() { return entries; }

}  // namespace battle
