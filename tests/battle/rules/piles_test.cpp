#include "battle/rules/piles.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board.h"
#include "runtime/text.h"

namespace battle::test {
namespace {

struct Piles : Board {
    void setdeck(int side, std::vector<int> cards) {
        for (int c = 0; c <= 99; ++c) b.battledeck(side, c) = c < static_cast<int>(cards.size()) ? cards[c] : 0;
    }
    std::vector<int> deck(int side, int n) {
        std::vector<int> v;
        for (int c = 0; c < n; ++c) v.push_back(b.battledeck(side, c));
        return v;
    }
    void sethand(int row, std::vector<int> cards) {
        for (int c = 0; c <= 99; ++c) b.hand(row, c) = c < static_cast<int>(cards.size()) ? cards[c] : 0;
    }
    std::vector<int> handrow(int row, int n) {
        std::vector<int> v;
        for (int c = 0; c < n; ++c) v.push_back(b.hand(row, c));
        return v;
    }
};

using V = std::vector<int>;

TEST_F(Piles, PackingClosesOneGapPerCall) {
    setdeck(1, {1, 2, 3});
    packdeck(b, 1);
    EXPECT_EQ(deck(1, 4), (V{1, 2, 3, 0}));

    setdeck(0, {1, 0, 2, 0, 3});
    packdeck(b, 0);
    EXPECT_EQ(deck(0, 5), (V{1, 2, 0, 3, 0}));
    packdeck(b, 0);
    EXPECT_EQ(deck(0, 5), (V{1, 2, 3, 0, 0}));

    for (int c = 0; c <= 99; ++c) b.grave(1, c) = c < 60 ? 100 + c : 0;
    b.grave(1, 10) = 0;
    packgrave(b, 1);
    for (int c = 0; c <= 58; ++c) EXPECT_EQ(b.grave(1, c), c < 10 ? 100 + c : 101 + c) << c;
    for (int c = 59; c <= 99; ++c) EXPECT_EQ(b.grave(1, c), 0) << c;

    sethand(2, {0, 5, 6});
    packhand(b, 2);
    EXPECT_EQ(handrow(2, 3), (V{5, 6, 0}));

    // Cell 99 is emptied when the gap closes.
    for (int c = 0; c <= 99; ++c) b.battledeck(0, c) = 1 + c;
    b.battledeck(0, 0) = 0;
    packdeck(b, 0);
    EXPECT_EQ(b.battledeck(0, 98), 100);
    EXPECT_EQ(b.battledeck(0, 99), 0);
}

// A card into a graveyard, cell by cell: the first empty cell takes it, and
// the first empty cell after that one takes the cards after it, each one
// place down, leaving cell 99 empty.
void plaintograve(std::array<int, 100>& cells, int card) {
    int at = 0;
    while (at <= 99 && cells[at] != 0) ++at;
    if (at > 99) return;
    cells[at] = card;
    for (int gap = at + 1; gap <= 98; ++gap) {
        if (cells[gap] == 0) {
            for (int c = gap; c <= 98; ++c) cells[c] = cells[c + 1];
            cells[99] = 0;
            return;
        }
    }
}

// Graveyards with and without gaps: packed ones of every length, empty cells
// here and there (after the cards, in the last cells, a lone card at the end),
// nearly full and full ones, and random ones of several densities.
std::vector<std::array<int, 100>> graveyards() {
    std::vector<std::array<int, 100>> rows;
    auto row = [&](auto holds) {
        std::array<int, 100> r{};
        for (int c = 0; c <= 99; ++c) r[c] = holds(c) ? 500 + c : 0;
        rows.push_back(r);
    };
    for (int n = 0; n <= 100; ++n) row([n](int c) { return c < n; });
    for (int n = 1; n <= 100; n += 3)
        for (int gap : {0, 1, 2, 3, 4, 5, 7, 8, 31, 95, 96, 97, 98, 99})
            row([n, gap](int c) { return c < n + 1 && c != gap; });
    for (int lone = 90; lone <= 99; ++lone) row([lone](int c) { return c == lone; });
    for (int n : {0, 3, 50, 96, 98}) row([n](int c) { return c < n || c == 99; });
    unsigned state = 12345;
    for (int density : {1, 10, 50, 90, 99})
        for (int k = 0; k < 20; ++k)
            row([&](int) {
                state = state * 1103515245 + 12345;
                return static_cast<int>((state >> 16) % 100) < density;
            });
    return rows;
}

TEST_F(Piles, CardsIntoAGraveyardLandAsCellByCell) {
    const auto rows = graveyards();
    std::array<int, 100> other{};
    for (int c = 0; c <= 96; ++c) other[c] = c == 40 ? 0 : 900 + c;
    auto graverow = [&](int side) {
        std::array<int, 100> r{};
        for (int c = 0; c <= 99; ++c) r[c] = b.grave(side, c);
        return r;
    };
    auto setrow = [&](int side, const std::array<int, 100>& r) {
        for (int c = 0; c <= 99; ++c) b.grave(side, c) = r[c];
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int side = 0; side <= 1; ++side) {
            // One card at a time, each looking at the graveyard afresh.
            std::array<int, 100> want = rows[i];
            setrow(side, rows[i]);
            for (int card = 1; card <= 4; ++card) {
                plaintograve(want, card);
                tograve(b, side, card);
                ASSERT_EQ(graverow(side), want) << "row " << i << " side " << side << " card " << card;
            }
            // A run of puts into this graveyard and the other side's.
            want = rows[i];
            std::array<int, 100> wantother = other;
            setrow(side, rows[i]);
            setrow(1 - side, other);
            GraveRun run;
            for (int card = 1; card <= 6; ++card) {
                const bool here = card != 3;
                plaintograve(here ? want : wantother, card);
                tograve(b, here ? side : 1 - side, card, run);
                ASSERT_EQ(graverow(side), want) << "run, row " << i << " side " << side << " card " << card;
                ASSERT_EQ(graverow(1 - side), wantother) << "run, row " << i << " side " << side << " card " << card;
            }
        }
    }
}

TEST_F(Piles, Drawing) {
    setdeck(0, {0, 7, 8});  // a gap on top is packed first
    sethand(0, {1, 2});
    drawcard(b, 0);
    EXPECT_EQ(handrow(0, 3), (V{1, 2, 7}));
    EXPECT_EQ(deck(0, 2), (V{8, 0}));

    setdeck(1, {});
    sethand(1, {4});
    drawcard(b, 1);
    EXPECT_EQ(handrow(1, 2), (V{4, 0}));
    EXPECT_EQ(deck(1, 1), (V{0}));

    for (int c = 0; c <= 99; ++c) b.hand(1, c) = 3;  // a full hand draws nothing
    setdeck(1, {9});
    drawcard(b, 1);
    EXPECT_EQ(deck(1, 1), (V{9}));
}

TEST_F(Piles, TopAndBottom) {
    setdeck(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    decktotop(b, 42, 0);
    EXPECT_EQ(deck(0, 12), (V{42, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    decktobottom(b, 43, 0);
    EXPECT_EQ(b.battledeck(0, 11), 43);

    for (int c = 0; c <= 99; ++c) b.battledeck(1, c) = 1 + c;
    decktobottom(b, 500, 1);  // a full pile stores nothing
    EXPECT_EQ(b.battledeck(1, 99), 100);
    decktotop(b, 500, 1);  // loses cell 99
    EXPECT_EQ(b.battledeck(1, 0), 500);
    EXPECT_EQ(b.battledeck(1, 99), 99);

    // A pile code that is no side leaves both piles alone.
    BattleState before = b;
    decktobottom(b, 44, 6);
    decktobottom(b, 44, 2);
    EXPECT_TRUE(b.battledeck == before.battledeck);
}

TEST_F(Piles, RotateHand) {
    sethand(0, {1, 2, 3});
    rotatehand(b, 0);
    EXPECT_EQ(handrow(0, 4), (V{2, 3, 1, 0}));
    sethand(1, {5});
    rotatehand(b, 1);
    EXPECT_EQ(handrow(1, 2), (V{5, 0}));
    for (int c = 0; c <= 99; ++c) b.hand(2, c) = 1 + c;
    rotatehand(b, 2);  // a full row does not change
    EXPECT_EQ(b.hand(2, 0), 1);
    EXPECT_EQ(b.hand(2, 99), 100);
}

TEST_F(Piles, ShuffleOfSmallPilesExactly) {
    // Empty and single piles stay; the first pass draws even for cell 0.
    std::vector<double> u = peek(1, 8);
    setdeck(0, {});
    shuffledeck(b, 0);
    EXPECT_EQ(deck(0, 1), (V{0}));
    setdeck(0, {5});
    shuffledeck(b, 0);
    EXPECT_EQ(deck(0, 2), (V{5, 0}));
    EXPECT_EQ(rt::Rnd(), u[2]);

    // Two cards always swap.
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        rt::fixseed(seed);
        setdeck(0, {1, 2});
        shuffledeck(b, 0);
        EXPECT_EQ(deck(0, 3), (V{2, 1, 0}));
    }

    // Three cards: C always on top; the first draw decides the rest, and the
    // shuffle draws 3 + 2 numbers.
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        u = peek(seed, 6);
        setdeck(1, {1, 2, 3});
        shuffledeck(b, 1);
        EXPECT_EQ(deck(1, 4), u[0] < 0.5 ? (V{3, 2, 1, 0}) : (V{3, 1, 2, 0}));
        EXPECT_EQ(rt::Rnd(), u[5]);
    }

    // Four cards: the second pass puts T[Int(2u)] on top of what the first
    // pass left, with D on top and the first pass's bottom card kept.
    for (unsigned long long seed = 1; seed <= 30; ++seed) {
        u = peek(seed, 8);
        V t = {1, 2, 3, 4};
        V after(4);
        // First pass: cell i takes t[Int(i u)] for i = 3, 2, 1, then the rest.
        for (int i = 3; i >= 0; --i) {
            int r = static_cast<int>(rt::Int(i * u[3 - i]));
            after[i] = t[r];
            t.erase(t.begin() + r);
        }
        EXPECT_EQ(after[0], 4);
        // Second pass over n = 3: cells 0..2 from 2, 1 and 0 positions.
        V t2 = after;
        V want = after;
        for (int i = 0; i <= 2; ++i) {
            int r = static_cast<int>(rt::Int((3 - i - 1) * u[4 + i]));
            want[i] = t2[r];
            t2.erase(t2.begin() + r);
        }
        setdeck(0, {1, 2, 3, 4});
        shuffledeck(b, 0);
        EXPECT_EQ(deck(0, 5), (V{want[0], want[1], want[2], want[3], 0})) << seed;
        EXPECT_EQ(want[3], after[3]);
        EXPECT_EQ(rt::Rnd(), u[7]);
    }
}

TEST_F(Piles, ShuffleTreatsGapsAsCards) {
    // A B with a gap between: the gap moves like a card.
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        std::vector<double> u = peek(seed, 6);
        setdeck(0, {1, 0, 2});
        shuffledeck(b, 0);
        if (u[0] < 0.5) {
            EXPECT_EQ(deck(0, 4), (V{2, 0, 1, 0}));
            EXPECT_EQ(rt::Rnd(), u[5]);
        } else {
            EXPECT_EQ(deck(0, 4), (V{2, 1, 0, 0}));
            EXPECT_EQ(rt::Rnd(), u[4]);
        }
    }
}

TEST_F(Piles, ShuffleKeepsTheCardsOfAFullDeck) {
    rt::fixseed(99);
    V cards;
    for (int c = 1; c <= 50; ++c) cards.push_back(c);
    for (int round = 0; round < 20; ++round) {
        setdeck(1, cards);
        shuffledeck(b, 1);
        V got = deck(1, 100);
        EXPECT_TRUE(std::all_of(got.begin() + 50, got.end(), [](int c) { return c == 0; }));
        got.resize(50);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, cards);
    }
    BattleState before = b;
    shuffledeck(b, 2);  // sides above 1 change nothing
    EXPECT_TRUE(b.battledeck == before.battledeck);
}

}  // namespace
}  // namespace battle::test
