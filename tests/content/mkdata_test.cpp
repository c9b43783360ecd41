// The sequential writer and mkdata: what they write is what the game's
// readers read, and a bad table is refused with its file, line and column.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/datafiles.h"
#include "data/tables.h"
#include "runtime/seqfile.h"
#include "runtime/seqwrite.h"

namespace fs = std::filesystem;

namespace {

// Owns one folder under the system's temporary folder, from construction to destruction. Declare
// it before whatever works inside it, since the folder and its contents go when the object leaves
// scope.
class TempDir {
public:
    // mkdtemp replaces the six X's in the string it is given, so it needs t's own writable buffer.
    // After the call t holds the name of the folder that was made, and that name is what path_
    // keeps.
    TempDir() {
        std::string t = (fs::temp_directory_path() / "mkdata-test-XXXXXX").string();
        if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
        path_ = t;
    }
    ~TempDir() {
        // With an error_code remove_all reports a failure there instead of throwing, which a
        // destructor must not do. A folder that cannot be removed simply stays behind and the
        // test's result is unchanged.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode puts the bytes in the file just as the test spelled them, so a table can hold broken
// UTF-8 and its line ends stay as written.
void writefile(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
}

// Round trip through the file: the reads must follow the order of the writes, as a value is known
// only by its place. The values are the two ends of the signed 16-bit range, zero, an empty text,
// one with a full-width comma and one with leading blanks, which must survive.
TEST(SeqWriter, WritesWhatTheReaderReads) {
    TempDir dir;
    rt::SeqWriter w;
    w.number(-32768);
    w.text("炎の剣、氷の盾");
    w.text("");
    w.endline();
    w.text("  前に空白");
    w.number(32767);
    w.number(0);
    w.endline();
    // Six characters of number and the comma that ends it make seven, so this also pins that no
    // blank is written before the number or between it and the comma.
    EXPECT_EQ(w.bytes().substr(0, 7), "-32768,");
    EXPECT_NE(w.bytes().find("\r\n"), std::string::npos);
    w.save(dir.path() / "out.dat");

    rt::InputFile in(dir.path() / "out.dat");
    EXPECT_EQ(in.readint(), -32768);
    EXPECT_EQ(in.readtext(), "炎の剣、氷の盾");
    EXPECT_EQ(in.readtext(), "");
    EXPECT_EQ(in.readtext(), "  前に空白");
    EXPECT_EQ(in.readint(), 32767);
    EXPECT_EQ(in.readint(), 0);
    // The six values cross two written line ends without a call to skip them, and the last line
    // end must not look like a further value.
    EXPECT_TRUE(in.eof());
}

// A double quote, a line feed, a carriage return and a four-byte UTF-8 character. The check on
// bytes() demands that text() refuses before it adds anything, so that a caught error leaves no
// half-written value in the buffer.
TEST(SeqWriter, RefusesTextsTheFormatCannotCarry) {
    for (const char* bad : {"a\"b", "line\nbreak", "cr\rhere", "\xF0\x9F\x98\x80"}) {
        rt::SeqWriter w;
        EXPECT_THROW(w.text(bad), rt::SeqValueError) << bad;
        EXPECT_TRUE(w.bytes().empty()) << bad;
    }
}

TEST(SeqWriter, SaveFailureNamesTheFile) {
    rt::SeqWriter w;
    w.number(1);
    // The parent folder does not exist and save() is expected not to create it, so opening the
    // file has to fail. The message must hold the whole path, not just the file name.
    fs::path p = "/nonexistent-folder/out.dat";
    try {
        w.save(p);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
    }
}

#ifdef MKDATA

// Column names in table order, parted by tabs. The tool's messages give a column's position
// counted from 1, so the order here decides the numbers expected below: no is 1, name 4, hp 9, at
// 10. A column inserted near the front shifts them.
const char* kCardHeader =
    "no\tkind\tpicture\tname\ttext\trarity\tseries\tlv\thp\tat\tequip_lv\tability1\tability2\tspecial_ability\t"
    "type1\ttype2\ttype3\ttype4\tneed_fire\tneed_water\tneed_wind\tneed_earth\tneed_light\tneed_dark\tsacrifice\t"
    "res_fire\tres_ice\tres_thunder\tres_wind\tres_water\tres_earth\tres_holy\tres_poison\tres_dark\tres_death\t"
    "res_ailment\tres_effect\teffect\tsubtype\tno_player\tsword_class\tsword_at\tsword_ability\tslot\tcost\t"
    "equip_req\tat_bonus\thp_bonus\trestrict1\trestrict2\trestrict3\trestrict4\tgrant1\tgrant2\tsetkind\t"
    "throwable\ttreasure\n";
// After no, name and description come twelve number columns, in the order of abilitydata columns
// 0..11. Table column n + 4, counted from 1, thus lands in abilitydata column n: scope, the 12th,
// becomes column 8.
const char* kAbilityHeader =
    "no\tname\tdescription\ttiming\twt\tcostdisplay\tresponse_wt\tcutin\ttarget\tsacrifice\tcounter\tscope\t"
    "kind\tcpu_restrict\tunused\n";

// A card row from a few named cells; the others stay empty.
std::string cardrow(const std::vector<std::pair<std::string, std::string>>& cells) {
    std::vector<std::string> header;
    // The closing line feed is cut off first. Otherwise the last name would read "treasure\n" and
    // a cell given for treasure would find no column.
    std::stringstream hs(std::string(kCardHeader).substr(0, std::string(kCardHeader).size() - 1));
    for (std::string h; std::getline(hs, h, '\t');) header.push_back(h);
    std::vector<std::string> row(header.size());
    // Cells are matched by name, so their order in the call does not matter, and a name given
    // twice keeps its later value. A name that is not in the header is dropped without a word, so
    // a misspelt one shows up as an empty cell.
    for (auto& [k, v] : cells)
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == k) row[i] = v;
    std::string s;
    // The tab goes before each cell but the first, so empty cells still count and the row is as
    // wide as the header. With no 5 and kind 1 the row starts "5\t1" and goes on with bare tabs.
    for (std::size_t i = 0; i < row.size(); ++i) s += (i ? "\t" : "") + row[i];
    return s + "\n";
}

// What one run of the tool left: its exit code, or -1 when it did not exit normally (ended by a
// signal, for instance), and its standard output and error output together.
struct ToolRun {
    int status;
    std::string output;
};

// Writes both tables into dir and runs the tool on them through the shell, with dir/game as the
// output folder. That folder is not made here, so the tool has to create it. The quotes keep a
// path with blanks in one piece, and 2>&1 is needed because popen reads standard output alone,
// while the tests look for the messages in output.
ToolRun mkdata(const fs::path& dir, const std::string& cards, const std::string& abilities) {
    writefile(dir / "cards.tsv", cards);
    writefile(dir / "abilities.tsv", abilities);
    std::string cmd = std::string("'") + MKDATA + "' '" + (dir / "cards.tsv").string() + "' '" +
                      (dir / "abilities.tsv").string() + "' '" + (dir / "game").string() + "' 2>&1";
    ToolRun r{};
    // The deleter closes the pipe if adding to output throws. In the normal course the pointer is
    // released below instead.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::array<char, 512> buf;
    while (fgets(buf.data(), buf.size(), p.get())) r.output += buf.data();
    // release() gives up ownership, so the pipe is closed once and by this call, whose result is
    // needed: pclose waits for the tool to end and returns its wait status. The exit code has to
    // be unpacked from that.
    int st = pclose(p.release());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// One card for each of the kinds 0, 2, 3 and 4, listed as 7, 3, 1, 584, and the abilities as 999,
// 1. The rows are out of order on purpose of the check: each must be found under its own number,
// whatever its place in the table. 1 and 584 are also the ends of the card range.
TEST(Mkdata, CompilesEveryKindIntoTheColumnsTheReaderFills) {
    TempDir dir;
    std::string cards = std::string(kCardHeader) +
                        cardrow({{"no", "7"},
                                 {"kind", "0"},
                                 {"picture", "7"},
                                 {"name", "剣士"},
                                 {"text", "一行、二行"},
                                 {"rarity", "1"},
                                 {"series", "0"},
                                 {"lv", "20"},
                                 {"hp", "30"},
                                 {"at", "25"},
                                 {"equip_lv", "2"},
                                 {"ability1", "60"},
                                 {"special_ability", "12"},
                                 {"type1", "8"},
                                 {"need_fire", "1"},
                                 {"sacrifice", "1"},
                                 {"res_fire", "2"},
                                 {"res_effect", "1"}}) +
                        cardrow({{"no", "3"},
                                 {"kind", "2"},
                                 {"picture", "3"},
                                 {"name", "火"},
                                 {"text", "t"},
                                 {"rarity", "2"},
                                 {"series", "4"},
                                 {"effect", "10"},
                                 {"subtype", "1"},
                                 {"no_player", "1"},
                                 {"sword_class", "1"},
                                 {"sword_at", "10"},
                                 {"sword_ability", "251"},
                                 {"treasure", "1"}}) +
                        cardrow({{"no", "1"},
                                 {"kind", "3"},
                                 {"picture", "5"},
                                 {"name", "盾"},
                                 {"text", "t"},
                                 {"rarity", "3"},
                                 {"series", "2"},
                                 {"slot", "2"},
                                 {"cost", "20"},
                                 {"equip_req", "1"},
                                 {"at_bonus", "-10"},
                                 {"hp_bonus", "30"},
                                 {"restrict1", "11"},
                                 {"restrict4", "4"},
                                 {"grant1", "260"},
                                 {"grant2", "341"}}) +
                        cardrow({{"no", "584"},
                                 {"kind", "4"},
                                 {"picture", "9"},
                                 {"name", "祭壇"},
                                 {"text", ""},
                                 {"rarity", "0"},
                                 {"series", "11"},
                                 {"setkind", "2"},
                                 {"cost", "10"},
                                 {"grant1", "236"}});
    std::string abilities = std::string(kAbilityHeader) +
                            "999\t最後\t説明、続き\t6\t0\t0\t0\t0\t30\t0\t0\t0\t0\t0\t0\n" +
                            "1\tアタック\t通常攻撃\t0\t0\t0\t0\t1\t4\t0\t1\t5\t2\t3\t0\n";
    ToolRun r = mkdata(dir.path(), cards, abilities);
    // ASSERT, not EXPECT: after a refused table there are no data files for the readers below.
    ASSERT_EQ(r.status, 0) << r.output;

    auto m = std::make_unique<data::Module1>();
    data::readcard0(*m, dir.path() / "game");
    data::readunit(*m, dir.path() / "game");
    EXPECT_EQ(m->cardtext(7, 0), "剣士");
    EXPECT_EQ(m->cardtext(7, 1), "一行、二行");
    // Pairs of carddata column and value. What a column means depends on the kind: column 3 holds
    // the special ability of the unit (12), the effect of the use card (10) and the cost of the
    // equipment and the set card (20 and 10). Runs of columns are pinned at their ends, as with
    // the resistances, where res_fire is 20 and res_effect is 31.
    const std::vector<std::pair<int, int>> unit = {{0, 0},  {1, 20}, {2, 30}, {3, 12}, {4, 25},
                                                   {5, 2},  {6, 60}, {8, 8},  {12, 1}, {18, 1},
                                                   {19, 0}, {20, 2}, {31, 1}, {32, 7}, {33, 1}};
    for (auto [col, v] : unit) EXPECT_EQ(m->carddata(7, col), v) << "unit column " << col;
    const std::vector<std::pair<int, int>> use = {{0, 2},  {3, 10},  {4, 1},  {6, 1},  {7, 1},
                                                  {8, 10}, {9, 251}, {17, 1}, {19, 4}, {33, 2}};
    for (auto [col, v] : use) EXPECT_EQ(m->carddata(3, col), v) << "use card column " << col;
    const std::vector<std::pair<int, int>> equip = {{0, 3},  {1, 2},  {3, 20},   {4, 1},    {5, -10}, {6, 30},
                                                    {7, 11}, {10, 4}, {11, 260}, {12, 341}, {19, 2},  {33, 3}};
    for (auto [col, v] : equip) EXPECT_EQ(m->carddata(1, col), v) << "equipment column " << col;
    EXPECT_EQ(m->carddata(1, 32), 90);  // card 1's picture, whatever the file says
    const std::vector<std::pair<int, int>> set = {{0, 4}, {1, 2}, {3, 10}, {11, 236}, {19, 11}, {32, 9}};
    for (auto [col, v] : set) EXPECT_EQ(m->carddata(584, col), v) << "set card column " << col;
    EXPECT_EQ(m->abilitytext(999, 1), "説明、続き");
    EXPECT_EQ(m->abilitydata(999, 0), 6);
    EXPECT_EQ(m->abilitydata(999, 5), 30);
    // The cells of ability 1's row after its description, in the same order.
    const int attack[12] = {0, 0, 0, 0, 1, 4, 0, 1, 5, 2, 3, 0};
    for (int col = 0; col < 12; ++col) EXPECT_EQ(m->abilitydata(1, col), attack[col]) << "ability column " << col;
}

TEST(Mkdata, RefusesABadTableNamingWhere) {
    // A row the tool should accept, from which the cases are spoiled. It ends in many empty cells,
    // which the short row relies on: cutting three characters removes two tabs and the line feed,
    // leaving the row two cells short.
    std::string good = cardrow({{"no", "5"},
                                {"kind", "1"},
                                {"picture", "5"},
                                {"name", "竜"},
                                {"text", "t"},
                                {"rarity", "0"},
                                {"series", "0"},
                                {"lv", "10"},
                                {"hp", "10"},
                                {"at", "10"},
                                {"type1", "13"}});
    std::string ability = std::string(kAbilityHeader) + "1\ta\tb\t0\t0\t0\t0\t0\t4\t0\t0\t5\t2\t3\t0\n";
    // The expected text is searched for within the output, so it may be just the start of a
    // message and other messages may stand around it.
    struct Case {
        const char* what;
        std::string cards;
        std::string abilities;
        const char* expect;
    };
    std::string h = kCardHeader;
    const Case cases[] = {
        {"unknown column", "bogus\t" + h + "\t" + good, ability, "cards.tsv:1: unknown column name 'bogus'"},
        {"missing column", h.substr(3), ability, "cards.tsv:1: the header has no column 'no'"},
        {"short row", h + good.substr(0, good.size() - 3) + "\n", ability, "cards.tsv:2: "},
        {"not a number", h + cardrow({{"no", "5"}, {"kind", "1"}, {"hp", "ten"}}), ability,
         "cards.tsv:2: column 'hp' (9): not a whole number: 'ten'"},
        {"too large", h + cardrow({{"no", "5"}, {"kind", "1"}, {"at", "40000"}}), ability,
         "cards.tsv:2: column 'at' (10): outside -32768..32767"},
        {"column of another kind", h + cardrow({{"no", "5"}, {"kind", "1"}, {"slot", "1"}}), ability,
         "cards.tsv:2: column 'slot'"},
        {"card number out of range", h + cardrow({{"no", "585"}, {"kind", "1"}}), ability, "cards.tsv:2: column 'no'"},
        {"card number twice", h + good + good, ability, "cards.tsv:3: column 'no' (1): number 5 given twice"},
        {"bad kind", h + cardrow({{"no", "5"}, {"kind", "5"}}), ability, "cards.tsv:2: column 'kind'"},
        {"quote in a text", h + cardrow({{"no", "5"}, {"kind", "1"}, {"name", "a\"b"}}), ability,
         "cards.tsv:2: column 'name' (4): a text may not hold a double quote"},
        {"no code page 932 form", h + cardrow({{"no", "5"}, {"kind", "1"}, {"text", "\xE2\x98\x83"}}), ability,
         "cards.tsv:2: column 'text' (5)"},
        {"ability 0", h + good, std::string(kAbilityHeader) + "0\ta\tb\t0\t0\t0\t0\t0\t4\t0\t0\t5\t2\t3\t0\n",
         "abilities.tsv:2: column 'no'"},
        {"not UTF-8", h + cardrow({{"no", "5"}, {"kind", "1"}, {"name", "\x82\xA0"}}), ability,
         "cards.tsv:2: not UTF-8 text"},
    };
    for (const auto& c : cases) {
        // A new folder per case, so that unit.dat from another run cannot be mistaken for output
        // of this one.
        TempDir dir;
        ToolRun r = mkdata(dir.path(), c.cards, c.abilities);
        // Exactly 1, the tool's own refusal: a crash gives -1 here and a shell that cannot find
        // the program gives 127. A refusal must also leave no unit.dat behind.
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.output;
        EXPECT_NE(r.output.find(c.expect), std::string::npos) << c.what << ": " << r.output;
        EXPECT_FALSE(fs::exists(dir.path() / "game" / "unit.dat")) << c.what;
    }
}

// The opponents' table with one cell changed: `column` of the row of
// opponent `row` (0..8) set to `value`; "" as column drops that row's line.
std::string opponents(int row, const std::string& column, const std::string& value) {
    // Starts from the game's own table, so a case differs from it in the named cell or the dropped
    // line alone. The row is picked by its place in the file, not by its row cell, which means the
    // table must list the opponents in order right below the header.
    std::ifstream in(OPPONENTS_TSV, std::ios::binary);
    std::vector<std::vector<std::string>> lines;
    for (std::string l; std::getline(in, l);) {
        std::vector<std::string> cells;
        std::stringstream ls(l);
        for (std::string c; std::getline(ls, c, '\t');) cells.push_back(c);
        // getline yields no cell after a closing tab: "a\tb\t" gives a and b. The missing empty
        // cell is put back, or the rewritten line would be one column short.
        if (!l.empty() && l.back() == '\t') cells.push_back("");
        lines.push_back(cells);
    }
    std::string out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (column.empty() && n == static_cast<std::size_t>(row) + 1) continue;
        for (std::size_t c = 0; c < lines[n].size(); ++c) {
            // The header line itself is not touched, since row + 1 is at least 1. A column name
            // the header lacks changes nothing.
            bool hit = n == static_cast<std::size_t>(row) + 1 && lines[0][c] == column;
            out += (c ? "\t" : "") + (hit ? value : lines[n][c]);
        }
        out += "\n";
    }
    return out;
}

TEST(Mkdata, RefusesABadOpponentTableNamingWhere) {
    struct Case {
        const char* what;
        std::string table;
        const char* expect;
    };
    const Case cases[] = {
        {"the table as it is", opponents(0, "name", "風の旅人"), nullptr},
        {"row twice", opponents(1, "row", "0"), "opponents.tsv:3: column 'row' (1): row 0 given twice"},
        {"row missing", opponents(8, "", ""), "column 'row' (1): row 8 is missing"},
        {"row out of range", opponents(2, "row", "9"),
         "opponents.tsv:4: column 'row' (1): must be a whole number 0..8"},
        {"class not a number", opponents(0, "class", "x"), "opponents.tsv:2: column 'class' (2): not a whole number"},
        {"empty line", opponents(3, "greeting", ""),
         "opponents.tsv:5: column 'greeting' (6): the text must not be empty"},
        {"quote in a name", opponents(4, "name", "a\"b"), "opponents.tsv:6: column 'name' (3): a text may not hold"},
        {"player card 0", opponents(5, "player_card", "0"), "opponents.tsv:7: column 'player_card' (24)"},
        {"deck of 49",
         opponents(6, "deck",
                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 "
                   "29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49"),
         "opponents.tsv:8: column 'deck' (25): the deck must hold 50 card numbers separated by blanks, not 49"},
        {"card outside the cards", opponents(7, "deck", "1 2 3 4 5 6 585"),
         "opponents.tsv:9: column 'deck' (25): card 7 of the deck must be a card number 1..584: '585'"},
        {"negative reward", opponents(8, "win_reward", "-1"), "opponents.tsv:10: column 'win_reward' (13)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writefile(dir.path() / "opponents.tsv", c.table);
        fs::path out = dir.path() / "roster.cpp";
        // With the word roster first, the tool takes one table and the path of the one file to
        // write, instead of two tables and a folder.
        std::string cmd = std::string("'") + MKDATA + "' roster '" + (dir.path() / "opponents.tsv").string() + "' '" +
                          out.string() + "' 2>&1";
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
        std::string output;
        std::array<char, 512> buf;
        while (fgets(buf.data(), buf.size(), p.get())) output += buf.data();
        // As in mkdata() above, the pipe is released so that it is closed once and its status can
        // be read.
        int st = pclose(p.release());
        int status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        // No expected text marks a table that must be accepted: exit code 0 and the output file
        // written. It guards the other cases, which would prove little if the unspoiled table were
        // refused too.
        if (!c.expect) {
            EXPECT_EQ(status, 0) << c.what << ": " << output;
            EXPECT_TRUE(fs::exists(out)) << c.what;
            continue;
        }
        EXPECT_EQ(status, 1) << c.what << ": " << output;
        EXPECT_NE(output.find(c.expect), std::string::npos) << c.what << ": " << output;
        // A refused table must not leave a source file, not even a partial one.
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
}

#endif  // MKDATA

}  // namespace
