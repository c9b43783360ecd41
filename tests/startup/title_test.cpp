/*
 * Runs the program's start from a folder of saves and data files up to the click that leaves the
 * title for the menu. A test prepares files in dir, calls starttitle, then reads app for how the
 * start ended, m for the game state and title() for the window. savedgame supplies a game whose
 * marked values differ from a new one, and expectstartergame checks the exact state of a new one,
 * so a test can tell which of the two it got. Tests that start more than once end the run and give
 * m a fresh Module1 before the next start, so that nothing seen comes from the run before. Timed
 * tests move the clock with h->advance.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "data/saves.h"
#include "screens.h"

namespace {

using namespace startuptest;

// The collection of a first start: the starter deck's cards and card 2.
std::map<int, int> startercounts() {
    // 16 cards held once and 18 held twice make 16 + 36 = 52, the total expectstartergame asks
    // for: the 51 places of the starter deck and the extra card 2.
    std::map<int, int> n;
    for (int c : {1, 2, 6, 16, 17, 47, 53, 61, 63, 71, 85, 91, 95, 121, 152, 206}) n[c] = 1;
    for (int c : {8, 11, 12, 22, 31, 36, 37, 39, 51, 55, 77, 115, 126, 174, 183, 187, 189, 196}) n[c] = 2;
    return n;
}

// Compares m with a new game cell by cell. It serves a first start as well as a start over an
// incomplete pair of saves, so a change of the starter game has to be made here and in
// startercounts.
void expectstartergame(const data::Module1& m) {
    std::map<int, int> want = startercounts();
    int total = 0;
    for (int c = 0; c <= 999; ++c) {
        // count is asked first because want[c] on an absent card would insert it into the map.
        EXPECT_EQ(m.usecard(c), want.count(c) ? want[c] : 0) << "card " << c;
        total += m.usecard(c);
    }
    EXPECT_EQ(total, 52);
    for (int k = 0; k <= 50; ++k) EXPECT_EQ(m.deck(0, k), data::starterdeck[k]) << k;
    // An ASSERT in a helper leaves the helper alone: the first wrong cell ends this check instead
    // of reporting up to 15 * 51 = 765 cells, the lines below are skipped, and the calling test
    // goes on.
    for (int d = 1; d <= 15; ++d)
        for (int k = 0; k <= 50; ++k) ASSERT_EQ(m.deck(d, k), 0);
    EXPECT_EQ(m.usedeck, 1);
    const int config[6] = {200, 10, 0, 0, 0, 0};
    for (int e = 0; e <= 5; ++e) EXPECT_EQ(m.config(e), config[e]) << e;
}

// Saves of a game under way, with a prologue step of 125 ms (8 system ticks).
void savedgame(const fs::path& dir) {
    // The three marks (config 0, battlerecord and card 300) all travel in usecard.dat, so that
    // save alone is written again after newgame. A test that finds 0, 0 and 200 in their places
    // knows it is looking at a new game.
    auto g = std::make_unique<data::Module1>();
    data::newgame(*g, dir);
    g->config(0) = 125;
    g->battlerecord(2, 0) = 55;
    g->usecard(300) = 3;
    data::saveusecard(*g, dir);
}

TEST_F(Screens, FirstStartMakesTheStarterGameAndWritesBothSaves) {
    starttitle();
    ASSERT_FALSE(app->ended()) << app->ending().number << app->ending().detail;
    expectstartergame(*m);
    EXPECT_TRUE(fs::exists(dir / "usecard.dat"));
    EXPECT_TRUE(fs::exists(dir / "deck.dat"));
    // Nothing of the menu or a battle yet.
    EXPECT_EQ(m->enemy, 0);
    // Deck names and opponent decks are filled on the way into the menu, as the click test below
    // sees, so a start that stays on the title must leave them empty.
    EXPECT_EQ(m->deckname(0), "");
    EXPECT_EQ(m->enemydeck(0, 0), 0);

    // The written saves read back to the same game.
    auto again = std::make_unique<data::Module1>();
    data::loadusecard(*again, dir.path());
    data::loaddeck(*again, dir.path());
    // The arrays are compared as a whole, so one differing cell in the written files is enough to
    // fail.
    EXPECT_TRUE(again->usecard == m->usecard);
    EXPECT_TRUE(again->deck == m->deck);
}

// The two saves count as a pair: with one gone, the other must not be loaded by itself, or a
// collection and decks of different games would be mixed.
TEST_F(Screens, EitherSaveMissingStartsANewGameOverTheOther) {
    for (const char* missing : {"deck.dat", "usecard.dat"}) {
        SCOPED_TRACE(missing);
        savedgame(dir.path());
        fs::remove(dir / missing);
        m = std::make_unique<data::Module1>();
        starttitle();
        ASSERT_FALSE(app->ended());
        expectstartergame(*m);
        // In the first turn usecard.dat is still in the folder with 55 in this cell, so the 0
        // shows that nothing of it reached the new game.
        EXPECT_EQ(m->battlerecord(2, 0), 0);
        // Ends this run before the next turn starts another: h is stopped and cleared before app
        // is destroyed.
        h->stop();
        h = nullptr;
        app.reset();
    }
}

TEST_F(Screens, ASavedGameIsReadAndZeroSpeedsGetTheirDefaults) {
    auto g = std::make_unique<data::Module1>();
    data::newgame(*g, dir.path());
    // A zero in config 0 or 1 is replaced by 200 or 10 at the start. Config 4 gets a 1 so that a
    // start which reset the whole config would be noticed.
    g->config(0) = 0;
    g->config(1) = 0;
    g->config(4) = 1;
    // One mark goes into each save, card 300 into usecard.dat and deck 5 into deck.dat, so the
    // test sees both files being read.
    g->usecard(300) = 3;
    g->deck(5, 0) = 2;
    data::saveusecard(*g, dir.path());
    data::savedeck(*g, dir.path());
    starttitle();
    ASSERT_FALSE(app->ended());
    EXPECT_EQ(m->config(0), 200);
    EXPECT_EQ(m->config(1), 10);
    EXPECT_EQ(m->config(4), 1);
    EXPECT_EQ(m->usecard(300), 3);
    EXPECT_EQ(m->deck(5, 0), 2);
    // The timer must run on the replaced value, not on the 0 that stands in the file.
    EXPECT_EQ(title()->Timer1.Interval(), 200);
}

TEST_F(Screens, DisagreeingCopiesEndTheProgramSilentlyAndTouchNoFile) {
    savedgame(dir.path());
    // The file is scrambled, so a word can be changed at a known place only after decoding.
    std::vector<int> w = decode(kUsecard, readwords(dir / "usecard.dat"));
    int b = w[403];
    // The region lies after b + 403 and each of its three copies has 1752 / 3 = 584 words, so copy
    // 2 lies after b + 987 and card 52 is at b + 1039. The remainder by 100 keeps the changed word
    // a valid digit of the layout.
    w[b + 987 + 52] = (w[b + 987 + 52] + 1) % 100;  // copy 2 of card 52
    // Encoding again gives a file of the proper form, so the disagreement of the copies is the one
    // thing the start can object to. encode needs the full 10000 words, which decode has left in
    // w.
    writewords(dir / "usecard.dat", encode(kUsecard, w));
    // Both files are read before the start, to be compared byte for byte after it.
    const std::string usecard = readbytes(dir / "usecard.dat");
    const std::string deck = readbytes(dir / "deck.dat");

    testing::internal::CaptureStderr();
    starttitle();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(app->ended());
    EXPECT_EQ(app->ending().kind, platform::Ending::Silent);
    EXPECT_EQ(app->exitcode(), 0);
    // No window, but one line naming the file.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find((dir / "usecard.dat").string()), std::string::npos) << said;
    EXPECT_EQ(readbytes(dir / "usecard.dat"), usecard);
    EXPECT_EQ(readbytes(dir / "deck.dat"), deck);
}

TEST_F(Screens, ADamagedDataFileStopsBeforeAnySaveIsWritten) {
    // The record breaks off after number, kind, picture and two texts, so the reader reaches the
    // end of the file in the middle of a card.
    writebytes(dir / "unit.dat", "1,9,5,\"a\",\"b\"\r\n");
    starttitle();
    ASSERT_TRUE(app->ended());
    EXPECT_EQ(app->ending().kind, platform::Ending::Error);
    EXPECT_EQ(app->ending().number, 62);
    // That neither save exists shows that the data tables are read before a new game is written.
    EXPECT_FALSE(fs::exists(dir / "usecard.dat"));
    EXPECT_FALSE(fs::exists(dir / "deck.dat"));
}

TEST_F(Screens, TitleWindowBeforeThePrologue) {
    starttitle();
    data::titlemain* t = title();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Caption(), "プレリュード");
    // The client area is 399 by 319 but its scale is 320 by 300, so sizes and positions on this
    // form are not pixel counts: a titlepic 320 wide spans the whole scale.
    EXPECT_EQ(t->ClientWidth(), 399);
    EXPECT_EQ(t->ClientHeight(), 319);
    EXPECT_EQ(t->ScaleWidth(), 320);
    EXPECT_EQ(t->ScaleHeight(), 300);
    EXPECT_EQ(t->BackColor(), platform::RGB(0, 0, 255));
    EXPECT_FALSE(t->titlepic.Visible());
    EXPECT_EQ(t->titlepic.Width(), 320);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_FALSE(t->Label1[k]->Visible());
        EXPECT_EQ(t->Label1[k]->Top(), 40 + 20 * k);
        EXPECT_EQ(t->Label1[k]->FontSize(), 12);
    }
    EXPECT_EQ(t->Label1[0]->Caption(), "クリスタルの新たな創造");
    EXPECT_EQ(t->Label1[8]->Caption(), "気づくものは誰もいなかった――");
    EXPECT_EQ(t->titlestate, 0);
    EXPECT_EQ(t->titletick, 0);
}

TEST_F(Screens, PrologueFadesInNineLinesOverSixtyTicks) {
    savedgame(dir.path());
    starttitle();
    data::titlemain* t = title();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Timer1.Interval(), 125);
    // The grey of a line at its first, second and third tick, and from the fourth tick on.
    const int greys[4] = {160, 192, 224, 255};
    for (int n = 0; n <= 58; ++n) {
        h->advance(125);
        SCOPED_TRACE(n);
        ASSERT_EQ(t->titlestate, 0);
        ASSERT_EQ(t->titletick, 20 * (n + 1));
        for (int line = 0; line <= 8; ++line) {
            int since = n - (6 + 5 * line);
            ASSERT_EQ(t->Label1[line]->Visible(), since >= 0) << line;
            if (since >= 0) {
                int g = greys[since > 3 ? 3 : since];
                ASSERT_EQ(t->Label1[line]->ForeColor(), platform::RGB(g, g, g)) << line;
            }
        }
        ASSERT_FALSE(t->titlepic.Visible());
    }
    h->advance(125);  // tick 59 ends the prologue
    EXPECT_EQ(t->titlestate, 1);
    // The prologue counts in steps of 20 and would reach 1200 here; the title state starts again
    // from 0 and counts in steps of 10.
    EXPECT_EQ(t->titletick, 0);
    EXPECT_TRUE(t->titlepic.Visible());
    for (int line = 0; line <= 8; ++line) EXPECT_FALSE(t->Label1[line]->Visible());
    h->advance(125);
    EXPECT_EQ(t->titletick, 10);
    // One advance over three intervals must fire three ticks, 10 + 30 = 40.
    h->advance(125 * 3);
    EXPECT_EQ(t->titletick, 40);
}

TEST_F(Screens, TitleTickStopsGrowingInsteadOfOverflowing) {
    savedgame(dir.path());
    starttitle();
    data::titlemain* t = title();
    // The click skips the prologue, so the ticks below belong to the title state with its steps of
    // 10.
    ASSERT_TRUE(h->click(*t));
    // The first tick gives 32760. Another step would give 32770, above the 32767 a 16-bit integer
    // can hold, so the three remaining ticks must leave the value alone.
    t->titletick = 32750;
    h->advance(125 * 4);
    ASSERT_FALSE(app->ended()) << app->ending().number;
    EXPECT_EQ(t->titletick, 32760);
    EXPECT_TRUE(t->titlepic.Visible());
}

TEST_F(Screens, ClickDuringThePrologueShowsTheTitleAndOnlyThePictureLeaves) {
    // Runs once with a click on the bare form and once on a visible line of text, since a label
    // lying over the form receives the click itself.
    for (bool onlabel : {false, true}) {
        SCOPED_TRACE(onlabel);
        savedgame(dir.path());
        m = std::make_unique<data::Module1>();
        starttitle();
        data::titlemain* t = title();
        h->advance(125 * 7);  // line 0 shows
        ASSERT_TRUE(t->Label1[0]->Visible());
        ASSERT_FALSE(h->click(t->titlepic));  // hidden: takes nothing
        if (onlabel) ASSERT_TRUE(h->click(*t->Label1[0]));
        else ASSERT_TRUE(h->click(*t));
        EXPECT_EQ(t->titlestate, 1);
        // A loop over labels 0..8 leaves its counter at 9, and titletick is that counter. So after
        // a click the title counts 9, 19 and so on, where a prologue that ran out counts 0, 10.
        EXPECT_EQ(t->titletick, 9);  // the loop counter of the hiding
        EXPECT_TRUE(t->titlepic.Visible());
        for (int line = 0; line <= 8; ++line) EXPECT_FALSE(t->Label1[line]->Visible());

        h->click(*t);  // nothing in the title state
        EXPECT_EQ(t->titlestate, 1);
        EXPECT_EQ(t->titletick, 9);
        h->advance(125);
        EXPECT_EQ(t->titletick, 19);

        ASSERT_TRUE(h->click(t->titlepic));
        ASSERT_FALSE(app->ended());
        ASSERT_EQ(app->forms().size(), 1u);
        platform::Form* menu = app->form("deckmain");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Caption(), "デッキ編集");
        EXPECT_EQ(menu->ClientWidth(), 800);
        EXPECT_EQ(menu->ClientHeight(), 600);
        EXPECT_EQ(menu->BackColor(), 0x404040u);
        // The first and last entries are sampled, 0 and 15 of the deck names and 0 and 8 of the
        // opponents, to see that the tables were filled to their ends.
        EXPECT_EQ(m->deckname(0), "デッキＮＯ． 1");
        EXPECT_EQ(m->deckname(15), "デッキＮＯ． 16");
        EXPECT_EQ(m->enemytext(0, 0), "風の旅人");
        EXPECT_EQ(m->enemydeck(8, 0), 584);
        EXPECT_EQ(m->autobattle, 0);
        EXPECT_EQ(app->form("titlemain"), nullptr);
        h->stop();
        h = nullptr;
        app.reset();
    }
}

TEST_F(Screens, TitleTuneStartsThroughTheDoneEventAndRepeatsUntilTheTitleIsLeft) {
    const std::string tune = (dir.path() / "midi" / "sound03.mid").string();
    starttitle();
    auto log = [&] {
        // An entry is the command, a blank and the file name, so a close before any file was set
        // reads "close " with nothing after the blank. The case of the command is kept: "close"
        // and "Close" are different entries.
        std::vector<std::string> s;
        for (const auto& e : h->medialog())
            if (e.form == "titlemain" && e.control == "MMControl1") s.push_back(e.command + " " + e.filename);
        return s;
    };
    const std::vector<std::string> first = {"close ",        "Open " + tune, "play " + tune, "close " + tune,
                                            "Close " + tune, "Open " + tune, "Prev " + tune, "Play " + tune};
    EXPECT_EQ(log(), first);
    EXPECT_EQ(h->playing().size(), 1u);

    h->advance(1001);  // the tune ends and starts again
    std::vector<std::string> again = first;
    // A repeat adds the last four commands, Close, Open, Prev and Play; the opening four happen
    // once.
    for (int i = 4; i < 8; ++i) again.push_back(first[i]);
    EXPECT_EQ(log(), again);

    h->click(*title());
    h->click(title()->titlepic);
    std::vector<std::string> left = log();
    // Leaving the title may add one command, the close. ASSERT stops here on a wrong size, before
    // the list is looked into.
    ASSERT_EQ(left.size(), again.size() + 1);
    EXPECT_EQ(left.back(), "close " + tune);
    // Long enough for several repeats of the tune, so a done event that still restarted it after
    // the title is gone would show in the log.
    h->advance(5000);
    EXPECT_EQ(log(), left);
    EXPECT_TRUE(h->playing().empty());
}

TEST_F(Screens, AMissingTitlePictureStopsWithTheRunTimeError) {
    fs::remove(dir / "image" / "title07.bmp");
    starttitle();
    ASSERT_TRUE(app->ended());
    EXPECT_EQ(app->ending().number, 53);
}

TEST_F(Screens, AMissingTitleTuneOnlyLeavesTheTitleSilent) {
    fs::remove(dir / "midi" / "sound03.mid");
    starttitle();
    ASSERT_FALSE(app->ended());
    EXPECT_TRUE(h->playing().empty());
    // Time passes so that an error raised later by the timer or by the tune's repeat would also be
    // caught.
    h->advance(3000);
    EXPECT_FALSE(app->ended());
}

TEST_F(Screens, ANewGameKeepsEverySaveThereAsABackupAndOverwritesNoBackup) {
    // The files missing at the start, the backups already there, and the
    // backup each remaining save should be kept as.
    struct Case {
        std::vector<std::string> missing;
        std::vector<std::string> olderbackups;
        std::vector<std::string> kept;  // usecard.dat's, then deck.dat's, or ""
    };
    // A backup takes the first free name, counted for each save by itself: .bak, then .bak.2, then
    // .bak.3. In the fifth case deck.dat.bak.2 exists but deck.dat.bak is free, so the gap is
    // used.
    const Case cases[] = {
        {{"deck.dat"}, {}, {"usecard.dat.bak", ""}},
        {{"usecard.dat"}, {}, {"", "deck.dat.bak"}},
        {{"deck.dat"}, {"usecard.dat.bak"}, {"usecard.dat.bak.2", ""}},
        {{"deck.dat"}, {"usecard.dat.bak", "usecard.dat.bak.2"}, {"usecard.dat.bak.3", ""}},
        {{"usecard.dat"}, {"usecard.dat.bak", "deck.dat.bak.2"}, {"", "deck.dat.bak"}},
        {{"usecard.dat", "deck.dat"}, {}, {"", ""}},
    };
    // Saves and backups of the case before.
    auto clear = [this] {
        // rfind(name, 0) == 0 asks whether the file name begins with the save's name, so the saves
        // go together with their backups.
        for (const auto& e : fs::directory_iterator(dir.path())) {
            std::string name = e.path().filename().string();
            if (name.rfind("usecard.dat", 0) == 0 || name.rfind("deck.dat", 0) == 0) fs::remove(e.path());
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing.front() + (c.missing.size() > 1 ? " and more" : ""));
        // A backup left from the case before would occupy a name and shift the expected numbers.
        clear();
        savedgame(dir.path());
        // A new game would write the same starter decks that savedgame left. With empty decks the
        // old deck.dat differs from the new one, so a backup made of the wrong file is noticed.
        data::savedeck(*std::make_unique<data::Module1>(), dir.path());  // sixteen empty decks
        const std::string saves[2] = {readbytes(dir / "usecard.dat"), readbytes(dir / "deck.dat")};
        std::map<std::string, std::string> older;
        for (const std::string& b : c.olderbackups) {
            // Each older backup carries its own name as content, so overwriting or exchanging them
            // shows.
            older[b] = "an older backup " + b;
            writebytes(dir.path() / b, older[b]);
        }
        for (const std::string& f : c.missing) fs::remove(dir.path() / f);

        m = std::make_unique<data::Module1>();
        starttitle();
        ASSERT_FALSE(app->ended()) << app->ending().detail;
        expectstartergame(*m);
        for (int k = 0; k < 2; ++k)
            if (!c.kept[k].empty()) { EXPECT_EQ(readbytes(dir.path() / c.kept[k]), saves[k]) << c.kept[k]; }
        for (const auto& [name, bytes] : older) EXPECT_EQ(readbytes(dir.path() / name), bytes) << name;
        int backups = 0;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".bak") != std::string::npos) ++backups;
        int kept = !c.kept[0].empty() + !c.kept[1].empty();
        // Counts all backups, so one that was not expected fails too. The fourth case has two
        // older ones and one new, 3 in all.
        EXPECT_EQ(backups, static_cast<int>(older.size()) + kept);
        h->stop();
        h = nullptr;
        app.reset();
    }

    // A backup put back in its place is the saved game again.
    clear();
    savedgame(dir.path());
    fs::remove(dir / "deck.dat");
    m = std::make_unique<data::Module1>();
    starttitle();
    EXPECT_EQ(m->battlerecord(2, 0), 0);
    h->stop();
    h = nullptr;
    app.reset();
    // The rename replaces the starter's usecard.dat, while the deck.dat written by that start
    // stays. Both saves are there again, so the next start loads instead of making a new game.
    fs::rename(dir / "usecard.dat.bak", dir / "usecard.dat");
    m = std::make_unique<data::Module1>();
    starttitle();
    ASSERT_FALSE(app->ended());
    EXPECT_EQ(m->battlerecord(2, 0), 55);
    EXPECT_EQ(m->usecard(300), 3);
    EXPECT_EQ(m->config(0), 125);
}

TEST_F(Screens, TheTemporariesOfASaveCutShortGoBeforeAnyFileIsRead) {
    // Names of a save's temporary file go; names that only look alike stay,
    // and so does every name a player may give a copy, the names of the
    // saves' temporaries of old among them.
    const char* stale[] = {".usecard.dat.brimlock-temp.AbC123", ".deck.dat.brimlock-temp.x9Y8z7",
                           ".deck.dat.brimlock-temp.000000"};
    // A temporary's name is a dot, the save's name, ".brimlock-temp." and six letters or digits.
    // The names near that form each miss it in one point: five or seven characters at the end, a
    // '-' among them, no leading dot, an X for the last dot, another data file, or an extra
    // character before the save's name.
    const char* kept[] = {"usecard.dat.bak",
                          "usecard.dat.bak.2",
                          "usecard.dat.backup",
                          "deck.dat.backup",
                          "usecard.dat.before",
                          "deck.dat.copy01",
                          "usecard.dat.AbC123",
                          "deck.dat.000000",
                          ".usecard.dat.brimlock-temp.ABCDE",
                          ".usecard.dat.brimlock-temp.ABCDEFG",
                          ".usecard.dat.brimlock-temp.AB-DEF",
                          "usecard.dat.brimlock-temp.ABCDEF",
                          ".usecard.dat.brimlock-tempXABCDEF",
                          ".card0.dat.brimlock-temp.ABCDEF",
                          "..usecard.dat.brimlock-temp.ABCDEF",
                          ".xusecard.dat.brimlock-temp.ABCDEF"};
    for (const char* f : stale) writebytes(dir.path() / f, "12\r\n");
    for (const char* f : kept) writebytes(dir.path() / f, "12\r\n");
    // A folder and a link with matching names must stay: the clearing takes regular files.
    fs::create_directory(dir / ".deck.dat.brimlock-temp.QWERTY");
    fs::create_symlink("unit.dat", dir / ".usecard.dat.brimlock-temp.LINK12");
    // A damaged data file stops the start-up at its first read.
    writebytes(dir / "card0.dat", "1,2\r\n");
    starttitle();
    ASSERT_TRUE(app->ended());
    EXPECT_EQ(app->ending().kind, platform::Ending::Error);
    // The start failed on card0.dat, so these files can be gone only if the clearing comes before
    // the data files are read.
    for (const char* f : stale) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
    for (const char* f : kept) EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
    EXPECT_TRUE(fs::is_directory(dir / ".deck.dat.brimlock-temp.QWERTY"));
    // is_symlink looks at the link itself, where exists would follow it to unit.dat. The next
    // check sees that the link's target was not changed either.
    EXPECT_TRUE(fs::is_symlink(dir / ".usecard.dat.brimlock-temp.LINK12"));
    EXPECT_EQ(readbytes(dir / "unit.dat"), "0\r\n");
}

}  // namespace
