// The end of a battle: result, music, records, reward lottery, special
// cards, the save and the progress flag.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "battle/flow/battleend.h"
#include "data/saves.h"
#include "tests/battle/flow/board.h"

namespace battle::test {
namespace {

namespace fs = std::filesystem;

// A battle one change short of a result: both player cards stand, each draw pile holds one card at
// index 0, and the opponent is number 0 of class 9. The scratch folder is declared first because
// folder is initialised from it, and it becomes the program folder so that battleend's save lands
// there.
struct EndScene : Scene {
    testfiles::ScratchFolder scratch{"brimlock-flow"};
    fs::path folder = scratch.path();
    EndScene() {
        platform::setprogramfolder(folder);
        players();
        b.battledeck(0, 0) = 101;
        b.battledeck(1, 0) = 201;
        g.enemy = 0;
        g.enemydata(0, 10) = 9;  // a class no special card asks for
        g.enemytext(0, 0) = "敵";
        // Texts 3, 4 and 5 close a loss, a win and a draw; the number in the text lets a test see
        // which one was picked.
        for (int n = 3; n <= 5; ++n) g.enemytext(0, n) = "台詞" + std::to_string(n);
        // Spreads the values 0 to 4 evenly, so any five neighbouring cards hold one of each and a
        // draw from a wide range can find its rarity.
        for (int c = 1; c <= 584; ++c) cd(c, 33) = c % 5;
    }
    int cls() const { return g.enemydata(0, 10); }
    // Sums copies, so a card drawn twice counts twice, and index 0 is included so that a draw
    // landing there is not overlooked.
    int won() const {
        int n = 0;
        for (int c = 0; c <= 584; ++c) n += g.newcard(c);
        return n;
    }
    std::set<int> granted() const {
        std::set<int> s;
        for (int c = 0; c <= 584; ++c)
            if (g.newcard(c) > 0) s.insert(c);
        return s;
    }
    void own(int first, int last) {
        for (int c = first; c <= last; ++c) g.usecard(c) = 1;
    }
};
using BattleEnd = On<EndScene>;

TEST_F(BattleEnd, TheResultMusicRecordAndClosingLines) {
    struct Case {
        const char* what;
        std::function<void(EndScene&)> setup;
        int result, bgm, wins, losses;
        std::string closing;
    };
    // The player cards decide before the piles do: with both piles empty and the computer's card
    // gone the result is a win, not resultdeckdraw. A loss takes bgm 100, while a win and both
    // kinds of draw take 101.
    const std::vector<Case> cases = {
        {"the human's player card is gone", [](EndScene& s) { s.b.unit(5, ucard) = 0; }, resultloss, 100, 0, 1,
         "message4:敵|台詞3||"},
        {"the computer's player card at 0 HP", [](EndScene& s) { s.b.unit(11, uhp) = 0; }, resultwin, 101, 1, 0,
         "message4:敵|台詞4||"},
        {"both player cards at 0 HP",
         [](EndScene& s) {
             s.b.unit(5, uhp) = 0;
             s.b.unit(11, uhp) = 0;
         },
         resultdraw, 101, 0, 0, "message4:敵|台詞5||"},
        {"both draw piles empty",
         [](EndScene& s) {
             // The scene fills only index 0 of each pile, so clearing it leaves both empty.
             s.b.battledeck(0, 0) = 0;
             s.b.battledeck(1, 0) = 0;
         },
         resultdeckdraw, 101, 0, 0, "message4:敵|台詞5||両者手札がつきたので引き分けになりました！"},
        {"a player card lost as the piles run out",
         [](EndScene& s) {
             s.b.battledeck(0, 0) = 0;
             s.b.battledeck(1, 0) = 0;
             s.b.unit(11, ucard) = 0;
         },
         resultwin, 101, 1, 0, "message4:敵|台詞4||"},
        {"a pile with a gap at its top is not empty",
         [](EndScene& s) {
             s.b.battledeck(0, 0) = 0;
             s.b.battledeck(1, 0) = 0;
             s.b.battledeck(1, 1) = 201;
             s.b.unit(5, uhp) = 0;
         },
         resultloss, 100, 0, 1, "message4:敵|台詞3||"},
        {"both player cards standing and cards left: no result, no reward",
         [](EndScene& s) { s.g.enemydeck(0, 55) = 3; }, 0, 7, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene per case gives unused records, an empty log and the same random seed; the
        // fixture's own scene exists beside it but takes no part.
        EndScene s;
        s.g.battlerecord(9, 0) = 7;
        // No result sets 7, so finding it again shows that the music was left alone.
        s.b.bgm = 7;
        c.setup(s);
        battleend(s.b);
        EXPECT_EQ(s.b.endflag, c.result);
        EXPECT_EQ(s.b.bgm, c.bgm);
        EXPECT_EQ(ctl(s.b).MMControl1->Command(), c.result == 0 ? "" : "close");
        EXPECT_EQ(s.g.battlerecord(9, 1), c.wins);
        EXPECT_EQ(s.g.battlerecord(9, 2), c.losses);
        EXPECT_EQ(logged("message4"),
                  c.closing.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.closing});
        if (c.result == 0) { EXPECT_EQ(s.won(), 0); }
    }
}

TEST_F(BattleEnd, RecordsStopCountingPastTwentyThousandBattles) {
    // One past the limit: the battle still ends, but the 500 wins must not become 501.
    g.battlerecord(9, 0) = 20001;
    g.battlerecord(9, 1) = 500;
    b.unit(11, uhp) = 0;
    battleend(b);
    EXPECT_EQ(g.battlerecord(9, 1), 500);
}

TEST_F(BattleEnd, RewardsAfterALossByTheTurnsPlayed) {
    struct Case {
        int turns, c52, c53, c54, rewards;
    };
    // Entries 52 to 54 are turn counts, and the rewards are how many of them were reached: 4 turns
    // reach none, 12 pass 5 and 10, and 20 reaches the third exactly, so equality counts. In the
    // last row 30 turns pass 5 and 10, yet the 0 in entry 54 leaves no reward at all.
    const std::vector<Case> cases = {
        {4, 5, 10, 20, 0}, {5, 5, 10, 20, 1}, {12, 5, 10, 20, 2}, {20, 5, 10, 20, 3}, {30, 5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        EndScene s;
        s.b.unit(5, ucard) = 0;
        s.b.turncount = c.turns;
        s.g.enemydeck(0, 52) = c.c52;
        s.g.enemydeck(0, 53) = c.c53;
        s.g.enemydeck(0, 54) = c.c54;
        battleend(s.b);
        EXPECT_EQ(s.won(), c.rewards);
    }
}

TEST_F(BattleEnd, TheLotteryDrawsFromTheClassRangesAndTheCountsAreCapped) {
    g.enemydata(0, 10) = 7;
    g.enemydeck(0, 51) = 30;
    own(1, 584);
    // With 99 copies of each card the collection is full: newcard must still count the 30 draws
    // while usecard stays where it is.
    for (int c = 1; c <= 584; ++c) g.usecard(c) = 99;
    b.unit(11, ucard) = 0;
    battleend(b);
    EXPECT_EQ(won(), 30);
    // Draws 13 to 30 are 18 draws. The check is a lower bound, so it says nothing about where the
    // first twelve landed.
    int late = 0;
    for (int c = 496; c <= 583; ++c) late += g.newcard(c);
    EXPECT_GE(late, 18) << "the 13th draw on comes from cards 496..583";
    for (int c = 1; c <= 584; ++c) ASSERT_EQ(g.usecard(c), 99) << c;
    // won() includes index 0, so this shows that all 30 draws named a real card.
    EXPECT_EQ(g.newcard(0), 0);
}

TEST_F(BattleEnd, ALotteryDrawFindsNothingOfARarityNoCardHas) {
    for (int c = 1; c <= 584; ++c) cd(c, 33) = 5;  // Extra is never drawn
    // Entry 55 is the number of rewards after a drawn battle, so six draws are due here and each
    // must end without a card.
    g.enemydeck(0, 55) = 6;
    b.unit(5, uhp) = 0;
    b.unit(11, uhp) = 0;
    battleend(b);
    EXPECT_EQ(won(), 0);
}

TEST_F(BattleEnd, SpecialCards) {
    struct Case {
        const char* what;
        int cls;
        std::function<void(EndScene&)> setup;
        std::set<int> granted;
    };
    // No reward counts are set in this test, so newcard can be filled by special cards alone.
    // own() includes both ends: 1 to 40 is 40 cards and meets the threshold, 1 to 39 misses it by
    // one, and 82 to 157 is 76.
    const std::vector<Case> cases = {
        {"40 of 1..80 against class 3", 3, [](EndScene& s) { s.own(1, 40); }, {414}},
        {"the same against another class", 2, [](EndScene& s) { s.own(1, 40); }, {}},
        {"39 of 1..80", 3, [](EndScene& s) { s.own(1, 39); }, {}},
        {"76 of 82..160 against any class", 6, [](EndScene& s) { s.own(82, 157); }, {161}},
        {"40 of 82..160 against class 0", 0, [](EndScene& s) { s.own(82, 121); }, {81}},
        {"50 of 165..241: class 5 and not class 1's threshold only", 5, [](EndScene& s) { s.own(165, 214); }, {163}},
        {"a card already owned",
         3,
         [](EndScene& s) {
             s.own(1, 40);
             s.g.usecard(414) = 3;
         },
         {}},
        {"an earlier grant counts for a later rule",
         9,
         [](EndScene& s) {
             // 312 of 1..331 owned: all of 82..160, none of 1..13 nor the
             // special cards; the grant of 161 makes 313.
             s.own(14, 331);
             // own(14, 331) marks 318 cards, and clearing these six leaves the 312.
             for (int c : {81, 161, 162, 163, 242, 244}) s.g.usecard(c) = 0;
         },
         {161, 242}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndScene s;
        s.g.enemydata(0, 10) = c.cls;
        s.b.unit(11, uhp) = 0;
        c.setup(s);
        // Above 0 only in the case of the card already owned, where the 3 copies must neither grow
        // nor fall back to 1.
        const int before = s.g.usecard(414);
        battleend(s.b);
        EXPECT_EQ(s.granted(), c.granted);
        for (int card : c.granted) EXPECT_EQ(s.g.usecard(card), 1);
        if (before > 0) { EXPECT_EQ(s.g.usecard(414), before); }
    }
}

TEST_F(BattleEnd, TheCollectionIsSaved) {
    g.usecard(17) = 4;
    g.battlerecord(9, 0) = 3;
    b.unit(11, uhp) = 0;
    battleend(b);
    // Loading into separate tables shows what reached the disk rather than what is still in
    // memory. The win read back as 1 also shows that the save comes after the record is updated.
    data::Module1 read;
    data::loadusecard(read, folder);
    EXPECT_EQ(read.usecard(17), 4);
    EXPECT_EQ(read.battlerecord(9, 1), 1);
}

TEST_F(BattleEnd, FiveWinsAgainstClassFiveThenClassZeroOpenTheLastOpponent) {
    struct Case {
        const char* what;
        int wins;
        bool win;
        int flag;
        std::string closing;
    };
    // Five earlier wins set the flag whether this battle is won or lost, but the special closing
    // text needs the win as well. With four the flag stays 0 and the usual line for a win is
    // shown.
    const std::vector<Case> cases = {
        {"a loss", 5, false, 1, "message4:敵|台詞3||"},
        {"a win", 5, true, 1,
         "message4:敵|お気をつけて…　闇が近づいている！！|でも――その力なら闇の力に対抗できるかもしれない…|"},
        {"four wins", 4, true, 0, "message4:敵|台詞4||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndScene s;
        s.g.enemydata(0, 10) = 0;
        // Records are kept by class, so a win in this battle goes to class 0 and cannot lift the
        // four wins against class 5 to five.
        s.g.battlerecord(5, 1) = c.wins;
        s.b.unit(c.win ? 11 : 5, uhp) = 0;
        battleend(s.b);
        EXPECT_EQ(s.g.clearflag(0), c.flag);
        EXPECT_EQ(logged("message4"), std::vector<std::string>{c.closing});
        data::Module1 read;
        data::loadusecard(read, s.folder);
        EXPECT_EQ(read.clearflag(0), c.flag) << "saved with the battle";
    }
}

}  // namespace
}  // namespace battle::test
