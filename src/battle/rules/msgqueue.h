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
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/rules/battle.h"
#include "battle/rules/state.h"
#include "runtime/text.h"

namespace battle {

// The last line a script may use; line 99 always stays the end line.
inline constexpr int msglast = 98;

inline constexpr char pauseline[] = "WT10";
inline constexpr char backflashline[] = "backflash-yellow";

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
// A text that stays where it is while the computer decides: a literal, or a
// name in the game's tables (ask::cardname, ask::abilityname).
struct Lasting {
    std::string_view text;
};
namespace msgpiece {
inline void put(std::string& line, std::string_view text) { line.append(text); }
inline void put(std::string& line, Lasting text) { line.append(text.text); }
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

// The lines of a decision's trials, which nobody reads until the decision is
// over: while a QuietLines is in place (QuietLinesScope), a line made only of
// lasting texts and numbers is kept as its pieces, and written out as text
// when something reads it or when the scope ends.  Every other line is written
// as text at once.  What the lines hold when the scope ends is the same.
class QuietLines {
public:
    struct Piece {
        const char* text;  // null: the number
        long long value;   // the text's length, or the number
    };
    QuietLines() { std::memset(count_, notheld, sizeof count_); }
    // The line is kept as pieces (otherwise msglines holds it).
    bool held(int n) const { return count_[n] != notheld; }
    // Line n is now msglines(n).
    void forget(int n) { count_[n] = notheld; }
    // Line n is the pieces (k of them) written into piece(n).
    Piece* hold(int n, int k) {
        const unsigned line = static_cast<unsigned>(n);  // 0..99
        count_[line] = static_cast<std::uint8_t>(k);
        return pieces_[line];
    }
    // Lines 0..last are empty.
    void clear(int last) {
        if (last == 99) {
            rt::zerobytes<sizeof count_>(count_);
            return;
        }
        for (int n = 0; n <= last; ++n) hold(n, 0);
    }
    // Writes line n out as text if it is kept as pieces.
    void writeout(BattleState& b, int n) {
        if (!held(n)) return;
        std::string& line = b.msglines(n);
        line.clear();
        for (int k = 0; k < count_[n]; ++k) {
            const Piece& p = pieces_[n][k];
            if (p.text) msgpiece::put(line, std::string_view(p.text, static_cast<std::size_t>(p.value)));
            else msgpiece::put(line, StrNum{p.value});
        }
        forget(n);
    }
    void writeall(BattleState& b) {
        for (int n = 0; n <= 99; ++n) writeout(b, n);
    }

private:
    // Each line's count of pieces, or notheld where msglines holds the line
    // (a kept line has at most 3 pieces).
    static constexpr std::uint8_t notheld = 0xff;
    std::uint8_t count_[100];
    Piece pieces_[100][3] = {};
};

// Keeps the lines quiet for its lifetime (the QuietLines in place before it,
// if any, is kept); at its end every line is written out.
class QuietLinesScope {
public:
    explicit QuietLinesScope(Battle& b) : b_(b), before_(b.quietlines) {
        if (!before_) b.quietlines = &lines_.emplace();
    }
    ~QuietLinesScope() {
        if (before_) return;
        lines_->writeall(b_);
        b_.quietlines = nullptr;
    }
    QuietLinesScope(const QuietLinesScope&) = delete;
    QuietLinesScope& operator=(const QuietLinesScope&) = delete;

private:
    Battle& b_;
    QuietLines* before_;
    std::optional<QuietLines> lines_;
};

namespace msgpiece {
template <class T>
inline constexpr bool lasting = std::is_same_v<T, Lasting> || std::is_same_v<T, StrNum>;
template <std::size_t N>
inline constexpr bool lasting<char[N]> = true;
inline QuietLines::Piece piece(Lasting t) { return {t.text.data(), static_cast<long long>(t.text.size())}; }
inline QuietLines::Piece piece(StrNum n) { return {nullptr, n.value}; }
// A literal (no character 0 inside it).
template <std::size_t N>
QuietLines::Piece piece(const char (&t)[N]) {
    return {t, static_cast<long long>(N - 1)};
}
}  // namespace msgpiece

// The battle's writers and readers of its lines, which keep them quiet while
// a QuietLines is in place.
inline void clearmsglines(Battle& b, int last = 99) {
    if (b.quietlines) [[likely]] {
        b.quietlines->clear(last);
        b.msgpos = 0;
        return;
    }
    clearmsglines(static_cast<BattleState&>(b), last);
}
inline void queueline(Battle& b, std::string_view text) {
    if (b.quietlines && b.msgpos <= msglast) b.quietlines->forget(b.msgpos);
    queueline(static_cast<BattleState&>(b), text);
}
namespace msgpiece {
// A line of pieces that a QuietLines keeps as they are.
template <class P1, class... P>
inline constexpr bool quiet = sizeof...(P) <= 2 && lasting<P1> && (lasting<P> && ...);
// Line at of q is the pieces (a quiet line).
template <class P1, class... P>
[[gnu::always_inline]] inline void hold(QuietLines& q, int at, const P1& first, const P&... rest) {
    QuietLines::Piece* to = q.hold(at, 1 + static_cast<int>(sizeof...(P)));
    *to++ = piece(first);
    ((*to++ = piece(rest)), ...);
}
// The line written as text at msgpos.
template <class P1, class... P>
[[gnu::always_inline]] inline void write(BattleState& b, const P1& first, const P&... rest) {
    if constexpr (sizeof...(P) == 0) {
        if constexpr (std::is_same_v<P1, Lasting>) queueline(b, first.text);
        else queueline(b, std::string_view(first));
    } else {
        queueline(b, first, rest...);
    }
}
}  // namespace msgpiece
template <class P1, class... P>
[[gnu::always_inline]] inline void queueline(Battle& b, const P1& first, const P&... rest) {
    const int at = b.msgpos;  // read once: the line's pieces are written elsewhere
    if (at > msglast) return;
    if (b.quietlines) [[likely]] {
        if constexpr (msgpiece::quiet<P1, P...>) {
            msgpiece::hold(*b.quietlines, at, first, rest...);
            b.msgpos = at + 1;
            return;
        }
        b.quietlines->forget(b.msgpos);
    }
    msgpiece::write(static_cast<BattleState&>(b), first, rest...);
}

// Line n written as text (a writer that puts it in place itself).
inline void setline(Battle& b, int n, std::string_view text) {
    if (b.quietlines) b.quietlines->forget(n);
    b.msglines(n) = text;
}
// Line n as text.
inline const std::string& lineat(Battle& b, int n) {
    if (b.quietlines) b.quietlines->writeout(b, n);
    return b.msglines(n);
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

// soundline(N) as a literal, for a sound named where the line is written.
template <int N>
requires(N >= 0 && N <= 99) inline constexpr char soundtext[8] = {
    's', 'o', 'u', 'n', 'd', static_cast<char>('0' + N / 10), static_cast<char>('0' + N % 10), '\0'};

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

// queueline(b, flashred(side)) and queueline(b, flashwhite(side)), the
// lines of the two sides written as literals.
[[gnu::always_inline]] inline void queueflashred(Battle& b, int side) {
    if (side == 0) queueline(b, "flash-red 0");
    else if (side == 1) queueline(b, "flash-red 1");
    else queueline(b, flashred(side));
}
[[gnu::always_inline]] inline void queueflashwhite(Battle& b, int side) {
    if (side == 0) queueline(b, "flash-white 0");
    else if (side == 1) queueline(b, "flash-white 1");
    else queueline(b, flashwhite(side));
}

// Lines that a routine queues one after another while nothing else queues
// or reads one: the write position is read once and written back by end(),
// and whether the lines are quiet is known for the whole run (withlines
// picks the run).  Each line(...) is queueline(b, ...).  (No destructor: the
// run stays in registers.)
template <bool Quiet>
class LineRun {
public:
    explicit LineRun(Battle& b) : b_(b), quiet_(b.quietlines), at_(b.msgpos) {}
    LineRun(const LineRun&) = delete;
    LineRun& operator=(const LineRun&) = delete;
    // The run's lines are queued: msgpos follows them.
    void end() { b_.msgpos = at_; }

    template <class P1, class... P>
    [[gnu::always_inline]] void line(const P1& first, const P&... rest) {
        if (at_ > msglast) return;
        if constexpr (Quiet) {
            if constexpr (msgpiece::quiet<P1, P...>) {
                msgpiece::hold(*quiet_, at_, first, rest...);
                at_ += 1;
                return;
            }
            quiet_->forget(at_);
        }
        b_.msgpos = at_;
        msgpiece::write(static_cast<BattleState&>(b_), first, rest...);
        at_ = b_.msgpos;
    }
    // queueflashred and queueflashwhite.
    [[gnu::always_inline]] void flashred(int side) {
        if (side == 0) line("flash-red 0");
        else if (side == 1) line("flash-red 1");
        else line(battle::flashred(side));
    }
    [[gnu::always_inline]] void flashwhite(int side) {
        if (side == 0) line("flash-white 0");
        else if (side == 1) line("flash-white 1");
        else line(battle::flashwhite(side));
    }

private:
    Battle& b_;
    QuietLines* quiet_;  // in place while Quiet
    int at_;
};

// Calls f(run) with the run of lines the battle's lines take (quiet while a
// QuietLines is in place), and ends the run.
template <class F>
[[gnu::always_inline]] inline void withlines(Battle& b, F&& f) {
    if (b.quietlines) [[likely]] {
        LineRun<true> run(b);
        f(run);
        run.end();
    } else {
        LineRun<false> run(b);
        f(run);
        run.end();
    }
}

}  // namespace battle
