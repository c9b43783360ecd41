// The controls of a window: labels, pictures, buttons, text boxes, frames,
// images, timers and the multimedia control.
//
// Properties are member functions: x.Caption() reads, x.Caption("...") writes.
// Positions and sizes are in the form's scale units (pixels unless the form
// has a user scale); inside a Frame they are relative to the frame.  Events
// are std::function members the screen sets; each gets the control's index
// in its array (-1 for a control that is no array).  A hidden or disabled
// control (or one inside a hidden or disabled Frame) receives no input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace platform {

class Form;
class Frame;
class Application;

enum class Kind { Label, Image, PictureBox, CommandButton, OptionButton, TextBox, Frame, Timer, MediaControl };

// Alignment of a caption.
constexpr int LeftJustify = 0;
constexpr int RightJustify = 1;
constexpr int Center = 2;
// BackStyle of a label.
constexpr int Transparent = 0;
constexpr int Opaque = 1;

class Control : public Appearance {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 when not in an array
    Form& form() const { return *form_; }
    Frame* Container() const { return container_; }

    int Left() const { return left_; }
    void Left(int v);
    int Top() const { return top_; }
    void Top(int v);
    int Width() const { return width_; }
    void Width(int v);
    int Height() const { return height_; }
    void Height(int v);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);
    // Visible/Enabled with every containing frame (what input and drawing use).
    bool shown() const;
    bool active() const;

    // 0 brings the control to the front of its layer, 1 sends it to the back.
    // (Labels and images always lie beneath the other controls.)
    void ZOrder(int position = 0);
    // Takes the keyboard focus (controls that can have it).
    void SetFocus();
    bool hasfocus() const;
    // Draws the window now (during a long handler).
    void Refresh();

    // Events.
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index, int keycode, int shift)> KeyDown;
    std::function<void(int index, int& keyascii)> KeyPress;  // set keyascii = 0 to discard
    std::function<void(int index)> Change;

    // --- used by the platform ---
    // Windowed controls (picture boxes, buttons, text boxes, frames) lie above
    // windowless ones (labels, images).
    bool windowed() const;
    bool focusable() const;
    bool visual() const { return kind_ != Kind::Timer && kind_ != Kind::MediaControl; }
    std::int64_t zorder() const { return z_; }
    // Pixel rectangle in the form's client area (x, y, w, h).
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool contains(int px, int py) const;
    };
    Rect pixelrect() const;
    // "form.control" or "form.control(i)": where a check of the texts drawn says it is.
    std::string place() const;
    // Draws the control into the form's canvas, clipped to (cx1..cx2, cy1..cy2).
    virtual void paint(Bitmap& dst, const Rect& at, const Rect& clip) const {}
    // Draws what the control's canvas keeps back, if it has one.
    virtual void settledrawing() const {}
    // Input delivered by the application (already checked for active()).
    virtual void usermousedown(int x, int y) {}  // pixel within the control
    virtual void userclick();
    virtual void userdblclick();
    virtual void userkeydown(int keycode, int shift);
    virtual void userkeypress(int keyascii);
    void fire(const std::function<void(int)>& ev);

protected:
    Control(Kind kind, Form& form, std::string name, int index, Frame* container);
    void touch();  // the window must be drawn again
    void appearancechanged(bool back) override;
    virtual void geometrychanged() {}
    virtual void statechanged(bool wasvisible, bool wasenabled) {}

    Kind kind_;
    Form* form_;
    std::string name_;
    int index_;
    Frame* container_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::int64_t z_ = 0;

    friend class Form;
};

// A windowless caption.  Opaque by default; always wraps at its width
// (Japanese between any characters, latin at blanks).
class Label : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void Caption(std::string s);
    int Alignment() const { return align_; }
    void Alignment(int a);  // LeftJustify, RightJustify, Center
    int BackStyle() const { return backstyle_; }
    void BackStyle(int s);  // Transparent, Opaque
    // A label that serves as a button: while the mouse is held down on it, it
    // looks pressed (sunken edges, the caption a pixel down and right), as a
    // CommandButton does.  Off by default.
    bool PressLook() const { return presslook_; }
    void PressLook(bool on);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;

    Label(Form& f, std::string name, int index, Frame* c);

private:
    std::string caption_;
    int align_ = LeftJustify;
    int backstyle_ = Opaque;
    bool presslook_ = false;
    mutable Font wrapfont_;
    mutable int wrapwidth_ = -1;
    mutable std::string wrapcaption_;
    mutable std::vector<std::string> wrapped_;
};

// A windowless picture, shown at its natural size (the control takes the
// picture's size).
class Image : public Control {
public:
    const StdPicture& Picture() const { return picture_; }
    void Picture(StdPicture p);
    void LoadPicture(const std::filesystem::path& file);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;

    Image(Form& f, std::string name, int index, Frame* c);

private:
    StdPicture picture_;
};

// A picture box: a persistent canvas (see Surface) of its size in pixels.
// Setting BackColor erases the drawing (the picture stays); a new size keeps
// what is drawn.  BorderStyle 0 (default) has none, 1 a sunken 2-px border
// around the canvas.
class PictureBox : public Control, public Surface {
public:
    int BorderStyle() const { return border_; }
    void BorderStyle(int b);
    int ScaleWidth() const { return canvas_.width(); }
    int ScaleHeight() const { return canvas_.height(); }
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;
    void settledrawing() const override {
        listed_ = false;
        settle();
    }

    PictureBox(Form& f, std::string name, int index, Frame* c);

protected:
    const Appearance& looks() const override { return *this; }
    void surfacechanged() override { touch(); }
    void keepingdrawings() override;
    std::string textplace() const override;
    void geometrychanged() override;
    void appearancechanged(bool back) override;

private:
    void fitcanvas();
    int border_ = 0;
    mutable bool listed_ = false;  // in the form's list of canvases to settle
};

// A push button: raised edges, the caption centred; while the mouse is held
// down on it, it looks pressed (sunken edges, the caption a pixel down and
// right).
class CommandButton : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void Caption(std::string s);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;
    void userdblclick() override;  // a second Click

    CommandButton(Form& f, std::string name, int index, Frame* c);

private:
    std::string caption_;
};

// Option buttons are mutually exclusive within their container (frame or form).
// Value(true) clears the others and raises Click; a user click selects it.
class OptionButton : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void Caption(std::string s);
    bool Value() const { return value_; }
    void Value(bool v);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;
    void userclick() override;
    void userdblclick() override;

    OptionButton(Form& f, std::string name, int index, Frame* c);

private:
    std::string caption_;
    bool value_ = false;
};

// A single-line text box.  Typing goes through KeyPress (which may discard the
// key); printable characters are inserted at the caret unless MaxLength (in
// characters, 0 = no limit) is reached; 8 (Backspace) deletes before the caret.
// KeyDown 37/39/36/35/46 move the caret / delete.  Change follows every change.
class TextBox : public Control {
public:
    const std::string& Text() const { return text_; }
    void Text(std::string s);  // raises Change when it differs
    int MaxLength() const { return maxlength_; }
    void MaxLength(int n) { maxlength_ = n; }
    int SelStart() const { return caret_; }  // caret position in characters
    void SelStart(int pos);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;
    void usermousedown(int x, int y) override;
    void userclick() override;
    void userkeydown(int keycode, int shift) override;
    void userkeypress(int keyascii) override;

    TextBox(Form& f, std::string name, int index, Frame* c);

private:
    std::string text_;
    int maxlength_ = 0;
    int caret_ = 0;
};

// A container: controls made with it as their Container lie inside it and are
// positioned relative to it.  BorderStyle 1 (default) draws the etched frame
// with the caption; 0 none.
class Frame : public Control {
public:
    const std::string& Caption() const { return caption_; }
    void Caption(std::string s);
    int BorderStyle() const { return border_; }
    void BorderStyle(int b);
    void paint(Bitmap& dst, const Rect& at, const Rect& clip) const override;

    Frame(Form& f, std::string name, int index, Frame* c);

private:
    std::string caption_;
    int border_ = 1;
};

// A timer.  Its period is the Interval rounded up to whole system ticks of
// 1/64 s (1..15 ms fire every 15.625 ms, 16..31 every 31.25 ms, ...).  Setting
// Interval (or enabling it) starts the period anew; Interval 0 stops it.  The
// handler is never re-entered: a tick that comes due while Tick runs (inside a
// wait) is skipped.  Timers run only while their form is loaded.
class Timer : public Control {
public:
    int Interval() const { return interval_; }
    void Interval(int ms);
    std::function<void(int index)> Tick;  // the Timer event

    // --- used by the platform ---
    // System ticks per period (0 when the timer does not run).
    int periodticks() const;
    bool running() const { return enabled_ && interval_ > 0; }
    bool busy() const { return busy_; }
    // Next due time in ms of the application clock (valid when running()).
    std::uint64_t due() const { return due_; }
    void restart(std::uint64_t now);
    void fireat(std::uint64_t now);  // runs Tick and schedules the next tick

    Timer(Form& f, std::string name, int index, Frame* c);

protected:
    void statechanged(bool wasvisible, bool wasenabled) override;

private:
    int interval_ = 0;
    bool busy_ = false;
    std::uint64_t dueticks_ = 0;  // in system ticks (1/64 s)
    std::uint64_t due_ = 0;
};

// The multimedia control (a hidden device for one file at a time).
// Commands (case-insensitive): "Open" opens FileName (an empty name or a file
// that cannot be opened fails silently: nothing opens, nothing plays, no Done);
// "Play" starts playing asynchronously from the start; "Prev" rewinds (a play
// in progress is cut short); "Stop" stops; "Close" closes (a play in progress
// is cut short).  Done is raised through the event queue whenever a play ends
// or is cut short -- never for closing an idle device -- and is dropped when
// the form has been unloaded by then.  Unknown commands are ignored.
class MediaControl : public Control {
public:
    const std::string& FileName() const { return filename_; }
    void FileName(std::string f) { filename_ = std::move(f); }
    const std::string& Command() const { return command_; }
    void Command(std::string cmd);
    // 524 not open, 525 stopped, 526 playing (the MCI mode numbers).
    int Mode() const;
    std::function<void(int index, int notifycode)> Done;

    static constexpr int NotifySuccessful = 1;
    static constexpr int NotifyAborted = 4;

    // --- used by the platform ---
    void playended(std::uint64_t playid);  // the backend says the play finished
    void shutdown();                       // the form goes: stop without Done

    MediaControl(Form& f, std::string name, int index, Frame* c);
    ~MediaControl() override;

private:
    void cutshort();
    std::string filename_;
    std::string command_;
    int handle_ = 0;            // backend device, 0 = not open
    std::uint64_t playid_ = 0;  // current play, 0 = none
};

}  // namespace platform
