// The script driver: the real program on the headless backend, played by the
// commands of a script (script.h).
//
// It prints one line per command that could not be carried out,
//   line N: COMMAND: why
// (a hidden or disabled control "takes nothing"), and when the program stops,
//   stopped: NUMBER MESSAGE     (a run-time error; exit status 3)
//   stopped: silent             (the program's silent stop; exit status 4)
// It exits 0 when the script ran to its end (the failed commands included);
// a strict driver (setstrict, brimlock-script --strict) exits 5 instead when
// any command failed, so that a script that drifts from the screens cannot
// pass unnoticed.  A stop's status comes first.
//
// Nothing runs until the script says: `start` starts the game as the real
// program does (the title screen), `show FORM` opens a screen directly.  The
// program folder is `folder DIR`, or else a fresh temporary copy of the
// default folder (build/game) without the save files usecard.dat and deck.dat
// (so a game played there changes no script's run), removed at the end.
//
// `randomclicks N SEED [FILE]` takes N actions chosen by its own generator
// (from SEED) among what the shown windows take as a player gives it: a click
// on a visible, enabled control with a click handler (or a double-click, a key
// or typed digits where the control has a handler for them) or on a window's
// background, and now and then a wait of some virtual time so the clocks run.
// Clicks on captions (the commands) weigh more, so phases and prompts move on.
// Each action is one script line; FILE receives every command the run has
// carried out so far (an earlier random run as its own line, without its
// log, which takes the same actions again) and then the actions, one a line
// as each is taken, so the file replays the run up to a failure
// (brimlock-script FILE).  Of a run longer than ten thousand commands only
// the last ten thousand are kept for FILE (a comment line says how many were
// left out), so that the driver's memory stays flat however long it runs.
// It fails (a driver line; the rest of the actions are not taken) on
//   - a stop of the program (then the stop line and its exit status as above),
//   - an end of the program (no control ends it),
//   - a hang: no control takes input and the dump has not changed for two
//     minutes of the clock,
//   - no progress: for thirty minutes of the clock neither the open windows,
//     the menu's mode, nor the battle's turn, mode, clock state or end changed,
//   - an action that has not returned after a minute of real time (the
//     program loops): the line is printed and the driver exits 6 at once.
//
// The dump: every shared table under its own name, "forms" (open windows),
// "windows" (their controls' state), the parts the screens register (such as
// "battle"), "media" (the media commands given, in order: form, control,
// index, command, file, time; the last thousand of them), "mediacount" (how
// many were given in all) and "clock" (the virtual clock in ms).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "script/script.h"

namespace platform {
class Headless;
}

namespace script {

class Driver {
public:
    // defaultfolder: copied for a script that sets no folder.  setup: called
    // with the game before anything runs (tests register extra screens).
    Driver(std::ostream& out, std::filesystem::path defaultfolder, std::function<void(app::Game&)> setup = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the commands; returns the exit status (0, 3, 4 or, strict, 5).
    int run(const std::vector<Command>& commands);
    // Strict: a failed command makes the run's exit status 5.
    void setstrict(bool on) { strict_ = on; }

    app::Game& game() { return *game_; }

private:
    // One command; false when the program has stopped.
    bool execute(const Command& c);
    void fail(const Command& c, const std::string& why);
    // The program's thread runs (after start/show, before the end).
    bool needprogram(const Command& c);
    bool preparefolder(const Command& c);
    bool launch(const Command& c, std::function<void()> first);
    platform::Form* findform(const Command& c);
    platform::Control* findcontrol(const Command& c);
    std::string refusal(const platform::Control& c);
    bool writefile(const Command& c, const std::string& text);
    // Prints the stop line when the program has stopped; its exit status.
    int stopstatus();
    bool randomclicks(const Command& c);

    std::ostream& out_;
    std::filesystem::path defaultfolder_;
    std::filesystem::path folder_;      // the program folder once chosen
    std::filesystem::path tempfolder_;  // the copy to remove at the end
    platform::Headless* headless_ = nullptr;
    std::unique_ptr<app::Game> game_;
    bool started_ = false;
    bool strict_ = false;
    int failures_ = 0;  // commands that could not be carried out
    // The last HistoryKept lines carried out (a random run as its own line),
    // and how many were carried out in all.
    static constexpr std::size_t HistoryKept = 10000;
    void remember(const std::string& line);
    std::deque<std::string> history_;
    std::uint64_t historycount_ = 0;
};

// The default program folder of a driver: "game" beside its executable.
std::filesystem::path defaultgamefolder();

}  // namespace script
