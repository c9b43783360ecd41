// The abilities that knock a unit out some turns later tell the player how
// many turns: each is set going by its own effect, then turn starts of the two
// sides follow, each with its start-of-turn effects, until the unit falls.  The
// count must be the one its description (the built ability table) names.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/combat/death.h"
#include "battle/combat/effects.h"
#include "battle/flow/turneffects.h"
#include "battle/flow/turnstart.h"
#include "data/datafiles.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

struct TimerScene : Scene {
    TimerScene() {
        data::readcard0(g, FLOW_GAME_DIR);
        players();
        unitcard(101).lv(3).hp(30).at(10);
        unitcard(201).lv(3).hp(30).at(10);
        put(0, 101);
        put(6, 201);
        b.turn = 0;
        b.actplayer = 0;
    }
    // The ability used by the unit in place 0 on the target slot.
    void use(int ability, int target) {
        b.actslot(0) = 0;
        b.actslot(1) = target;
        b.actability(0) = ability;
        b.msgpos = 0;
        int dmg = 0;
        abilityeffect(b, 0, dmg);
    }
    // Turn starts of alternating sides until the unit in the slot has no HP
    // left: how many it took (0 when it still stands after twenty).
    int turnstill(int slot) {
        for (int n = 1; n <= 20; ++n) {
            b.turn = 1 - b.turn;
            b.actplayer = b.turn;
            b.mode = modeturnstart;
            turnstart(b);
            b.mode = modeupkeep;
            b.unitcursor = slot;
            b.effectstep = 0;
            for (int tick = 0; tick < 20 && b.unitcursor == slot; ++tick) {
                b.mode = modeupkeep;
                unitturneffects(b, slot);
            }
            if (b.unit(slot, uhp) <= 0) return n;
        }
        return 0;
    }
};
using DeathTimers = On<TimerScene>;

// The number of turns a description gives before its unit falls: the figure
// in front of "ターン後" or "ターンで", or 1 for "次のターン".
int namedturns(const std::string& text) {
    static const std::vector<std::string> digits = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (const std::string tail : {"ターン後", "ターンで"}) {
        const auto at = text.find(tail);
        if (at == std::string::npos || at < 3) continue;
        const std::string d = text.substr(at - 3, 3);
        for (int n = 0; n <= 9; ++n)
            if (d == digits[n]) return n;
    }
    return text.find("次のターン") != std::string::npos ? 1 : -1;
}

TEST_F(DeathTimers, EachFallsAfterTheTurnsItsTextNames) {
    struct Case {
        int ability;
        int slot;  // the unit that falls
        std::function<void(TimerScene&)> start;
    };
    const std::vector<Case> cases = {
        {98, 6, [](TimerScene& s) { s.use(98, 6); }},
        {553, 0, [](TimerScene& s) { s.use(553, 0); }},
        {903, 0, [](TimerScene& s) { s.use(903, 0); }},
        {559, 5, [](TimerScene& s) { s.use(559, 5); }},
        {719, 5,
         [](TimerScene& s) {
             s.cd(101, 6) = 719;
             s.b.unit(0, uhp) = 0;
             unitdeath(s.b, 0);
         }},
        {330, 0, [](TimerScene& s) { s.cd(101, 6) = 330; }},
    };
    for (const Case& c : cases) {
        const std::string& text = g.abilitytext(c.ability, 1);
        SCOPED_TRACE("ability " + std::to_string(c.ability) + ": " + text);
        TimerScene s;
        c.start(s);
        EXPECT_EQ(s.turnstill(c.slot), namedturns(text));
    }
}

}  // namespace
}  // namespace battle::test
