// The title screen: the first window of the program.  Its load reads the two
// data files, starts a new game when a save file is missing, reads both saves
// and starts the title tune; its timer plays the prologue of nine lines and
// shows the title picture, and a click on the picture opens the menu.
#pragma once

#include <filesystem>
#include <memory>

#include "data/tables.h"
#include "platform/platform.h"

namespace data {

// The starter deck: player card, then the fifty cards.
extern const int starterdeck[51];

// A new game: the starter deck as deck 1 (counted into usecard), the second
// player card, settings 200 / 10 / pictures in battle, deck 1 in use; then
// usecard.dat and deck.dat are written.  A save already in the folder is kept
// first as usecard.dat.bak / deck.dat.bak (an older backup is never
// overwritten: the next ones are .bak.2, .bak.3, ...).
void newgame(Module1& m, const std::filesystem::path& folder);

// The data steps of the title's load: the temporary files of a save cut short
// removed, card0.dat and unit.dat read, a new game when either save file is
// missing, both saves read, speeds of 0 set to their defaults.  A save's name
// held by anything but a regular file stops with error 75 before any save is
// read, written or copied.
void startupdata(Module1& m, const std::filesystem::path& folder);

class titlemain : public platform::Form {
public:
    explicit titlemain(Module1& m);

    void Form_Load() override;
    void Form_Click() override;
    void Timer1_Timer();
    void titlepic_Click();
    void loopmusic();
    void showprologue(int t);

    // Fields of the window.
    rt::I16 titlebgm;    // 0 the title tune, 100 silence
    rt::I16 titlestate;  // 0 prologue, 1 title
    rt::I16 titletick;

    platform::Timer& Timer1;
    platform::MediaControl& MMControl1;
    platform::PictureBox& titlepic;
    platform::Label* Label1[9];

private:
    Module1& m_;
    std::filesystem::path folder_;
};

// The screen "titlemain", for the application's registry.
std::unique_ptr<platform::Form> maketitlemain(Module1& m);

}  // namespace data
