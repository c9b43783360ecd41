// The language of brimlock-script: one command a line, blank lines and lines
// starting with '#' ignored.
//
//   folder DIR                      program folder (before the first screen)
//   seed N                          fixes the random generator
//   start                           starts the game as the real program does
//   show FORM                       shows a window as the game would (tests)
//   set NAME[(I[,J])] VALUE         writes one cell of a shared table (tests)
//   set battle.NAME[(I[,J])] VALUE  one cell of the battle state, named as the
//                                   dump names it (while the battle screen is
//                                   open; the screen shows it at its next redraw)
//   click FORM[.CONTROL[(I)]]       a click on a control, or on the window
//   dblclick FORM.CONTROL[(I)]      a double-click (after its click)
//   press FORM.CONTROL[(I)]         the mouse goes down on the control's centre
//                                   and stays down (a button looks pressed)
//   release                         the held mouse comes up where it went down:
//                                   the click of the pressed control
//   key FORM.CONTROL[(I)] CODE [SHIFT]   KeyDown to that control
//   key FORM CODE [SHIFT]           a key on the window, as the keyboard gives
//                                   it: to the control that has the focus, or
//                                   to the window when none has
//   type FORM.CONTROL[(I)] TEXT     one KeyPress per character of TEXT
//   closebox FORM                   the window's close box
//   wait MS                         advances the virtual clock
//   shot FORM FILE.png              screenshot of one window
//   dump FILE.json                  the program's state as JSON
//   randomclicks N SEED [FILE]      N random actions on the shown windows' live
//                                   controls (driver.h), their log as a script
//                                   in FILE
//
// TEXT runs to the end of the line; in it \b is Backspace, \r Enter, \t Tab,
// \s a blank and \\ a backslash.  DIR, FILE and VALUE run to the end of the
// line too (a text VALUE as it stands).
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class Op {
    Folder,
    Seed,
    Start,
    Show,
    Set,
    Click,
    DblClick,
    Press,
    Release,
    Key,
    Type,
    CloseBox,
    Wait,
    Shot,
    Dump,
    RandomClicks
};

// FORM, FORM.CONTROL or FORM.CONTROL(I).
struct Target {
    std::string form;
    std::string control;  // empty: the window itself
    int index = -1;       // -1: not indexed
    std::string text() const;
    bool operator==(const Target&) const = default;
};

struct Command {
    Op op = Op::Start;
    int line = 0;
    std::string source;              // the line as written, without surrounding blanks
    Target target;                   // show, click, dblclick, press, key, type, closebox, shot
    std::string text;                // folder: DIR; type: the characters; shot, dump, randomclicks: FILE;
                                     // set: VALUE
    std::string name;                // set: NAME or PART.NAME
    std::vector<long long> indexes;  // set: the indexes
    unsigned long long number = 0;   // seed: N; wait: MS; key: CODE; randomclicks: N
    unsigned long long seed = 0;     // randomclicks: SEED
    int shift = 0;                   // key: SHIFT
};

class SyntaxError : public std::runtime_error {
public:
    SyntaxError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// One line: nothing for a blank or comment line; throws SyntaxError.
std::optional<Command> parseline(std::string_view line, int lineno);
// A whole script; throws SyntaxError at the first bad line.
std::vector<Command> parse(std::istream& in);

// The name of a command as written in a script.
const char* opname(Op op);

}  // namespace script
