/*
 * Runs the application without a screen by letting a driver and the program's thread take turns.
 * Input calls check their target on the driver's thread, then queue a closure; handoff passes the
 * turn and blocks until the program's loop, in waitevents, has emptied the queue and finds nothing
 * due, or the thread has ended. Time is a plain counter: advance sets target_ and waitevents moves
 * clock_ towards it, one due event after another. Sound is a table of devices plus end events
 * posted on that clock. Before start, tasks and time steps run directly on the caller's thread.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include <SDL.h>

#include "platform/internal.h"

namespace platform {

namespace {
// The file's name (what follows its last separator, a backslash as a slash)
// in lower case.
std::string lowername(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    std::string s = slash == std::string::npos ? file : file.substr(slash + 1);
    // The cast matters: tolower is undefined for a negative char other than EOF, which a byte
    // above 127 can be.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Headless::Headless() = default;

// Destroying a std::thread that is still joinable ends the process, so the thread is joined first.
Headless::~Headless() { shutdown(); }

// ---------------------------------------------------------------- turns

bool Headless::handoff() {
    std::unique_lock l(m_);
    if (finished_) return false;
    programturn_ = true;
    cv_.notify_all();
    // threadmain sets finished_ as well, so a program that ends during its turn also wakes the
    // driver. True therefore means that the turn was given, not that the program still runs.
    cv_.wait(l, [&] { return !programturn_ || finished_; });
    return true;
}

void Headless::yield() {
    {
        // The lock must be released before the short wait below, because handoff needs m_ to set
        // programturn_.
        std::lock_guard l(m_);
        programturn_ = false;
        cv_.notify_all();
    }
    // The driver's turn is mostly short (a line read, a click passed on): the
    // program waits for it a moment without sleeping, which spares the two
    // thread switches of a sleep, and sleeps when it takes longer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(30);
    while (!programturn_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    // The predicate is tested before sleeping, so a turn given during the short wait is not
    // missed.
    std::unique_lock l(m_);
    cv_.wait(l, [&] { return programturn_.load(); });
}

void Headless::threadmain(std::function<void()> startup) {
    {
        std::unique_lock l(m_);
        // The thread exists before start hands over the turn; waiting here keeps startup from
        // overlapping the driver.
        cv_.wait(l, [&] { return programturn_.load(); });
    }
    if (!stopping_) {
        if (startup) app_->dispatch(nullptr, startup);
        app_->run();
    }
    SDL_TLSCleanup();  // SDL's per-thread error buffer of this thread
    std::unique_lock l(m_);
    finished_ = true;
    programturn_ = false;
    cv_.notify_all();
}

void Headless::start(std::function<void()> startup) {
    if (started_) return;
    started_ = true;
    target_ = clock_;
    thread_ = std::thread(&Headless::threadmain, this, std::move(startup));
    handoff();
}

bool Headless::running() const {
    std::lock_guard l(m_);
    return started_ && !finished_;
}

void Headless::stop() {
    if (!started_) return;
    {
        std::lock_guard l(m_);
        stopping_ = true;
    }
    // Wakes the program inside waitevents, which sees stopping_ and terminates the application. If
    // the thread has already finished, this returns at once and only the join is left.
    handoff();
    if (thread_.joinable()) thread_.join();
}

void Headless::shutdown() { stop(); }

bool Headless::inject(std::function<void()> task) {
    if (!started_) {
        // No program thread: run it here (a modal dialog cannot be driven so).
        app_->dispatch(nullptr, task);
        // No event loop runs in this case, so whatever the task made due is delivered here.
        app_->deliverdue();
        return true;
    }
    {
        std::lock_guard l(m_);
        if (finished_) return false;
        tasks_.push_back(std::move(task));
    }
    // Returns only once the queue is drained or the program has ended, which is why the queued
    // closures may hold references to forms and controls.
    return handoff();
}

bool Headless::run(std::function<void()> task) {
    if (started_ && !running()) return false;
    return inject(std::move(task));
}

void Headless::advance(std::uint32_t ms) {
    if (!started_) {
        std::uint64_t target = clock_ + ms;
        for (;;) {
            auto due = app_->nextdue();
            if (!due || *due > target || app_->ended()) break;
            // An overdue event must not turn the clock back. From 100, advance(500) aims at 600:
            // an event due at 350 runs with the clock at 350, one due at 850 stays pending, and
            // the clock ends at 600.
            clock_ = std::max(clock_, *due);
            app_->deliverdue();
        }
        clock_ = std::max(clock_, target);
        target_ = clock_;
        return;
    }
    {
        std::lock_guard l(m_);
        if (finished_) {
            clock_ += ms;
            return;
        }
        target_ = clock_ + ms;
    }
    handoff();
}

// The program's loop waits here: queued driver tasks run, due events let the
// clock jump to them, and when nothing is due before the target the turn goes
// back to the driver.
void Headless::waitevents(std::optional<std::uint64_t> until) {
    for (;;) {
        if (stopping_) {
            app_->terminate();
            return;
        }
        std::function<void()> task;
        {
            // The task is taken out under the lock but run after its release: it may enter a
            // nested loop that comes back here and locks m_, which is not recursive.
            std::lock_guard l(m_);
            if (!tasks_.empty()) {
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
        }
        if (task) {
            app_->dispatch(nullptr, task);
            return;
        }
        // pollevents can push the clock past target_, hence the maximum. With the clock at 0 and a
        // target of 500, an event due at 300 sets the clock to 300 and returns; if the next is due
        // at 600, the clock goes to 500 and the driver gets the turn.
        std::uint64_t limit = std::max(target_, clock_);
        if (until && *until <= limit) {
            clock_ = std::max(clock_, *until);
            return;
        }
        clock_ = limit;
        if (!started_) throw std::logic_error("headless: the program waits for input but no driver runs");
        yield();
    }
}

void Headless::pollevents() { clock_ += 1; }

// ---------------------------------------------------------------- input

bool Headless::click(Control& c) {
    if (!app_->acceptsinput(c)) return false;
    return inject([this, &c] { app_->clickon(c); });
}

bool Headless::click(Form& f) {
    if (!app_->acceptsinput(f)) return false;
    return inject([this, &f] { app_->clickon(f); });
}

bool Headless::clickat(Form& f, int x, int y) {
    if (!app_->acceptsinput(f)) return false;
    return inject([this, &f, x, y] {
        app_->mousedown(f, x, y, 1);
        app_->mouseup(f, x, y);
    });
}

bool Headless::press(Control& c) {
    if (!app_->acceptsinput(c)) return false;
    const Control::Rect r = c.pixelrect();
    const int x = r.x + r.w / 2, y = r.y + r.h / 2;
    Form& f = c.form();
    if (f.hittest(x, y) != &c) return false;
    // The window is remembered by serial, not by reference, since it may close before moveto or
    // release; they look it up again and do nothing to a window no longer loaded.
    held_ = Held{f.serial(), x, y};
    return inject([this, &f, x, y] { app_->mousedown(f, x, y, 1); });
}

bool Headless::moveto(int x, int y) {
    if (!held_) return false;
    held_->x = x;
    held_->y = y;
    const std::uint64_t form = held_->form;
    return inject([this, form, x, y] {
        if (Form* f = app_->loadedform(form)) app_->mousemove(*f, x, y);
    });
}

bool Headless::release() {
    if (!held_) return false;
    const Held h = *held_;
    held_.reset();
    return inject([this, h] {
        if (Form* f = app_->loadedform(h.form)) app_->mouseup(*f, h.x, h.y);
    });
}

bool Headless::dblclick(Control& c) {
    if (!app_->acceptsinput(c)) return false;
    return inject([this, &c] { app_->dblclickon(c); });
}

bool Headless::dblclick(Form& f) {
    if (!app_->acceptsinput(f)) return false;
    return inject([this, &f] { app_->dblclickon(f); });
}

bool Headless::keydown(Control& c, int keycode, int shift) {
    if (!app_->acceptsinput(c)) return false;
    return inject([this, &c, keycode, shift] {
        Form& f = c.form();
        if (c.focusable()) {
            f.focus(&c);
            app_->keydown(f, keycode, shift);
        } else {
            // A control that cannot take the focus would not be reached through the window, so its
            // handler is called directly.
            app_->dispatch(&f, [&] { c.userkeydown(keycode, shift); });
        }
    });
}

bool Headless::keydown(Form& f, int keycode, int shift) {
    if (!app_->acceptsinput(f)) return false;
    return inject([this, &f, keycode, shift] { app_->keydown(f, keycode, shift); });
}

bool Headless::type(Control& c, std::string_view text) {
    if (!app_->acceptsinput(c)) return false;
    std::string t(text);
    return inject([this, &c, t] {
        Form& f = c.form();
        if (c.focusable()) f.focus(&c);
        if (c.kind() == Kind::TextBox) {
            auto& box = static_cast<TextBox&>(c);
            // The caret counts code points, not bytes: "né" is three bytes in UTF-8 but gives 2.
            box.SelStart(int(detail::decode(box.Text()).size()));
        }
        for (char32_t cp : detail::decode(t)) {
            // A handler run by an earlier character may have ended the program; the rest of the
            // text is then dropped.
            if (app_->ended()) return;
            if (c.focusable()) app_->keypress(f, int(cp));
            else app_->dispatch(&f, [&] { c.userkeypress(int(cp)); });
        }
    });
}

bool Headless::closebox(Form& f) {
    if (!app_->acceptsinput(f)) return false;
    return inject([this, &f] { app_->closebox(f); });
}

// ---------------------------------------------------------------- media

void Headless::playlength(const std::string& filename, std::uint32_t ms) { lengths_[lowername(filename)] = ms; }

void Headless::unopenable(const std::string& filename) { unopenable_.push_back(lowername(filename)); }

std::vector<std::string> Headless::playing() const {
    std::vector<std::string> v;
    for (const auto& [h, d] : devices_)
        if (d.playid) v.push_back(d.path);
    return v;
}

int Headless::audioopen(const std::filesystem::path& file) {
    std::error_code ec;
    // Handles start at 1, leaving 0 to mean failure. The error_code overload makes a file system
    // error count as "no file" instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return 0;
    std::string name = lowername(file.string());
    if (std::find(unopenable_.begin(), unopenable_.end(), name) != unopenable_.end()) return 0;
    int h = nexthandle_++;
    devices_[h] = Device{file.string(), name, 0, 0};
    return h;
}

void Headless::audioplay(int handle, std::uint64_t playid) {
    auto it = devices_.find(handle);
    if (it == devices_.end()) return;
    Device& d = it->second;
    d.playid = playid;
    auto len = lengths_.find(d.file);
    std::uint64_t ms = len != lengths_.end() ? len->second : defaultlength_;
    app_->post(
        [this, handle, playid] {
            // The device is looked up again because it may have been closed, stopped or given a
            // newer play since; only a matching playid is cleared. audioended is told in every
            // case. A play begun at 200 with the default length ends at 1200.
            auto dev = devices_.find(handle);
            if (dev != devices_.end() && dev->second.playid == playid) dev->second.playid = 0;
            app_->audioended(playid);
        },
        std::max<std::uint64_t>(1, clock_ + ms));
}

void Headless::audiostop(int handle) {
    auto it = devices_.find(handle);
    if (it != devices_.end()) it->second.playid = 0;
}

void Headless::audioclose(int handle) { devices_.erase(handle); }

void Headless::mediacommand(const MediaControl& c, const std::string& command) {
    // Drops the oldest entry before adding, while mediacount_ goes on counting: after 1001
    // commands the log holds 1000 and the count is 1001.
    if (medialog_.size() >= MediaKept) medialog_.pop_front();
    medialog_.push_back(MediaEntry{c.form().Name(), c.Name(), c.Index(), command, c.FileName(), clock_});
    ++mediacount_;
}

// Records the text and returns at once; a later error replaces it, and the title is not kept.
void Headless::showerror(const std::string&, const std::string& text) { errortext_ = text; }

}  // namespace platform
