#include "battle/flow/turnstart.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/commands/commandbar.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/board.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"
#include "platform/controls.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

using ask::has;
using ask::maxhp;
using ask::scan;  // scanfield's answer: a flag or a count of the slot's neighbours

// Counters 1..99 drop by one; 0 (absent) and 100 or more (lasting) stay.
void countdown(I16& counter) {
    if (counter >= 1 && counter <= 99) counter -= 1;
}
// The same for every counter of a slot's row of a table (each cell written
// back, the lasting and absent ones as they were).
template <class Counters>
void countdownrow(Counters& t, int s) {
    I16* counter = &t(s, 0);  // the row's cells lie together, from its first
    for (int n = 0; n <= Counters::upper1; ++n) {
        const int v = counter[n];
        counter[n] = I16(v >= 1 && v <= 99 ? v - 1 : v);
    }
}

// The turn start of one slot, empty slots included.
void slotturnstart(Battle& b, int s) {
    // Ability 394 stores the HP it is missing as next turn's AT.  Both
    // questions are asked whatever the first answers.
    {
        const bool a394 = has(b, s, ab::lastditch);
        const int m = maxhp(b, s);
        if (a394 && b.unit(s, uhp) < m) b.atplus(s, plusnext) += m - b.unit(s, uhp);
    }

    const int before = maxhp(b, s);

    // Ability 611 (unless 275 keeps them) drops every held card but the accessory.
    if (has(b, s, ab::cursedbody) && !has(b, s, ab::maintenance)) {
        for (int col = uweapon; col <= uspecial; ++col) {
            if (col == uaccessory) continue;
            if (b.unit(s, col) > 0) {
                putcard(b, b.unit(s, col), b.unit(s, upileof(col)));
                b.unit(s, col) = 0;
            }
        }
    }
    // A costume (armour worn as きぐるみ装備) comes off.
    if (b.unit(s, umodeof(uarmour)) == emcostume) {
        putcard(b, b.unit(s, uarmour), b.unit(s, upileof(uarmour)));
        b.unit(s, uarmour) = 0;
        b.unit(s, umodeof(uarmour)) = 0;
        b.unit(s, upileof(uarmour)) = 0;
    }
    // A junction card goes back under its pile and the pile is shuffled.  The
    // pile code names the side here; the pile routines ignore any code that
    // is no side, so such a card is simply lost.
    if (b.unit(s, umodeof(uspecial)) == emjunction) {
        decktobottom(b, b.unit(s, uspecial), b.unit(s, upileof(uspecial)));
        shuffledeck(b, b.unit(s, upileof(uspecial)));
        b.unit(s, uspecial) = 0;
        b.unit(s, umodeof(uspecial)) = 0;
        b.unit(s, upileof(uspecial)) = 0;
    }

    // A MAX HP bonus that is gone costs that much HP.
    damageunit(b, s, before - maxhp(b, s));

    // The modifier rows move on: row 1 becomes row 0 and row 1 is empty.
    b.atplus(s, plusturn) = b.atplus(s, plusnext);
    b.atplus(s, plusnext) = 0;
    b.lvplus(s, plusturn) = b.lvplus(s, plusnext);
    b.lvplus(s, plusnext) = 0;
    if (b.hpplus(s, plusturn) > 0) damageunit(b, s, b.hpplus(s, plusturn));
    b.hpplus(s, plusturn) = b.hpplus(s, plusnext);
    b.hpplus(s, plusnext) = 0;

    b.slotstate(s, sscrystalgiven) = 0;

    // While レジスト holds, the other counters and the turns on the field
    // stand still; レジスト itself runs down either way.
    if (b.effect(s, efresist) == 0) {
        b.unit(s, uturns) += 1;
        countdownrow(b.ailment, s);
        countdownrow(b.effect, s);
        countdownrow(b.actstatus, s);
    }
    if (b.effect(s, efresist) > 0) b.effect(s, efresist) -= 1;
}

// Ability 614 of the leader: the magic cards of the graveyard go back into
// the draw pile, which is then shuffled.
void recyclemagic(Battle& b, int side) {
    for (int n = 0; n <= 99; ++n) b.hand(2, n) = 0;
    int moved = 0;
    int e = 0;
    while (e <= 99) {
        const int c = b.grave(side, e);
        const int sub = b.carddata(c, csubtype);
        if (c > 0 && b.carddata(c, ckind) == data::KindUse && sub >= 1 && sub <= 13) {
            b.hand(2, moved) = c;
            moved += 1;
            b.grave(side, e) = 0;
            packgrave(b, side);
            continue;  // the entry that moved up is examined next
        }
        e += 1;
    }
    int next = 0;
    for (int n = 0; n <= 99 && next < moved; ++n) {
        if (b.battledeck(side, n) == 0) {
            b.battledeck(side, n) = b.hand(2, next);
            next += 1;
        }
    }
    if (moved > 0) shuffledeck(b, side);
}

// The passive bonuses of one occupied slot, all in row 0 of the modifiers.
// Every condition is asked, whether or not the unit has its ability, as the
// type questions clear ng on the way.
void passive(Battle& b, int s) {
    auto both = [&](int at, int hp) {
        b.atplus(s, plusturn) += at;
        b.hpplus(s, plusturn) += hp;
    };
    {
        const bool c = scan(b, scanothertype, s, typeearth) == 1;
        if (has(b, s, ab::earthbond) && c) b.hpplus(s, plusturn) += 20;
    }
    {
        const bool c = scan(b, scanothertype, s, typefemale) == 1;
        if (has(b, s, ab::maidenbond) && c) b.hpplus(s, plusturn) += 10;
    }
    {
        const bool c = scan(b, scanotherdarkfemale, s, 0) == 1;
        if (has(b, s, ab::darkmaidenblessing) && c) {
            b.effect(s, efhaste) = 1;
            b.atplus(s, plusturn) += 10;
        }
    }
    {
        const bool c = scan(b, scanothertype, s, typewater) == 1;
        if (has(b, s, ab::waterbond) && c) b.atplus(s, plusturn) += 10;
    }
    {
        const bool c = scan(b, scanfieldtype, s, typemog) == 1;
        if ((has(b, s, ab::diggerfriends) || has(b, s, ab::mogfriend)) && c) both(10, 10);
    }
    {
        const bool c = scan(b, scanothertype, s, typesummoned) == 1;
        if (has(b, s, ab::summonbond) && c) both(10, 10);
    }
    {
        const bool c = ask::type(b, s, typefemale);
        if (has(b, s, ab::maidenpower) && c) both(10, 10);
    }
    for (int t = typefire; t <= typedark; ++t) {
        const bool c = scan(b, scanfoetype, s, t) == 1;
        if (has(b, s, ab::familymember(ab::firezeal, typefire, t)) && c) b.atplus(s, plusturn) += 20;
    }
    {
        const bool c = scan(b, scancountothername, s, scansorcerer) >= 1;
        if (has(b, s, ab::sorcererbond) && c) both(10, 10);
    }
    if (has(b, s, ab::dragonsoul)) {
        int dragons = 0;
        for (int side = 0; side <= 1; ++side)
            for (int n = 0; n <= 99; ++n)
                if (ask::cardtype(b, b.grave(side, n), typedragon)) dragons += 1;
        both(dragons / 2 * 5, dragons / 2 * 5);
    }
    if (has(b, s, ab::shapeshift)) {
        // Three distinct weaknesses; every other element is nullified.
        for (int e = elfire; e <= eldark; ++e) {
            b.effect(s, efweakelement(e)) = 0;
            b.effect(s, efnullelement(e)) = 0;
        }
        for (int n = 0; n < 3; ++n) {
            int r = 0;
            do { r = rt::RndInt(9); } while (b.effect(s, efweakelement(elfire + r)) != 0);
            b.effect(s, efweakelement(elfire + r)) = 1;
        }
        for (int e = elfire; e <= eldark; ++e)
            if (b.effect(s, efweakelement(e)) == 0) b.effect(s, efnullelement(e)) = 1;
    }
}

int unitsat(const Battle& b, int side) {
    int n = 0;
    for (int p = 0; p <= 4; ++p)
        if (b.unit(slotof(side, p), ucard) > 0) n += 1;
    return n;
}

}  // namespace

void turnstart(Battle& b) {
    const int side = b.turn;
    b.nodraw = 0;
    b.cputurn = side == 1 ? 1 : 0;
    for (int p = 0; p <= 5; ++p) b.declared(p) = 0;
    b.fromhand = 0;

    resetcommands(b);
    drawfield(b);
    drawhand(b);
    drawsetcards(b);

    b.turncount += 1;
    if (auto* label = dynamic_cast<platform::Label*>(ctl(b).Label1)) label->Caption("ターン" + rt::Str(b.turncount));

    b.actplayer = side;
    for (int n = gfturnfirst; n <= gfturnlast; ++n) b.gameflag(n) = 0;

    showphase(b, side == 0 ? "あなたのターンです" : "コンピューターのターン");

    if (b.turncount > 1 && side == 1)
        showmessage4(b, b.g->enemytext(b.g->enemy, 0), b.g->enemytext(b.g->enemy, 8), "", "");

    for (int s = 0; s <= 11; ++s) slotturnstart(b, s);

    for (int fs = 0; fs <= 1; ++fs)
        for (int n = 0; n <= 100; ++n) countdown(b.fieldeffect(fs, n));

    // The player card becomes active unless an ab::kingsleep of its side holds it.
    if (b.aura(side, auroyalsleep) == 0) b.unit(playerslot(side), uwait) = 0;

    for (int p = 0; p <= 4; ++p) {
        const int s = slotof(side, p);
        const int o = slotof(1 - side, p);
        if (has(b, s, ab::sloth) && b.unit(s, uwait) == 0) b.lvplus(s, pluslasting) -= 20;
        b.unit(s, uwait) = 0;
        if (has(b, o, ab::sleepless)) b.unit(o, uwait) = 0;
        if (b.actstatus(o, asalert) > 0) {
            b.unit(o, uwait) = 0;
            b.actstatus(o, asalert) = 0;
        }
        if (b.effect(s, efstop) > 0) b.unit(s, uwait) = 1;
    }

    b.mode = modedraw;
}

void turnincome(Battle& b) {
    data::Module1& g = *b.g;
    const int side = b.turn;
    const int leader = playerslot(side);

    // WT is kept through each side's first turn and lost at every later turn
    // start, unless the leader caps it instead or the computer keeps its WT.
    if (!(g.enemydata(g.enemy, enkeepwt) != 0 && b.cputurn == 1)) {
        if (has(b, leader, ab::wtsaving)) {
            if (b.wt(side) > 50) b.wt(side) = 50;
        } else if (b.turncount >= 3) {
            b.wt(side) = 0;
        }
    }

    if (g.enemydata(g.enemy, enautosacrifice) > 0 && b.cputurn == 1)
        b.sacrifice(side) = g.enemydata(g.enemy, enautosacrifice);

    for (int p = 0; p <= 4; ++p) {
        const int s = slotof(side, p);
        if (b.slotstate(s, ssaway) == 0 && !has(b, s, ab::crystaldiscord))
            b.wt(side) += b.slotstate(s, sscrystals) * 5 * (1 + (has(b, s, ab::crystalchild) ? 1 : 0));
        if (b.unit(s, ucard) == 0 && b.slotstate(s, sscrystals) > 0) b.slotstate(s, sscrystals) -= 1;
        if (has(b, s, ab::wtgenerate)) b.wt(side) += 5;
    }
    if (b.slotstate(leader, ssaway) == 0) b.wt(side) += b.slotstate(leader, sscrystals) * 10;

    if (has(b, leader, ab::magicloop)) recyclemagic(b, side);

    if (b.fieldeffect(side, fenodraw) == 0 && b.turncount > 1) {
        playsound(b, 4);
        drawcard(b, side);
    }

    drawfield(b);
    drawhand(b);
    b.mode = modepassive;
}

void turnpassive(Battle& b) {
    const int side = b.turn;
    for (int s = 0; s <= 11; ++s)
        if (b.unit(s, ucard) > 0) passive(b, s);

    const int foes = unitsat(b, 1 - side);
    const int own = unitsat(b, side);

    for (int s = slotof(side, 0); s <= playerslot(side); ++s) {
        if (b.unit(s, ucard) > 0 && has(b, s, ab::decline)) b.atplus(s, pluslasting) -= 10;
        if (has(b, s, ab::outnumbered)) b.atplus(s, plusturn) += (5 - foes) * 10;
    }
    // Aging takes 5 AT and 5 LV at each turn start of the aged unit's opponent.
    for (int s = slotof(1 - side, 0); s <= playerslot(1 - side); ++s) {
        if (b.ailment(s, alaging) > 0) {
            b.atplus(s, pluslasting) -= 5;
            b.lvplus(s, pluslasting) -= 5;
        }
        if (has(b, s, ab::outnumbered)) b.atplus(s, plusturn) += (5 - own) * 10;
    }

    // Natural recovery: the units of places 0..4 are healed to full, unless
    // ab::noregen or 猛毒 stops it.  Player cards are not healed this way.
    for (int p = 0; p <= 4; ++p) {
        for (int fs = 0; fs <= 1; ++fs) {
            const int s = slotof(fs, p);
            const int m = maxhp(b, s);
            if (b.unit(s, uhp) < m && !has(b, s, ab::noregen) && b.ailment(s, alvenom) == 0) b.unit(s, uhp) = m;
        }
    }

    b.unitcursor = 0;
    b.effectstep = 0;
    b.mode = modeupkeep;
}

}  // namespace battle
