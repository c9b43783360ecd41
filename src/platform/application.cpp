/*
 * Runs the event loop of the program and owns its forms from loading to closing. Input and load or
 * unload events reach a form's handlers through dispatch, which counts how deeply handlers are
 * nested and turns an escaping error into the end of the program. Modal forms, doevents and wait
 * pump events from inside a handler, so these loops nest. For that reason a closed form is first
 * set aside and destroyed only when no handler runs, and code that must know whether a form is
 * still open asks by serial number. After the end, Unwind is thrown through the handlers still
 * running until the outermost has been left.
 */
#include "platform/application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "platform/internal.h"
#include "runtime/errors.h"

namespace platform {

namespace {

// The application constructed last; not owned. The free functions at the end of the file work on
// it.
Application* currentapp = nullptr;
// Set by setprogramfolder; while empty, programfolder() works the folder out itself.
std::filesystem::path folder;

// Thrown to leave every running handler once the program has ended.  Not a
// std::exception, so the game's own catch clauses let it pass.
struct Unwind {};

}  // namespace

// currentapp is set before attach, so the backend can already use current() while it attaches.
Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    currentapp = this;
    backend_->attach(*this);
}

Application::~Application() {
    backend_->shutdown();
    for (auto& f : forms_) {
        for (auto& c : f->controls_)
            if (c->kind() == Kind::MediaControl) static_cast<MediaControl&>(*c).shutdown();
        backend_->closewindow(*f);
    }
    // modal_ holds plain pointers to forms and the queued functions may refer to them, so both go
    // before the forms themselves.
    modal_.clear();
    queue_.clear();
    forms_.clear();
    dying_.clear();
    // A later Application may have taken the place; its pointer is then left alone.
    if (currentapp == this) currentapp = nullptr;
}

Application& Application::current() {
    if (!currentapp) throw std::logic_error("no platform::Application");
    return *currentapp;
}
Application* Application::currentptr() { return currentapp; }

// Registering a name again replaces its factory.
void Application::registerform(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool Application::registered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

Form* Application::form(std::string_view name) const {
    for (const auto& f : forms_)
        if (f->Name() == name) return f.get();
    return nullptr;
}

// Serials stay meaningful where a pointer does not: after a handler has run, the form may be gone,
// and its address may belong to another.
Form* Application::loadedform(std::uint64_t serial) const {
    for (const auto& f : forms_)
        if (f->serial() == serial) return f.get();
    return nullptr;
}

std::vector<Form*> Application::forms() const {
    std::vector<Form*> v;
    for (const auto& f : forms_) v.push_back(f.get());
    return v;
}

// Returns null when the form has closed itself in Form_Load or the program has ended. Inside a
// running handler the end of the program throws Unwind instead.
Form* Application::load(std::unique_ptr<Form> form) {
    if (ended()) {
        if (depth_ > 0) throw Unwind{};
        return nullptr;
    }
    Form* p = form.get();
    std::uint64_t serial = p->serial();
    // Marked and listed before Form_Load runs, so that the handler can find its own form by name
    // and can unload it; unloadwith ignores a form that is not loaded.
    p->loaded_ = true;
    forms_.push_back(std::move(form));
    dispatch(p, [p] { p->Form_Load(); });
    if (ended() || !loadedform(serial)) return nullptr;
    return p;
}

// A form that is already open is shown again rather than created twice. A name neither open nor
// registered throws std::invalid_argument.
Form* Application::show(const std::string& name) {
    if (Form* f = form(name)) {
        f->Show();
        return f;
    }
    auto it = factories_.find(name);
    if (it == factories_.end()) throw std::invalid_argument("no screen named " + name);
    return show(it->second());
}

Form* Application::show(std::unique_ptr<Form> form) {
    Form* p = load(std::move(form));
    if (p) p->Show();
    return p;
}

void Application::showmodal(const std::string& name) {
    Form* p = form(name);
    if (!p) {
        auto it = factories_.find(name);
        if (it == factories_.end()) throw std::invalid_argument("no screen named " + name);
        showmodal(it->second());
        return;
    }
    p->Show();  // already open: shown, not made modal again
}

// Returns only once the form is closed: a nested loop delivers events meanwhile, so timers and
// handlers of other forms can run before the caller's next statement.
void Application::showmodal(std::unique_ptr<Form> form) {
    if (!form) return;
    Form* p = load(std::move(form));
    if (!p) return;
    std::uint64_t serial = p->serial();
    // Listed before it is shown, so that from the start it alone accepts input and updatewindow
    // finds a parent for it.
    modal_.push_back(p);
    p->Show();
    loop([&] { return loadedform(serial) == nullptr; });
}

Form* Application::modaltop() const { return modal_.empty() ? nullptr : modal_.back(); }

void Application::updatewindow(Form& f) {
    if (!f.loaded_) return;
    Form* parent = nullptr;
    auto it = std::find(modal_.begin(), modal_.end(), &f);
    if (it != modal_.end()) {
        // A modal form opened over another has that one as its parent. The first takes the visible
        // form loaded last, since the loop runs on to the final match. Forms that are not modal
        // get none.
        if (it != modal_.begin()) parent = *(it - 1);
        else
            for (const auto& g : forms_)
                if (g.get() != &f && g->visible_) parent = g.get();
    }
    backend_->updatewindow(f, parent);
    f.touch();
}

void Application::unload(Form& f) { unloadwith(f, FormCode); }

// Asks Form_QueryUnload first, then runs Form_Unload; either keeps the form open by setting cancel
// to a nonzero value. A call for a form already in its Form_Unload does nothing, which stops a
// handler that unloads its own form from recursing.
void Application::unloadwith(Form& f, int mode) {
    if (!f.loaded_ || f.unloading_ || ended()) return;
    bool cancelled = false;
    std::uint64_t serial = f.serial();
    dispatch(&f, [&] {
        int cancel = 0;
        f.Form_QueryUnload(cancel, mode);
        // Form_QueryUnload may itself have unloaded the form or begun to; Form_Unload must not run
        // a second time then.
        if (cancel || !loadedform(serial) || f.unloading_) {
            cancelled = true;
            return;
        }
        f.unloading_ = true;
        // Clears the flag even when Form_Unload throws. The form still exists at that point, as
        // reap() frees nothing while a handler runs.
        struct Reset {
            Form& f;
            ~Reset() { f.unloading_ = false; }
        } reset{f};
        f.Form_Unload(cancel);
        if (cancel) cancelled = true;
    });
    if (cancelled || ended() || !loadedform(serial)) return;
    closeform(f);
}

// Takes the form out of every list that points at it, but does not destroy it: one of its handlers
// may be further up the call stack. reap() does that later.
void Application::closeform(Form& f) {
    f.loaded_ = false;
    f.visible_ = false;
    f.focus_ = nullptr;
    for (auto& c : f.controls_)
        if (c->kind() == Kind::MediaControl) static_cast<MediaControl&>(*c).shutdown();
    backend_->closewindow(f);
    modal_.erase(std::remove(modal_.begin(), modal_.end(), &f), modal_.end());
    // The pressed control belongs to the form, so a later mouseup must not find it.
    if (pressedform_ == &f) pressedform_ = nullptr, pressed_ = nullptr, pressedover_ = false;
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& p) { return p.get() == &f; });
    if (it != forms_.end()) {
        dying_.push_back(std::move(*it));
        forms_.erase(it);
    }
}

// At depth 0 no handler is running that could still use a closed form.
void Application::reap() {
    if (depth_ == 0) dying_.clear();
}

// The first ending counts; later calls change nothing.
void Application::stop(Ending e) {
    if (ended()) return;
    // Set before the error window opens, so that dispatch starts no further handler while it is
    // shown.
    ending_ = std::move(e);
    if (ending_.kind == Ending::Error) {
        // The window names where it happened (for a file error the file) on
        // a line of its own below the standard text.
        std::string text = "実行時エラー '" + std::to_string(ending_.number) + "':\n\n" + ending_.message;
        if (!ending_.detail.empty()) text += "\n\n" + ending_.detail;
        std::string line = "実行時エラー '" + std::to_string(ending_.number) + "': " + ending_.message;
        if (!ending_.detail.empty()) line += " (" + ending_.detail + ")";
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        backend_->showerror(title, text);
    }
    // Only players and windows are closed here. The forms stay in memory, because the handler that
    // brought the end about may belong to one of them.
    for (auto& f : forms_) {
        for (auto& c : f->controls_)
            if (c->kind() == Kind::MediaControl) static_cast<MediaControl&>(*c).shutdown();
        backend_->closewindow(*f);
    }
}

// The gate for form handlers; f may be null. An exception never leaves it as an error: it becomes
// an ending, and only Unwind goes on outward.
void Application::dispatch(Form* f, const std::function<void()>& fn) {
    if (ended()) {
        if (depth_ > 0) throw Unwind{};
        return;
    }
    if (!fn) return;
    // Undone in the destructor, so both counts are right again however the handler is left.
    struct Depth {
        Application& a;
        Form* f;
        Depth(Application& app, Form* form) : a(app), f(form) {
            ++a.depth_;
            if (f) ++f->busy;
        }
        ~Depth() {
            --a.depth_;
            if (f) --f->busy;
        }
    };
    {
        Depth d(*this, f);
        try {
            fn();
        } catch (const Unwind&) {
        } catch (const rt::RuntimeError& e) {
            stop(Ending{Ending::Error, e.number(), e.message(), e.detail()});
        } catch (const rt::SilentStop&) { stop(Ending{Ending::Silent, 0, {}, {}}); } catch (const std::exception& e) {
            // Exceptions that are not runtime errors of the game end the program as error 51, with
            // their text as the detail.
            stop(Ending{Ending::Error, 51, "内部エラーです。", e.what()});
        }
    }
    // Stands outside the block above, so depth_ is already that of the enclosing handler. With two
    // nested handlers the inner call finds 1 and throws again; the outer one finds 0 and returns
    // normally, which ends the unwinding.
    if (ended() && depth_ > 0) throw Unwind{};
}

// Does not return to a caller inside a handler; outside of one it returns after the windows are
// closed.
void Application::quit() {
    if (!ended()) stop(Ending{Ending::Normal, 0, {}, {}});
    if (depth_ > 0) throw Unwind{};
}

void Application::terminate() {
    if (!ended()) stop(Ending{Ending::Normal, 0, {}, {}});
    if (depth_ > 0) throw Unwind{};
}

// A silent stop gives 0 like a normal end; an error alone gives 1.
int Application::exitcode() const { return ending_.kind == Ending::Error ? 1 : 0; }

void Application::run() {
    try {
        loop([&] { return forms_.empty(); });
    } catch (const Unwind&) {}
    // When the last form has closed there is nothing left for stop() to close, so the ending is
    // just recorded.
    if (!ended() && forms_.empty()) ending_.kind = Ending::Normal;
    reap();
}

void Application::loop(const std::function<bool()>& done) {
    while (!ended() && !done()) step(done);
    if (ended() && depth_ > 0) throw Unwind{};
}

// One round of a loop. done is asked again after the delivery, since an event may just have closed
// the awaited form; otherwise the wait below could go on with nothing left to wait for.
void Application::step(const std::function<bool()>& done) {
    deliverdue();
    if (ended() || done()) return;
    reap();
    present();
    backend_->waitevents(nextdue());
}

void Application::doevents() {
    if (ended()) {
        if (depth_ > 0) throw Unwind{};
        return;
    }
    backend_->pollevents();
    deliverdue();
    reap();
    if (backend_->presents()) {
        std::uint64_t t = now();
        // A handler that calls doevents in a tight loop thus draws at most once in 15 ms.
        if (t - lastpresent_ >= 15) present();
    } else {
        std::uint64_t t = now();
        // Keeps its own time, because present() returns before it sets lastpresent_ when the
        // backend shows nothing.
        if (t - lastsettle_ >= 15) {
            lastsettle_ = t;
            present();
        }
    }
}

void Application::wait(std::int32_t ms) {
    // Zero or less returns at once, without delivering events.
    if (ms <= 0) return;
    if (!backend_->realclock()) {
        // Each doevents() moves the clock on: the readings of the pump loop.
        const std::uint32_t start = tickcount();
        std::uint32_t t = start;
        // The unsigned difference stays right when the counter wraps: from 4294967290 to 4 it
        // gives 10.
        while (std::uint32_t(t - start) < std::uint32_t(ms)) {
            t = tickcount();
            doevents();
        }
        return;
    }
    const std::uint64_t end = now() + std::uint64_t(ms);
    for (;;) {
        doevents();
        // Read after doevents(), whose handlers may have used up part or all of the time.
        const std::uint64_t t = now();
        if (t >= end) return;
        std::uint64_t until = end;
        if (std::optional<std::uint64_t> due = nextdue()) until = std::min(until, *due);
        // Changed windows are drawn 15 ms after the last drawing at the latest.
        for (const auto& f : forms_)
            if (f->visible_ && f->dirty()) until = std::min(until, lastpresent_ + 15);
        // A moment already reached is not waited for; the next round's doevents() handles it.
        if (until > t) backend_->waitevents(until);
    }
}

// The moment a wait has to end at, empty when nothing is pending. Busy timers are left out as in
// deliverdue; otherwise a wait inside a timer's handler would keep waking for a timer that cannot
// fire.
std::optional<std::uint64_t> Application::nextdue() const {
    std::optional<std::uint64_t> best;
    for (const auto& q : queue_)
        if (!best || q.at < *best) best = q.at;
    for (const auto& f : forms_)
        for (const Timer* t : f->timers_)
            if (t->running() && !t->busy() && (!best || t->due() < *best)) best = t->due();
    return best;
}

// Delivers one event at a time and then searches anew with a fresh clock reading, since each
// handler may post events, stop timers or close forms.
void Application::deliverdue() {
    while (!ended()) {
        std::uint64_t t = now();
        // The earliest due: queued events before timers at the same time.
        const Queued* q = nullptr;
        // The queue is in order of posting, not of time, so all of it is searched; among equal
        // times the lower seq goes first.
        for (const auto& e : queue_)
            if (e.at <= t && (!q || e.at < q->at || (e.at == q->at && e.seq < q->seq))) q = &e;
        Timer* timer = nullptr;
        for (const auto& f : forms_)
            for (Timer* tm : f->timers_)
                if (tm->running() && !tm->busy() && tm->due() <= t && (!timer || tm->due() < timer->due())) timer = tm;
        if (q && (!timer || q->at <= timer->due())) {
            // Moved out and erased before the call: the function may post events or pump the queue
            // itself, which would leave q pointing at a moved entry.
            std::function<void()> fn = std::move(const_cast<Queued*>(q)->fn);
            queue_.erase(queue_.begin() + (q - queue_.data()));
            fn();
        } else if (timer) {
            timer->fireat(t);
        } else {
            break;
        }
    }
}

// at is a point on the clock, not a delay, and 0 stands for now.
void Application::post(std::function<void()> fn, std::uint64_t at) {
    queue_.push_back(Queued{at ? at : now(), seq_++, std::move(fn)});
}

std::uint64_t Application::beginplay(MediaControl& c) {
    std::uint64_t id = nextplay_++;
    plays_[id] = &c;
    return id;
}

void Application::forgetplay(std::uint64_t playid) { plays_.erase(playid); }

// The report of a playback that has been forgotten meanwhile is ignored; the id keeps it from
// being taken for a newer one of the same control.
void Application::audioended(std::uint64_t playid) {
    auto it = plays_.find(playid);
    if (it == plays_.end()) return;
    it->second->playended(playid);
}

// force also redraws the visible forms in which nothing has changed.
void Application::present(bool force) {
    if (!backend_->presents()) {
        // Nothing is shown, yet the drawings a shown window would be made of
        // are made here as there (a canvas draws them when it is read).
        for (auto& f : forms_)
            if (f->visible_) f->settledrawings();
        return;
    }
    lastpresent_ = now();
    for (auto& f : forms_)
        if (f->visible_ && (force || f->dirty())) present(*f);
}

void Application::present(Form& f) {
    if (!f.loaded_ || !f.visible_) return;
    if (!backend_->presents()) {
        f.settledrawings();
        return;
    }
    Bitmap image = f.snapshot();
    // Comes before the image is handed over, so a change made during that call marks the form for
    // drawing again.
    f.clean();
    backend_->present(f, image);
}

// ---------------------------------------------------------------- input

bool Application::acceptsinput(const Form& f) const {
    if (ended() || !f.loaded_ || !f.visible_) return false;
    Form* top = modaltop();
    // While a modal form is open, the innermost one alone takes input.
    return !top || top == &f;
}

bool Application::acceptsinput(const Control& c) const { return c.visual() && c.active() && acceptsinput(c.form()); }

// Remembers what was pressed before any handler runs, because a handler may pump events and meet
// the mouseup, or close the form, before it returns.
void Application::mousedown(Form& f, int x, int y, int clicks) {
    if (!acceptsinput(f)) return;
    Control* c = f.hittest(x, y);
    pressed_ = c;
    pressedform_ = &f;
    pressedover_ = true;
    // The release after the second press then gives no further click: the double click has already
    // been reported here.
    presseddbl_ = clicks >= 2;
    if (c) f.touch();  // its pressed look
    dispatch(&f, [&] {
        if (c && c->focusable()) f.focus(c);
        if (c) {
            // The control gets the position relative to its own corner: a press at (140, 50) on a
            // control at (130, 30) arrives as (10, 20).
            Control::Rect r = c->pixelrect();
            c->usermousedown(x - r.x, y - r.y);
        }
        if (clicks >= 2) {
            if (c) c->userdblclick();
            else f.Form_DblClick();
        }
    });
}

// A click counts only if press and release hit the same control, or both hit the bare form.
void Application::mouseup(Form& f, int x, int y) {
    if (pressedform_ != &f) return;
    Control* was = pressed_;
    bool dbl = presseddbl_;
    // Cleared before the checks and the handler, so no press is left over when the release is
    // refused or the handler pumps events.
    pressed_ = nullptr;
    pressedform_ = nullptr;
    pressedover_ = false;
    if (was) f.touch();  // it looks released again
    if (!acceptsinput(f) || dbl) return;
    Control* c = f.hittest(x, y);
    if (c != was) return;
    dispatch(&f, [&] {
        if (c) c->userclick();
        else f.Form_Click();
    });
}

void Application::mousemove(Form& f, int x, int y) {
    if (pressedform_ != &f || !pressed_) return;
    bool over = f.hittest(x, y) == pressed_;
    // Only crossing the control's edge changes its look, so other moves cause no redrawing.
    if (over == pressedover_) return;
    pressedover_ = over;
    f.touch();
}

// A click without the mouse: it moves the focus as mousedown does but sends no mouse-down event.
// False means the control took no input and nothing ran.
bool Application::clickon(Control& c) {
    if (!acceptsinput(c)) return false;
    Form& f = c.form();
    dispatch(&f, [&] {
        if (c.focusable()) f.focus(&c);
        c.userclick();
    });
    return true;
}

bool Application::clickon(Form& f) {
    if (!acceptsinput(f)) return false;
    dispatch(&f, [&] { f.Form_Click(); });
    return true;
}

bool Application::dblclickon(Control& c) {
    if (!acceptsinput(c)) return false;
    Form& f = c.form();
    dispatch(&f, [&] {
        if (c.focusable()) f.focus(&c);
        c.userclick();
        // The click handler may have disabled or hidden the control, which then gets no double
        // click.
        if (c.active()) c.userdblclick();
    });
    return true;
}

bool Application::dblclickon(Form& f) {
    if (!acceptsinput(f)) return false;
    dispatch(&f, [&] {
        f.Form_Click();
        f.Form_DblClick();
    });
    return true;
}

void Application::keydown(Form& f, int keycode, int shift) {
    if (!acceptsinput(f)) return;
    Control* c = f.focus();
    // With the focus on an inactive control the key goes to the form.
    if (c && !c->active()) c = nullptr;
    dispatch(&f, [&] {
        if (c) c->userkeydown(keycode, shift);
        else f.Form_KeyDown(keycode, shift);
    });
}

void Application::keypress(Form& f, int keyascii) {
    if (!acceptsinput(f)) return;
    Control* c = f.focus();
    if (c && !c->active()) c = nullptr;
    dispatch(&f, [&] {
        if (c) {
            c->userkeypress(keyascii);
        } else {
            // The form's handler gets a copy; a value it puts there is not used afterwards.
            int k = keyascii;
            f.Form_KeyPress(k);
        }
    });
}

// Sends one key press for each code point, not for each byte. A handler may end the program
// halfway, so that is checked before each.
void Application::textinput(Form& f, std::string_view utf8) {
    for (char32_t cp : detail::decode(utf8)) {
        if (ended()) return;
        keypress(f, int(cp));
    }
}

// A form behind an open modal one cannot be closed this way. The mode lets Form_QueryUnload tell
// the close box from a call in code.
void Application::closebox(Form& f) {
    if (!acceptsinput(f)) return;
    unloadwith(f, FormControlMenu);
}

// ---------------------------------------------------------------- free functions

std::uint32_t tickcount() { return Application::current().tickcount(); }
void doevents() { Application::current().doevents(); }
void wait(std::int32_t ms) { Application::current().wait(ms); }
Application& app() { return Application::current(); }

// Takes the folder that was set, else that of the running executable through Linux's
// /proc/self/exe, else the current directory.
std::filesystem::path programfolder() {
    if (!folder.empty()) return folder;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

void setprogramfolder(const std::filesystem::path& f) { folder = f; }

}  // namespace platform
