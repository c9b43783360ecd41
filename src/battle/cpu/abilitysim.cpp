/*
 * Lists what the units of the side in turn could do and measures what one such action is worth.
 * The list is built by asking the rules about each ability and hand card, with the questions and
 * answers passing through shared fields such as selhand, abilitylist and target. The measurement
 * plays the action on the live board once per target, restores the board from the snapshot before
 * each try and compares board values. A caller must therefore have saved the snapshot before
 * asking for a trial.
 */
#include "battle/cpu/abilitysim.h"

#include <algorithm>

#include "battle/combat/death.h"
#include "battle/combat/fight.h"
#include "battle/commands/checkability.h"
#include "battle/commands/itemtargets.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"

namespace battle {

namespace {

// The computer's target rule of an ability: 1 any target, 3 not its own side.
bool cpuaims(const Battle& b, int ability) {
    int rule = b.abilitydata(ability, abcpurestrict);
    return rule == 1 || rule == 3;
}

// The abilities the unit in slot may use now, in the order the computer
// considers them, into abilitylist; answers their count.
int usableabilities(Battle& b, int slot) {
    b.abilitylist.fill(0);
    int n = 0;
    auto add = [&](int a) {
        // Entries beyond the table are dropped and not counted, so the count never exceeds what
        // abilitylist holds.
        if (n <= b.abilitylist.upper) b.abilitylist(n++) = a;
    };
    UnitAbilities has(b, slot);
    int ok = 0;
    // The unit's abilities 10..999 in increasing order, each once.
    int own[12];
    int count = 0;
    for (int a : has) {
        // Insertion sort without duplicates: 40, 12, 40, 7 becomes 12, 40, as the second 40 is
        // already there and 7 is below 10.
        if (a < 10 || a > 999 || std::find(own, own + count, a) != own + count) continue;
        int at = count++;
        for (; at > 0 && own[at - 1] > a; --at) own[at] = own[at - 1];
        own[at] = a;
    }
    // This n hides the outer one; add still advances the outer count, which it captured by
    // reference.
    for (int n = 0; n < count; ++n) {
        int a = own[n];
        if (b.abilitydata(a, abtiming) == timingetc) continue;
        canuse(b, slot, a, ok);
        if (ok == 1) add(a);
    }
    if (has.has(ab::mimic) && b.abilityswap > 1) {
        canuse(b, slot, b.abilityswap, ok);
        if (ok == 1) add(b.abilityswap);
    }
    // 5 and 6 lie below the range sorted above, so they cannot have been entered there. A ssaway
    // value other than 0 or 1 adds neither.
    if (!isplayerslot(slot)) {
        int hidden = b.slotstate(slot, ssaway);
        if (hidden == 0) {
            canuse(b, slot, ab::standby, ok);
            if (ok == 1) add(5);
        }
        if (hidden == 1) {
            canuse(b, slot, ab::hiddenstandby, ok);
            if (ok == 1) add(6);
        }
    }
    return n;
}

// The score adjustments of a try of ability a from src on target t.
int adjustment(Battle& b, int src, int a, int t) {
    int other = 1 - b.turn;
    int adj = 0;
    if (b.abilitydata(a, abtarget) == 31 && t == playerslot(other)) adj -= 60;
    // The bonuses can outweigh a worse board: a try that loses 40 points of value but gets these
    // 100 still scores 60.
    if (b.abilitydata(a, abtiming) == timingattack && !ask::has(b, src, ab::healer)) adj += 100;
    if (ask::magic(b, a) && b.g->enemydata(b.g->enemy, enmagicbonus) == 1) {
        adj += 50;
        if (b.unit(playerslot(1), ucard) == 414 && src == playerslot(1)) adj += 150;
    }
    return adj;
}

}  // namespace

void listmoves(Battle& b) {
    b.cpumoves.fill(0);
    int side = b.turn;
    for (int k = 0; k <= 5; ++k) {
        int s = slotof(side, k);
        b.selslot = s;
        int count = usableabilities(b, s);
        if (b.unit(s, ucard) <= 0) continue;
        int m = 0;
        for (int n = 0; n < count; ++n) {
            int a = b.abilitylist(n);
            if (cpuaims(b, a)) b.cpumoves(k, m++, 0) = a;
        }
        int magic = 0;
        int equipment = 0;
        for (int pos = 0; pos <= b.hand.upper1 && b.hand(side, pos) != 0; ++pos) {
            int c = b.hand(side, pos);
            int kind = b.carddata(c, ckind);
            // markitemtargets answers for one card at a time through target, so selhand is set
            // first and target(s) is read before the next card overwrites it.
            if (kind == data::KindUse) {
                b.selhand = pos;
                markitemtargets(b, c);
                if (cpuaims(b, b.carddata(c, ceffect)) && b.target(s) == 1 && magic <= b.cpumoves.upper1)
                    b.cpumoves(k, magic++, 1) = c;
            }
            if (k == playerplace && kind == data::KindEquip && equipment <= b.cpumoves.upper1)
                b.cpumoves(playerplace, equipment++, 2) = c;
        }
    }
}

void simability(Battle& b, int src, int a) {
    int own = b.turn;
    int other = 1 - own;
    // Taken before any try, on the same position the snapshot holds, so every try is measured from
    // one starting point.
    int before = boardvalue(b, WtTerm::ability);
    b.actslot(own) = src;
    b.actability(own) = a;
    b.useability = a;
    checkability(b, src, b.abilitydata(a, abtarget));
    int best = 12;
    int bestscore = 0;
    for (int t = 0; t <= 11; ++t) {
        // The target rule of the action in use, which a try may have replaced.
        int rule = b.abilitydata(b.actability(own), abcpurestrict);
        if (rule == 3)
            for (int p = 0; p <= 5; ++p) b.target(slotof(own, p)) = 0;
        if (rule == 4)
            for (int p = 0; p <= 5; ++p) b.target(slotof(other, p)) = 0;
        if (b.target(t) == 0) continue;
        // Undoes the previous try before the cost is taken, so WT is paid once per try and costs
        // do not add up. Target is not restored with the board, which is why the loop can go on
        // reading it.
        loadsnapshot(b);
        b.actslot(other) = t;
        b.wt(own) -= b.abilitydata(a, abwt);
        resolvebattle(b);
        for (int k = 0; k <= 11; ++k)
            if (b.unit(k, ucard) > 0 && b.unit(k, uhp) <= 0) unitdeath(b, k);
        I16 score = boardvalue(b, WtTerm::ability);
        score += adjustment(b, src, a, t);
        score -= before;
        // Strictly greater, starting from 0: a try scoring 0 or less leaves best at 12, and an
        // equal later slot does not replace an earlier one.
        if (score > bestscore) {
            bestscore = score;
            best = t;
        }
    }
    b.cpuvar4 = best;
    b.cpuvar1 = bestscore;
    loadsnapshot(b);
}

}  // namespace battle
