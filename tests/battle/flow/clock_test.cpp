// The battle clock: the banner, the pause, and the phase machine from a turn
// start to the crystal phase, the input phases, the fights and the way out.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "battle/flow/clock.h"
#include "platform/headless/headless.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

namespace fs = std::filesystem;

// Starts a battle at side 0's turn start with the timer free to run. The program folder is a
// scratch folder because the end of a battle writes usecard.dat there. scratch must stay declared
// before folder, which is initialised from it.
struct ClockScene : Scene {
    testfiles::ScratchFolder scratch{"brimlock-clock"};
    fs::path folder = scratch.path();
    ClockScene() {
        platform::setprogramfolder(folder);
        players();
        b.slotstate(5, 0) = 2;
        b.slotstate(11, 0) = 2;
        unitcard(150).lv(3).hp(5).at(10);
        // Both piles need cards: with empty ones the crystal phase's start sets endflag and the
        // battle ends.
        for (int n = 0; n < 5; ++n) {
            b.battledeck(0, n) = 150;
            b.battledeck(1, n) = 150;
        }
        b.wt(0) = 30;
        b.wt(1) = 30;
        b.turn = 0;
        b.mode = modeturnstart;
        b.timermode = timerrun;
    }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) Timer1_Timer(b);
    }
};
using Clock = On<ClockScene>;

TEST_F(Clock, FromTheTurnStartToTheCrystalPhase) {
    put(0, unitcard(101).lv(3).hp(30).at(10));
    b.ailment(0, 1) = 3;  // poisoned: one effect to play at the turn start
    put(7, unitcard(201).lv(3).hp(30).at(10));
    b.effect(7, 3) = 3;  // regenerating: another

    std::vector<int> modes;
    int bannerticks = 0;
    // The loop stops when the crystal phase has begun and its banner is gone; the limit of 1000
    // turns a stuck phase machine into a failed test instead of a hang.
    for (int t = 0; t < 1000 && !(b.mode == modecrystal && b.timermode == timerrun); ++t) {
        if (b.timermode != timerrun) {
            bannerticks += 1;
            EXPECT_FALSE(ctl(b).card[5]->Enabled()) << "input stays locked under the banner";
        }
        // A mode is noted only when it differs from the last one, so a phase that lasts many ticks
        // gives one entry.
        if (modes.empty() || modes.back() != b.mode) modes.push_back(b.mode);
        tick();
    }
    // The scan is left for playback twice, once for the poison in slot 0 and once for the
    // regeneration in slot 7, and comes back to modeupkeep after each.
    EXPECT_EQ(modes, (std::vector<int>{modeturnstart, modedraw, modepassive, modeupkeep, modeplay, modeupkeep, modeplay,
                                       modeupkeep, modecrystalstart, modecrystal}));
    EXPECT_EQ(bannerticks, 19 + 2) << "the turn's banner slides, the crystal phase's is shown at once";
    EXPECT_EQ(dynamic_cast<platform::Label*>(ctl(b).Label1)->Caption(), "ターン 1");
    EXPECT_EQ(ctl(b).command2[0]->Caption(), "クリスタルフェイズ");
    EXPECT_EQ(ctl(b).command2[0]->Left(), 10);
    EXPECT_EQ(ctl(b).Timer1->Interval(), 15);
    EXPECT_EQ(b.turncount, 1);
    EXPECT_EQ(b.wt(0), 50);
    EXPECT_EQ(b.hand(0, 0), 0) << "no draw in the battle's first turn";
    // Poison takes 10 of the 30 HP, and regeneration adds 10 to a unit already at its card's 30,
    // so healing here goes past the card value to 40.
    EXPECT_EQ(b.unit(0, uhp), 20);
    EXPECT_EQ(b.unit(7, uhp), 40);
    EXPECT_EQ(logged("markcrystal").size(), 1u);
    EXPECT_TRUE(ctl(b).card[5]->Enabled());
    EXPECT_EQ(b.endflag, 0);
}

TEST_F(Clock, TheStartOfTurnScanTakesOneTickPerSlotAndMovesOnInTheLast) {
    b.mode = modeupkeep;
    b.unitcursor = 0;
    b.effectstep = 0;
    // From slot 0, eleven ticks bring the cursor to slot 11; the twelfth handles that slot, resets
    // the cursor and changes the mode.
    tick(11);
    EXPECT_EQ(b.mode, modeupkeep);
    EXPECT_EQ(b.unitcursor, 11);
    tick();
    EXPECT_EQ(b.mode, modecrystalstart) << "the tick that passes slot 11 ends the scan";
    EXPECT_EQ(b.unitcursor, 0);

    // The computer's player card plays an effect; the tick after its
    // playback finds nothing more and ends the scan.
    b.ailment(11, 1) = 2;
    b.mode = modeupkeep;
    b.unitcursor = 11;
    b.effectstep = 0;
    tick();
    EXPECT_EQ(b.mode, modeplay);
    // Playback is skipped by setting the mode back by hand. The cursor and effectstep are left as
    // the scan put them, so the next tick goes on from there instead of playing the effect again.
    b.mode = modeupkeep;
    tick();
    EXPECT_EQ(b.mode, modecrystalstart);
    EXPECT_EQ(b.unitcursor, 0);
    EXPECT_EQ(b.effectstep, 0);
}

TEST_F(Clock, TheBannerEndsWhateverMovesTheSharedCounter) {
    b.mode = modemain;
    b.timermode = timerbanner;
    tick(5);
    // A banner that waited for b.i to equal one exact value would miss it after this jump and keep
    // the input locked.
    b.i = 700;  // a loop of the card panel ran meanwhile
    tick();
    EXPECT_EQ(b.timermode, timerrun);
}

TEST_F(Clock, ThePauseAfterAComputerMoveHasItsOwnCounter) {
    b.mode = modemain;
    b.cputurn = 1;
    // With the setting 4 the pause lasts eight ticks: the loop sees seven still waiting and the
    // tick after it ends the pause.
    g.config(1) = 4;
    b.timermode = timerwait;
    b.i = 0;
    for (int t = 1; t <= 7; ++t) {
        tick();
        b.i = 9999;  // the shared counter moved by someone else
        EXPECT_EQ(b.timermode, timerwait) << t;
    }
    tick();
    EXPECT_EQ(b.timermode, timerrun);
    EXPECT_TRUE(logged("cpuphase").empty()) << "the pause's last tick runs no step";
    tick();
    EXPECT_EQ(logged("cpuphase"), std::vector<std::string>{"cpuphase:0"});

    // A second pause starts from 0 again; a broken setting ends it at once.
    b.timermode = timerwait;
    // A negative setting must not leave the battle waiting for a count that can't be reached, so a
    // single tick is enough here.
    g.config(1) = -3;
    tick();
    EXPECT_EQ(b.timermode, timerrun);
}

TEST_F(Clock, TheInputPhasesWaitForTheComputerOrPressOnTheirOwn) {
    // The numbers go into the battle fields of the same names, flag3 into gameflag(3). expected
    // holds the clicks and computer steps of one tick, in order; an empty list means that the
    // phase waits.
    struct Case {
        const char* what;
        int mode, cputurn, turncount, endflag, flag3;
        std::vector<std::string> expected;
    };
    // turncount is 5 except in the row that tests the early turns, where 3 is the last turn
    // without attacks. In the block phase an endflag of 10 stands for nothing to block, so the
    // clock presses on instead of asking the computer.
    const std::vector<Case> cases = {
        {"the human's main phase", modemain, 0, 5, 0, 0, {}},
        {"the computer's main phase", modemain, 1, 5, 0, 0, {"cpuphase:0"}},
        {"the attack called off", modemain, 0, 5, 0, 1, {"click:3", "click:0", "click:3", "click:0"}},
        {"the computer's crystal phase", modecrystal, 1, 5, 0, 0, {"cpuphase:2"}},
        {"the computer attacks", modeattack, 1, 5, 0, 0, {"cpuphase:5"}},
        {"no attacks in the first three turns", modeattack, 1, 3, 0, 0, {"click:3", "click:0"}},
        {"the human's attack phase", modeattack, 0, 5, 0, 0, {}},
        {"the computer blocks", modeblock, 1, 5, 0, 0, {"cpuphase:6"}},
        {"nothing to block", modeblock, 1, 5, 10, 0, {"click:3", "click:0"}},
        {"a sub-mode of the commands", modetarget, 1, 5, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row clears the log and puts back the modes and flags that the row
        // before changed.
        ClockScene s;
        s.b.mode = c.mode;
        s.b.cputurn = c.cputurn;
        s.b.turncount = c.turncount;
        s.b.endflag = c.endflag;
        s.b.gameflag(3) = c.flag3;
        s.tick();
        std::vector<std::string> log;
        // Other entries, such as drawing, are left out, so the check doesn't depend on what the
        // tick redraws.
        for (const std::string& e : calls())
            if (e.rfind("click", 0) == 0 || e.rfind("cpuphase", 0) == 0) log.push_back(e);
        EXPECT_EQ(log, c.expected);
        // The flag is used up in the tick that acts on it; left set, it would press the commands
        // again on the next one.
        EXPECT_EQ(s.b.gameflag(3), 0);
        if (c.flag3) { EXPECT_FALSE(ctl(s.b).card[5]->Enabled()); }
    }
}

TEST_F(Clock, FightsBlockedPairsFirstThenTheUnblockedAttackers) {
    // The human attacked with places 0, 1 and 3; the computer blocks place 3
    // with its place 1 and place 0 with its place 4.
    b.turn = 1;
    b.mode = modefight;
    b.unitcursor = 0;
    b.savedmode = modemain;
    for (int p : {0, 1, 3}) b.attacker(p) = 1;
    b.declared(0) = 1;
    b.declared(1) = 57;
    b.declared(3) = 1;
    // blocker is indexed by the blocking place and holds the attacker's place plus 1, so 0 can
    // mean no block: place 1 holds 4 for attacker 3, place 4 holds 1 for attacker 0.
    b.blocker(1) = 4;
    b.blocker(4) = 1;
    // A leftover queued ability, which must be gone by the time the first fight begins; onbegin
    // checks that.
    b.pendingslot(14) = 3;
    std::vector<std::tuple<int, int, int, int>> begun;
    fakes().onbegin = [&](Battle& bb) {
        // The fake beginaction saves the mode before it calls this, so savedmode tells which phase
        // started the fight: modefight for a blocked pair, modedirect for an unblocked attacker.
        begun.emplace_back(bb.actslot(0), bb.actslot(1), bb.actability(0), bb.savedmode);
        EXPECT_EQ(bb.pendingslot(14), 0);
    };
    for (int t = 0; t < 400 && b.mode != modeturnstart; ++t) tick();
    EXPECT_EQ(b.mode, modeturnstart);
    // Pairs come in the order of the blocking places, not of the attackers. Side 1's places start
    // at slot 6, so blockers 1 and 4 are slots 7 and 10. Attacker 1 is unblocked and goes for the
    // player card in slot 11 with its declared ability 57.
    EXPECT_EQ(begun, (std::vector<std::tuple<int, int, int, int>>{
                         {3, 7, 1, modefight}, {0, 10, 1, modefight}, {1, 11, 57, modedirect}}));
    EXPECT_EQ(b.unitcursor, 0);
    for (int p = 0; p <= 5; ++p) {
        EXPECT_EQ(b.attacker(p), 0);
        EXPECT_EQ(b.blocker(p), 0);
    }
}

TEST_F(Clock, ResolvingSetsTheQuickIntervalOnlyForActionsWithoutATargetCode) {
    for (int code : {0, 5}) {
        SCOPED_TRACE(code);
        ClockScene s;
        // Column 5 of the ability row holds the target code: 0 gives the interval 3, while 5
        // leaves the 15 set below.
        s.g.abilitydata(40, 5) = code;
        s.b.actability(0) = 40;
        s.b.mode = moderesolve;
        // A position left from an earlier queue; resolving must set it to 0 or playback would
        // start in the middle of the new lines.
        s.b.msgpos = 7;
        ctl(s.b).Timer1->Interval(15);
        s.tick();
        EXPECT_EQ(logged("resolvebattle").size(), 1u);
        EXPECT_EQ(s.b.mode, modeplay);
        EXPECT_EQ(s.b.msgpos, 0);
        EXPECT_EQ(ctl(s.b).Timer1->Interval(), code == 0 ? 3 : 15);
    }
}

TEST_F(Clock, ALineIsPlayedEveryConfigPlusOneTicks) {
    b.mode = modeplay;
    b.savedmode = modemain;
    queue({"一", "二"});
    // With the setting 3 a line is due on every fourth tick: three silent ticks, then the first
    // line, then four more for the second. That one is logged as message4 because the box still
    // shows the line before it.
    g.config(1) = 3;
    b.playtick = 0;
    tick(3);
    EXPECT_TRUE(logged("message").empty());
    tick();
    EXPECT_EQ(logged("message"), std::vector<std::string>{"message:一"});
    tick(4);
    EXPECT_EQ(logged("message4").size(), 1u);
}

TEST_F(Clock, EmptyDrawPilesEndTheBattleAfterTheCrystalBanner) {
    for (int n = 0; n <= 99; ++n) {
        b.battledeck(0, n) = 0;
        b.battledeck(1, n) = 0;
    }
    b.mode = modecrystalstart;
    tick();
    EXPECT_EQ(b.mode, modecrystal);
    // The flag is raised at the phase start, but the battle goes on through the two banner ticks;
    // the third tick acts on it and clears it.
    EXPECT_EQ(b.endflag, 1);
    tick(2);  // the banner
    EXPECT_EQ(b.mode, modecrystal);
    tick();
    EXPECT_EQ(b.mode, modeend);
    EXPECT_EQ(b.endflag, 0);
    EXPECT_EQ(b.effectstep, 1) << "the first of the hundred ticks is the ending one";
    EXPECT_EQ(b.bgm, 101);
    EXPECT_TRUE(fs::exists(folder / "usecard.dat"));
    // The ending tick counted 1, so 98 more make 99, one short of the change of music.
    tick(98);
    EXPECT_EQ(b.bgm, 101);
    tick();
    EXPECT_EQ(b.bgm, 200);
    EXPECT_EQ(ctl(b).MMControl1->Command(), "close");
    // Further ticks must leave the counter at endticks instead of running on.
    tick(50);
    EXPECT_EQ(b.effectstep, endticks);
}

// The way out through the application: the menu is shown and the battle
// window closes itself from inside its own tick.
TEST(ClockWindow, AHundredTicksAfterTheEndTheMenuTakesOver) {
    Scene s;
    auto backend = std::make_unique<platform::Headless>();
    // The application takes over the backend, so this plain pointer is valid only while app lives;
    // h must not be used after app.reset().
    platform::Headless* h = backend.get();
    auto app = std::make_unique<platform::Application>(std::move(backend));
    int menuloads = 0;
    struct Menu : platform::Form {
        int& loads;
        explicit Menu(int& l) : Form("deckmain", 640, 480), loads(l) {}
        void Form_Load() override { loads += 1; }
    };
    app->registerform("deckmain", [&] { return std::make_unique<Menu>(menuloads); });
    app->registerform("vexmain", [&] {
        auto f = std::make_unique<BattleForm>();
        // The ticks must work on the window that the application owns and can close, not on the
        // form the Scene built for itself.
        s.b.screen = &f->ctl;
        return f;
    });
    h->start([&] { app->show("vexmain"); });
    s.b.mode = modeend;
    s.b.effectstep = 0;
    // The ticks run inside the backend's loop, as a real timer's would. They stop one short of
    // endticks, so the checks below can show that nothing has closed yet.
    ASSERT_TRUE(h->run([&] {
        for (int t = 0; t < endticks - 1; ++t) Timer1_Timer(s.b);
    }));
    EXPECT_EQ(app->form("deckmain"), nullptr);
    ASSERT_NE(app->form("vexmain"), nullptr);
    // This one tick has to load the menu and close the window whose controls it is using.
    ASSERT_TRUE(h->run([&] { Timer1_Timer(s.b); }));
    EXPECT_EQ(menuloads, 1);
    EXPECT_NE(app->form("deckmain"), nullptr);
    EXPECT_EQ(app->form("vexmain"), nullptr);
    // With the menu open, closing the battle window must not end the application.
    EXPECT_FALSE(app->ended());
    h->stop();
    app.reset();
}

}  // namespace
}  // namespace battle::test
