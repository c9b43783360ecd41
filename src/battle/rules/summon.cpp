/*
 * Decides whether a side may put a card into play and leaves the answer in ng and refusecode. The
 * cost cells in gameflag are cleared first, then a special summon writes its surcharges and
 * condition there, and the later tests read them back. Each failing test overwrites refusecode, so
 * the order of the tests decides which reason survives.
 */
#include "battle/rules/summon.h"

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"

namespace battle {

namespace {

// Whether the side's draw pile holds the card.
bool indeck(const Battle& b, int side, int card) {
    for (int p = 0; p <= 99; ++p)
        if (b.battledeck(side, p) == card) return true;
    return false;
}

// The extra costs and the condition of a special summon.
void specialcosts(Battle& b, int card, int side) {
    I16& wt = b.gameflag(gfextrawt);
    I16& sac = b.gameflag(gfextrasacrifice);
    // Only raises the flag; summoncheck turns it into a refusal after the element test.
    auto needs = [&](int wanted) {
        if (!indeck(b, b.turn, wanted)) b.gameflag(gfconditionfails) = 1;
    };
    switch (static_cast<int>(b.gameflag(gfspecialability))) {
        case ab::quicksummon:
            wt = -20;
            sac = 1;
            break;
        case ab::shadowsummon: wt = -20; break;
        case ab::hastysummon:
            wt = -10;
            sac = 1;
            break;
        case ab::sacrificesummon: sac = 3; break;
        case ab::ambushsummon: wt = 10; break;
        case ab::berserksummon: wt = 20; break;
        case ab::allforcesummon:
            // Adds 25 for each occupied place whose unit has no wait, so three such units make 75;
            // the sum relies on the cell having been cleared beforehand.
            for (int place = 0; place <= 4; ++place) {
                const int s = slotof(side, place);
                if (b.unit(s, ucard) != 0 && b.unit(s, uwait) == 0) wt += 25;
            }
            break;
        case ab::doublesummon: wt = 10; break;
        case ab::callsummon:
            wt = 20;
            sac = 1;
            needs(200);
            break;
        case ab::twinsummon:
            // The surcharge equals the card's own LV, so the WT test asks double: LV 30 needs 60.
            wt = b.carddata(card, clv);
            needs(card);
            break;
        case ab::intimidatesummon: wt = 20; break;
        case ab::bondsummon:
            wt = 20;
            sac = 1;
            needs(431);
            break;
        case ab::allsacrificesummon: sac = b.sacrifice(b.turn); break;
        case ab::spellsummon: wt = 10; break;
        case ab::spellhastysummon:
            wt = 20;
            sac = 1;
            break;
        default: break;
    }
}

}  // namespace

void summoncheck(Battle& b, int card, int side) {
    if (card == 0) {
        b.ng = 1;
        return;
    }
    for (int w = gfcostfirst; w <= gfcostlast; ++w) b.gameflag(w) = 0;
    if (b.gameflag(gfspecialability) > 0) specialcosts(b, card, side);

    // Kept in a local because the type queries write ng themselves; ng is set only once they are
    // done.
    bool failed = false;
    for (int c = cneedfire; c <= cneeddark; ++c) {
        int count = 0;
        for (int place = 0; place <= 4; ++place) {
            const int s = slotof(side, place);
            if (b.slotstate(s, ssaway) != 0) continue;
            // A unit counts towards every element it answers to, so one unit can help meet several
            // needs.
            if (ask::type(b, s, c - cneed + typefire)) ++count;
        }
        const bool free = ask::has(b, playerslot(side), ab::elementtranscend);
        if (count < b.carddata(card, c) && !free) {
            failed = true;
            b.refusecode = srelements;
        }
    }
    b.ng = failed ? 1 : 0;

    // Lifts only an element refusal, as the tests below can still set ng again. refusecode may
    // keep srelements, so it means something only while ng is 1.
    if (b.g->enemydata(b.g->enemy, 2) == 1 && b.cputurn == 1) b.ng = 0;
    if (b.gameflag(gfsummoned) == 2) {
        b.ng = 1;
        b.refusecode = srnomore;
    }
    if (b.gameflag(gfconditionfails) == 1) {
        b.ng = 1;
        b.refusecode = srspecialcondition;
    }
    if (rt::narrow16(b.carddata(card, csacrifice) + b.gameflag(gfextrasacrifice)) > b.sacrifice(side)) {
        b.ng = 1;
        b.refusecode = srsacrifice;
    }
    // An exact match passes: LV 30 with a surcharge of -20 needs 10 WT.
    if (b.gameflag(gffreesummon) == 0 && rt::narrow16(b.carddata(card, clv) + b.gameflag(gfextrawt)) > b.wt(side)) {
        b.ng = 1;
        b.refusecode = b.gameflag(gfspecialability) > 0 ? srspecialwt : srwt;
    }
}

}  // namespace battle
