// The input lock against a form with the battle screen's board controls.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "platform/platform.h"
#include "tests/battle/board.h"

namespace battle::test {
namespace {

// A form that holds the board's controls under the names and indices the tests compare. ctl only
// points at controls that belong to the form, so those pointers are good only while the form
// lives.
class BoardForm : public platform::Form {
public:
    BoardForm() : Form("vexmain", 800, 600) {
        for (int k = 0; k <= 11; ++k) ctl.card[k] = &addpicture("card", k);
        for (int k = 0; k <= 7; ++k) ctl.mycard[k] = &addpicture("mycard", k);
        for (int k = 0; k <= 6; ++k) ctl.SetCard[k] = &addpicture("SetCard", k);
        for (int k = 0; k <= 5; ++k) ctl.command[k] = &addlabel("command", k);
        ctl.command2[0] = &addlabel("command2", 0);
        ctl.maincard = &addpicture("maincard");
        for (int k = 0; k <= 4; ++k) ctl.maincard3[k] = &addlabel("maincard3", k);
        ctl.maincard4 = &addlabel("maincard4");
        for (int k = 0; k <= 1; ++k) ctl.maincard6[k] = &addlabel("maincard6", k);
        ctl.Label1 = &addlabel("Label1");
    }
    BattleControls ctl;

    // The names of the controls that would take a click now (the banner
    // takes none).
    std::set<std::string> live() const {
        std::set<std::string> names;
        for (const auto& c : controls()) {
            if (!c->active() || c->Name() == "command2") continue;
            // A negative index marks a control outside any array, so it is listed by its bare
            // name; others read like card(2).
            names.insert(c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")");
        }
        return names;
    }
};

struct InputLock : BattleBoard, ::testing::Test {
    std::unique_ptr<BoardForm> form = std::make_unique<BoardForm>();
    // The form member is built before this body runs, so its control table can be handed to the
    // battle here.
    InputLock() { b.screen = &form->ctl; }
    const std::set<std::string> panel = {"maincard",     "maincard3(0)", "maincard3(1)", "maincard3(2)", "maincard3(3)",
                                         "maincard3(4)", "maincard4",    "maincard6(0)", "maincard6(1)", "Label1"};
};

TEST_F(InputLock, TheLockLeavesExactlyThePanelAndTheTurnLabel) {
    // Comparing whole sets catches both a board control left live and a panel control disabled by
    // mistake.
    lockinput(b);
    EXPECT_EQ(form->live(), panel);
}

TEST_F(InputLock, TheUnlockEnablesTheFieldCardsOfUnitsOnly) {
    lockinput(b);
    // Slots 2 and 11 lie in different halves of the field, so the cards of both sides are covered.
    b.unit(2, ucard) = 10;
    b.unit(11, ucard) = 20;
    b.cputurn = 1;
    // While cputurn is set the unlock must change nothing, so the set is still the panel alone,
    // though two units stand on the field.
    unlockinput(b);
    EXPECT_EQ(form->live(), panel);

    b.cputurn = 0;
    unlockinput(b);
    std::set<std::string> want = panel;
    for (int k = 0; k <= 7; ++k) want.insert("mycard(" + std::to_string(k) + ")");
    for (int k = 0; k <= 6; ++k) want.insert("SetCard(" + std::to_string(k) + ")");
    for (int k = 0; k <= 5; ++k) want.insert("command(" + std::to_string(k) + ")");
    want.insert("card(2)");
    want.insert("card(11)");
    EXPECT_EQ(form->live(), want);

    // A unit placed later becomes clickable at the next unlock; the unlock
    // never disables the card of a slot that was emptied.
    b.unit(4, ucard) = 30;
    b.unit(2, ucard) = 0;
    unlockinput(b);
    want.insert("card(4)");
    EXPECT_EQ(form->live(), want);
}

// The test makes no lockinput call of its own: after showphase alone, only the panel may be live
// and the timer must be in banner mode.
TEST_F(InputLock, ShowphaseCaptionsTheBannerEvenForTheComputer) {
    b.cputurn = 1;
    showphase(b, "コンピューターのターン");
    EXPECT_EQ(form->ctl.command2[0]->Caption(), "コンピューターのターン");
    EXPECT_EQ(b.timermode, timerbanner);
    EXPECT_EQ(form->live(), panel);
}

}  // namespace
}  // namespace battle::test
