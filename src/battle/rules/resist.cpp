#include "battle/rules/resist.h"

#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"

namespace battle {

namespace {

bool hastype(Battle& b, int slot, int type, const UnitAbilities& abilities) {
    int r = 0;
    unithastype(b, slot, type, r, abilities);
    return r != 0;
}

}  // namespace

void unitresist(Battle& b, int slot, int element, IntRef result) {
    const UnitAbilities abilities(b, slot);
    const int card = b.unit(slot, ucard);

    // Level from the card's column: 0 normal, 1 weak, 2 null, 3 absorb.
    int level = 0;
    if (element != 0 && element != 13) {
        switch (static_cast<int>(b.carddata(card, 19 + element))) {
            case 1: level = -1; break;
            case 2: level = 1; break;
            case 3: level = 2; break;
            default: level = 0; break;
        }
    }
    const bool elemental = element >= 1 && element <= 9;
    if (elemental && abilities.has(300 + element)) --level;

    const bool onfield = slot >= 0 && slot <= 11;
    if (onfield) {
        if (elemental && b.effect(slot, 150 + element) > 0) --level;
        if (element >= 1 && element <= 8 && b.effect(slot, 50 + element) > 0) ++level;
        if (element == 9) {
            bool nullified = b.effect(slot, 59) > 0;
            bool ability = abilities.has(654);
            if (nullified || ability) ++level;
        }
    }

    int code;
    if (level < 0) {
        code = resistweak;
    } else if (level == 0) {
        code = resistnormal;
    } else if (level == 1) {
        code = resistnull;
    } else {
        code = resistabsorb;
    }

    // Types override: type 12 absorbs elements 13 and 8, type 7 nulls element
    // 6.  The rule leaves ng at 0, as its type queries do; only the one the
    // element needs is asked.
    b.ng = 0;
    if (element == 13 && hastype(b, slot, 12, abilities)) code = resistabsorb;
    if (element == 6 && hastype(b, slot, 7, abilities)) code = resistnull;
    if (element == 8 && hastype(b, slot, 12, abilities)) code = resistabsorb;

    if (onfield) {
        const bool st = element == 11 || element == 12;
        if (element == 10 && abilities.has(268)) code = resistnull;
        if (abilities.has(267) && st) code = resistnull;
        const bool armourless = b.actstatus(slot, 8) > 0;
        if (armourless && element >= 0 && element <= 9) code = resistweak;
        if (armourless && element >= 10 && element <= 12) code = resistnormal;
        if (b.fieldeffect(sideof(slot), 10) > 0 && st) code = resistnormal;
    }

    if (isplayerslot(slot) && element >= 10 && element <= 12) code = resistnull;

    if (abilities.has(298) && elemental && code == resistnormal) code = resisthalf;

    result = code;
}

void stresist(Battle& b, IntRef result) {
    const int ap = b.actplayer;
    const int acting = b.actslot(ap);
    const int target = b.actslot(1 - ap);
    if (sideof(target) == sideof(acting)) {
        result = 0;
        return;
    }
    int code = 0;
    unitresist(b, target, 12, code);
    result = code;
    if (code > 0) queueline(b, stresistline);
}

}  // namespace battle
