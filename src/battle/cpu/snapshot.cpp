#include "battle/cpu/snapshot.h"

#include <algorithm>

#include "battle/rules/codes.h"

namespace battle {

namespace {

// The first n cells of a table, row after row, as one block.
template <class T>
void copycells(T& to, const T& from, int n) {
    std::copy_n(from.data(), n, to.data());
}

template <class T>
void copyall(T& to, const T& from) {
    to = from;
}

// Rows 0..rows-1 of a two-dimensional table.
template <class T>
void copyrows(T& to, const T& from, int rows) {
    copycells(to, from, rows * (T::upper1 + 1));
}

// Both directions copy the same fields; only the direction differs.
template <class S>
void copyboard(S& b, bool save) {
    auto move = [save](auto& field, auto& copy) {
        if (save) {
            copyall(copy, field);
        } else {
            copyall(field, copy);
        }
    };
    auto moverows = [save](auto& field, auto& copy, int rows) {
        if (save) {
            copyrows(copy, field, rows);
        } else {
            copyrows(field, copy, rows);
        }
    };
    // Slots 0..11.
    moverows(b.unit, b.unitsave, 12);
    moverows(b.slotstate, b.slotstatesave, 12);
    move(b.ailment, b.ailmentsave);
    move(b.actstatus, b.actstatussave);
    move(b.effect, b.effectsave);
    move(b.hpplus, b.hpplussave);
    move(b.atplus, b.atplussave);
    move(b.lvplus, b.lvplussave);
    // Both sides.
    move(b.battledeck, b.battledecksave);
    moverows(b.hand, b.handsave, 2);
    move(b.grave, b.gravesave);
    move(b.fieldeffect, b.fieldeffectsave);
    move(b.aura, b.aurasave);
    move(b.gameflag, b.gameflagsave);
    if (save) {
        b.gameflag2save(gf2kept) = b.gameflag2(gf2kept);
    } else {
        b.gameflag2(gf2kept) = b.gameflag2save(gf2kept);
    }
    move(b.wt, b.wtsave);
    move(b.sacrifice, b.sacrificesave);
    move(b.sacrificed, b.sacrificedsave);
    // The set zone and the substitute ability.
    move(b.setzone, b.setzonesave);
    move(b.abilityswap, b.abilityswapsave);
}

}  // namespace

void savesnapshot(BattleState& b) { copyboard(b, true); }

void loadsnapshot(BattleState& b) { copyboard(b, false); }

}  // namespace battle
