// mkdata: compiles the card and ability tables kept in content/ (UTF-8,
// tab-separated, one header row naming the columns) into the game's data files
// unit.dat and card0.dat (code page 932, record after record as the game
// reads them).
//
//   mkdata CARDS.tsv ABILITIES.tsv OUTPUT-FOLDER
//
// A bad table stops the tool with a message naming the file, the line and the
// column; nothing is written then.

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/seqwrite.h"

namespace fs = std::filesystem;

namespace {

struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

struct Sheet {
    std::string file;
    std::vector<std::string> header;
    std::map<std::string, std::size_t> index;
    std::vector<Row> rows;

    [[noreturn]] void fail(int line, const std::string& column, const std::string& what) const {
        std::ostringstream s;
        s << file << ":" << line;
        if (!column.empty()) {
            auto it = index.find(column);
            s << ": column '" << column << "'";
            if (it != index.end()) s << " (" << it->second + 1 << ")";
        }
        s << ": " << what;
        throw InputError(s.str());
    }
    const std::string& cell(const Row& r, const std::string& column) const {
        return r.cells[index.at(column)];
    }
};

std::vector<std::string> splittabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

bool validutf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : 9;
        if (n == 9 || (n > 0 && i + n >= s.size())) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

Sheet readsheet(const std::string& file, const std::vector<std::string>& columns) {
    Sheet sh;
    sh.file = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputError(file + ": cannot open");
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    std::vector<std::string> lines;
    {
        std::size_t start = 0;
        while (start <= data.size()) {
            std::size_t nl = data.find('\n', start);
            std::string l = data.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
    }
    if (lines.empty()) throw InputError(file + ":1: no header row");
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (!validutf8(lines[n])) sh.fail(static_cast<int>(n + 1), "", "not UTF-8 text");
    sh.header = splittabs(lines[0]);
    for (std::size_t c = 0; c < sh.header.size(); ++c) {
        const std::string& name = sh.header[c];
        if (std::find(columns.begin(), columns.end(), name) == columns.end())
            sh.fail(1, "", "unknown column name '" + name + "' in column " + std::to_string(c + 1));
        if (!sh.index.emplace(name, c).second) sh.fail(1, "", "column '" + name + "' named twice");
    }
    for (const auto& name : columns)
        if (!sh.index.count(name)) sh.fail(1, "", "the header has no column '" + name + "'");
    for (std::size_t n = 1; n < lines.size(); ++n) {
        Row r;
        r.line = static_cast<int>(n + 1);
        if (lines[n].empty()) sh.fail(r.line, "", "empty line");
        r.cells = splittabs(lines[n]);
        if (r.cells.size() != sh.header.size())
            sh.fail(r.line, "", std::to_string(r.cells.size()) + " cells where the header has " +
                                    std::to_string(sh.header.size()));
        sh.rows.push_back(std::move(r));
    }
    return sh;
}

// An integer cell; an empty cell is 0.
int number(const Sheet& sh, const Row& r, const std::string& column) {
    const std::string& s = sh.cell(r, column);
    if (s.empty()) return 0;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) sh.fail(r.line, column, "not a whole number: '" + s + "'");
    if (v < -32768 || v > 32767) sh.fail(r.line, column, "outside -32768..32767: " + s);
    return v;
}

void text(rt::SeqWriter& w, const Sheet& sh, const Row& r, const std::string& column) {
    try {
        w.text(sh.cell(r, column));
    } catch (const rt::SeqValueError& e) {
        sh.fail(r.line, column, e.what());
    }
}

int recordno(const Sheet& sh, const Row& r, int upper, std::set<int>& seen) {
    int no = number(sh, r, "no");
    if (sh.cell(r, "no").empty() || no < 1 || no > upper)
        sh.fail(r.line, "no", "the number must be 1.." + std::to_string(upper));
    if (!seen.insert(no).second) sh.fail(r.line, "no", "number " + std::to_string(no) + " given twice");
    return no;
}

// ---- abilities ----

const std::vector<std::string> kAbilityNumbers = {"timing", "wt",       "costdisplay", "response_wt",
                                                  "cutin",  "target",   "sacrifice",   "counter",
                                                  "scope",  "kind",     "cpu_restrict", "unused"};

rt::SeqWriter compileabilities(const std::string& file) {
    std::vector<std::string> columns = {"no", "name", "description"};
    columns.insert(columns.end(), kAbilityNumbers.begin(), kAbilityNumbers.end());
    Sheet sh = readsheet(file, columns);
    std::set<int> seen;
    std::vector<std::pair<int, const Row*>> order;
    for (const Row& r : sh.rows) order.emplace_back(recordno(sh, r, 999, seen), &r);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    rt::SeqWriter w;
    for (auto& [no, r] : order) {
        w.number(no);
        text(w, sh, *r, "name");
        text(w, sh, *r, "description");
        for (const auto& c : kAbilityNumbers) w.number(number(sh, *r, c));
        w.endline();
    }
    w.number(0);
    w.endline();
    return w;
}

// ---- cards ----

// Kind groups a column belongs to.
enum : unsigned { Unit = 1, Use = 2, Equip = 4, Set = 8, All = 15 };

struct CardColumn {
    const char* name;
    unsigned kinds;
    int column;  // carddata column
};

const CardColumn kCardColumns[] = {
    {"lv", Unit, 1},           {"hp", Unit, 2},           {"special_ability", Unit, 3},
    {"at", Unit, 4},           {"equip_lv", Unit, 5},     {"ability1", Unit, 6},
    {"ability2", Unit, 7},     {"type1", Unit, 8},        {"type2", Unit, 9},
    {"type3", Unit, 10},       {"type4", Unit, 11},       {"need_fire", Unit, 12},
    {"need_water", Unit, 13},  {"need_wind", Unit, 14},   {"need_earth", Unit, 15},
    {"need_light", Unit, 16},  {"need_dark", Unit, 17},   {"sacrifice", Unit, 18},
    {"res_fire", Unit, 20},    {"res_ice", Unit, 21},     {"res_thunder", Unit, 22},
    {"res_wind", Unit, 23},    {"res_water", Unit, 24},   {"res_earth", Unit, 25},
    {"res_holy", Unit, 26},    {"res_poison", Unit, 27},  {"res_dark", Unit, 28},
    {"res_death", Unit, 29},   {"res_ailment", Unit, 30}, {"res_effect", Unit, 31},
    {"slot", Equip, 1},        {"setkind", Set, 1},       {"throwable", Use | Equip, 2},
    {"effect", Use, 3},        {"cost", Equip | Set, 3},  {"subtype", Use, 4},
    {"equip_req", Equip, 4},   {"at_bonus", Equip, 5},    {"hp_bonus", Equip, 6},
    {"no_player", Use, 6},     {"sword_class", Use, 7},   {"restrict1", Equip, 7},
    {"restrict2", Equip, 8},   {"restrict3", Equip, 9},   {"restrict4", Equip, 10},
    {"sword_at", Use, 8},      {"sword_ability", Use, 9}, {"grant1", Equip | Set, 11},
    {"grant2", Equip | Set, 12}, {"treasure", Use | Equip, 17}, {"series", All, 19},
    {"rarity", All, 33},
};

unsigned kindgroup(int kind) {
    switch (kind) {
    case 0:
    case 1:
    case 9: return Unit;
    case 2: return Use;
    case 3: return Equip;
    case 4: return Set;
    default: return 0;
    }
}

rt::SeqWriter compilecards(const std::string& file) {
    std::vector<std::string> columns = {"no", "kind", "picture", "name", "text"};
    for (const auto& c : kCardColumns) columns.push_back(c.name);
    Sheet sh = readsheet(file, columns);
    std::set<int> seen;
    std::vector<std::pair<int, const Row*>> order;
    for (const Row& r : sh.rows) order.emplace_back(recordno(sh, r, 584, seen), &r);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    rt::SeqWriter w;
    for (auto& [no, rp] : order) {
        const Row& r = *rp;
        int kind = number(sh, r, "kind");
        unsigned group = kindgroup(kind);
        if (sh.cell(r, "kind").empty() || group == 0) sh.fail(r.line, "kind", "the kind must be 0, 1, 2, 3, 4 or 9");
        int picture = number(sh, r, "picture");
        if (picture < 0 || picture > 999) sh.fail(r.line, "picture", "the picture number must be 0..999");
        std::array<int, 36> col{};
        for (const auto& c : kCardColumns) {
            int v = number(sh, r, c.name);
            if (!(c.kinds & group)) {
                if (v != 0) sh.fail(r.line, c.name, "kind " + std::to_string(kind) + " has no such column");
                continue;
            }
            col[c.column] = v;
        }
        w.number(no);
        w.number(kind);
        w.number(picture);
        text(w, sh, r, "name");
        text(w, sh, r, "text");
        if (group == Unit) {
            for (int c : {1, 2, 4, 5, 6, 7}) w.number(col[c]);
            for (int c = 8; c <= 31; ++c) w.number(col[c]);
            w.number(col[33]);
            w.number(col[3]);
        } else {
            for (int c = 1; c <= 17; ++c) w.number(col[c]);
            w.number(col[19]);
            for (int k = 0; k < 12; ++k) w.number(0);  // read and dropped
            w.number(col[33]);
            w.number(0);  // read and dropped
        }
        w.endline();
    }
    w.number(0);
    w.endline();
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: mkdata CARDS.tsv ABILITIES.tsv OUTPUT-FOLDER\n";
        return 2;
    }
    try {
        rt::SeqWriter units = compilecards(argv[1]);
        rt::SeqWriter abilities = compileabilities(argv[2]);
        fs::path out = argv[3];
        fs::create_directories(out);
        units.save(out / "unit.dat");
        abilities.save(out / "card0.dat");
    } catch (const std::exception& e) {
        std::cerr << "mkdata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
