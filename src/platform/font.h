// Fonts: the Japanese Gothic faces the game names, drawn with the IPA fonts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    double size = 9;  // points
    bool bold = false;
    double stretch = 1;  // the glyphs' width, 1 as the face draws them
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

// The inked pixels of one line of text drawn with its top left at (0, 0):
// columns x0..x1 and rows y0..y1, inclusive (none when x1 < x0).
struct Ink {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};
Ink textink(const Font& f, std::string_view text);

// The font f at the largest size, down to minpixels, at which one line of the
// text keeps its ink within width x height pixels from where it starts: f
// itself when the text fits; when it does not fit at minpixels either, that
// size with its glyphs narrowed until it does.
Font fitfont(const Font& f, std::string_view text, int width, int height, int minpixels);

// Every text the platform draws (a label's or a button's caption, a print on
// a picture box or a form), as a check of the screens sees it: where, what,
// with which font, its ink and the room it has (a caption's box; the canvas,
// or the box a print is given), all in the pixels of the canvas it is drawn on.
struct DrawnText {
    std::string where;  // "form.control(i)"
    std::string text;
    Font font;
    Ink ink;                      // in the canvas
    int left = 0, top = 0;        // the room: columns left..right,
    int right = -1, bottom = -1;  // rows top..bottom
};
// Sets the one watcher of drawn texts (empty: none, the default).
void watchtexts(std::function<void(const DrawnText&)> watcher);
namespace detail {
bool watchingtexts();
void reporttext(const DrawnText& t);

// The coverage of one line of text (w x h bytes, row by row) as the game
// draws it from the font's glyphs itself and as SDL_ttf's blended text has it,
// for the check that the two agree: `drawn` false when there is nothing to
// draw, `own` false when the game's drawing leaves the text to SDL_ttf.
struct Coverage {
    bool own = true, drawn = false;
    int w = 0, h = 0;
    std::vector<std::uint8_t> alpha;
};
Coverage owncoverage(const Font& f, std::string_view text);
Coverage librarycoverage(const Font& f, std::string_view text);
// Whether SDL_ttf finds a glyph of the character in the font's face.
bool libraryhas(const Font& f, char32_t c);
// SDL_ttf's width of a line and height of the font.
int librarywidth(const Font& f, std::string_view text);
int libraryheight(const Font& f);
}  // namespace detail

// Splits a text into the lines that fit in `width` pixels: explicit line
// breaks (CR LF, LF) first, then breaks at blanks between latin words and
// between any two characters of Japanese text.
std::vector<std::string> wraptext(const Font& f, std::string_view text, int width);

}  // namespace platform
