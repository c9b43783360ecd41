/*
 * Writes the shared tables into a dump and stores single cells back from text. Both directions
 * walk the tables with the same visitor, so the names accepted for setting are the names a dump
 * shows. Text for a number is checked in full before its cell is touched, and failures come back
 * as messages, with an empty string for success.
 */
#include "app/tabledump.h"

#include <charconv>

namespace app {

void dumptables(const data::Module1& m, json::Value& out) {
    eachtable(m, [&](const char* name, const auto& field) { out[name] = json::from(field); });
}

namespace {

// A decimal integer within lo..hi into v; "" or why not.
std::string wholenumber(std::string_view value, long long lo, long long hi, const char* bits, long long& v) {
    const char* b = value.data();
    const char* e = b + value.size();
    // from_chars accepts a minus sign but not a plus, so "+5" is read from the 5.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    // Tested before the range, so "12x" is reported as no number at all, however long its digits
    // are.
    if (value.empty() || r.ec == std::errc::invalid_argument || r.ptr != e)
        return "not a whole number: " + std::string(value);
    // Covers both overflow of long long and the cell's own narrower limits: 40000 parses but does
    // not fit 16 bits.
    if (r.ec == std::errc::result_out_of_range || v < lo || v > hi)
        return std::string("does not fit ") + bits + ": " + std::string(value);
    return {};
}

}  // namespace

std::string storecell(rt::I16& cell, std::string_view value) {
    long long v = 0;
    std::string why = wholenumber(value, -32768, 32767, "16 bits", v);
    // A refused value leaves the cell as it was.
    if (why.empty()) cell = v;
    return why;
}

std::string storecell(std::int32_t& cell, std::string_view value) {
    long long v = 0;
    std::string why = wholenumber(value, INT32_MIN, INT32_MAX, "32 bits", v);
    if (why.empty()) cell = static_cast<std::int32_t>(v);
    return why;
}

std::string storecell(std::string& cell, std::string_view value) {
    cell = std::string(value);
    return {};
}

namespace detail {

std::string dimensions(std::size_t want, std::size_t got) {
    return "takes " + std::to_string(want) + " index" + (want == 1 ? "" : "es") + ", not " + std::to_string(got);
}

std::string outofrange(const std::vector<long long>& ix) {
    std::string s = "index out of range: (";
    for (std::size_t i = 0; i < ix.size(); ++i) s += (i ? "," : "") + std::to_string(ix[i]);
    return s + ")";
}

}  // namespace detail

std::string setcell(data::Module1& m, std::string_view name, const std::vector<long long>& indexes,
                    std::string_view value) {
    // Starts as the failure message and is replaced only when a table's name matches, so an
    // unknown name needs no separate check.
    std::string result = "no shared table named " + std::string(name);
    eachtable(m, [&](const char* n, auto& field) {
        if (name == n) result = assignfield(field, indexes, value);
    });
    return result;
}

}  // namespace app
