// Japanese text for the generated pictures, rendered with SDL_ttf into alpha
// masks that are blended onto a Canvas (no window, no renderer).
#pragma once

#include <string>
#include <vector>

#include "raster.h"

namespace media {

// Where the fonts live; set once before any text is drawn.
void setFontFiles(const std::string& proportional, const std::string& fixed);
// True when both font files open.
bool fontsAvailable(std::string* error);

struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    float at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : a[y * w + x]; }
};

struct TextStyle {
    int size = 12;
    bool fixed = false;  // the fixed-pitch face instead of the proportional one
    bool bold = false;
    Rgb color{1, 1, 1};
    float outline = 0;  // width of a dark outline around the glyphs, 0 for none
    Rgb outlineColor{0, 0, 0};
    float shadow = 0;  // offset of a drop shadow, 0 for none
};

// The text as an alpha mask (UTF-8; empty text gives an empty mask).
Mask renderText(const std::string& utf8, const TextStyle& st);
Mask squeezeX(const Mask& m, int width);
Mask dilate(const Mask& m, float radius);
// Hard-edged: every alpha at or above the threshold becomes 1, the rest 0.
Mask threshold(const Mask& m, float t);
int textWidth(const std::string& utf8, const TextStyle& st);

void blitMask(Canvas& c, const Mask& m, int x, int y, Rgb color, float alpha = 1);
// The mask filled with a vertical gradient from its top row to its bottom row.
void blitMaskGradient(Canvas& c, const Mask& m, int x, int y, Rgb top, Rgb bottom, float alpha = 1);
// Resampled to the given size (box filter).
Mask resize(const Mask& m, int w, int h);
// The bounding box of the pixels above the threshold; false when there are none.
bool inkBounds(const Mask& m, float t, int& x0, int& y0, int& x1, int& y1);
Mask crop(const Mask& m, int x0, int y0, int x1, int y1);

enum class Align { Left, Center, Right };

// Draws a line of text with its box's top left at (x, y): when it is wider than
// maxWidth the size drops step by step down to minSize, then the glyphs are
// squeezed horizontally. Returns the width drawn.
int drawText(Canvas& c, const std::string& utf8, int x, int y, TextStyle st, int maxWidth = 0,
             Align align = Align::Left, int minSize = 0);

}  // namespace media
