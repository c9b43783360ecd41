// The nine computer opponents as the table content/opponents.tsv gives them;
// the definition is generated from that table at build time (mkdata roster).
#pragma once

#include <cstdint>

namespace data {

struct RosterRow {
    const char* name;
    const char* deckname;
    const char* lines[7];  // greeting, after the player's loss, win, draw, computer first, player first, computer turn
    const char* level;
    int klass;
    int reward[5];        // enemydeck 51..55: win, loss thresholds one..three, draw
    int behaviour[5];     // enemydata 0..4
    bool setsmagicbonus;  // false: enemydata 5 is left as it is
    int magicbonus;
    int16_t deck[51];  // the player card, then the fifty cards in slot order
};

inline constexpr int rosterrows = 9;
extern const RosterRow kRoster[rosterrows];

}  // namespace data
