// A by-reference integer argument: the way the battle's queries and formulas
// hand back their answer.  The caller passes the variable that receives it,
// either a plain int or a checked cell of the battle state (b.j, b.ng, ...).
// The answer is a 16-bit value: storing one that does not fit stops the
// program with run-time error 6, as it would in a cell.
#pragma once

#include "runtime/cells.h"

namespace battle {

class IntRef {
public:
    IntRef(int& r) noexcept : plain_(&r) {}     // NOLINT: implicit on purpose
    IntRef(rt::I16& r) noexcept : cell_(&r) {}  // NOLINT: implicit on purpose

    IntRef& operator=(long long v) {
        if (cell_) {
            *cell_ = v;
        } else {
            *plain_ = rt::narrow16(v);
        }
        return *this;
    }
    // Assigning one argument to another copies the value, never the binding.
    IntRef& operator=(const IntRef& o) { return *this = static_cast<int>(o); }
    operator int() const { return cell_ ? cell_->get() : *plain_; }  // NOLINT

private:
    int* plain_ = nullptr;
    rt::I16* cell_ = nullptr;
};

}  // namespace battle
