#include <string>
#include <vector>

#include "battle/rules/piles.h"
#include "battle/view/sound.h"
#include "tests/battle/screen.h"

namespace {

using namespace battletest;

struct Step {
    std::string command;
    std::string file;  // the file name without folders, "" for an empty one
};

class Music : public Screen {
protected:
    // The commands sent to one media control since the log was cleared.
    std::vector<Step> steps(const std::string& control) {
        std::vector<Step> v;
        for (const auto& e : h->medialog())
            if (e.control == control)
                v.push_back({e.command, fs::path(platform::fixpath(e.filename)).filename().string()});
        return v;
    }
    static std::vector<Step> playstep(const std::string& file) {
        return {{"Close", file}, {"Open", file}, {"Prev", file}, {"Play", file}};
    }
    static std::string tune(int n) { return "sound1" + std::to_string(n + 1) + ".mid"; }
};

void expectsteps(const std::vector<Step>& got, const std::vector<Step>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].command, want[k].command) << k;
        EXPECT_EQ(got[k].file, want[k].file) << k;
    }
}

TEST_F(Music, TheLoadStartsARandomTuneAndTheOpeningSound) {
    start();
    const int t = b().bgm;
    ASSERT_GE(t, 0);
    ASSERT_LE(t, 8);
    std::vector<Step> want = {
        {"close", ""}, {"Open", "sound11.mid"}, {"play", "sound11.mid"}, {"close", "sound11.mid"}};
    for (const Step& s : playstep(tune(t))) want.push_back(s);
    // The control is given the name before Open; the log shows the name at each command.
    std::vector<Step> got = steps("MMControl1");
    ASSERT_GE(got.size(), 1u);
    got[0].file = "";
    expectsteps(got, want);
    expectsteps(steps("MMControl2"), playstep("battle.wav"));
    EXPECT_FALSE(screen().MMControl1->Visible());
    std::vector<std::string> playing = h->playing();
    EXPECT_EQ(playing.size(), 2u);
}

TEST_F(Music, TheTuneIsTheSharedGeneratorsDraw) {
    // The tune index is the draw that follows the deal's: both shuffles, then
    // the first player.
    auto deal = std::make_unique<battle::BattleState>();
    for (int k = 0; k < 50; ++k) {
        deal->battledeck(0, k) = m->deck(0, k + 1);
        deal->battledeck(1, k) = m->enemydeck(0, k + 1);
    }
    rt::fixseed(seed);
    for (int side = 0; side <= 1; ++side) battle::shuffledeck(*deal, side);
    rt::RndInt(2);
    const int want = rt::RndInt(9);
    rt::fixseed(seed);
    start();
    EXPECT_EQ(b().bgm, want);
}

TEST_F(Music, RandomTunesFollowOneAnother) {
    playms = 500;
    start();
    h->clearmedialog();
    h->advance(250);
    std::vector<int> tunes;
    for (int n = 0; n < 6; ++n) {
        h->advance(500);
        tunes.push_back(b().bgm);
    }
    std::vector<Step> got = steps("MMControl1");
    ASSERT_EQ(got.size(), 4 * tunes.size());
    for (std::size_t n = 0; n < tunes.size(); ++n) EXPECT_EQ(got[4 * n + 3].file, tune(tunes[n])) << n;
}

TEST_F(Music, TheWinTuneRepeatsAndSilenceStaysSilent) {
    playms = 500;
    start();
    h->clearmedialog();
    run([&] {
        b().bgm = 101;
        screen().MMControl1->Command("close");
    });
    std::vector<Step> want = {{"close", ""}};
    for (const Step& s : playstep("sound09.mid")) want.push_back(s);
    std::vector<Step> got = steps("MMControl1");
    ASSERT_FALSE(got.empty());
    got[0].file = "";
    expectsteps(got, want);
    // At each end it starts again.
    h->clearmedialog();
    h->advance(1600);
    got = steps("MMControl1");
    ASSERT_EQ(got.size(), 12u);
    for (const Step& s : got) EXPECT_EQ(s.file, "sound09.mid");
    EXPECT_EQ(b().bgm, 101);

    // The loss tune likewise.
    h->clearmedialog();
    run([&] {
        b().bgm = 100;
        screen().MMControl1->Command("close");
    });
    EXPECT_EQ(steps("MMControl1").back().file, "sound08.mid");

    // 200: the play step with an empty name; nothing plays and no end comes.
    h->clearmedialog();
    run([&] {
        b().bgm = 200;
        screen().MMControl1->Command("close");
    });
    got = steps("MMControl1");
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(got[k].file, "") << k;
    EXPECT_EQ(screen().MMControl1->Mode(), 524);
    // Closing the idle device brings no done event, so nothing more is sent.
    h->clearmedialog();
    run([&] { screen().MMControl1->Command("close"); });
    h->advance(3000);
    EXPECT_EQ(steps("MMControl1").size(), 1u);
    EXPECT_EQ(b().bgm, 200);
}

TEST_F(Music, SoundEffectsByNumberAndSevenReplaysTheLast) {
    start();
    const char* files[7] = {"battle.wav", "attack.wav",  "death.wav",  "magic.wav",
                            "tefuda.wav", "crystal.wav", "ability.wav"};
    for (int n = 0; n <= 6; ++n) {
        h->clearmedialog();
        run([&] { battle::playsound(b(), n); });
        expectsteps(steps("MMControl2"), playstep(files[n]));
    }
    h->clearmedialog();
    run([&] { battle::playsound(b(), 7); });
    expectsteps(steps("MMControl2"), playstep("ability.wav"));
    EXPECT_EQ(h->playing().size(), 2u);
    // The effect device raises nothing that plays music.
    EXPECT_TRUE(steps("MMControl1").empty());
}

TEST_F(Music, AnUnknownSelectorStopsTheProgramSilently) {
    start();
    run([&] {
        b().bgm = 150;
        screen().MMControl1->Command("close");
    });
    h->advance(10);
    EXPECT_TRUE(app->ended());
    EXPECT_EQ(app->ending().kind, platform::Ending::Silent);
}

}  // namespace
