// Start-of-turn effects: which check fires, the script each effect writes,
// what it does to the board, and the playback it starts.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/turneffects.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

using Lines = std::vector<std::string>;
// The text of a pause line as a script holds it; the poison, regeneration and jump damage scripts
// below end in three of them. It is spelled out here and not taken from pauseline, so a changed
// pause text fails these comparisons.
const std::string kPause = "WT10";

// The human's upkeep, the mode turnpassive leaves behind. Cards 101 and 201 are only registered
// here; each test puts them into slots itself. Slots 0 to 5 belong to side 0 with its player card
// in 5, slots 6 to 11 to side 1 with its player card in 11.
struct EffectScene : Scene {
    EffectScene() {
        players();
        unitcard(101).lv(3).hp(30).at(10);
        unitcard(201).lv(3).hp(30).at(10);
        b.turn = 0;
        b.actplayer = 0;
        b.mode = modeupkeep;
    }
};
using Effects = On<EffectScene>;

// One row of the table. setup runs once card 101 stands in slot 0, check after the script and the
// state common to all rows have been compared. A row that names no slot runs for slot 0.
struct Case {
    const char* what;
    std::function<void(Scene&)> setup;
    Lines script;
    std::function<void(Scene&)> check = [](Scene&) {};
    int slot = 0;
};

TEST_F(Effects, EachEffectWritesItsScriptAndStartsThePlayback) {
    const std::vector<Case> cases = {
        {"poison",
         [](Scene& s) { s.b.ailment(0, 1) = 3; },
         {"毒のダメージ＞カード101", "flash-red 0", " 10ポイントのダメージ", kPause, kPause, kPause},
         [](Scene& s) { EXPECT_EQ(s.b.unit(0, uhp), 20); }},
        {"poison on a unit weak to it",
         [](Scene& s) {
             // The ailment's value is a count of turns, not a strength: 3 here and 2 for the
             // player card further down both rest on the same 10 damage. The 1 in column 27
             // doubles it, so 30 HP falls to 10.
             s.b.ailment(0, 1) = 3;
             s.cd(101, 27) = 1;
         },
         {"毒のダメージ＞カード101", "flash-red 0", " 20ポイントのダメージ", kPause, kPause, kPause},
         [](Scene& s) { EXPECT_EQ(s.b.unit(0, uhp), 10); }},
        {"poison absorbed by an undead unit",
         [](Scene& s) {
             // The 12 in column 8 makes the card undead and turns the damage into healing. 25 HP
             // becomes 35, above the card's own 30, so this healing is not cut at the card's HP.
             s.b.ailment(0, 1) = 3;
             s.cd(101, 8) = 12;
             s.b.unit(0, uhp) = 25;
         },
         {"毒のダメージ＞カード101", " 10ポイントＨＰ回復", kPause, kPause, kPause},
         [](Scene& s) { EXPECT_EQ(s.b.unit(0, uhp), 35); }},
        {"regeneration hurts an undead unit",
         [](Scene& s) {
             // The undead mark works the other way round here: regeneration takes 10 and writes
             // the flash and pauses of a poison script.
             s.b.effect(0, 3) = 2;
             s.cd(101, 8) = 12;
         },
         {"リジェネーション＞カード101", "flash-red 0", " 10ポイントのダメージ", kPause, kPause, kPause}},
        {"a doom that runs out",
         [](Scene& s) { s.b.ailment(0, 9) = 1; },
         {"死の宣告！＞カード101", "カード101は戦闘不能！"},
         [](Scene& s) { EXPECT_EQ(s.b.unit(0, uhp), 0); }},
        {"a doom on an undead unit",
         [](Scene& s) {
             // The same count of 1 knocks out the unit in the row before; the undead mark alone
             // makes the doom fail.
             s.b.ailment(0, 9) = 1;
             s.cd(101, 8) = 12;
         },
         {"死の宣告！＞カード101", "効かなかった！"}},
        {"a jump that lands",
         [](Scene& s) {
             // The landing deals the 15 set here, so card 201 goes from 30 HP to 15.
             s.cd(101, 4) = 15;
             s.put(6, 201);
             // The target is kept as 200 plus its slot: 206 is slot 6, found again in actslot(1),
             // and 207 in the next row is the empty slot 7. turnstart does not count down values
             // of 100 and more, so the target outlasts the turn starts.
             s.b.actstatus(0, 4) = 206;
             s.b.slotstate(0, 1) = 1;
         },
         {"カード101＞ジャンプ攻撃！", "＞カード201", "flash-red 0", " 15ポイントのダメージ", kPause, kPause, kPause},
         [](Scene& s) {
             EXPECT_EQ(s.b.unit(6, uhp), 15);
             // Landing has to clear the jumping mark and the stored target, or the next upkeep
             // would find the jump still pending.
             EXPECT_EQ(s.b.slotstate(0, 1), 0);
             EXPECT_EQ(s.b.actstatus(0, 4), 0);
             EXPECT_EQ(s.b.actslot(1), 6);
         }},
        {"a jump onto an empty place",
         [](Scene& s) { s.b.actstatus(0, 4) = 207; },
         {"ジャンプ失敗！"},
         [](Scene& s) { EXPECT_EQ(s.b.actstatus(0, 4), 0); }},
        {"a trance that ends",
         [](Scene& s) {
             // Card 89 must be registered before the call, because the end of the trance puts it
             // into the slot in place of 101 and the unit takes over its 44 HP. The AT bonus sits
             // in row 2, which turnstart leaves alone, so the trance's end has to clear it.
             s.unitcard(89).lv(3).hp(44).at(10);
             s.b.actstatus(0, 11) = 1;
             s.b.ailment(0, 1) = 0;
             s.b.atplus(0, 2) = 30;
         },
         {"トランスが解除された！！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.unit(0, ucard), 89);
             EXPECT_EQ(s.b.unit(0, uhp), 44);
             EXPECT_EQ(s.b.atplus(0, 2), 0);
             EXPECT_EQ(s.b.actstatus(0, 11), 6);
         }},
        {"ability 317 with one other fire unit",
         [](Scene& s) {
             // The ability asks for two fire units besides its own. One of type 1 is too few; the
             // quiet table below has the same board with two.
             s.cd(101, 6) = 317;
             s.put(1, s.unitcard(102).lv(3).hp(10).at(10).types({1}));
         },
         {"火属性ユニットが２体以上いなかった！", "カード101は戦闘不能！"}},
        {"ability 180 with nothing left to mill",
         [](Scene& s) { s.cd(101, 6) = 180; },
         {"すでにデッキにカードが残っていなかった！", "カード101は戦闘不能！"}},
        {"ability 180 mills the top card",
         [](Scene& s) {
             s.cd(101, 6) = 180;
             s.unitcard(150).lv(3).hp(5).at(10);
             s.unitcard(151).lv(3).hp(5).at(10);
             // Entry 0 is the top of the pile. Milling 150 moves 151 up into its place, so no gap
             // stays at the front.
             s.b.battledeck(0, 0) = 150;
             s.b.battledeck(0, 1) = 151;
         },
         {"所有者のデッキからカード150を墓地へ！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.grave(0, 0), 150);
             EXPECT_EQ(s.b.battledeck(0, 0), 151);
         }},
        {"ability 330 after eight turns",
         [](Scene& s) {
             s.cd(101, 6) = 330;
             // uturns grows by one at a turn start, except while effect 10 holds the unit's
             // counters, so held turns do not bring this limit of 8 closer.
             s.b.unit(0, uturns) = 8;
         },
         {"召喚から契約されたターンが過ぎ去った！", "カード101は戦闘不能！"}},
        {"ability 346 without another earth unit",
         [](Scene& s) { s.cd(101, 6) = 346; },
         {"土属性ユニットが１体以上いなかった！", "カード101は戦闘不能！"}},
        {"pollution below 0 HP",
         [](Scene& s) {
             s.b.fieldeffect(0, 14) = 3;
             // Pollution takes 10, so 5 HP would end at -5 and the unit is knocked out.
             s.b.unit(0, uhp) = 5;
         },
         {"汚染物質でダメージ！", "カード101は戦闘不能！"}},
        {"pollution that leaves HP",
         [](Scene& s) { s.b.fieldeffect(0, 14) = 3; },
         {},
         [](Scene& s) {
             // The loss from 30 to 20 writes no line, yet the playback starts. An empty script
             // therefore does not mean that no effect fired; the mode tells.
             EXPECT_EQ(s.b.unit(0, uhp), 20);
             EXPECT_EQ(s.b.mode, modeplay);
         }},
        {"ability 610 at LV 0",
         [](Scene& s) {
             s.cd(101, 6) = 610;
             // LV 3 less 100 is far below 0. The vanishing follows the knock-out and shows in the
             // owner, which is 6 afterwards.
             s.b.lvplus(0, 2) = -100;
         },
         {"ＬＶが０以下になって消滅！！", "カード101は戦闘不能！", "カード101は消滅してしまった！"},
         [](Scene& s) { EXPECT_EQ(s.b.unit(0, uowner), 6); }},
        {"an automatic knock-out under リレイズ",
         [](Scene& s) {
             // Status 15 sets off the knock-out and effect 5 is リレイズ. The revival is written into
             // the same script, right after the knock-out line.
             s.b.actstatus(0, 15) = 1;
             s.b.effect(0, 5) = 2;
         },
         {"自動戦闘不能発動！＞カード101", "カード101は戦闘不能！", "しかしリレイズで復活！"}},
        {"the computer's player card is poisoned like any unit",
         [](Scene& s) { s.b.ailment(11, 1) = 2; },
         {"毒のダメージ＞リーダー2", "flash-red 0", " 10ポイントのダメージ", kPause, kPause, kPause},
         [](Scene& s) { EXPECT_EQ(s.b.unit(11, uhp), 90); },
         11},
        {"a player card the turn start left below 0 HP",
         [](Scene& s) { s.b.unit(11, uhp) = -10; },
         {"リーダー2は戦闘不能！"},
         [](Scene& s) { EXPECT_EQ(s.b.unit(11, uhp), 0); },
         11},
        {"both player cards left without HP",
         [](Scene& s) {
             // The call for slot 5 settles both player cards, without waiting for the cursor to
             // reach slot 11. Either HP ends at exactly 0, from 0 as well as from -30.
             s.b.unit(5, uhp) = 0;
             s.b.unit(11, uhp) = -30;
         },
         {"リーダー1は戦闘不能！", "リーダー2は戦闘不能！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.unit(5, uhp), 0);
             EXPECT_EQ(s.b.unit(11, uhp), 0);
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene s;
        // The unit is placed before setup runs, since setup changes the HP and status of a unit
        // already in its slot.
        s.put(0, 101);
        c.setup(s);
        s.b.effectstep = 0;
        s.b.unitcursor = c.slot;
        unitturneffects(s.b, c.slot);
        EXPECT_EQ(s.script(), c.script);
        EXPECT_EQ(s.b.mode, modeplay);
        // The saved mode lets upkeep go on after the playback, and the zero position and tick make
        // the playback begin at the script's first line.
        EXPECT_EQ(s.b.savedmode, modeupkeep);
        EXPECT_EQ(s.b.msgpos, 0);
        EXPECT_EQ(s.b.playtick, 0);
        EXPECT_EQ(s.form->ctl.Timer1->Interval(), 3);
        EXPECT_FALSE(s.form->ctl.card[5]->Enabled());
        EXPECT_EQ(s.b.unitcursor, c.slot) << "the cursor stays while an effect plays";
        c.check(s);
    }
}

TEST_F(Effects, ChecksThatHoldNothingMoveTheCursorOn) {
    struct Quiet {
        const char* what;
        int slot;
        std::function<void(Scene&)> setup;
    };
    const std::vector<Quiet> cases = {
        {"two other fire units", 0,
         [](Scene& s) {
             // This is the failing board of the table above with one more fire unit, which is
             // enough to meet the condition.
             s.cd(101, 6) = 317;
             s.unitcard(102).lv(3).hp(10).at(10).types({1});
             s.put(1, 102);
             s.put(2, 102);
         }},
        {"the computer exempt from element conditions", 6,
         [](Scene& s) {
             // Card 201 has no fire unit beside it and would be knocked out; the 1 in the enemy's
             // data lifts the condition for the computer.
             s.cd(201, 6) = 317;
             s.g.enemydata(s.g.enemy, 2) = 1;
         }},
        {"another earth unit beside ability 346", 0,
         [](Scene& s) {
             s.cd(101, 6) = 346;
             s.put(1, s.unitcard(103).lv(3).hp(10).at(10).types({4}));
         }},
        {"a jump on the side whose turn it is not", 0,
         [](Scene& s) {
             // Slot 6 holds a target, so the turn alone keeps this jump from landing.
             s.b.turn = 1;
             s.b.actstatus(0, 4) = 206;
         }},
    };
    for (const Quiet& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene s;
        s.put(0, 101);
        s.put(6, 201);
        c.setup(s);
        s.b.unitcursor = c.slot;
        // A check that stops at its ability takes a tick of its own.
        for (int tick = 0; tick < 3 && s.b.unitcursor == c.slot; ++tick) unitturneffects(s.b, c.slot);
        EXPECT_EQ(s.b.mode, modeupkeep);
        EXPECT_EQ(s.b.unitcursor, c.slot + 1);
        // The step must be back at 0 for the next slot, or that slot's first checks would be
        // passed over.
        EXPECT_EQ(s.b.effectstep, 0);
        EXPECT_TRUE(s.script().empty());
    }
}

// effectstep keeps the check to go on with: 1 after poison, 2 after regeneration. Setting the mode
// back to upkeep stands in for the end of the playback. The third call finds nothing left, so it
// moves the cursor to slot 1 and starts the steps over.
TEST_F(Effects, OneEffectPerCallInCheckOrderThenTheNextSlot) {
    put(0, 101);
    b.ailment(0, 1) = 5;
    b.effect(0, 3) = 5;
    unitturneffects(b, 0);
    EXPECT_EQ(script().front(), "毒のダメージ＞カード101");
    EXPECT_EQ(b.effectstep, 1);
    b.mode = modeupkeep;
    unitturneffects(b, 0);
    EXPECT_EQ(script().front(), "リジェネーション＞カード101");
    EXPECT_EQ(b.effectstep, 2);
    b.mode = modeupkeep;
    unitturneffects(b, 0);
    EXPECT_EQ(b.mode, modeupkeep);
    EXPECT_EQ(b.effectstep, 0);
    EXPECT_EQ(b.unitcursor, 1);
}

TEST_F(Effects, APlayerCardWithoutHpIsKnockedOutAfterItsOwnChecks) {
    b.unit(11, uhp) = -5;
    b.ailment(11, 1) = 2;
    b.unitcursor = 11;
    unitturneffects(b, 11);
    EXPECT_EQ(script().front(), "毒のダメージ＞リーダー2");
    EXPECT_EQ(b.unit(11, uhp), 0);
    // Brought back (リレイズ) by the playback's end, it then passes on.
    b.unit(11, uhp) = 40;
    b.mode = modeupkeep;
    // The poison is still set, but the step is already past it, so it does not strike a second
    // time.
    unitturneffects(b, 11);
    EXPECT_EQ(b.mode, modeupkeep);
    EXPECT_EQ(b.unitcursor, 12);
    EXPECT_EQ(b.effectstep, 0);

    // Without a check of its own the knock-out comes last, and once.
    b.unit(11, uhp) = -5;
    b.ailment(11, 1) = 0;
    b.unitcursor = 11;
    unitturneffects(b, 11);
    EXPECT_EQ(script(), Lines{"リーダー2は戦闘不能！"});
    b.unit(11, uhp) = 40;
    b.mode = modeupkeep;
    unitturneffects(b, 11);
    EXPECT_EQ(b.mode, modeupkeep);
    EXPECT_EQ(b.unitcursor, 12);
}

TEST_F(Effects, ThePlaybackShowsTheCardsTheSlotsHoldNow) {
    // A unit placed without an action start must not play as an empty slot.
    put(0, 101);
    b.cutincard(0) = 0;
    b.ailment(0, 1) = 2;
    unitturneffects(b, 0);
    EXPECT_EQ(b.cutincard(0), 101);
    // Card 2 is the computer's leader, so the refresh reaches beyond the slot whose effect plays.
    EXPECT_EQ(b.cutincard(11), 2);
}

}  // namespace
}  // namespace battle::test
