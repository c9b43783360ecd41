// A program folder for the start-up tests: the two data files (empty
// databases), the pictures the screens load and the title tune, all tiny.
#pragma once

#include <cstdint>
#include <string>

#include "savefile_util.h"

namespace startuptest {

// A w x h 24-bit BMP of one colour.
inline std::string bmpfile(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return testfiles::bmpfile(w, h, std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16);
}

inline void programfolder(const fs::path& dir) {
    writebytes(dir / "card0.dat", "0\r\n");
    writebytes(dir / "unit.dat", "0\r\n");
    fs::create_directories(dir / "image");
    fs::create_directories(dir / "midi");
    writebytes(dir / "image" / "title07.bmp", bmpfile(8, 8, 200, 30, 30));
    writebytes(dir / "image" / "gameback.bmp", bmpfile(8, 8, 40, 40, 40));
    writebytes(dir / "midi" / "sound03.mid", "MThd");
}

}  // namespace startuptest
