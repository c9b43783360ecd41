#include "battle/cpu/blocksim.h"

#include <utility>

#include "battle/combat/death.h"
#include "battle/combat/fight.h"
#include "battle/cpu/snapshot.h"
#include "battle/cpu/valuation.h"

namespace battle {

namespace {

// Slots S..., lowest first, each read in place (a death before it may have
// changed its row).  The HP is asked first: a standing unit passes on that
// test alone.
template <int... S>
void clearslots(Battle& b, std::integer_sequence<int, S...>) {
    // Rows 0..11 lie inside the table.
    static_assert(decltype(b.unit)::upper0 >= 11);
    const I16* rows = &b.unit(0, 0);
    constexpr int width = decltype(b.unit)::upper1 + 1;
    ((rows[S * width + uhp] < 1 && rows[S * width + ucard] != 0 ? unitdeath(b, S) : void()), ...);
}

}  // namespace

void cleardead(Battle& b) { clearslots(b, std::make_integer_sequence<int, 12>()); }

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
