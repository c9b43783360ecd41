// The battle message queue: a script of lines that a fight, an ability or a
// start-of-turn effect writes in full and the clock then plays one line per
// step.  A script runs from line 0 to its first empty line.
//
// Lines of a script:
//   "soundNN"                 play sound NN (two digits)
//   "ani(KKK,S,VVVV)"         an animation (15 characters)
//   "flash-red S", "flash-white S"   flash the participant of side S (0 or 1)
//   "backflash-yellow"        the background turns yellow until the next text
//   "WT10"                    a pause of one step
//   any other non-empty text  shown in the message box
//   ""                        the end of the script
// A text line never begins with "sound" or "ani" and never equals a command.
#pragma once

#include <string>
#include <string_view>

#include "battle/rules/state.h"
#include "runtime/text.h"

namespace battle {

// The last line a script may use; line 99 always stays the end line.
inline constexpr int msglast = 98;

inline constexpr const char* pauseline = "WT10";
inline constexpr const char* backflashline = "backflash-yellow";

// Clears lines 0..last (99 for fights and abilities, 49 for start-of-turn
// effects) and sets msgpos to 0, ready to write a new script.
inline void clearmsglines(BattleState& b, int last = 99) {
    for (int n = 0; n <= last; ++n) b.msglines(n).clear();
    b.msgpos = 0;
}

// Writes a line at msgpos and moves msgpos on.  A script is at most 99 lines:
// a line past them is not written, so the script keeps its end line.
inline void queueline(BattleState& b, std::string_view text) {
    if (b.msgpos > msglast) return;
    b.msglines(b.msgpos).assign(text);  // into the line's own buffer
    b.msgpos += 1;
}

// "sound" and the number in two digits: soundline(2) is "sound02".
inline std::string soundline(int number) {
    std::string d = rt::CStr(number);
    if (d.size() < 2) d.insert(0, 2 - d.size(), '0');
    return "sound" + d;
}

// "flash-red" & Str(side): "flash-red 0".
inline std::string flashred(int side) { return "flash-red" + rt::Str(side); }
// "flash-white" & Str(side): "flash-white 1".
inline std::string flashwhite(int side) { return "flash-white" + rt::Str(side); }

}  // namespace battle
