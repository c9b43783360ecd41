/*
 * Takes the place of the command bar's clearing, the summon check and the effect table when the
 * tests are linked, so combat code runs with scripted answers. Calls leave text entries in the
 * shared log. The scripted state sits in function statics, so it lasts until resetfakes empties it
 * and the log together.
 */
#include "tests/battle/combat/corefakes.h"

#include <algorithm>

#include "battle/combat/effects.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/summoncheck.h"
#include "runtime/text.h"

namespace battle {

namespace test {

int& summonanswer() {
    static int answer = 0;
    return answer;
}

FakeBodies& bodies() {
    static FakeBodies b;
    return b;
}

void resetfakes() {
    calls().clear();
    summonanswer() = 0;
    bodies() = {};
}

namespace {

void body(Battle& b, int side, int key, int& dmg) {
    calls().push_back("effect:" + rt::CStr(key) + "," + rt::CStr(side) + "," + rt::CStr(dmg));
    if (bodies().body) {
        // Writes by the test's body reach the caller's damage through this reference.
        IntRef d = dmg;
        bodies().body(b, side, key, d);
    }
}

}  // namespace

}  // namespace test

void clearcommands(Battle&) { test::calls().push_back("clearcommands"); }

void summoncheck(Battle& b, int card, int side) {
    test::calls().push_back("summoncheck:" + rt::CStr(card) + "," + rt::CStr(side));
    b.ng = test::summonanswer();
}

// The effect table of the fakes: the held keys have the logging body.
EffectBody effectbody(int ability) {
    const auto& k = test::bodies().keys;
    if (std::find(k.begin(), k.end(), ability) == k.end()) return nullptr;
    return test::body;
}

}  // namespace battle
