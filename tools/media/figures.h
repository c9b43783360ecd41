// Generated silhouettes and emblems for the card pictures, drawn in a
// 100 x 100 box whose ground line is y = 96.
#pragma once

#include <vector>

#include "cards.h"
#include "raster.h"

namespace media {

struct Figure {
    Shape body;             // the dark silhouette
    Shape accent;           // glowing parts: orbs, blades, halos
    Shape veil;             // translucent parts: insect and fairy wings
    std::vector<Vec> eyes;  // glowing eyes
    float eyeR = 1.6f;
    bool emblem = false;   // an object drawn in light colours, not a silhouette
    bool grounded = true;  // stands on the ground line (gets a shadow)
};

// The figure of a card: by kind, types, subtype or slot, and card number.
Figure figureFor(const CardRow& c);

}  // namespace media
