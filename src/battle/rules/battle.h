// The battle as its routines see it: the battle state, the shared tables and
// the few controls of the battle screen that the ground routines touch.
//
// The battle screen owns one Battle, points g at the application's shared
// tables and fills the control pointers when its window is built.  Every
// control pointer may be null (the rules' own tests, a board without a
// screen): the routines then change only the state.
#pragma once

#include <array>

#include "battle/rules/state.h"
#include "data/tables.h"

namespace platform {
class Control;
class Label;
class PictureBox;
class Timer;
class MediaControl;
class Form;
}  // namespace platform

namespace battle {

// The controls that the input lock and the phase banner switch.  Enabled and
// Visible are all they use, so any control kind fits (the screen decides).
struct BattleControls {
    std::array<platform::Control*, 12> card{};    // field slots 0..11
    std::array<platform::Control*, 8> mycard{};   // hand positions 0..7
    std::array<platform::Control*, 7> SetCard{};  // set slots 0..6
    std::array<platform::Control*, 6> command{};  // command buttons 0..5
    std::array<platform::Label*, 1> command2{};   // the phase banner
    // The card details panel and the turn label, which stay live under the lock.
    platform::Control* maincard = nullptr;        // the big picture
    std::array<platform::Control*, 5> maincard3{};  // the panel's tabs
    platform::Control* maincard4 = nullptr;       // the description
    std::array<platform::Control*, 2> maincard6{};  // the page arrows
    platform::Control* Label1 = nullptr;          // the turn label
    // The rest of the battle screen, for its drawing, messages and sound.
    platform::Form* form = nullptr;                     // the battle window
    std::array<platform::PictureBox*, 2> playerdata{};  // player panels: 0 human, 1 computer
    platform::PictureBox* message = nullptr;            // the message box
    platform::Label* ability = nullptr;                 // the description beneath the message box
    platform::Control* maincard5 = nullptr;             // the panel's text strip
    platform::Control* maincard2 = nullptr;
    platform::PictureBox* MainPic = nullptr;            // the fight's work picture
    platform::PictureBox* Back = nullptr;               // off-screen sprites and fighters
    platform::PictureBox* BackMask = nullptr;           // their masks
    platform::Timer* Timer1 = nullptr;                  // the battle clock
    platform::MediaControl* MMControl1 = nullptr;       // the music
    platform::MediaControl* MMControl2 = nullptr;       // the sound effects
};

// Copying a Battle copies its control pointers too: a copy meant to play
// without the screen (a board of the tests, a trial board) gets ctl = {}.
struct Battle : BattleState {
    data::Module1* g = nullptr;  // the shared tables: cards, abilities, settings, ...
    BattleControls ctl;

    // Shorthands for the card and ability tables.
    I16& carddata(long long card, long long col) { return g->carddata(card, col); }
    const I16& carddata(long long card, long long col) const { return g->carddata(card, col); }
    I16& abilitydata(long long ab, long long col) { return g->abilitydata(ab, col); }
    const I16& abilitydata(long long ab, long long col) const { return g->abilitydata(ab, col); }
};

}  // namespace battle
