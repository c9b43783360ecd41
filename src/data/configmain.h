// The settings dialog: the message speeds and the three picture switches of
// config.  Saving stores them and writes usecard.dat at once; cancelling (or
// the close box) changes nothing.  Shown modally by the menu and the battle.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/tables.h"
#include "platform/platform.h"

namespace data {

// The stored value of a speed box's text: its numeric value taken to the
// nearest integer, within 1..9999 (0 and empty give 1; text that did not come
// through the key filter, such as pasted text, is held to the range too).
int speedvalue(std::string_view text);

class configmain : public platform::Form {
public:
    explicit configmain(Module1& m);

    void Form_Load() override;
    void Text1_KeyPress(int index, int& keyascii);
    void Command1_Click(int index);

    platform::Label& Label1;
    platform::Label* Label2[2];
    platform::TextBox* Text1[2];
    platform::Label& Label3;
    platform::Label& Label4;
    platform::Frame& Frame1;
    platform::Frame& Frame2;
    platform::Frame& Frame3;
    platform::Label& Label5;
    platform::Label& Label6;
    platform::Label& Label7;
    platform::OptionButton& Option1;
    platform::OptionButton& Option2;
    platform::OptionButton& Option3;
    platform::OptionButton& Option4;
    platform::OptionButton& Option5;
    platform::OptionButton& Option6;
    platform::CommandButton* Command1[2];

private:
    Module1& m_;
    std::filesystem::path folder_;
};

// The screen "configmain", for the application's registry.
std::unique_ptr<platform::Form> makeconfigmain(Module1& m);

}  // namespace data
