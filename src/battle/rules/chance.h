// Percentage rolls and random targets of the combat rules.
#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/codes.h"
#include "battle/rules/intref.h"
#include "runtime/random.h"

namespace battle {

namespace chance {
// The percentage a roll is made with: exactly 50 while the acting side
// (actplayer) holds field effect 3 spends the effect and becomes 100.
inline int rolledpercent(Battle& b, int percent) {
    if (percent == 50) {
        const int ap = b.actplayer;
        if (b.fieldeffect(ap, fecertainroll) > 0) {
            b.fieldeffect(ap, fecertainroll) = 0;
            return 100;
        }
    }
    return percent;
}
// Int(Rnd * 100) < percent, compared unrounded: for a whole percent the
// floor of a number is below it exactly when the number is (the draw is in
// [0, 100], which Int takes without error).
inline bool below(int percent) { return rt::Rnd() * 100 < percent; }
}  // namespace chance

// result := 1 when a draw of 0..99 is below percent, else 0.  A roll of
// exactly 50 while the acting side (actplayer) holds field effect 3 spends the
// effect and becomes certain: percent is then set to 100.
void rollchance(Battle& b, IntRef percent, IntRef result);
// The same roll of a percentage passed as a value: true when the draw is below
// it (the effect spent as rollchance spends it).  In place: the fights roll
// it often.
inline bool rolls(Battle& b, int percent) {
    // The roll of 50 with each of its two percentages a constant.
    if (percent == 50) return chance::rolledpercent(b, 50) == 100 ? chance::below(100) : chance::below(50);
    return chance::below(percent);
}

// The answer of randomtarget when no candidate holds a card.
inline constexpr int notarget = -1;

// A random slot among the cards of the candidate set that the ability names
// (the target code of actability(side) may name another set: 110 as 731, 109
// as 555):
//   182       slots 0..11 but the player cards
//   555, 556  places 0..5 of the other side
//   706       places 0..4 of side
//   731       places 0..4 of the other side
// result := notarget when the set holds no card (and for any other ability);
// the caller then skips the strike.  Every call draws one random number.
void randomtarget(Battle& b, int side, int ability, IntRef result);

}  // namespace battle
