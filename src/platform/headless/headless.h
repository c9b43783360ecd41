// The headless backend: no window and no sound, a virtual clock, injected
// input and recorded media commands.  The forms draw the very same canvases
// as with the real backend, so Form::snapshot() is what a player would see.
//
// The program runs on a thread of its own, so that it can sit in a modal
// dialog's loop or inside a wait while the driver goes on; the two never run
// at the same time.  Every driving call hands the turn to the program and
// returns when it is idle again (waiting for input with nothing due before
// the clock's target) or has ended.  While the driver has the turn it may read
// and change anything (forms, controls, shared tables) directly.
//
//   auto backend = std::make_unique<platform::Headless>();
//   platform::Headless& h = *backend;
//   platform::Application app(std::move(backend));
//   app.registerform("titlemain", ...);
//   h.start([&] { app.show("titlemain"); });   // the program's start
//   h.click(*app.form("titlemain")->find("titlepic"));
//   h.advance(500);                            // timers and media in time order
//   savepng(app.form("deckmain")->snapshot(), "shot.png");
//   if (app.ended()) ... app.ending() ...
//
// The clock: starts at 0 (or setclock), moves only by advance(), and by 1 ms
// at every doevents() call the program makes (so `wait` loops end).
// Media: Open succeeds when the file exists; a play lasts playlength(file) ms
// (default 1000) and then ends by itself.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"

namespace platform {

class Headless : public Backend {
public:
    Headless();
    ~Headless() override;

    // --- driving (from the driver's thread) ---
    // Starts the program's thread: runs `startup` there (as an event), then
    // the application's event loop.  Returns when the program is idle.
    void start(std::function<void()> startup = {});
    // Whether the program's thread runs (false before start and after the end).
    bool running() const;
    // Runs code on the program's thread as an event (e.g. app.show("x")).
    // False when the program is not running.
    bool run(std::function<void()> task);
    // Lets `ms` milliseconds pass, delivering timers and media events in time
    // order (a wait inside a handler may take the clock further).
    void advance(std::uint32_t ms);
    // Input as a person gives it.  Each returns false (and does nothing) when
    // the target takes nothing: hidden, disabled, inside a hidden/disabled
    // frame, its form not open, or blocked by a modal window.
    bool click(Control& c);               // focus (if it takes focus), then Click
    bool click(Form& f);                  // the form's background: Form_Click
    bool clickat(Form& f, int x, int y);  // at a client pixel, hit-tested in z-order
    // The mouse goes down on the control's centre and stays down (a button
    // shows its pressed look) until release(), which lets it up where the
    // pointer is: the click comes then, when that is still over the control.
    // moveto moves the held pointer to a client pixel of the same window.
    // press is false when the control takes nothing or another lies over its
    // centre; moveto and release when no press is held.
    bool press(Control& c);
    bool moveto(int x, int y);
    bool release();
    bool dblclick(Control& c);  // Click, then DblClick (buttons: two Clicks)
    bool dblclick(Form& f);
    bool keydown(Control& c, int keycode, int shift = 0);  // focus, then KeyDown
    // A key on the window: to its focused control, or the form's KeyDown.
    bool keydown(Form& f, int keycode, int shift = 0);
    // Focuses the control with the caret at the end of its text, then one
    // KeyPress per character ("\b" gives 8, Backspace).
    bool type(Control& c, std::string_view text);
    bool closebox(Form& f);
    // Ends the program (no unload handlers run) and joins its thread.
    void stop();

    // --- the clock ---
    std::uint64_t now() override { return clock_; }
    void setclock(std::uint64_t ms) {
        clock_ = ms;
        target_ = ms;
    }

    // --- media ---
    struct MediaEntry {
        std::string form;
        std::string control;
        int index = -1;
        std::string command;   // as given ("play", "Close", ...)
        std::string filename;  // FileName at that moment
        std::uint64_t time = 0;
    };
    // The last MediaKept commands given (oldest first), so that a long
    // session keeps flat memory, and how many were given in all.
    static constexpr std::size_t MediaKept = 1000;
    const std::deque<MediaEntry>& medialog() const { return medialog_; }
    std::uint64_t mediacount() const { return mediacount_; }
    // Forgets the commands given so far (the count starts again at 0).
    void clearmedialog() {
        medialog_.clear();
        mediacount_ = 0;
    }
    // Play length of a file (matched on the file name without folders,
    // case-insensitive), and the default for every other file.
    void playlength(const std::string& filename, std::uint32_t ms);
    void defaultplaylength(std::uint32_t ms) { defaultlength_ = ms; }
    // Files whose Open fails although they exist.
    void unopenable(const std::string& filename);
    // Plays now in progress (file names).
    std::vector<std::string> playing() const;

    // The text of the last error message window ("" when none was shown).
    const std::string& errortext() const { return errortext_; }

    // --- Backend ---
    void shutdown() override;
    void updatewindow(Form& form, Form* modalfor) override {}
    void closewindow(Form& form) override {}
    void waitevents(std::optional<std::uint64_t> until) override;
    void pollevents() override;
    int audioopen(const std::filesystem::path& file) override;
    void audioplay(int handle, std::uint64_t playid) override;
    void audiostop(int handle) override;
    void audioclose(int handle) override;
    void mediacommand(const MediaControl& control, const std::string& command) override;
    void showerror(const std::string& title, const std::string& text) override;

private:
    bool handoff();  // driver: give the program the turn, wait for it back
    void yield();    // program: give the driver the turn, wait for it back
    void threadmain(std::function<void()> startup);
    bool inject(std::function<void()> task);

    std::uint64_t clock_ = 0;
    std::uint64_t target_ = 0;
    std::thread thread_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::atomic<bool> programturn_ = false;  // written under m_; read alone while the program waits a moment
    bool started_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    std::deque<std::function<void()>> tasks_;

    struct Device {
        std::string path;
        std::string file;  // lower-case name without folders
        std::uint64_t playid = 0;
        std::uint64_t generation = 0;
    };
    std::map<int, Device> devices_;
    int nexthandle_ = 1;
    std::map<std::string, std::uint32_t> lengths_;
    std::vector<std::string> unopenable_;
    std::uint32_t defaultlength_ = 1000;
    std::string errortext_;
    std::deque<MediaEntry> medialog_;
    std::uint64_t mediacount_ = 0;
    struct Held {
        std::uint64_t form = 0;  // serial of the window the mouse went down on
        int x = 0, y = 0;
    };
    std::optional<Held> held_;
};

}  // namespace platform
