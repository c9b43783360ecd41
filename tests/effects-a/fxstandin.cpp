// A stand-in for the effects' building blocks, for as long as the effects
// entry is not in the combat folder: each does what effects.h says of it.
#include <string>

#include "battle/combat/effects.h"
#include "battle/rules/chance.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"

namespace battle::fx {

void line(Battle& b, const std::string& text) {
    b.msglines(b.msgpos) = text;
    b.msgpos += 1;
}
void commonexit(Battle& b) { b.msgpos += 1; }
void failure(Battle& b) {
    b.msglines(b.msgpos) = "効かなかった";
    commonexit(b);
}
bool stailmentresisted(Battle& b, int side) {
    int r = 0;
    unitresist(b, b.actslot(1 - side), 11, r);
    return r != 0;
}
bool steffectresisted(Battle& b) {
    int r = 0;
    stresist(b, r);
    return r != 0;
}
bool deathresisted(Battle& b, int slot) {
    int r = 0;
    unitresist(b, slot, 10, r);
    return r != 0;
}
bool chance(Battle& b, int percent) {
    int p = percent;
    int r = 0;
    rollchance(b, p, r);
    return r == 1;
}
void knockout(Battle& b, int slot) { b.unit(slot, uhp) = 0; }
void tohand(Battle& b, int slot) {
    I16& code = b.unit(slot, uowner);
    if (code == 0 || code == 2 || code == 4) code = 4;
    else if (code == 1 || code == 3 || code == 5) code = 5;
}
void heal(Battle& b, int slot, int n) { damageunit(b, slot, -n); }
void header(Battle& b, int side, int key) {
    line(b, b.g->cardtext(b.unit(b.actslot(side), ucard), 0) + "＞" + b.g->abilitytext(key, 0));
}

}  // namespace battle::fx
