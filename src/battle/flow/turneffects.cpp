/*
 * Runs the start-of-turn effects of one slot at a time, stretched over many clock ticks. The
 * clock's upkeep step calls the first function, which walks a ladder of checks from effectstep and
 * hands the first effect due to the second. That one changes the board, queues the message lines
 * and switches mode to modeplay. When the playback ends, mode returns to the saved phase and the
 * next tick resumes the ladder where effectstep points. So effectstep, unitcursor, savedmode and
 * the message queue carry the state between calls, and effectstep must be moved on before an
 * effect starts.
 */
#include "battle/flow/turneffects.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "platform/controls.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

using ask::cardname;
using ask::has;
using ask::resist;
using ask::scan;

// Only the HP goes to zero here; the card stays in its slot, so the scan at the end of
// unitturneffect can still name it and write its knock-out line.
void knockout(Battle& b, int slot) { b.unit(slot, uhp) = 0; }

// The computer's units need not meet the element conditions of abilities
// 317..320 and 346 when its opponent row says so.
bool exempt(const Battle& b, int side) { return side == 1 && b.g->enemydata(b.g->enemy, enanyelement) != 0; }

}  // namespace

void unitturneffects(Battle& b, int slot) {
    const int side = sideof(slot);
    // Stores the next check before starting the effect. Poison fires at check 0 and leaves 1, so
    // the tick after its playback goes on with regeneration instead of poisoning again.
    auto fire = [&](int check, int kind) {
        b.effectstep = check + 1;
        unitturneffect(b, slot, kind);
    };
    for (int check = b.effectstep; check <= 14; ++check) {
        switch (check) {
            case 0:
                if (b.ailment(slot, alpoison) > 0) return fire(check, turnpoison);
                break;
            case 1:
                if (b.effect(slot, efregen) > 0) return fire(check, turnregen);
                break;
            case 2:
                if (b.ailment(slot, aldoom) == 1) return fire(check, turndoom);
                break;
            case 3:
                // A value of 200 or more means the jump is ready to land; a lower one leaves the
                // unit waiting.
                if (side == b.turn && b.actstatus(slot, asjump) >= 200) return fire(check, turnjump);
                break;
            case 4:
                if (b.actstatus(slot, astrance) == 1) return fire(check, turntrance);
                break;
            case 5:
            case 6:
            case 7:
            case 8:
                // The four checks run in parallel with the ability family, the unit types and the
                // effect kinds, so all three orders must match. Check 6, for example, takes the
                // second ability, typefire + 1 and turnnofire + 1, which is turnnowater.
                if (!exempt(b, side) && has(b, slot, ab::familymember(ab::firechaos, 5, check))) {
                    b.effectstep = check + 1;
                    if (scan(b, scancountothertype, slot, typefire + check - 5) < 2)
                        unitturneffect(b, slot, turnnofire + check - 5);
                    return;
                }
                break;
            case 9:
                if (has(b, slot, ab::decayingbody) && side == b.turn) {
                    b.effectstep = check + 1;
                    // A zero in the first place of the draw pile means that it is empty, so the
                    // unit is knocked out; otherwise that first card is milled.
                    unitturneffect(b, slot, b.battledeck(side, 0) == 0 ? turnemptydeck : turnmill);
                    return;
                }
                break;
            case 10:
                if (has(b, slot, ab::lifespan) && b.unit(slot, uturns) >= 8) return fire(check, turncontract);
                break;
            case 11:
                if (!exempt(b, side) && has(b, slot, ab::earthchild)) {
                    b.effectstep = check + 1;
                    if (scan(b, scanothertype, slot, typeearth) == 0) unitturneffect(b, slot, turnalone);
                    return;
                }
                break;
            case 12:
                // The field effect is kept per side, so each occupied slot of that side, the
                // player card included, gets this effect in its own turn of the cursor.
                if (b.fieldeffect(side, fepolluted) > 0) return fire(check, turnpollution);
                break;
            case 13: {
                const bool a610 = has(b, slot, ab::sloth);
                const int lv = ask::lv(b, slot);
                if (a610 && lv <= 0) return fire(check, turnvanish);
                break;
            }
            case 14:
                if (b.actstatus(slot, asautodeath) == 1) return fire(check, turnautoko);
                break;
            default: break;
        }
    }
    // A player card that the turn start has left without HP (a MAX HP bonus
    // that ran out costs HP, and nothing heals a player card) is knocked out
    // once its own checks are done, so the battle ends in this turn start
    // rather than at whatever playback comes next.
    if (b.effectstep <= 15 && isplayerslot(slot) && b.unit(slot, uhp) <= 0) {
        // With 16 the next call skips both the ladder and this branch and moves on to the next
        // slot. At 15 or less the branch would fire again for as long as the card has no HP.
        b.effectstep = 16;
        unitturneffect(b, slot, turnnohp);
        return;
    }
    b.effectstep = 0;
    b.unitcursor += 1;
}

// Applies the effect to the board at once and queues the lines that show it. Poison, regeneration
// and a jump that lands only set amount, element and text, and share the damage path below; the
// other kinds finish their work in the switch.
void unitturneffect(Battle& b, int slot, int kind) {
    data::Module1& g = *b.g;
    const int side = sideof(slot);
    const std::string name = cardname(b, slot);
    // The shared counter j carries the amount of the damage path throughout.
    I16& amount = b.j;

    b.msgpos = 0;
    // Must be read before mode becomes modeplay at the end, or the playback would have no phase to
    // return to.
    b.savedmode = b.mode;
    clearmsglines(b, 49);
    // The playback draws the participants from the cards the slots hold now.
    for (int s = 0; s <= 11; ++s) b.cutincard(s) = b.unit(s, ucard);

    bool damage = false;  // the damage path: amount, element and text below
    bool jump = false;
    int element = 0;
    std::string text;
    int land = 0;

    switch (kind) {
        case turnpoison:
            amount = 10;
            element = elpoison;
            text = "毒のダメージ";
            damage = true;
            break;
        case turnregen:
            // A negative amount is healing throughout the damage path.
            amount = -10;
            element = elrecovery;
            text = "リジェネーション";
            damage = true;
            break;
        case turndoom: {
            queueline(b, "死の宣告！＞" + name);
            // Only a plain normal resistance lets the doom through; any other result, weakness
            // included, or the undead type leads to the line saying it had no effect.
            const bool normal = resist(b, slot, eldeath) == resistnormal;
            const bool undead = ask::type(b, slot, typeundead);
            if (normal && !undead) {
                knockout(b, slot);
            } else {
                queueline(b, "効かなかった！");
            }
            break;
        }
        case turnjump:
            // The landing slot is stored with 200 added: 207 lands on slot 7.
            land = b.actstatus(slot, asjump) - 200;
            // A landing place off the field counts as an empty one.
            if (land >= 0 && land <= 11 && b.unit(land, ucard) > 0) {
                queueline(b, name + "＞ジャンプ攻撃！");
                amount = ask::at(b, slot);
                {
                    const bool a736 = has(b, slot, ab::firedragonlance);
                    const bool weakfire = resist(b, land, elfire) == resistweak;
                    if (a736 && weakfire) amount *= 2;
                }
                {
                    const bool a737 = has(b, slot, ab::icedragonlance);
                    const bool weakice = resist(b, land, elice) == resistweak;
                    if (a737 && weakice) amount *= 2;
                }
                // Added after the doublings, so it is not doubled itself: an attack of 50 against
                // a matching weakness gives 100, then 120.
                if (has(b, slot, ab::highjump)) amount += 20;
                b.actslot(b.actplayer) = slot;
                b.actslot(1 - b.actplayer) = land;
                b.actability(b.actplayer) = 0;
                element = 0;
                damage = true;
                jump = true;
            } else {
                queueline(b, "ジャンプ失敗！");
            }
            // Cleared whether or not the jump hit, since a value left at 200 or more would make
            // the jump land again at the side's next turn start.
            b.slotstate(slot, ssaway) = 0;
            b.actstatus(slot, asjump) = 0;
            break;
        case turntrance:
            // The slot turns into card 89 in place, with level, HP and equip level read from that
            // card's data and its turn count restarted.
            b.unit(slot, ucard) = 89;
            b.unit(slot, ulv) = b.carddata(89, clv);
            b.unit(slot, uhp) = b.carddata(89, chp);
            b.unit(slot, uturns) = 0;
            b.unit(slot, uequiplv) = b.carddata(89, cequiplv);
            clearstatuses(b, slot);
            clearmodifiers(b, slot);
            // Set after the clears so that they cannot wipe it. Check 4 fires at exactly 1, so 6
            // does not end the trance again at once.
            b.actstatus(slot, astrance) = 6;
            queueline(b, "トランスが解除された！！");
            break;
        case turnnofire:
        case turnnowater:
        case turnnowind:
        case turnnoearth: {
            static const char* const lines[4] = {
                "火属性ユニットが２体以上いなかった！", "水属性ユニットが２体以上いなかった！",
                "風属性ユニットが２体以上いなかった！", "土属性ユニットが２体以上いなかった！"};
            knockout(b, slot);
            queueline(b, lines[kind - turnnofire]);
            break;
        }
        case turnemptydeck:
            knockout(b, slot);
            queueline(b, "すでにデッキにカードが残っていなかった！");
            break;
        case turnmill: {
            const int c = b.battledeck(side, 0);
            queueline(b, "所有者のデッキから" + g.cardtext(c, 0) + "を墓地へ！");
            putcard(b, c, side);
            // The place is emptied only after the card has gone to its pile, and packdeck then
            // runs because a zero in first place reads as an empty draw pile.
            b.battledeck(side, 0) = 0;
            packdeck(b, side);
            break;
        }
        case turncontract:
            knockout(b, slot);
            queueline(b, "召喚から契約されたターンが過ぎ去った！");
            break;
        case turnalone:
            knockout(b, slot);
            queueline(b, "土属性ユニットが１体以上いなかった！");
            break;
        case turnpollution:
            b.unit(slot, uhp) -= 10;
            if (b.unit(slot, uhp) < 0) queueline(b, "汚染物質でダメージ！");
            break;
        case turnvanish:
            knockout(b, slot);
            // The owner mark makes the knock-out scan write the vanishing line, and it takes
            // precedence over a reraise there.
            b.unit(slot, uowner) = pileremoved;
            queueline(b, "ＬＶが０以下になって消滅！！");
            break;
        case turnautoko:
            queueline(b, "自動戦闘不能発動！＞" + name);
            knockout(b, slot);
            break;
        case turnnohp:
            knockout(b, slot);  // the knock-out scan below writes its line
            break;
        default: break;
    }

    // The unit is both participants of its own effect (the jump names its
    // landing place instead).
    if (!jump) {
        b.actslot(b.actplayer) = slot;
        b.actslot(1 - b.actplayer) = slot;
        b.actability(b.actplayer) = 0;
    }

    if (damage) {
        // Works on signed amounts: poison of 10 becomes 20 when weak and -10, a recovery, when
        // absorbed, while a regeneration of -10 doubles to -20.
        switch (resist(b, slot, element)) {
            case resistweak: amount *= 2; break;
            case resistnull: amount = 0; break;
            case resistabsorb: amount = -amount; break;
            case resisthalf: amount = rt::halve(amount); break;
            default: break;
        }
        const int victim = b.actslot(1 - b.actplayer);
        damageunit(b, victim, amount);
        queueline(b, text + "＞" + cardname(b, victim));
        if (amount > 0) {
            queueline(b, flashred(b.actplayer));
            queueline(b, rt::Str(amount) + "ポイントのダメージ");
        } else if (amount == 0) {
            queueline(b, "ノーダメージ");
        } else {
            queueline(b, rt::Str(-amount) + "ポイントＨＰ回復");
        }
        if (jump) {
            const bool a738 = has(b, slot, ab::dragonblood);
            const bool undead = ask::type(b, land, typeundead);
            // Half of the final damage flows back to the jumper, so 50 dealt heals 25. Nothing is
            // drained from an undead target or when no damage was done.
            if (amount > 0 && a738 && !undead) damageunit(b, b.actslot(b.actplayer), -rt::halve(amount));
        }
        for (int n = 0; n < 3; ++n) queueline(b, pauseline);
    }

    // Every unit left without HP is knocked out; the playback's end removes it.
    for (int s = 0; s <= 11; ++s) {
        // All slots are scanned, since a jump can fell a unit in another slot, and a maximum HP of
        // 0 or less also counts as a knock-out.
        const int m = ask::maxhp(b, s);
        if (b.unit(s, ucard) > 0 && (b.unit(s, uhp) <= 0 || m <= 0)) {
            // Brings negative HP up to exactly 0; battleend compares the player cards' HP with 0
            // and would miss a value such as -10.
            b.unit(s, uhp) = 0;
            const std::string who = cardname(b, s);
            queueline(b, who + "は戦闘不能！");
            if (b.unit(s, uowner) == pileremoved) {
                queueline(b, who + "は消滅してしまった！");
            } else if (b.effect(s, efreraise) > 0) {
                queueline(b, "しかしリレイズで復活！");
            }
        }
    }

    lockinput(b);
    b.mode = modeplay;
    b.playtick = 0;
    // Shortens the tick for the playback; the interval goes back to 15 at its end line.
    if (ctl(b).Timer1) ctl(b).Timer1->Interval(3);
    b.msgpos = 0;
}

}  // namespace battle
