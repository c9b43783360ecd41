// A window of the game ("form"): caption, client size, optional user scale,
// back colour, its controls, and the handlers a screen overrides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/surface.h"

namespace platform {

// UnloadMode of Form_QueryUnload.
constexpr int FormControlMenu = 0;  // the close box
constexpr int FormCode = 1;         // Unload from code

// A screen derives from Form, creates its controls in its constructor (in
// z-order: later above earlier within a layer) and overrides the handlers.
// The form itself is a drawing surface too (Cls/Line/Print/Picture beneath
// all controls; coordinates in its scale units).  Forms are made and shown by
// the Application (show/showmodal) and centred on the screen.
class Form : public Appearance, public Surface {
public:
    // name: the screen's name ("titlemain"); client size in pixels.
    Form(std::string name, int clientwidth, int clientheight);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void Caption(std::string s);
    int ClientWidth() const { return clientw_; }
    int ClientHeight() const { return clienth_; }
    void ClientSize(int w, int h);
    // User scale: the client area spans ScaleWidth x ScaleHeight units
    // (default: its size in pixels).
    double ScaleWidth() const { return scalew_; }
    double ScaleHeight() const { return scaleh_; }
    void Scale(double scalewidth, double scaleheight);
    // Units to client pixels (a whole number of units at the pixel scale is
    // as many pixels).
    int topixelx(double units) const;
    int topixely(double units) const;
    int topixelx(int units) const { return scalew_ == clientw_ ? units : topixelx(double(units)); }
    int topixely(int units) const { return scaleh_ == clienth_ ? units : topixely(double(units)); }
    double tounitsx(int px) const;
    double tounitsy(int px) const;

    bool Visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    // Makes the window visible (may be called inside Form_Load) / hides it.
    void Show();
    void Hide();
    // Unloads the window (QueryUnload, Unload, then it closes).
    void Unload();
    // Draws the window now (during a long handler).
    void Refresh();

    // Handlers the screen overrides.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadmode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_KeyDown(int keycode, int shift) {}
    virtual void Form_KeyPress(int& keyascii) {}

    // Controls.  index -1: not in an array; container: a frame of this form.
    template <class T>
    T& add(std::string name, int index = -1, Frame* container = nullptr) {
        auto c = std::make_unique<T>(*this, std::move(name), index, container);
        T& r = *c;
        adopt(std::move(c));
        return r;
    }
    Label& addlabel(std::string name, int index = -1, Frame* in = nullptr) {
        return add<Label>(std::move(name), index, in);
    }
    Image& addimage(std::string name, int index = -1, Frame* in = nullptr) {
        return add<Image>(std::move(name), index, in);
    }
    PictureBox& addpicture(std::string name, int index = -1, Frame* in = nullptr) {
        return add<PictureBox>(std::move(name), index, in);
    }
    CommandButton& addbutton(std::string name, int index = -1, Frame* in = nullptr) {
        return add<CommandButton>(std::move(name), index, in);
    }
    OptionButton& addoption(std::string name, int index = -1, Frame* in = nullptr) {
        return add<OptionButton>(std::move(name), index, in);
    }
    TextBox& addtextbox(std::string name, int index = -1, Frame* in = nullptr) {
        return add<TextBox>(std::move(name), index, in);
    }
    Frame& addframe(std::string name, int index = -1, Frame* in = nullptr) {
        return add<Frame>(std::move(name), index, in);
    }
    Timer& addtimer(std::string name, int index = -1) { return add<Timer>(std::move(name), index, nullptr); }
    MediaControl& addmedia(std::string name, int index = -1) {
        return add<MediaControl>(std::move(name), index, nullptr);
    }

    // A control by name and index (-1 for none), or null.
    Control* find(std::string_view name, int index = -1) const;
    template <class T>
    T* findas(std::string_view name, int index = -1) const {
        return dynamic_cast<T*>(find(name, index));
    }
    // Every control in creation order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // The topmost shown, enabled control at a client pixel; null when the
    // point falls on the form itself (or outside).
    Control* hittest(int x, int y) const;
    // The control with the keyboard focus (null: the form).
    Control* focus() const;
    void focus(Control* c);

    // The window as a player sees it: the form's canvas with every shown
    // control drawn over it in z-order.
    Bitmap snapshot() const;
    // Makes the drawings on the form and its picture boxes that their
    // canvases keep back (every one a snapshot would draw), for a window that
    // is not presented.
    void settledrawings() const;
    // A control whose canvas started keeping drawings back (settledrawings
    // makes them).
    void listunsettled(const Control& c) { unsettled_.push_back(&c); }
    // A control was shown or hidden.
    void visibilitychanged() { ++shows_; }

    // --- used by the platform ---
    bool dirty() const { return dirty_; }
    void touch() { dirty_ = true; }
    void clean() { dirty_ = false; }
    // Controls in drawing order (beneath first), shown ones only.
    std::vector<const Control*> paintorder() const;
    void raise(Control& c, int position);
    int busy = 0;                                     // handlers of this form now running
    std::uint64_t serial() const { return serial_; }  // unique for the run
    void* window = nullptr;                           // the backend's window

protected:
    const Appearance& looks() const override { return *this; }
    void surfacechanged() override { touch(); }
    std::string textplace() const override { return name_; }
    void appearancechanged(bool back) override;

private:
    void adopt(std::unique_ptr<Control> c);
    void paintchildren(Bitmap& dst, const Frame* parent, const Control::Rect& clip) const;
    void collect(std::vector<const Control*>& out, const Frame* parent) const;

    std::string name_;
    std::string caption_;
    int clientw_, clienth_;
    double scalew_, scaleh_;
    bool visible_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    std::uint64_t serial_;
    std::int64_t lowz_ = 0;
    bool dirty_ = true;
    Control* focus_ = nullptr;
    std::int64_t nextz_ = 0;
    std::vector<std::unique_ptr<Control>> controls_;
    // The timers among the controls, in creation order: what the event loop
    // looks through for the next one due.
    std::vector<Timer*> timers_;
    // The controls listed by listunsettled since the last settledrawings, and
    // those it found hidden then (looked at again once a control was shown or
    // hidden since: shows_ counts those changes, shownat_ is the count then).
    mutable std::vector<const Control*> unsettled_;
    mutable std::vector<const Control*> hidden_;
    std::uint64_t shows_ = 0;
    mutable std::uint64_t shownat_ = 0;

    friend class Application;
};

}  // namespace platform
