// A program folder for the start-up tests: the two data files (empty
// databases), the pictures the screens load and the title tune, all tiny.
#pragma once

#include <cstdint>
#include <string>

#include "savefile_util.h"

namespace startuptest {

// A w x h 24-bit BMP of one colour.
inline std::string bmpfile(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int rowbytes = (w * 3 + 3) / 4 * 4;
    std::uint32_t size = 54 + std::uint32_t(rowbytes * h);
    std::string f;
    auto u16 = [&](std::uint32_t v) { f += char(v & 0xFF); f += char((v >> 8) & 0xFF); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    f += "BM";
    u32(size); u32(0); u32(54);
    u32(40); u32(std::uint32_t(w)); u32(std::uint32_t(h)); u16(1); u16(24); u32(0);
    u32(std::uint32_t(rowbytes * h)); u32(2835); u32(2835); u32(0); u32(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) { f += char(b); f += char(g); f += char(r); }
        f.append(std::size_t(rowbytes - w * 3), '\0');
    }
    return f;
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
