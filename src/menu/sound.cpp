// The menu's tunes and sound effects on its two multimedia controls, and its
// message box.
#include <optional>
#include <string>

#include "data/music.h"
#include "menu/deckmain.h"
#include "platform/palette.h"

namespace menu {

using namespace platform::palette;

namespace {

constexpr int kMessageHeight = 90;

// The sound effects by number.
const char* const kSounds[6] = {nullptr, "click.wav", "cancel.wav", "beep.wav", "soubi.wav", "item.wav"};

}  // namespace

void deckmain::loopmusic() {
    std::optional<std::string> file;
    switch (static_cast<int>(s_->menubgm)) {
        case 0: file = data::mediafile(folder_, "sound02.mid"); break;
        case 1: file = data::mediafile(folder_, "sound01.mid"); break;
        case 10: file = std::string(); break;  // silence: a battle has been chosen
        default: break;                        // the file last set plays again
    }
    data::playstep(*MMControl1, file);
}

void deckmain::menusound(int n) {
    std::optional<std::string> file;
    if (n >= 1 && n <= 5) file = data::mediafile(folder_, kSounds[n]);
    data::playstep(*MMControl2, file);
}

void deckmain::showmessage(const std::string& text) {
    message->Height(kMessageHeight);
    message->Cls();
    // The dot that places the text is drawn in whatever colour the box has.
    message->PSet(0, 1);
    message->ForeColor(kBlack);
    message->Print(text);
}

void deckmain::showmessage4(const std::string& line1, const std::string& line2, const std::string& line3,
                            const std::string& line4) {
    message->Height(kMessageHeight);
    message->Cls();
    const std::string* lines[4] = {&line1, &line2, &line3, &line4};
    const int tops[4] = {1, 19, 37, 55};
    for (int k = 0; k < 4; ++k) {
        message->ForeColor(kLightGrey);
        message->PSet(0, tops[k]);
        message->ForeColor(kBlack);
        message->Print(*lines[k]);
    }
}

}  // namespace menu
