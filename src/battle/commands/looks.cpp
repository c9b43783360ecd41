/*
 * Draws selection frames and drives the command buttons, the ability label and the enabled state
 * of the board pictures. The control is fetched from ctl(b) on each call, and a missing one is
 * skipped, so the rules can call these functions without testing for controls first.
 */
#include "battle/commands/looks.h"

#include "battle/view/controls.h"
#include "platform/controls.h"

namespace battle {

namespace {

// Gives null for a missing control as well as for one of another class, so a single test at the
// caller covers both.
platform::PictureBox* picture(platform::Control* c) { return dynamic_cast<platform::PictureBox*>(c); }

platform::Label* label(platform::Control* c) { return dynamic_cast<platform::Label*>(c); }

void twolines(platform::PictureBox& p, int right, int bottom, unsigned outer, unsigned inner) {
    p.Line(0, 0, right, bottom, outer, platform::B);
    p.Line(1, 1, right - 1, bottom - 1, inner, platform::B);
}

}  // namespace

void framecard(Battle& b, int slot, unsigned outer, unsigned inner) {
    if (b.cputurn != 0 || slot < 0 || slot > 11) return;
    if (platform::PictureBox* p = picture(ctl(b).card[slot])) twolines(*p, 94, 77, outer, inner);
}

void framecard(Battle& b, int slot, unsigned colour) { framecard(b, slot, colour, colour); }

void framehand(Battle& b, int pos, unsigned colour) {
    if (b.cputurn != 0 || pos < 0 || pos > 7) return;
    if (platform::PictureBox* p = picture(ctl(b).mycard[pos])) twolines(*p, 94, 77, colour, colour);
}

void frameset(Battle& b, int k, unsigned colour) {
    if (b.cputurn != 0 || k < 0 || k > 6) return;
    if (platform::PictureBox* p = picture(ctl(b).SetCard[k])) twolines(*p, 94, 45, colour, colour);
}

std::string caption(const Battle& b, int k) {
    // The range is tested here, but showbutton, buttoncolour and buttonvisible index command
    // directly and need a valid k from the caller.
    if (k < 0 || k > 5) return {};
    if (platform::Label* l = label(ctl(b).command[k])) return l->Caption();
    return {};
}

void showbutton(Battle& b, int k, const std::string& text) {
    if (platform::Label* l = label(ctl(b).command[k])) {
        l->Caption(text);
        l->Visible(true);
    } else if (ctl(b).command[k]) {
        // A button that is not a label has no caption to set; it is shown and the text is dropped.
        ctl(b).command[k]->Visible(true);
    }
}

void buttoncolour(Battle& b, int k, unsigned colour) {
    if (ctl(b).command[k]) ctl(b).command[k]->BackColor(colour);
}

bool buttonvisible(const Battle& b, int k) { return ctl(b).command[k] && ctl(b).command[k]->Visible(); }

void shortenmessage(Battle& b) {
    if (ctl(b).message) ctl(b).message->Height(18);
}

std::string abilitycaption(const Battle& b) { return ctl(b).ability ? ctl(b).ability->Caption() : std::string(); }

void abilitycaption(Battle& b, const std::string& text) {
    if (ctl(b).ability) ctl(b).ability->Caption(text);
}

void enablecard(Battle& b, int slot, bool on) {
    if (ctl(b).card[slot]) ctl(b).card[slot]->Enabled(on);
}

void enableset(Battle& b, int k, bool on) {
    if (ctl(b).SetCard[k]) ctl(b).SetCard[k]->Enabled(on);
}

void lockforcpu(Battle& b) {
    // This only disables: when the human plays, it returns without enabling anything, so enabling
    // is left to other calls.
    if (b.cputurn != 1) return;
    for (int s = 0; s <= 11; ++s) enablecard(b, s, false);
    for (int k = 0; k <= 6; ++k) enableset(b, k, false);
}

}  // namespace battle
