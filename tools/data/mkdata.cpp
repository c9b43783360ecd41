// mkdata: compiles the card and ability tables kept in content/ (UTF-8,
// tab-separated, one header row naming the columns) into the game's data files
// unit.dat and card0.dat (code page 932, record after record as the game
// reads them), and the table of computer opponents into the C++ source of the
// roster the game builds its opponent tables from.
//
//   mkdata CARDS.tsv ABILITIES.tsv OUTPUT-FOLDER
//   mkdata roster OPPONENTS.tsv OUTPUT.cpp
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

#include "data/codes.h"
#include "data/tables.h"
#include "runtime/seqwrite.h"

namespace fs = std::filesystem;

namespace {

// Its message is complete, with the file and, for a bad table, the place; main just puts the
// tool's name before it and exits with 1.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

// A table read into memory. index maps a column's name to its position from 0, so the columns may
// stand in any order in the file. The compilers below keep pointers into rows, so rows must not
// change once readsheet has returned.
struct Sheet {
    std::string file;
    std::vector<std::string> header;
    std::map<std::string, std::size_t> index;
    std::vector<Row> rows;

    // Builds messages like "cards.tsv:7: column 'hp' (5): ..." with the column counted from 1. An
    // empty column name leaves that part out, and a name the header lacks appears without a
    // number, so it can be called before index is filled.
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
    // at throws for a column that was not asked of readsheet. The access to cells has no check of
    // its own and rests on readsheet having compared the cell count with the header.
    const std::string& cell(const Row& r, const std::string& column) const { return r.cells[index.at(column)]; }
};

// Keeps empty cells, since the position of a cell is its column: "a", tab, tab, "b" gives three
// cells, and a tab at the end gives a last empty one. An empty line gives one empty cell. There is
// no quoting.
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
        // n is the number of bytes that must follow this lead byte; 9 marks a byte that cannot
        // begin a character, such as 0x80 or 0xFF.
        std::size_t n = c < 0x80                ? 0
                        : c >= 0xC2 && c < 0xE0 ? 1
                        : (c & 0xF0) == 0xE0    ? 2
                        : c >= 0xF0 && c < 0xF5 ? 3
                                                : 9;
        // Refuses a character cut off by the end of the line: with two bytes left of a three-byte
        // character, i + 2 reaches the size. Without this the loop below would read past the text.
        if (n == 9 || (n > 0 && i + n >= s.size())) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

// Reads a table whose header must hold exactly the names in columns, in any order, and returns it
// with each row as wide as the header. Anything else ends in an InputError, so the callers need
// not check the shape again.
Sheet readsheet(const std::string& file, const std::vector<std::string>& columns) {
    Sheet sh;
    sh.file = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputError(file + ": cannot open");
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A byte order mark would otherwise become part of the first column's name and make it
    // unknown.
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    std::vector<std::string> lines;
    {
        std::size_t start = 0;
        // The <= lets a file that ends in a line feed yield a last empty piece; such empty lines
        // at the end are dropped after the loop.
        while (start <= data.size()) {
            std::size_t nl = data.find('\n', start);
            std::string l = data.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            // Files with CRLF line ends read like those with a bare line feed; a CR left here
            // would stick to the last cell of the row.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
    }
    if (lines.empty()) throw InputError(file + ":1: no header row");
    // Comes before the header is split, so that messages quoting a name or a cell quote proper
    // text.
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (!validutf8(lines[n])) sh.fail(static_cast<int>(n + 1), "", "not UTF-8 text");
    sh.header = splittabs(lines[0]);
    // Unknown, repeated and missing names are all refused. A misspelt column therefore stops the
    // tool instead of being compiled as zeros.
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
        // Blank lines at the end are gone by now, so this is one between rows. It gets its own
        // message because it would otherwise be reported as a row of 1 cell.
        if (lines[n].empty()) sh.fail(r.line, "", "empty line");
        r.cells = splittabs(lines[n]);
        // cell() relies on this: with equal counts, a position from index is valid in each row.
        if (r.cells.size() != sh.header.size())
            sh.fail(r.line, "",
                    std::to_string(r.cells.size()) + " cells where the header has " + std::to_string(sh.header.size()));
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
    // from_chars accepts neither leading blanks nor a plus sign, and comparing end refuses text
    // after the digits, such as "12a". A number too big for an int lands here as well.
    if (ec != std::errc() || end != s.data() + s.size()) sh.fail(r.line, column, "not a whole number: '" + s + "'");
    // The range of a 16-bit integer: 40000 parses well and is refused here.
    if (v < -32768 || v > 32767) sh.fail(r.line, column, "outside -32768..32767: " + s);
    return v;
}

// Writes a text cell to w. The writer's own error does not know the table, so it is caught and
// raised again with the line and column of the cell.
void text(rt::SeqWriter& w, const Sheet& sh, const Row& r, const std::string& column) {
    try {
        w.text(sh.cell(r, column));
    } catch (const rt::SeqValueError& e) { sh.fail(r.line, column, e.what()); }
}

// Returns the record's number, within 1..upper and not given before. seen has to be the same set
// for the whole table, or repeats pass unnoticed. 0 must stay out because it marks the end of the
// data file.
int recordno(const Sheet& sh, const Row& r, int upper, std::set<int>& seen) {
    int no = number(sh, r, "no");
    if (sh.cell(r, "no").empty() || no < 1 || no > upper)
        sh.fail(r.line, "no", "the number must be 1.." + std::to_string(upper));
    if (!seen.insert(no).second) sh.fail(r.line, "no", "number " + std::to_string(no) + " given twice");
    return no;
}

// ---- abilities ----

// The twelve numbers of an ability record, in column order.
struct AbilityNumber {
    const char* name;
    int column;  // abilitydata column
};

// The order here is the order in which the numbers are written, so it is part of the file format.
// The "unused" column must be in the table too, as its place in the record is written like the
// others.
constexpr AbilityNumber kAbilityNumbers[] = {
    {"timing", data::abtiming},
    {"wt", data::abwt},
    {"costdisplay", data::abcostdisplay},
    {"response_wt", data::abresponsewt},
    {"cutin", data::abcutin},
    {"target", data::abtarget},
    {"sacrifice", data::absacrifice},
    {"counter", data::abcounter},
    {"scope", data::abscope},
    {"kind", data::abkind},
    {"cpu_restrict", data::abcpurestrict},
    {"unused", data::abunused},
};

// Compares each entry's column with its place in the list, and the length with abilitycolumns, so
// a swapped, missing or extra entry stops the build. At run time the tool would write such a
// record without complaint, with values in the wrong fields.
constexpr bool incolumnorder() {
    int n = 0;
    for (const AbilityNumber& a : kAbilityNumbers)
        if (a.column != n++) return false;
    return n == data::abilitycolumns;
}
static_assert(incolumnorder(), "the ability record gives columns 0..11 in order");

rt::SeqWriter compileabilities(const std::string& file) {
    std::vector<std::string> columns = {"no", "name", "description"};
    // The wanted names come from the same list that drives the writing below, so a column cannot
    // be demanded and then forgotten.
    for (const auto& a : kAbilityNumbers) columns.push_back(a.name);
    Sheet sh = readsheet(file, columns);
    std::set<int> seen;
    std::vector<std::pair<int, const Row*>> order;
    // All the numbers are checked before the first record is written. The pointers stay valid
    // because sh.rows is not touched again.
    for (const Row& r : sh.rows) order.emplace_back(recordno(sh, r, 999, seen), &r);
    // The file is in order of number whatever the order of the table's rows.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    rt::SeqWriter w;
    for (auto& [no, r] : order) {
        // A record is the number, the name, the description and the twelve numbers, 15 fields in
        // this order. The reader takes field after field, so a change here needs the same change
        // there.
        w.number(no);
        text(w, sh, *r, "name");
        text(w, sh, *r, "description");
        for (const auto& a : kAbilityNumbers) w.number(number(sh, *r, a.name));
        w.endline();
    }
    // Number 0 in place of a record ends the file. A table with a header and no rows still gives
    // this line.
    w.number(0);
    w.endline();
    return w;
}

// ---- cards ----

// Kind groups a column belongs to.
enum : unsigned { Unit = 1, Use = 2, Equip = 4, Set = 8, All = 15 };

// kinds is a sum of the group bits above: Use | Equip is 6, so the column may be filled for both
// groups.
struct CardColumn {
    const char* name;
    unsigned kinds;
    int column;  // carddata column
};

// The order of this list does not matter for the file: each value goes to its place in col by
// column, and compilecards writes from there. The list settles which names the table must have and
// which groups may fill them.
const CardColumn kCardColumns[] = {
    {"lv", Unit, data::clv},
    {"hp", Unit, data::chp},
    {"special_ability", Unit, data::cspecial},
    {"at", Unit, data::cat},
    {"equip_lv", Unit, data::cequiplv},
    {"ability1", Unit, data::cability1},
    {"ability2", Unit, data::cability2},
    {"type1", Unit, data::ctype1},
    {"type2", Unit, data::ctype2},
    {"type3", Unit, data::ctype3},
    {"type4", Unit, data::ctype4},
    {"need_fire", Unit, data::cneedfire},
    {"need_water", Unit, data::cneedwater},
    {"need_wind", Unit, data::cneedwind},
    {"need_earth", Unit, data::cneedearth},
    {"need_light", Unit, data::cneedlight},
    {"need_dark", Unit, data::cneeddark},
    {"sacrifice", Unit, data::csacrifice},
    {"res_fire", Unit, data::cresfire},
    {"res_ice", Unit, data::cresice},
    {"res_thunder", Unit, data::cresthunder},
    {"res_wind", Unit, data::creswind},
    {"res_water", Unit, data::creswater},
    {"res_earth", Unit, data::cresearth},
    {"res_holy", Unit, data::cresholy},
    {"res_poison", Unit, data::crespoison},
    {"res_dark", Unit, data::cresdark},
    {"res_death", Unit, data::cresdeath},
    {"res_ailment", Unit, data::cresailment},
    {"res_effect", Unit, data::creseffect},
    {"slot", Equip, data::cslot},
    {"setkind", Set, data::csetkind},
    {"throwable", Use | Equip, data::cthrowable},
    {"effect", Use, data::ceffect},
    {"cost", Equip | Set, data::ccost},
    {"subtype", Use, data::csubtype},
    {"equip_req", Equip, data::cequipreq},
    {"at_bonus", Equip, data::catbonus},
    {"hp_bonus", Equip, data::chpbonus},
    {"no_player", Use, data::cnoplayer},
    {"sword_class", Use, data::cswordclass},
    {"restrict1", Equip, data::crestrict1},
    {"restrict2", Equip, data::crestrict2},
    {"restrict3", Equip, data::crestrict3},
    {"restrict4", Equip, data::crestrict4},
    {"sword_at", Use, data::cswordat},
    {"sword_ability", Use, data::cswordability},
    {"grant1", Equip | Set, data::cgrant1},
    {"grant2", Equip | Set, data::cgrant2},
    {"treasure", Use | Equip, data::ctreasure},
    {"series", All, data::cseries},
    {"rarity", All, data::crarity},
};

// Gives the group whose columns and record layout a kind uses; the character, monster and player
// kinds share one. 0 means an unknown kind, which compilecards refuses.
unsigned kindgroup(int kind) {
    switch (kind) {
        case data::KindCharacter:
        case data::KindMonster:
        case data::KindPlayer: return Unit;
        case data::KindUse: return Use;
        case data::KindEquip: return Equip;
        case data::KindSet: return Set;
        default: return 0;
    }
}

// Works like compileabilities, but the record has two layouts, one for the unit kinds and one for
// the rest, and values in columns foreign to the card's kind are refused.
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
        // The empty cell needs its own test: number() would turn it into 0, which is a valid kind,
        // and the card would be compiled as that kind.
        if (sh.cell(r, "kind").empty() || group == 0) sh.fail(r.line, "kind", "the kind must be 0, 1, 2, 3, 4 or 9");
        int picture = number(sh, r, "picture");
        if (picture < 0 || picture > 999) sh.fail(r.line, "picture", "the picture number must be 0..999");
        // Starts at zero, so the columns that do not belong to the card's group are written as 0.
        std::array<int, data::cardcolumns> col{};
        for (const auto& c : kCardColumns) {
            int v = number(sh, r, c.name);
            // A column of another group may be empty or 0. For a set card (8), "throwable" (6)
            // gives 6 & 8 = 0, so a 1 there is an error rather than a value silently lost.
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
        // The unit layout does not follow the column numbers throughout: six chosen columns come
        // first, then a run of neighbours, then rarity and special ability at the end.
        if (group == Unit) {
            for (int c : {data::clv, data::chp, data::cat, data::cequiplv, data::cability1, data::cability2})
                w.number(col[c]);
            // Relies on the types, needs, sacrifice and resistances having consecutive column
            // numbers from ctype1 to creseffect, in the order the reader expects.
            for (int c = data::ctype1; c <= data::creseffect; ++c) w.number(col[c]);
            w.number(col[data::crarity]);
            w.number(col[data::cspecial]);
        } else {
            for (int c = 1; c <= data::ctreasure; ++c) w.number(col[c]);
            w.number(col[data::cseries]);
            // The reader takes these places although it keeps nothing of them; without the zeros
            // the rarity after them would be read from the wrong field.
            for (int k = 0; k < 12; ++k) w.number(0);  // read and dropped
            w.number(col[data::crarity]);
            w.number(0);  // read and dropped
        }
        w.endline();
    }
    w.number(0);
    w.endline();
    return w;
}

// ---- opponents ----

// The text columns of an opponent, in the order of RosterRow (data/rosterdata.h).
const char* const kOpponentTexts[] = {"name",       "deck_name",      "greeting",     "after_loss",    "after_win",
                                      "after_draw", "computer_first", "player_first", "computer_turn", "level"};
// Its number columns: the reward columns (enemydeck 51..55), then the behaviour (enemydata 0..4).
const char* const kOpponentRewards[] = {"win_reward", "loss_one", "loss_two", "loss_three", "draw_reward"};
const char* const kOpponentBehaviour[] = {"main_moves", "keep_wt", "any_element", "discard_below", "auto_sacrifice"};

// Makes a C++ string literal: a"b becomes "a\"b". Other bytes pass unchanged, so the source holds
// the text in UTF-8. A cell holds no tab or line feed, since the table is split at both.
std::string cliteral(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A whole number of `column` within lo..hi; `what` names it in the message.
int bounded(const Sheet& sh, const Row& r, const std::string& column, int lo, int hi) {
    int v = number(sh, r, column);
    // An empty cell is refused by itself because number() reads it as 0, which lies within some of
    // the ranges, such as 0..8 for the row.
    if (sh.cell(r, column).empty() || v < lo || v > hi)
        sh.fail(r.line, column, "must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// Returns the whole roster source as text. An error in any row throws before main has opened the
// output, so half a roster is never written.
std::string compileroster(const std::string& file) {
    std::vector<std::string> columns = {"row", "class", "magic_bonus", "player_card", "deck"};
    columns.insert(columns.end(), std::begin(kOpponentTexts), std::end(kOpponentTexts));
    columns.insert(columns.end(), std::begin(kOpponentRewards), std::end(kOpponentRewards));
    columns.insert(columns.end(), std::begin(kOpponentBehaviour), std::end(kOpponentBehaviour));
    Sheet sh = readsheet(file, columns);
    // The map sorts by row number, so the entries come out as 0..8 and the position in kRoster is
    // the row, whatever the order in the table.
    std::map<int, const Row*> rows;
    for (const Row& r : sh.rows) {
        int row = bounded(sh, r, "row", 0, 8);
        if (!rows.emplace(row, &r).second) sh.fail(r.line, "row", "row " + std::to_string(row) + " given twice");
    }
    for (int row = 0; row <= 8; ++row)
        if (!rows.count(row))
            sh.fail(static_cast<int>(sh.rows.size()) + 1, "row", "row " + std::to_string(row) + " is missing");
    std::ostringstream o;
    o << "// Generated by mkdata from " << fs::path(file).filename().string() << "; edit that table, not this file.\n"
      << "#include \"data/rosterdata.h\"\n\nnamespace data {\n\nconst RosterRow kRoster[rosterrows] = {\n";
    for (auto& [row, rp] : rows) {
        const Row& r = *rp;
        std::vector<std::string> texts;
        for (const char* c : kOpponentTexts) {
            const std::string& t = sh.cell(r, c);
            if (t.empty()) sh.fail(r.line, c, "the text must not be empty");
            // Used for its check alone: writing the text raises the error for a character the code
            // page lacks, and the writer is then thrown away. The source gets the UTF-8 text.
            rt::SeqWriter check;  // the texts must be what the game's code page can show
            text(check, sh, r, c);
            texts.push_back(cliteral(t));
        }
        // The indexes follow kOpponentTexts: 0 and 1 are the name and deck name, 2..8 the seven
        // messages in a brace of their own, 9 the level. Moving an entry of that list changes what
        // is written here.
        o << "    {" << texts[0] << ",\n     " << texts[1] << ",\n     {";
        for (int k = 2; k <= 8; ++k) o << texts[k] << (k < 8 ? ",\n      " : "},\n     ");
        o << texts[9] << ",\n     " << bounded(sh, r, "class", 0, 20) << ",\n     {";
        for (std::size_t k = 0; k < std::size(kOpponentRewards); ++k)
            o << (k ? ", " : "") << bounded(sh, r, kOpponentRewards[k], 0, 32767);
        o << "},\n     {";
        for (std::size_t k = 0; k < std::size(kOpponentBehaviour); ++k)
            o << (k ? ", " : "") << bounded(sh, r, kOpponentBehaviour[k], 0, 32767);
        o << "},\n     ";
        // An empty magic bonus leaves the opponent's cell as it is.
        if (sh.cell(r, "magic_bonus").empty()) o << "false, 0,\n     {";
        else o << "true, " << bounded(sh, r, "magic_bonus", 0, 32767) << ",\n     {";
        // The player card opens the list and the deck follows, each card with its own comma before
        // it, so the brace holds 1 + 50 = 51 numbers.
        o << bounded(sh, r, "player_card", 1, 584);
        const std::string& deck = sh.cell(r, "deck");
        std::istringstream cards(deck);
        std::string card;
        int n = 0;
        // Reading with >> skips any run of blanks, so double blanks between the cards do no harm.
        while (cards >> card) {
            ++n;
            int v = 0;
            // number() takes a whole cell, so the cards are parsed here one by one; the message
            // gives the card's place in the deck, counted from 1.
            auto [end, ec] = std::from_chars(card.data(), card.data() + card.size(), v);
            if (ec != std::errc() || end != card.data() + card.size() || v < 1 || v > 584)
                sh.fail(r.line, "deck",
                        "card " + std::to_string(n) + " of the deck must be a card number 1..584: '" + card + "'");
            o << ", " << v;
        }
        // Too few cards would leave the rest of the array at zero without an error from the
        // compiler, so the count has to be checked here.
        if (n != 50)
            sh.fail(r.line, "deck", "the deck must hold 50 card numbers separated by blanks, not " + std::to_string(n));
        o << "}},\n";
    }
    o << "};\n\n}  // namespace data\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    // Both forms take three arguments, so the first word decides. A card table in a file called
    // just "roster" has to be given with a path, as ./roster.
    if (argc == 4 && std::string(argv[1]) == "roster") {
        try {
            std::string source = compileroster(argv[2]);
            // The source goes to a neighbouring file that is renamed when complete, so a build
            // never sees half a roster. Being in the same folder, the two names are on one file
            // system, which a plain rename needs.
            std::string temp = std::string(argv[3]) + ".part";
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << source;
            out.close();
            // Tested after close, because the last bytes are written out there; one test covers a
            // failed open, write and flush.
            if (!out) throw InputError(temp + ": cannot write");
            fs::rename(temp, argv[3]);
        } catch (const std::exception& e) {
            std::cerr << "mkdata: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    // A wrong call exits with 2, a bad table or a failed write with 1.
    if (argc != 4) {
        std::cerr
            << "usage: mkdata CARDS.tsv ABILITIES.tsv OUTPUT-FOLDER\n       mkdata roster OPPONENTS.tsv OUTPUT.cpp\n";
        return 2;
    }
    try {
        // Both tables are compiled in memory before the folder is made or a file is saved, so an
        // error in the abilities also keeps the cards from being written.
        rt::SeqWriter units = compilecards(argv[1]);
        rt::SeqWriter abilities = compileabilities(argv[2]);
        fs::path out = argv[3];
        fs::create_directories(out);
        // The file names do not match the tables' names: the cards go to unit.dat and the
        // abilities to card0.dat.
        units.save(out / "unit.dat");
        abilities.save(out / "card0.dat");
    } catch (const std::exception& e) {
        std::cerr << "mkdata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
