// Every text of every screen shows whole.  The real game runs on the headless
// backend over the program folder as built (the real cards and pictures); the
// watcher of drawn texts (platform/font.h) sees every caption and every print
// with the font it is drawn in, and a text fails when its ink leaves its room
// (a caption's box; a picture box's canvas, or the box it is printed in).  The screens are walked as a player
// walks them, and the drawing routines of the hand, the field, the card panels
// and the deck summary are run over every card.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/vexmain.h"
#include "battle/view/board.h"
#include "battle/view/cardpanel.h"
#include "battle/view/details.h"
#include "common/playedgame.h"
#include "data/codes.h"
#include "menu/deckmain.h"
#include "platform/font.h"
#include "platform/form.h"
#include "script/driver.h"
#include "script/script.h"

namespace {

// The texts that did not show whole, one line each, by place and text.
class Overflows {
public:
    void operator()(const platform::DrawnText& t) {
        seen_ += 1;
        const bool inside = t.ink.x0 >= t.left && t.ink.x1 <= t.right && t.ink.y0 >= t.top && t.ink.y1 <= t.bottom;
        if (inside) return;
        std::ostringstream why;
        why << t.where << " \"" << t.text << "\" (" << platform::fontpixels(t.font.size) << " px"
            << (t.font.bold ? " bold" : "") << "): ink " << t.ink.x0 << ".." << t.ink.x1 << " x " << t.ink.y0 << ".."
            << t.ink.y1 << ", room " << t.left << ".." << t.right << " x " << t.top << ".." << t.bottom;
        std::lock_guard l(m_);
        found_.emplace(t.where + "\n" + t.text, why.str());
    }
    std::string report() {
        std::lock_guard l(m_);
        std::string s;
        for (const auto& [key, why] : found_) s += why + "\n";
        return s;
    }
    std::size_t count() {
        std::lock_guard l(m_);
        return found_.size();
    }
    std::size_t seen() const { return seen_; }

private:
    std::atomic<std::size_t> seen_ = 0;
    std::mutex m_;
    std::map<std::string, std::string> found_;
};

class Screens : public ::testing::Test, protected testgame::PlayedGame {
protected:
    Screens() : PlayedGame(SCREENS_GAME_DIR) {}
    void SetUp() override {
        platform::watchtexts([this](const platform::DrawnText& t) { overflows(t); });
    }
    void TearDown() override { platform::watchtexts({}); }

    // Every open window drawn as the player sees it (the captions are drawn then).
    void look() {
        for (platform::Form* f : app().forms()) f->snapshot();
    }
    // Each page of the menu's list: looked at, and each slot clicked and its
    // detail panel looked at on every page.
    void listpages(bool details) {
        menu::deckmain& m = menuscreen();
        for (int page = 0; page <= m.fields().lastpage; ++page) {
            look();
            for (int k = 0; k <= 15 && details; ++k) {
                if (m.fields().slotcard(k) == 0) continue;
                play("click deckmain.card(" + std::to_string(k) + ")\n");
                look();
                for (int p = 0; p < 3; ++p) {
                    play("click deckmain.maincard6(1)\n");
                    look();
                }
                play("click deckmain.maincard6(1)\n");
            }
            if (m.fields().lastpage > 0) play("click deckmain.Label1(1)\n");
        }
    }

    Overflows overflows;
};

TEST_F(Screens, EveryTextShowsWhole) {
    play("start\n");
    look();
    play("click titlemain\nclick titlemain.titlepic\n");
    look();
    // Own every card.
    for (int c = 1; c <= 584; ++c) g().usecard(c) = 3;
    play(button("コンフィグ"));
    look();
    play("click configmain.Command1(1)\n");
    // The cards won in the last battle, twice each.
    for (int c = 1; c <= 584; ++c) g().newcard(c) = 2;
    play(button("新規入手カード一覧"));
    listpages(false);
    play(button("メインコマンドへ"));
    for (int c = 1; c <= 584; ++c) g().newcard(c) = 0;
    play(button("デッキ調整"));
    look();
    play("click deckmain.card(0)\n");
    look();
    play(button("デッキ編集"));
    look();
    play(button("プレイヤーカード変更"));
    listpages(true);
    play(button("メインメニューへ"));
    play(button("メインカードの編集"));
    listpages(true);
    play(button("文字で表示"));
    listpages(false);
    play(button("メインメニューへ"));
    play(button("デッキ編集キャンセル"));
    play(button("メインコマンドへ"));
    // The deck summary of every player card.
    for (int c = 1; c <= 584; ++c)
        if (g().carddata(c, 0) == data::KindPlayer) {
            menuscreen().fields().playercard = c;
            menuscreen().decksummary();
        }
    play(button("バトル開始"));
    listpages(true);
    play("click deckmain.card(0)\n" + button("バトル相手決定！") + "wait 3000\n");
    look();

    battle::Battle& b = dynamic_cast<battle::vexmain&>(*app().form("vexmain")).battle();
    // The card panel of the player card: every tab, every page.
    play("click vexmain.card(5)\n");
    look();
    for (int tab : {1, 2, 3, 4, 0}) {
        play("click vexmain.maincard3(" + std::to_string(tab) + ")\n");
        look();
        for (int p = 0; p < 3; ++p) {
            battle::maincard6_Click(b, 1);
            look();
        }
    }
    // The equipment tab after the last description page (its short strip),
    // then with a card equipped.
    play("click vexmain.maincard6(0)\nclick vexmain.maincard3(2)\n");
    look();
    for (int c = 1; c <= 584; ++c)
        if (g().carddata(c, 0) == data::KindEquip) {
            b.unit(5, 9) = c;
            break;
        }
    play("click vexmain.maincard3(2)\n");
    look();
    // Every card in the hand and its panel; every unit on the field, by its
    // name (pictures off) and by its picture.
    const int turn = b.turn, cputurn = b.cputurn;
    b.turn = 0;
    b.cputurn = 0;
    for (int c = 1; c <= 584; ++c) {
        if (g().cardtext(c, 0).empty()) continue;
        const int kind = g().carddata(c, 0);
        if (kind != data::KindPlayer) {
            for (int k = 0; k <= 8; ++k) b.hand(0, k) = k < 8 ? c : 0;
            battle::drawhand(b);
        }
        battle::showinfo(b, 13, c);
        look();
        if (kind == data::KindCharacter || kind == data::KindMonster || kind == data::KindPlayer) {
            for (int names = 0; names <= 1; ++names) {
                g().config(3) = names;
                b.unit(0, 0) = c;
                b.unit(0, 3) = g().carddata(c, 2);
                battle::drawfield(b);
            }
        }
    }
    // Every refusal mark, and every ability's name as a declared action.
    for (int code : {0, 2, 3, 4, 5, 6, 7, 8}) {
        int word = code;
        battle::markrefuse(b, 0, word);
    }
    b.actplayer = 0;
    for (int a = 1; a <= 999; ++a)
        if (!g().abilitytext(a, 0).empty()) {
            b.declared(0) = a;
            battle::drawfield(b);
        }
    b.declared(0) = 0;
    b.turn = turn;
    b.cputurn = cputurn;

    // The walk reached the screens and the cards (each card's texts are many).
    EXPECT_GT(overflows.seen(), 584u * 10) << "hardly any text was measured";
    EXPECT_EQ(overflows.count(), 0u) << overflows.report();
}

}  // namespace
