// Ability effects: the additional effect of an ability after its strike.
//
// Strike resolution calls abilityeffect once per strike with the striking
// side and the strike's damage value; the ability that side has in use
// selects one effect body through the effect table (effectbody).  The bodies
// live in combat/effects/ by what they do (ailments, status effects, stat
// changes, removals, cards and piles, points); each of those files lists the
// numbers it answers for, and the table joins the lists, refusing a number
// listed twice.  A number that no list holds has no effect.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"

namespace battle {

// The entry: applies the effect of actability(side).  dmg is the strike's
// damage value, read and written by some bodies (the drain reads it after).
void abilityeffect(Battle& b, int side, IntRef dmg);

// An effect body: key = actability(side), the number that chose it (bodies
// shared by several numbers may tell them apart by it); dmg as above.
using EffectBody = void (*)(Battle& b, int side, int key, int& dmg);

// One line of the effect table: an ability number and its body.
struct EffectEntry {
    int ability;
    EffectBody body;
};

// The body of an ability number, nullptr when it has no effect (any number
// outside 0..999 included).
EffectBody effectbody(int ability);

// Building blocks shared by the bodies.  U = actslot(side), T = actslot(1 - side).
namespace fx {
// The user slot U and the target slot T of the strike of side.
inline int user(const Battle& b, int side) { return b.actslot(side); }
inline int target(const Battle& b, int side) { return b.actslot(1 - side); }
// A card's name.
inline const std::string& cardname(const Battle& b, int card) { return b.g->cardtext(card, 0); }
// msglines(msgpos) = text; msgpos += 1.
void line(Battle& b, const std::string& text);
// msgpos += 1 (the body wrote its last line at msgpos and leaves it queued).
void commonexit(Battle& b);
// msglines(msgpos) = "効かなかった", then the common exit.
void failure(Battle& b);
// The ST-ailment guard: true when unitresist(T, ST異常) is not normal (the
// caller then writes the failure line).
bool stailmentresisted(Battle& b, int side);
// The ST-effect guard: true when stresist resists (it has queued its own
// line and advanced msgpos; the caller then returns plainly).
bool steffectresisted(Battle& b);
// The death guard: true when unitresist(slot, 死) is not normal.
bool deathresisted(Battle& b, int slot);
// rollchance(p) = 1.
bool chance(Battle& b, int percent);
// unit(slot, uhp) = 0.
void knockout(Battle& b, int slot);
// Back to the owner's hand: unit(slot, uowner) 0/2/4 -> 4, 1/3/5 -> 5.
void tohand(Battle& b, int slot);
// damageunit(slot, -n).
void heal(Battle& b, int slot, int n);
// cardtext(unit(U,0),0) & "＞" & abilitytext(key,0), queued.
void header(Battle& b, int side, int key);

// A status counter and the turns it is set to.
struct Count {
    int index;
    int turns;
};
// Ailments on T unless T resists ST異常 (then the failure line): the
// counters, the line, and a second line when one is given.
void ailments(Battle& b, int side, std::initializer_list<Count> set, const char* text, const char* then = nullptr);
// Status effects on T unless the action's target resists ST効果 (stresist
// then has queued its line): the counters, a held T also has to wait, the line.
void effects(Battle& b, int side, std::initializer_list<Count> set, const char* text, bool hold = false);

// The LV of the unit back to its card's: lvplus rows 0 and 1 cleared, row 2
// set against what is left.
void resetlv(Battle& b, int slot);

// f(slot) for the unit places of both sides: slots 0..11 but the player cards.
template <class F>
void eachplace(F&& f) {
    for (int s = 0; s <= 11; ++s)
        if (!isplayerslot(s)) f(s);
}

// Clears every ailment (0..19), status effect (0..199) or action status
// (0..199) of a slot.
void clearailments(Battle& b, int slot);
void cleareffects(Battle& b, int slot);
void clearactstatuses(Battle& b, int slot);
}  // namespace fx

}  // namespace battle
