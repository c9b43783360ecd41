#include "battle/view/message.h"

#include <array>
#include <utility>

#include "battle/rules/trace.h"
#include "battle/view/controls.h"
#include "battle/view/drawnbox.h"
#include "platform/controls.h"
#include "platform/palette.h"

namespace battle {

namespace {

using namespace platform::palette;

constexpr int kFullHeight = 90;

// What the message box is drawn with (its Cls paints it whole first): the
// lines (one for a one-line message) and the box's looks they follow, the
// colour it has when the drawing starts among them.
struct MessageLooks {
    int count = 0;
    std::array<std::string, 4> lines;
    platform::Color back = 0, fore = 0;
    platform::Font font;
    platform::StdPicture picture;
    int width = 0, height = 0;
    bool operator==(const MessageLooks&) const = default;
};
DrawnBox<MessageLooks> messagedrawn;

MessageLooks looksof(const platform::PictureBox& box, int count, std::array<std::string, 4> lines) {
    return {count,      std::move(lines), box.BackColor(),   box.ForeColor(),
            box.font(), box.Picture(),    box.canvaswidth(), box.canvasheight()};
}

}  // namespace

void showmessage(Battle& b, const std::string& text) {
    trace("message", text);
    platform::PictureBox* box = ctl(b).message;
    if (!box) return;
    box->Height(kFullHeight);
    // The same message again on a box unchanged since ends as it is.
    MessageLooks looks = looksof(*box, 1, {text, "", "", ""});
    if (messagedrawn.unchanged(*box, looks)) {
        box->ForeColor(kBlack);
        return;
    }
    box->Cls();
    // The dot that places the text is drawn in whatever colour the box has.
    box->PSet(0, 1);
    box->ForeColor(kBlack);
    box->Print(text);
    messagedrawn.drawn(*box, std::move(looks));
}

namespace {

[[gnu::noinline]] void showlines4(Battle& b, const std::string& line1, const std::string& line2,
                                  const std::string& line3, const std::string& line4) {
    trace("message", line1, 1);
    trace("message", line2, 2);
    trace("message", line3, 3);
    trace("message", line4, 4);
    platform::PictureBox* box = ctl(b).message;
    if (!box) return;
    box->Height(kFullHeight);
    MessageLooks looks = looksof(*box, 4, {line1, line2, line3, line4});
    if (messagedrawn.unchanged(*box, looks)) {
        box->ForeColor(kBlack);
        return;
    }
    box->Cls();
    const std::string* lines[4] = {&line1, &line2, &line3, &line4};
    const int tops[4] = {1, 19, 37, 55};
    for (int k = 0; k < 4; ++k) {
        box->ForeColor(kLightGrey);
        box->PSet(0, tops[k]);
        box->ForeColor(kBlack);
        box->Print(*lines[k]);
    }
    messagedrawn.drawn(*box, std::move(looks));
}

}  // namespace

void showmessage4(Battle& b, const std::string& line1, const std::string& line2, const std::string& line3,
                  const std::string& line4) {
    // Nobody listens and there is no box (a board without a screen): asked
    // before anything else is made ready.
    if (tracelistener || ctl(b).message) showlines4(b, line1, line2, line3, line4);
}

}  // namespace battle
