// What a box of the board was last drawn with, so that drawing it again with
// the same looks onto a box unchanged since can be left out: each drawing that
// uses it paints its whole box first, so the box would end as it is.  The
// box's count of changes tells "unchanged since"; the text position the
// drawing left is put back, as the drawing would have left it.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/controls.h"

namespace battle {

template <class Looks>
struct DrawnBox {
    const platform::PictureBox* box = nullptr;
    Looks looks{};
    std::uint64_t changes = 0;
    int curx = 0, cury = 0;

    // True when p was last drawn with these looks and has not changed since:
    // its text position is then put back and the drawing may be left out.
    bool unchanged(platform::PictureBox& p, const Looks& now) const {
        return unchangedif(p, [&](const Looks& was) { return was == now; });
    }
    // The same with the looks compared by same(looks drawn with).
    template <class Same>
    bool unchangedif(platform::PictureBox& p, Same&& same) const {
        if (box != &p || changes != p.changes() || !same(looks)) return false;
        p.CurrentX(curx);
        p.CurrentY(cury);
        return true;
    }
    // Keeps what p was just drawn with.
    void drawn(platform::PictureBox& p, Looks now) {
        box = &p;
        looks = std::move(now);
        changes = p.changes();
        curx = p.CurrentX();
        cury = p.CurrentY();
    }
};

}  // namespace battle
