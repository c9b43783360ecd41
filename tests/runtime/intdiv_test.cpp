// rt::floordiv and rt::halve: Int(a / d) of the game's language, which takes a
// quotient down, not towards zero.

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/errors.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace {

struct Case {
    long long a, d, q;
};

TEST(IntDiv, TakesTheQuotientDown) {
    const Case cases[] = {
        {7, 2, 3},         {-7, 2, -4},         {6, 2, 3},          {-6, 2, -3},     {0, 2, 0},
        {-1, 2, -1},       {1, 2, 0},           {-3, 2, -2},        {7, -2, -4},     {-7, -2, 3},
        {0, -5, 0},        {99, 100, 0},        {-99, 100, -1},     {-100, 100, -1}, {-101, 100, -2},
        {32767, 2, 16383}, {-32768, 2, -16384}, {-32768, 5, -6554}, {2448, 7, 349},  {-30, 25, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::floordiv(c.a, c.d), c.q) << c.a << " / " << c.d;
        if (c.d == 2) { EXPECT_EQ(rt::halve(c.a), c.q) << "half of " << c.a; }
    }
    static_assert(rt::floordiv(-7, 2) == -4 && rt::halve(-3) == -2, "usable in constant expressions");
}

// The game divided in three ways before this helper: an integer quotient
// corrected for negative values, Int of the real quotient, and the halving
// -((-v + 1) / 2).  Over the 16-bit values and beyond, all three agree with it.
TEST(IntDiv, AgreesWithTheGamesEarlierDivisions) {
    auto corrected = [](long long a, long long d) {
        long long q = a / d;
        if (a % d != 0 && (a < 0) != (d < 0)) --q;
        return q;
    };
    auto real = [](long long a, long long d) { return static_cast<long long>(std::floor(static_cast<double>(a) / d)); };
    auto negated = [](long long v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    for (long long d : {1, 2, 3, 5, 25, 50, 100, -1, -2, -3}) {
        for (long long a = -70000; a <= 70000; ++a) {
            const long long q = rt::floordiv(a, d);
            ASSERT_EQ(q, corrected(a, d)) << a << " / " << d;
            ASSERT_EQ(q, real(a, d)) << a << " / " << d;
            ASSERT_EQ(q, rt::Int(static_cast<double>(a) / static_cast<double>(d))) << a << " / " << d;
            if (d == 2) { ASSERT_EQ(rt::halve(a), negated(a)) << a; }
        }
    }
}

TEST(IntDiv, ByZeroIsTheDivisionError) {
    try {
        (void)rt::floordiv(5, 0);
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) { EXPECT_EQ(e.number(), rt::ErrDivByZero); }
}

}  // namespace
