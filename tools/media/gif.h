// GIF89a writer (one image, global 256-entry palette, LZW) and a palette
// builder for true-colour pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct Palette {
    std::vector<uint8_t> rgb;  // 3 bytes per entry, up to 256 entries
    int size() const { return int(rgb.size() / 3); }
    int add(uint8_t r, uint8_t g, uint8_t b);  // index of the new entry (or of an equal one)
    int nearest(int r, int g, int b) const;
};

// The GIF file bytes of an indexed picture (index per pixel, rows top to bottom).
std::vector<uint8_t> encodeGif(int width, int height, const std::vector<uint8_t>& indices, const Palette& pal);
bool writeGif(const std::string& path, int width, int height, const std::vector<uint8_t>& indices, const Palette& pal);

// Adds up to `count` entries to `pal` chosen by median cut over the colours of
// `rgb` (3 bytes per pixel) inside the given rectangles only.
void medianCut(const std::vector<uint8_t>& rgb, int width, const std::vector<std::vector<int>>& rects, int count,
               Palette& pal);

// Maps the true-colour pixels of a rectangle to palette indices with ordered
// (Bayer) dithering; `entries` limits the search to the first n entries of the palette.
void mapOrdered(const std::vector<uint8_t>& rgb, int width, int x0, int y0, int x1, int y1, const Palette& pal,
                int entries, std::vector<uint8_t>& indices, float strength);

}  // namespace media
