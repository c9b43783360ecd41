// Helpers shared by the platform's own sources (not for the game).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace platform::detail {

// UTF-8 code points of a text, and back.
std::vector<char32_t> decode(std::string_view s);
std::string encode(char32_t c);
std::string encode(const std::vector<char32_t>& cps, std::size_t from, std::size_t to);

// A file named with the game's separators and any letter case, as found on
// disk (the path unchanged when nothing matches).
std::filesystem::path findfile(const std::filesystem::path& p);

// A plain GIF decoded by the platform's own decoder: one image filling the
// picture, the global colour table, no transparency, not interlaced, every
// colour index in the table.  Any other file (or a damaged one) answers an
// empty bitmap, and loadbitmap decodes it with the general decoder instead,
// which gives the same pixels for the plain ones (only more slowly).
Bitmap decodeplaingif(const std::vector<unsigned char>& file);
// An uncompressed BMP of 24-bit pixels with a BITMAPINFOHEADER, or of 32-bit
// opaque ones (as a surface with an alpha channel is saved: a
// BITMAPINFOHEADER without masks, or a later header with the masks of the
// canvas's own format), read by the platform straight into its rows.  Any
// other file (or a damaged one, or one with a pixel not opaque) answers an
// empty bitmap, and loadbitmap decodes it with the general decoder instead,
// which gives the same pixels for these.
Bitmap decodeplainbmp(std::FILE* file);
// The general decoder alone (empty when it fails).
Bitmap loadbitmapgeneral(const std::filesystem::path& file);

// 3-D edges and the look of disabled text.
void sunken(Bitmap& dst, int x, int y, int w, int h, int cx1, int cy1, int cx2, int cy2);
void raised(Bitmap& dst, int x, int y, int w, int h, int cx1, int cy1, int cx2, int cy2);
void hline(Bitmap& dst, int x1, int x2, int y, Pixel p, int cx1, int cy1, int cx2, int cy2);
void vline(Bitmap& dst, int x, int y1, int y2, Pixel p, int cx1, int cy1, int cx2, int cy2);

}  // namespace platform::detail
