/*
 * Copies the constant table kRoster into the enemy tables of m, row by row. setenemydeck writes
 * the deck columns alone; setenemy calls it first and then fills in texts, rewards and behaviour.
 */
#include "data/roster.h"

#include "data/codes.h"
#include "data/rosterdata.h"

namespace data {

void setenemydeck(Module1& m) {
    for (int row = 0; row < rosterrows; ++row)
        for (int k = dkplayer; k <= dklastcard; ++k) m.enemydeck(row, k) = kRoster[row].deck[k];
}

void setenemy(Module1& m) {
    setenemydeck(m);
    for (int row = 0; row < rosterrows; ++row) {
        const RosterRow& o = kRoster[row];
        m.enemytext(row, 0) = o.name;
        m.enemytext(row, 1) = o.deckname;
        // The seven lines fill columns 2 to 8, between the deck name in 1 and the level in 9.
        for (int k = 0; k < 7; ++k) m.enemytext(row, 2 + k) = o.lines[k];
        m.enemytext(row, 9) = o.level;
        for (int k = 0; k < 5; ++k) m.enemydeck(row, dkwinreward + k) = o.reward[k];
        for (int k = enmainmoves; k <= enautosacrifice; ++k) m.enemydata(row, k) = o.behaviour[k];
        // Only the last opponent has the magic bonus; the others leave the cell alone.
        if (o.setsmagicbonus) m.enemydata(row, enmagicbonus) = o.magicbonus;
        m.enemydata(row, enclass) = o.klass;
    }
}

}  // namespace data
