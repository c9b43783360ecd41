/*
 * Fills a slot's unit row from the card table; columns not written here, such as the held cards,
 * keep what the slot had before.
 */
#include "battle/rules/preview.h"

#include "battle/rules/codes.h"

namespace battle {

void unitrow(Battle& b, int slot, int card) {
    b.unit(slot, ucard) = card;
    b.unit(slot, uwait) = 1;
    b.unit(slot, ulv) = b.carddata(card, clv);
    b.unit(slot, uequiplv) = b.carddata(card, cequiplv);
    b.unit(slot, uturns) = 0;
}

void previewcard(Battle& b, int card) {
    unitrow(b, previewslot, card);
    b.unit(previewslot, uhp) = b.carddata(card, chp);
}

}  // namespace battle
