// Every ability description and every card text shows whole wherever the
// game shows it.  The real game runs on the headless backend over the program
// folder as built (the real card and ability tables, read by the game's own
// readers); the game's own page routines put each text into its label, the
// window is drawn as the player sees it, and the platform's watcher of drawn
// texts (platform/font.h) gives each line the label draws with its ink.  A
// text fails when the ink of a line runs past the label's right edge or below
// its last row (or the label draws nothing).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/commands/abilitymenu.h"
#include "battle/flow/vexmain.h"
#include "battle/rules/codes.h"
#include "battle/view/cardpanel.h"
#include "battle/view/details.h"
#include "common/playedgame.h"
#include "menu/deckmain.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/headless/headless.h"
#include "script/driver.h"
#include "script/script.h"

namespace {

constexpr int kCards = 584;
constexpr int kAbilities = 999;

// The captions that did not show whole, one line each with what overflowed
// and by how many pixels, keyed by where they were shown and the text; and
// how many texts were measured in each place.
class Overflows {
public:
    // Draws the label's window as the player sees it and looks at every line
    // the label draws: its ink must lie within the label.  `place` names the
    // page or prompt, `what` the card or ability.
    void check(const platform::Label& l, const std::string& place, const std::string& what) {
        if (l.Caption().empty()) return;
        measured_[place] += 1;
        std::vector<platform::DrawnText> lines;
        platform::watchtexts([&](const platform::DrawnText& t) {
            if (t.where == l.place()) lines.push_back(t);
        });
        (void)l.form().snapshot();
        platform::watchtexts({});
        std::ostringstream why;
        if (lines.empty()) why << " not drawn;";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const platform::DrawnText& t = lines[k];
            const int right = t.ink.x1 - t.right, below = t.ink.y1 - t.bottom;
            if (right > 0) why << " line " << k + 1 << " \"" << t.text << "\" " << right << " px past the right edge;";
            if (below > 0) why << " line " << k + 1 << " \"" << t.text << "\" " << below << " px below the last row;";
            if (t.ink.x0 < t.left || t.ink.y0 < t.top) why << " line " << k + 1 << " starts outside;";
        }
        if (why.str().empty()) return;
        const platform::Control::Rect box = l.pixelrect();
        std::ostringstream line;
        line << place << ", " << what << ", " << l.place() << " " << box.w << "x" << box.h << " at "
             << platform::fontpixels(l.font().size) << " px" << (l.font().bold ? " bold" : "") << ": \"" << l.Caption()
             << "\"" << why.str();
        found_.emplace(place + "\n" + l.Caption(), line.str());
    }
    std::string report() const {
        std::string s;
        for (const auto& [key, why] : found_) s += why + "\n";
        return s;
    }
    std::size_t count() const { return found_.size(); }
    int measured(const std::string& place) const {
        auto it = measured_.find(place);
        return it == measured_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int> measured_;
    std::map<std::string, std::string> found_;
};

class Texts : public ::testing::Test, protected testgame::PlayedGame {
protected:
    Texts() : PlayedGame(TEXTS_GAME_DIR) {}

    // Runs code on the program's thread, where the screens' routines run.
    void onprogram(std::function<void()> f) {
        auto& h = dynamic_cast<platform::Headless&>(app().backend());
        ASSERT_TRUE(h.run(std::move(f)));
    }
    void tomenu() { play("start\nclick titlemain\nclick titlemain.titlepic\n"); }

    bool hastext(int c) { return !g().cardtext(c, 0).empty(); }

    Overflows overflows;
};

// The places where the texts show.
const char* const kUsePage = "use card page";        // a use card's first page: its effect's description
const char* const kAbilityPage = "ability page";     // an ability's description
const char* const kCardTextPage = "card text page";  // the last page: the card's text
const char* const kCommandBar = "command bar";       // the chosen ability's description

// The menu's card detail: every page of every card (the use card's page, each
// ability page, the card's text on the last page), and every ability's page,
// drawn twice (a long description shows in halves, one at each drawing).
TEST_F(Texts, EveryDescriptionAndCardTextShowsWholeInTheMenusCardDetail) {
    tomenu();
    int texts = 0;  // cards with a text and a last page
    onprogram([&] {
        menu::deckmain& m = menuscreen();
        menu::Menu& s = m.fields();
        for (int c = 1; c <= kCards; ++c) {
            if (!hastext(c)) continue;
            s.selectedcard = c;
            s.lastdetail = 0;
            const int pages = m.pagecount(c);
            if (pages > 0 && !g().cardtext(c, 1).empty()) texts += 1;
            for (int page = 0; page <= pages; ++page) {
                s.detailpage = page;
                m.showdetail(c);
                const char* place = page > 0 && page == pages ? kCardTextPage : page == 0 ? kUsePage : kAbilityPage;
                overflows.check(*m.maincard4, std::string("menu ") + place, "card " + std::to_string(c));
            }
        }
        s.selectedcard = 1;
        for (int a = 1; a <= kAbilities; ++a) {
            if (g().abilitytext(a, 1).empty()) continue;
            for (int half = 0; half <= 1; ++half) {
                m.detailability(a);
                overflows.check(*m.maincard4, std::string("menu ") + kAbilityPage, "ability " + std::to_string(a));
            }
        }
    });
    EXPECT_GT(overflows.measured(std::string("menu ") + kUsePage), 0);
    EXPECT_GT(overflows.measured(std::string("menu ") + kAbilityPage), kAbilities / 2);
    EXPECT_EQ(overflows.measured(std::string("menu ") + kCardTextPage), texts);
    EXPECT_EQ(overflows.count(), 0u) << overflows.report();
}

// The battle: the card panel's description pages of every card (a use card's
// effect, each ability page, the card's text), every ability on an ability
// page of the panel, drawn twice as in the menu, and every ability's
// description under the command bar as the ability's choice shows it.
TEST_F(Texts, EveryDescriptionAndCardTextShowsWholeInTheBattle) {
    tomenu();
    play(button("バトル開始"));
    play("click deckmain.card(0)\n" + button("バトル相手決定！") + "wait 3000\n");
    auto& screen = dynamic_cast<battle::vexmain&>(*app().form("vexmain"));
    auto* panel = screen.findas<platform::Label>("maincard4");
    auto* command = screen.findas<platform::Label>("ability");
    ASSERT_TRUE(panel && command);
    int texts = 0;  // cards with a text
    onprogram([&] {
        battle::Battle& b = screen.battle();
        // The last page shows the card's text to the side that moves, in the
        // main phase.
        const int turn = b.turn, cputurn = b.cputurn, mode = b.mode;
        b.turn = 0;
        b.cputurn = 0;
        b.mode = battle::modemain;
        for (int c = 1; c <= kCards; ++c) {
            if (!hastext(c)) continue;
            battle::showinfo(b, battle::previewslot, c);
            const int pages = battle::descriptionpages(b, c);
            if (pages > 0 && !g().cardtext(c, 1).empty()) texts += 1;
            for (int page = 1; page <= pages; ++page) {
                const char* place = page == pages ? kCardTextPage : page == 1 ? kUsePage : kAbilityPage;
                overflows.check(*panel, std::string("battle panel ") + place, "card " + std::to_string(c));
                battle::maincard6_Click(b, 1);
            }
        }
        // The ability pages of the panel (the description tab's, the
        // abilities tab's and the charge tab's all draw through abilityline),
        // and the command bar's, with WT and sacrifice to pay for each.
        b.unit(battle::previewslot, 0) = 1;
        b.selslot = battle::previewslot;
        b.wt(0) = 9999;
        b.sacrifice(0) = 9999;
        for (int a = 1; a <= kAbilities; ++a) {
            if (g().abilitytext(a, 1).empty()) continue;
            for (int half = 0; half <= 1; ++half) {
                battle::cardability(b, a);
                overflows.check(*panel, std::string("battle panel ") + kAbilityPage, "ability " + std::to_string(a));
            }
            b.actability(0) = a;
            battle::showability(b, 0, a);
            overflows.check(*command, std::string("battle ") + kCommandBar, "ability " + std::to_string(a));
        }
        b.turn = turn;
        b.cputurn = cputurn;
        b.mode = mode;
    });
    EXPECT_GT(overflows.measured(std::string("battle panel ") + kUsePage), 0);
    EXPECT_GT(overflows.measured(std::string("battle panel ") + kAbilityPage), kAbilities / 2);
    EXPECT_EQ(overflows.measured(std::string("battle panel ") + kCardTextPage), texts);
    EXPECT_GT(overflows.measured(std::string("battle ") + kCommandBar), kAbilities / 4);
    EXPECT_EQ(overflows.count(), 0u) << overflows.report();
}

}  // namespace
