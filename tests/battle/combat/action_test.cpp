/*
 * Checks what beginaction does before an action is carried out: a face-down unit of the other side
 * may answer it, the first target leaves the queue, costs are taken and some abilities turn into
 * others. Each test writes cells of the battle state and the tables, calls beginaction (or respond
 * directly) and reads the same state back. Tests with several cases build a separate ActionScene
 * for each, because the call changes the turn's state and the next case needs it fresh.
 */
#include "battle/combat/action.h"

#include <algorithm>

#include "tests/battle/combat/scene.h"

namespace battle::test {
namespace {

constexpr int hidden = 120;  // face-down unit cards of side 1: LV 3
constexpr int costly = 121;  // LV 30

// Side 0 acts in its main phase on side 1's unit in slot 6.
struct ActionScene : Scene {
    ActionScene() {
        b.turn = 0;
        b.mode = modemain;
        // Side 1 pays for its responses from this: the LV 3 unit with a response cost of 2 leaves
        // 15, while LV 30 is out of reach.
        b.wt(1) = 20;
        ability(10, "ファイア", 1, 1);
        ability(13, "ブリザド", 1, 1);
        ability(16, "サンダー", 1, 1);
        ability(12, "ファイガ", 3, 2);  // fire, but no magic
        for (int r : {64, 66, 73, 74, 75}) {
            ability(r, "リバース" + std::to_string(r), 0, 0);
            ad(r, abresponsewt) = 2;
        }
        unitcard(hidden).lv(3).hp(20).at(10);
        unitcard(costly).lv(3).hp(20).at(10);
        cd(costly, 1) = 30;
    }
    // A face-down unit of side 1 with the response ability.
    int facedown(int place, int response, int card = hidden, bool unpaid = true) {
        const int slot = 6 + place;
        // The response goes into the card's row, not the slot, so units of the same card share the
        // one given last. Use another card number for a unit that must answer differently.
        abilities(card, response);
        put(slot, card);
        b.slotstate(slot, 1) = 1;
        b.unit(slot, uunpaid) = unpaid ? 1 : 0;
        return slot;
    }
    // Drawing is recorded in calls() too, so only the entries starting with the check's name are
    // counted.
    int summonchecks() const {
        return static_cast<int>(std::count_if(calls().begin(), calls().end(),
                                              [](const std::string& c) { return c.rfind("summoncheck:", 0) == 0; }));
    }
};

using Action = On<ActionScene>;

// A response that cancels leaves 0 as the answered ability in respability(1); the others keep the
// action's number there, as 74 does with 12. Either way the responder takes over actslot(0) and
// actability(0).
TEST_F(Action, EachResponseAnswersItsKindOfAction) {
    struct Case {
        int response;
        int action;
        int mode;
        bool cancels;
    };
    const Case cases[] = {
        {66, 1, modefight, true},  {64, 10, modemain, true},  {74, 12, modemain, false},
        {73, 13, modemain, false}, {75, 16, modemain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.response);
        ActionScene s;
        s.b.mode = c.mode;
        s.b.actability(0) = c.action;
        s.b.attacker(0) = 1;
        s.b.declared(0) = 1;  // a normal attack
        s.b.attacker(2) = 1;
        s.b.declared(2) = 5;  // an ability
        const int slot = s.facedown(2, c.response);
        beginaction(s.b);

        EXPECT_EQ(s.b.ng, 1);
        EXPECT_EQ(s.b.i, 6);
        EXPECT_EQ(calls().size(), 3u);  // drawfield, drawhand, the summon check
        EXPECT_EQ(calls()[2], "summoncheck:120,1");
        EXPECT_EQ(s.b.respslot(0), slot);
        EXPECT_EQ(s.b.respability(0), c.response);
        EXPECT_EQ(s.b.respslot(1), 0);
        EXPECT_EQ(s.b.respability(1), c.cancels ? 0 : c.action);
        EXPECT_EQ(s.b.respslot(2), 6);
        EXPECT_EQ(s.b.actslot(0), slot);
        EXPECT_EQ(s.b.actslot(1), 0);
        EXPECT_EQ(s.b.actability(0), c.response);
        EXPECT_EQ(s.b.actability(1), 0);
        EXPECT_EQ(s.b.actplayer, 0);
        EXPECT_EQ(s.b.wt(1), 20 - 3 - 2);
        EXPECT_EQ(s.b.slotstate(slot, 1), 0);
        EXPECT_EQ(s.b.unit(slot, uunpaid), 0);
        EXPECT_EQ(s.b.unit(slot, uwait), 1);
        EXPECT_EQ(s.b.savedmode, c.mode);
        EXPECT_EQ(s.b.mode, moderesolve);
        // Response 66 stops just the normal attack: attacker(0), declared as 1, is cleared, while
        // attacker(2), declared as an ability, stays. The responder pays with its own HP.
        if (c.response == 66) {
            EXPECT_EQ(s.b.attacker(0), 0);
            EXPECT_EQ(s.b.attacker(2), 1);
            EXPECT_EQ(s.hp(slot), 0);
            EXPECT_EQ(s.b.unit(slot, uowner), 6);
        } else {
            EXPECT_EQ(s.hp(slot), 20);
        }
    }
}

// Two summon checks show the order: the unit that cannot pay is checked before its cost rules it
// out, the next one responds, and the third is never asked. The unit passed over stays face-down
// and unpaid.
TEST_F(Action, OnlyTheLowestPlaceThatCanPayResponds) {
    b.actability(0) = 10;
    const int poor = facedown(0, 64, costly);  // cannot pay LV 30
    const int first = facedown(1, 64);
    const int second = facedown(3, 64);
    beginaction(b);
    EXPECT_EQ(b.respslot(0), first);
    EXPECT_EQ(b.slotstate(poor, 1), 1);
    EXPECT_EQ(b.unit(poor, uunpaid), 1);
    EXPECT_EQ(b.slotstate(second, 1), 1);
    EXPECT_EQ(summonchecks(), 2);
    EXPECT_EQ(b.wt(1), 15);
}

// The single check belongs to the refused unit; the one with its cost paid is passed over before
// any check. With no response, b.i ends at 5 instead of 6.
TEST_F(Action, NoResponseWhenTheSummonCheckRefusesOrTheCostIsPaid) {
    b.actability(0) = 10;
    summonanswer() = 1;
    const int refused = facedown(0, 64);
    const int paid = facedown(1, 64, hidden, false);
    beginaction(b);
    EXPECT_EQ(b.ng, 0);
    EXPECT_EQ(summonchecks(), 1);
    EXPECT_EQ(b.slotstate(refused, 1), 1);
    EXPECT_EQ(b.slotstate(paid, 1), 1);
    EXPECT_EQ(b.actslot(0), 0);
    EXPECT_EQ(b.actslot(1), 6);
    EXPECT_EQ(b.actability(0), 10);
    EXPECT_EQ(b.i, 5);
    EXPECT_EQ(b.wt(1), 20);
}

// Calls respond directly, since beginaction passes over a paid unit. Its LV 30 is not charged
// again, so 2 covers the response exactly; with 1, respond sets ng back to 0 and the unit stays
// face-down.
TEST_F(Action, AUnitWithItsCostPaidRespondsForTheResponseCostAlone) {
    b.actability(0) = 10;
    const int slot = facedown(2, 64, costly, false);
    b.wt(1) = 2;
    b.ng = 1;
    respond(b, slot, 64);
    EXPECT_EQ(b.ng, 1);
    EXPECT_EQ(b.wt(1), 0);
    EXPECT_EQ(summonchecks(), 0);
    EXPECT_EQ(b.actslot(0), slot);

    ActionScene s;
    const int poor = s.facedown(2, 64, costly, false);
    s.b.wt(1) = 1;
    s.b.ng = 1;
    respond(s.b, poor, 64);
    EXPECT_EQ(s.b.ng, 0);
    EXPECT_EQ(s.b.slotstate(poor, 1), 1);
}

TEST_F(Action, TheFirstQueuedTargetIsTakenAndTheTargetCodeCutsTheQueue) {
    struct Case {
        int code;
        std::vector<int> kept;  // pending entries still holding a target
    };
    const Case cases[] = {{0, {1, 2, 3, 4, 5}}, {32, {1, 2, 3}}, {109, {}}, {110, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ActionScene s;
        s.ad(10, abcode) = c.code;
        s.b.actability(0) = 10;
        s.b.actslot(1) = 0;
        for (int e = 0; e <= 5; ++e) {
            // The queue holds the slot plus one, so that 0 can mean an empty entry: the 7 in entry
            // 0 becomes slot 6 in actslot(1).
            s.b.pendingslot(e) = 7 + e;
            s.b.pendingability(e) = 10;
        }
        beginaction(s.b);
        EXPECT_EQ(s.b.actslot(1), 6);
        EXPECT_EQ(s.b.actability(0), 10);
        std::vector<int> kept;
        for (int e = 0; e <= 18; ++e)
            if (s.b.pendingslot(e) > 0) kept.push_back(e);
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(Action, TheCutinCardsAreTakenAtTheStart) {
    b.actability(0) = 10;
    beginaction(b);
    EXPECT_EQ(b.cutincard(0), attacker);
    EXPECT_EQ(b.cutincard(6), defender);
    EXPECT_EQ(b.cutincard(5), 1);
    EXPECT_EQ(b.cutincard(3), 0);
}

// The choice is random, so seeds are tried until both results have been seen; if 40 do not show
// both, the checks after the loop fail. For 555 the target is queued again in entry 1, which the
// test never filled.
TEST_F(Action, A530BecomesATwice555OrA556) {
    bool twice = false, once = false;
    for (unsigned long long seed = 1; seed <= 40 && !(twice && once); ++seed) {
        ActionScene s;
        // Seeded after the scene is built, right before the call, so nothing drawn during the
        // setup can shift the result.
        rt::fixseed(seed);
        s.ad(530, abcode) = 109;
        s.b.actability(0) = 530;
        s.b.pendingslot(0) = 7;
        s.b.pendingability(0) = 530;
        beginaction(s.b);
        EXPECT_EQ(s.b.actslot(1), 6);
        if (s.b.actability(0) == 555) {
            twice = true;
            EXPECT_EQ(s.b.pendingslot(1), 7);
            EXPECT_EQ(s.b.pendingability(1), 555);
            EXPECT_EQ(s.b.pendingslot(0), 0);
        } else {
            once = true;
            EXPECT_EQ(s.b.actability(0), 556);
            EXPECT_EQ(s.b.pendingslot(1), 0);
        }
    }
    EXPECT_TRUE(twice);
    EXPECT_TRUE(once);
}

// Ability 464 takes a flat 30. For 443 the cost is the sum over the three cards in gameflag 9 to
// 11, through each card's ability: 5 + 6 + 7 = 18 from 30 leaves 12, and three sacrifices from 4
// leave 1.
TEST_F(Action, CostsTakenBeforeTheAction) {
    b.actability(0) = 464;
    b.wt(0) = 50;
    beginaction(b);
    EXPECT_EQ(b.wt(0), 20);

    ActionScene s;
    const int picks[3] = {51, 53, 55};
    for (int f = 0; f < 3; ++f) {
        s.b.gameflag(9 + f) = picks[f];
        s.cd(picks[f], 3) = 200 + f;
        s.ad(200 + f, abwt) = 5 + f;
        s.ad(200 + f, absacrifice) = 1;
    }
    s.b.actability(0) = 443;
    s.b.wt(0) = 30;
    s.b.sacrifice(0) = 4;
    beginaction(s.b);
    EXPECT_EQ(s.b.wt(0), 12);
    EXPECT_EQ(s.b.sacrifice(0), 1);
}

// The field effect is already set at the start of the action, yet the status count stays at 2 and
// no message line is queued.
TEST_F(Action, TheElementProbeSpendsNothingOfTheStrike) {
    b.actability(0) = 1;
    abilities(attacker, 294);
    b.actstatus(0, 3) = 2;
    certain();
    beginaction(b);
    EXPECT_EQ(b.actstatus(0, 3), 2);
    EXPECT_EQ(b.fieldeffect(0, 3), 1);
    EXPECT_EQ(b.msgpos, 0);
}

}  // namespace
}  // namespace battle::test
