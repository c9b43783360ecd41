// The script driver end to end, on a small test screen of its own: input
// reaches the right handlers (or is refused with a line), the clock drives
// timers, modal dialogs leave other windows' timers running, the stops end the
// run with their lines and exit status, and the dump shows the state.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/json.h"
#include "app/tabledump.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "script/driver.h"

namespace fs = std::filesystem;

namespace {

// What the test screen's handlers saw.
struct Seen {
    int clicks = 0;
    int ticks = 0;
    int key = 0;
    int shift = 0;
    // Stays -1 until Form_Load draws a number, so an unloaded screen shows in the value.
    double rnd = -1;
    std::string folder;
    bool hascontent = false;
    bool hasgame = false;
    bool hassave = false;
};

// A dialog that closes itself. Command2 of testmain opens it as a modal window; a script can also
// show it as the only window, and then OK ends the program.
class testdialog : public platform::Form {
public:
    testdialog() : Form("testdialog", 200, 100) {
        auto& ok = addbutton("OK");
        ok.Move(10, 10, 80, 24);
        ok.Click = [this](int) { Unload(); };
    }
};

// A window that hides itself at a click: then nothing takes input.
class hidemain : public platform::Form {
public:
    hidemain() : Form("hidemain", 200, 100) {
        auto& hide = addbutton("Hide");
        hide.Move(10, 10, 80, 24);
        // Hiding is not unloading: the program has not ended, yet no control is left that takes
        // input, which is what the hang test waits for.
        hide.Click = [this](int) { Hide(); };
    }
};

// The main test window. Its controls cover the cases the tests need: enabled and disabled, visible
// and hidden, single and in a control array, inside a frame, and buttons that open a dialog, raise
// an error, stop silently or give media commands.
class testmain : public platform::Form {
public:
    // Holds a reference to the fixture's Seen, because the window is gone with the driver by the
    // time a test reads the results.
    explicit testmain(Seen& s) : Form("testmain", 320, 240), seen(s) {
        auto& label = addlabel("Label1");
        label.Move(0, 200, 320, 20);
        for (int i = 0; i < 2; ++i) {
            // Giving an index makes Command1 a control array, so a script must write Command1(0)
            // or Command1(1); the plain name is refused.
            auto& b = addbutton("Command1", i);
            b.Move(10 + 100 * i, 10, 90, 24);
            // Both elements count into the same field, so a click that wrongly reached the
            // disabled one would show in the count.
            b.Click = [this](int) { ++seen.clicks; };
        }
        find("Command1", 1)->Enabled(false);
        // Added without an index, so pic(2) is refused as no control array; being hidden, plain
        // pic is refused too.
        auto& pic = addpicture("pic");
        pic.Move(10, 40, 50, 50);
        pic.Visible(false);
        // An array of one element: scripts and the dumped focus call it card(0).
        auto& card = addpicture("card", 0);
        card.Move(70, 40, 50, 50);
        card.KeyDown = [this](int, int key, int shift) {
            seen.key = key;
            seen.shift = shift;
        };
        auto& frame = addframe("Frame1");
        frame.Move(130, 40, 150, 60);
        // Index -1 leaves Text1 a single control, and the frame passed last becomes its container
        // in the dump.
        auto& text = addtextbox("Text1", -1, &frame);
        text.Move(10, 20, 100, 24);
        // The key comes by reference, and setting it to 0 swallows the character. Digits and
        // backspace (8) pass, everything else is dropped.
        text.KeyPress = [](int, int& k) {
            if (!(k >= '0' && k <= '9') && k != 8) k = 0;
        };
        auto& dialog = addbutton("Command2");
        dialog.Move(10, 110, 90, 24);
        dialog.Click = [this](int) {
            platform::app().showmodal("testdialog");
            // Runs after showmodal has returned, so the caption tells that the dialog closed and
            // control came back to this handler.
            static_cast<platform::Label*>(find("Label1"))->Caption("back");
        };
        auto& error = addbutton("Command3");
        error.Move(110, 110, 90, 24);
        // Ends the run with status 3 and the error's number and message.
        error.Click = [](int) { rt::raise(rt::ErrSubscript); };
        auto& silent = addbutton("Command4");
        silent.Move(210, 110, 90, 24);
        // Ends the run with status 4 and no message but "silent".
        silent.Click = [](int) { rt::silentstop(); };
        auto& play = addbutton("Command5");
        play.Move(10, 140, 90, 24);
        play.Click = [this](int) {
            // Looked up at the click, not while the window is built, so it does not matter that
            // MMControl1 is added further down. Each click gives exactly two media commands, a
            // number the long session test counts on.
            auto& m = *findas<platform::MediaControl>("MMControl1");
            m.FileName((platform::programfolder() / "midi" / "x.wav").string());
            m.Command("Open");
            m.Command("Play");
        };
        addmedia("MMControl1");
        auto& timer = addtimer("Timer1");
        timer.Interval(100);
        timer.Tick = [this](int) { ++seen.ticks; };
    }
    // The folder is examined here, while the program runs, because a default copy of it no longer
    // exists when run() returns.
    void Form_Load() override {
        seen.rnd = rt::Rnd();
        seen.folder = platform::programfolder().string();
        seen.hascontent = fs::exists(platform::programfolder() / "midi" / "x.wav");
        seen.hasgame = fs::exists(platform::programfolder() / "brimlock");
        seen.hassave = fs::exists(platform::programfolder() / "usecard.dat");
        // Red, green and blue are equal, so the shot test's colour does not depend on the byte
        // order.
        BackColor(0x404040);
    }
    Seen& seen;
};

// Gives each test a temporary folder with a small program folder in it, and runs scripts against
// the three test screens. A test sets strict if it needs it, calls run(), then reads seen, status
// and the files the script wrote.
class Driving : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the name must be in a writable string, which
        // then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "brimlock-driver-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // One level below root, so the dumps, shots and logs that scripts write to @ stay out of
        // the program folder.
        folder = root / "game";
        fs::create_directories(folder / "midi");
        std::ofstream(folder / "midi" / "x.wav") << "RIFF";
        // This file and usecard.dat are here to be left out of the default copy, while midi/x.wav
        // must be in it.
        std::ofstream(folder / "brimlock") << "the game";
        std::ofstream(folder / "usecard.dat") << "1\r\n";
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs a script (with @ standing for the test's folder); the output lines.
    std::string run(const std::string& text, int wantstatus = 0) {
        std::string s = text;
        for (std::size_t p; (p = s.find('@')) != std::string::npos;) s.replace(p, 1, root.string());
        std::istringstream in(s);
        std::vector<script::Command> cmds = script::parse(in);
        std::ostringstream out;
        // A test may run several scripts; each starts from zero counts.
        seen = Seen{};
        {
            // The inner block destroys the driver, with its windows, before the results are
            // checked. The callback registers the screens, which are built only when shown.
            script::Driver d(out, folder, [this](app::Game& g) {
                g.addscreen("testmain", [this](data::Module1&) { return std::make_unique<testmain>(seen); });
                g.addscreen(
                    "testdialog", [](data::Module1&) { return std::make_unique<testdialog>(); }, true);
                g.addscreen("hidemain", [](data::Module1&) { return std::make_unique<hidemain>(); });
                // Adds a member "test" to the dump, tied to the window testmain.
                g.adddump("test", "testmain", [this](platform::Form&, json::Value& v) {
                    v["clicks"] = seen.clicks;
                    v["ticks"] = seen.ticks;
                });
                // Returns an empty text when the field was set, otherwise the reason, which the
                // driver prints after the command. The field name arrives without its "test."
                // prefix.
                g.addsetter("test", "testmain",
                            [this](platform::Form&, std::string_view name, const std::vector<long long>& ix,
                                   std::string_view value) -> std::string {
                                if (name != "clicks") return "no test field named " + std::string(name);
                                return app::assignfield(seen.clicks, ix, value);
                            });
            });
            d.setstrict(strict);
            status = d.run(cmds);
        }
        // The seed is fixed outside the driver and would outlast it, so it is released here for
        // the next run.
        rt::unfixseed();
        // A negative wantstatus skips the check, for random runs whose end is not known
        // beforehand; the caller can look at status itself.
        if (wantstatus >= 0) { EXPECT_EQ(status, wantstatus) << out.str(); }
        return out.str();
    }

    // Reads a dump from the test's folder, so the name is what the script wrote after "@/".
    json::Value load(const std::string& name) {
        std::ifstream in(root / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return json::parse(ss.str());
    }

    fs::path root, folder;
    Seen seen;
    int status = -1;
    // Kept from one run to the next within a test.
    bool strict = false;
};

TEST_F(Driving, InputReachesHandlersOrIsRefusedWithALine) {
    std::string out =
        run("folder @/game\n"
            "show testmain\n"
            "click testmain.Command1(0)\n"
            "click testmain.Command1(1)\n"
            "click testmain.pic\n"
            "click testmain.nothing\n"
            "click testmain.Command1\n"
            "click testmain.pic(2)\n"
            "click elsewhere\n"
            "type testmain.Text1 12a\\b3\n"
            "key testmain.card(0) 40 1\n"
            "set enemy 3\n"
            "set config(9) 1\n"
            "dump @/out.json\n");
    EXPECT_EQ(out,
              "line 4: click testmain.Command1(1): takes nothing (disabled)\n"
              "line 5: click testmain.pic: takes nothing (hidden)\n"
              "line 6: click testmain.nothing: no control nothing on testmain\n"
              "line 7: click testmain.Command1: testmain.Command1 is a control array: give an index\n"
              "line 8: click testmain.pic(2): testmain.pic is no control array\n"
              "line 9: click elsewhere: no open window elsewhere\n"
              "line 13: set config(9) 1: index out of range: (9)\n");
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_EQ(seen.key, 40);
    EXPECT_EQ(seen.shift, 1);
    json::Value d = load("out.json");
    EXPECT_EQ(d["forms"], json::Value::array({"testmain"}));
    EXPECT_EQ(d["enemy"].number(), 3);
    EXPECT_EQ(d["test"]["clicks"].number(), 1);
    const json::Value& controls = d["windows"]["testmain"]["controls"];
    // Typed as 12a\b3: 1 and 2 go in, the handler drops a, the backspace takes the 2 away, and 3
    // makes it 13.
    EXPECT_EQ(controls.find("Text1")->find("Text")->string(), "13");
    EXPECT_EQ(controls.find("Text1")->find("container")->string(), "Frame1");
    EXPECT_FALSE(controls.find("Command1")->items()[1].find("Enabled")->boolean());
    // The key command came after the typing and left the focus on the control it was sent to.
    EXPECT_EQ(d["windows"]["testmain"]["focus"].string(), "card(0)");
    EXPECT_EQ(seen.folder, (root / "game").string());
}

// press holds the mouse down on a control; the click comes with release.
TEST_F(Driving, PressHoldsTheMouseUntilRelease) {
    std::string out =
        run("folder @/game\n"
            "show testmain\n"
            "release\n"
            "press testmain.Command1(0)\n"
            "set test.clicks 0\n"
            "release\n"
            "release\n"
            "press testmain.Command1(1)\n"
            "press testmain.pic\n"
            "dump @/out.json\n");
    // The second release in a row is refused: the first one already let the button go.
    EXPECT_EQ(out,
              "line 3: release: no mouse button is held (press first)\n"
              "line 7: release: no mouse button is held (press first)\n"
              "line 8: press testmain.Command1(1): takes nothing (disabled)\n"
              "line 9: press testmain.pic: takes nothing (hidden)\n");
    EXPECT_EQ(seen.clicks, 1);  // with the release, after the count was reset
    EXPECT_EQ(load("out.json")["test"]["clicks"].number(), 1);
}

TEST_F(Driving, SetWritesAScreensPartWhileItsWindowIsOpen) {
    std::string out =
        run("folder @/game\n"
            "set test.clicks 4\n"
            "show testmain\n"
            "set test.clicks 3000000000\n"
            "set test.clicks(1) 4\n"
            "set test.nosuch 4\n"
            "set other.clicks 4\n"
            "set test.clicks 4\n"
            "click testmain.Command1(0)\n"
            "dump @/set.json\n");
    EXPECT_EQ(out,
              "line 2: set test.clicks 4: no open window testmain (test.* is its state)\n"
              "line 4: set test.clicks 3000000000: does not fit 32 bits: 3000000000\n"
              "line 5: set test.clicks(1) 4: takes 0 indexes, not 1\n"
              "line 6: set test.nosuch 4: no test field named nosuch\n"
              "line 7: set other.clicks 4: no part named other to set\n");
    EXPECT_EQ(load("set.json")["test"]["clicks"].number(), 5);
}

TEST_F(Driving, StrictRunFailsWhenAnyCommandFailed) {
    struct Case {
        const char* script;
        // In the second case the later click succeeds, yet the strict status is still 5: one
        // failure is enough. In the last case the run ends at the error, so its status 3 wins over
        // the 5.
        int plain, strict;  // exit status without and with --strict
    } cases[] = {
        {"click testmain.Command1(0)\nset enemy 3\n", 0, 0},
        {"click testmain.Command1(1)\nclick testmain.Command1(0)\n", 0, 5},  // disabled
        {"click testmain.nothing\n", 0, 5},
        {"set config(9) 1\n", 0, 5},
        {"set enemy 3\nclick testmain.Command1(1)\nclick testmain.Command3\n", 3, 3},  // the stop comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string text = std::string("folder @/game\nshow testmain\n") + c.script;
        strict = false;
        run(text, c.plain);
        strict = true;
        run(text, c.strict);
    }
}

// The random player clicks live controls until one stops the program; its log
// is a script that replays the run to the same stop.
TEST_F(Driving, RandomClicksFindAStopAndLogAReplayableRun) {
    std::size_t actions = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::string line = "randomclicks 100000 " + std::to_string(seed) + " @/actions.txt";
        // Either Command3 or Command4 may be hit first, so the status is left open here and
        // checked below.
        std::string out = run("folder @/game\nshow testmain\n" + line + "\n", -1);
        ASSERT_TRUE(status == 3 || status == 4) << out;
        line.replace(line.find('@'), 1, root.string());
        // rfind from position 0 is a test for the start of the text; the rest of the line is not
        // compared.
        EXPECT_EQ(out.rfind("line 3: " + line + ": the program stopped", 0), 0u) << out;
        std::ifstream in(root / "actions.txt");
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // The fewest possible: an opening line, folder, show, one action and the closing comment.
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[1], "folder " + root.string() + "/game");
        EXPECT_EQ(lines[2], "show testmain");
        std::string last = lines[lines.size() - 2];  // then the closing comment
        EXPECT_TRUE(last == "click testmain.Command3" || last == "click testmain.Command4") << last;
        for (std::size_t k = 3; k + 1 < lines.size(); ++k) {
            EXPECT_EQ(lines[k].find("Command1(1)"), std::string::npos) << "a disabled control was clicked";
            EXPECT_EQ(lines[k].find("testmain.pic"), std::string::npos) << "a hidden control was clicked";
        }
        // Without the three lines at the start and the closing comment, only the random actions
        // remain.
        actions += lines.size() - 4;
        if (seed == 1) {
            // Copied first, since the replay overwrites status. The log already holds full paths,
            // so run() has no @ to replace in it.
            int first = status;
            std::ifstream again(root / "actions.txt");
            std::stringstream ss;
            ss << again.rdbuf();
            run(ss.str(), first);
        }
    }
    // Over twelve seeds this means more than two and a half actions a run, so the player does not
    // just go straight to a stopping button.
    EXPECT_GT(actions, 30u);
}

TEST_F(Driving, RandomClicksCallItAHangWhenNothingTakesInputOrChanges) {
    strict = true;
    // A hang counts as a failed command, not as a stop of the program, so the strict run ends with
    // 5.
    std::string out = run("folder @/game\nshow hidemain\nrandomclicks 1000 1\n", 5);
    EXPECT_NE(out.find("line 3: randomclicks 1000 1: hang at action "), std::string::npos) << out;
    EXPECT_NE(out.find("for 120 s of the clock nothing takes input and nothing changed"), std::string::npos);
}

TEST_F(Driving, WaitRunsTimersAndMediaOnTheVirtualClock) {
    // The ninth tick falls at 984.375 ms and the tenth would fall at 1093.75 ms, past the wait.
    // The click and the dump take no time on the clock, which still reads 1000.
    run("folder @/game\n"
        "show testmain\n"
        "wait 1000\n"
        "click testmain.Command5\n"
        "dump @/media.json\n");
    // 100 ms is 7 ticks of 1/64 s: 109.375 ms, nine times in a second.
    EXPECT_EQ(seen.ticks, 9);
    json::Value d = load("media.json");
    EXPECT_EQ(d["clock"].number(), 1000);
    ASSERT_EQ(d["media"].size(), 2u);
    EXPECT_EQ(d["media"][0]["command"].string(), "Open");
    EXPECT_EQ(d["media"][1]["command"].string(), "Play");
    EXPECT_EQ(d["media"][1]["control"].string(), "MMControl1");
    EXPECT_NE(d["media"][1]["file"].string().find("x.wav"), std::string::npos);
}

// However long the session, the driver keeps the last thousand media
// commands (and counts them all) and the last ten thousand lines for a random
// run's log (and says how many it left out), not every one.
TEST_F(Driving, ALongSessionKeepsTheLastMediaCommandsAndLinesOnly) {
    // The log keeps the last 10000 commands, so folder, show, the 600 clicks and the dump, 603 in
    // all, drop out. Of the 1200 media commands the first 200 drop out, and the 201st, being odd,
    // is an Open.
    std::string text = "folder @/game\nshow testmain\n";
    for (int k = 0; k < 600; ++k) text += "click testmain.Command5\n";  // Open and Play each
    text += "dump @/media.json\n";
    for (int k = 0; k < 10000; ++k) text += "click testmain.Command1(0)\n";
    text += "randomclicks 1 1 @/actions.txt\n";
    // The single random action may or may not hit a stopping button, so any status will do.
    run(text, -1);
    json::Value d = load("media.json");
    ASSERT_EQ(d["media"].size(), 1000u);
    EXPECT_EQ(d["mediacount"].number(), 1200);
    EXPECT_EQ(d["media"][0]["command"].string(), "Open");  // the 201st given
    EXPECT_EQ(d["media"][999]["command"].string(), "Play");

    std::ifstream in(root / "actions.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // The opening line, the line about what was left out, 10000 clicks and the random action make
    // 10003.
    ASSERT_GE(lines.size(), 10003u);
    EXPECT_EQ(lines[1], "# the first 603 commands of the run are left out");
    for (std::size_t k = 2; k < 10002; ++k) ASSERT_EQ(lines[k], "click testmain.Command1(0)") << k;
    EXPECT_NE(lines[10002].rfind("#", 0), 0u);  // then the random action
}

TEST_F(Driving, ModalDialogBlocksItsOwnerButNotItsTimers) {
    std::string out =
        run("folder @/game\n"
            "show testmain\n"
            "click testmain.Command2\n"
            "click testmain.Command1(0)\n"
            "closebox testmain\n"
            "wait 500\n"
            "dump @/modal.json\n"
            "click testdialog.OK\n"
            "dump @/after.json\n");
    EXPECT_EQ(out,
              "line 4: click testmain.Command1(0): takes nothing (blocked by a modal window)\n"
              "line 5: closebox testmain: takes nothing (blocked by a modal window)\n");
    EXPECT_EQ(seen.clicks, 0);
    // Ticks come every 109.375 ms: the fourth at 437.5 ms, the fifth only at 546.875 ms, after the
    // 500 ms wait. So testmain's timer kept its pace behind the dialog.
    EXPECT_EQ(seen.ticks, 4);
    EXPECT_EQ(load("modal.json")["forms"], json::Value::array({"testmain", "testdialog"}));
    json::Value after = load("after.json");
    EXPECT_EQ(after["forms"], json::Value::array({"testmain"}));
    EXPECT_EQ(after["windows"]["testmain"]["controls"]["Label1"]["Caption"].string(), "back");
}

TEST_F(Driving, StopsEndTheRunWithTheirLineAndStatus) {
    std::string out =
        run("folder @/game\n"
            "show testmain\n"
            "click testmain.Command3\n"
            "click testmain.Command1(0)\n",
            3);
    EXPECT_EQ(out, "stopped: 9 インデックスが有効範囲にありません。\n");
    // The click after the stop was not carried out and printed no line either.
    EXPECT_EQ(seen.clicks, 0);
    out =
        run("folder @/game\n"
            "show testmain\n"
            "click testmain.Command4\n"
            "click testmain.Command1(0)\n",
            4);
    EXPECT_EQ(out, "stopped: silent\n");
}

TEST_F(Driving, OrderOfTheProgramsLife) {
    std::string out =
        run("click testmain\n"
            "wait 10\n"
            "show nosuch\n"
            "show testdialog\n"
            "folder @\n"
            "show testdialog\n"
            "click testdialog.OK\n"
            "click testdialog.OK\n"
            "dump @/end.json\n");
    EXPECT_EQ(out,
              "line 1: click testmain: the program has not started (start or show first)\n"
              "line 2: wait 10: the program has not started (start or show first)\n"
              "line 3: show nosuch: no screen named nosuch\n"
              "line 5: folder " +
                  root.string() +
                  ": the program folder is set before the first screen\n"
                  "line 8: click testdialog.OK: the program has ended\n");
    EXPECT_EQ(load("end.json")["forms"], json::Value::array());
}

TEST_F(Driving, DefaultFolderIsAFreshCopyWithoutTheGameOrItsSaves) {
    // Without a folder command the driver copies the folder handed to its constructor and runs in
    // the copy.
    run("show testmain\n");
    EXPECT_NE(fs::path(seen.folder), folder);
    EXPECT_TRUE(seen.hascontent);
    EXPECT_FALSE(seen.hasgame);
    EXPECT_FALSE(seen.hassave);
    EXPECT_FALSE(fs::exists(seen.folder)) << "the copy outlived the run";
}

TEST_F(Driving, SeedFixesTheRandomGenerator) {
    run("seed 5\nfolder @/game\nshow testmain\n");
    double first = seen.rnd;
    // run() releases the seed at its end, so an equal number here comes from this script's own
    // seed command.
    run("seed 5\nfolder @/game\nshow testmain\n");
    EXPECT_EQ(seen.rnd, first);
    run("seed 6\nfolder @/game\nshow testmain\n");
    EXPECT_NE(seen.rnd, first);
}

TEST_F(Driving, ShotWritesWhatAPlayerSees) {
    // The folder shots does not exist yet; the command has to make it.
    run("folder @/game\nshow testmain\nshot testmain @/shots/main.png\n");
    platform::Bitmap b = platform::loadbitmap(root / "shots" / "main.png");
    ASSERT_EQ(b.width(), 320);
    ASSERT_EQ(b.height(), 240);
    // Label1 covers rows 200 to 219, so row 230 is bare window in the colour set by Form_Load.
    EXPECT_EQ(b.color(300, 230), 0x404040u);
}

}  // namespace
