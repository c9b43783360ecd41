#include "app/tabledump.h"

#include <charconv>

namespace app {

void dumptables(const data::Module1& m, json::Value& out) {
    eachtable(m, [&](const char* name, const auto& field) { out[name] = json::from(field); });
}

namespace {

std::string store(rt::I16& cell, std::string_view value) {
    long long v = 0;
    const char* b = value.data();
    const char* e = b + value.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    if (value.empty() || r.ec == std::errc::invalid_argument || r.ptr != e)
        return "not a whole number: " + std::string(value);
    if (r.ec == std::errc::result_out_of_range || v < -32768 || v > 32767)
        return "does not fit 16 bits: " + std::string(value);
    cell = v;
    return {};
}

std::string store(std::string& cell, std::string_view value) {
    cell = std::string(value);
    return {};
}

std::string dimensions(std::size_t want, std::size_t got) {
    return "takes " + std::to_string(want) + " index" + (want == 1 ? "" : "es") + ", not " + std::to_string(got);
}

std::string outofrange(const std::vector<long long>& ix) {
    std::string s = "index out of range: (";
    for (std::size_t i = 0; i < ix.size(); ++i) s += (i ? "," : "") + std::to_string(ix[i]);
    return s + ")";
}

std::string assign(rt::I16& cell, const std::vector<long long>& ix, std::string_view value) {
    if (!ix.empty()) return dimensions(0, ix.size());
    return store(cell, value);
}

template <class T, int U0>
std::string assign(rt::Table<T, U0>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 1) return dimensions(1, ix.size());
    if (ix[0] < 0 || ix[0] > U0) return outofrange(ix);
    return store(t(ix[0]), value);
}

template <class T, int U0, int U1>
std::string assign(rt::Table<T, U0, U1>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 2) return dimensions(2, ix.size());
    if (ix[0] < 0 || ix[0] > U0 || ix[1] < 0 || ix[1] > U1) return outofrange(ix);
    return store(t(ix[0], ix[1]), value);
}

template <class T, int U0, int U1, int U2>
std::string assign(rt::Table<T, U0, U1, U2>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 3) return dimensions(3, ix.size());
    if (ix[0] < 0 || ix[0] > U0 || ix[1] < 0 || ix[1] > U1 || ix[2] < 0 || ix[2] > U2) return outofrange(ix);
    return store(t(ix[0], ix[1], ix[2]), value);
}

}  // namespace

std::string setcell(data::Module1& m, std::string_view name, const std::vector<long long>& indexes,
                    std::string_view value) {
    std::string result = "no shared table named " + std::string(name);
    eachtable(m, [&](const char* n, auto& field) {
        if (name == n) result = assign(field, indexes, value);
    });
    return result;
}

}  // namespace app
