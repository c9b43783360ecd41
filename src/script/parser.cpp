/*
 * Turns script text into Command values, one line at a time. parse numbers the lines and parseline
 * skips empty and comment lines, finds the first word in names and reads that command's operands
 * through a Reader, a cursor that only moves forward. A mismatch throws SyntaxError with the line
 * number, so a caller gets the whole script or nothing. Names are checked for spelling rules only;
 * whether a form, control or table exists is left to the code that runs the command.
 */
#include <charconv>
#include <utility>

#include "script/script.h"

namespace script {

namespace {

struct Name {
    const char* word;
    Op op;
};

// Read in both directions: parseline goes from word to Op and opname from Op to word. The match is
// exact, including case. A new command needs an entry here as well as a case in the switch of
// parseline.
constexpr Name names[] = {
    {"folder", Op::Folder},   {"seed", Op::Seed},   {"start", Op::Start},       {"show", Op::Show},
    {"set", Op::Set},         {"click", Op::Click}, {"dblclick", Op::DblClick}, {"press", Op::Press},
    {"release", Op::Release}, {"key", Op::Key},     {"type", Op::Type},         {"closebox", Op::CloseBox},
    {"wait", Op::Wait},       {"shot", Op::Shot},   {"dump", Op::Dump},         {"randomclicks", Op::RandomClicks},
};

bool blank(char c) { return c == ' ' || c == '\t'; }
// Compares ASCII ranges and ignores the locale, so a byte of a multi-byte UTF-8 character is no
// letter and ends an identifier.
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Reads a line left to right.
class Reader {
public:
    Reader(std::string_view s, int line) : s_(s), line_(line) {}

    [[noreturn]] void fail(const std::string& what) const { throw SyntaxError(line_, what); }

    bool atend() const { return p_ >= s_.size(); }
    void blanks() {
        while (!atend() && blank(s_[p_])) ++p_;
    }
    // At least one blank, then the next item.
    void separator(const char* what) {
        // Tests for the end twice: "seed" fails here, and "seed" followed only by blanks fails
        // after they are skipped. On return the cursor stands on the first character of the item.
        if (atend()) fail(std::string("missing ") + what);
        if (!blank(s_[p_])) fail(std::string("expected a blank before ") + what);
        blanks();
        if (atend()) fail(std::string("missing ") + what);
    }
    // Trailing blanks are allowed after the last operand, anything else is an error. Commands that
    // take free text use rest or raw instead, which consume the line.
    void end() {
        blanks();
        if (!atend()) fail("unexpected text: " + std::string(s_.substr(p_)));
    }
    bool peek(char c) const { return !atend() && s_[p_] == c; }

    std::string identifier(const char* what) {
        if (atend() || !letter(s_[p_])) fail(std::string("expected ") + what);
        std::size_t b = p_;
        while (!atend() && (letter(s_[p_]) || digit(s_[p_]))) ++p_;
        return std::string(s_.substr(b, p_ - b));
    }

    // Does not check for the end; callers use it only after peek has found a character.
    void skip() { ++p_; }

    // A decimal number, followed by a blank, the end, or one of `after`.
    unsigned long long number(const char* what, unsigned long long max, std::string_view after = {}) {
        // Only digits are collected, so a sign is refused as "expected", as is an empty number.
        std::size_t b = p_;
        while (!atend() && digit(s_[p_])) ++p_;
        if (b == p_) fail(std::string("expected ") + what + " (a whole number)");
        unsigned long long v = 0;
        // from_chars reports a value that does not fit 64 bits, so 18446744073709551616 is out of
        // range even where max is the largest 64-bit value.
        auto r = std::from_chars(s_.data() + b, s_.data() + p_, v);
        if (r.ec != std::errc() || v > max)
            fail(std::string(what) + " out of range: " + std::string(s_.substr(b, p_ - b)));
        // Keeps "12x" from being read as 12. With ")" in after, "3)" gives 3 and leaves the
        // bracket for the caller to check.
        if (!atend() && !blank(s_[p_]) && after.find(s_[p_]) == std::string_view::npos)
            fail(std::string("expected ") + what + " (a whole number)");
        return v;
    }

    // Everything up to the end of the line, without trailing blanks.
    std::string rest(const char* what) {
        // Blanks inside the text stay, so a file name may contain them without quotes.
        std::string_view r = s_.substr(p_);
        while (!r.empty() && blank(r.back())) r.remove_suffix(1);
        if (r.empty()) fail(std::string("missing ") + what);
        p_ = s_.size();
        return std::string(r);
    }

    // Everything up to the end of the line as it stands.
    std::string_view raw() {
        // Unlike rest, this keeps leading and trailing blanks, which count as typed characters.
        std::string_view r = s_.substr(p_);
        p_ = s_.size();
        return r;
    }

    // FORM[.CONTROL[(I)]]
    Target target(bool needcontrol) {
        // For "Main.Btn(3)" this gives form Main, control Btn and index 3. Without brackets the
        // index keeps its default. No blanks are allowed inside the name.
        Target t;
        t.form = identifier("a form name");
        if (peek('.')) {
            ++p_;
            t.control = identifier("a control name after '.'");
            if (peek('(')) {
                ++p_;
                t.index = static_cast<int>(number("an index", 32767, ")"));
                if (!peek(')')) fail("expected ')' after the index");
                ++p_;
            }
        } else if (peek('(')) {
            fail("an index needs a control: FORM.CONTROL(I)");
        }
        if (needcontrol && t.control.empty()) fail("expected FORM.CONTROL");
        // Refuses leftovers such as the x in "Main.Btn(3)x". The cursor stops at the end or on a
        // blank, which the separator call or the type command relies on.
        if (!atend() && !blank(s_[p_])) fail("bad name: expected FORM[.CONTROL[(I)]]");
        return t;
    }

private:
    // Only a view: the line's storage must outlive the Reader.
    std::string_view s_;
    std::size_t p_ = 0;
    int line_;
};

// The characters typed: \b Backspace, \r Enter, \t Tab, \s blank, \\ backslash.
std::string unescape(const Reader& r, std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // This check keeps the ++i below inside the text. The Reader is passed in only so that
        // errors carry its line number.
        if (i + 1 >= s.size()) r.fail("'\\' at the end of the text");
        switch (s[++i]) {
            case 'b': out += '\b'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 's': out += ' '; break;
            case '\\': out += '\\'; break;
            default: r.fail(std::string("unknown escape \\") + s[i]);
        }
    }
    return out;
}

}  // namespace

std::string Target::text() const {
    std::string s = form;
    if (!control.empty()) s += "." + control;
    if (index >= 0) s += "(" + std::to_string(index) + ")";
    return s;
}

// The result points to a string literal, so it stays valid and needs no freeing. A value without
// an entry gives "?".
const char* opname(Op op) {
    for (const Name& n : names)
        if (n.op == op) return n.word;
    return "?";
}

std::optional<Command> parseline(std::string_view line, int lineno) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::size_t b = 0;
    while (b < line.size() && blank(line[b])) ++b;
    line.remove_prefix(b);
    // A '#' starts a comment only as the first character after the indent. In "start # now" it is
    // unexpected text, and in "folder a#b" it belongs to the name.
    if (line.empty() || line[0] == '#') return std::nullopt;

    Reader r(line, lineno);
    Command c;
    c.line = lineno;
    // Trailing blanks are cut from the copy used in messages and history only. The Reader still
    // sees them, because type sends them to the control.
    std::string_view src = line;
    while (!src.empty() && blank(src.back())) src.remove_suffix(1);
    c.source = std::string(src);

    std::string word = r.identifier("a command");
    bool known = false;
    for (const Name& n : names)
        if (word == n.word) {
            c.op = n.op;
            known = true;
        }
    if (!known) r.fail("unknown command: " + word);

    switch (c.op) {
        case Op::Folder:
            r.separator("the folder");
            c.text = r.rest("the folder");
            break;
        case Op::Seed:
            r.separator("the seed");
            c.number = r.number("the seed", ~0ULL);
            r.end();
            break;
        case Op::Start: r.end(); break;
        case Op::Show:
            r.separator("the form");
            c.target = r.target(false);
            if (!c.target.control.empty()) r.fail("show takes a form, not a control");
            r.end();
            break;
        case Op::CloseBox:
            r.separator("the form");
            c.target = r.target(false);
            if (!c.target.control.empty()) r.fail("closebox takes a form, not a control");
            r.end();
            break;
        case Op::Set:
            r.separator("the table");
            // "set Tbl.Field(2,5) 7" gives the name "Tbl.Field", the indexes 2 and 5 and the text
            // "7". The field comes before the brackets, and blanks inside them are refused.
            c.name = r.identifier("a table name");
            if (r.peek('.')) {
                r.skip();
                c.name += "." + r.identifier("a field name after '.'");
            }
            if (r.peek('(')) {
                r.skip();
                for (;;) {
                    c.indexes.push_back(static_cast<long long>(r.number("an index", 32767, ",)")));
                    if (r.peek(')')) break;
                    if (!r.peek(',')) r.fail("expected ',' or ')' after an index");
                    r.skip();
                }
                r.skip();
                // Counted after the closing bracket, so a list that is both too long and malformed
                // reports the malformed part first.
                if (c.indexes.size() > 3) r.fail("at most three indexes");
            }
            r.separator("the value");
            c.text = r.rest("the value");
            break;
        case Op::Click:
            r.separator("the target");
            c.target = r.target(false);
            r.end();
            break;
        case Op::DblClick:
        case Op::Press:
            r.separator("the target");
            // A bare form is refused here, while click accepts one and then means the form's
            // background.
            c.target = r.target(true);
            r.end();
            break;
        case Op::Release: r.end(); break;
        case Op::Key:
            r.separator("the target");
            c.target = r.target(false);
            r.separator("the key code");
            c.number = r.number("the key code", 65535);
            r.blanks();
            // The shift state is optional and keeps its default when left out: "key Main.Box 13 1"
            // gives number 13 and shift 1.
            if (!r.atend()) c.shift = static_cast<int>(r.number("the shift state", 7));
            r.end();
            break;
        case Op::Type: {
            r.separator("the target");
            c.target = r.target(true);
            // target has made sure that the next character, if there is one, is a blank, so
            // removing one character is valid. Further blanks are typed: two blanks before 7 send
            // a blank and then 7.
            if (r.atend()) r.fail("missing the text");
            std::string_view t = r.raw();
            t.remove_prefix(1);  // the one blank after the target
            if (t.empty()) r.fail("missing the text");
            c.text = unescape(r, t);
            break;
        }
        case Op::Wait:
            r.separator("the time");
            // The upper limit is 24 hours in milliseconds for one wait; longer times need several
            // lines.
            c.number = r.number("the time in ms", 86400000ULL);
            r.end();
            break;
        case Op::Shot:
            r.separator("the form");
            c.target = r.target(false);
            if (!c.target.control.empty()) r.fail("shot takes a form, not a control");
            r.separator("the file");
            c.text = r.rest("the file");
            break;
        case Op::Dump:
            r.separator("the file");
            c.text = r.rest("the file");
            break;
        case Op::RandomClicks:
            r.separator("the number of actions");
            c.number = r.number("the number of actions", 100000000ULL);
            r.separator("the seed");
            c.seed = r.number("the seed", ~0ULL);
            r.blanks();
            // The file is optional; without it text stays empty.
            if (!r.atend()) c.text = r.rest("the file");
            break;
    }
    return c;
}

std::vector<Command> parse(std::istream& in) {
    std::vector<Command> out;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so numbers in messages match the file, starting from 1.
        // getline removes the line feed and parseline a carriage return left before it, so both
        // line endings work.
        ++n;
        if (auto c = parseline(line, n)) out.push_back(std::move(*c));
    }
    return out;
}

}  // namespace script
