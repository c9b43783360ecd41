/*
 * Checks integer cells and tables that raise numbered runtime errors on overflow or a bad index,
 * and the routines that zero memory. Failing operations run inside errorof, which turns a thrown
 * RuntimeError into its number, so the tests compare plain integers.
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
    // The refused subtraction left b at -32768, so this product would be 32768, one above the
    // largest value.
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
    Table<I16, 584, 35> t;
    t(584, 35) = 7;
    EXPECT_EQ(t(584, 35), 7);
    // Bounds are inclusive: 584 and 35 are valid, so 585 and 36 are the first bad indexes.
    for (auto [i, j] : {std::pair{585, 0}, {-1, 0}, {0, 36}, {0, -1}})
        EXPECT_EQ(errorof([&] { t(i, j); }), ErrSubscript) << i << "," << j;
    Table<std::string, 15> s;
    EXPECT_EQ(errorof([&] { s(16); }), ErrSubscript);
    Table<I16, 1, 1, 1> u;
    EXPECT_EQ(errorof([&] { u(0, 2, 0); }), ErrSubscript);
}

TEST(Cells, ZeroingClearsExactlyTheBytesAsked) {
    // Sizes of every tail: none, and each of the partial steps after the
    // sixteen-byte blocks, alone and together.
    auto check = []<std::size_t N>(std::integral_constant<std::size_t, N>) {
        unsigned char block[N + 32];
        // Values run from 1 to 250, so a zero byte can only come from zerobytes; sixteen guard
        // bytes lie on either side.
        for (std::size_t k = 0; k < sizeof block; ++k) block[k] = static_cast<unsigned char>(k % 250 + 1);
        zerobytes<N>(block + 16);
        for (std::size_t k = 0; k < sizeof block; ++k)
            EXPECT_EQ(block[k] == 0, k >= 16 && k < 16 + N) << "size " << N << ", byte " << k;
    };
    [&]<std::size_t... N>(std::index_sequence<N...>) { (check(std::integral_constant<std::size_t, N>()), ...); }
    (std::index_sequence<1, 2, 3, 4, 7, 8, 15, 16, 17, 31, 38, 100, 404>());

    Table<I16, 1, 100> cells;
    cells.fill(5);
    // Row 1 is columns 0 to 100, hence 101 cells; cells(0, 100) lies directly before it.
    zerocells<101>(&cells(1, 0));
    EXPECT_EQ(cells(0, 100), 5);
    EXPECT_EQ(cells(1, 0), 0);
    EXPECT_EQ(cells(1, 100), 0);
}
