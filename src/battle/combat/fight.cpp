#include "battle/combat/fight.h"

#include <cstdint>
#include <cstring>

#include "battle/combat/strike.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/view/cutin.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"

namespace battle {

namespace {

bool ranged(const Battle& b, AbilityMemo& m, int slot) {
    return m.has(slot, ab::ranged) || b.effect(slot, eflongrange) > 0;
}

// The initiative of side s: 1, 2 for the quick, lower for the slow.
int initiative(Battle& b, AbilityMemo& m, int s) {
    const int slot = b.actslot(s);
    int v = 1;
    if (b.actability(s) == ab::firstwin || m.has(slot, ab::firststrike)) v = 2;
    if (m.has(slot, ab::swiftness) && ask::roll(b, 50)) v = 2;
    if (m.has(slot, ab::slowpoke)) v -= 1;
    if (b.effect(slot, efslow) > 0) v -= 1;
    if (b.effect(slot, efhaste) > 0) v += 1;
    return v;
}

void knockouts(Battle& b) {
    // The loop counts on j (nothing asked inside reads or writes it).
    for (int s = 0; s <= 11; ++s) {
        b.j = s;
        const I16* row = &b.unit(s, 0);
        if (row[ucard] <= 0) continue;
        const bool nohp = row[uhp] <= 0;
        const bool nomax = nomaxhp(b, s);
        if (!nohp && !nomax) continue;
        b.unit(s, uhp) = 0;
        const std::string& name = ask::cardname(b, s);
        queueline(b, soundtext<2>);
        queueline(b, Lasting{name}, "は戦闘不能！");
        switch (static_cast<int>(b.unit(s, uowner))) {
            case pileremoved: queueline(b, Lasting{name}, "は消滅してしまった！"); break;
            case pilehandheld:
            case pilehandheld + 1: queueline(b, Lasting{name}, "は装備アイテムごと手札に戻った！"); break;
            case pilegrave:
            case pilegrave + 1:
                if (b.effect(s, efreraise) > 0) queueline(b, "しかしリレイズで復活！");
                break;
            default: break;
        }
    }
    b.j = 12;
}

// The fight itself (resolvebattle).
void fight(Battle& b) {
    const int a = b.actplayer;
    const int d = 1 - a;

    lockinput(b);
    if (b.abilitydata(b.actability(a), abcutin) == 1 && b.nodraw != 1 && b.g->config(cfgnocutin) != 1) showcutin(b);

    hidepaneltabs(b);
    clearmsglines(b);
    b.i = 100;
    showfightmessages(b);
    static const std::string none;
    showmessage4(b, none, none, none, none);

    b.slotstate(b.actslot(a), ssaway) = 0;

    const int t = b.actslot(d);
    // The two fighters' abilities for the counter, the initiative and the
    // strikes (nothing before the strikes changes a card or held card; a
    // strike forgets the memo where it changes one).
    AbilityMemo m(b);
    const bool counters = b.abilitydata(b.actability(a), abcounter) == 1;
    b.actability(d) = counters && !isplayerslot(t) && b.fieldeffect(a, feturtleshell) <= 0 ? 1 : 0;
    if (b.actability(d) == ab::attack && ranged(b, m, b.actslot(a)) && !ranged(b, m, t))
        b.actability(d) = ab::unreachedcounter;

    int init[2];
    for (int s = 0; s <= 1; ++s) {
        b.i = s;  // the loop's counter (nothing inside reads it)
        init[s] = initiative(b, m, s);
    }
    b.i = 2;

    int first = -1;
    if (b.actability(a) != 0 && b.actability(d) != 0 && init[a] != init[d]) first = init[a] > init[d] ? a : d;

    if (first < 0) {
        if (b.actability(a) != 0) resolvestrike(b, a, m);
        if (b.actability(d) != 0) resolvestrike(b, d, m);
    } else {
        const int second = 1 - first;
        queueline(b, Lasting{ask::cardname(b, b.actslot(first))}, "の先攻！");
        if (b.actability(first) != 0) resolvestrike(b, first, m);
        if (b.actability(second) != 0) {
            int ok = 0;
            canuse(b, b.actslot(second), b.actability(second), ok);
            if (ok == 1) resolvestrike(b, second, m);
        }
    }

    knockouts(b);

    const int actor = b.actslot(a);
    const int timing = ask::timing(b, b.actability(a));
    if (timing == timingaction || timing == timingattack) b.unit(actor, uwait) = 1;

    // Any queued entry: the cells read as words (every bit of a cell is in
    // one of them).
    std::uint64_t queued[(b.pendingslot.size * sizeof(I16) + 7) / 8] = {};
    static_assert(sizeof(I16) == 2);
    std::memcpy(queued, b.pendingslot.data(), b.pendingslot.size * sizeof(I16));
    std::uint64_t any = 0;
    for (const std::uint64_t w : queued) any |= w;
    const bool pending = any != 0;
    if (!pending && ask::magic(b, b.actability(a))) {
        if (m.has(actor, ab::doublecast) || m.has(actor, ab::magicmastery)) {
            b.unit(actor, uwait) = 0;
            queueline(b, Lasting{ask::cardname(b, actor)}, "はアクティブ状態に戻った！");
        }
        if (m.has(actor, ab::magicmastery)) {
            b.wt(a) += 20;
            drawcard(b, a);
            queueline(b, "更にＷＴが２０回復！　カードを１枚ドロー！！");
        }
    }

    if (b.nodraw != 1) b.mode = modeplay;
}

}  // namespace

void resolvebattle(Battle& b) {
    // A look-ahead fight (nothing drawn, nothing waited for) asks the same
    // units' abilities over and over while the tables stay as they are; the
    // cache of a decision serves its fights.  (The scope is made only where
    // it is needed: a cache is large to set up.)
    if (b.nodraw == 1 && !b.abilities) {
        AbilityScope abilities(b);
        fight(b);
    } else {
        fight(b);
    }
}

}  // namespace battle
