// The multimedia control: done events when a play ends or is cut short by
// Close, none for closing an idle device or after the window has gone, and
// silent failure for a file that cannot be opened.
#include <fstream>
#include <vector>

#include "fixture.h"

namespace testing_platform {
namespace {

struct Media : Headed {
    TestForm* form = nullptr;
    TestForm* other = nullptr;
    MediaControl* mm = nullptr;
    std::vector<std::uint32_t> done;  // times of the done events
    std::string tune, missing;
    void SetUp() override {
        auto dir = std::filesystem::path(::testing::TempDir()) / "midi";
        std::filesystem::create_directories(dir);
        tune = (dir / "sound11.mid").string();
        missing = (dir / "nothere.mid").string();
        std::ofstream(tune) << "MThd";
        h->defaultplaylength(1000);
        auto o = std::make_unique<TestForm>("titlemain");  // keeps the program running
        other = &show(std::move(o));
        auto f = std::make_unique<TestForm>("vexmain");
        mm = &f->addmedia("MMControl1");
        mm->Done = [this](int, int) { done.push_back(tickcount()); };
        form = &show(std::move(f));
    }
    void command(std::initializer_list<const char*> cmds, const std::string& file = "") {
        std::vector<std::string> v(cmds.begin(), cmds.end());
        h->run([this, v, file] {
            if (!file.empty()) mm->FileName(file);
            for (const auto& c : v) mm->Command(c);
        });
    }
};

TEST_F(Media, DoneWhenThePlayEnds) {
    std::uint32_t t0 = tickcount();
    command({"Close", "Open", "Prev", "Play"}, tune);
    EXPECT_EQ(mm->Mode(), 526);
    h->advance(999);
    EXPECT_TRUE(done.empty());
    h->advance(1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0] - t0, 1000u);
    EXPECT_EQ(mm->Mode(), 525);
    command({"close"});  // closing the stopped device: no second done
    h->advance(5000);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(Media, CloseCutsAPlayShortThroughTheQueue) {
    h->playlength("sound11.mid", 60000);
    command({"Open", "play"}, tune);
    h->advance(100);
    std::size_t seen = 99;
    h->run([&] {
        mm->Command("Close");
        seen = done.size();  // not raised inside the command itself
    });
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(done.size(), 1u);
    EXPECT_EQ(mm->Mode(), 524);
    command({"Close"});
    h->advance(70000);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(Media, NoDoneForAnIdleDeviceOrAFailedOpen) {
    struct Case {
        std::string file;
        std::vector<const char*> cmds;
    } cases[] = {
        {"", {"Close", "Open", "Play", "Close"}},  // no file name: nothing opens
        {"", {"Open", "Prev", "Play"}},
        {"missing", {"Close", "Open", "Prev", "Play"}},  // a file that cannot be opened
        {"tune", {"Open", "Close"}},                     // opened, never played
        {"tune", {"Close", "Close"}},
    };
    for (const Case& c : cases) {
        std::string file = c.file == "tune" ? tune : c.file == "missing" ? missing : "";
        h->run([&] {
            mm->FileName(file);
            for (const char* cmd : c.cmds) mm->Command(cmd);
        });
        h->advance(3000);
        EXPECT_TRUE(done.empty()) << c.file;
        EXPECT_TRUE(h->playing().empty());
    }
}

TEST_F(Media, DoneIsDroppedAfterTheWindowHasGone) {
    command({"Open", "Play"}, tune);
    h->run([&] {
        form->Unload();  // also stops the tune
    });
    h->advance(3000);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(h->playing().empty());
}

TEST_F(Media, CutShortThenGoneDropsTheQueuedDone) {
    command({"Open", "Play"}, tune);
    h->run([&] {
        mm->Command("Close");
        form->Unload();
    });
    h->advance(3000);
    EXPECT_TRUE(done.empty());
}

TEST_F(Media, ALoopThatReopensInItsDoneHandlerKeepsPlaying) {
    // The game's music loop: on done, close (idle now), open and play again.
    mm->Done = [this](int, int) {
        done.push_back(tickcount());
        mm->Command("Close");
        mm->FileName(tune);
        mm->Command("Open");
        mm->Command("Play");
    };
    // The load's "close, FileName, Open, play, close" starts the loop at once.
    command({"close", "Open", "play", "close"}, tune);
    h->advance(3500);
    ASSERT_EQ(done.size(), 4u);  // the close, then three plays of 1000 ms
    EXPECT_EQ(done[3] - done[0], 3000u);
    std::size_t plays = 0;
    for (const auto& e : h->medialog())
        if (e.command == "Play" || e.command == "play") ++plays;
    EXPECT_EQ(plays, 5u);
    EXPECT_EQ(h->medialog().front().control, "MMControl1");
    EXPECT_EQ(h->medialog().back().filename, tune);
}

}  // namespace
}  // namespace testing_platform
