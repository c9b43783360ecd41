// How the computer weighs units and boards.
//
// unitscore gives a unit on the field a worth from its MAX HP, AT and three
// abilities; betterunit compares two unit cards of the hand as summons.  The
// board values are the computer's measure of a position, taken before and
// after a trial move: the difference is the move's score.
#pragma once

#include <cstdint>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"

namespace battle {

// The worth of the unit in slot 0..11 (or previewslot): bands of MAX HP and
// AT, the worth of the abilities held (rules/abilityfacts.cpp).
void unitscore(Battle& b, int slot, IntRef worth);

// ng := 1 when the unit card is a better summon for turn than best (0 = none
// yet), else 0.  A card the summon check refuses (under the summon context
// in gameflag gfspecialability) is never better.  Reads the counts the
// summon plan leaves in cpuvar1 (own units) and cpuvar5 (opposing units):
// while the computer has no more units than its opponent the lower LV wins,
// otherwise the higher score of printed HP + AT and the card bonuses.  Equal
// cards keep best.
void betterunit(Battle& b, int card, int best);

// The board from the side of turn, as the ability and equipment trials see
// it: a 16-bit value (every partial sum is checked).  The equipment trials
// count WT as Int(3 * WT / 2), the ability trials as Int(WT / 5).
enum class WtTerm { ability, equipment };
int boardvalue(Battle& b, WtTerm wtterm);

// The board from the side of turn, the blocking side, as the block trials see
// it: a 32-bit sum of 16-bit terms.
int32_t blockvalue(Battle& b);

// The figures of the units of places 0..4 that block values of one decision
// found, each with the cells that decided them: a unit whose AT and MAX HP
// read only its own cells, the auras of its side and the action of the
// attacking side (no ability that draws, counts neighbours or looks at the
// player card) takes its figures from here while every one of those cells
// holds what it held.  Lives while the decision's cache of the units'
// abilities does (the card tables stay as they are).
class BlockValueMemo {
public:
    struct Figures {
        int at = 0, maxhp = 0, hp = 0, crystals = 0, ready = 0, worth = 0;
    };
    // The cells the figures of such a unit read (valuation.cpp).
    static constexpr int inputs = 56;
    struct Entry {
        bool valid = false;
        std::int16_t in[inputs] = {};
        Figures figures;
    };
    Entry slot[12];
};

// blockvalue with the figures a memo of the same decision holds.
int32_t blockvalue(Battle& b, BlockValueMemo& memo);

}  // namespace battle
