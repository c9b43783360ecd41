#include "battle/cpu/blocksim.h"

#include "battle/combat/death.h"
#include "battle/combat/fight.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"

namespace battle {

void cleardead(Battle& b) {
    // Rows 0..11 lie inside the table: each read in place.
    static_assert(decltype(b.unit)::upper0 >= 11);
    const I16* rows = &b.unit(0, 0);
    constexpr int width = decltype(b.unit)::upper1 + 1;
    for (int s = 0; s <= 11; ++s) {
        const I16* row = rows + s * width;
        if (row[ucard] != 0 && row[uhp] < 1) unitdeath(b, s);
    }
}

namespace {

void trial(Battle& b, int32_t before, BlockValueMemo* memo) {
    if (b.mode != modeblock) rt::silentstop();
    fightassignment(b, [](Battle& x) {
        resolvebattle(x);
        cleardead(x);
    });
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
