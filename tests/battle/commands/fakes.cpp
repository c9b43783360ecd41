/*
 * Replaces the card panel, the refusal marks and the start of an action, logging calls and
 * changing only the battle fields that the tested commands read back. The log and the responder
 * outlive a test, so resetfakes has to clear them before the next one.
 */
#include "tests/battle/commands/fakes.h"

#include "battle/combat/action.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "runtime/text.h"

namespace battle {

namespace test {

std::function<void(Battle&, int, int)>& responder() {
    static std::function<void(Battle&, int, int)> f;
    return f;
}

void resetfakes() {
    calls().clear();
    responder() = nullptr;
}

}  // namespace test

void markrefuse(Battle& b, int slot, IntRef code) {
    if (b.cputurn == 1) return;
    if (b.unit(slot, ucard) == 0) {
        // An empty slot hands 99 back to the caller through code and is not logged.
        code = 99;
        return;
    }
    test::calls().push_back("refuse:" + rt::CStr(slot) + "," + rt::CStr(static_cast<int>(code)));
}

// The card panel records what it shows, as the real one does.
void showinfo(Battle& b, int slot, int card) {
    test::calls().push_back("info:" + rt::CStr(slot) + "," + rt::CStr(card));
    // With nodraw set the call is logged but the selection stays as it was.
    if (b.nodraw == 1) return;
    b.selslot = slot;
    b.selcard = card;
}

void beginaction(Battle& b) {
    test::calls().push_back("beginaction");
    b.savedmode = b.mode;
    b.mode = moderesolve;
}

void respond(Battle& b, int slot, int ability) {
    test::calls().push_back("respond:" + rt::CStr(slot) + "," + rt::CStr(ability));
    if (test::responder()) test::responder()(b, slot, ability);
}

}  // namespace battle
