/*
 * Checks the three tables setenemy fills for the nine opponents, rows 0 to 8 of enemydeck,
 * enemydata and enemytext. In a row of enemydeck column 0 is the player card, 1 to 50 the deck,
 * and 51 to 55 the rewards: a win, three l values and a draw. The last test checks that cells
 * outside the roster survive a call and that a second call changes nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "data/roster.h"

namespace {

using data::Module1;

TEST(Roster, EveryDeckHasAPlayerCardAndFiftyValidCards) {
    auto m = std::make_unique<Module1>();
    data::setenemy(*m);
    for (int row = 0; row <= 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_GT(m->enemydeck(row, 0), 0);
        std::map<int, int> copies;
        for (int s = 1; s <= 50; ++s) {
            int c = m->enemydeck(row, s);
            EXPECT_GE(c, 1);
            EXPECT_LE(c, 584);
            ++copies[c];
        }
        for (auto [card, n] : copies) EXPECT_LE(n, 4) << "card " << card;
        for (int s = 56; s <= 60; ++s) EXPECT_EQ(m->enemydeck(row, s), 0);
    }
}

TEST(Roster, RowsByClassPlayerCardAndRewards) {
    auto m = std::make_unique<Module1>();
    data::setenemy(*m);
    struct Row {
        int klass, player, win, l1, l2, l3, draw;
    };
    // Rows do not follow the class order: row 2 has class 8 and row 5 class 6, so the class is
    // checked through enemydata(r, 10).
    const Row rows[9] = {{0, 81, 4, 15, 30, 0, 2},   {1, 162, 6, 15, 30, 45, 3},  {8, 415, 6, 15, 30, 45, 10},
                         {2, 244, 7, 15, 30, 45, 4}, {3, 1, 7, 15, 30, 45, 4},    {6, 332, 8, 12, 24, 36, 4},
                         {4, 2, 8, 12, 24, 36, 4},   {5, 163, 11, 10, 20, 30, 5}, {7, 584, 20, 10, 20, 20, 10}};
    for (int r = 0; r <= 8; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m->enemydata(r, 10), rows[r].klass);
        EXPECT_EQ(m->enemydeck(r, 0), rows[r].player);
        EXPECT_EQ(m->enemydeck(r, 51), rows[r].win);
        EXPECT_EQ(m->enemydeck(r, 52), rows[r].l1);
        EXPECT_EQ(m->enemydeck(r, 53), rows[r].l2);
        EXPECT_EQ(m->enemydeck(r, 54), rows[r].l3);
        EXPECT_EQ(m->enemydeck(r, 55), rows[r].draw);
        for (int k = 2; k <= 9; ++k) EXPECT_FALSE(m->enemytext(r, k).empty()) << k;
        EXPECT_EQ(m->enemydata(r, 5), r == 8 ? 1 : 0);
    }
    EXPECT_EQ(m->enemytext(0, 0), "風の旅人");
    EXPECT_EQ(m->enemytext(8, 1), "暗黒魔法デッキ");
    EXPECT_EQ(m->enemytext(4, 9), "バトルＬＶ　３");
    EXPECT_EQ(m->enemytext(8, 8), "さて、じっくりと戦わせてもらおうか…");
    // Behaviour of the last opponent: plans, keeps WT, ignores elements,
    // no discards, sacrifice points set to 3, magic bonus.
    const int last[6] = {1, 1, 1, 0, 3, 1};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(m->enemydata(8, k), last[k]) << k;
}

TEST(Roster, LeavesUnusedCellsAndIsIdempotent) {
    auto m = std::make_unique<Module1>();
    // Marks placed before the call in cells it must not write. enemydata(0, 5) is among them:
    // setenemy leaves it alone, so the 0 expected there in the test above comes from a new
    // Module1, while row 8 gets its 1.
    m->enemytext(9, 0) = "x";
    m->enemytext(0, 10) = "y";
    m->enemydata(0, 5) = 7;
    m->enemydeck(10, 3) = 5;
    data::setenemy(*m);
    EXPECT_EQ(m->enemytext(9, 0), "x");
    EXPECT_EQ(m->enemytext(0, 10), "y");
    EXPECT_EQ(m->enemydata(0, 5), 7);
    EXPECT_EQ(m->enemydeck(10, 3), 5);

    // The copy carries the marks too, so whole tables can be compared.
    auto twice = std::make_unique<Module1>(*m);
    data::setenemy(*twice);
    EXPECT_TRUE(twice->enemytext == m->enemytext);
    EXPECT_TRUE(twice->enemydeck == m->enemydeck);
    EXPECT_TRUE(twice->enemydata == m->enemydata);
}

}  // namespace
