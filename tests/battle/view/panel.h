// The battle screen after the deal, its clock stopped, with the human to
// move in the main phase, and a few cards of every kind for the card panel.
#pragma once

#include <string>
#include <vector>

#include "battle/view/cardpanel.h"
#include "battle/view/details.h"
#include "tests/battle/screen.h"

namespace viewtest {

using platform::Color;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kNavy = 0x800000, kPurple = 0x800080, kMaroon = 0x80, kGreen = 0x8000, kTeal = 0xC0C000;

// Cards of the panel's tests.
constexpr int kKnight = 301;  // a monster with two abilities, types, conditions, resistances
constexpr int kGadget = 302;  // a use card, machine skill
constexpr int kSword = 303;   // a weapon
constexpr int kTrap = 304;    // a counter set card
constexpr int kRing = 305;    // an accessory
constexpr int kStrike = 60;   // ACTION ability, 10 WT
constexpr int kCounter = 61;  // response ability, no cost, a long description
constexpr int kGear = 62;     // the use card's effect, 5 WT

// One print of the text strip: at (x, y), or at the text position when x < 0.
struct Print {
    int x = -1;
    int y = -1;
    std::string text;
};

class Panel : public battletest::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        start();
        run([&] {
            screen().Timer1->Enabled(false);
            b().turn = 0;
            b().cputurn = 0;
            b().mode = battle::modemain;
            b().actplayer = 0;
        });
        cards();
    }

    void cards() {
        data::Module1& g = *m;
        auto ability = [&](int n, int timing, int cost, const std::string& name, const std::string& text) {
            g.abilitydata(n, 0) = timing;
            g.abilitydata(n, 1) = cost;
            g.abilitytext(n, 0) = name;
            g.abilitytext(n, 1) = text;
        };
        ability(kStrike, 0, 10, "強打", "敵一体に強い一撃");
        ability(kCounter, 2, 0, "反撃", longtext(85));
        ability(kGear, 0, 5, "ギア", "機械の一撃");

        auto card = [&](int n, int kind, const std::string& name) {
            for (int c = 0; c <= 35; ++c) g.carddata(n, c) = 0;
            g.carddata(n, 0) = kind;
            g.carddata(n, 32) = n - 300;
            g.cardtext(n, 0) = name;
            g.cardtext(n, 1) = name + "の説明";
        };
        card(kKnight, data::KindMonster, "ヘビーナイト");
        g.carddata(kKnight, 1) = 3;
        g.carddata(kKnight, 2) = 20;
        g.carddata(kKnight, 4) = 8;
        g.carddata(kKnight, 5) = 2;
        g.carddata(kKnight, 6) = kStrike;
        g.carddata(kKnight, 7) = kCounter;
        g.carddata(kKnight, 8) = 1;   // 火
        g.carddata(kKnight, 9) = 8;   // 男
        g.carddata(kKnight, 12) = 2;  // two fire units
        g.carddata(kKnight, 18) = 1;  // one sacrifice point
        g.carddata(kKnight, 20) = 1;  // weak to 炎
        g.carddata(kKnight, 21) = 2;  // null to 氷
        g.carddata(kKnight, 19) = 2;  // series C
        g.carddata(kKnight, 33) = 3;  // Rare

        card(kGadget, data::KindUse, "ドリル");
        g.carddata(kGadget, 3) = kGear;
        g.carddata(kGadget, 4) = 17;

        card(kSword, data::KindEquip, "ロングソード");
        g.carddata(kSword, 1) = 1;
        g.carddata(kSword, 3) = 4;
        g.carddata(kSword, 4) = 1;
        g.carddata(kSword, 5) = 10;
        g.carddata(kSword, 6) = -5;
        g.carddata(kSword, 7) = 2;
        g.carddata(kSword, 9) = 99;
        g.carddata(kSword, 11) = kStrike;

        card(kTrap, data::KindSet, "落とし穴");
        g.carddata(kTrap, 1) = 3;
        g.carddata(kTrap, 3) = 2;
        g.carddata(kTrap, 11) = kCounter;

        card(kRing, data::KindEquip, "まもりの指輪");
        g.carddata(kRing, 1) = 3;
    }

    static std::string longtext(int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += k % 2 ? "あ" : "い";
        return s;
    }

    // A unit of the card in a field slot, as a summon leaves it.
    void place(int slot, int card) {
        run([&] {
            b().unit(slot, battle::ucard) = card;
            b().unit(slot, battle::ulv) = m->carddata(card, 1);
            b().unit(slot, battle::uhp) = m->carddata(card, 2);
            b().unit(slot, battle::uowner) = slot / 6;
        });
    }

    void showinfo(int slot, int card) {
        run([&] { battle::showinfo(b(), slot, card); });
    }
    void tab(int index) {
        run([&] { battle::maincard3_Click(b(), index); });
    }
    void arrow(int index) {
        run([&] { battle::maincard6_Click(b(), index); });
    }

    // The strip shows exactly what these prints give on the cleared strip
    // (each kept within the strip, as the panel prints).
    void expectstrip(const std::vector<Print>& prints, const std::string& what) {
        platform::Bitmap shown, expected;
        run([&] {
            platform::PictureBox& s = *screen().maincard5;
            shown = s.image();
            s.Cls();
            s.ForeColor(kWhite);
            for (const Print& p : prints) {
                if (p.x >= 0) {
                    s.CurrentX(p.x);
                    s.CurrentY(p.y);
                }
                s.PrintIn(p.text, s.ScaleWidth() - 1, s.ScaleHeight() - 1);
            }
            expected = s.image();
            s.image() = shown;
            s.drawn();
        });
        ASSERT_EQ(shown.width(), expected.width()) << what;
        ASSERT_EQ(shown.height(), expected.height()) << what;
        EXPECT_TRUE(shown == expected) << what << ": the strip differs from its prints";
    }

    const platform::Label& label() const { return *screen().maincard4; }
    const platform::PictureBox& strip() const { return *screen().maincard5; }
    const platform::Label& tabat(int k) const { return *screen().maincard3[k]; }
    const platform::Label& arrowat(int k) const { return *screen().maincard6[k]; }
};

}  // namespace viewtest
