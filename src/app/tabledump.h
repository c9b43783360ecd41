// The shared tables by name: their dump as JSON, and the writing of one cell
// by name (the script driver's `set`).
#pragma once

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

}  // namespace app
