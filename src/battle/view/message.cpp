/*
 * Traces a message and then redraws the message box with it. The trace comes first, so the text is
 * recorded even when there is no box. Print starts at the current position, which a single dot
 * drawn with PSet sets for each line.
 */
#include "battle/view/message.h"

#include "battle/rules/trace.h"
#include "battle/view/controls.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace battle {

namespace {

using namespace platform::palette;

constexpr int kFullHeight = 90;

}  // namespace

void showmessage(Battle& b, const std::string& text) {
    trace("message", text);
    platform::PictureBox* box = ctl(b).message;
    if (!box) return;
    box->Height(kFullHeight);
    box->Cls();
    // The dot that places the text is drawn in whatever colour the box has.
    box->PSet(0, 1);
    box->ForeColor(kBlack);
    box->Print(text);
}

void showmessage4(Battle& b, const std::string& line1, const std::string& line2, const std::string& line3,
                  const std::string& line4) {
    trace("message", line1, 1);
    trace("message", line2, 2);
    trace("message", line3, 3);
    trace("message", line4, 4);
    platform::PictureBox* box = ctl(b).message;
    if (!box) return;
    box->Height(kFullHeight);
    box->Cls();
    const std::string* lines[4] = {&line1, &line2, &line3, &line4};
    // Lines stand 18 apart, so the fourth starts at 55 and has room within the full height of 90.
    const int tops[4] = {1, 19, 37, 55};
    for (int k = 0; k < 4; ++k) {
        // Set again for each line, because the previous pass left the colour black and the dot
        // would be drawn in it.
        box->ForeColor(kLightGrey);
        box->PSet(0, tops[k]);
        box->ForeColor(kBlack);
        box->Print(*lines[k]);
    }
}

}  // namespace battle
