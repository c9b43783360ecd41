/*
 * Writes the driver's calls into the log of the fake view; three of the routines then run a hook
 * from fakes() if a test has set one. The hooks are shared state and stay set until fakes() is
 * assigned anew.
 */
#include "tests/battle/flow/fakes.h"

#include "battle/combat/action.h"
#include "battle/combat/fight.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/marking.h"
#include "battle/cpu/driver.h"
#include "battle/view/animation.h"
#include "runtime/text.h"

namespace battle {

namespace test {

Fakes& fakes() {
    static Fakes f;
    return f;
}

}  // namespace test

using test::calls;

// The entry is written before the hook runs, so anything the hook logs stands after its click.
void command_Click(Battle& b, int index) {
    calls().push_back("click:" + rt::CStr(index));
    if (test::fakes().onclick) test::fakes().onclick(b, index);
}
void resetcommands(Battle&) { calls().push_back("resetcommands"); }
void setcommands(Battle&) { calls().push_back("setcommands"); }
void clearcommands(Battle&) { calls().push_back("clearcommands"); }

// savedmode must take b.mode before moderesolve overwrites it; the hook comes last and sees both
// new values.
void beginaction(Battle& b) {
    calls().push_back("beginaction");
    b.savedmode = b.mode;
    b.mode = moderesolve;
    if (test::fakes().onbegin) test::fakes().onbegin(b);
}
void resolvebattle(Battle& b) {
    calls().push_back("resolvebattle");
    if (test::fakes().onresolve) test::fakes().onresolve(b);
}

void cpuphase(Battle&, int phase) { calls().push_back("cpuphase:" + rt::CStr(phase)); }
void markcrystal(Battle&) { calls().push_back("markcrystal"); }
void playani(Battle&, int kind, int side, int value) {
    calls().push_back("ani:" + rt::CStr(kind) + "," + rt::CStr(side) + "," + rt::CStr(value));
}

}  // namespace battle
