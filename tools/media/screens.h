// The fixed pictures of the program folder: the title picture, the
// background, the battle sheet with its digit sprites and masks, the hand-page marker.
#pragma once

#include <string>

#include "raster.h"

namespace media {

// The file names written into the image folder, and their sizes.
struct ScreenFile {
    const char* name;
    int width, height;
};
extern const ScreenFile kScreenFiles[5];

// Top left corner of the 24 x 24 cell of digit d in colour set c (0 damage, 1 recovery).
inline int digitCellX(int d) { return 24 * (d % 5); }
inline int digitCellY(int d, int c) { return 601 + 24 * (d / 5) + 48 * c; }

bool writeScreens(const std::string& imageDir, std::string& error);

}  // namespace media
