#include "battle/flow/battleend.h"

#include <string>

#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "data/saves.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

// ⌊n·u⌋ for a fresh uniform u.
int draw(int n) { return static_cast<int>(rt::Int(n * rt::Rnd())); }

void closemusic(Battle& b, int tune) {
    b.bgm = tune;
    if (ctl(b).MMControl1) ctl(b).MMControl1->Command("close");
}

// Reward cards after a loss, by the turns the battle lasted.
int lossrewards(int turns, int c52, int c53, int c54) {
    if (c52 <= turns && turns < c53) return 1;
    if (c53 <= turns && turns < c54) return 2;
    if (turns >= c54 && c54 != 0) return 3;
    return 0;
}

int rarityof(int r) {
    if (r <= 64) return 0;
    if (r <= 114) return 1;
    if (r <= 139) return 2;
    if (r <= 148) return 3;
    return 4;
}

struct Range {
    int first;
    int last;
};

// The card numbers draw number d picks from, by the opponent's class.
Range lotteryrange(int cls, int d) {
    if (cls == 5 && d >= 6) return {244, 331};
    if (cls == 7 && d >= 13) return {496, 583};
    if (cls == 8 && d >= 5) return {414, 495};
    return {1, 584};
}

void lottery(Battle& b, int cls, int draws) {
    data::Module1& g = *b.g;
    for (int d = 1; d <= draws; ++d) {
        int r = draw(150);
        if (cls == 4) r = draw(130) + 20;
        const int rarity = rarityof(r);
        const Range range = lotteryrange(cls, d);
        int m = 0;
        for (int c = range.first; c <= range.last; ++c)
            if (g.carddata(c, crarity) == rarity) m += 1;
        const int p = draw(m) + 1;
        int seen = 0;
        for (int c = range.first; c <= range.last; ++c) {
            if (g.carddata(c, crarity) != rarity) continue;
            seen += 1;
            if (seen == p) {
                g.newcard(c) += 1;
                g.usecard(c) += 1;
                break;
            }
        }
    }
}

int owned(const data::Module1& g, int first, int last) {
    int v = 0;
    for (int c = first; c <= last; ++c)
        if (g.usecard(c) > 0) v += 1;
    return v;
}

void grant(data::Module1& g, int card) {
    g.newcard(card) = 1;
    g.usecard(card) = 1;
}

// The special cards, in this order; class -1 is any opponent.  Card 413 has
// no threshold: it comes by chance (rule below).
struct Special {
    int first;
    int last;
    int threshold;
    int card;
    int cls;
};
constexpr Special kSpecials[] = {
    {1, 80, 40, 414, 3},    {497, 583, 50, 497, 4}, {82, 160, 76, 161, -1}, {82, 160, 40, 81, 0},
    {165, 241, 35, 162, 1}, {165, 241, 50, 163, 5}, {1, 331, 313, 242, -1}, {245, 331, 50, 244, 2},
    {333, 411, 55, 332, 6}, {333, 411, 0, 413, 7},  {416, 495, 55, 415, 8},
};

void specialcards(Battle& b, int cls) {
    data::Module1& g = *b.g;
    for (const Special& s : kSpecials) {
        const int v = owned(g, s.first, s.last);
        if (s.card == 413) {
            // The more of its range is owned, the likelier: one in 99 - v.
            if (cls == s.cls && g.usecard(s.card) == 0 && draw(99 - v) == 0) grant(g, s.card);
            continue;
        }
        if (g.usecard(s.card) == 0 && v >= s.threshold && (s.cls < 0 || cls == s.cls)) grant(g, s.card);
    }
}

}  // namespace

void battleend(Battle& b) {
    data::Module1& g = *b.g;
    const int enemy = g.enemy;
    const int cls = g.enemydata(enemy, enclass);

    b.endflag = 0;
    for (int c = 0; c <= 584; ++c) g.newcard(c) = 0;

    packdeck(b, 0);
    packdeck(b, 1);

    // Each test that holds overrides the one before: a lost player card beats
    // the empty piles, and two player cards at 0 HP make a draw.
    if (b.battledeck(0, 0) == 0 && b.battledeck(1, 0) == 0) b.endflag = resultdeckdraw;
    const int own = playerslot(0);
    const int foe = playerslot(1);
    if (b.unit(own, ucard) == 0 || b.unit(own, uhp) == 0) b.endflag = resultloss;
    if (b.unit(foe, ucard) == 0 || b.unit(foe, uhp) == 0) b.endflag = resultwin;
    if (b.unit(own, uhp) == 0 && b.unit(foe, uhp) == 0) b.endflag = resultdraw;

    // Battles started stop being counted at 20001, which bounds the wins and
    // losses counted here as well.
    int rewards = 0;
    switch (static_cast<int>(b.endflag)) {
        case resultloss:
            closemusic(b, 100);
            if (g.battlerecord(cls, 0) <= 20000) g.battlerecord(cls, 2) += 1;
            rewards = lossrewards(b.turncount, g.enemydeck(enemy, dklossone), g.enemydeck(enemy, dklosstwo),
                                  g.enemydeck(enemy, dklossthree));
            break;
        case resultwin:
            if (g.battlerecord(cls, 0) <= 20000) g.battlerecord(cls, 1) += 1;
            closemusic(b, 101);
            rewards = g.enemydeck(enemy, dkwinreward);
            break;
        case resultdraw:
        case resultdeckdraw:
            closemusic(b, 101);
            rewards = g.enemydeck(enemy, dkdrawreward);
            break;
        default:  // no result holds: the tune plays on and nothing is won
            break;
    }

    lottery(b, cls, rewards);
    specialcards(b, cls);

    for (int c = 1; c <= 584; ++c)
        if (g.usecard(c) > 99) g.usecard(c) = 99;

    // Five wins against class 5 and a battle against class 0 open the last
    // opponent.  The flag is set before the save, so that it is kept even if
    // the game ends before anything is saved again.
    const bool opened = cls == 0 && g.battlerecord(5, 1) >= 5;
    if (opened) g.clearflag(0) = 1;

    data::saveusecard(g, platform::programfolder());

    const std::string& name = g.enemytext(enemy, 0);
    if (opened && b.endflag == resultwin) {
        showmessage4(b, name, "お気をつけて…　闇が近づいている！！", "でも――その力なら闇の力に対抗できるかもしれない…",
                     "");
        return;
    }
    switch (static_cast<int>(b.endflag)) {
        case resultloss: showmessage4(b, name, g.enemytext(enemy, 3), "", ""); break;
        case resultwin: showmessage4(b, name, g.enemytext(enemy, 4), "", ""); break;
        case resultdraw: showmessage4(b, name, g.enemytext(enemy, 5), "", ""); break;
        case resultdeckdraw:
            showmessage4(b, name, g.enemytext(enemy, 5), "", "両者手札がつきたので引き分けになりました！");
            break;
        default: break;
    }
}

}  // namespace battle
