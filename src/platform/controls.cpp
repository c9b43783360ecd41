/*
 * Draws and runs the controls of a form, from labels and buttons to timers and media players.
 * Setters store a value and call touch, which passes the change to the form; paint later draws
 * from the stored fields into a bitmap, given the control's pixel rectangle and a clip. User input
 * arrives through the user... methods, which change state first where there is any to change and
 * then run the handler stored for the event. Focus is held by the form, not by the control. Timer
 * and MediaControl draw nothing here and work through the Application, which may be absent, so its
 * pointer is tested before use.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/internal.h"
#include "platform/palette.h"

namespace platform {

namespace detail {

// The clip is given by inclusive corners, as fillrect takes them: the row is tested against it
// first, then both ends of the line are trimmed to it.
void hline(Bitmap& dst, int x1, int x2, int y, Pixel p, int cx1, int cy1, int cx2, int cy2) {
    if (y < cy1 || y > cy2) return;
    dst.fillrect(std::max(x1, cx1), y, std::min(x2, cx2), y, p);
}
void vline(Bitmap& dst, int x, int y1, int y2, Pixel p, int cx1, int cy1, int cx2, int cy2) {
    if (x < cx1 || x > cx2) return;
    dst.fillrect(x, std::max(y1, cy1), x, std::min(y2, cy2), p);
}
// One ring, a pixel thick. The bottom and right lines come last, so the top-right and bottom-left
// corners take the br colour; another order would change the corners of every border.
static void edge(Bitmap& dst, int x, int y, int w, int h, Pixel tl, Pixel br, int cx1, int cy1, int cx2, int cy2) {
    if (w <= 0 || h <= 0) return;
    hline(dst, x, x + w - 1, y, tl, cx1, cy1, cx2, cy2);
    vline(dst, x, y, y + h - 1, tl, cx1, cy1, cx2, cy2);
    hline(dst, x, x + w - 1, y + h - 1, br, cx1, cy1, cx2, cy2);
    vline(dst, x + w - 1, y, y + h - 1, br, cx1, cy1, cx2, cy2);
}
// Two nested rings. The inner one starts a pixel further in and is two pixels smaller each way;
// edge skips it when nothing is left of it.
void sunken(Bitmap& dst, int x, int y, int w, int h, int cx1, int cy1, int cx2, int cy2) {
    edge(dst, x, y, w, h, topixel(0x808080), topixel(0xFFFFFF), cx1, cy1, cx2, cy2);
    edge(dst, x + 1, y + 1, w - 2, h - 2, topixel(0), topixel(0xDFDFDF), cx1, cy1, cx2, cy2);
}
void raised(Bitmap& dst, int x, int y, int w, int h, int cx1, int cy1, int cx2, int cy2) {
    edge(dst, x, y, w, h, topixel(0xFFFFFF), topixel(0), cx1, cy1, cx2, cy2);
    edge(dst, x + 1, y + 1, w - 2, h - 2, topixel(0xDFDFDF), topixel(0x808080), cx1, cy1, cx2, cy2);
}

}  // namespace detail

namespace {

using Rect = Control::Rect;

// Rectangles here are half open: x + w is the first column outside. {0,0,10,10} and {6,4,10,10}
// give {6,4,4,6}. Rectangles that do not meet give a width or height of 0, never a negative one,
// which is what callers test for.
Rect intersect(const Rect& a, const Rect& b) {
    int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// Tells the watcher of drawn texts of a caption's line at (x, y) in its box.
void reportline(const Control& who, const std::string& line, const Font& f, int x, int y, const Rect& box) {
    // The ink box is relative to the text's origin, so it is moved to (x, y) before it is
    // reported. A line that leaves no ink, such as one of blanks, is not reported.
    Ink ink = textink(f, line);
    if (ink.empty()) return;
    ink = {x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1};
    detail::reporttext({who.place(), line, f, ink, box.x, box.y, box.x + box.w - 1, box.y + box.h - 1});
}

// Lines of text in a box: aligned horizontally, from the top or centred
// vertically; greyed and embossed when disabled.
void drawlines(const Control& who, Bitmap& dst, const std::vector<std::string>& lines, const Font& f, Color fore,
               int align, bool vcentre, bool enabled, const Rect& box, const Rect& clip) {
    Rect c = intersect(box, clip);
    if (c.w <= 0 || c.h <= 0) return;
    int lh = textheight(f);
    int y = box.y;
    // Two lines of 13 pixels in a box 40 high start (40 - 26) / 2 = 7 down. Lines taller than the
    // box give a negative offset, so they are cut at the top as well as at the bottom.
    if (vcentre) y = box.y + (box.h - lh * int(lines.size())) / 2;
    for (const std::string& line : lines) {
        int tw = textwidth(f, line);
        // Text wider than the box starts left of it when centred or right justified; clipping to c
        // keeps the overhang from being drawn.
        int x = align == Center ? box.x + (box.w - tw) / 2 : align == RightJustify ? box.x + box.w - tw : box.x;
        if (detail::watchingtexts()) reportline(who, line, f, x, y, box);
        if (enabled) {
            drawtext(dst, x, y, line, f, fore, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        } else {
            // The white copy, one pixel down and right, must come first: the grey text then covers
            // it and leaves only a lit edge showing.
            drawtext(dst, x + 1, y + 1, line, f, 0xFFFFFF, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
            drawtext(dst, x, y, line, f, 0x808080, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        }
        y += lh;
    }
}

// The colour must be resolved before topixel, which only looks at the low 24 bits: SysButtonFace,
// 0x8000000F, would otherwise come out as the very dark red 0xFF0F0000.
void fillbox(Bitmap& dst, const Rect& box, const Rect& clip, Color c) {
    Rect r = intersect(box, clip);
    if (r.w > 0 && r.h > 0) dst.fillrect(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, topixel(resolvecolor(c)));
}

Application* application() { return Application::currentptr(); }

// Whether the mouse is held down on the control now.
bool held(const Control& c) {
    // Without a running application nothing counts as held, so controls are painted in their
    // normal look.
    const Application* app = application();
    return app && app->held(c);
}

// The pressed look's edges: sunken, two pixels, in the game's greys.
void pressededges(Bitmap& dst, const Rect& at, const Rect& clip) {
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    const int cx1 = c.x, cy1 = c.y, cx2 = c.x + c.w - 1, cy2 = c.y + c.h - 1;
    const Pixel outer = topixel(kDarkGrey), inner = topixel(kBlack);
    const Pixel outerlit = topixel(kWhite), innerlit = topixel(kLightGrey);
    // The second ring is drawn only if the smaller side is over 2 pixels; at exactly 2 the outer
    // ring already covers everything.
    for (int k = 0; k <= 1 && 2 * k < std::min(at.w, at.h); ++k) {
        const int x1 = at.x + k, y1 = at.y + k, x2 = at.x + at.w - 1 - k, y2 = at.y + at.h - 1 - k;
        detail::hline(dst, x1, x2, y1, k ? inner : outer, cx1, cy1, cx2, cy2);
        detail::vline(dst, x1, y1, y2, k ? inner : outer, cx1, cy1, cx2, cy2);
        detail::hline(dst, x1, x2, y2, k ? innerlit : outerlit, cx1, cy1, cx2, cy2);
        detail::vline(dst, x2, y1, y2, k ? innerlit : outerlit, cx1, cy1, cx2, cy2);
    }
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Kind kind, Form& form, std::string name, int index, Frame* container)
    : kind_(kind), form_(&form), name_(std::move(name)), index_(index), container_(container) {
    back_ = SysButtonFace;
    fore_ = SysButtonText;
}

Control::~Control() = default;

// The right and bottom edges are outside: with x = 10 and w = 5 the columns are 10 to 14. Two
// controls that touch therefore never both contain the same point.
bool Control::Rect::contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }

void Control::touch() { form_->touch(); }

// The flag is ignored here; PictureBox overrides this and uses it to decide whether its drawings
// must be erased.
void Control::appearancechanged(bool) { touch(); }

// The single setters all go through Move, so clamping, geometrychanged and the redraw happen in
// one place.
void Control::Left(int v) { Move(v, top_, width_, height_); }
void Control::Top(int v) { Move(left_, v, width_, height_); }
void Control::Width(int v) { Move(left_, top_, v, height_); }
void Control::Height(int v) { Move(left_, top_, width_, v); }
void Control::Move(int left, int top) { Move(left, top, width_, height_); }
// Negative sizes become 0. The fields are set before geometrychanged because an override reads
// them: PictureBox refits its canvas from the new size.
void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    geometrychanged();
    touch();
}

void Control::Visible(bool v) {
    bool was = visible_;
    visible_ = v;
    // visible_ is already updated, since shown() reads it. The second test catches focus on a
    // control inside a frame that is being hidden. This runs even if the value is unchanged, so
    // focus cannot stay on something hidden.
    if (!v && form_->focus() && (form_->focus() == this || !form_->focus()->shown())) form_->focus(nullptr);
    // The same again changes nothing to be drawn.
    if (v == was) return;
    form_->visibilitychanged();
    // Receives the old visible state and the current enabled state. The latter is unchanged here,
    // so showing or hiding a Timer does not restart it.
    statechanged(was, enabled_);
    touch();
}

void Control::Enabled(bool v) {
    bool was = enabled_;
    enabled_ = v;
    // Works as in Visible, but with active(), so disabling a frame also takes the focus from a
    // control inside it.
    if (!v && form_->focus() && (form_->focus() == this || !form_->focus()->active())) form_->focus(nullptr);
    if (v == was) return;
    statechanged(visible_, was);
    touch();
}

// Asks the containers all the way up: a control with visible_ set is still not shown when a frame
// around it is hidden.
bool Control::shown() const { return visible_ && (!container_ || container_->shown()); }
// Disabling a frame makes its contents inactive without changing their own enabled_, so they come
// back as they were when the frame is enabled again.
bool Control::active() const { return shown() && enabled_ && (!container_ || container_->active()); }

void Control::ZOrder(int position) { form_->raise(*this, position); }

// A request by a control that cannot take focus, or that is hidden or disabled, is silently
// ignored and the focus stays where it was.
void Control::SetFocus() {
    if (focusable() && active()) form_->focus(this);
}
bool Control::hasfocus() const { return form_->focus() == this; }
void Control::Refresh() { form_->Refresh(); }

bool Control::windowed() const {
    switch (kind_) {
        case Kind::PictureBox:
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::TextBox:
        case Kind::Frame: return true;
        default: return false;
    }
}

// The windowed kinds without Frame, which holds other controls but never takes the focus itself.
bool Control::focusable() const {
    switch (kind_) {
        case Kind::PictureBox:
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::TextBox: return true;
        default: return false;
    }
}

// Gives for example Main.Card(3) for index 3. A negative index means the control is not one of an
// array and adds no brackets.
std::string Control::place() const {
    std::string s = form_->Name() + "." + name_;
    if (index_ >= 0) s += "(" + std::to_string(index_) + ")";
    return s;
}

// left_ and top_ are relative to the container, so the offsets of the enclosing frames are added
// recursively. A control at pixel 10 in a frame at 30, itself directly on the form, gets x = 40.
Control::Rect Control::pixelrect() const {
    Rect r{form_->topixelx(left_), form_->topixely(top_), form_->topixelx(width_), form_->topixely(height_)};
    if (container_) {
        Rect c = container_->pixelrect();
        r.x += c.x;
        r.y += c.y;
    }
    return r;
}

void Control::fire(const std::function<void(int)>& ev) {
    if (!ev) return;
    auto handler = ev;  // the handler may replace itself
    handler(index_);
}

void Control::userclick() { fire(Click); }
void Control::userdblclick() { fire(DblClick); }
void Control::userkeydown(int keycode, int shift) {
    if (!KeyDown) return;
    // Copied for the same reason as in fire, which cannot be used here because key events carry
    // more arguments.
    auto handler = KeyDown;
    handler(index_, keycode, shift);
}
void Control::userkeypress(int keyascii) {
    if (!KeyPress) return;
    auto handler = KeyPress;
    handler(index_, keyascii);
}

// ---------------------------------------------------------------- Label

Label::Label(Form& f, std::string name, int index, Frame* c) : Control(Kind::Label, f, std::move(name), index, c) {}

void Label::Caption(std::string s) {
    caption_ = std::move(s);
    touch();
}
void Label::Alignment(int a) {
    align_ = a;
    touch();
}
void Label::BackStyle(int s) {
    backstyle_ = s;
    touch();
}

void Label::PressLook(bool on) {
    presslook_ = on;
    touch();
}

// A transparent label fills nothing, so whatever was painted beneath it stays visible around the
// text.
void Label::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    if (backstyle_ != Transparent) fillbox(dst, at, clip, back_);
    const bool down = presslook_ && held(*this);
    if (down) pressededges(dst, at, clip);
    if (caption_.empty()) return;
    // Wrapping depends on the width, font and caption alone, so the lines are kept until one of
    // these differs. The setters need not clear them, and a change of colour or alignment repaints
    // without wrapping again.
    if (wrapwidth_ != at.w || !(wrapfont_ == font_) || wrapcaption_ != caption_) {
        wrapped_ = wraptext(font_, caption_, at.w);
        wrapwidth_ = at.w;
        wrapfont_ = font_;
        wrapcaption_ = caption_;
    }
    if (down)
        drawlines(*this, dst, wrapped_, font_, fore_, align_, false, enabled_, {at.x + 1, at.y + 1, at.w, at.h},
                  intersect(at, clip));
    else drawlines(*this, dst, wrapped_, font_, fore_, align_, false, enabled_, at, clip);
}

// ---------------------------------------------------------------- Image

Image::Image(Form& f, std::string name, int index, Frame* c) : Control(Kind::Image, f, std::move(name), index, c) {}

void Image::Picture(StdPicture p) {
    picture_ = std::move(p);
    // The control takes the picture's size, converted from pixels to the form's units. Setting no
    // picture keeps the old size.
    if (picture_) {
        width_ = int(std::lround(form_->tounitsx(picture_->width())));
        height_ = int(std::lround(form_->tounitsy(picture_->height())));
    }
    touch();
}
void Image::LoadPicture(const std::filesystem::path& file) { Picture(platform::LoadPicture(file)); }

void Image::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    if (!picture_) return;
    Rect c = intersect(at, clip);
    // Drawn at its own size from the top left, without stretching; a picture larger than the
    // control is cut at its edges.
    if (c.w > 0 && c.h > 0) dst.draw(*picture_, at.x, at.y, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Form& f, std::string name, int index, Frame* c)
    : Control(Kind::PictureBox, f, std::move(name), index, c) {
    fitcanvas();
}

// The canvas covers only the area inside the border: a box of 100 by 60 pixels with a border has a
// canvas of 96 by 56. It must be called again whenever the size or the border changes.
void PictureBox::fitcanvas() {
    Rect r = pixelrect();
    int b = border_ ? 2 : 0;
    resizecanvas(r.w - 2 * b, r.h - 2 * b);
}

void PictureBox::geometrychanged() { fitcanvas(); }

void PictureBox::keepingdrawings() {
    // The flag keeps the box from being put on the form's list twice.
    if (listed_) return;
    listed_ = true;
    form().listunsettled(*this);
}

std::string PictureBox::textplace() const { return place(); }

// A new background colour wipes what was drawn on the canvas; other changes of appearance leave it
// alone.
void PictureBox::appearancechanged(bool back) {
    if (back) erase();
    touch();
}

void PictureBox::BorderStyle(int b) {
    border_ = b;
    fitcanvas();
    touch();
}

void PictureBox::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    int b = border_ ? 2 : 0;
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    if (b) detail::sunken(dst, at.x, at.y, at.w, at.h, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
    Rect inner{at.x + b, at.y + b, std::max(0, at.w - 2 * b), std::max(0, at.h - 2 * b)};
    Rect ic = intersect(inner, c);
    // Must come before canvas_ is read below. A box wholly outside the clip has returned by now
    // and is not settled.
    settle();
    if (ic.w > 0 && ic.h > 0) dst.draw(canvas_, inner.x, inner.y, ic.x, ic.y, ic.x + ic.w - 1, ic.y + ic.h - 1);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form& f, std::string name, int index, Frame* c)
    : Control(Kind::CommandButton, f, std::move(name), index, c) {}

void CommandButton::Caption(std::string s) {
    caption_ = std::move(s);
    touch();
}

// The second press of a quick pair counts as another click, so rapid clicking on a button loses
// none.
void CommandButton::userdblclick() { userclick(); }

void CommandButton::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    fillbox(dst, at, clip, back_);
    const bool down = held(*this);
    if (down) pressededges(dst, at, clip);
    else detail::raised(dst, at.x, at.y, at.w, at.h, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
    // The caption and the focus mark stay inside the two-pixel border. Sizes are held at 0 or
    // above for very small buttons.
    Rect inner{at.x + 2, at.y + 2, std::max(0, at.w - 4), std::max(0, at.h - 4)};
    Rect text = inner;
    if (down) text.x += 1, text.y += 1;
    drawlines(*this, dst, wraptext(font_, caption_, inner.w), font_, fore_, Center, true, enabled_, text,
              down ? intersect(at, clip) : clip);
    if (hasfocus()) {
        Pixel p = topixel(0);
        // Every second pixel is set, which gives a dotted line one pixel inside the inner box.
        // With inner.x = 2 and inner.w = 20 the dots are at 3, 5 and so on up to 19.
        for (int x = inner.x + 1; x < inner.x + inner.w - 1; x += 2) {
            detail::hline(dst, x, x, inner.y + 1, p, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
            detail::hline(dst, x, x, inner.y + inner.h - 2, p, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        }
        for (int y = inner.y + 1; y < inner.y + inner.h - 1; y += 2) {
            detail::vline(dst, inner.x + 1, y, y, p, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
            detail::vline(dst, inner.x + inner.w - 2, y, y, p, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        }
    }
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form& f, std::string name, int index, Frame* c)
    : Control(Kind::OptionButton, f, std::move(name), index, c) {}

void OptionButton::Caption(std::string s) {
    caption_ = std::move(s);
    touch();
}

// Choosing a button clears the others of its group, silently. Click fires only when this one was
// off before, and last, so that the handler sees the group already settled. Clearing a button
// fires nothing and may leave the group with none chosen.
void OptionButton::Value(bool v) {
    if (!v) {
        value_ = false;
        touch();
        return;
    }
    bool was = value_;
    // A group is the option buttons of this form with the same container; those placed directly on
    // the form share a null container and make up one group.
    for (const auto& c : form_->controls())
        if (c.get() != this && c->kind() == Kind::OptionButton && c->Container() == container_)
            static_cast<OptionButton&>(*c).value_ = false;
    value_ = true;
    touch();
    if (!was) fire(Click);
}

void OptionButton::userclick() {
    // Value(true) would stay silent on a button already chosen, so Click is fired here; either way
    // one click by the user gives one Click.
    if (value_) fire(Click);
    else Value(true);
}
void OptionButton::userdblclick() { fire(DblClick); }

void OptionButton::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    fillbox(dst, at, clip, back_);
    // The round mark, 12 px, centred vertically at the left.
    int d = 12, ox = at.x, oy = at.y + (at.h - d) / 2;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            // The distance from the mark's centre, which lies between pixels 5 and 6, picks the
            // ring: over 6 is outside, 5 to 6 the outer edge, 4 to 5 the inner edge, and the rest
            // the filling. Pixel (0, 5) has r of about 5.52 and dx + dy = -6, so it is the dark
            // upper-left outer edge.
            double dx = x - 5.5, dy = y - 5.5, r = std::sqrt(dx * dx + dy * dy);
            Pixel p;
            if (r > 6.0) continue;
            if (r > 5.0) p = (dx + dy < 0) ? topixel(0x808080) : topixel(0xFFFFFF);
            else if (r > 4.0) p = (dx + dy < 0) ? topixel(0) : topixel(0xDFDFDF);
            else p = topixel(enabled_ ? 0xFFFFFF : 0xC0C0C0);
            // Overrides the filling with the dot: the middle 4 by 4 pixels without their corners,
            // whose distance is about 2.12.
            if (value_ && r <= 2.0) p = topixel(0);
            int px = ox + x, py = oy + y;
            // setpixel checks no bounds, so each pixel is tested against the clipped box first.
            if (c.contains(px, py)) dst.setpixel(px, py, p);
        }
    Rect text{at.x + d + 4, at.y, std::max(0, at.w - d - 4), at.h};
    drawlines(*this, dst, wraptext(font_, caption_, text.w), font_, fore_, LeftJustify, true, enabled_, text, clip);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& f, std::string name, int index, Frame* c)
    : Control(Kind::TextBox, f, std::move(name), index, c) {
    back_ = SysWindow;
    fore_ = SysWindowText;
}

// Setting the same text again does nothing and fires no Change, which also ends the loop if a
// Change handler writes the same text back. The caret returns to the start, and Change comes last
// so the handler reads the new text.
void TextBox::Text(std::string s) {
    if (s == text_) return;
    text_ = std::move(s);
    caret_ = 0;
    touch();
    fire(Change);
}

// The caret counts decoded characters, not bytes, from 0 to the length; positions outside are
// clamped.
void TextBox::SelStart(int pos) {
    int n = int(detail::decode(text_).size());
    caret_ = std::clamp(pos, 0, n);
    touch();
}

void TextBox::usermousedown(int x, int y) {
    // The caret goes to the character boundary nearest the pointer.
    std::vector<char32_t> cps = detail::decode(text_);
    int best = 0, bestd = 1 << 30;
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        // Measures the text up to each boundary, including the one after the last character; the 3
        // is the left margin used in paint. With characters 6 wide the boundaries are 3, 9, 15: a
        // press at 14 gives caret 2, and one at 12, halfway, keeps the earlier boundary, 1.
        int w = 3 + textwidth(font_, detail::encode(cps, 0, i));
        int d = std::abs(w - x);
        if (d < bestd) bestd = d, best = int(i);
    }
    caret_ = best;
    touch();
}

void TextBox::userclick() { fire(Click); }

void TextBox::userkeydown(int keycode, int shift) {
    // The handler runs first and may change the text, so the text is decoded and the caret clamped
    // only afterwards.
    Control::userkeydown(keycode, shift);
    std::vector<char32_t> cps = detail::decode(text_);
    int n = int(cps.size());
    caret_ = std::clamp(caret_, 0, n);
    switch (keycode) {
        // 37 and 39 step the caret left and right, 36 and 35 send it to the start and the end, and
        // 46 deletes the character after it. Moving the caret fires no Change.
        case 37: caret_ = std::max(0, caret_ - 1); break;
        case 39: caret_ = std::min(n, caret_ + 1); break;
        case 36: caret_ = 0; break;
        case 35: caret_ = n; break;
        case 46:
            if (caret_ < n) {
                // The caret stays put, since the following characters move up to it.
                cps.erase(cps.begin() + caret_);
                text_ = detail::encode(cps, 0, cps.size());
                touch();
                fire(Change);
            }
            return;
        default: return;
    }
    touch();
}

void TextBox::userkeypress(int keyascii) {
    if (KeyPress) {
        auto handler = KeyPress;
        handler(index_, keyascii);
    }
    // Tested after the handler, so a key of 0 reaches KeyPress but never the text.
    if (keyascii == 0) return;
    std::vector<char32_t> cps = detail::decode(text_);
    int n = int(cps.size());
    caret_ = std::clamp(caret_, 0, n);
    // 8 removes the character before the caret and does nothing at the start of the text. The
    // other codes below 32, and 127, leave the text alone and fire no Change.
    if (keyascii == 8) {
        if (caret_ == 0) return;
        cps.erase(cps.begin() + (caret_ - 1));
        --caret_;
    } else if (keyascii >= 32 && keyascii != 127) {
        // The limit counts characters, and 0 means no limit. At the limit the key is dropped
        // without a Change; removing characters still works.
        if (maxlength_ > 0 && n >= maxlength_) return;
        cps.insert(cps.begin() + caret_, char32_t(keyascii));
        ++caret_;
    } else {
        return;
    }
    text_ = detail::encode(cps, 0, cps.size());
    touch();
    fire(Change);
}

void TextBox::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    fillbox(dst, at, clip, enabled_ ? back_ : SysButtonFace);
    detail::sunken(dst, at.x, at.y, at.w, at.h, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
    Rect inner = intersect({at.x + 2, at.y + 2, std::max(0, at.w - 4), std::max(0, at.h - 4)}, c);
    if (inner.w <= 0 || inner.h <= 0) return;
    int lh = textheight(font_);
    // Centred, but never less than 2 pixels from the top: height 25 with lines of 13 gives 6,
    // while lines of 30 would give -2 and are held at 2.
    int ty = at.y + std::max(2, (at.h - lh) / 2);
    if (detail::watchingtexts())
        reportline(*this, text_, font_, at.x + 3, ty,
                   {at.x + 2, at.y + 2, std::max(0, at.w - 4), std::max(0, at.h - 4)});
    drawtext(dst, at.x + 3, ty, text_, font_, enabled_ ? fore_ : 0x808080, inner.x, inner.y, inner.x + inner.w - 1,
             inner.y + inner.h - 1);
    if (hasfocus()) {
        std::vector<char32_t> cps = detail::decode(text_);
        // The same margin of 3 as in usermousedown; the two must agree or a press would put the
        // caret beside the wrong character.
        int cx = at.x + 3 + textwidth(font_, detail::encode(cps, 0, std::size_t(std::max(0, caret_))));
        detail::vline(dst, cx, ty, ty + lh - 1, topixel(resolvecolor(fore_)), inner.x, inner.y, inner.x + inner.w - 1,
                      inner.y + inner.h - 1);
    }
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form& f, std::string name, int index, Frame* c) : Control(Kind::Frame, f, std::move(name), index, c) {}

void Frame::Caption(std::string s) {
    caption_ = std::move(s);
    touch();
}
void Frame::BorderStyle(int b) {
    border_ = b;
    touch();
}

void Frame::paint(Bitmap& dst, const Rect& at, const Rect& clip) const {
    Rect c = intersect(at, clip);
    if (c.w <= 0 || c.h <= 0) return;
    fillbox(dst, at, clip, back_);
    // Without a border the caption is not drawn either.
    if (!border_) return;
    int th = textheight(font_);
    // The top line runs through the middle of the caption's height: 6 pixels down for a text
    // height of 13. Each dark line has a light one beside it, which makes the border look
    // engraved.
    int top = at.y + th / 2;
    int cx1 = c.x, cy1 = c.y, cx2 = c.x + c.w - 1, cy2 = c.y + c.h - 1;
    Pixel dark = topixel(0x808080), light = topixel(0xFFFFFF);
    int x2 = at.x + at.w - 1, y2 = at.y + at.h - 1;
    detail::hline(dst, at.x, x2 - 1, top, dark, cx1, cy1, cx2, cy2);
    detail::hline(dst, at.x + 1, x2 - 1, top + 1, light, cx1, cy1, cx2, cy2);
    detail::vline(dst, at.x, top, y2 - 1, dark, cx1, cy1, cx2, cy2);
    detail::vline(dst, at.x + 1, top + 1, y2 - 1, light, cx1, cy1, cx2, cy2);
    detail::hline(dst, at.x, x2, y2 - 1, dark, cx1, cy1, cx2, cy2);
    detail::hline(dst, at.x, x2, y2, light, cx1, cy1, cx2, cy2);
    detail::vline(dst, x2 - 1, top, y2 - 1, dark, cx1, cy1, cx2, cy2);
    detail::vline(dst, x2, top, y2, light, cx1, cy1, cx2, cy2);
    if (!caption_.empty()) {
        int tw = textwidth(font_, caption_);
        Rect cap{at.x + 8, at.y, tw + 4, th};
        // Must follow the border lines: it paints background over the top line to open a gap for
        // the caption, with 2 pixels to spare on either side.
        fillbox(dst, cap, clip, back_);
        drawlines(*this, dst, {caption_}, font_, fore_, LeftJustify, false, enabled_, {cap.x + 2, cap.y, tw, th}, clip);
    }
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& f, std::string name, int index, Frame* c) : Control(Kind::Timer, f, std::move(name), index, c) {
    visible_ = false;
}

// The interval in ticks of 1/64 second, rounded up: 100 ms is 6.4 ticks and gives 7. An interval
// of 0 gives 0. The 64-bit product keeps long intervals from overflowing.
int Timer::periodticks() const {
    if (interval_ <= 0) return 0;
    return int((std::int64_t(interval_) * 64 + 999) / 1000);
}

// Ticks back to milliseconds, rounded up so that a tick is not taken as due before its time: 7
// ticks are 109.375 ms and give 110.
static std::uint64_t ticktime(std::uint64_t ticks) { return (ticks * 1000 + 63) / 64; }

void Timer::restart(std::uint64_t now) {
    // Rounds now down to a whole tick and adds the period. At 1000 ms with an interval of 100 this
    // is 64 + 7 = 71 ticks, due at 1110 ms.
    dueticks_ = now * 64 / 1000 + std::uint64_t(std::max(1, periodticks()));
    due_ = ticktime(dueticks_);
}

// Starts the wait afresh, even when the interval is the same as before.
void Timer::Interval(int ms) {
    interval_ = std::max(0, ms);
    if (Application* a = application()) restart(a->now());
}

void Timer::statechanged(bool, bool wasenabled) {
    // Only a change from disabled to enabled restarts the wait; enabling a running timer again
    // does not delay its tick.
    if (enabled_ && !wasenabled)
        if (Application* a = application()) restart(a->now());
}

void Timer::fireat(std::uint64_t now) {
    Application* a = application();
    if (!a) return;
    struct Busy {
        bool& b;
        explicit Busy(bool& x) : b(x) { b = true; }
        ~Busy() { b = false; }
    };
    {
        // busy_ is set for as long as the handler runs, and the guard clears it even if the
        // handler throws.
        Busy guard(busy_);
        a->dispatch(form_, [this] {
            if (Tick) {
                auto handler = Tick;
                handler(index_);
            }
        });
    }
    // The next tick on the period's grid after now: the ones that came due
    // while the handler ran are skipped.
    std::uint64_t t = a->now();
    std::uint64_t p = std::uint64_t(std::max(1, periodticks()));
    // With a period of 7 ticks, due at 1110 and the handler finished at 1300, the tick at 1219 is
    // skipped and the next is due at 1329. Counting in ticks keeps rounding from adding up, and p
    // is at least 1, so the loop ends.
    while (due_ <= t) {
        dueticks_ += p;
        due_ = ticktime(dueticks_);
    }
}

// ---------------------------------------------------------------- MediaControl

MediaControl::MediaControl(Form& f, std::string name, int index, Frame* c)
    : Control(Kind::MediaControl, f, std::move(name), index, c) {
    visible_ = false;
}

MediaControl::~MediaControl() { shutdown(); }

// 524 when no file is open, 526 while one plays, 525 when one is open but not playing.
int MediaControl::Mode() const { return handle_ == 0 ? 524 : playid_ ? 526 : 525; }

// Ends a running play and reports it as aborted; without one it does nothing. playid_ is cleared
// at once, so a later playended for that play is ignored and Done is not reported twice.
void MediaControl::cutshort() {
    Application* a = application();
    if (!playid_ || !a) return;
    a->backend().audiostop(handle_);
    a->forgetplay(playid_);
    playid_ = 0;
    // The form may be unloaded before the posted call runs. The serial is looked up first, and
    // this is used only if that form is still loaded.
    std::uint64_t serial = form_->serial();
    a->post([a, serial, this] {
        if (Form* f = a->loadedform(serial))
            a->dispatch(f, [this] {
                if (Done) {
                    auto handler = Done;
                    handler(index_, NotifyAborted);
                }
            });
    });
}

void MediaControl::playended(std::uint64_t playid) {
    Application* a = application();
    // An end reported for an earlier play, or when nothing plays, is ignored: it must not stop the
    // play that has since begun.
    if (!a || playid != playid_ || !playid_) return;
    a->forgetplay(playid_);
    playid_ = 0;
    std::uint64_t serial = form_->serial();
    a->post([a, serial, this] {
        if (Form* f = a->loadedform(serial))
            a->dispatch(f, [this] {
                if (Done) {
                    auto handler = Done;
                    handler(index_, NotifySuccessful);
                }
            });
    });
}

// Unlike cutshort it posts no Done, since the control may be on its way out. The ids are set to 0
// as they are released, so a second call, such as the destructor's, does nothing more.
void MediaControl::shutdown() {
    Application* a = application();
    if (!a) return;
    if (playid_) {
        a->backend().audiostop(handle_);
        a->forgetplay(playid_);
        playid_ = 0;
    }
    if (handle_) {
        a->backend().audioclose(handle_);
        handle_ = 0;
    }
}

void MediaControl::Command(std::string cmd) {
    command_ = cmd;
    Application* a = application();
    if (!a) return;
    a->backend().mediacommand(*this, cmd);
    std::string c;
    // Commands are matched in any letter case. The cast is needed because tolower is undefined for
    // negative char values.
    for (char ch : cmd) c += char(std::tolower(static_cast<unsigned char>(ch)));
    if (c == "open") {
        // Opening again first ends the play, reported as aborted, and closes the old file, so at
        // most one handle is held. If the file name is empty the control is then left with none
        // open.
        if (handle_) {
            cutshort();
            a->backend().audioclose(handle_);
            handle_ = 0;
        }
        if (filename_.empty()) return;
        handle_ = a->backend().audioopen(detail::findfile(filename_));
    } else if (c == "close") {
        if (!handle_) return;
        cutshort();
        a->backend().audioclose(handle_);
        handle_ = 0;
    } else if (c == "play") {
        // Ignored when no file is open or one is already playing. The id is stored before
        // audioplay starts the sound, so playended can match it.
        if (!handle_ || playid_) return;
        playid_ = a->beginplay(*this);
        a->backend().audioplay(handle_, playid_);
    } else if (c == "prev" || c == "stop" || c == "pause") {
        // All three end the play in the same way. The file stays open, so Mode then gives 525 and
        // another play can follow.
        cutshort();
    }
}

}  // namespace platform
