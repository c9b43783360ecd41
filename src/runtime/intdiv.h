// Integer division as the game's language divides for Int(a / d): the
// quotient taken down to the largest integer not above it, so -3 / 2 gives -2
// where C++ gives -1.  One helper for every such division of the game's
// values; a divisor of 0 is the language's run-time error 11.
#pragma once

#include "runtime/errors.h"

namespace rt {

// Int(a / d): the largest integer not above the real quotient, for any sign of
// a and d.
constexpr long long floordiv(long long a, long long d) {
    if (d == 0) raise(ErrDivByZero);
    long long q = a / d;
    if (a % d != 0 && (a < 0) != (d < 0)) --q;
    return q;
}

// Int(v / 2): half of v, taken down (-3 gives -2).
constexpr long long halve(long long v) { return floordiv(v, 2); }

}  // namespace rt
