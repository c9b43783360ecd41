#include "battle/rules/piles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// A row of 100 cells read four to a 64-bit word (lane k of word w is cell
// 4w + k).
inline std::uint64_t word(const I16* cells, unsigned w) {
    static_assert(sizeof(I16) == 2 && std::endian::native == std::endian::little);
    std::uint64_t x;
    std::memcpy(&x, cells + 4 * w, sizeof x);
    return x;
}

// The first empty cell of the row, or 100 when every cell holds a card.
inline int firstempty(const I16* cells) {
    constexpr std::uint64_t ones = 0x0001000100010001, tops = 0x8000800080008000;
    for (unsigned w = 0; w < 25; ++w) {
        const std::uint64_t x = word(cells, w);
        // A lane's top bit is set for an empty cell; a borrow only reaches
        // the lanes above an empty one, so the lowest bit set is exact.
        if (const std::uint64_t empty = (x - ones) & ~x & tops)
            return static_cast<int>(4 * w + static_cast<unsigned>(std::countr_zero(empty)) / 16);
    }
    return 100;
}

// Whether cells from..99 of the row are all empty (from 0..99): the first
// word without the cells before from, then every word after it, one read
// each (the switch enters the run of reads at the word after the first).
[[gnu::always_inline]] inline bool emptyfrom(const I16* cells, int from) {
    const unsigned first = static_cast<unsigned>(from) / 4;
    std::uint64_t any = word(cells, first) & (~std::uint64_t{0} << (16 * (static_cast<unsigned>(from) % 4)));
    switch (first + 1) {
        case 1: any |= word(cells, 1); [[fallthrough]];
        case 2: any |= word(cells, 2); [[fallthrough]];
        case 3: any |= word(cells, 3); [[fallthrough]];
        case 4: any |= word(cells, 4); [[fallthrough]];
        case 5: any |= word(cells, 5); [[fallthrough]];
        case 6: any |= word(cells, 6); [[fallthrough]];
        case 7: any |= word(cells, 7); [[fallthrough]];
        case 8: any |= word(cells, 8); [[fallthrough]];
        case 9: any |= word(cells, 9); [[fallthrough]];
        case 10: any |= word(cells, 10); [[fallthrough]];
        case 11: any |= word(cells, 11); [[fallthrough]];
        case 12: any |= word(cells, 12); [[fallthrough]];
        case 13: any |= word(cells, 13); [[fallthrough]];
        case 14: any |= word(cells, 14); [[fallthrough]];
        case 15: any |= word(cells, 15); [[fallthrough]];
        case 16: any |= word(cells, 16); [[fallthrough]];
        case 17: any |= word(cells, 17); [[fallthrough]];
        case 18: any |= word(cells, 18); [[fallthrough]];
        case 19: any |= word(cells, 19); [[fallthrough]];
        case 20: any |= word(cells, 20); [[fallthrough]];
        case 21: any |= word(cells, 21); [[fallthrough]];
        case 22: any |= word(cells, 22); [[fallthrough]];
        case 23: any |= word(cells, 23); [[fallthrough]];
        case 24: any |= word(cells, 24); [[fallthrough]];
        default: break;
    }
    return any == 0;
}

}  // namespace

void tograveafresh(BattleState& b, int side, int card, GraveRun& run) {
    static_assert(decltype(b.grave)::upper1 == 99);
    I16* cells = &b.grave(side, 0);
    int& packed = run.packed[side];
    const int at = firstempty(cells);
    if (at > 99) {
        packed = 100;
        return;
    }
    cells[at] = card;
    // Every cell up to the card's holds one: the gap is looked for after it.
    int gap = at + 1;
    while (gap <= 98 && cells[gap] != 0) ++gap;
    if (gap > 98) {
        packed = cells[99] != 0 ? 100 : 99;
        return;
    }
    // With nothing after the gap, closing it moves empty cells over empty
    // ones: the row is packed.
    if (emptyfrom(cells, gap + 1)) {
        packed = gap;
        return;
    }
    std::memmove(static_cast<void*>(cells + gap), cells + gap + 1, (99 - gap) * sizeof(I16));
    cells[99] = 0;
}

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
