// Colours and font of a window or control, and the persistent drawing surface
// of picture boxes and forms (Cls, Line, PSet, Print, Picture, BitBlt).
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace platform {

// BackColor, ForeColor and the font, shared by forms and controls.
class Appearance {
public:
    virtual ~Appearance() = default;

    Color BackColor() const { return back_; }
    void BackColor(Color c);
    Color ForeColor() const { return fore_; }
    void ForeColor(Color c);

    const std::string& FontName() const { return font_.name; }
    void FontName(std::string name);
    double FontSize() const { return font_.size; }
    void FontSize(double points);
    bool FontBold() const { return font_.bold; }
    void FontBold(bool bold);
    const Font& font() const { return font_; }
    void font(const Font& f);

protected:
    // Called after a change; `back` tells whether BackColor changed.
    virtual void appearancechanged(bool back) {}
    Color back_ = SysButtonFace;
    Color fore_ = SysButtonText;
    Font font_;
};

// Plain line, box outline or filled box (the B and BF of Line).
enum LineMode { Plain = 0, B = 1, BF = 2 };

// Raster operations of BitBlt.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;   // OR
constexpr std::uint32_t SRCAND = 0x008800C6;     // AND
constexpr std::uint32_t SRCINVERT = 0x00660046;  // XOR
constexpr std::uint32_t SRCERASE = 0x00440328;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

class Surface;
// The device context of a surface, as handed to BitBlt.
using HDC = Surface*;

// A persistent canvas (always "AutoRedraw"): what is drawn stays until the next
// Cls or Picture.  Coordinates are pixels for picture boxes, the form's scale
// units for forms.  Drawing is clipped to the canvas.
class Surface {
public:
    virtual ~Surface() = default;

    // Clears to the back colour and the picture, and resets CurrentX/CurrentY.
    void Cls();
    // Line (x1,y1)-(x2,y2) in ForeColor or `color`; B an outline and BF a
    // filled box, corners inclusive.  Moves the text position to (x2, y2).
    void Line(int x1, int y1, int x2, int y2);
    void Line(int x1, int y1, int x2, int y2, Color color, LineMode mode = Plain);
    // One pixel in ForeColor or `color`; moves the text position to (x, y).
    void PSet(int x, int y);
    void PSet(int x, int y, Color color);
    // &HBBGGRR at (x, y); -1 (all ones) outside.
    Color Point(int x, int y) const;
    // Prints text transparently in ForeColor at (CurrentX, CurrentY); then the
    // position moves to x 0, one line (the font's height) lower.  With
    // newline false it stays on the line, after the text (Print text;).
    // Line breaks inside the text start new lines at x 0.
    void Print(std::string_view text = {}, bool newline = true);
    // Prints one line at (CurrentX, CurrentY) that must keep within the
    // columns up to `right` and the rows up to `bottom` (a box drawn for it,
    // the room before the next text, the canvas): in the font when it fits,
    // else smaller, down to minpixels (then with narrower glyphs), the font
    // itself left as it is.  Then the position moves to x 0, one line of the
    // font lower, as after Print.
    void PrintIn(std::string_view text, int right, int bottom, int minpixels = 9);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text = "Ag") const;
    int CurrentX() const { return curx_; }
    void CurrentX(int x) { curx_ = x; }
    int CurrentY() const { return cury_; }
    void CurrentY(int y) { cury_ = y; }

    // The background picture.  Setting it (null clears it) replaces everything
    // drawn: the canvas becomes back colour plus picture.
    const StdPicture& Picture() const { return picture_; }
    void Picture(StdPicture p);
    // Shorthand for Picture(LoadPicture(file)) (errors 53 / 481 as LoadPicture).
    void LoadPicture(const std::filesystem::path& file);

    HDC hDC() { return this; }
    // The canvas itself (pixels).  Handing it out to be changed counts as a
    // change (changes()).
    // Drawings not drawn into the canvas yet are drawn first.
    const Bitmap& image() const {
        settle();
        return canvas_;
    }
    Bitmap& image() {
        settle();
        changes_ = nextchange();
        return canvas_;
    }
    // What the canvas holds, to be read only: the picture itself while the
    // canvas holds nothing but a repaint not drawn yet by a picture of its
    // size opaque throughout (that repaint copies the picture), else the
    // canvas as image() hands it out.
    const Bitmap& readable() const {
        if (pending_.size() == 1 && pending_.front().kind == Pending::Repaint && pendingpicture_ &&
            pendingpicture_->width() == canvas_.width() && pendingpicture_->height() == canvas_.height() &&
            pending_.front().w == canvas_.width() && pending_.front().h == canvas_.height() &&
            opaquethroughout(pendingpicture_))
            return *pendingpicture_;
        return image();
    }
    // The canvas handed out to have every pixel written over: drawings not
    // drawn into it yet are left out, as none of them would show.
    Bitmap& overwrite() {
        droppending();
        changes_ = nextchange();
        return canvas_;
    }
    // The canvas's size in pixels (what image() would hand out).
    int canvaswidth() const { return canvas_.width(); }
    int canvasheight() const { return canvas_.height(); }
    // Marks the canvas as changed (after drawing into image() directly).
    void drawn() { changed(); }
    // A stamp that moves whenever the canvas may have changed: drawing, a new
    // picture or size, a repaint of the background, the canvas handed out to
    // be changed.  While it stays, the canvas holds what it held.  Stamps are
    // never given twice, to this surface or any other, so a surface made
    // anew never shows one that another had.
    std::uint64_t changes() const { return changes_; }

protected:
    virtual const Appearance& looks() const = 0;
    virtual void surfacechanged() = 0;
    // Called when the canvas starts keeping drawings back (none were kept).
    virtual void keepingdrawings() {}
    void changed() {
        changes_ = nextchange();
        surfacechanged();
    }
    static std::uint64_t nextchange() {
        static std::atomic<std::uint64_t> stamps{0};
        return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    // The name of the canvas for a check of the texts drawn ("form.control(i)").
    virtual std::string textplace() const { return {}; }
    // Repaints the background (back colour + picture) without moving the text
    // position: what a BackColor change does to a canvas.
    void erase();
    // Canvas size in pixels, keeping the drawing.
    void resizecanvas(int w, int h);
    // Draws what was drawn since the canvas was last read into it (texts,
    // dots, lines and boxes); whatever reads the canvas or changes its size
    // does this first, a repaint of the whole background leaves them out.
    void settle() const {
        if (!pending_.empty()) drawpending();
    }
    // Units to canvas pixels, and pixels to units, rounded (as they are at
    // a scale of one).
    int px(int x) const { return scalex_ == 1 ? x : int(std::lround(x * scalex_)); }
    int py(int y) const { return scaley_ == 1 ? y : int(std::lround(y * scaley_)); }
    int unitsx(int pixels) const { return scalex_ == 1 ? pixels : int(std::lround(pixels / scalex_)); }
    int unitsy(int pixels) const { return scaley_ == 1 ? pixels : int(std::lround(pixels / scaley_)); }

    Bitmap canvas_;
    StdPicture picture_;
    int curx_ = 0;
    int cury_ = 0;
    std::uint64_t changes_ = nextchange();
    double scalex_ = 1;  // canvas pixels per unit
    double scaley_ = 1;

private:
    // The canvas as the last repaint of the background left it: its stamp
    // then, the colour, the picture and the canvas's pixels and size.
    struct Clean {
        std::uint64_t stamp = 0;
        Pixel back = 0;
        const Bitmap* picture = nullptr;
        const Pixel* pixels = nullptr;
        int width = 0, height = 0;
    };
    Clean clean_;

    // A drawing whose pixels are not drawn yet: a text at (a, b) in the
    // font and colour it was printed in (with Fit kept within c and d as
    // PrintIn keeps it, else clipped to the canvas), a dot at (a, b), a box
    // filled from (a, b) to (c, d), a line from (a, b) to (c, d), in pixels,
    // or (only ever the first) a repaint of the background in the colour
    // with pendingpicture_ over it.
    // Each keeps within the columns and rows it could reach then (w x h from
    // the top left: the sizes the canvas has had since, at their least).
    struct Pending {
        enum Kind : std::uint8_t { Text, Fit, Dot, Fill, Stroke, Repaint } kind = Text;
        int a = 0, b = 0, c = 0, d = 0;
        Pixel pixel = 0;       // of a dot, box, line or repaint
        std::size_t text = 0;  // a text's place in pendingtexts_
        int w = 0, h = 0;
    };
    // A text's bytes lie in pendingchars_ from `at`; its font is fonts_[font].
    struct PendingText {
        std::size_t at = 0, length = 0;
        std::size_t font = 0;
        Color fore = 0;
        int minpixels = 0;
    };
    // Drawings only change pixels, which nothing sees until the canvas is
    // read or takes a new size: they are drawn then, in their order, or left
    // out when the background is repainted whole before.  `pendingfrom` is
    // the canvas's stamp before the first of them (that of the repaint, when
    // one is kept).
    // Their storage is kept from one drawing to the next.
    mutable std::vector<Pending> pending_;
    mutable std::vector<PendingText> pendingtexts_;
    mutable std::string pendingchars_;
    mutable StdPicture pendingpicture_;
    // The fonts texts were printed in, kept while texts are (a canvas
    // prints in few).
    std::vector<Font> fonts_;
    std::uint64_t pendingfrom_ = 0;
    void drawpending() const;
    void addpending(const Pending& p);
    void addtext(Pending::Kind kind, std::string_view text, const Font& f, int x, int y, int right, int bottom,
                 int minpixels);
    void droppending() const {
        pending_.clear();
        pendingtexts_.clear();
        pendingchars_.clear();
        pendingpicture_ = nullptr;
    }

    // Tells the watcher of drawn texts (font.h) of a print at (x, y) with the
    // room left..right, top..bottom (pixels; the canvas at most).
    void reportprint(std::string_view text, const Font& f, int x, int y, int left, int top, int right,
                     int bottom) const;
};

// Copies a w x h block from src (sx, sy) to dst (x, y) combined by the raster
// operation (pixel values taken bitwise, as a display device does).  Clipped
// to both canvases; src and dst may be the same.  Returns 1, or 0 for a null DC.
int BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop);

}  // namespace platform
