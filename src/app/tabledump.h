// The shared tables by name: their dump as JSON, and the writing of one cell
// by name (the script driver's `set`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/json.h"
#include "data/tables.h"

namespace app {

// Calls f(name, field) for every table and scalar of Module1, in the order
// they are declared.  The one list of the shared tables' names.
template <class M, class F>
void eachtable(M& m, F&& f) {
    f("carddata", m.carddata);
    f("cardtext", m.cardtext);
    f("abilitydata", m.abilitydata);
    f("abilitytext", m.abilitytext);
    f("deck", m.deck);
    f("deckname", m.deckname);
    f("usecard", m.usecard);
    f("usedeck", m.usedeck);
    f("enemy", m.enemy);
    f("config", m.config);
    f("battlerecord", m.battlerecord);
    f("clearflag", m.clearflag);
    f("autobattle", m.autobattle);
    f("newcard", m.newcard);
    f("enemydeck", m.enemydeck);
    f("enemydata", m.enemydata);
    f("enemytext", m.enemytext);
    f("filebuf", m.filebuf);
    f("filecheck", m.filecheck);
}

// Every shared table under its own name into `out` (an object).
void dumptables(const data::Module1& m, json::Value& out);

// Writes value into the cell name(indexes...) (no indexes for a scalar).  A
// number table takes a decimal integer that fits 16 bits; a text table takes
// the text as it stands.  Returns "" when done, else why not.
std::string setcell(data::Module1& m, std::string_view name, const std::vector<long long>& indexes,
                    std::string_view value);

// --- one cell of any field, as setcell writes it ---------------------------
// A 16-bit cell takes a decimal integer that fits 16 bits, a 32-bit one a
// decimal integer that fits 32 bits, a text the value as it stands.  "" when
// done, else why not.
std::string storecell(rt::I16& cell, std::string_view value);
std::string storecell(std::int32_t& cell, std::string_view value);
std::string storecell(std::string& cell, std::string_view value);

namespace detail {
std::string dimensions(std::size_t want, std::size_t got);
std::string outofrange(const std::vector<long long>& ix);
}  // namespace detail

// A scalar field takes no index; a table one index per dimension, each within
// its bounds.
template <class T>
std::string assignfield(T& cell, const std::vector<long long>& ix, std::string_view value) {
    if (!ix.empty()) return detail::dimensions(0, ix.size());
    return storecell(cell, value);
}

template <class T, int U0>
std::string assignfield(rt::Table<T, U0>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 1) return detail::dimensions(1, ix.size());
    if (ix[0] < 0 || ix[0] > U0) return detail::outofrange(ix);
    return storecell(t(ix[0]), value);
}

template <class T, int U0, int U1>
std::string assignfield(rt::Table<T, U0, U1>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 2) return detail::dimensions(2, ix.size());
    if (ix[0] < 0 || ix[0] > U0 || ix[1] < 0 || ix[1] > U1) return detail::outofrange(ix);
    return storecell(t(ix[0], ix[1]), value);
}

template <class T, int U0, int U1, int U2>
std::string assignfield(rt::Table<T, U0, U1, U2>& t, const std::vector<long long>& ix, std::string_view value) {
    if (ix.size() != 3) return detail::dimensions(3, ix.size());
    if (ix[0] < 0 || ix[0] > U0 || ix[1] < 0 || ix[1] > U1 || ix[2] < 0 || ix[2] > U2) return detail::outofrange(ix);
    return storecell(t(ix[0], ix[1], ix[2]), value);
}

}  // namespace app
