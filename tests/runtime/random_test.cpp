/*
 * Checks that a fixed seed makes the draws repeat and that they stay in range and spread evenly.
 * The seed is shared state, so each test releases it at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/random.h"

using namespace rt;

TEST(Random, FixedSeedRepeatsAndRandomizeDoesNotReseed) {
    fixseed(42);
    std::vector<double> a;
    for (int i = 0; i < 100; ++i) a.push_back(Rnd());
    fixseed(42);
    // Must leave the sequence alone while a seed is fixed, or the draws below would differ.
    Randomize();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Rnd(), a[i]);
    fixseed(43);
    EXPECT_NE(Rnd(), a[0]);
    unfixseed();
}

TEST(Random, RangeAndSpread) {
    fixseed(7);
    std::vector<int> count(6);
    for (int i = 0; i < 60000; ++i) {
        double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        int k = RndInt(6);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 5);
        ++count[static_cast<std::size_t>(k)];
    }
    for (int c : count) EXPECT_NEAR(c, 10000, 600);
    EXPECT_EQ(RndInt(1), 0);
    EXPECT_EQ(RndInt(0), 0);
    unfixseed();
}
