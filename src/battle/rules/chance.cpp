/*
 * Makes the percentage roll that reports through its arguments, and picks a random occupied slot
 * by gathering candidates, counting those with a card and walking them again to the drawn one.
 */
#include "battle/rules/chance.h"

#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

using chance::below;
using chance::rolledpercent;

void rollchance(Battle& b, IntRef percent, IntRef result) {
    const int p = rolledpercent(b, percent);
    // The two differ only when the field effect turned 50 into 100.
    if (p != percent) percent = p;
    result = below(p) ? 1 : 0;
}

void randomtarget(Battle& b, int side, int ability, IntRef result) {
    int key = ability;
    const int code = b.abilitydata(b.actability(side), abtarget);
    if (code == 110) key = ab::deltaattack;
    if (code == 109) key = ab::starrain;

    int candidates[12];
    int count = 0;
    auto add = [&](int first, int last) {
        for (int s = first; s <= last; ++s) candidates[count++] = s;
    };
    const int own = slotof(side, 0);
    const int other = slotof(1 - side, 0);
    switch (key) {
        case ab::healingrain:
            add(slotof(0, 0), slotof(0, 4));
            add(slotof(1, 0), slotof(1, 4));
            break;
        case ab::starrain:
        case ab::starlance: add(other, other + playerplace); break;
        case ab::shieldprogram: add(own, own + 4); break;
        case ab::deltaattack: add(other, other + 4); break;
        default: break;
    }

    int n = 0;
    for (int c = 0; c < count; ++c)
        if (b.unit(candidates[c], ucard) > 0) ++n;
    // A position among the occupied candidates, counted from 1: with three cards and a draw of
    // 0.5, Int(1.5) + 1 takes the second. With no cards r is 1, seen stays 0 and notarget remains.
    const long long r = rt::Int(n * rt::Rnd()) + 1;
    int chosen = notarget;
    int seen = 0;
    for (int c = 0; c < count; ++c) {
        if (b.unit(candidates[c], ucard) > 0 && ++seen == r) {
            chosen = candidates[c];
            break;
        }
    }
    result = chosen;
}

}  // namespace battle
