/*
 * Checks the JSON reader and writer and the bridge between the game's tables and JSON. The JSON
 * tests turn values into text and back, and feed the parser broken text that it must refuse. The
 * table tests fill a new data::Module1, then either dump it to a JSON object and look cells up by
 * index, or write single cells from text and read the tables directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/json.h"
#include "app/tabledump.h"

namespace {

TEST(Json, WriteThenParseGivesTheSameValue) {
    json::Value v = json::Value::object();
    v["n"] = -32768;
    // One more than a signed 32-bit integer holds, so a number narrowed on the way would not
    // compare equal.
    v["big"] = 2147483648LL;
    v["frac"] = 0.5;
    v["text"] = "ブリムロック \"引用\" \\ \t\n\x01";
    v["rows"] = json::Value::array({json::Value::array({1, 2}), json::Value::array()});
    v["empty"] = json::Value::object();
    v["flags"] = json::Value::array({true, false, nullptr});
    std::string text = json::write(v);
    EXPECT_EQ(json::parse(text), v);
    // A table row stays on one line.
    EXPECT_NE(text.find("[1, 2]"), std::string::npos) << text;
}

TEST(Json, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The literal is split because b is a hex digit and would be read as part of \x82. Each bad
    // byte gets its own U+FFFD: two for \xff\x82, and two for \xe3\x81, a three-byte character cut
    // short.
    std::string text =
        json::write(json::Value(std::string("a\xff\x82"
                                            "b\xe3\x81")));
    EXPECT_EQ(text,
              "\"a\xef\xbf\xbd\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd\"\n");
    EXPECT_EQ(json::parse(text).string(),
              "a\xef\xbf\xbd\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(Json, ParseRejectsBadText) {
    for (const char* bad : {"", "[1,]", "{\"a\" 1}", "\"open", "[1] 2", "\"\\ud800\"", "01x", "tru"})
        EXPECT_THROW(json::parse(bad), std::runtime_error) << bad;
    // The pair d83d de00 joins into U+1F600, which is four bytes in UTF-8.
    EXPECT_EQ(json::parse("\"\\u30d6\\ud83d\\ude00\"").string(), "ブ\xf0\x9f\x98\x80");
}

class Tables : public ::testing::Test {
protected:
    std::unique_ptr<data::Module1> m = std::make_unique<data::Module1>();
};

TEST_F(Tables, DumpHasEveryTableByItsIndexes) {
    // Writes to the last cell, so the sizes 585 and 36 below show that index 0 is kept and
    // positions equal indexes.
    m->carddata(584, 35) = -7;
    m->cardtext(3, 1) = "炎の剣";
    m->enemy = 4;
    m->deck(15, 50) = 584;
    json::Value out = json::Value::object();
    app::dumptables(*m, out);
    for (const char* name : {"carddata", "cardtext", "abilitydata", "abilitytext", "deck", "deckname", "usecard",
                             "usedeck", "enemy", "config", "battlerecord", "clearflag", "autobattle", "newcard",
                             "enemydeck", "enemydata", "enemytext", "filebuf", "filecheck"})
        EXPECT_NE(out.find(name), nullptr) << name;
    EXPECT_EQ(out["carddata"].size(), 585u);
    EXPECT_EQ(out["carddata"][584].size(), 36u);
    EXPECT_EQ(out["carddata"][584][35].number(), -7);
    EXPECT_EQ(out["cardtext"][3][1].string(), "炎の剣");
    EXPECT_EQ(out["enemy"].number(), 4);
    EXPECT_EQ(out["deck"][15][50].number(), 584);
    EXPECT_EQ(out["deckname"].size(), 16u);
}

TEST_F(Tables, SetWritesOneCellOrSaysWhyNot) {
    struct Case {
        const char* name;
        std::vector<long long> ix;
        const char* value;
        bool ok;
    } cases[] = {
        {"enemy", {}, "3", true},
        {"config", {3}, "1", true},
        {"carddata", {5, 0}, "-32768", true},
        {"carddata", {5, 1}, "+32767", true},
        {"deckname", {2}, "デッキ 2", true},
        {"carddata", {5, 0}, "32768", false},  // does not fit
        {"carddata", {5, 0}, "1.5", false},    // not whole
        {"carddata", {5, 0}, "", false},
        {"carddata", {585, 0}, "1", false},  // out of range
        {"carddata", {5}, "1", false},       // wrong dimensions
        {"enemy", {1}, "1", false},
        {"config", {}, "1", false},
        {"nosuch", {}, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string means the cell was written; otherwise it says why not.
        std::string why = app::setcell(*m, c.name, c.ix, c.value);
        EXPECT_EQ(why.empty(), c.ok) << why;
    }
    EXPECT_EQ(m->enemy, 3);
    EXPECT_EQ(m->config(3), 1);
    // The later tries with 32768, 1.5 and empty text left the first value in place.
    EXPECT_EQ(m->carddata(5, 0), -32768);
    EXPECT_EQ(m->carddata(5, 1), 32767);
    EXPECT_EQ(m->deckname(2), "デッキ 2");
}

}  // namespace
