#include "battle/combat/strike.h"

#include <string>

#include "battle/combat/effects.h"
#include "battle/combat/fighteffects.h"
#include "battle/combat/power.h"
#include "battle/combat/reactions.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/view/anitext.h"
#include "battle/view/cutin.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

using ask::has;
using ask::type;

// The rules that move a normal attack of the acting side onto the defending
// player card, in the order they are tested.
bool movestoplayer(Battle& b, int rule, int u, int t) {
    switch (rule) {
        case ab::hateshumans: return b.carddata(b.unit(t, ucard), ckind) == data::KindCharacter;
        case ab::hatesmonsters: return b.carddata(b.unit(t, ucard), ckind) == data::KindMonster;
        case ab::ignoreweak:
        case ab::ignorefodder: return ask::at(b, t) <= 10;
        case ab::pride: {
            const int half = rt::halve(ask::at(b, u));
            return half >= ask::at(b, t);
        }
        case ab::ignorelesser: return ask::lv(b, t) <= 20;
        case ab::skyhunter: return type(b, u, typeflying) && !type(b, t, typeflying);
        case ab::earthchild: return type(b, t, typewind) || type(b, t, typeearth);
        case ab::darkslayer: return type(b, t, typedark);
        default: return type(b, t, typefire + rule - ab::firerepel);  // 火除け .. 闇除け: the types 火 .. 闇
    }
}

constexpr int playerrules[] = {ab::hateshumans,  ab::hatesmonsters, ab::ignoreweak, ab::ignorefodder, ab::pride,
                               ab::ignorelesser, ab::skyhunter,     ab::earthchild, ab::darkslayer,   ab::firerepel,
                               ab::waterrepel,   ab::windrepel,     ab::earthrepel, ab::lightrepel,   ab::darkrepel};

constexpr AbilityMask playerrulemask{playerrules};

// The target's abilities that may avoid a blow, and the striker's that may
// miss it: a unit that holds none of them rolls for none.
constexpr AbilityMask dodgemask{ab::nimble, ab::evade, ab::dodge};
constexpr AbilityMask slipmask{ab::fury, ab::careless};

// Code 0 means no miss and gives no line, so the caller falls back to its plain no-damage text.
const char* missline(int code) {
    switch (code) {
        case 1: return "暗闇で攻撃をミスした！";
        case 2: return "攻撃をミスした！";
        case 3: return "怒りで攻撃をミス！";
        case 4: return "攻撃したユニットは幻影だった！！";
        default: return nullptr;
    }
}

const char* counterline(int code) {
    switch (code) {
        case 1: return "魔法攻撃に対して通常攻撃でカウンター！";
        case 2: return "魔法攻撃に対して同じ魔法でカウンター！";
        case 3: return "「ラーニングさせてもらった技を返してやろう！」";
        default: return nullptr;
    }
}

// The target line: the ability's name and the target (or the group its
// target code names); `named` is the slot named in the last form, arow the
// ability's row.
template <class Run>
[[gnu::always_inline]] inline void queuetargetline(Run& lines, const Battle& b, int ability, const I16* arow,
                                                   int named) {
    const Lasting name{ask::abilityname(b, ability)};
    switch (arow[abtarget]) {
        case 37: lines.line(name, "＞全てのユニット"); return;
        case 14: lines.line(name, "＞全ての自ユニット"); return;
        case 6: lines.line(name, "＞全ての敵ユニット"); return;
        default: lines.line(name, "＞", Lasting{ask::cardname(b, named)}); return;
    }
}

}  // namespace

void resolvestrike(Battle& b, int side) {
    AbilityMemo m(b);
    resolvestrike(b, side, m);
}

void resolvestrike(Battle& b, int side, AbilityMemo& m) {
    // No card or held card of a unit changes before the ability's own effect;
    // the later steps share the memo and forget it where they change one.
    const int other = 1 - side;
    // Up to the ability's own effect the participants and the action change
    // only here (setT, setA): they are kept in locals, with the action's row
    // of the ability table (read again after the effect).
    int u = b.actslot(side);
    int t = b.actslot(other);
    int a = b.actability(side);
    const I16* arow = &b.abilitydata(a, 0);
    auto setA = [&](int x) {
        b.actability(side) = x;
        a = x;
        arow = &b.abilitydata(x, 0);
    };
    // The participants' questions about their abilities, through the memo
    // (the target's follow it when it changes).
    MemoSlot uq(m, b, u);
    MemoSlot tq(m, b, t);
    auto setT = [&](int x) {
        b.actslot(other) = x;
        t = x;
        tq.moveto(x);
    };
    auto magic = [&] { return arow[abkind] == abmagic; };        // ask::magic(b, a)
    auto physical = [&] { return arow[abkind] == abphysical; };  // ask::physical(b, a)
    auto scopeof = [&]() -> int { return arow[abscope]; };       // ask::scope(b, a)

    b.striker = side == b.actplayer ? 0 : 1;

    // Magic nullified.
    if (magic()) {
        bool sealed = false;
        for (int s = 0; s <= 11; ++s)
            if (b.actstatus(s, asmagicseal) > 0) sealed = true;
        if (sealed) {
            queueline(b, Lasting{ask::cardname(b, u)}, "＞", Lasting{ask::abilityname(b, a)});
            queueline(b, "魔封剣が魔法を無効化！");
            setA(ab::nullified);
        }
        if (tq.has(ab::innocence)) {
            queueline(b, "イノセン状態で魔法を無効化！");
            setA(ab::nullified);
        }
    }

    // Swaps of the action.
    if (a == ab::iai) setA(ab::attack);
    if (uq.has(ab::quicksand)) {
        const bool rolled = ask::roll(b, 20);
        if (rolled && side != b.actplayer && b.actability(other) == ab::attack) {
            setA(ab::quicksand);
            queueline(b, "流砂で攻撃！");
        }
    }
    if (uq.has(ab::partingblast) && side != b.actplayer && b.unit(u, uhp) >= 1 && b.unit(u, uhp) <= 10) {
        setA(ab::partingblast);
        queueline(b, "道連れ自爆で反撃！");
    }
    if (uq.has(ab::clumsy) && !uq.has(ab::certain) && ask::roll(b, 20)) {
        setA(ab::declare);
        queueline(b, "アビリティ発動ミス！！");
    }
    if (uq.has(ab::sleepcounter)) {
        const bool rolled = ask::roll(b, 50);
        if (rolled && b.actability(other) == ab::attack) {
            setA(ab::sleep);
            queueline(b, "通常攻撃の替わりにスリプルが発動！");
        }
    }

    // A normal attack of the acting side may go to the defending player card.
    b.ng = a == ab::attack && side == b.actplayer ? 1 : 0;
    if (b.ng == 1 && uq.mayhave<playerrulemask>()) {
        for (int rule : playerrules)
            if (uq.has(rule) && movestoplayer(b, rule, u, t)) setT(playerslot(1 - b.actplayer));
    }

    const int u0 = u;
    const int t0 = t;

    // Random targets; no card to strike skips the strike.
    auto randomise = [&]() -> bool {
        int r = 0;
        randomtarget(b, side, a, r);
        if (r == notarget) return false;
        setT(r);
        return true;
    };
    if (a == ab::healingrain && !randomise()) return;
    {
        const int code = arow[abtarget];
        if ((a == ab::starrain || a == ab::starlance || code == 109 || code == 110) && !randomise()) return;
    }

    // デルタアタック: a reflection goes to a random unit place of the other side.
    int delta = 0;
    if (t <= 4 && sideof(u) == side && b.aura(side, audeltaattack) > 0) {
        const int keepa = a;
        const int keept = t;
        setA(ab::deltaattack);
        int r = 0;
        randomtarget(b, side, ab::deltaattack, r);
        delta = r == notarget ? 0 : r + 1;
        setA(keepa);
        setT(keept);
    }

    // Reflection.
    if (magic() && u != t && arow[abtarget] != 37 && !uq.has(ab::ignorereflect) && a != ab::dispel && a != ab::disarm &&
        a != ab::strip) {
        const bool reflected = b.effect(t, efreflect) > 0 || tq.has(ab::magicreflect) ||
                               (!isplayerslot(t) && b.aura(sideof(u), aureflectall) > 0);
        if (reflected) {
            queueline(b, "魔法はリフレクで反射された！");
            setT(delta == 0 ? u : delta - 1);
            if (isplayerslot(t)) {
                const bool strikesplayer = a != ab::heal10 && a != ab::heal20 && a != ab::heal30 && scopeof() == 3;
                if (!strikesplayer) {
                    queueline(b, Lasting{ask::abilityname(b, a)}, "＞", Lasting{ask::cardname(b, t)});
                    queueline(b, "しかしプレイヤーには効果が無かった！");
                    setA(ab::nullified);
                }
            }
        }
    }

    // The cut-in follows a pair that changed.
    if ((u != u0 || t != t0) && arow[abcutin] == 1 && b.g->config(cfgnocutin) == 0 && b.nodraw == 0) {
        fighterpicture(b, u, 0);
        fighterpicture(b, t, 200);
    }

    if (uq.has(ab::confusion) && b.aura(side, aucommand) == 0 && ask::roll(b, 25)) {
        setT(playerslot(sideof(u)));
        queueline(b, "攻撃目標が変化した！");
    }

    if (b.gameflag(gfcounterline) > 0)
        if (const char* l = counterline(b.gameflag(gfcounterline))) queueline(b, Lasting{l});
    b.gameflag(gfcounterline) = 0;

    // Counters prepared for the other participant.
    if (magic() && b.actability(other) == 0) {
        if (tq.has(ab::magiccounter)) {
            b.actability(other) = ab::attack;
            b.gameflag(gfcounterline) = 1;
        }
    }
    if (magic() && b.actability(other) == 0) {
        if (tq.has(ab::mirrorcounter) && a != ab::heal10 && a != ab::heal20 && a != ab::heal30) {
            b.actability(other) = a;
            b.gameflag(gfcounterline) = 2;
        }
    }
    if (magic() && b.actability(other) == 0) {
        if (tq.has(ab::learning) && sideof(u) != sideof(t)) {
            b.actability(other) = a;
            b.gameflag(gfcounterline) = 3;
        }
    }

    abilitypower(b, a, side, m);
    if (b.respability(0) > 0) queueline(b, "リバースカードオープン！");

    // Blocks before the hit.
    if (physical() && (tq.has(ab::physicalnull) || tq.has(ab::lifespan))) b.strikepower() = 0;
    if (scopeof() == 5 && tq.has(ab::heroshield) && ask::roll(b, 50)) {
        b.strikepower() = 0;
        queueline(b, "英雄の盾が攻撃を無効化！！");
    }

    b.gameflag(gfmiss) = 0;
    if (b.savedmode == modefight && side == b.turn && tq.has(ab::illusion)) {
        b.gameflag(gfmiss) = 4;
        b.strikepower() = 0;
        b.effect(t, efstop) = 3;
    }

    // The striker's status effects by row (a striker of no unit place stops
    // here, as it would at the shock wave below).
    const I16* const ueffects = &b.effect(u, 0);

    // Hit checks of a single physical blow.
    if (scopeof() == 5 && !uq.has(ab::surehit) && !(ueffects[efsaver] > 0)) {
        // Each row is asked only when the rows before it missed; a row that
        // holds rolls its chance.
        int miss = 0;
        if (b.ailment(u, alblind) > 0 && ask::roll(b, 50)) miss = 1;
        else if (tq.mayhave<dodgemask>() &&
                 ((tq.has(ab::nimble) && ask::roll(b, 50)) || (tq.has(ab::evade) && ask::roll(b, 50)) ||
                  (tq.has(ab::dodge) && ask::roll(b, 50))))
            miss = 2;
        else if (uq.mayhave<slipmask>()) {
            if (uq.has(ab::fury) && ask::roll(b, 50)) miss = 3;
            else if (uq.has(ab::careless) && ask::roll(b, 50)) miss = 2;
        }
        if (miss != 0) {
            b.strikepower() = 0;
            b.gameflag(gfmiss) = miss;
        }
    }

    // A decoy takes the blow.
    if (physical() && b.effect(t, efblink) > 0) {
        setA(ab::decoyblow);
        b.strikepower() = 0;
        b.effect(t, efblink) = 0;
        queueline(b, "分身が身代わりになった！");
    }

    // The shock wave's blow is at most the card's printed AT.
    if (ueffects[efshockwave] > 0 || uq.has(ab::shockfist)) {
        const int printed = b.carddata(b.unit(u, ucard), cat);
        if (printed < b.strikepower()) b.strikepower() = printed;
    }

    // The lines go as runs (withlines), each run's code in place.
    int d = b.strikepower();
    const int scope = scopeof();
    if (scope == 0) {
        withlines(
            b, [&](auto& lines) __attribute__((always_inline)) {
                lines.line(Lasting{ask::cardname(b, u)});
                lines.flashwhite(side);
                queuetargetline(lines, b, a, arow, t);
            });
    } else if (scope == 2) {
        withlines(
            b, [&](auto& lines) __attribute__((always_inline)) {
                queuetargetline(lines, b, a, arow, u);
                lines.flashwhite(side);
                lines.line(backflashline);
            });
    } else if (static_cast<unsigned>(scope) <= 5u && ((0b111010u >> scope) & 1u) != 0) {  // scope 1, 3, 4 or 5
        long long v = d;
        switch (ask::resist(b, tq, b.element)) {
            case resistweak: v *= 2; break;
            case resistnull: v = 0; break;
            case resistabsorb: v = -v; break;
            case resisthalf: v = rt::halve(v); break;
            default: break;
        }
        if (physical() && b.ailment(t, alfreeze) > 0) v *= 2;
        if (physical() && (b.effect(t, efprotect) > 0 || tq.has(ab::hardshell))) v = rt::halve(v);
        if (scope == 3 && (b.effect(t, efshell) > 0 || tq.has(ab::magicrobe) || b.aura(side, auward) == 1))
            v = rt::halve(v);
        if (scope == 3 && (tq.has(ab::darkveil) || tq.has(ab::darkrobe))) {
            v = 0;
            queueline(b, "闇の膜が魔法ダメージを無効化！");
        }
        if (tq.has(ab::heroshield) && v > 0 && (physical() || scope == 3)) {
            v = rt::halve(v);
            queueline(b, "英雄の盾が攻撃の威力を半減！");
        }
        if (tq.has(ab::shockabsorb) && v > 0) {
            v = 0;
            b.hpplus(t, pluslasting) -= 10;
        }
        d = cappower(v);

        const bool animated = cutinshowing(b) && b.g->config(cfgnocutin) != 1;
        withlines(
            b, [&](auto& lines) __attribute__((always_inline)) {
                if (!animated) {
                    lines.line(Lasting{ask::cardname(b, u)});
                    lines.flashwhite(side);
                }
                if (magic()) {
                    lines.line(soundtext<3>);
                } else if (scope == 5) {
                    lines.line(soundtext<1>);
                } else {
                    lines.line(soundtext<6>);
                }
                queuetargetline(lines, b, a, arow, t);
                if (a == ab::unreachedcounter) {
                    d = 0;
                    lines.line("攻撃は届かない！");
                }
            });

        ask::damage(b, tq, d);

        const int miss = b.gameflag(gfmiss);
        withlines(
            b, [&](auto& lines) __attribute__((always_inline)) {
                if (!animated) {
                    if (d >= 1) {
                        lines.flashred(other);
                        lines.line(StrNum{d}, "ポイントのダメージ");
                    } else if (d == 0) {
                        const char* l = missline(miss);
                        lines.line(Lasting{l ? l : "ノーダメージ"});
                    } else {
                        lines.line(StrNum{-d}, "ポイントＨＰ回復");
                    }
                } else {
                    const int st = b.striker;
                    if (d > 0) {
                        lines.line(anitext(1, st, d));
                        lines.line(anitext(11, 1 - st, d));
                    } else {
                        lines.line(anitext(2, st, d));
                        if (d == 0) {
                            const char* l = missline(miss);
                            lines.line(l ? std::string(l) : anitext(11, 1 - st, 0));
                        } else {
                            lines.line(anitext(12, 1 - st, -d));
                        }
                    }
                }
                blowreactions(b, lines, side, u, t, a, d, uq, tq);
            });
    }

    // The ability's own effect may change cards or held cards, the
    // participants and the action: the memo looks the units up again after
    // one, and the strike reads them again.  From here on the participants
    // stay; the action is read afresh after the additional effects, which
    // may change it.
    if (effectbody(a) != nullptr) {
        abilityeffect(b, side, d);
        m.forget();
        u = b.actslot(side);
        uq.moveto(u);
        uq.forget();
        t = b.actslot(other);
        tq.moveto(t);
        tq.forget();
        a = b.actability(side);
        arow = &b.abilitydata(a, 0);
    }

    if (b.gameflag(gfmiss) == 0 && magic()) magicsideeffects(b, side);
    if (b.gameflag(gfmiss) == 0 && scopeof() == 5) blowadditions(b, side, u, t, a, d, m, uq);
    fighteffects(b, side, u, t, m, uq);
    strikeendeffects(b, side, u, t, m, uq);

    withlines(
        b, [](auto& lines) __attribute__((always_inline)) {
            lines.line(pauseline);
            lines.line(pauseline);
        });
    b.gameflag(gfmiss) = 0;
}

}  // namespace battle
