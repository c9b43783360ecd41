// What the platform needs of the machine: windows to show the forms' canvases
// in, input, a millisecond clock, audio and a message window.  sdl/ does it
// for real, headless/ for tests and the script driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace platform {

class Application;
class Form;
class MediaControl;

class Backend {
public:
    virtual ~Backend() = default;
    // Set by the Application that owns the backend.
    virtual void attach(Application& app) { app_ = &app; }
    // Stops whatever the backend runs by itself (before the application goes).
    virtual void shutdown() {}

    // Milliseconds since some start; never goes back.
    virtual std::uint64_t now() = 0;

    // A form's window: made and shown or hidden as form.Visible() says, with
    // its caption; `modalfor` is the window a modal dialog belongs to.
    virtual void updatewindow(Form& form, Form* modalfor) = 0;
    virtual void closewindow(Form& form) = 0;
    // Whether presenting is worth drawing the forms at all.
    virtual bool presents() const { return false; }
    virtual void present(Form& form, const Bitmap& image) {}

    // Waits for input until `until` (application clock) or forever (nullopt)
    // and hands it to the application (mousedown, keydown, ... ).  May return
    // early.
    virtual void waitevents(std::optional<std::uint64_t> until) = 0;
    // Hands over the input that is pending now, without waiting (doevents).
    virtual void pollevents() = 0;
    // Whether the clock runs by itself, so that the game's `wait` may sleep in
    // waitevents until something is due instead of pumping events in a loop.
    // A virtual clock that moves with each doevents() says no.
    virtual bool realclock() const { return false; }

    // Audio devices of the media control.  open: a handle > 0, or 0 when the
    // file cannot be played.  play starts from the start; when the play ends by
    // itself the backend calls Application::audioended(playid) on the program's
    // thread (through its event queue).  stop never reports an end.
    virtual int audioopen(const std::filesystem::path& file) = 0;
    virtual void audioplay(int handle, std::uint64_t playid) = 0;
    virtual void audiostop(int handle) = 0;
    virtual void audioclose(int handle) = 0;
    // Every media command as given (the headless backend records them).
    virtual void mediacommand(const MediaControl& control, const std::string& command) {}

    // The run-time error stop's message window (and standard error).
    virtual void showerror(const std::string& title, const std::string& text) = 0;

protected:
    Application* app_ = nullptr;
};

}  // namespace platform
