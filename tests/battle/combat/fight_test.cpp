/*
 * Runs whole fights through resolvebattle and reads the outcome from the queued script lines, the
 * HP left, the blocker's reply and the mode. FightScene prepares the resolve step of an attack; a
 * test changes units, effects or participants, calls resolvebattle and compares. In the standard
 * pairing the attacker, card 100 in slot 0, has 30 HP and deals 20, and the blocker, card 101 in
 * slot 6, has 25 HP and deals 15. Later tests run two trial fights on one board, with or without a
 * shared ability cache, or attach screen controls for the cut-in.
 */
#include "battle/combat/fight.h"

#include <functional>
#include <memory>
#include <optional>

#include "battle/rules/msgqueue.h"
#include "battle/rules/queries.h"
#include "battle/view/controls.h"
#include "platform/platform.h"
#include "runtime/text.h"

#include "tests/battle/combat/scene.h"

namespace battle::test {
namespace {

// A fight of the attack phase: side 0's unit in slot 0 attacks, side 1's unit
// in slot 6 blocks; the defender gives the input.
struct FightScene : Scene {
    // savedmode tells resolvebattle which phase the fight came from, while mode is the step being
    // run. The magic test below overrides savedmode and turn for an action of the main phase.
    FightScene() {
        b.turn = 1;
        b.mode = moderesolve;
        b.savedmode = modefight;
    }
    // One blow makes exactly eight lines, the striker flashing white and the other side red. The
    // knock-out test relies on that number when it skips the blow.
    std::vector<std::string> blow(const std::string& striker, int side, const std::string& target, int d) {
        return {striker,
                flashwhite(side),
                "sound01",
                "攻撃＞" + target,
                flashred(1 - side),
                rt::Str(d) + "ポイントのダメージ",
                "WT10",
                "WT10"};
    }
};

using Fight = On<FightScene>;

// Has to stand in a namespace that encloses the tests: for two vectors of strings,
// argument-dependent lookup searches std alone. The left side is taken by value, so a chain of +
// extends a copy and leaves the named vectors as they were.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& c) {
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

TEST_F(Fight, TwoUnitsExchangeBlows) {
    resolvebattle(b);
    // The blows leave 25 - 20 = 5 HP and 30 - 15 = 15 HP.
    EXPECT_EQ(lines(), blow("カード100", 0, "カード101", 20) + blow("カード101", 1, "カード100", 15));
    EXPECT_EQ(hp(6), 5);
    EXPECT_EQ(hp(0), 15);
    EXPECT_EQ(b.actability(1), 1);
    EXPECT_EQ(b.unit(0, uwait), 1);
    EXPECT_EQ(b.mode, modeplay);
    // The message box is emptied before anything else is logged, so no text from before the fight
    // stays on it.
    EXPECT_EQ(calls().front(), "message4:|||");
}

TEST_F(Fight, WithoutFirstStrikeAFallenBlockerStillStrikesBack) {
    // Exactly the damage of the blow, so the blocker falls to 0. The counter still lands and takes
    // the attacker to 15, and the knock-out is announced after both blows.
    b.unit(6, uhp) = 20;
    resolvebattle(b);
    const std::vector<std::string> knockout = {"sound02", "カード101は戦闘不能！"};
    EXPECT_EQ(lines(), blow("カード100", 0, "カード101", 20) + blow("カード101", 1, "カード100", 15) + knockout);
    EXPECT_EQ(hp(6), 0);
    EXPECT_EQ(hp(0), 15);
}

TEST_F(Fight, AFirstStrikeThatKillsLeavesNoCounter) {
    b.unit(6, uhp) = 20;
    // The same fight as above but for the haste: the knock-out now comes before the counter, which
    // is dropped, and the attacker keeps its 30 HP.
    b.effect(0, 7) = 3;  // ヘイスト
    resolvebattle(b);
    const std::vector<std::string> first = {"カード100の先攻！"};
    const std::vector<std::string> knockout = {"sound02", "カード101は戦闘不能！"};
    EXPECT_EQ(lines(), first + blow("カード100", 0, "カード101", 20) + knockout);
    EXPECT_EQ(hp(0), 30);
}

TEST_F(Fight, InitiativeDecidesWhoStrikesFirst) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        // Without a first strike the queue opens with the attacker's name, the first line of its
        // blow, so one comparison covers both outcomes.
        const char* first;  // the first line, or the actor's name when nobody strikes first
    };
    // Quickness is weighed between the two units: a slow attacker has the same result as a quick
    // blocker, and haste with slow on one unit counts as neither.
    const Case cases[] = {
        {"haste and slow cancel out",
         [](Scene& s) {
             s.b.effect(0, 7) = 3;
             s.b.effect(0, 101) = 3;
         },
         "カード100"},
        {"238 makes the blocker quick", [](Scene& s) { s.abilities(defender, 238); }, "カード101の先攻！"},
        {"382 makes the attacker slow", [](Scene& s) { s.abilities(attacker, 382); }, "カード101の先攻！"},
        {"479 as the action is quick",
         [](Scene& s) {
             s.ability(479, "疾風", 5, 2, 1);
             s.b.actability(0) = 479;
         },
         "カード100の先攻！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightScene s;
        c.setup(s);
        resolvebattle(s.b);
        EXPECT_EQ(s.lines().front(), c.first);
        EXPECT_LT(s.hp(0), 30);  // the other strikes too: neither falls
        EXPECT_LT(s.hp(6), 25);
    }
}

TEST_F(Fight, RepliesToTheAttack) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        // 1 is a plain counter, 0 no counter at all, and 3 an attempt that falls short and queues
        // its own line. In the last two cases the attacker's HP stays at 30 unless the reply is 1,
        // when it drops to 15.
        int reply;      // actability(1) after the fight
        int blockerhp;  // HP of the attacker after the fight (30 before)
    };
    const Case cases[] = {
        {"a player card does not strike back", [](Scene& s) { s.b.actslot(1) = 11; }, 0, 30},
        {"亀の甲羅 stops the counter", [](Scene& s) { s.b.fieldeffect(0, 15) = 2; }, 0, 30},
        {"a ranged attacker cannot be reached", [](Scene& s) { s.abilities(attacker, 274); }, 3, 30},
        {"two ranged units reach each other",
         [](Scene& s) {
             s.abilities(attacker, 274);
             s.b.effect(6, 50) = 3;
         },
         1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightScene s;
        // Reply 3 needs an entry in the ability table before the fight; the setup of a case comes
        // afterwards and may add to it.
        s.ability(3, "攻撃", 5, 2);
        c.setup(s);
        resolvebattle(s.b);
        EXPECT_EQ(s.b.actability(1), c.reply);
        EXPECT_EQ(s.hp(0), c.blockerhp);
        if (c.reply == 3) { EXPECT_TRUE(s.queued("攻撃は届かない！")); }
    }
}

// The pile code picks the line that follows the knock-out: 6 vanishes, 5 returns to the hand with
// its equipment. Reraise is announced for code 1 but not for code 9, although effect 5 runs in
// both.
TEST_F(Fight, KnockOutLinesFollowThePileCode) {
    struct Case {
        int code;
        bool reraise;
        std::vector<std::string> after;  // the lines after "は戦闘不能！"
    };
    const Case cases[] = {
        {6, false, {"カード101は消滅してしまった！"}},
        {5, false, {"カード101は装備アイテムごと手札に戻った！"}},
        {1, true, {"しかしリレイズで復活！"}},
        {1, false, {}},
        {9, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FightScene s;
        // The blow goes to the player card in slot 11, which does not strike back, so the queue
        // begins with a single blow of eight lines. The unit in slot 6 takes no part and falls
        // through its 0 HP alone.
        s.pair(0, 11, 1);
        s.b.unit(6, uhp) = 0;
        s.b.unit(6, uowner) = c.code;
        if (c.reraise) s.b.effect(6, 5) = 3;
        resolvebattle(s.b);
        const std::vector<std::string> all = s.lines();
        const std::vector<std::string> tail(all.begin() + 8, all.end());
        const std::vector<std::string> knockout = {"sound02", "カード101は戦闘不能！"};
        EXPECT_EQ(tail, knockout + c.after);
    }
}

TEST_F(Fight, AUnitWithoutMaxHpIsKnockedOut) {
    pair(0, 11, 1);
    // The modifier brings the maximum to 25 - 25 = 0 while the unit's current HP is still 25, so a
    // check of current HP alone would miss it.
    b.hpplus(6, 2) = -25;
    resolvebattle(b);
    EXPECT_TRUE(queued("カード101は戦闘不能！"));
    EXPECT_EQ(hp(6), 0);
}

TEST_F(Fight, TrialFightsOfOneDecisionSeeWhatChangedAUnitsMaxHp) {
    // A bystander stands through one trial fight; between it and the next
    // (the same decision's cache of abilities in place) one thing of it
    // changes.  E takes 25 HP where it is held normally.  The bystander
    // stands inside the board and in its last slot, whose modifiers end
    // their table.
    constexpr int E = 150;
    // before runs ahead of the first fight, change between the two. out says whether the second
    // fight must knock the bystander out; the "nothing" case guards against one that always does.
    struct Case {
        const char* name;
        std::function<void(Scene&, int)> before;  // held before the first fight
        std::function<void(Scene&, int)> change;
        bool out;
    };
    // The inner lambda is called after hold has returned, so it must capture column and mode by
    // value. A stock card in before is there already, which leaves the mode as the one thing that
    // changes.
    auto hold = [](int column, int mode) {
        return [=](Scene& s, int slot) {
            s.b.unit(slot, column) = E;
            s.b.unit(slot, umodeof(column)) = mode;
        };
    };
    auto modifier = [](int row) { return [=](Scene& s, int slot) { s.b.hpplus(slot, row) = -25; }; };
    auto none = [](Scene&, int) {};
    const Case cases[] = {
        {"nothing", none, none, false},
        {"its HP", none, [](Scene& s, int slot) { s.b.unit(slot, uhp) = 0; }, true},
        {"its card", none, [](Scene& s, int slot) { s.b.unit(slot, ucard) = s.unitcard(103).hp(0); }, true},
        {"a weapon", none, hold(uweapon, emnormal), true},
        {"an armour", none, hold(uarmour, emnormal), true},
        {"a job", none, hold(ujob, emnormal), true},
        {"a special card", none, hold(uspecial, emnormal), true},
        {"the weapon's mode", hold(uweapon, emstock), hold(uweapon, emnormal), true},
        {"the armour's mode", hold(uarmour, emstock), hold(uarmour, emnormal), true},
        {"the job's mode", hold(ujob, emstock), hold(ujob, emnormal), true},
        {"the special card's mode", hold(uspecial, emstock), hold(uspecial, emnormal), true},
        {"the modifier to the next turn", none, modifier(plusturn), true},
        {"the modifier of the turn after", none, modifier(plusnext), true},
        {"the modifier of the battle", none, modifier(pluslasting), true},
    };
    for (const int slot : {7, 11}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(slot) + ": " + c.name);
            FightScene s;
            // Held normally, the card takes the bystander's maximum to 25 - 25 = 0. In stock mode
            // the first fight must find it standing.
            s.cd(E, data::chpbonus) = -25;
            s.put(slot, s.unitcard(102).hp(25));
            c.before(s, slot);
            s.b.nodraw = 1;
            // Opened before the first fight and alive through the second, so both share one cache.
            // What was remembered about the bystander in the first must not hide the change.
            AbilityScope decision(s.b);
            resolvebattle(s.b);
            EXPECT_FALSE(s.queued("カード102は戦闘不能！"));
            c.change(s, slot);
            // Names the participants and the action again for the second fight; the bystander's
            // slot is not among them.
            s.pair(0, 6, 1);
            resolvebattle(s.b);
            // Built after the change because one case swaps card 102 for 103, and the line names
            // the card now in the slot.
            const std::string knockedout = "カード" + std::to_string(s.b.unit(slot, ucard)) + "は戦闘不能！";
            EXPECT_EQ(s.queued(knockedout), c.out);
        }
    }
}

TEST_F(Fight, TrialFightsLeaveNgAsAFullKnockOutCheckDoes) {
    // Fights without a blow (nothing but the knock-out checks asks), first
    // each with a cache of its own, then with the decision's, where every
    // unit stands as before by the second.
    for (const bool decision : {false, true}) {
        SCOPED_TRACE(decision ? "the decision's cache" : "a cache a fight");
        FightScene s;
        s.b.nodraw = 1;
        std::optional<AbilityScope> scope;
        if (decision) scope.emplace(s.b);
        for (int k = 0; k < 2; ++k) {
            s.pair(0, 6, 0);
            // Set to 1 so that the 0 afterwards must come from the fight. The second round matters
            // most: with nothing changed since the first, a check that skips known units must
            // still leave ng at 0.
            s.b.ng = 1;
            resolvebattle(s.b);
            EXPECT_EQ(s.b.ng, 0);
        }
    }
}

TEST_F(Fight, MagicUsersComeBackActiveAfterTheLastTarget) {
    // A target still queued in any cell: the first, one inside, the last.
    for (const int cell : {0, 3, 15, 18}) {
        SCOPED_TRACE(cell);
        FightScene q;
        q.ability(10, "ファイア", 1, 1);
        q.abilities(attacker, 310);
        q.b.savedmode = modemain;
        q.b.turn = 0;
        q.pair(0, 6, 10);
        // One target waiting in any cell means the magic is not finished, so the user stays
        // inactive. The cells tried include both ends, where a search with a wrong bound would
        // miss it.
        q.b.pendingslot(cell) = 8;
        resolvebattle(q.b);
        EXPECT_EQ(q.b.unit(0, uwait), 1);
        EXPECT_FALSE(q.queued("カード100はアクティブ状態に戻った！"));
    }

    FightScene s;
    s.ability(10, "ファイア", 1, 1);
    s.abilities(attacker, 613);
    s.pair(0, 6, 10);
    // Gives the draw of ability 613 a card to take; 150 must turn up in hand 0.
    s.b.battledeck(0, 0) = 150;
    resolvebattle(s.b);
    EXPECT_EQ(s.b.unit(0, uwait), 0);
    EXPECT_TRUE(s.queued("カード100はアクティブ状態に戻った！"));
    EXPECT_TRUE(s.queued("更にＷＴが２０回復！　カードを１枚ドロー！！"));
    EXPECT_EQ(s.b.wt(0), 20);
    EXPECT_EQ(s.b.hand(0, 0), 150);
}

// The battle screen's controls that the cut-in covers and draws on.
class CutinBoard : public platform::Form {
public:
    CutinBoard() : Form("vexmain", 800, 600) {
        for (int k = 0; k <= 11; ++k) ctl.card[k] = &addpicture("card", k);
        for (int k = 0; k <= 7; ++k) {
            ctl.mycard[k] = &addpicture("mycard", k);
            // Three of the eight hand cards start visible, so the test can tell whether the cut-in
            // recorded their state in handshown before hiding them.
            ctl.mycard[k]->Visible(k < 3);
        }
        ctl.MainPic = &addpicture("MainPic");
        ctl.MainPic->Move(0, 0, 800, 600);
        ctl.MainPic->Visible(false);
        ctl.Back = &addpicture("Back");
        ctl.Back->Move(0, 0, 1005, 1005);
        ctl.Back->Visible(false);
        ctl.maincard = &addpicture("maincard");
        ctl.maincard->Move(550, 5, 200, 200);
        ctl.message = &addpicture("message");
        ctl.message->Move(24, 408, 401, 72);
    }
    BattleControls ctl;
};

TEST_F(Fight, TheCutinCoversTheBoardAndTheBlowsAreAnimated) {
    platform::setprogramfolder("/nonexistent-brimlock-folder");  // no picture files: dark grey fighters
    for (int pictures : {0, 1}) {
        SCOPED_TRACE(pictures);
        // b.screen points into this form, and the scene is declared after it, so the scene goes
        // first and the pointer does not outlive its target.
        auto board = std::make_unique<CutinBoard>();
        FightScene s;
        s.b.screen = &board->ctl;
        // 0 lets the cut-in run and 1 turns it off. The flag of ability 1 in the next line is set
        // both times, so this setting alone makes the difference.
        s.tables->config(2) = pictures;
        s.ad(1, abcutin) = 1;
        s.b.cutincard(0) = attacker;
        s.b.cutincard(6) = defender;
        s.b.fighterx(0) = 120;
        s.b.fightery(0) = 40;
        s.b.fighterx(1) = 420;
        s.b.fightery(1) = 40;
        resolvebattle(s.b);
        const bool cutin = pictures == 0;
        EXPECT_EQ(board->ctl.card[0]->Visible(), !cutin);
        EXPECT_EQ(board->ctl.MainPic->Visible(), cutin);
        // With the cut-in, a blow queues an animation line of ability, side and damage in place of
        // the flashes: ability 1, side 0, 20 and then side 1, 15.
        EXPECT_EQ(s.queued("ani(  1,0,  20)"), cutin);
        EXPECT_EQ(s.queued("ani(  1,1,  15)"), cutin);
        EXPECT_EQ(s.queued("flash-white 0"), !cutin);
        if (cutin) {
            EXPECT_EQ(board->ctl.message->Top(), 300);
            EXPECT_EQ(board->ctl.mycard[0]->Visible(), false);
            for (int p = 0; p <= 7; ++p) EXPECT_EQ(s.b.handshown(p), p < 3 ? 1 : 0);
            EXPECT_EQ(board->ctl.Back->Point(900, 100), 0x404040u);
            // The second fighter is placed at 420, 40, so this point lies 100 pixels inside it
            // both ways. Without picture files it must show the dark grey.
            EXPECT_EQ(board->ctl.MainPic->Point(520, 140), 0x404040u);
        }
    }
    // The folder is set for the whole program, not for the scene, so it has to be put back before
    // other tests run.
    platform::setprogramfolder({});
}

// Damage is dealt as usual, 25 - 20 = 5, but the mode stays at the resolve step, where a real
// fight ends in modeplay. The planning code can thus try a fight without moving the battle on.
TEST_F(Fight, ATrialFightLeavesTheMode) {
    b.nodraw = 1;
    resolvebattle(b);
    EXPECT_EQ(b.mode, moderesolve);
    EXPECT_EQ(hp(6), 5);
}

}  // namespace
}  // namespace battle::test
