// The application: the screens by name, the open windows, the event loop, the
// timers and the event queue, and the end of the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"

namespace platform {

// How the program ended.
struct Ending {
    enum Kind { Running, Normal, Error, Silent };
    Kind kind = Running;
    int number = 0;       // Error: the run-time error number
    std::string message;  // Error: its standard message
    std::string detail;   // Error: where (may be empty)
};

class Application {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application of the program (there is one at a time).
    static Application& current();
    static Application* currentptr();
    Backend& backend() { return *backend_; }

    // Screens.
    void registerform(std::string name, Factory factory);
    bool registered(std::string_view name) const;
    // Modeless show: when a form of that name is open it is shown and brought
    // forward; otherwise a fresh instance is made, its Form_Load runs, and it
    // becomes visible (unless the load unloaded it).  Returns the form (null
    // when the load unloaded it or the program stopped).  Unknown name: error.
    Form* show(const std::string& name);
    Form* show(std::unique_ptr<Form> form);
    // Modal show: as show, then a nested event loop until that form is
    // unloaded.  Meanwhile input to other windows is dropped but their timers
    // and media events go on.
    void showmodal(const std::string& name);
    void showmodal(std::unique_ptr<Form> form);
    // Form_QueryUnload(cancel, FormCode), Form_Unload(cancel), then the window
    // closes and the form leaves forms().  The object itself is destroyed later,
    // when no handler runs, so a form may unload itself in its own handler.
    void unload(Form& form);
    // The open (loaded) forms, in the order they were loaded.
    std::vector<Form*> forms() const;
    Form* form(std::string_view name) const;

    // Runs the event loop until no form is open, quit(), or a stop.
    void run();
    // Delivers pending input, due timers and queued events, then returns.
    void doevents();
    // The game's millisecond wait: returns once at least ms milliseconds have
    // passed on tickcount(), delivering events, timers and drawing meanwhile.
    // On a real clock it sleeps until the next event, timer or drawing is due;
    // on a virtual one it calls doevents() until the clock has moved on.
    void wait(std::int32_t ms);
    // Ends the program normally (the End statement): no unload handlers run;
    // inside a handler it leaves that handler at once.
    void quit();

    std::uint64_t now() { return backend_->now(); }
    std::uint32_t tickcount() { return std::uint32_t(now()); }

    const Ending& ending() const { return ending_; }
    bool ended() const { return ending_.kind != Ending::Running; }
    // 0 normal or silent, 1 after a run-time error.
    int exitcode() const;
    // Caption of the error message window.
    std::string title = "brimlock";

    // --- used by backends and drivers (on the program's thread) ---
    // Client pixel coordinates; clicks: 1 single, 2 the second of a double.
    void mousedown(Form& f, int x, int y, int clicks);
    void mouseup(Form& f, int x, int y);
    // The pointer moves with the button held: a pressed control looks pressed
    // only while the pointer is over it (its click comes only there too).
    void mousemove(Form& f, int x, int y);
    // Whether the mouse is held down on the control with the pointer over it
    // (a button then shows its pressed look).
    bool held(const Control& c) const { return pressed_ == &c && pressedover_; }
    void keydown(Form& f, int keycode, int shift);  // to the focused control or the form
    void keypress(Form& f, int keyascii);
    void textinput(Form& f, std::string_view utf8);  // one keypress per character
    void closebox(Form& f);
    // A click / double click (Click then DblClick) on a control or the form
    // itself, as from the mouse; false when it takes nothing (hidden,
    // disabled, or blocked by a modal window).
    bool clickon(Control& c);
    bool clickon(Form& f);
    bool dblclickon(Control& c);
    bool dblclickon(Form& f);
    bool acceptsinput(const Form& f) const;
    // The loaded form with that serial, or null.
    Form* loadedform(std::uint64_t serial) const;
    // The form's window follows its Visible/Caption/size.
    void updatewindow(Form& f);
    bool acceptsinput(const Control& c) const;
    // Runs `fn` through the event queue at time `at` (now when 0).
    void post(std::function<void()> fn, std::uint64_t at = 0);
    // The media control's plays.
    std::uint64_t beginplay(MediaControl& c);
    void forgetplay(std::uint64_t playid);
    void audioended(std::uint64_t playid);
    // Runs game code: a run-time error escaping it stops the program (message
    // window, ending()); the stop unwinds every handler on the way out.
    void dispatch(Form* f, const std::function<void()>& fn);
    // Ends the program from outside (driver shutting down).
    void terminate();
    // Draws and presents changed windows (all when force).
    void present(bool force = false);
    void present(Form& f);
    // Earliest time something is due (timers, queue), if any.
    std::optional<std::uint64_t> nextdue() const;
    // Delivers whatever is due at now().
    void deliverdue();
    int depth() const { return depth_; }

private:
    Form* load(std::unique_ptr<Form> form);
    void loop(const std::function<bool()>& done);
    void step(const std::function<bool()>& done);
    void unloadwith(Form& f, int mode);
    void closeform(Form& f);
    void reap();
    void stop(Ending e);
    Form* modaltop() const;

    std::unique_ptr<Backend> backend_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;  // loaded, in load order
    std::vector<std::unique_ptr<Form>> dying_;  // unloaded, destroyed when no handler runs
    std::vector<Form*> modal_;
    struct Queued {
        std::uint64_t at;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Queued> queue_;
    std::uint64_t seq_ = 0;
    std::map<std::uint64_t, MediaControl*> plays_;
    std::uint64_t nextplay_ = 1;
    Ending ending_;
    bool quitting_ = false;
    int depth_ = 0;
    Control* pressed_ = nullptr;
    Form* pressedform_ = nullptr;
    bool pressedover_ = false;
    bool presseddbl_ = false;
    std::uint64_t lastpresent_ = 0;
    std::uint64_t lastsettle_ = 0;  // the same without a window to present in
};

// The current application's clock: 32-bit milliseconds (wraps).
std::uint32_t tickcount();
// Delivers pending events, timers included.
void doevents();
// Application::wait of the current application.
void wait(std::int32_t ms);
// The current application.
Application& app();
// The folder of the program: the executable's folder, unless set.
std::filesystem::path programfolder();
void setprogramfolder(const std::filesystem::path& folder);

}  // namespace platform
