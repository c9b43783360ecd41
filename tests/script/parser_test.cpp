/*
 * Feeds script lines to the parser as plain text, with no game running, and checks the commands or
 * errors that come back. Single lines go through parseline, which has three outcomes: a filled
 * command, an empty optional for a line with nothing to run, or a SyntaxError. The tables of rows
 * cover one outcome each, and every row is traced so that a failure names the script line behind
 * it. The last test goes through parse instead, which reads a whole stream and has to number the
 * lines itself.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "script/script.h"

namespace {

using script::Op;

// One accepted line and the fields it must produce. A field the command does not use is still
// compared, and must come back as "" or 0, so a value stored in the wrong field fails the row.
struct Good {
    const char* line;
    Op op;
    const char* target;  // Target::text()
    const char* text;
    // Unsigned and 64 bits wide because the seed row uses 18446744073709551615, the largest value
    // that fits.
    unsigned long long number;
    int shift;
};

TEST(ScriptParser, GoodLines) {
    // Blanks matter differently per command. After the target, type takes one blank as separator
    // and keeps the rest: two blanks before a\sb give the text " a b", and the blank ending the
    // f.t row stays. The file name of randomclicks loses its trailing blank but keeps the one
    // inside "run 7.txt".
    const Good cases[] = {
        {"folder /tmp/my game", Op::Folder, "", "/tmp/my game", 0, 0},
        {"  seed 18446744073709551615  ", Op::Seed, "", "", 18446744073709551615ULL, 0},
        {"start", Op::Start, "", "", 0, 0},
        {"show configmain", Op::Show, "configmain", "", 0, 0},
        {"click titlemain", Op::Click, "titlemain", "", 0, 0},
        {"click titlemain.titlepic", Op::Click, "titlemain.titlepic", "", 0, 0},
        {"click\tvexmain.card(11)\r", Op::Click, "vexmain.card(11)", "", 0, 0},
        {"dblclick vexmain.mycard(0)", Op::DblClick, "vexmain.mycard(0)", "", 0, 0},
        {"press deckmain.command(1)", Op::Press, "deckmain.command(1)", "", 0, 0},
        {"release ", Op::Release, "", "", 0, 0},
        {"key deckmain.card(3) 40", Op::Key, "deckmain.card(3)", "", 40, 0},
        {"key deckmain.card(3) 33 1", Op::Key, "deckmain.card(3)", "", 33, 1},
        {"key deckmain 38", Op::Key, "deckmain", "", 38, 0},
        {"type configmain.Text1 12\\b5", Op::Type, "configmain.Text1", "12\b5", 0, 0},
        {"type configmain.Text1  a\\sb\\\\\\r\\t", Op::Type, "configmain.Text1", " a b\\\r\t", 0, 0},
        {"type f.t 名前 ", Op::Type, "f.t", "名前 ", 0, 0},
        {"closebox configmain", Op::CloseBox, "configmain", "", 0, 0},
        {"wait 0", Op::Wait, "", "", 0, 0},
        {"wait 1500", Op::Wait, "", "", 1500, 0},
        {"shot vexmain out/board 1.png", Op::Shot, "vexmain", "out/board 1.png", 0, 0},
        {"dump state.json", Op::Dump, "", "state.json", 0, 0},
        {"randomclicks 3000 7", Op::RandomClicks, "", "", 3000, 0},
        {"randomclicks 3000 7 logs/run 7.txt ", Op::RandomClicks, "", "logs/run 7.txt", 3000, 0},
    };
    for (const Good& g : cases) {
        SCOPED_TRACE(g.line);
        auto c = script::parseline(g.line, 7);
        // Stops the test on an empty result, since the checks below dereference c.
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->op, g.op);
        EXPECT_EQ(c->line, 7);
        EXPECT_EQ(c->target.text(), g.target);
        EXPECT_EQ(c->text, g.text);
        EXPECT_EQ(c->number, g.number);
        EXPECT_EQ(c->shift, g.shift);
        // The seed has no column in the table, so every randomclicks row has to use seed 7. The
        // count is what lands in number.
        if (g.op == Op::RandomClicks) { EXPECT_EQ(c->seed, 7u); }
    }
}

// The value stays text, even when it looks like a number. Blanks around it are dropped and those
// inside kept, so the deckname row yields "私の デッキ". A dotted name such as battle.unit is kept
// whole in name.
TEST(ScriptParser, SetTakesNameIndexesAndValue) {
    struct Case {
        const char* line;
        const char* name;
        // Stays empty when the line has no parentheses; otherwise holds the indexes in written
        // order, so (5,0) gives {5, 0}.
        std::vector<long long> indexes;
        const char* value;
    } cases[] = {
        {"set enemy 3", "enemy", {}, "3"},
        {"set config(3) 1", "config", {3}, "1"},
        {"set carddata(5,0) -2", "carddata", {5, 0}, "-2"},
        {"set deckname(0)  私の デッキ ", "deckname", {0}, "私の デッキ"},
        {"set battle.unit(0,3) 25", "battle.unit", {0, 3}, "25"},
        {"set battle.turn 0", "battle.turn", {}, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        auto c = script::parseline(k.line, 1);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->op, Op::Set);
        EXPECT_EQ(c->name, k.name);
        EXPECT_EQ(c->indexes, k.indexes);
        EXPECT_EQ(c->text, k.value);
    }
}

// Such lines must give an empty optional and not throw. A # counts as a comment even after leading
// blanks.
TEST(ScriptParser, BlankAndCommentLinesAreNothing) {
    for (const char* line : {"", "   ", "\t\r", "# click titlemain", "   #x"})
        EXPECT_FALSE(script::parseline(line, 1).has_value()) << line;
}

TEST(ScriptParser, BadLinesAreSyntaxErrors) {
    // Several rows sit just past a limit: 18446744073709551616 is one more than the largest seed
    // accepted in GoodLines.
    const char* bad[] = {
        "clack titlemain",               // unknown command
        "Click titlemain",               // commands are lower case
        "click",                         // no target
        "click titlemain.",              // no control after the dot
        "click titlemain(3)",            // index without a control
        "click vexmain.card(",           // unclosed index
        "click vexmain.card(x)",         // index not a number
        "click vexmain.card(-1)",        // negative index
        "click vexmain.card(5) extra",   // trailing text
        "click vex-main",                // bad name
        "dblclick vexmain",              // needs a control
        "press deckmain",                // needs a control
        "release deckmain",              // takes nothing
        "key deckmain.card(3)",          // no key code
        "key deckmain.card(3) 65536",    // key code out of range
        "key deckmain.card(3) 40 8",     // shift out of range
        "key deckmain.card(3) 40 1 2",   // trailing text
        "type configmain.Text1",         // no text
        "type configmain.Text1 ",        // empty text
        "type configmain.Text1 a\\q",    // unknown escape
        "type configmain.Text1 a\\",     // escape at the end
        "wait",                          // no time
        "wait -5",                       // negative
        "wait 10ms",                     // unit attached
        "seed x",                        // not a number
        "seed 18446744073709551616",     // too big
        "start now",                     // start takes nothing
        "show",                          // no form
        "show titlemain.titlepic",       // a control
        "closebox configmain.Command1",  // a control
        "shot vexmain",                  // no file
        "dump",                          // no file
        "folder",                        // no folder
        "set",                           // nothing
        "set enemy",                     // no value
        "set config(3 1",                // unclosed
        "set config() 1",                // empty index list
        "set carddata(5,) 1",            // missing index
        "set carddata(1,2,3,4) 1",       // too many
        "set config(3)1",                // no blank before the value
        "randomclicks",                  // no count
        "randomclicks 100",              // no seed
        "randomclicks x 1",              // count not a number
        "randomclicks 100 -1",           // negative seed
        "set battle. 1",                 // no field after the dot
        "set battle.unit.x(0) 1",        // one dot at most
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        try {
            script::parseline(line, 12);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const script::SyntaxError& e) {
            EXPECT_EQ(e.line(), 12);
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: 0 on a match, npos otherwise.
            EXPECT_EQ(std::string(e.what()).rfind("line 12: ", 0), 0u) << e.what();
        }
    }
}

TEST(ScriptParser, ScriptCountsLinesIncludingCommentsAndBlanks) {
    // The unclosed parenthesis is on the sixth line. Leaving out the comment and the two blank
    // lines would report 3 instead.
    std::istringstream in("# a test\n\nstart\r\nwait 100\n\nclick titlemain.nope(\n");
    try {
        script::parse(in);
        FAIL() << "accepted";
    } catch (const script::SyntaxError& e) { EXPECT_EQ(e.line(), 6); }
    std::istringstream ok("start\n# x\nwait 100\n");
    auto cmds = script::parse(ok);
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1].line, 3);
    EXPECT_EQ(cmds[1].source, "wait 100");
}

}  // namespace
