// The menu screen on the headless backend, over a scratch program folder
// (background, one slot picture and one big picture for every card, the
// menu's tunes and sounds) and shared tables made up by the test.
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

#include "common/scratch.h"
#include "data/configmain.h"
#include "data/tables.h"
#include "menu/deckmain.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "runtime/random.h"

namespace menutest {

namespace fs = std::filesystem;

// A scratch folder named for this suite.
class ScratchFolder : public testfiles::ScratchFolder {
public:
    ScratchFolder() : testfiles::ScratchFolder("brimlock-menu") {}
};
using testfiles::bmpfile;
using testfiles::writebytes;

// The colour of every card's slot picture (all cards show picture 0).
constexpr std::uint32_t kSlotColour = 0x306090;

inline void programfolder(const fs::path& dir) {
    fs::create_directories(dir / "image");
    fs::create_directories(dir / "midi");
    writebytes(dir / "image" / "gameback.bmp", bmpfile(800, 600, 0x202020));
    writebytes(dir / "image" / "d000.dat", bmpfile(95, 78, kSlotColour));
    writebytes(dir / "image" / "c000.dat", bmpfile(200, 200, 0x808080));
    for (const char* f : {"sound01.mid", "sound02.mid", "click.wav", "cancel.wav", "beep.wav", "soubi.wav", "item.wav"})
        writebytes(dir / "midi" / f, "RIFF");
}

// Cards of the test.
//   1..17   player cards (1 and 2 owned)
//   20..29  character units, 30..39 monster units (4 owned each)
//   40..44  equipment (41 owned twice, 42 seven times, the others once)
//   50..58  use cards of subtypes 0, 1, 14, 20, 5, 16, 21, 22, 10 (one each)
//   60      a set card (owned)
// Deck 1 (row 0, in use): player card 1, cards 20..29 three times, 30..39 twice.
inline void tables(data::Module1& m) {
    auto card = [&](int c, int kind, const std::string& name) {
        m.carddata(c, 0) = kind;
        m.cardtext(c, 0) = name;
        m.cardtext(c, 1) = name + "の説明";
    };
    for (int c = 1; c <= 17; ++c) {
        card(c, data::KindPlayer, "プレイヤー" + std::to_string(c));
        m.carddata(c, 2) = 30;
    }
    m.usecard(1) = 1;
    m.usecard(2) = 1;
    for (int c = 20; c <= 29; ++c) card(c, data::KindCharacter, "キャラ" + std::to_string(c));
    for (int c = 30; c <= 39; ++c) card(c, data::KindMonster, "モンスター" + std::to_string(c));
    for (int c = 20; c <= 39; ++c) {
        m.carddata(c, 1) = 3;
        m.carddata(c, 2) = 8;
        m.carddata(c, 4) = 5;
        m.usecard(c) = 4;
    }
    for (int c = 40; c <= 44; ++c) {
        card(c, data::KindEquip, "装備" + std::to_string(c));
        m.carddata(c, 1) = 1;
        m.usecard(c) = 1;
    }
    m.usecard(41) = 2;
    m.usecard(42) = 7;
    const int subtypes[9] = {0, 1, 14, 20, 5, 16, 21, 22, 10};
    for (int k = 0; k < 9; ++k) {
        card(50 + k, data::KindUse, "使用" + std::to_string(50 + k));
        m.carddata(50 + k, 4) = subtypes[k];
        m.usecard(50 + k) = 1;
    }
    card(60, data::KindSet, "セット60");
    m.usecard(60) = 1;

    m.deck(0, 0) = 1;
    int s = 1;
    for (int c = 20; c <= 29; ++c)
        for (int n = 0; n < 3; ++n) m.deck(0, s++) = c;
    for (int c = 30; c <= 39; ++c)
        for (int n = 0; n < 2; ++n) m.deck(0, s++) = c;
    m.usedeck = 1;
}

// A stand-in for the battle screen: it notes what its load found.
class Battle : public platform::Form {
public:
    Battle(data::Module1& m, std::vector<std::string>& log) : Form("vexmain", 800, 600), m_(m), log_(log) {}
    void Form_Load() override {
        log_.push_back("enemy " + std::to_string(m_.enemy) + (platform::app().form("deckmain") ? " menu open" : ""));
    }

private:
    data::Module1& m_;
    std::vector<std::string>& log_;
};

// One print into a picture box: at a position (the pen moved there
// invisibly, in the back colour) or on the next line.
struct Line {
    int x = -1, y = -1;
    std::string text;
};
inline Line at(int x, int y, std::string text) { return Line{x, y, std::move(text)}; }
inline Line next(std::string text) { return Line{-1, -1, std::move(text)}; }

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        programfolder(dir.path());
        platform::setprogramfolder(dir.path());
        tables(*m);
        rt::fixseed(5);
    }
    void TearDown() override {
        if (h) h->stop();
        app.reset();
        rt::unfixseed();
    }

    // Starts the program with the menu screen as its first window.
    void start() {
        auto backend = std::make_unique<platform::Headless>();
        h = backend.get();
        app = std::make_unique<platform::Application>(std::move(backend));
        app->registerform("deckmain", [this] { return menu::makedeckmain(*m, state); });
        app->registerform("configmain", [this] { return data::makeconfigmain(*m); });
        app->registerform("vexmain", [this] { return std::make_unique<Battle>(*m, battlelog); });
        h->start([this] { app->show("deckmain"); });
        ok();
    }
    // The program has not stopped.
    void ok() const {
        ASSERT_FALSE(app->ended()) << app->ending().number << " " << app->ending().message << " "
                                   << app->ending().detail;
    }
    void run(std::function<void()> f) { ASSERT_TRUE(h->run(std::move(f))); }

    menu::deckmain& screen() const {
        auto* f = dynamic_cast<menu::deckmain*>(app->form("deckmain"));
        if (!f) throw std::runtime_error("the menu is not open");
        return *f;
    }
    menu::Menu& s() const { return *state; }

    // The captions of the shown buttons, "" for a hidden one.
    std::vector<std::string> buttons() const {
        std::vector<std::string> v;
        for (platform::Label* b : screen().command) v.push_back(b->Visible() ? b->Caption() : "");
        return v;
    }
    // Presses the shown button of that caption, as the player does.
    void press(const std::string& caption) {
        for (platform::Label* b : screen().command) {
            if (b->Visible() && b->Caption() == caption) {
                ASSERT_TRUE(h->click(*b));
                ok();
                return;
            }
        }
        FAIL() << "no button " << caption;
    }
    void clickslot(int k) {
        ASSERT_TRUE(h->click(*screen().card[k])) << "slot " << k;
        ok();
    }
    void key(int code) {
        ASSERT_TRUE(h->keydown(*screen().card[s().selectedslot], code));
        ok();
    }
    // The sound effects played since the last call, by file name.
    std::vector<std::string> sounds() {
        std::vector<std::string> v;
        for (const auto& e : h->medialog())
            if (e.control == "MMControl2" && e.command == "Play") v.push_back(fs::path(e.filename).filename().string());
        h->clearmedialog();
        return v;
    }
    // The card numbers of the current list.
    std::vector<int> list() const {
        std::vector<int> v;
        for (int k = 0; k <= 999 && s().cardlist(k) != 0; ++k) v.push_back(s().cardlist(k));
        return v;
    }
    // Whether the message box shows these lines (one: a one-line message),
    // compared with a box of its own drawn as the message box is.
    bool shows(std::vector<std::string> lines) {
        bool same = false;
        run([&] {
            platform::Form ref("ref", 800, 600);
            platform::PictureBox& p = ref.addpicture("p");
            p.font(screen().message->font());
            p.Move(0, 0, 401, 90);
            if (lines.size() == 1) {
                p.PSet(0, 1);
                p.ForeColor(0);
                p.Print(lines[0]);
            } else {
                const int tops[4] = {1, 19, 37, 55};
                for (int k = 0; k < 4; ++k) {
                    p.ForeColor(0xC0C0C0);
                    p.PSet(0, tops[k]);
                    p.ForeColor(0);
                    p.Print(lines[k]);
                }
            }
            same = p.image() == screen().message->image();
        });
        return same;
    }
    // Whether a picture box shows exactly these lines on its back colour,
    // compared with a box of the same size and font drawn by the test (a line
    // that would run out of the box drawn smaller, as the panels do).
    bool drawnas(const platform::PictureBox& real, const std::vector<Line>& lines, platform::Color back,
                 platform::Color fore) {
        bool same = false;
        run([&] {
            platform::Form ref("ref", 800, 600);
            platform::PictureBox& p = ref.addpicture("p");
            p.font(real.font());
            p.Move(0, 0, real.Width(), real.Height());
            p.BackColor(back);
            p.ForeColor(fore);
            for (const Line& l : lines) {
                if (l.x >= 0) {
                    p.ForeColor(back);
                    p.PSet(l.x, l.y);
                    p.ForeColor(fore);
                }
                // Each line kept within the box, as the menu prints its panels.
                p.PrintIn(l.text, p.ScaleWidth() - 1, p.ScaleHeight() - 1);
            }
            same = p.image() == real.image();
        });
        return same;
    }
    // The colour of a pixel of a slot.
    platform::Color pixel(platform::PictureBox& p, int x, int y) const { return p.Point(x, y); }

    ScratchFolder dir;
    std::unique_ptr<data::Module1> m = std::make_unique<data::Module1>();
    std::shared_ptr<menu::Menu> state = std::make_shared<menu::Menu>();
    std::vector<std::string> battlelog;
    platform::Headless* h = nullptr;
    std::unique_ptr<platform::Application> app;
};

}  // namespace menutest
