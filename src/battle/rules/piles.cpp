#include "battle/rules/piles.h"

#include <algorithm>
#include <array>

#include "runtime/random.h"
#include "runtime/text.h"

namespace battle {

namespace {

// The first empty place of the row (0..98) takes the cards after it, each
// one place down, and place 99 is left empty.
template <class Pile>
void packrow(Pile& p, int row) {
    static_assert(Pile::upper1 == 99);
    I16* cells = &p(row, 0);
    for (int c = 0; c <= 98; ++c) {
        if (cells[c] == 0) {
            std::copy(cells + c + 1, cells + 100, cells + c);
            cells[99] = 0;
            return;
        }
    }
}

// Takes T[r] out of the scratch row: the cards after it move down one place.
void takeout(std::array<int, 100>& t, int r, int n) {
    for (int j = r; j <= n - 1; ++j) t[j] = t[j + 1];
    t[n] = 0;
}

int draw(int positions) { return static_cast<int>(rt::Int(positions * rt::Rnd())); }

}  // namespace

void packdeck(BattleState& b, int side) { packrow(b.battledeck, side); }
void packhand(BattleState& b, int row) { packrow(b.hand, row); }
void packgrave(BattleState& b, int side) { packrow(b.grave, side); }

void drawcard(BattleState& b, int side) {
    packdeck(b, side);
    for (int c = 0; c <= 99; ++c) {
        if (b.hand(side, c) == 0) {
            b.hand(side, c) = b.battledeck(side, 0);
            b.battledeck(side, 0) = 0;
            packdeck(b, side);
            return;
        }
    }
}

void decktobottom(BattleState& b, int card, int side) {
    if (side < 0 || side > 1) return;
    for (int c = 0; c <= 99; ++c) {
        if (b.battledeck(side, c) == 0) {
            b.battledeck(side, c) = card;
            return;
        }
    }
}

void decktotop(BattleState& b, int card, int side) {
    for (int c = 99; c >= 1; --c) b.battledeck(side, c) = b.battledeck(side, c - 1);
    b.battledeck(side, 0) = card;
}

void rotatehand(BattleState& b, int row) {
    int last = 0;
    for (int c = 1; c <= 99; ++c) {
        if (b.hand(row, c) == 0) {
            last = c - 1;
            break;
        }
    }
    const int first = b.hand(row, 0);
    for (int c = 0; c <= last - 1; ++c) b.hand(row, c) = b.hand(row, c + 1);
    b.hand(row, last) = first;
}

void shuffledeck(BattleState& b, int side) {
    if (side > 1) return;
    std::array<int, 100> t{};
    int n = 0;
    for (int c = 0; c <= 99; ++c) {
        if (b.battledeck(side, c) > 0) {
            t[c] = b.battledeck(side, c);
            n = c;
        }
    }
    // First pass, from the bottom up: r is drawn from one place fewer than
    // remain, so the last card left, the old bottom card, lands on top.
    for (int c = n; c >= 0; --c) {
        const int r = draw(c);
        b.battledeck(side, c) = t[r];
        if (c > 0) takeout(t, r, n);
    }
    for (int c = 0; c <= 99; ++c) {
        if (b.battledeck(side, c) > 0) {
            t[c] = b.battledeck(side, c);
            n = c;
        }
    }
    // Second pass, from the top down, drawn from two places fewer than
    // remain; cell n keeps the first pass's bottom card.
    for (int c = 0; c <= n - 1; ++c) {
        const int r = draw(n - c - 1);
        b.battledeck(side, c) = t[r];
        takeout(t, r, n);
    }
}

}  // namespace battle
