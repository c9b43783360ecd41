/*
 * Checks that a cell refuses a value outside 16 bits, and a table an index outside its bounds,
 * with a numbered RuntimeError.
 */
#include <gtest/gtest.h>

#include "runtime/cells.h"

using namespace rt;

namespace {
template <class F>
int errorof(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) { return e.number(); }
    return 0;
}
}  // namespace

TEST(Cells, OverflowStopsWithError6) {
    I16 a = 32767;
    EXPECT_EQ(errorof([&] { ++a; }), ErrOverflow);
    EXPECT_EQ(a, 32767);  // the cell keeps its value
    I16 b = -32768;
    EXPECT_EQ(errorof([&] { b -= 1; }), ErrOverflow);
    // Needs b still at -32768, as the failed subtraction stored nothing: negated it is 32768, one
    // too many.
    EXPECT_EQ(errorof([&] { b *= -1; }), ErrOverflow);
    EXPECT_EQ(errorof([&] {
                  I16 c = 40000;
                  (void)c;
              }),
              ErrOverflow);
    I16 d = 100;
    d = d * 300;  // arithmetic in int, checked at the store
    EXPECT_EQ(d, 30000);
}

TEST(Cells, BadIndexStopsWithError9) {
    // The sizes are the highest valid indexes, not counts: 584 and 35 exist, 585 and 36 do not.
    Table<I16, 584, 35> t;
    t(584, 35) = 7;
    EXPECT_EQ(t(584, 35), 7);
    for (auto [i, j] : {std::pair{585, 0}, {-1, 0}, {0, 36}, {0, -1}})
        EXPECT_EQ(errorof([&] { t(i, j); }), ErrSubscript) << i << "," << j;
    Table<std::string, 15> s;
    EXPECT_EQ(errorof([&] { s(16); }), ErrSubscript);
    Table<I16, 1, 1, 1> u;
    EXPECT_EQ(errorof([&] { u(0, 2, 0); }), ErrSubscript);
}
