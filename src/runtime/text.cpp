/*
 * Provides the number and string functions of the game's language on UTF-8 strings, and the
 * conversion to and from code page 932. Numbers pass from text through Val() to a double, then
 * through Round() or Int() to an integer, with error 6 raised when the range is left. The string
 * functions count characters, not bytes, by finding UTF-8 start bytes. Decoding from code page 932
 * first tries tables filled on demand and falls back to a whole-text iconv run, while encoding
 * uses iconv directly. The conversion state is kept per thread, so no lock is needed.
 */
#include "runtime/text.h"

#include <iconv.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "runtime/cells.h"
#include "runtime/errors.h"

namespace rt {

// The space stands where a minus sign would: 5 gives " 5" and -5 gives "-5".
std::string Str(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string CStr(long long n) { return std::to_string(n); }

// Reads the longest numeric beginning and ignores the rest, so "12abc" gives 12 and a text without
// leading digits gives 0. The accepted part is rebuilt in num in a form from_chars understands,
// with a d exponent turned into e: "1.5d2x" becomes "1.5e2", which is 150.
double Val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') num += '-';
        ++i;
    }
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        num += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            num += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // An exponent counts only when it has digits of its own.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        std::size_t first = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp += s[j++];
        // For "3e+" no digit follows, so num stays "3" and the value is 3.
        if (j > first) num += exp;
    }
    double v = 0.0;
    const char* b = num.data();
    const char* e = b + num.size();
    if (*b == '-') ++b;  // from_chars takes no '+' and we handle the sign ourselves
    auto r = std::from_chars(b, e, v);
    // from_chars reports both extremes with this same code and leaves v untouched, so the
    // direction has to be worked out from the digits.
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large overflows, too small is zero.
        // The decimal order of the first significant digit tells which.
        std::size_t epos = num.find('e');
        std::string_view mant(b, static_cast<std::size_t>((epos == std::string::npos ? e : num.data() + epos) - b));
        // The power of ten of the leading digit, before the exponent is added. "1e400" has order 0
        // + 400 and raises the overflow; "0.001e-400" has order -3 - 400 = -403 and becomes 0.
        long long order = 0;
        std::size_t dot = mant.find('.');
        std::size_t intlen = dot == std::string_view::npos ? mant.size() : dot;
        std::size_t k = 0;
        while (k < intlen && mant[k] == '0') ++k;
        if (k < intlen) {
            order = static_cast<long long>(intlen - k) - 1;
        } else {
            std::size_t z = 0;
            for (std::size_t q = intlen + 1; q < mant.size() && mant[q] == '0'; ++q) ++z;
            order = -static_cast<long long>(z) - 1;
        }
        if (epos != std::string::npos) {
            long long ev = 0;
            bool neg = false;
            std::size_t q = epos + 1;
            if (q < num.size() && (num[q] == '-' || num[q] == '+')) neg = num[q++] == '-';
            // The cap keeps an exponent of very many digits from overflowing ev, and is still far
            // beyond the range of a double.
            for (; q < num.size(); ++q) ev = std::min(ev * 10 + (num[q] - '0'), 100000000LL);
            order += neg ? -ev : ev;
        }
        if (order > 0) raise(ErrOverflow);
        v = 0.0;
    }
    return num[0] == '-' ? -v : v;
}

long long Round(double x) {
    // The bound lies just below 2^63, about 9.22e18, so the cast to long long is always defined.
    // NaN and the infinities are stopped here too.
    if (!std::isfinite(x) || x >= 9.2e18 || x <= -9.2e18) raise(ErrOverflow);
    double f = std::floor(x);
    double d = x - f;
    long long r = static_cast<long long>(f);
    if (d > 0.5) return r + 1;
    if (d < 0.5) return r;
    return (r % 2 == 0) ? r : r + 1;
}

// Rounding comes before narrowing, so "32767.4" reaches narrow16 as 32767.
int ValI16(std::string_view s) { return narrow16(Round(Val(s))); }

// Goes down, not towards zero: -1.5 gives -2.
long long Int(double x) {
    if (!std::isfinite(x) || x >= 9.2e18 || x <= -9.2e18) raise(ErrOverflow);
    return static_cast<long long>(std::floor(x));
}

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool isstart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte offset of the character number k (0-based); s.size() when past the end.
std::size_t offsetof_char(std::string_view s, long long k) {
    // Scans from the front, counting k down at each start byte. In "aあb" character 2 is at offset
    // 4, because あ takes three bytes.
    std::size_t i = 0;
    while (i < s.size()) {
        if (isstart(s[i])) {
            if (k == 0) return i;
            --k;
        }
        ++i;
    }
    return s.size();
}

}  // namespace

long long Len(std::string_view s) {
    long long n = 0;
    for (char c : s)
        if (isstart(c)) ++n;
    return n;
}

// An n beyond the length returns the whole text, since the offset is then s.size().
std::string Left(std::string_view s, long long n) {
    if (n < 0) raise(ErrInvalidCall);
    return std::string(s.substr(0, offsetof_char(s, n)));
}

std::string Right(std::string_view s, long long n) {
    if (n < 0) raise(ErrInvalidCall);
    long long len = Len(s);
    // Needed because a negative index would never count down to 0 in offsetof_char, and the result
    // would be empty instead of the whole text.
    if (n >= len) return std::string(s);
    return std::string(s.substr(offsetof_char(s, len - n)));
}

// A start past the end gives an empty text, not an error.
std::string Mid(std::string_view s, long long start) {
    if (start < 1) raise(ErrInvalidCall);
    return std::string(s.substr(offsetof_char(s, start - 1)));
}

std::string Mid(std::string_view s, long long start, long long n) {
    if (start < 1 || n < 0) raise(ErrInvalidCall);
    std::size_t b = offsetof_char(s, start - 1);
    // The count is measured from the start character, so Mid("abcde", 2, 3) gives "bcd".
    std::string_view rest = s.substr(b);
    return std::string(rest.substr(0, offsetof_char(rest, n)));
}

namespace {

// Owns one iconv descriptor and converts whole texts with it, writing '?' for what cannot be
// converted. The descriptor carries state between calls, hence no copying and one object per
// thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // skipchar: how many input bytes an unconvertible character spans.
    template <class Skip>
    std::string run(std::string_view in, Skip skipchar) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) raise(ErrInvalidCall, "no CP932 conversion");
        // Returns the descriptor to its initial state, as an earlier run may have stopped in the
        // middle of a sequence.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 3 / 2 + 8);
        char* ip = const_cast<char*>(in.data());
        std::size_t il = in.size();
        char buf[1024];
        while (il > 0) {
            char* op = buf;
            std::size_t ol = sizeof buf;
            std::size_t r = iconv(cd_, &ip, &il, &op, &ol);
            out.append(buf, static_cast<std::size_t>(op - buf));
            if (r != static_cast<std::size_t>(-1)) continue;
            // Only the output buffer was full. Its bytes are already in out, so the loop goes on
            // with the buffer empty again.
            if (errno == E2BIG) continue;
            if (errno == EILSEQ) {
                out += '?';
                // skipchar must return at least 1 and at most il; 0 would repeat the same failure
                // endlessly.
                std::size_t n = skipchar(std::string_view(ip, il));
                ip += n;
                il -= n;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            } else {  // EINVAL: a sequence cut short at the end
                out += '?';
                break;
            }
        }
        // Collects bytes the converter may still hold back after the last character.
        char* op = buf;
        std::size_t ol = sizeof buf;
        iconv(cd_, nullptr, nullptr, &op, &ol);
        out.append(buf, static_cast<std::size_t>(op - buf));
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

namespace {

// What code page 932 makes of one character's bytes, learnt from the
// conversion itself the first time the bytes are met: the text of the data
// files is decoded a character at a time from what was learnt, without a
// conversion call per text.
struct Decoded {
    // A lead byte needs a second byte to mean anything; other marks behaviour the tables cannot
    // express and sends the whole text to the Converter.
    enum State : unsigned char { unknown, text, invalid, lead, other };
    State state = unknown;
    unsigned char size = 0;
    char utf8[4] = {};
};

class Decoder {
public:
    // The text in `out`; false when some bytes behave in a way the character
    // tables do not hold (the caller then converts the whole text itself).
    bool run(std::string_view in, std::string& out) {
        // At most four bytes a byte (a character's are at most four), and
        // room for the four a character's copy writes.
        out.resize(in.size() * 4 + 4);
        char* o = out.data();
        std::size_t i = 0;
        while (i < in.size()) {
            auto b = static_cast<unsigned char>(in[i]);
            const Decoded* d = &single(b);
            if (d->state == Decoded::lead) {
                if (i + 1 == in.size()) {  // a lead byte cut short at the end
                    *o++ = '?';
                    break;
                }
                d = &pair(b, static_cast<unsigned char>(in[i + 1]));
                if (d->state == Decoded::text) {
                    std::memcpy(o, d->utf8, sizeof d->utf8);
                    o += d->size;
                    i += 2;
                    continue;
                }
            }
            // After a failed pair, d is the pair's entry, not the lead byte's. If that is invalid,
            // only the lead byte becomes '?' and the second byte is read again as a character of
            // its own.
            if (d->state == Decoded::text) {
                std::memcpy(o, d->utf8, sizeof d->utf8);
                o += d->size;
            } else if (d->state == Decoded::invalid) {
                *o++ = '?';  // the conversion drops the first byte and goes on after it
            } else {
                return false;
            }
            ++i;
        }
        out.resize(std::size_t(o - out.data()));
        return true;
    }

private:
    const Decoded& single(unsigned char b) {
        Decoded& d = singles_[b];
        if (d.state == Decoded::unknown) {
            char bytes[1] = {static_cast<char>(b)};
            d = learn(bytes, 1);
        }
        return d;
    }
    const Decoded& pair(unsigned char b, unsigned char t) {
        // The 256 entries for a lead byte are allocated when it is first met, so unused lead bytes
        // cost one pointer each.
        auto& table = pairs_[b];
        if (!table) table = std::make_unique<std::array<Decoded, 256>>();
        Decoded& d = (*table)[t];
        if (d.state == Decoded::unknown) {
            char bytes[2] = {static_cast<char>(b), static_cast<char>(t)};
            d = learn(bytes, 2);
            if (d.state == Decoded::lead) d.state = Decoded::other;
        }
        return d;
    }
    // One character converted on its own.
    Decoded learn(char* bytes, std::size_t n) {
        Decoded d;
        d.state = Decoded::other;
        // Without a descriptor each byte is classed as other, so fromcp932 turns to the Converter,
        // which raises the error if it cannot open one either.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return d;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* ip = bytes;
        std::size_t il = n;
        char buf[16];
        char* op = buf;
        std::size_t ol = sizeof buf;
        std::size_t r = iconv(cd_, &ip, &il, &op, &ol);
        int e = errno;
        std::size_t made = static_cast<std::size_t>(op - buf);
        if (r != static_cast<std::size_t>(-1) && il == 0) {
            char* fp = op;
            std::size_t fl = static_cast<std::size_t>(buf + sizeof buf - op);
            // If the flush fails or yields more bytes, the output was not complete by itself and
            // cannot be stored as a fixed translation.
            if (iconv(cd_, nullptr, nullptr, &fp, &fl) == static_cast<std::size_t>(-1) || fp != op) return d;
            if (made > sizeof d.utf8) return d;
            d.state = Decoded::text;
            d.size = static_cast<unsigned char>(made);
            std::copy(buf, op, d.utf8);
        } else if (r == static_cast<std::size_t>(-1) && made == 0 && il == n) {
            // Both cases require that nothing was consumed or produced. Two bytes that are still
            // incomplete stay other.
            if (e == EILSEQ) d.state = Decoded::invalid;
            if (e == EINVAL && n == 1) d.state = Decoded::lead;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return d;
    }

    iconv_t cd_ = iconv_open("UTF-8", "CP932");
    std::array<Decoded, 256> singles_{};
    std::array<std::unique_ptr<std::array<Decoded, 256>>, 256> pairs_{};

public:
    Decoder() = default;
    ~Decoder() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

}  // namespace

namespace detail {

std::string fromcp932byconversion(std::string_view bytes) {
    static thread_local Converter c("UTF-8", "CP932");
    // Skips one byte per '?', the same step the Decoder takes for an invalid byte, so both ways
    // agree.
    return c.run(bytes, [](std::string_view) -> std::size_t { return 1; });
}

}  // namespace detail

std::string fromcp932(std::string_view bytes) {
    static thread_local Decoder d;
    std::string out;
    if (d.run(bytes, out)) return out;
    // Starts again from the first byte; what the Decoder had put in out is dropped.
    return detail::fromcp932byconversion(bytes);
}

std::string tocp932(std::string_view utf8) {
    static thread_local Converter c("CP932", "UTF-8");
    return c.run(utf8, [](std::string_view rest) -> std::size_t {
        // Passes over the whole UTF-8 character, so a three-byte character missing from code page
        // 932 becomes one '?' and not three.
        std::size_t n = 1;
        while (n < rest.size() && !isstart(rest[n])) ++n;
        return n;
    });
}

}  // namespace rt
