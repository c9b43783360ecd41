// The effects of a strike that belong to fights rather than to the action:
// the shock wave's excess on the player card, the abilities of a blocked
// attacker, the rewards and costs of taking part in an attack, and the
// effects tested at the end of every strike.  Steps of resolvestrike; U, T
// and A are actslot(side), actslot(1 - side) and actability(side).
#pragma once

#include "battle/rules/abilities.h"
#include "battle/rules/battle.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"

namespace battle {

// m is the strike's memo of the units' abilities (no card or held card has
// changed since it looked them up); the steps that change one forget it.

namespace fightdetail {
// The shock wave's excess on the player card of the target in slot t.
void shockexcess(Battle& b, int t);
// The blocked attacker's abilities.
void blockedattacker(Battle& b, int side, AbilityMemo& m);
}  // namespace fightdetail

// The shock wave's excess, then (in a blocked fight) the blocked attacker's
// abilities.  i is left as the last rule that used it set it.  In place: most
// strikes only test the two rules' conditions.
[[gnu::always_inline]] inline void fighteffects(Battle& b, int side, AbilityMemo& m) {
    const int u = b.actslot(side);
    const int t = b.actslot(1 - side);
    // The striker's ability is asked last (the question has no effect).
    if (b.actability(side) == ab::attack && b.hitflag == 0 && b.unit(t, uhp) < 0 && !isplayerslot(t) &&
        (b.effect(u, efshockwave) > 0 || m.has(u, ab::shockfist)))
        fightdetail::shockexcess(b, t);
    if (b.savedmode == modefight && side == b.actplayer && sideof(b.actslot(side)) == b.actplayer)
        fightdetail::blockedattacker(b, side, m);
}
// Taking part in an attack, then the end-of-strike effects.
void strikeendeffects(Battle& b, int side, AbilityMemo& m);

}  // namespace battle
