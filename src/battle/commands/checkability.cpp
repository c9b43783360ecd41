/*
 * Works out which slots an ability may be aimed at and which hits a many-target ability queues.
 * checkability wipes the old marks, lets markcode fill target and the pending entries from the
 * target code, and then asks abilityconditions, whose refusal wipes them again. A last pass drops
 * marked slots that cannot be aimed at and frames the rest. Slots 0..4 and 6..10 are the places of
 * the two sides, 5 and 11 their player cards. The target codes are plain numbers, so a new one
 * needs its own case in markcode.
 */
#include "battle/commands/checkability.h"

#include <string>

#include "battle/commands/abilityrules.h"
#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

// The tests and writers that the rows of markcode are built from, bound to one acting slot and one
// turn. It keeps a reference to the battle, so mark and queue change the battle itself although
// they are const.
struct Marker {
    Battle& b;
    int self;  // the acting slot
    int T;     // turn
    int O;     // the other side

    bool holds(int s) const { return b.unit(s, ucard) > 0; }
    // A unit that is away still holds its slot, but does not count as visible.
    bool visible(int s) const { return holds(s) && b.slotstate(s, ssaway) == 0; }
    // Neither this nor waiting asks for a card. An empty slot that passes is dropped by the last
    // pass of checkability.
    bool ready(int s) const { return b.unit(s, uwait) == 0; }
    bool waiting(int s) const { return b.unit(s, uwait) == 1; }
    bool notself(int s) const { return s != self; }
    bool type(int s, int t) const { return ask::type(b, s, t); }
    int lv(int s) const { return ask::lv(b, s); }
    // Compares the name text of the card, not its number, so different cards with the same name
    // all match.
    bool named(int s, const char* name) const { return b.g->cardtext(b.unit(s, ucard), 0) == name; }

    void mark(int s) const { b.target(s) = 1; }
    // Marks the slot and writes it to the next pending entry.
    void queue(int s) const {
        // The slot is stored plus one, because 0 means an empty entry: slot 0 is written as 1. j
        // must be 0 before the first hit and then always points at the next free entry.
        b.target(s) = 1;
        b.pendingslot(b.j) = s + 1;
        b.pendingability(b.j) = b.useability;
        b.j += 1;
    }

    // Places 0..4 of a side, both sides' places (0..4 and 6..10), all slots.
    template <class F>
    void places(int side, F&& f) const {
        for (int p = 0; p <= 4; ++p) f(slotof(side, p));
    }
    template <class F>
    void both(F&& f) const {
        // Ends at 10 and skips 5, which leaves out both player cards.
        for (int s = 0; s <= 10; ++s)
            if (s != 5) f(s);
    }
    template <class F>
    void all(F&& f) const {
        for (int s = 0; s <= 11; ++s) f(s);
    }
};

// Turns a target code into marks. Rows built with when only offer slots to choose from, while rows
// built with queuewhen or queue also enter each slot as a hit. An unknown code marks nothing.
void markcode(Battle& b, int slot, int code) {
    const Marker m{b, slot, b.turn, 1 - b.turn};
    const int T = m.T;
    const int O = m.O;
    b.j = 0;
    // The test is copied into the returned function. typed passes a temporary one, which would be
    // gone by the time the slots are walked if it were held by reference.
    auto when = [&](auto&& test) {
        return [&m, test](int s) {
            if (test(s)) m.mark(s);
        };
    };
    auto queuewhen = [&](auto&& test) {
        return [&m, test](int s) {
            if (test(s)) m.queue(s);
        };
    };
    auto always = [](int) { return true; };
    auto typed = [&](int t) { return when([&m, t](int s) { return m.type(s, t); }); };

    switch (code) {
        case 1: m.places(O, when(always)); break;
        case 2:
        case 110:
            // Runs to place 5, so the other side's player card is hit along with its units.
            for (int p = 0; p <= 5; ++p)
                if (m.visible(slotof(O, p))) m.queue(slotof(O, p));
            break;
        case 3: m.places(O, when([&](int s) { return m.waiting(s); })); break;
        case 4:
        case 6: m.places(O, when([&](int s) { return m.holds(s); })); break;
        case 5: m.mark(playerslot(O)); break;
        case 11: m.places(T, when(always)); break;
        case 12: m.places(T, when([&](int s) { return m.ready(s) && m.notself(s); })); break;
        case 14: m.places(T, when([&](int s) { return m.holds(s); })); break;
        case 15: m.mark(playerslot(T)); break;
        case 20: m.all(when(always)); break;
        case 21: m.both(when(always)); break;
        case 22: m.both(queuewhen([&](int s) { return m.visible(s); })); break;
        case 23: m.both(when([&](int s) { return m.waiting(s); })); break;
        case 24: m.both(when([&](int s) { return m.notself(s); })); break;
        case 25:
            m.mark(5);
            m.mark(11);
            break;
        case 26: {
            m.both(when([&](int s) { return m.ready(s) && m.notself(s); }));
            // The other side's player card becomes a target only if none of its five places was
            // marked above.
            bool any = false;
            for (int p = 0; p <= 4; ++p)
                if (b.target(slotof(O, p)) == 1) any = true;
            if (!any) m.mark(playerslot(O));
            break;
        }
        case 27:
        case 46: m.all(when([&](int s) { return m.waiting(s) && m.notself(s); })); break;
        case 30: m.mark(slot); break;
        case 31: m.all(when([&](int s) { return s != playerslot(T); })); break;
        case 32:
        case 109: {
            int candidate[6];
            int count = 0;
            for (int p = 0; p <= 5; ++p) {
                const int s = slotof(O, p);
                if (!m.visible(s)) continue;
                m.mark(s);
                candidate[count++] = s;
            }
            // Three picks, repeats allowed.  Without a candidate the numbers
            // are still drawn and nothing is queued.
            for (int e = 0; e <= 2; ++e) {
                // The draw picks an index below count: with 4 candidates a draw of 0.7 gives 2.8,
                // so index 2, the third candidate.
                const int r = static_cast<int>(rt::Int(rt::Rnd() * count));
                if (count == 0) continue;
                b.pendingslot(e) = candidate[r] + 1;
                b.pendingability(e) = b.useability;
            }
            // Besides the three picks in entries 0..2, each candidate gets a fixed entry counted
            // down from 11: place 0 goes to entry 11, place 2 to 9 and place 5 to 6. The two
            // groups therefore never overlap.
            for (int n = 0; n < count; ++n) {
                const int e = 11 - (candidate[n] - slotof(O, 0));
                b.pendingslot(e) = candidate[n] + 1;
                b.pendingability(e) = b.useability;
            }
            break;
        }
        case 33:
            m.mark(playerslot(T));
            m.mark(playerslot(O));
            // Both hits are written straight to entries 0 and 1, so j stays 0 for this code.
            b.pendingslot(0) = playerslot(T) + 1;
            b.pendingability(0) = b.useability;
            b.pendingslot(1) = playerslot(O) + 1;
            b.pendingability(1) = b.useability;
            break;
        case 34:
            m.both(queuewhen([&](int s) { return m.visible(s); }));
            // Queued after the units, so the player card on the acting unit's side is the last
            // entry.
            m.queue(playerslot(sideof(slot)));
            break;
        case 35:
            m.both(when([&](int s) {
                // Walks the equipment fields as a range, which needs uweapon to uspecial to stay
                // consecutive.
                for (int c = uweapon; c <= uspecial; ++c)
                    if (b.unit(s, c) > 0) return true;
                return false;
            }));
            break;
        case 36: m.all(queuewhen([&](int s) { return m.visible(s) && m.notself(s); })); break;
        case 37: m.both(when([&](int s) { return m.visible(s); })); break;
        case 40:
            m.places(O, when(always));
            m.mark(playerslot(T));
            break;
        case 41: m.both(when([&](int s) { return !m.type(s, typeflying); })); break;
        case 42: m.both(typed(typemachine)); break;
        case 43: m.both(typed(typeundead)); break;
        case 45: m.both(typed(typeflying)); break;
        case 50: m.both(typed(typedragon)); break;
        case 70: m.both(typed(typestone)); break;
        case 71: m.both(typed(typefire)); break;
        case 72: m.both(typed(typewater)); break;
        case 73: m.both(typed(typewind)); break;
        case 75: m.both(typed(typemale)); break;
        case 44: m.both(when([&](int s) { return m.ready(s) && m.notself(s); })); break;
        case 47:
            m.both(when([&](int s) { return m.type(s, typefire) || m.type(s, typewater) || m.type(s, typeearth); }));
            break;
        case 48:
            m.both(when([&](int s) {
                return b.unit(s, uweapon) > 0 || b.unit(s, uarmour) > 0 || b.unit(s, uaccessory) > 0 ||
                       b.unit(s, uspecial) > 0;
            }));
            break;
        case 49: m.all(when([&](int s) { return b.unit(s, uaccessory) > 0; })); break;
        case 51:
        case 52:
        case 53:
        case 54:
        case 55: {
            // The type number is the code less 50, so code 53 asks for type 3. Renumbering the
            // types would change what these codes hit.
            const int t = code - 50;
            m.both(when([&m, t](int s) { return m.ready(s) && m.notself(s) && m.type(s, t); }));
            break;
        }
        case 64:
        case 65:
        case 66: {
            // The user's own level is the ceiling and is included: a user of LV 30 may aim at LV
            // 30 but not at LV 31. Code 66 sets t to 0, which skips the type test.
            const int own = m.lv(b.actslot(T));
            const int t = code == 64 ? typeearth : code == 65 ? typewater : 0;
            m.both(when([&m, own, t](int s) { return m.notself(s) && m.lv(s) <= own && (t == 0 || m.type(s, t)); }));
            break;
        }
        case 67: m.both(when([&](int s) { return b.ailment(s, alsilence) > 0 && m.notself(s); })); break;
        case 68: m.both(when([&](int s) { return ask::resist(b, s, eldeath) == resistnull && m.notself(s); })); break;
        case 69: m.places(T, when([&](int s) { return m.ready(s) && m.type(s, typewind) && m.notself(s); })); break;
        case 74:
            m.both(
                when([&](int s) { return (b.effect(s, efshell) > 0 || b.effect(s, efprotect) > 0) && m.notself(s); }));
            break;
        case 76: m.both(when([&](int s) { return b.ailment(s, alpoison) > 0 && m.notself(s); })); break;
        // The only code that depends on the mode. While the ability is being chosen, all places of
        // both sides are marked. In target mode the choice narrows to the neighbours of slot t on
        // its own side: t = 2 marks 0, 1, 3 and 4, and t = 8 marks 6, 7, 9 and 10.
        case 90: {
            for (int s = 0; s <= 11; ++s) enablecard(b, s, true);
            lockforcpu(b);
            if (b.mode == modeability) {
                m.both(when(always));
            } else if (b.mode == modetarget) {
                framecard(b, b.actslot(1 - b.turn), kFrameRed, kFrameOrange);
                const int t = b.actslot(1 - b.actplayer);
                if (t < 5) {
                    for (int s = 0; s <= 4; ++s)
                        if (s != t) m.mark(s);
                } else if (t > 5) {
                    for (int s = 6; s <= 10; ++s)
                        if (s != t) m.mark(s);
                }
            }
            break;
        }
        case 101: m.all(when([&](int s) { return m.named(s, "ギガース"); })); break;
        case 102: m.places(T, when([&](int s) { return m.named(s, "ポコ"); })); break;
        case 103: m.places(T, when([&](int s) { return m.ready(s) && m.type(s, typefrog); })); break;
        case 104: m.places(T, when([&](int s) { return m.named(s, "テオ") && m.ready(s); })); break;
        case 105: m.places(T, when([&](int s) { return m.named(s, "テア") && m.ready(s); })); break;
        case 106: m.places(T, when([&](int s) { return m.named(s, "カエル") && m.ready(s); })); break;
        case 111: m.places(T, when([&](int s) { return m.named(s, "ドルガン") && m.ready(s); })); break;
        case 107: m.all(when([&](int s) { return b.unit(s, uweapon) > 0; })); break;
        case 108: m.all(when([&](int s) { return b.unit(s, uarmour) > 0; })); break;
        // Hits levels that divide by 20, so LV 20 and 40 are queued and LV 30 is not.
        case 201: m.both(queuewhen([&](int s) { return m.holds(s) && m.lv(s) % 20 == 0; })); break;
        default: break;
    }
}

// Clears all 19 entries, more than the 12 slots, because the queue shares the loop. Zero in
// pendingslot is what marks an entry as empty.
void clearmarks(Battle& b) {
    for (int e = 0; e <= 18; ++e) {
        b.target(e) = 0;
        b.pendingslot(e) = 0;
        b.pendingability(e) = 0;
    }
}

}  // namespace

void checkability(Battle& b, int slot, int code) {
    clearmarks(b);
    // Framed before the targets, so an acting unit that is a target itself, as with code 30, is
    // framed again in yellow below.
    framecard(b, slot, kFrameGreen);
    markcode(b, slot, code);
    abilityconditions(b, slot);
    // A refused ability must leave neither a slot to click nor a queued hit. The last pass then
    // finds no marks and frames nothing.
    if (b.ng == 1) clearmarks(b);
    for (int s = 0; s <= 11; ++s) {
        if (b.target(s) == 0) continue;
        // This pass applies to every code, so the rows of markcode need not test for these states
        // themselves.
        const bool shielded = ask::has(b, s, ab::stealth);
        if (b.unit(s, ucard) == 0 || b.actstatus(s, asjump) > 0 || b.effect(s, efinvisible) > 0 ||
            b.effect(s, efamnesia) > 0 || shielded) {
            b.target(s) = 0;
        } else {
            framecard(b, s, kFrameYellow);
        }
    }
}

}  // namespace battle
