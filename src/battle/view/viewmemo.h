// What the battle screen's view keeps of its own work between drawings, each
// kept with everything it was worked out from, so that working it out again
// from the same gives what is kept.  The screen owns one (BattleControls::memo).
#pragma once

#include <array>

#include "platform/font.h"

namespace battle {

struct ViewMemo {
    // The font a tab of the details panel was fitted to its caption from, the
    // room it was fitted to and the font that came out, by view and tab.
    struct TabFit {
        bool kept = false;
        platform::Font from;
        int width = 0, height = 0;
        platform::Font fitted;
    };
    std::array<std::array<TabFit, 5>, 5> tabfits;
};

}  // namespace battle
