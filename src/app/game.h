// The game as a whole: the one set of shared tables, the platform's
// application with every screen registered by name, the start of the game,
// and the state dump that the script driver writes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/json.h"
#include "data/tables.h"
#include "platform/platform.h"

namespace app {

// The name of the start-up window.
inline constexpr const char* startscreen = "titlemain";

class Game {
public:
    // Makes the application on `backend` and registers every screen.
    explicit Game(std::unique_ptr<platform::Backend> backend);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    data::Module1& tables() { return *tables_; }
    const data::Module1& tables() const { return *tables_; }
    platform::Application& application() { return application_; }

    // --- screens ---
    using Factory = std::function<std::unique_ptr<platform::Form>(data::Module1&)>;
    // Registers a screen; `modal` tells how the game itself shows it
    // (modal dialogs such as the settings), which show() follows.
    void addscreen(const std::string& name, Factory factory, bool modal = false);
    bool modal(const std::string& name) const;
    // The screens in the order they were registered.
    const std::vector<std::string>& screens() const { return screens_; }

    // The start of the game: the title screen as start-up window.  Runs on the
    // program's thread, as an event.
    void start();
    // Shows a screen as the game shows it, running its load (modal dialogs
    // modally: returns when the dialog closes).
    void show(const std::string& name);

    // --- the state dump ---
    // A part of the dump that a screen writes about itself: while a form named
    // `form` is open, dump() calls fn with that form and the member `key` of
    // the dump (null until fn fills it).  The battle screen writes its battle
    // state under "battle".
    using FormDump = std::function<void(platform::Form& form, json::Value& out)>;
    void adddump(const std::string& key, const std::string& form, FormDump fn);
    // A part written whatever is open.
    using Dump = std::function<void(json::Value& out)>;
    void adddump(const std::string& key, Dump fn);

    // Every shared table under its own name, "forms" (the open windows'
    // names in the order they were loaded), "windows" (each open window's
    // controls and their state), then the registered parts.
    json::Value dump();

    // --- the driver's `set` ---
    // The writer of one cell of a screen's part (the battle screen's
    // "battle"): while a form named `form` is open, set("KEY.NAME", ...) calls
    // fn with that form, NAME, the indexes and the value; fn returns "" when
    // done, else why not.
    using FormSet = std::function<std::string(platform::Form& form, std::string_view name,
                                              const std::vector<long long>& indexes, std::string_view value)>;
    void addsetter(const std::string& key, const std::string& form, FormSet fn);
    // Writes one cell: a shared table's by its name (NAME), or a registered
    // part's field (KEY.NAME).  "" when done, else why not.
    std::string set(std::string_view name, const std::vector<long long>& indexes, std::string_view value);

private:
    struct Part {
        std::string key;
        std::string form;  // empty: always
        FormDump formdump;
        Dump dump;
    };

    std::unique_ptr<data::Module1> tables_;  // declared first: outlives every form
    platform::Application application_;
    std::vector<std::string> screens_;
    std::vector<std::string> modal_;
    std::vector<Part> parts_;
    struct Setter {
        std::string key;
        std::string form;
        FormSet fn;
    };
    std::vector<Setter> setters_;
};

// Registers every screen of the game (and the dump parts of those that have
// one) with the game.  The one place that knows all the screens.
void registerscreens(Game& game);

// The state of one open window as a dump value: its caption, the focused
// control, and under "controls" every control by its name (a control array as
// an array by index) with its kind, geometry, flags and texts.
json::Value windowstate(const platform::Form& form);

}  // namespace app
