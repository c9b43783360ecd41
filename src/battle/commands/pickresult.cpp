/*
 * Carries out the choice made in the card picker. The chosen card is read from row T at selhand,
 * and the ability in use decides where it leaves from, where it goes and what is paid. Until the
 * end the real hand is row 2, so branches add and remove hand cards there; then row 2 is copied
 * back over row T, which also discards the remaining candidates. Units left without HP die after
 * that, and the collected lines are shown. A selhand outside 0..7 means nothing was chosen, yet
 * some abilities still shuffle or claim their price.
 */
#include "battle/commands/pickresult.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/combat/placeunit.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/oneof.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/chance.h"
#include "battle/rules/codes.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "battle/view/message.h"

namespace battle {

namespace {

// The context of one pick, shared by the helpers below. The methods are const but change the
// battle through the reference b. The four entries of L are message lines that helpers fill in; an
// entry nobody sets stays empty.
struct Picked {
    Battle& b;
    int T;  // turn
    int C;  // the chosen card
    bool chosen;
    std::string L[4];

    const std::string& name(int card) const { return b.g->cardtext(card, 0); }
    bool has(int slot, int ability) const { return ask::has(b, slot, ability); }
    int maxhp(int slot) const { return ask::maxhp(b, slot); }
    int lv(int slot) const { return ask::lv(b, slot); }
    // HP follows a change of MAX HP that began at m.
    void followhp(int slot, int m) const { damageunit(b, slot, m - maxhp(slot)); }

    // Into the real hand (hand row 2) at its first free position.
    void tohand(int card) const {
        // Takes the first gap, so the order of the other cards does not change. If all 100
        // positions are filled, the card is not added.
        for (int p = 0; p <= 99; ++p) {
            if (b.hand(2, p) == 0) {
                b.hand(2, p) = card;
                return;
            }
        }
    }
    void fromgrave(int side, int card) const {
        for (int p = 0; p <= 99; ++p) {
            // Only the first copy is removed, and packing closes the gap. A card that is not found
            // changes nothing.
            if (b.grave(side, p) == card) {
                b.grave(side, p) = 0;
                packgrave(b, side);
                return;
            }
        }
    }
    void fromdeck(int side, int card, int last = 99) const {
        // last limits how deep the search goes; a copy below it stays in the deck.
        for (int p = 0; p <= last; ++p) {
            if (b.battledeck(side, p) == card) {
                b.battledeck(side, p) = 0;
                packdeck(b, side);
                return;
            }
        }
    }
    // Out of the real hand: the later cards move up one place.
    void fromrealhand(int card) const {
        for (int p = 0; p <= 49; ++p) {
            if (b.hand(2, p) != card) continue;
            // With the card at position 3, positions 4..49 move to 3..48 and 49 is emptied.
            // Stopping at the first match keeps further copies in the hand.
            for (int q = p; q <= 48; ++q) b.hand(2, q) = b.hand(2, q + 1);
            b.hand(2, 49) = 0;
            return;
        }
    }
    void topcardgone() const {
        b.battledeck(T, 0) = 0;
        packdeck(b, T);
    }
    void hold(int slot, int card, int mode, int owner) const {
        // Card, mode and pile belong together and are set as one. The mode tells in what role the
        // card is held, and the pile is what putcard is given when equipment is sent away.
        // Whatever the special column held before is overwritten.
        b.unit(slot, uspecial) = card;
        b.unit(slot, umodeof(uspecial)) = mode;
        b.unit(slot, upileof(uspecial)) = owner;
    }
};

void fromowndeck(Picked& k, int U, int use) {
    if (k.chosen) {
        Battle& b = k.b;
        // The price of these searches is the user's whole current LV: a unit of LV 30 gets -30 on
        // this modifier. A cancelled pick costs nothing.
        if (oneof(use, {ab::birdwhistle, ab::dragonwhistle, ab::weaponsearch, ab::undeadcall, ab::maidencall}))
            b.lvplus(U, ab::decoyblow) -= k.lv(U);
        if (use == ab::holyswordsearch) b.lvplus(U, pluslasting) -= 10;
        bool failed = false;
        if (use == ab::grimoirebet && !k.has(U, ab::certain)) {
            int percent = 50;
            // Only a roll result of 1 counts as success. A user with certain skips the roll and
            // cannot fail.
            int r = 0;
            rollchance(b, percent, r);
            failed = r != 1;
        }
        if (failed) {
            putcard(b, k.C, k.T);
        } else {
            k.tohand(k.C);
        }
        // The card leaves the deck in both cases, as it has just been put in the hand or handed to
        // putcard.
        k.fromdeck(k.T, k.C);
        k.L[0] = failed ? "カードを手札に加えようとしたが　失敗した！" : k.name(k.C) + "をデッキから手札に加えた";
    }
    // Outside the test for a choice, so the user falls even when the pick was cancelled. HP 0 is
    // enough here, because pickresult runs unitdeath on such units at the end.
    if (use == ab::callfriend || use == ab::summoncircle) {
        k.L[1] = "アビリティを使用したユニットは戦闘不能！";
        k.b.unit(U, uhp) = 0;
    }
    // Done on a cancelled pick too, since the player has seen cards of the deck.
    shuffledeck(k.b, k.T);
}

void steal(Picked& k, int A, int Tg) {
    Battle& b = k.b;
    if (k.has(Tg, ab::maintenance)) {
        k.L[0] = "アビリティ・メンテナンスの効果で盗めなかった！";
        return;
    }
    if (!k.chosen) return;
    int col = 0;
    // The first column holding the card wins, which settles the case of two equal cards on one
    // unit.
    for (int c = uweapon; c <= uaccessory && col == 0; ++c)
        if (b.unit(Tg, c) == k.C) col = c;
    if (col == 0) return;
    const int s = b.carddata(k.C, cslot);
    // The card goes where equipping it would put it: the picker only offers
    // what the thief could equip, and a second weapon under ab::dualwield is
    // let through because it takes the empty armour column.
    int to = heldcolumn(s);
    if (s == 1 && b.unit(A, uweapon) != 0 && k.has(A, ab::dualwield) && b.unit(A, uarmour) == 0) to = uarmour;
    // Both MAX HP values are taken before any equipment moves, since followhp needs the old value.
    // If the loss lowers the target from 40 to 30, it takes 10 damage; a thief rising from 30 to
    // 40 passes -10 to damageunit.
    const int mt = k.maxhp(Tg);
    const int ma = k.maxhp(A);
    b.unit(A, to) = k.C;
    // Mode and pile travel with the card, so it still belongs to its former pile after changing
    // hands.
    b.unit(A, umodeof(to)) = b.unit(Tg, umodeof(col));
    b.unit(A, upileof(to)) = b.unit(Tg, upileof(col));
    b.unit(Tg, col) = 0;
    k.L[0] = k.name(k.C) + "を奪って装備した！";
    k.followhp(Tg, mt);
    k.followhp(A, ma);
}

void breakequipment(Picked& k, int Tg) {
    Battle& b = k.b;
    if (k.has(Tg, ab::maintenance)) {
        k.L[0] = "アビリティ・メンテナンスの効果で盗めなかった！";
        return;
    }
    // Candidates stand at the positions of the columns 9..13.
    if (!k.chosen || b.selhand > 4) return;
    // Undoes the layout of picklist: position 0 is column 9 and position 4 is column 13. That is
    // why positions above 4 were turned away.
    const int col = uweapon + b.selhand;
    const int m = k.maxhp(Tg);
    // Must come before the columns are cleared, because the pile to send the card to is read from
    // one of them.
    putcard(b, k.C, b.unit(Tg, upileof(col)));
    b.unit(Tg, col) = 0;
    b.unit(Tg, umodeof(col)) = 0;
    b.unit(Tg, upileof(col)) = 0;
    k.L[0] = k.name(k.C) + "を墓地へ送った！！";
    k.followhp(Tg, m);
}

void slot(Picked& k, int A, int U, int use) {
    Battle& b = k.b;
    if (!k.chosen) {
        k.L[0] = "スロットをキャンセル！";
    } else {
        const int m = k.maxhp(A);
        const int kind = b.carddata(k.C, ckind);
        const int sub = b.carddata(k.C, csubtype);
        // Shared by the magic and item slots. The card goes from the top of the deck into the
        // user's special column, where it would replace a card already held.
        auto stock = [&] {
            k.hold(U, k.C, emstock, k.T);
            k.L[0] = k.name(k.C) + "を使い捨てアイテムとして装備した！";
            k.topcardgone();
        };
        if (use == ab::magicslot) {
            // All magic subtypes except 9 succeed. A failed slot leaves the card on the deck, to
            // be shuffled in below.
            if (kind == data::KindUse && sub >= 1 && sub <= 13 && sub != 9) {
                stock();
            } else if (kind == data::KindUse) {
                k.L[0] = "スロット失敗！";
            }
        } else if (use == ab::itemslot) {
            if (kind == data::KindUse && sub == 0) {
                stock();
            } else if (kind == data::KindUse) {
                k.L[0] = "スロット失敗！";
            }
        } else if (kind == data::KindCharacter || kind == data::KindMonster) {
            k.hold(U, k.C, emjunction, k.T);
            k.L[0] = k.name(k.C) + "をジャンクションした！";
            k.topcardgone();
        } else {
            k.L[0] = "スロット失敗！";
        }
        k.followhp(A, m);
    }
    // The hand is put back before the shuffle, ahead of the general copy in pickresult, which then
    // repeats it with the same cards. From here on row T no longer holds the candidate; k.C was
    // read earlier.
    for (int p = 0; p <= 99; ++p) b.hand(k.T, p) = b.hand(2, p);
    shuffledeck(b, k.T);
}

void fromrealhand(Picked& k, int A, int U, int use) {
    if (!k.chosen) return;
    Battle& b = k.b;
    const int m = k.maxhp(A);
    k.fromrealhand(k.C);
    const std::string& name = k.name(k.C);
    if (use == ab::costume) {
        // Costume and unite cost the card's LV in WT, while the magic swords in the last branch
        // pay the WT and sacrifice of the card's own ability. picklist has already tested these
        // amounts.
        b.wt(k.T) -= b.carddata(k.C, clv);
        // The costume takes the armour column rather than the special one, with its own mode to
        // tell it from real armour.
        b.unit(U, uarmour) = k.C;
        b.unit(U, umodeof(uarmour)) = emcostume;
        b.unit(U, upileof(uarmour)) = k.T;
        k.L[0] = name + "をきぐるみとして装備した！！";
    } else if (use == ab::unite) {
        b.wt(k.T) -= b.carddata(k.C, clv);
        k.hold(U, k.C, emjunction, k.T);
        k.L[0] = name + "がジャンクションされた！！";
    } else {
        const int effect = b.carddata(k.C, ceffect);
        b.wt(k.T) -= b.abilitydata(effect, abwt);
        b.sacrifice(k.T) -= b.abilitydata(effect, absacrifice);
        k.hold(U, k.C, emmagicsword, k.T);
        k.L[0] = "魔法剣・" + name + "を装備！！";
    }
    k.followhp(A, m);
}

void reorder(Picked& k, int use) {
    Battle& b = k.b;
    const int g = b.gameflag(gfpickside);
    if (k.chosen && b.selhand <= 2) {
        packdeck(b, g);
        // Moves the cards above the chosen one down by one, leaving the top free. From A, B, C the
        // choice of B gives B, A, C under fatecontrol, and the choice of C gives C, A, B. At
        // position 0 nothing has to move.
        if (b.selhand == 1) {
            b.battledeck(g, 1) = b.battledeck(g, 0);
        } else if (b.selhand == 2) {
            // Position 2 must be filled before position 1, otherwise A would end up in both.
            b.battledeck(g, 2) = b.battledeck(g, 1);
            b.battledeck(g, 1) = b.battledeck(g, 0);
        }
        if (use == ab::fatecontrol) {
            b.battledeck(g, 0) = k.C;
            k.L[0] = "選んだカードをデッキの１番上に移動させた！";
        } else {
            putcard(b, k.C, g);
            // The top place is emptied and packed away: discarding B from A, B, C leaves A, C.
            b.battledeck(g, 0) = 0;
            packdeck(b, g);
            k.L[0] = "選んだカードを墓地に送った！";
        }
    }
    b.gameflag(gfpickside) = 0;
}

void newunit(Picked& k, int use) {
    Battle& b = k.b;
    // This one card is refused before anything is paid, cleared or removed from a pile.
    if (k.name(k.C) == "オメガ") {
        k.L[0] = "フィールドに召喚しようとしたが失敗した！";
        return;
    }
    if (!k.chosen) return;
    // The unit to be replaced stands in the other side's act slot entry. Copying that entry makes
    // its slot the acting one for the placement and for whatever reads actslot afterwards.
    b.actslot(k.T) = b.actslot(1 - k.T);
    const int U = b.actslot(k.T);
    // The old unit's name is kept now, because its row is zeroed before the last message line is
    // made.
    const std::string O = k.name(b.unit(U, ucard));
    switch (use) {
        case ab::soulswap: k.L[0] = O + "は死者の踊りを踊った！！"; break;
        case ab::swapsummon: k.L[0] = O + "は転生の炎に包まれた！！"; break;
        case ab::voidsummon: k.L[0] = O + "は召喚の扉を開いた！！"; break;
        case ab::underworldreturn: k.L[0] = O + "はカエルの姿から生まれ変わった！！"; break;
        case ab::rebirth: k.L[0] = "カエルを変化させた！！"; break;
        default:  // 591
            k.L[0] = O + "の殻が割れた！！";
            b.wt(k.T) -= b.carddata(k.C, clv);
            if (b.carddata(k.C, csacrifice) > 0) {
                b.sacrifice(k.T) -= b.carddata(k.C, csacrifice);
                b.sacrificed(k.T) = 0;
            }
            break;
    }
    // Both flags are raised only around placeunit and cleared right after it, so they do not
    // affect a later, ordinary summon.
    if (use != ab::greatsummon) b.gameflag(gfspecialsummon) = 1;
    if (use == ab::voidsummon) b.gameflag(gfpickside) = 1;
    k.L[2] = O + "は装備アイテムと共に消滅した！！";
    // Row, statuses and modifiers are all wiped before placing, so equipment, ailments and bonuses
    // of the old unit do not pass to the new one.
    for (int c = 0; c <= 25; ++c) b.unit(U, c) = 0;
    clearstatuses(b, U);
    clearmodifiers(b, U);
    placeunit(b, U, k.C);
    b.gameflag(gfspecialsummon) = 0;
    b.gameflag(gfpickside) = 0;
    // These two abilities listed cards of the real hand, the others cards of the own graveyard, so
    // the card is removed from where it was listed.
    if (use == ab::voidsummon || use == ab::greatsummon) {
        for (int p = 0; p <= 99; ++p) {
            if (b.hand(2, p) == k.C) {
                b.hand(2, p) = 0;
                packhand(b, 2);
                break;
            }
        }
    } else {
        k.fromgrave(k.T, k.C);
    }
    k.L[1] = k.name(b.unit(U, ucard)) + "をフィールドに召喚した！";
}

}  // namespace

void pickresult(Battle& b) {
    const int T = b.turn;
    // C is copied now because row T is overwritten before the function ends.
    Picked k{b, T, b.hand(T, b.selhand), b.selhand >= 0 && b.selhand <= 7, {}};
    const int use = b.useability;
    const int U = b.actslot(T);
    const int A = b.actslot(b.actplayer);
    const int Tg = b.actslot(1 - b.actplayer);

    if (oneof(use, {ab::deathwhisper, ab::undeadbanish, ab::ascensionbell, ab::soulcall, ab::soulinheritance})) {
        if (k.chosen) {
            k.tohand(k.C);
            k.fromgrave(T, k.C);
            k.L[0] = k.name(k.C) + "を墓地から手札に加えた";
        }
    } else if (oneof(use, {ab::birdwhistle, ab::dragonwhistle, ab::elixirguide, ab::grimoirebet, ab::weaponsearch,
                           ab::callfriend, ab::undeadcall, ab::onioncall, ab::summoncircle, ab::companionscall,
                           ab::maidencall, ab::holyswordsearch})) {
        fromowndeck(k, U, use);
    } else if (use == ab::equipseize) {
        steal(k, A, Tg);
    } else if (use == ab::stealequip || use == ab::peel) {
        breakequipment(k, Tg);
    } else if (use == ab::soulfeast || use == ab::souldevour) {
        if (k.chosen) {
            // The card comes from the opponent's graveyard, and its LV is paid in WT in both
            // cases. The two abilities differ in mode and in pile code: one marks the card as
            // removed, the other adds the opponent's side, for example pilegravequiet + 1 when T
            // is 0.
            k.fromgrave(1 - T, k.C);
            b.wt(T) -= b.carddata(k.C, clv);
            if (use == ab::soulfeast) {
                k.hold(U, k.C, emlearning, pileremoved);
                k.L[0] = k.name(k.C) + "のアビリティをラーニング！！";
            } else {
                k.hold(U, k.C, emlearnedunit, pilegravequiet + 1 - T);
                k.L[0] = k.name(k.C) + "のアビリティを身につけた！！";
            }
        }
    } else if (use == ab::choiceoftwo) {
        if (k.chosen) {
            // Only the chosen card is copied to row 2. The other one exists only in row T and
            // vanishes when the real hand is copied back.
            k.tohand(k.C);
            k.fromdeck(T, k.C, 49);
            k.L[0] = "カード１枚をドロー　もう１枚は消滅した";
        }
        shuffledeck(b, T);
    } else if (use == ab::magicslot || use == ab::itemslot || use == ab::unitslot) {
        slot(k, A, U, use);
    } else if (oneof(use, {ab::costume, ab::unite, ab::magicsword, ab::grantmagicsword})) {
        fromrealhand(k, A, U, use);
    } else if (use == ab::toolsearch) {
        if (k.chosen) {
            // The price is the user's current LV and is due even if the chosen position was empty,
            // which is the failure case below.
            b.lvplus(U, pluslasting) -= k.lv(U);
            if (k.C == 0) {
                k.L[0] = "カードを手札に加えようとしたが　失敗した！";
            } else {
                k.hold(U, k.C, emstored, T);
                k.L[0] = k.name(k.C) + "を保管した！";
                k.fromdeck(T, k.C);
            }
        }
        shuffledeck(b, T);
    } else if (use == ab::fatecontrol || use == ab::fatediscard) {
        reorder(k, use);
    } else if (oneof(use, {ab::earthreturn, ab::graverob, ab::waterreturn})) {
        // graverob may have listed either graveyard, so its side comes from gfpickside; the two
        // others always use the own one. The card is removed without going to another pile.
        const int g = use == ab::graverob ? static_cast<int>(b.gameflag(gfpickside)) : T;
        if (k.chosen) {
            k.fromgrave(g, k.C);
            if (use == ab::waterreturn) {
                b.effect(A, efattackelement(elearth)) = 1;
                b.atplus(A, plusturn) += 10;
                k.L[0] = k.name(k.C) + "の魂を継承した！";
            } else if (use == ab::graverob) {
                k.L[0] = k.name(k.C) + "を次元の彼方に葬り去った！";
            }
        }
        b.gameflag(gfpickside) = 0;
    } else if (use == ab::monstersearch || use == ab::treasurehunt) {
        // Works on all three cards shown, whatever was clicked and even without a choice. Matching
        // cards go to the hand, and each card is taken out of the deck of turn whether it matched
        // or not.
        for (int p = 0; p <= 2; ++p) {
            const int c = b.hand(T, p);
            const int kind = b.carddata(c, ckind);
            if (use == ab::monstersearch
                    ? kind == data::KindMonster
                    : ((kind == data::KindUse || kind == data::KindEquip) && b.carddata(c, ctreasure) == 1))
                k.tohand(c);
            k.fromdeck(T, c);
        }
        k.L[0] = use == ab::monstersearch ? "モンスターカードを全て手札に加えた！"
                                          : "アイテム・装備カードを全て手札に加えた！";
        shuffledeck(b, T);
    } else if (oneof(use, {ab::swapsummon, ab::soulswap, ab::voidsummon, ab::underworldreturn, ab::rebirth,
                           ab::greatsummon})) {
        newunit(k, use);
    } else if (use == ab::soulcollect) {
        if (k.chosen) {
            k.fromgrave(1 - T, k.C);
            // Goes to the first free deck position and is then mixed in by the shuffle, so its
            // place is not known.
            for (int p = 0; p <= 99; ++p) {
                if (b.battledeck(T, p) == 0) {
                    b.battledeck(T, p) = k.C;
                    break;
                }
            }
            shuffledeck(b, T);
            k.L[0] = "選んだユニットを奪ってデッキに加えた！";
        }
    }

    // Ends the picker for every ability, including those with no branch above, such as
    // viewgraveyard, foresight and peek, which only show cards.
    for (int p = 0; p <= 99; ++p) b.hand(T, p) = b.hand(2, p);
    // Catches users whose HP was set to 0 as a price and units that lost HP along with their MAX
    // HP.
    for (int s = 0; s <= 11; ++s)
        if (b.unit(s, ucard) > 0 && b.unit(s, uhp) <= 0) unitdeath(b, s);
    resetselect(b);
    showmessage4(b, k.L[0], k.L[1], k.L[2], k.L[3]);
    resetcommands(b);
    // On a computer turn the clock is set to wait and the shared counter i starts again from 0.
    if (b.cputurn == 1) {
        b.timermode = timerwait;
        b.i = 0;
    }
    // Clears the noted side also for abilities whose branch does not do it, such as monstersearch,
    // so the next pick does not inherit it.
    b.gameflag(gfpickside) = 0;
}

}  // namespace battle
