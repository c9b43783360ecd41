// The battle screen: the board of a battle, its command bar, card panel,
// message box, clock and music.  The battle state outlives the window: the
// screen is made afresh for every battle over the same state, and its load
// resets only what a battle starts from.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "battle/rules/battle.h"
#include "battle/view/controls.h"
#include "data/tables.h"
#include "platform/platform.h"

namespace battle {

class vexmain : public platform::Form {
public:
    vexmain(data::Module1& g, std::shared_ptr<Battle> state);
    ~vexmain() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Timer1_Timer();
    void Label1_Click();

    Battle& battle() { return *b_; }
    const Battle& battle() const { return *b_; }

    // The controls.
    platform::Image& Image1;
    std::array<platform::PictureBox*, 12> card{};
    std::array<platform::PictureBox*, 8> mycard{};
    std::array<platform::PictureBox*, 7> SetCard{};
    std::array<platform::PictureBox*, 2> playerdata{};
    platform::PictureBox* message = nullptr;
    platform::Label* ability = nullptr;
    std::array<platform::Label*, 6> command{};
    std::array<platform::Label*, 1> command2{};
    platform::Label* Label1 = nullptr;
    platform::PictureBox* maincard = nullptr;
    platform::PictureBox* maincard2 = nullptr;
    platform::PictureBox* maincard5 = nullptr;
    platform::Label* maincard4 = nullptr;
    std::array<platform::Label*, 2> maincard6{};
    std::array<platform::Label*, 5> maincard3{};
    platform::Label* debag = nullptr;
    platform::PictureBox* Back = nullptr;
    platform::PictureBox* BackMask = nullptr;
    platform::PictureBox* MainPic = nullptr;
    platform::Timer* Timer1 = nullptr;
    platform::MediaControl* MMControl1 = nullptr;
    platform::MediaControl* MMControl2 = nullptr;

private:
    void layout();
    std::shared_ptr<Battle> b_;
    // The controls the battle's routines reach (b_->screen while this window is up).
    BattleControls controls_;
};

// The screen over a battle state of its own (a first battle of a run).
std::unique_ptr<platform::Form> makevexmain(data::Module1& g);
// The screen over the given battle state, which it keeps from battle to battle.
std::unique_ptr<platform::Form> makevexmain(data::Module1& g, std::shared_ptr<Battle> state);
// A maker of the screen for the application's registry: every screen it makes
// shares one battle state, as the game keeps it for the whole run.
std::function<std::unique_ptr<platform::Form>(data::Module1&)> vexmainfactory();

}  // namespace battle
