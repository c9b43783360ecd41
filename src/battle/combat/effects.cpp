/*
 * Picks the effect body for the ability number the striking side has in use, runs it on the
 * strike's damage value, and supplies the building blocks the bodies share. The guards ask about
 * resistance, the setters write counters straight into the tables of Battle, and the text goes to
 * the message queue at msgpos. Results therefore live in Battle and in dmg; the setters give no
 * sign of whether the target resisted.
 */
#include "battle/combat/effects.h"

#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"

namespace battle {

void abilityeffect(Battle& b, int side, IntRef dmg) {
    const int key = b.actability(side);
    const EffectBody body = effectbody(key);
    if (!body) return;
    // The bodies work on the caller's variable: its value goes in and what
    // the body leaves comes back.
    int d = dmg;
    body(b, side, key, d);
    dmg = d;
}

namespace fx {

void line(Battle& b, const std::string& text) { queueline(b, text); }

void commonexit(Battle& b) {
    // The test stops msgpos at msglast + 1, so a full queue is neither written nor advanced any
    // further.
    if (b.msgpos <= msglast) b.msgpos += 1;
}

void failure(Battle& b) {
    if (b.msgpos <= msglast) setline(b, b.msgpos, "効かなかった");
    commonexit(b);
}

bool stailmentresisted(Battle& b, int side) { return ask::resist(b, b.actslot(1 - side), elailment) != resistnormal; }

bool steffectresisted(Battle& b) {
    int r = 0;
    stresist(b, r);
    return r != 0;
}

bool deathresisted(Battle& b, int slot) { return ask::resist(b, slot, eldeath) != resistnormal; }

bool chance(Battle& b, int percent) { return ask::roll(b, percent); }

void knockout(Battle& b, int slot) { b.unit(slot, uhp) = 0; }

// Only codes 0 to 5 change: 0 becomes 4 and 3 becomes 5, while 6 to 9 stay. The unit does not move
// yet; unitdeath reads the code later.
void tohand(Battle& b, int slot) {
    I16& code = b.unit(slot, uowner);
    if (code == pilegrave || code == pilehand || code == pilehandheld) {
        code = pilehandheld;
    } else if (code == pilegrave + 1 || code == pilehand + 1 || code == pilehandheld + 1) {
        code = pilehandheld + 1;
    }
}

void heal(Battle& b, int slot, int n) { damageunit(b, slot, -n); }

void header(Battle& b, int side, int key) {
    line(b, ask::cardname(b, b.actslot(side)) + "＞" + ask::abilityname(b, key));
}

void ailments(Battle& b, int side, std::initializer_list<Count> set, const char* text, const char* then) {
    if (stailmentresisted(b, side)) {
        failure(b);
        return;
    }
    // Counters are overwritten, not added up: a ドンアク of 6 turns hit by a new one of 4 is left with
    // 4.
    for (const Count& c : set) b.ailment(target(b, side), c.index) = c.turns;
    line(b, text);
    if (then) line(b, then);
}

void effects(Battle& b, int side, std::initializer_list<Count> set, const char* text, bool hold) {
    if (steffectresisted(b)) return;
    for (const Count& c : set) b.effect(target(b, side), c.index) = c.turns;
    if (hold) b.unit(target(b, side), uwait) = 1;
    line(b, text);
}

void resetlv(Battle& b, int slot) {
    b.lvplus(slot, plusturn) = 0;
    b.lvplus(slot, plusnext) = 0;
    b.lvplus(slot, pluslasting) = -ask::lv(b, slot);
}

void clearailments(Battle& b, int slot) {
    for (int n = 0; n <= 19; ++n) b.ailment(slot, n) = 0;
}

void cleareffects(Battle& b, int slot) {
    for (int n = 0; n <= 199; ++n) b.effect(slot, n) = 0;
}

void clearactstatuses(Battle& b, int slot) {
    for (int n = 0; n <= 199; ++n) b.actstatus(slot, n) = 0;
}

}  // namespace fx

}  // namespace battle
