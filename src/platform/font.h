// Fonts: the Japanese Gothic faces the game names, drawn with the IPA fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    double size = 9;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// Points to pixels at 96 dots per inch, rounded (12 pt = 16 px, 9 pt = 12 px).
int fontpixels(double points);
// True for the proportional faces (names with "Ｐ"/"P", as "ＭＳ Ｐゴシック");
// the fixed ones ("ＭＳ ゴシック") use the fixed-pitch IPA Gothic.
bool proportional(std::string_view facename);

// Height of a line of text in pixels (the font's height: 16 at 12 pt).
int textheight(const Font& f);
// Width of a text in pixels (one line).
int textwidth(const Font& f, std::string_view text);
// Draws one line of text transparently with its top-left at (x, y), clipped to
// the inclusive rectangle (cx1, cy1)-(cx2, cy2).
void drawtext(Bitmap& dst, int x, int y, std::string_view text, const Font& f, Color color, int cx1, int cy1, int cx2,
              int cy2);

// Splits a text into the lines that fit in `width` pixels: explicit line
// breaks (CR LF, LF) first, then breaks at blanks between latin words and
// between any two characters of Japanese text.
std::vector<std::string> wraptext(const Font& f, std::string_view text, int width);

}  // namespace platform
