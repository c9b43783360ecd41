// The playback of the message queue, line by line, and its end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/playback.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

using Lines = std::vector<std::string>;

// Colours keep red in the lowest byte, so 0x0000FF is red, and the 0x80FFFF checked further down
// is a light yellow.
constexpr platform::Color kRed = 0x0000FF;
constexpr platform::Color kWhite = 0xFFFFFF;

// Side 0's unit in slot 0 uses ability 1 on slot 6. The mode is already modeplay with modemain
// saved, so a queue that runs out should lead back to modemain.
struct PlayScene : Scene {
    PlayScene() {
        players();
        put(0, unitcard(101).lv(3).hp(30).at(10));
        put(6, unitcard(201).lv(3).hp(30).at(10));
        b.actplayer = 0;
        b.actslot(0) = 0;
        b.actslot(1) = 6;
        b.actability(0) = 1;
        b.actability(1) = 0;
        for (int s = 0; s <= 11; ++s) b.cutincard(s) = b.unit(s, ucard);
        b.fighterx(0) = 120;
        b.fightery(0) = 40;
        b.fighterx(1) = 420;
        b.fightery(1) = 40;
        b.savedmode = modemain;
        b.mode = modeplay;
        b.msgpos = 0;
    }
    // One playback step; the entries it logged.
    Lines step() {
        // Clearing first means that shown() and logged() after a step see that step alone.
        calls().clear();
        playmessage(b);
        return calls();
    }
    Lines shown() {
        Lines v;
        // The prefix has no colon, so both one-line and four-line messages match.
        for (const std::string& c : calls())
            if (c.rfind("message", 0) == 0) v.push_back(c);
        return v;
    }
    platform::Color at(int slot, int x, int y) const {
        return dynamic_cast<platform::PictureBox&>(*form->ctl.card[slot]).Point(x, y);
    }
};
using Playback = On<PlayScene>;

TEST_F(Playback, ASoundThenATextThenTheEnd) {
    queue({"sound02", "攻撃！"});
    EXPECT_EQ(step(), Lines{"sound:2"});
    EXPECT_EQ(b.playtick, 9);
    EXPECT_EQ(b.msglines(0), "攻撃！");
    EXPECT_EQ(b.msgpos, 0);
    step();
    EXPECT_EQ(shown(), Lines{"message:攻撃！"});
    EXPECT_EQ(b.msgpos, 1);
    // Stands for the quick interval, so the check below proves that the end of playback puts 15
    // back.
    ctl(b).Timer1->Interval(3);
    step();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(b.mode, modemain);
    EXPECT_EQ(ctl(b).Timer1->Interval(), 15);
    EXPECT_EQ(logged("setcommands").size(), 1u);
}

TEST_F(Playback, TheBoxShowsTheLastFourTextLines) {
    queue({"一", "二", "三", "四", "flash-red 0", "五"});
    // The flash line gives no message and takes no place among the four, so the fifth text pushes
    // out only the first one.
    const std::vector<Lines> expected = {
        {"message:一"},           {"message4:一|二||"}, {"message4:一|二|三|"}, {"message4:一|二|三|四"}, {},
        {"message4:二|三|四|五"},
    };
    for (std::size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(n);
        step();
        EXPECT_EQ(shown(), expected[n]);
        if (n == 4) { EXPECT_EQ(at(0, 2, 2), kRed) << "the flash is over the acting unit"; }
    }
    step();
    EXPECT_EQ(b.mode, modemain);
}

TEST_F(Playback, CommandsAtTheFrontPlayTogetherInOneStep) {
    queue({"sound01", "ani(  1,0,  25)", "WT10", "text"});
    EXPECT_EQ(step(), (Lines{"sound:1", "ani:1,0,25"}));
    // The three commands add up: 9 for the sound, 9 for the animation and 5 for WT10 make 23. The
    // text behind them waits for the next step.
    EXPECT_EQ(b.playtick, 9 + 9 + 5);
    EXPECT_EQ(b.msglines(0), "text");
    EXPECT_EQ(b.msgpos, 0);
}

TEST_F(Playback, APauseIsShorterOnlyWithoutTheCutIn) {
    for (int cutin : {0, 1}) {
        SCOPED_TRACE(cutin);
        PlayScene s;
        // Ability 1 is the one side 0 uses in this scene, so its column 4 decides whether the
        // action plays in the cut-in.
        s.g.abilitydata(1, 4) = cutin;
        s.queue({"text", "WT10", "more"});
        s.step();
        s.step();
        EXPECT_EQ(s.b.playtick, cutin ? 0 : 5);
        EXPECT_EQ(s.b.msglines(1), "more");
    }
}

TEST_F(Playback, FlashesAndTheYellowBackground) {
    queue({"flash-white 1", "backflash-yellow", "text", "flash-red 2"});
    step();
    EXPECT_EQ(at(6, 2, 2), kWhite) << "side 1's participant";
    EXPECT_NE(at(0, 2, 2), kWhite);
    step();
    EXPECT_EQ(form->BackColor(), 0x80FFFFu);
    step();
    EXPECT_EQ(form->BackColor(), 0x404040u) << "a text line takes the yellow away";
    step();
    EXPECT_EQ(shown(), Lines{"message4:text|flash-red 2||"}) << "no side 2: a text line";
}

TEST_F(Playback, InTheCutInTheFlashCoversTheFighter) {
    // Side 1's ability number is 0 in this scene, so row 0 of the table is the one that turns the
    // cut-in on.
    g.abilitydata(0, 4) = 1;  // the other side's action shows in the cut-in
    queue({"flash-red 1", "text"});
    step();
    // The fighter of side 1 stands at 420,40. The points show the flash reaching 617,237 but not
    // 618,238, and the card on the board staying as it was.
    EXPECT_EQ(ctl(b).MainPic->Point(422, 42), kRed);
    EXPECT_EQ(ctl(b).MainPic->Point(617, 237), kRed);
    EXPECT_NE(ctl(b).MainPic->Point(618, 238), kRed);
    EXPECT_NE(at(6, 2, 2), kRed);
}

TEST_F(Playback, TheEndRemovesTheDeadAndGivesTheBoardBack) {
    b.unit(0, uhp) = 0;
    b.ailment(6, 11) = 101;
    b.gameflag(9) = 51;
    b.savedmode = modeability;
    b.useability = 77;
    // Locked beforehand, so the check below proves that the end of playback unlocks the cards.
    for (auto* c : ctl(b).card) c->Enabled(false);
    queue({});
    step();
    EXPECT_EQ(b.unit(0, ucard), 0) << "removed by unit death";
    EXPECT_EQ(b.grave(0, 0), 101);
    EXPECT_EQ(b.ailment(6, 11), 0);
    EXPECT_EQ(b.mode, modeability);
    EXPECT_EQ(b.savedmode, 0);
    EXPECT_EQ(b.useability, 0);
    EXPECT_EQ(b.gameflag(9), 0);
    EXPECT_TRUE(ctl(b).card[5]->Enabled());
    EXPECT_FALSE(ctl(b).MainPic->Visible());
    EXPECT_EQ(logged("setcommands").size(), 1u);
    EXPECT_FALSE(logged("drawfield").empty());
}

TEST_F(Playback, ASavedSecondActionChainsWithTheBoardLocked) {
    // Entry 0 marks a saved action. Entries 1 and 2 hold the slots and abilities for sides 0 and 1
    // of the next one, so the unit in slot 7 now acts on slot 1 with ability 64.
    b.respability(0) = 1;
    b.respslot(1) = 7;
    b.respability(1) = 64;
    b.respslot(2) = 1;
    b.respability(2) = 1;
    b.gameflag(10) = 54;
    queue({});
    step();
    EXPECT_EQ(b.mode, moderesolve);
    // The mark is cleared as the action is taken over; otherwise the same action would chain again
    // at the next end.
    EXPECT_EQ(b.respability(0), 0);
    EXPECT_EQ((std::vector<int>{b.actslot(0), b.actability(0), b.actslot(1), b.actability(1)}),
              (std::vector<int>{7, 64, 1, 1}));
    EXPECT_EQ(b.gameflag(10), 54) << "the chain keeps the action's flags";
    EXPECT_FALSE(ctl(b).card[5]->Enabled());
    EXPECT_FALSE(ctl(b).card[0]->Enabled());
    EXPECT_TRUE(logged("setcommands").empty());
}

TEST_F(Playback, QueuedTriggeredAbilitiesResolveOneAfterAnother) {
    // Entries hold the slot plus 1, with 0 for an empty one, so 8 and 10 become the targets 7 and
    // 9. They are taken by rising index.
    b.pendingslot(2) = 8;
    b.pendingability(2) = 300;
    b.pendingslot(15) = 10;  // past the writers' entries: taken all the same
    b.pendingability(15) = 301;
    for (int expected : {7, 9}) {
        queue({});
        // Each end of playback takes one entry and moves to moderesolve. Nothing resolves here, so
        // the mode is set back by hand.
        b.mode = modeplay;
        step();
        EXPECT_EQ(b.mode, moderesolve);
        EXPECT_EQ(b.actslot(1), expected);
        EXPECT_EQ(b.actslot(0), 0) << "the same unit acts";
        EXPECT_FALSE(ctl(b).card[5]->Enabled());
    }
    EXPECT_EQ(b.actability(0), 301);
    // With no entry left, this end gives the board back to the player.
    queue({});
    b.mode = modeplay;
    step();
    EXPECT_EQ(b.mode, modemain);
    EXPECT_TRUE(ctl(b).card[5]->Enabled());
}

}  // namespace
}  // namespace battle::test
