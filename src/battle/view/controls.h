// The controls of the battle screen that the battle's routines reach: the
// board, the command bar, the card details panel, the message box, the fight's
// pictures, the clock and the music.
//
// The battle screen (flow/vexmain) owns one BattleControls, fills it when its
// window is built and points its Battle at it (Battle::screen); the window
// going points the Battle at no screen again.  Copies of a Battle share the
// screen.  Every routine reaches the controls through ctl(b), which gives an
// all-null set when the Battle has no screen (the tests' boards): every
// control pointer may be null, and the routines then change only the state.
#pragma once

#include <array>

#include "battle/rules/battle.h"

namespace platform {
class Control;
class Label;
class PictureBox;
class Timer;
class MediaControl;
class Form;
}  // namespace platform

namespace battle {

struct BattleControls {
    // The controls that the input lock and the phase banner switch.  Enabled
    // and Visible are all they use, so any control kind fits (the screen decides).
    std::array<platform::Control*, 12> card{};    // field slots 0..11
    std::array<platform::Control*, 8> mycard{};   // hand positions 0..7
    std::array<platform::Control*, 7> SetCard{};  // set slots 0..6
    std::array<platform::Control*, 6> command{};  // command buttons 0..5
    std::array<platform::Label*, 1> command2{};   // the phase banner
    // The card details panel and the turn label, which stay live under the lock.
    platform::Control* maincard = nullptr;          // the big picture
    std::array<platform::Control*, 5> maincard3{};  // the panel's tabs
    platform::Control* maincard4 = nullptr;         // the description
    std::array<platform::Control*, 2> maincard6{};  // the page arrows
    platform::Control* Label1 = nullptr;            // the turn label
    // The rest of the battle screen, for its drawing, messages and sound.
    platform::Form* form = nullptr;                     // the battle window
    std::array<platform::PictureBox*, 2> playerdata{};  // player panels: 0 human, 1 computer
    platform::PictureBox* message = nullptr;            // the message box
    platform::Label* ability = nullptr;                 // the description beneath the message box
    platform::Control* maincard5 = nullptr;             // the panel's text strip
    platform::Control* maincard2 = nullptr;
    platform::PictureBox* MainPic = nullptr;       // the fight's work picture
    platform::PictureBox* Back = nullptr;          // off-screen sprites and fighters
    platform::PictureBox* BackMask = nullptr;      // their masks
    platform::Timer* Timer1 = nullptr;             // the battle clock
    platform::MediaControl* MMControl1 = nullptr;  // the music
    platform::MediaControl* MMControl2 = nullptr;  // the sound effects
};

// The set of a Battle without a screen: every pointer null.
inline constexpr BattleControls kNoScreen{};

// The controls of the screen the battle plays on, or kNoScreen.  Only the
// screen that owns them changes the pointers.
inline const BattleControls& ctl(const Battle& b) { return b.screen ? *b.screen : kNoScreen; }

}  // namespace battle
