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

#include <charconv>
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
    std::string& line = b.msglines(b.msgpos);  // into the line's own buffer
    const char* at = text.data();
    if (at >= line.data() && at <= line.data() + line.size()) {
        line.assign(text);  // a text out of the line itself
    } else {
        line.clear();
        line.append(text);
    }
    b.msgpos += 1;
}

// A line made of pieces (texts, and numbers as Str writes them), written
// straight into the line's own buffer: queueline(b, Str(d), "ポイントのダメージ")
// without the joined copy.  The same line as queueline(b, joined text).
struct StrNum {
    long long value;  // written as rt::Str: a blank before a number that is not negative
};
namespace msgpiece {
inline void put(std::string& line, std::string_view text) { line.append(text); }
inline void put(std::string& line, StrNum n) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, n.value).ptr;
    if (n.value >= 0) line.push_back(' ');
    line.append(digits, end);
}
}  // namespace msgpiece
template <class P1, class P2, class... P>
void queueline(BattleState& b, const P1& first, const P2& second, const P&... rest) {
    if (b.msgpos > msglast) return;
    std::string& line = b.msglines(b.msgpos);
    line.clear();
    msgpiece::put(line, first);
    msgpiece::put(line, second);
    (msgpiece::put(line, rest), ...);
    b.msgpos += 1;
}

// "sound" and the number in two digits: soundline(2) is "sound02".
inline std::string soundline(int number) {
    if (number >= 0 && number <= 99) {
        std::string d = "sound00";
        d[5] = static_cast<char>('0' + number / 10);
        d[6] = static_cast<char>('0' + number % 10);
        return d;
    }
    std::string d = rt::CStr(number);
    if (d.size() < 2) d.insert(0, 2 - d.size(), '0');
    return "sound" + d;
}

// "flash-red" & Str(side): "flash-red 0".
inline std::string flashred(int side) {
    if (side == 0) return "flash-red 0";
    if (side == 1) return "flash-red 1";
    return "flash-red" + rt::Str(side);
}
// "flash-white" & Str(side): "flash-white 1".
inline std::string flashwhite(int side) {
    if (side == 0) return "flash-white 0";
    if (side == 1) return "flash-white 1";
    return "flash-white" + rt::Str(side);
}

}  // namespace battle
