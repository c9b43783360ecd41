/*
 * Turns JSON values into indented text and reads such text back. Writing recurses through the
 * value, appending to one string, and repairs invalid UTF-8 on the way. Reading is a recursive
 * descent over a view of the text with a single forward position shared by all the parsing steps.
 * The first error throws and abandons the whole parse, so a caller gets either a complete value or
 * an exception.
 */
#include "app/json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace json {

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when it is not valid.
std::size_t utf8len(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    // Lead bytes 0xc0 and 0xc1 are left out because they could only encode values below 0x80,
    // which must take one byte. Bytes 0x80 to 0xbf are continuations and cannot start a sequence.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        cp = c & 0x07;
    } else return 0;
    if (i + n > s.size()) return 0;
    // Each continuation byte adds six bits: e2 82 ac starts with 0x2, becomes 0x82 and ends as
    // 0x20ac.
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    // Rejects values written with more bytes than they need, such as e0 80 80, and those past the
    // Unicode limit, such as f4 90 80 80, which decodes to 0x110000.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff))) return 0;
    // Surrogates are halves of UTF-16 pairs and are not valid characters in UTF-8.
    if (cp >= 0xd800 && cp <= 0xdfff) return 0;
    return n;
}

void writestring(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"') {
            out += "\\\"";
            ++i;
            continue;
        }
        if (c == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        if (c == '\n') {
            out += "\\n";
            ++i;
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            ++i;
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        std::size_t n = utf8len(s, i);
        if (n == 0) {
            // Replaces one byte and moves on by one, so the following byte is judged afresh. With
            // e2 82 before a quote, both bytes are replaced and the quote is still escaped
            // properly.
            out += "\xef\xbf\xbd";
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    out += '"';
}

void writenumber(std::string& out, double d) {
    // JSON has no infinity or NaN, so these come back as null, not as a number, when the text is
    // read.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // The bound is 2 to the 53rd, below which a double holds every integer exactly. It also keeps
    // the cast within the range of long long; larger whole numbers take the path below.
    if (d == std::floor(d) && std::fabs(d) < 9.007199254740992e15) {
        out += std::to_string(static_cast<long long>(d));
        return;
    }
    char buf[32];
    // Seventeen significant digits are enough to read the same double back, at the price of forms
    // such as 0.10000000000000001 for 0.1.
    std::snprintf(buf, sizeof buf, "%.17g", d);
    out += buf;
}

bool allscalar(const Value& v) {
    for (const Value& i : v.items())
        if (!i.isscalar()) return false;
    return true;
}

void writevalue(std::string& out, const Value& v, int indent) {
    auto newline = [&](int n) {
        out += '\n';
        out.append(static_cast<std::size_t>(n) * 2, ' ');
    };
    switch (v.kind()) {
        case Value::Kind::Null: out += "null"; break;
        case Value::Kind::Bool: out += v.boolean() ? "true" : "false"; break;
        case Value::Kind::Number: writenumber(out, v.number()); break;
        case Value::Kind::String: writestring(out, v.string()); break;
        case Value::Kind::Array:
            if (v.size() == 0) {
                out += "[]";
                break;
            }
            out += '[';
            // No line break is written on this path, so a row of numbers stays together; one
            // nested array or object among the elements sends the whole array to the other branch.
            if (allscalar(v)) {
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ", ";
                    writevalue(out, v[i], indent + 1);
                }
            } else {
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    newline(indent + 1);
                    writevalue(out, v[i], indent + 1);
                }
                newline(indent);
            }
            out += ']';
            break;
        case Value::Kind::Object:
            if (v.size() == 0) {
                out += "{}";
                break;
            }
            out += '{';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i) out += ',';
                newline(indent + 1);
                writestring(out, v.keys()[i]);
                out += ": ";
                writevalue(out, v.items()[i], indent + 1);
            }
            newline(indent);
            out += '}';
            break;
    }
}

// Works through the text by recursive descent, with p_ as the offset of the next unread byte,
// never beyond the end. It holds only a view, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    Value document() {
        Value v = value(0);
        blanks();
        // Without this check, "1 2" would be read as 1; instead it fails at offset 2.
        if (p_ != t_.size()) fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error("json: " + what + " at offset " + std::to_string(p_));
    }
    void blanks() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r')) ++p_;
    }
    bool eat(char c) {
        // Blanks are consumed even when the character does not match, so a caller that gets false
        // is already at the next token.
        blanks();
        if (p_ < t_.size() && t_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!eat(c)) fail(std::string("expected '") + c + "'");
    }
    bool word(std::string_view w) {
        // Looks only at the word's own length. In "truex" the x is left over, and the caller
        // rejects it as unexpected text.
        if (t_.substr(p_, w.size()) == w) {
            p_ += w.size();
            return true;
        }
        return false;
    }

    Value value(int depth) {
        // Each nested value costs a level of recursion, so this limit keeps deeply nested input
        // from exhausting the stack.
        if (depth > 200) fail("nesting too deep");
        blanks();
        if (p_ >= t_.size()) fail("unexpected end");
        char c = t_[p_];
        if (c == '{') {
            ++p_;
            Value v = Value::object();
            // The empty object is handled before the loop, which demands a member name on each
            // round; a trailing comma therefore fails.
            if (eat('}')) return v;
            do {
                blanks();
                if (p_ >= t_.size() || t_[p_] != '"') fail("expected a member name");
                std::string key = string();
                expect(':');
                // A repeated name finds the existing member, so the last value wins but keeps the
                // first one's position.
                v[key] = value(depth + 1);
            } while (eat(','));
            expect('}');
            return v;
        }
        if (c == '[') {
            ++p_;
            Value v = Value::array();
            if (eat(']')) return v;
            do v.push(value(depth + 1));
            while (eat(','));
            expect(']');
            return v;
        }
        if (c == '"') return Value(string());
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        if (word("null")) return Value();
        // Whatever matched nothing above lands here, so an unknown character is reported by
        // number() as a bad value.
        return number();
    }

    Value number() {
        std::size_t start = p_;
        if (p_ < t_.size() && t_[p_] == '-') ++p_;
        auto digits = [&] {
            std::size_t s = p_;
            while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9') ++p_;
            return p_ - s;
        };
        // At least one digit is required here, after a point and in an exponent, so "-", "1." and
        // "2e" all fail.
        if (digits() == 0) fail("bad value");
        if (p_ < t_.size() && t_[p_] == '.') {
            ++p_;
            if (digits() == 0) fail("bad number");
        }
        if (p_ < t_.size() && (t_[p_] == 'e' || t_[p_] == 'E')) {
            ++p_;
            if (p_ < t_.size() && (t_[p_] == '+' || t_[p_] == '-')) ++p_;
            if (digits() == 0) fail("bad number");
        }
        // strtod needs a terminated string, which a view does not promise, hence the copy.
        std::string s(t_.substr(start, p_ - start));
        return Value(std::strtod(s.c_str(), nullptr));
    }

    unsigned hex4() {
        if (p_ + 4 > t_.size()) fail("bad \\u escape");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t_[p_++];
            // Each digit shifts the earlier ones up four bits: "00e9" gives 0xe9.
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else fail("bad \\u escape");
        }
        return v;
    }

    // Appends the shortest encoding of cp: 0xe9 becomes c3 a9. Surrogates must be dealt with
    // before the call, as string() does.
    static void utf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    std::string string() {
        ++p_;  // the opening quote
        std::string out;
        for (;;) {
            if (p_ >= t_.size()) fail("unterminated text");
            char c = t_[p_++];
            if (c == '"') return out;
            // The cast matters where char is signed: without it, bytes of 0x80 and above would be
            // negative and be refused as control characters. They are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in text");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= t_.size()) fail("unterminated text");
            char e = t_[p_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = hex4();
                    if (cp >= 0xd800 && cp <= 0xdbff) {
                        if (!word("\\u")) fail("lone surrogate");
                        uint32_t lo = hex4();
                        if (lo < 0xdc00 || lo > 0xdfff) fail("lone surrogate");
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (lo - 0xdc00);
                    } else if (cp >= 0xdc00 && cp <= 0xdfff) {
                        fail("lone surrogate");
                    }
                    utf8(out, cp);
                    break;
                }
                default: fail("bad escape");
            }
        }
    }

    std::string_view t_;
    std::size_t p_ = 0;
};

}  // namespace

std::string write(const Value& v) {
    std::string out;
    writevalue(out, v, 0);
    out += '\n';
    return out;
}

Value parse(std::string_view text) { return Parser(text).document(); }

}  // namespace json
