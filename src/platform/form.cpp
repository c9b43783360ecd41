/*
 * Owns a form's controls and its canvas, and works out how they are layered into one picture.
 * Controls come in through adopt, which gives them a z number; paintorder turns visibility,
 * nesting and z into one back-to-front list. The snapshot paints along that list and the hit test
 * walks it backwards, so both agree on what is on top. Calls that concern the window go to the
 * current Application and are skipped when there is none.
 */
#include "platform/form.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/application.h"

namespace platform {

namespace {
// Starts at 1 and is atomic, so forms made on different threads still get distinct serials.
std::atomic<std::uint64_t> nextserial{1};

using Rect = Control::Rect;
Rect intersect(const Rect& a, const Rect& b) {
    int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}
}  // namespace

// The size is at least 1 x 1, which keeps the unit conversions from dividing by zero. The scale
// starts as one unit per pixel and reads clientw_ and clienth_, so those must be declared before
// it.
Form::Form(std::string name, int clientwidth, int clientheight)
    : name_(std::move(name)),
      clientw_(std::max(1, clientwidth)),
      clienth_(std::max(1, clientheight)),
      scalew_(clientw_),
      scaleh_(clienth_),
      serial_(nextserial++) {
    back_ = SysButtonFace;
    fore_ = SysButtonText;
    canvas_ = Bitmap(clientw_, clienth_);
    erase();
}

Form::~Form() {
    // focus_ and timers_ hold plain pointers into controls_, so they are dropped before the
    // controls die.
    focus_ = nullptr;
    timers_.clear();
    // Controls go in reverse order of creation (frames after their contents).
    while (!controls_.empty()) controls_.pop_back();
}

void Form::Caption(std::string s) {
    caption_ = std::move(s);
    if (Application* a = Application::currentptr(); a && loaded_) a->updatewindow(*this);
}

void Form::ClientSize(int w, int h) {
    // Must be read before the size changes. A 200 pixel wide form with scale 200 goes to scale 400
    // when widened to 400; one with scale 100 keeps its 100 units, and scalex_ goes from 2 to 4.
    bool pixelscale = scalew_ == clientw_ && scaleh_ == clienth_;
    clientw_ = std::max(1, w);
    clienth_ = std::max(1, h);
    if (pixelscale) {
        scalew_ = clientw_;
        scaleh_ = clienth_;
    }
    scalex_ = clientw_ / scalew_;
    scaley_ = clienth_ / scaleh_;
    resizecanvas(clientw_, clienth_);
    for (auto& c : controls_) c->geometrychanged();
    touch();
    if (Application* a = Application::currentptr(); a && loaded_) a->updatewindow(*this);
}

void Form::Scale(double scalewidth, double scaleheight) {
    if (scalewidth <= 0 || scaleheight <= 0) return;
    scalew_ = scalewidth;
    scaleh_ = scaleheight;
    scalex_ = clientw_ / scalew_;
    scaley_ = clienth_ / scaleh_;
    for (auto& c : controls_) c->geometrychanged();
    touch();
}

// Rounds to the nearest pixel, halves away from zero: at 300 pixels for 100 units, 0.5 units is
// 1.5 and gives 2.
int Form::topixelx(double units) const { return int(std::lround(units * clientw_ / scalew_)); }
int Form::topixely(double units) const { return int(std::lround(units * clienth_ / scaleh_)); }
double Form::tounitsx(int px) const { return px * scalew_ / clientw_; }
double Form::tounitsy(int px) const { return px * scaleh_ / clienth_; }

void Form::Show() {
    if (!loaded_) return;
    visible_ = true;
    touch();
    if (Application* a = Application::currentptr()) a->updatewindow(*this);
}

void Form::Hide() {
    visible_ = false;
    if (Application* a = Application::currentptr(); a && loaded_) a->updatewindow(*this);
}

void Form::Unload() {
    if (Application* a = Application::currentptr()) a->unload(*this);
}

void Form::Refresh() {
    if (Application* a = Application::currentptr()) a->present(*this);
}

void Form::appearancechanged(bool back) {
    if (back) erase();
    touch();
}

void Form::adopt(std::unique_ptr<Control> c) {
    c->z_ = nextz_++;
    // The timer list borrows the pointer, which stays valid after the move below because controls_
    // takes over the same object.
    if (c->kind() == Kind::Timer) timers_.push_back(static_cast<Timer*>(c.get()));
    controls_.push_back(std::move(c));
    touch();
}

Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : controls_)
        if (c->Index() == index && c->Name() == name) return c.get();
    return nullptr;
}

// Appends the visible children of one parent, back to front, each frame followed at once by its
// own contents. A hidden frame is never entered, so its contents drop out with it.
void Form::collect(std::vector<const Control*>& out, const Frame* parent) const {
    std::vector<const Control*> mine;
    for (const auto& c : controls_)
        if (c->visual() && c->Container() == parent && c->Visible()) mine.push_back(c.get());
    std::stable_sort(mine.begin(), mine.end(), [](const Control* a, const Control* b) {
        // Windowed controls come after all windowless siblings, whatever their z; z decides only
        // within each group.
        if (a->windowed() != b->windowed()) return !a->windowed();
        return a->zorder() < b->zorder();
    });
    for (const Control* c : mine) {
        out.push_back(c);
        if (c->kind() == Kind::Frame) collect(out, static_cast<const Frame*>(c));
    }
}

std::vector<const Control*> Form::paintorder() const {
    std::vector<const Control*> out;
    collect(out, nullptr);
    return out;
}

// A control shows only where all its enclosing frames overlap, within the canvas.
static Rect cliprect(const Control* c, int w, int h) {
    Rect clip{0, 0, w, h};
    for (const Frame* f = c->Container(); f; f = f->Container()) clip = intersect(clip, f->pixelrect());
    return clip;
}

Control* Form::hittest(int x, int y) const {
    std::vector<const Control*> order = paintorder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Control* c = *it;
        // An inactive control is passed over, so the point can reach one beneath it.
        if (!c->active()) continue;
        if (!c->pixelrect().contains(x, y)) continue;
        if (!cliprect(c, clientw_, clienth_).contains(x, y)) continue;
        return const_cast<Control*>(c);
    }
    return nullptr;
}

Control* Form::focus() const { return focus_; }
void Form::focus(Control* c) {
    if (c == focus_) return;
    focus_ = c;
    touch();
}

Bitmap Form::snapshot() const {
    settle();
    // Controls are painted on a copy, leaving canvas_ without them.
    Bitmap out = canvas_;
    for (const Control* c : paintorder()) c->paint(out, c->pixelrect(), cliprect(c, clientw_, clienth_));
    return out;
}

void Form::settledrawings() const {
    settle();
    // Those of hidden controls wait (listed still) until they are shown, or
    // their canvas is read or painted over whole before.
    for (std::size_t i = 0; i < unsettled_.size(); ++i) {
        const Control* c = unsettled_[i];
        if (c->shown()) c->settledrawing();
        else hidden_.push_back(c);
    }
    unsettled_.clear();
    // The waiting controls are looked through again only when shows_ has moved since the last
    // pass.
    if (shownat_ == shows_) return;
    shownat_ = shows_;
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < hidden_.size(); ++i) {
        const Control* c = hidden_[i];
        if (c->shown()) c->settledrawing();
        else hidden_[waiting++] = c;
    }
    hidden_.resize(waiting);
}

// Position 0 takes a z above all given so far, any other value one below the lowest given here;
// neither lifts a windowless control over a windowed sibling.
void Form::raise(Control& c, int position) {
    if (position == 0) c.z_ = nextz_++;
    else c.z_ = --lowz_;
    touch();
}

}  // namespace platform
