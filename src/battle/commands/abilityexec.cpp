/*
 * Takes an ability use from the chosen unit to the start of its action, with all state passed
 * through Battle. execuser begins from a hand card: it enters the unit and the card's effect as
 * the acting pair. execability takes the target from selslot, charges the cost, lets the other
 * side answer a spell, then stores the ability in declared, opens a pick list or starts the
 * action. For target code 90 it leaves cost and start to execsecond, which adds one more slot.
 * fromhand stays set until the card is discarded, and that happens only where the cost is charged.
 */
#include "battle/commands/abilityexec.h"

#include "battle/combat/action.h"
#include "battle/combat/death.h"
#include "battle/commands/abilitymenu.h"
#include "battle/commands/checkability.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/itemtargets.h"
#include "battle/commands/looks.h"
#include "battle/commands/oneof.h"
#include "battle/commands/picklist.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/view/board.h"
#include "battle/view/message.h"

namespace battle {

namespace {

// The hand card whose ability is in use goes to the own graveyard.
void discardfromhand(Battle& b) {
    const int T = b.turn;
    // The card must reach the pile before its hand place is zeroed, as that place is where its
    // number is read from.
    putcard(b, b.hand(T, b.selhand), T);
    b.hand(T, b.selhand) = 0;
    b.fromhand = 0;
    packhand(b, T);
    b.gameflag(gfcardused) = 1;
}

// A card held in the special column that the ability used up.
void usedupspecial(Battle& b, int U, int A) {
    auto clear = [&] {
        b.unit(U, uspecial) = 0;
        b.unit(U, umodeof(uspecial)) = 0;
        b.unit(U, upileof(uspecial)) = 0;
    };
    // Where the card goes depends on how it is held: the pile stored with it for emstock, the pile
    // of the side not on turn for emlearning, pile 6 for emunitcopy. The column is read again
    // before each test, so after clear X is 0 and the later tests fail.
    int X = b.unit(U, uspecial);
    if (X > 0 && A == b.carddata(X, cspecial) && b.unit(U, umodeof(uspecial)) == emstock) {
        putcard(b, X, b.unit(U, upileof(uspecial)));
        clear();
    }
    X = b.unit(U, uspecial);
    if (X > 0 && (A == b.carddata(X, cability2) || A == b.carddata(X, cability1)) &&
        b.unit(U, umodeof(uspecial)) == emlearning) {
        putcard(b, X, 1 - b.turn);
        clear();
    }
    X = b.unit(U, uspecial);
    if (X > 0 && (A == b.carddata(X, cability2) || A == b.carddata(X, cability1)) &&
        b.unit(U, umodeof(uspecial)) == emunitcopy) {
        putcard(b, X, 6);
        clear();
    }
}

// nopay means two things in execability: up to the cost lines it waives the cost, while here,
// after them, it only holds back beginaction.
void openpicker(Battle& b, bool& nopay) {
    b.mode = modepick;
    picklist(b);
    nopay = true;
}

}  // namespace

void execuser(Battle& b) {
    const int T = b.turn;
    const int C = b.hand(T, b.selhand);
    b.fromhand = 1;
    setcommands(b);
    markitemtargets(b, C);
    framecard(b, b.selslot, kFrameRed);
    // An unmarked slot ends here with its frame drawn and fromhand still 1, but with the mode and
    // the acting pair untouched.
    if (b.target(b.selslot) != 1) return;
    b.mode = modeability;
    b.actplayer = T;
    b.actslot(T) = b.selslot;
    b.actability(T) = b.carddata(C, ceffect);
    b.useability = b.actability(T);
    const int code = ask::targetcode(b, b.actability(T));
    checkability(b, b.selslot, code);
    shortenmessage(b);
    showability(b, b.actslot(T), b.actability(T));
    // With code 30 the chosen unit's own slot is clicked at once, unless costnotice reports
    // something.
    if (code == 30 && !costnotice(b)) card_Click(b, b.selslot);
}

void execability(Battle& b) {
    const int T = b.turn;
    const int A = b.actability(T);
    const int U = b.actslot(T);

    b.gameflag(gfacted) = 1;
    b.actslot(1 - T) = b.selslot;
    b.useability = A;
    if (b.abilitydata(A, abtiming) == timingcrystal) b.slotstate(U, sscrystalgiven) = 1;
    // The two abilities draw on different stores: stardust takes 3 crystals from the player's
    // slot, crystalcannon 3 from the unit's own.
    if (A == ab::stardust) b.slotstate(playerslot(T), sscrystals) -= 3;
    if (A == ab::crystalcannon) b.slotstate(U, sscrystals) -= 3;

    bool nopay = false;
    if (ask::targetcode(b, A) == 90) {
        b.mode = modetarget;
        setcommands(b);
        drawfield(b);
        b.useability = A;
        checkability(b, U, 90);
        nopay = true;
    }

    int W = b.abilitydata(b.useability, abwt);
    if (ask::magic(b, A) && ask::has(b, U, ab::thriftycast) && !ask::has(b, U, ab::magicfocus) &&
        !ask::has(b, U, ab::doublecast)) {
        if (b.abilitydata(A, absacrifice) == 0) {
            // The flat 10 replaces the table's WT. magicfocus excludes this case, so the doubling
            // below works on the table value: 30 becomes 60.
            W = 10;
        } else {
            nopay = true;
        }
    }
    const bool doubled =
        ask::magic(b, b.useability) && ask::targetcode(b, b.useability) == 31 && ask::has(b, U, ab::magicfocus);
    if (doubled) W = rt::narrow16(W * 2);
    if (!nopay) b.wt(T) -= W;

    int P = b.abilitydata(b.useability, absacrifice);
    if (doubled) P = rt::narrow16(P * 2);
    if (!nopay && P > 0) {
        b.sacrifice(T) -= P;
        // The sacrificed card is noted in the flag first, because the next line clears its record.
        b.gameflag(gfsacrificedcard) = b.sacrificed(T);
        b.sacrificed(T) = 0;
    }
    if (!nopay && b.fromhand > 0) discardfromhand(b);
    // Added after any doubling, so the gain stays 10: a doubled 30 costs 50 net, and a thriftycast
    // spell at the flat 10 costs nothing.
    if (ask::magic(b, b.useability) && ask::has(b, U, ab::magiccycle)) b.wt(T) += 10;
    b.abilityswap = b.useability;

    if (ask::magic(b, A)) {
        for (int p = 0; p <= 4; ++p) {
            const int s = slotof(1 - b.actplayer, p);
            if (b.slotstate(s, ssaway) != 1) continue;
            // Reset before each respond, so that a 1 can only come from this unit's answer.
            b.ng = 0;
            respond(b, s, ab::spellsealsword);
            if (b.ng == 1) {
                // The answer voids the spell: its own action starts instead.
                b.useability = 0;
                nopay = false;
                break;
            }
        }
    }

    // Tests A, not useability, which is 0 after a voided spell: the held card is used up even
    // then.
    usedupspecial(b, U, A);

    const int place = U - slotof(T, 0);
    if (ask::targetcode(b, A) == 31 && b.actslot(1 - T) == playerslot(1 - T)) {
        // declared must take the ability before useability becomes declare, which is what the
        // action then runs.
        b.declared(place) = b.useability;
        showmessage(b, "魔法を充填！！");
        b.useability = ab::declare;
        b.actability(T) = ab::declare;
    }
    // Reads the timing of actability(T), so after the charge above it is declare's row that is
    // tested, not the spell's.
    if (b.abilitydata(b.actability(T), abtiming) == timingattack) {
        b.declared(place) = b.useability;
        showmessage(b, "アタックアビリティを使用した！！");
        b.useability = ab::declare;
        b.actability(T) = ab::declare;
    }

    const int use = b.useability;
    const int actor = b.actslot(b.actplayer);
    if (oneof(use, {ab::deathwhisper, ab::undeadbanish, ab::ascensionbell})) {
        if (b.selslot == playerslot(0) || b.selslot == playerslot(1)) {
            b.unit(actor, uwait) = 1;
            openpicker(b, nopay);
        }
        // Must follow the branch above, since it takes back the wait just set there: a doublecast
        // unit is left with uwait 0 after a spell of this group.
        if (ask::has(b, actor, ab::doublecast) && ask::magic(b, use)) b.unit(actor, uwait) = 0;
    } else if (oneof(use, {ab::viewgraveyard, ab::earthreturn, ab::peek, ab::magicslot, ab::costume, ab::itemslot,
                           ab::unite, ab::unitslot, ab::peel, ab::graverob, ab::waterreturn})) {
        openpicker(b, nopay);
    } else if (oneof(use, {ab::birdwhistle,     ab::dragonwhistle,  ab::elixirguide, ab::soulcall,
                           ab::foresight,       ab::equipseize,     ab::grimoirebet, ab::weaponsearch,
                           ab::soulfeast,       ab::swapsummon,     ab::callfriend,  ab::soulswap,
                           ab::souldevour,      ab::choiceoftwo,    ab::stealequip,  ab::undeadcall,
                           ab::soulinheritance, ab::magicsword,     ab::onioncall,   ab::voidsummon,
                           ab::summoncircle,    ab::toolsearch,     ab::fatecontrol, ab::fatediscard,
                           ab::grantmagicsword, ab::companionscall, ab::maidencall,  ab::underworldreturn,
                           ab::monstersearch,   ab::treasurehunt,   ab::rebirth,     ab::holyswordsearch,
                           ab::greatsummon,     ab::soulcollect})) {
        b.unit(actor, uwait) = 1;
        openpicker(b, nopay);
    }

    if (!nopay) {
        b.mode = modemain;
        beginaction(b);
    }
}

void execsecond(Battle& b) {
    const int T = b.turn;
    // Slot 2 holds the second target, so the first one, in actslot(1 - T), is kept.
    b.actslot(2) = b.selslot;
    b.wt(T) -= b.abilitydata(b.useability, abwt);
    if (b.abilitydata(b.useability, absacrifice) > 0) {
        b.sacrifice(T) -= b.abilitydata(b.useability, absacrifice);
        b.sacrificed(T) = 0;
    }
    if (b.fromhand > 0) discardfromhand(b);
    b.mode = modemain;
    beginaction(b);
}

}  // namespace battle
