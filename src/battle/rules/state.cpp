#include "battle/rules/state.h"

namespace battle {

void resetbattle(BattleState& b) {
    for (int s = 0; s <= 11; ++s) {
        for (int c = 0; c <= 25; ++c) b.unit(s, c) = 0;
        for (int c = 0; c <= 5; ++c) b.slotstate(s, c) = 0;
        clearstatuses(b, s);
        clearmodifiers(b, s);
    }
    for (int side = 0; side <= 1; ++side) {
        for (int c = 0; c <= 99; ++c) {
            b.battledeck(side, c) = 0;
            b.hand(side, c) = 0;
            b.grave(side, c) = 0;
        }
        // Runs apart from the piles because fieldeffect has 101 cells per side, not 100.
        for (int c = 0; c <= 100; ++c) b.fieldeffect(side, c) = 0;
        b.sacrifice(side) = 0;
        b.sacrificed(side) = 0;
    }
    b.attacker.fill(0);
    b.declared.fill(0);
    b.gameflag.fill(0);
    b.setzone.fill(0);
    b.turncount = 0;
    b.cputurn = 0;
    // A triggered ability left queued by the last battle would otherwise be
    // resolved by the first start-of-turn playback of this one.
    b.pendingslot.fill(0);
    b.pendingability.fill(0);
}

}  // namespace battle
