#include "battle/cpu/blocksim.h"

#include "battle/combat/death.h"
#include "battle/combat/fight.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"

namespace battle {

void cleardead(Battle& b) {
    for (int s = 0; s <= 11; ++s)
        if (b.unit(s, ucard) != 0 && b.unit(s, uhp) < 1) unitdeath(b, s);
}

namespace {

void trial(Battle& b, int32_t before, BlockValueMemo* memo) {
    if (b.mode != modeblock) rt::silentstop();
    int own = b.turn;
    int other = 1 - own;
    for (int p = 0; p <= 5; ++p) {
        if (b.blocker(p) <= 0) continue;
        int a = b.blocker(p) - 1;
        b.actslot(other) = other * 6 + a;
        b.actslot(own) = own * 6 + p;
        b.actability(other) = b.declared(a);
        b.attacker(a) = 0;
        b.declared(a) = 0;
        resolvebattle(b);
        cleardead(b);
    }
    for (int p = 0; p <= 5; ++p) {
        if (b.attacker(p) <= 0) continue;
        b.actslot(other) = other * 6 + p;
        b.actability(other) = b.declared(p);
        b.actslot(own) = playerslot(own);
        b.declared(p) = 0;
        b.attacker(p) = 0;
        resolvebattle(b);
        cleardead(b);
    }
    int32_t after = memo ? blockvalue(b, *memo) : blockvalue(b);
    b.cpuvar1 = after - before;
    loadsnapshot(b);
    b.attacker = b.attackersave;
    b.declared = b.declaredsave;
    b.unitcursor = 0;
}

}  // namespace

void simblock(Battle& b) { simblock(b, blockvalue(b)); }

void simblock(Battle& b, int32_t before) { trial(b, before, nullptr); }

void simblock(Battle& b, int32_t before, BlockValueMemo& memo) { trial(b, before, &memo); }

}  // namespace battle
