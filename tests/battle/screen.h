// The battle screen on the headless backend, over a scratch program folder
// with a small ability file, tunes, sounds and pictures, and shared tables
// made up by the test: a deck of fifty distinct cards for each side.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>
#include <cstdlib>

#include "battle/flow/vexmain.h"
#include "common/scratch.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace battletest {

namespace fs = std::filesystem;

// A scratch folder named for this suite.
class ScratchFolder : public testfiles::ScratchFolder {
public:
    ScratchFolder() : testfiles::ScratchFolder("brimlock-battle") {}
};
using testfiles::bmpfile;
using testfiles::writebytes;

// Picture numbers of the test's cards that have a slot picture, and its colour.
constexpr int kPictured = 90;
constexpr std::uint32_t kPictureColour = 0x2040C0;

// The ability file: ability 1 (the normal attack) and 350 (the wider hand).
inline void programfolder(const fs::path& dir) {
    std::string card0;
    card0 += "1,\"" + rt::tocp932("たたかう") + "\",\"" + rt::tocp932("通常の攻撃") + "\",0,0,0,0,0,1,0,1,0,0,0,0\r\n";
    card0 += "350,\"" + rt::tocp932("大きな手") + "\",\"" + rt::tocp932("手札の上限が増える") +
             "\",6,0,0,0,0,30,0,0,0,0,0,0\r\n";
    card0 += "0\r\n";
    writebytes(dir / "card0.dat", card0);
    fs::create_directories(dir / "image");
    fs::create_directories(dir / "midi");
    writebytes(dir / "image" / "gameback.bmp", bmpfile(800, 600, 0x303030));
    writebytes(dir / "image" / "click.bmp", bmpfile(95, 78, 0x00C000));
    writebytes(dir / "image" / ("d0" + std::to_string(kPictured) + ".dat"), bmpfile(95, 78, kPictureColour));
    for (int n : {8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        writebytes(dir / "midi" / ("sound" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".mid"), "MThd");
    for (const char* w : {"battle", "attack", "death", "magic", "tefuda", "crystal", "ability"})
        writebytes(dir / "midi" / (std::string(w) + ".wav"), "RIFF");
}

// Cards of the test: 1 and 2 player cards, 101..150 the human's deck,
// 201..250 the computer's; all units without abilities and without
// pictures but card 101 (picture 90).
inline void tables(data::Module1& m) {
    auto unit = [&](int card, int kind, int lv, int hp, int at, const std::string& name) {
        m.carddata(card, 0) = kind;
        m.carddata(card, 1) = lv;
        m.carddata(card, 2) = hp;
        m.carddata(card, 4) = at;
        m.carddata(card, 32) = card;
        m.cardtext(card, 0) = name;
    };
    unit(1, data::KindPlayer, 10, 30, 10, "プレイヤーＡ");
    unit(2, data::KindPlayer, 10, 40, 12, "敵のプレイヤー");
    for (int k = 0; k < 50; ++k) {
        unit(101 + k, data::KindMonster, 2, 8, 5, "ユニット" + std::to_string(101 + k));
        unit(201 + k, data::KindCharacter, 3, 9, 6, "敵" + std::to_string(201 + k));
    }
    m.carddata(101, 32) = kPictured;
    m.deck(0, 0) = 1;
    for (int k = 1; k <= 50; ++k) m.deck(0, k) = 100 + k;
    m.usedeck = 1;
    m.enemy = 0;
    m.enemydeck(0, 0) = 2;
    for (int k = 1; k <= 50; ++k) m.enemydeck(0, k) = 200 + k;
    m.enemytext(0, 0) = "テストの敵";
    m.enemytext(0, 6) = "先攻はもらった";
    m.enemytext(0, 7) = "お先にどうぞ";
    m.enemydata(0, 10) = 3;
    m.config(1) = 10;
}

class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        programfolder(dir.path());
        platform::setprogramfolder(dir.path());
        tables(*m);
        rt::fixseed(seed);
    }
    void TearDown() override {
        if (h) h->stop();
        app.reset();
        rt::unfixseed();
    }

    // Starts the program and shows the battle screen as the menu does.
    void start() {
        auto backend = std::make_unique<platform::Headless>();
        h = backend.get();
        if (playms) h->defaultplaylength(playms);
        app = std::make_unique<platform::Application>(std::move(backend));
        app->registerform("vexmain", [this] { return battle::makevexmain(*m, state); });
        h->start([this] { app->show("vexmain"); });
        ASSERT_FALSE(app->ended()) << app->ending().number << " " << app->ending().message << " "
                                   << app->ending().detail;
    }
    // Runs code on the program's thread, where the screen's handlers run.
    void run(std::function<void()> f) { ASSERT_TRUE(h->run(std::move(f))); }

    battle::vexmain& screen() const { return dynamic_cast<battle::vexmain&>(*app->form("vexmain")); }
    battle::Battle& b() const { return *state; }

    unsigned long long seed = 7;
    std::uint32_t playms = 0;  // the play length of every tune and sound, 0 the backend's
    ScratchFolder dir;
    std::unique_ptr<data::Module1> m = std::make_unique<data::Module1>();
    std::shared_ptr<battle::Battle> state = std::make_shared<battle::Battle>();
    platform::Headless* h = nullptr;
    std::unique_ptr<platform::Application> app;
};

}  // namespace battletest
