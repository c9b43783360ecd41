#include "battle/cpu/planner.h"

#include <cstdint>
#include <vector>

#include "battle/cpu/abilitysim.h"
#include "battle/cpu/blocksim.h"
#include "battle/cpu/equipsim.h"
#include "battle/cpu/valuation.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"
#include "runtime/random.h"

namespace battle {

namespace {

bool holdsunit(const Battle& b, int slot) { return b.unit(slot, ucard) > 0; }
bool ready(const Battle& b, int slot) { return holdsunit(b, slot) && b.unit(slot, uwait) == 0; }

// Crystal: the player card when it may take one; otherwise the first marked
// place, or the first later marked place holding more crystals than it.
void plancrystals(Battle& b) {
    int side = b.turn;
    int chosen = -1;
    if (b.target(playerslot(side)) == 1) {
        chosen = playerplace;
    } else {
        for (int p = 0; p <= 4; ++p) {
            if (b.target(slotof(side, p)) != 1) continue;
            if (chosen < 0) {
                chosen = p;
            } else if (b.slotstate(slotof(side, p), sscrystals) > b.slotstate(slotof(side, chosen), sscrystals)) {
                chosen = p;
                break;
            }
        }
    }
    if (chosen < 0) return;
    int slot = slotof(side, chosen);
    b.target(slot) = 0;
    queueclick(b, clickcard, slot);
    queueclick(b, clickcommand, buttonfirst);
}

// The special-summon ability of a unit card: the first of its two abilities
// whose timing is timingspecial, or 0.
int specialability(const Battle& b, int card) {
    for (int col = cability1; col <= cability2; ++col) {
        int a = b.carddata(card, col);
        if (b.abilitydata(a, abtiming) == timingspecial) return a;
    }
    return 0;
}

// Summon: only while the computer is short of units or of strength; the best
// unit card of the hand by betterunit, a special summon once one is chosen.
void plansummons(Battle& b) {
    int own = b.turn;
    int other = 1 - own;
    b.nodraw = 1;
    int32_t mine = 0;
    int32_t theirs = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (!holdsunit(b, s)) continue;
        const int at = ask::at(b, s);
        mine += b.unit(s, uhp) + at + b.carddata(b.unit(s, ucard), clv);
    }
    b.cpuvar5 = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(other, p);
        if (!holdsunit(b, s)) continue;
        b.cpuvar5 += 1;
        const int at = ask::at(b, s);
        theirs += b.unit(s, uhp) + at + b.carddata(b.unit(s, ucard), clv);
    }
    bool summon = b.cpuvar1 <= 2 || (b.cpuvar1 == 3 && b.cpuvar5 > 2) || (b.cpuvar1 == 4 && mine - theirs < 300);
    if (summon) {
        int best = 0;
        bool special = false;
        for (int j = 0; j <= b.hand.upper1 && b.hand(own, j) != 0; ++j) {
            int c = b.hand(own, j);
            int kind = b.carddata(c, ckind);
            if (kind != data::KindCharacter && kind != data::KindMonster) continue;
            int s = specialability(b, c);
            b.gameflag(gfspecialability) = s;
            if (s > 0) {
                betterunit(b, c, best);
                if (b.ng == 1) {
                    special = true;
                    best = c;
                }
            }
            if (!special) {
                b.gameflag(gfspecialability) = 0;
                betterunit(b, c, best);
                if (b.ng == 1) best = c;
            }
        }
        // The first empty place holding crystals, else the last empty place.
        int place = -1;
        for (int p = 0; p <= 4; ++p) {
            int s = slotof(own, p);
            if (b.unit(s, ucard) != 0) continue;
            if (b.slotstate(s, sscrystals) > 0) {
                place = p;
                break;
            }
            place = p;
        }
        if (best > 0 && place >= 0) {
            queueclick(b, clickhand, best);
            queueclick(b, clickcommand, special ? buttonspecial : buttonfirst);
            queueclick(b, clickcard, slotof(own, place));
        }
    }
    b.nodraw = 0;
}

// Attackers: cpuvar1 passes, each taking the strongest ready unit left (ties
// by the higher MAX HP, then the lower place).  A unit of AT 0 or with ability
// 389 is worth 10 and never attacks; a pass that finds only such a unit ends
// the choice.
void planattackers(Battle& b) {
    int own = b.turn;
    b.nodraw = 1;
    int value[7] = {};
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (!ready(b, s)) continue;
        const int ranged = ask::has(b, s, ab::healer) ? 1 : 0;
        const int at = ask::at(b, s);
        value[p] = (1 - ranged) * at + 10;
    }
    do {
        int best = 10;
        int chosen = playerplace;  // none yet: the player card never attacks
        for (int p = 0; p <= 4; ++p) {
            bool take = value[p] > best;
            if (!take && value[p] == best) {
                const int hp = ask::maxhp(b, slotof(own, p));
                const int chosenhp = ask::maxhp(b, slotof(own, chosen));
                take = hp > chosenhp;
            }
            if (take) {
                best = value[p];
                chosen = p;
            }
        }
        if (chosen < playerplace) {
            if (best == 10) {
                b.cpuvar1 = 1;
            } else {
                value[chosen] = 1;
            }
        }
        b.cpuvar1 -= 1;
    } while (b.cpuvar1 > 0);
    b.nodraw = 0;
    for (int p = 0; p <= 5; ++p)
        if (value[p] == 1) queueclick(b, clickcard, slotof(own, p));
}

// Blockers: a search over the places that may block each attacker, one
// level per attacking place, scoring every assignment it reaches with a trial
// of the fight step.  The marks it writes stay in blocker while it goes on,
// which keeps the search small but reaches most assignments many times over
// (six attackers against three ready blockers: 306 leaves, 29 assignments).
// A trial that drew no random number is a function of the board and the
// assignment alone, so a later leaf with the same assignment takes its score
// (and the fight state a trial leaves) instead of fighting again; a trial that
// drew is fought again, so the random stream moves on exactly as it would.
struct BlockSearch {
    explicit BlockSearch(Battle& battle) : b(battle) {}
    Battle& b;
    int best[7] = {};

    struct Scored {
        int key;  // the assignment: blocker(p) as the digits of a base-7 number
        int32_t score;
        decltype(BattleState::actslot) actslot;
        decltype(BattleState::actability) actability;
    };
    std::vector<Scored> scored;

    // The look-ahead board's value, the same before every trial but for the
    // actslot and actability of the attacking side that a trial leaves (a
    // unit's AT may depend on them) and the dice of ab::whim; kept for
    // each pair of them while it drew no random number.  Asking it sets ng to
    // 0 when a unit stands in places 0..4 (its AT and MAX HP are asked), and
    // otherwise leaves ng alone.
    struct Before {
        int slot;
        int action;
        int32_t value;
    };
    std::vector<Before> before;
    // The units' figures the board values found.
    BlockValueMemo values;

    int32_t valuebefore() {
        int ap = b.actplayer;
        for (const Before& v : before) {
            if (v.slot != b.actslot(ap) || v.action != b.actability(ap)) continue;
            for (int p = 0; p <= 4; ++p)
                if (b.unit(slotof(0, p), ucard) > 0 || b.unit(slotof(1, p), ucard) > 0) b.ng = 0;
            return v.value;
        }
        unsigned long long draws = rt::draws();
        int32_t value = blockvalue(b, values);
        if (rt::draws() == draws) before.push_back({b.actslot(ap), b.actability(ap), value});
        return value;
    }

    int assignment() const {
        int key = 0;
        for (int p = 5; p >= 0; --p) key = key * 7 + b.blocker(p);
        return key;
    }

    void score() {
        int key = assignment();
        for (const Scored& s : scored) {
            if (s.key != key) continue;
            b.cpuvar1 = s.score;
            b.actslot = s.actslot;
            b.actability = s.actability;
            return;
        }
        unsigned long long draws = rt::draws();
        simblock(b, valuebefore(), values);
        if (rt::draws() == draws) scored.push_back({key, b.cpuvar1, b.actslot, b.actability});
    }

    void walk() {
        blockassignments(b, [this](Battle&) {
            score();
            if (b.cpuvar1 > b.cpuvar2) {
                for (int p = 0; p <= 5; ++p) best[p] = b.blocker(p);
                b.cpuvar2 = b.cpuvar1;
            }
        });
    }
};

void planblockers(Battle& b) {
    int own = b.turn;
    int other = 1 - own;
    b.cpuvar2 = -25555;
    b.cpuvar1 = 0;
    b.nodraw = 1;
    b.attackersave = b.attacker;
    b.declaredsave = b.declared;
    b.blockersave = b.blocker;
    BlockSearch search(b);
    {
        // Nobody reads a trial's lines before the search is over.
        QuietLinesScope quiet(b);
        search.walk();
    }
    b.nodraw = 0;
    for (int k = 0; k <= 5; ++k) {
        int e = search.best[k];
        if (e <= 0) continue;
        queueclick(b, clickcard, slotof(other, e - 1));
        queueclick(b, clickcard, slotof(own, k));
    }
    queueclick(b, clickcommand, buttonphase);
    queueclick(b, clickcommand, buttonfirst);
    b.attacker = b.attackersave;
    b.declared = b.declaredsave;
    b.blocker.fill(0);
}

// Ability, magic card or equipment: every listed candidate tried on every
// target, the best strictly positive score planned.
void planuses(Battle& b) {
    int own = b.turn;
    int other = 1 - own;
    b.nodraw = 1;
    b.cpuvar2 = 0;
    int first = -1;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(own, p);
        if (!ready(b, s)) continue;
        b.cpuvar2 += 1;
        if (first < 0) first = s;
    }
    int opposing = 0;
    b.cpuvar3 = 0;
    for (int p = 0; p <= 4; ++p) {
        int s = slotof(other, p);
        if (!holdsunit(b, s)) continue;
        opposing += 1;
        if (b.unit(s, uwait) == 0) b.cpuvar3 += 1;
    }
    bool leaderonly = b.cpuvar2 == 0 || (b.cpuvar2 == 1 && b.cpuvar3 > 0 && b.slotstate(first, sscrystals) <= 1) ||
                      (b.cpuvar2 == 1 && opposing > 1) || (b.cpuvar2 == 2 && opposing > 4);
    listmoves(b);
    int bestscore = 0;
    int source = 12;
    int target = 12;
    int kind = 0;
    int move = 0;
    int from = leaderonly ? playerplace : 0;
    auto consider = [&](int src, int k, int m) {
        if (b.cpuvar1 > bestscore) {
            bestscore = b.cpuvar1;
            if (src >= 0) source = src;
            target = b.cpuvar4;
            kind = k;
            move = m;
        }
    };
    for (int list = 0; list <= 1; ++list) {
        for (int k = from; k <= 5; ++k) {
            int src = slotof(own, k);
            for (int m = 0; m <= b.cpumoves.upper1 && b.cpumoves(k, m, list) != 0; ++m) {
                int candidate = b.cpumoves(k, m, list);
                if (!holdsunit(b, src)) continue;
                simability(b, src, list == 0 ? candidate : static_cast<int>(b.carddata(candidate, ceffect)));
                consider(src, list, candidate);
            }
        }
    }
    for (int m = 0; m <= b.cpumoves.upper1 && b.cpumoves(playerplace, m, 2) != 0; ++m) {
        int e = b.cpumoves(playerplace, m, 2);
        if (!holdsunit(b, playerslot(own))) continue;
        simequip(b, e);
        consider(-1, 2, e);
    }
    if (move > 0 && target <= 11 && (kind == 2 || source <= 11)) {
        switch (kind) {
            case 0:
                queueclick(b, clickcard, source);
                queueclick(b, clickability, move);
                queueclick(b, clickcard, target);
                queueclick(b, clickcommand, buttonfirst);
                break;
            case 1:
                queueclick(b, clickhand, move);
                queueclick(b, clickcommand, buttonfirst);
                // capuse of an item (subtype 0) itself clicks the player card
                // and presses capok: the next click is already the target.
                if (b.carddata(move, csubtype) != 0) {
                    queueclick(b, clickcard, source);
                    queueclick(b, clickcommand, buttonfirst);
                }
                queueclick(b, clickcard, target);
                queueclick(b, clickcommand, buttonfirst);
                break;
            default:
                queueclick(b, clickhand, move);
                queueclick(b, clickcommand, buttonfirst);
                queueclick(b, clickcard, target);
                queueclick(b, clickcommand, buttonfirst);
                break;
        }
    }
    b.nodraw = 0;
}

// Discard: the first hand card, as a sacrifice.
void plandiscards(Battle& b) {
    queueclick(b, clickhand, b.hand(b.turn, 0));
    queueclick(b, clickcommand, buttonsacrifice);
    queueclick(b, clickcommand, buttonfirst);
}

}  // namespace

void queueclick(Battle& b, std::string_view verb, int arg) {
    b.cpucmd(b.cpucount) = verb;
    b.cpuarg(b.cpucount) = arg;
    b.cpucount += 1;
}

void cpuplan(Battle& b, int code) {
    // The trials ask the same units' abilities over and over while the tables
    // stay as they are.
    AbilityScope abilities(b);
    switch (code) {
        case plancrystal: plancrystals(b); break;
        case plansummon: plansummons(b); break;
        case planattack: planattackers(b); break;
        case planblock: planblockers(b); break;
        case planuse: planuses(b); break;
        case plandiscard: plandiscards(b); break;
        default: break;
    }
}

}  // namespace battle
