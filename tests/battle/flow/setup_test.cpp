/*
 * Checks what starting a battle on the screen leaves in the battle state, and what closing the
 * window does to the music. The tests write decks, opponent data or leftovers of an earlier battle
 * into the game data and the state first, because start() sets the battle up from them, and then
 * compare the state cell by cell. The expected deal comes from replaying the same random draws
 * from the same seed, so it holds only while the rules are called here in the order that the start
 * calls them.
 */
#include <algorithm>
#include <vector>

#include "battle/rules/piles.h"
#include "tests/battle/screen.h"

namespace {

using namespace battletest;
using battle::BattleState;

// Gathers the non-zero cells of one side's hand and pile; 0 is an empty cell. Sorting makes the
// order of the deal irrelevant, and duplicates are kept, so a card lost or dealt twice makes the
// comparison with the deck fail.
std::vector<int> cardsof(const BattleState& s, int side) {
    std::vector<int> v;
    for (int c = 0; c <= 99; ++c) {
        if (s.hand(side, c)) v.push_back(s.hand(side, c));
        if (s.battledeck(side, c)) v.push_back(s.battledeck(side, c));
    }
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Screen, DealsTheBattle) {
    // What the deal must come to: from the same seed, each pile shuffled and
    // seven cards drawn, side 0 first; then the first player's draw.
    auto expect = std::make_unique<BattleState>();
    rt::fixseed(seed);
    for (int k = 0; k < 50; ++k) {
        // Deck cells count from 1 and pile cells from 0, so deck cell 50 goes to pile cell 49.
        expect->battledeck(0, k) = m->deck(0, k + 1);
        expect->battledeck(1, k) = m->enemydeck(0, k + 1);
    }
    for (int side = 0; side <= 1; ++side) {
        // Side 0 must be shuffled and dealt completely before side 1 is shuffled, since both
        // shuffles take their values from the one generator.
        battle::shuffledeck(*expect, side);
        for (int n = 0; n < 7; ++n) battle::drawcard(*expect, side);
    }
    // Drawn after both deals, so an additional or missing draw in either of them can change who
    // begins.
    const int first = rt::RndInt(2);
    // Seeding again puts the generator back to the beginning, so start() meets the values the
    // expected deal has just used.
    rt::fixseed(seed);
    m->battlerecord(3, 0) = 41;

    start();
    const battle::Battle& s = b();
    for (int side = 0; side <= 1; ++side) {
        for (int c = 0; c <= 99; ++c) {
            ASSERT_EQ(s.hand(side, c), expect->hand(side, c)) << side << "," << c;
            ASSERT_EQ(s.battledeck(side, c), expect->battledeck(side, c)) << side << "," << c;
        }
        // Seven cards fill hand cells 0 to 6, and the 43 left of fifty fill pile cells 0 to 42.
        // Cells 7 and 43 are therefore the first empty ones.
        EXPECT_NE(s.hand(side, 6), 0);
        EXPECT_EQ(s.hand(side, 7), 0);
        EXPECT_NE(s.battledeck(side, 42), 0);
        EXPECT_EQ(s.battledeck(side, 43), 0);
        EXPECT_EQ(s.wt(side), 30);
        EXPECT_EQ(s.sacrifice(side), 0);
    }
    // Each side's cards are exactly its deck's fifty.
    std::vector<int> own(&m->deck(0, 1), &m->deck(0, 1) + 50), foe(&m->enemydeck(0, 1), &m->enemydeck(0, 1) + 50);
    std::sort(own.begin(), own.end());
    std::sort(foe.begin(), foe.end());
    EXPECT_EQ(cardsof(s, 0), own);
    EXPECT_EQ(cardsof(s, 1), foe);

    // The leaders with two crystals each, owned by their sides.
    EXPECT_EQ(s.unit(5, 0), 1);
    EXPECT_EQ(s.unit(11, 0), 2);
    EXPECT_EQ(s.unit(5, 3), 30);
    EXPECT_EQ(s.unit(11, 3), 40);
    EXPECT_EQ(s.unit(5, 24), 0);
    EXPECT_EQ(s.unit(11, 24), 1);
    EXPECT_EQ(s.slotstate(5, 0), 2);
    EXPECT_EQ(s.slotstate(11, 0), 2);
    for (int slot : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_EQ(s.unit(slot, 0), 0) << slot;

    EXPECT_EQ(s.turn, first);
    EXPECT_EQ(s.cputurn, first);
    // The command buttons are usable from the outset only when side 0, the human, begins.
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(screen().command[k]->Enabled(), first == 0) << k;
    EXPECT_EQ(s.turncount, 0);
    EXPECT_EQ(s.mode, battle::modeturnstart);
    EXPECT_EQ(m->battlerecord(3, 0), 42);
    EXPECT_EQ(s.fighterx(0), 120);
    EXPECT_EQ(s.fighterx(1), 420);
    EXPECT_EQ(s.fightery(0), 40);
    EXPECT_EQ(s.fightery(1), 40);
    EXPECT_EQ(s.bgm >= 0 && s.bgm <= 8, true);
    EXPECT_TRUE(screen().Timer1->Enabled());
    EXPECT_EQ(screen().Timer1->Interval(), 10);
    EXPECT_EQ(screen().Caption(), "　ブリムロックカードゲーム");
    // The ability file was read again.
    EXPECT_EQ(m->abilitytext(350, 0), "大きな手");
}

TEST_F(Screen, BattlesStartedStopCountingAt20001) {
    // The count goes from 20000 to 20001 and then stays there, so both starting values must end at
    // 20001.
    for (int before : {20000, 20001}) {
        m->battlerecord(3, 0) = before;
        state = std::make_shared<battle::Battle>();
        start();
        EXPECT_EQ(m->battlerecord(3, 0), 20001) << before;
        // The running screen is stopped and dropped before the next pass starts one with a new
        // state.
        h->stop();
        h = nullptr;
        app.reset();
    }
}

TEST_F(Screen, TheOpponentOfClass7StacksItsPile) {
    // Has to be set before start(), because the pile is stacked during the setup.
    m->enemydata(0, 10) = 7;
    start();
    // The four cards stand in the cells of the pile after the opening draws.
    EXPECT_EQ(b().battledeck(1, 0), 51);
    EXPECT_EQ(b().battledeck(1, 3), 184);
    EXPECT_EQ(b().battledeck(1, 10), 55);
    EXPECT_EQ(b().battledeck(1, 20), 223);
    // Stacking leaves the pile at 43 cards, the same as after an ordinary deal.
    EXPECT_NE(b().battledeck(1, 42), 0);
    EXPECT_EQ(b().battledeck(1, 43), 0);
    EXPECT_EQ(m->battlerecord(7, 0), 1);
}

TEST_F(Screen, ASecondBattleStartsFromAResetBoard) {
    // What a finished battle may leave behind.
    battle::Battle& s = *state;
    s.unit(3, 0) = 150;
    s.unit(13, 0) = 120;
    s.slotstate(3, 0) = 4;
    s.grave(0, 0) = 130;
    s.grave(1, 5) = 230;
    s.fieldeffect(1, 11) = 3;
    s.ailment(2, 1) = 5;
    s.effect(7, 5) = 100;
    s.atplus(4, 2) = 10;
    s.hpplus(4, 0) = 3;
    s.lvplus(9, 1) = 2;
    s.setzone(3, 0) = 240;
    s.gameflag(30) = 2;
    s.attacker(2) = 1;
    s.declared(2) = 1;
    s.turncount = 37;
    s.sacrifice(1) = 12;
    s.sacrificed(0) = 111;
    // Cell 20 lies beyond the seven dealt cards, so the deal itself would not overwrite this
    // leftover.
    s.hand(0, 20) = 101;
    s.hand(2, 0) = 105;
    s.pendingslot(0) = 3;
    s.pendingability(0) = 77;
    // An action held back by a response when the last battle ended before
    // the response's playback did.
    for (int n = 0; n <= 2; ++n) {
        s.respslot(n) = 7 + n;
        s.respability(n) = 40 + n;
    }
    s.msglines(4) = "前の戦いの行";
    s.abilityswap = 12;
    // Outside the range 0 to 8 checked at the end, so that check passes only if the start chose a
    // new track.
    s.bgm = 101;

    start();
    EXPECT_EQ(s.unit(3, 0), 0);
    EXPECT_EQ(s.slotstate(3, 0), 0);
    for (int c = 0; c <= 99; ++c) {
        EXPECT_EQ(s.grave(0, c), 0);
        EXPECT_EQ(s.grave(1, c), 0);
    }
    EXPECT_EQ(s.hand(0, 20), 0);
    EXPECT_EQ(s.fieldeffect(1, 11), 0);
    EXPECT_EQ(s.ailment(2, 1), 0);
    EXPECT_EQ(s.effect(7, 5), 0);
    EXPECT_EQ(s.atplus(4, 2), 0);
    EXPECT_EQ(s.hpplus(4, 0), 0);
    EXPECT_EQ(s.lvplus(9, 1), 0);
    EXPECT_EQ(s.setzone(3, 0), 0);
    EXPECT_EQ(s.gameflag(30), 0);
    EXPECT_EQ(s.attacker(2), 0);
    EXPECT_EQ(s.declared(2), 0);
    EXPECT_EQ(s.turncount, 0);
    EXPECT_EQ(s.sacrifice(1), 0);
    EXPECT_EQ(s.sacrificed(0), 0);
    // No target of the last battle's actions waits for this one.
    EXPECT_EQ(s.pendingslot(0), 0);
    EXPECT_EQ(s.pendingability(0), 0);
    for (int n = 0; n <= 2; ++n) {
        EXPECT_EQ(s.respslot(n), 0) << n;
        EXPECT_EQ(s.respability(n), 0) << n;
    }
    // What the battle does not start from is kept.
    EXPECT_EQ(s.unit(13, 0), 120);
    EXPECT_EQ(s.hand(2, 0), 105);
    EXPECT_EQ(s.msglines(4), "前の戦いの行");
    EXPECT_EQ(s.abilityswap, 12);
    EXPECT_LE(s.bgm, 8);
}

TEST_F(Screen, ClosingTheWindowClosesTheMusic) {
    start();
    // Drops the commands logged during the start, so that the first entry read below comes from
    // the unloading.
    h->clearmedialog();
    run([this] { screen().Unload(); });
    ASSERT_FALSE(h->medialog().empty());
    EXPECT_EQ(h->medialog()[0].control, "MMControl1");
    EXPECT_EQ(h->medialog()[0].command, "Close");
    EXPECT_EQ(app->form("vexmain"), nullptr);
}

}  // namespace
