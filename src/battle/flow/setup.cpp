/*
 * Deals a fresh battle in a fixed order: player cards, draw piles, shuffle, opening hands, then
 * the first player. turn and playtick serve as loop counters on the way, so turn gets its real
 * value only from the random draw near the end. Setting modeturnstart last hands the battle to the
 * clock.
 */
#include "battle/flow/setup.h"

#include "battle/combat/placeunit.h"
#include "battle/rules/codes.h"

#include "battle/rules/piles.h"
#include "battle/view/board.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "platform/controls.h"
#include "runtime/random.h"

namespace battle {

void startbattle(Battle& b) {
    data::Module1& g = *b.g;
    const int owndeck = g.usedeck - 1;
    const int enemy = g.enemy;

    // The player cards: each side's owner comes from turn.
    b.turn = 0;
    placeunit(b, playerslot(0), g.deck(owndeck, 0));
    b.turn = 1;
    placeunit(b, playerslot(1), g.enemydeck(enemy, dkplayer));
    b.turn = 0;
    b.slotstate(playerslot(0), sscrystals) = 2;
    b.slotstate(playerslot(1), sscrystals) = 2;

    // Entry 0 of the player's deck is the player card, so pile place 0 takes entry 1 and place 49
    // entry 50.
    for (b.playtick = 0; b.playtick <= 49; ++b.playtick) {
        b.battledeck(0, b.playtick) = g.deck(owndeck, b.playtick + 1);
        b.battledeck(1, b.playtick) = g.enemydeck(enemy, dkfirstcard + b.playtick);
    }

    for (b.turn = 0; b.turn <= 1; ++b.turn) {
        shuffledeck(b, b.turn);
        for (int n = 0; n < 7; ++n) drawcard(b, b.turn);
        b.wt(b.turn) = 30;
    }

    // The loop leaves turn at 2, which is no side, so it is reset before drawing.
    b.turn = 0;
    drawfield(b);
    drawhand(b);

    // The first player is drawn after both hands, so the hands do not depend on it.
    b.turn = rt::RndInt(2);
    showmessage4(b, g.enemytext(enemy, 0), g.enemytext(enemy, b.turn == 1 ? 6 : 7), "", "");

    const int level = g.enemydata(enemy, enclass);
    // Written after the shuffle and the opening hands, so these cards lie at fixed places; the
    // cards there are overwritten.
    if (level == 7) {
        b.battledeck(1, 0) = 51;
        b.battledeck(1, 3) = 184;
        b.battledeck(1, 10) = 55;
        b.battledeck(1, 20) = 223;
    }

    b.cputurn = b.turn == 1 ? 1 : 0;
    for (platform::Control* c : ctl(b).command)
        if (c) c->Enabled(b.cputurn != 1);

    // The count stops at 20001.
    if (g.battlerecord(level, 0) <= 20000) g.battlerecord(level, 0) += 1;

    drawsetcards(b);
    b.mode = modeturnstart;
}

}  // namespace battle
