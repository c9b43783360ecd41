// Ability effects: the additional effect of an ability after its strike.
//
// Strike resolution calls abilityeffect once per strike with the striking
// side and the strike's damage value; the ability that side has in use
// selects one effect body.  The bodies are grouped by ability number, one
// group per file; each group answers whether it handled the number.
#pragma once

#include <string>

#include "battle/rules/battle.h"
#include "battle/rules/intref.h"

namespace battle {

// The entry: applies the effect of actability(side).  dmg is the strike's
// damage value, read and written by some bodies (the drain reads it after).
void abilityeffect(Battle& b, int side, IntRef dmg);

// Effect bodies by number.  Each returns true when key has a body in its
// group (and then ran it), false otherwise.  key = actability(side).
bool effects19to100(Battle& b, int side, int key, IntRef dmg);    // 19..100 and the numbers sharing them
bool effects106to200(Battle& b, int side, int key, IntRef dmg);   // 106..200 and the numbers sharing them
bool effects297to490(Battle& b, int side, int key, IntRef dmg);   // 297, 316, 402..490
bool effects495to903(Battle& b, int side, int key, IntRef dmg);   // 495..903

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
// The ST-ailment guard: true when unitresist(T, 11) is not normal (the
// caller then writes the failure line).
bool stailmentresisted(Battle& b, int side);
// The ST-effect guard: true when stresist resists (it has queued its own
// line and advanced msgpos; the caller then returns plainly).
bool steffectresisted(Battle& b);
// The death guard: true when unitresist(slot, 10) is not normal.
bool deathresisted(Battle& b, int slot);
// rollchance(p) = 1.
bool chance(Battle& b, int percent);
// unit(slot, 3) = 0.
void knockout(Battle& b, int slot);
// Back to the owner's hand: unit(slot, 24) 0/2/4 -> 4, 1/3/5 -> 5.
void tohand(Battle& b, int slot);
// damageunit(slot, -n).
void heal(Battle& b, int slot, int n);
// cardtext(unit(U,0),0) & "＞" & abilitytext(key,0), queued.
void header(Battle& b, int side, int key);
}  // namespace fx

}  // namespace battle
