/*
 * Brings the six command buttons to a known look: they are hidden and greyed first, then the phase
 * button that the battle's mode calls for is captioned and shown. phasebutton holds the choice of
 * button by mode, and setcommands and resetcommands both end in showphasebutton, which changes
 * nothing for a mode without a button. Null controls are skipped, so the routines also run for a
 * battle without a screen.
 */
#include "battle/view/commandbuttons.h"

#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/view/controls.h"
#include "platform/palette.h"

namespace battle {

using namespace platform::palette;

namespace {

void hide(platform::Control* c) {
    if (c) c->Visible(false);
}

// The light-grey look of a button the bar routines touch.
void plain(platform::Label& l) {
    l.BackColor(kLightGrey);
    l.ForeColor(kBlack);
}

}  // namespace

// The cast gives null for a missing control and for one that is not a label. k is not checked, so
// it must be 0..5.
platform::Label* commandbutton(Battle& b, int k) { return dynamic_cast<platform::Label*>(ctl(b).command[k]); }

void showphasebutton(Battle& b) {
    const PhaseButton pb = phasebutton(b.mode);
    if (pb.index < 0) return;
    if (platform::Label* l = commandbutton(b, pb.index)) {
        plain(*l);
        l->Caption(pb.caption);
        l->Visible(true);
    }
}

PhaseButton phasebutton(int mode) {
    switch (mode) {
        case modemain: return {3, capattackphase};
        case modecrystal: return {3, capcrystalend};
        case modeattack: return {3, capattackersdone};
        case modeblock: return {3, capblockersdone};
        case modepick: return {3, capstoppick};
        case modetarget: return {3, capstopability};
        case modeitem: return {5, capcancelback};
        default: return {};
    }
}

void clearcommands(Battle& b) {
    for (int k = 0; k <= 5; ++k) {
        if (platform::Label* l = commandbutton(b, k)) {
            l->Visible(false);
            l->Caption("");
            plain(*l);
        } else {
            // A control of another kind has no caption or colours to reset here, so it is merely
            // hidden; hide also takes the null case.
            hide(ctl(b).command[k]);
        }
    }
}

void setcommands(Battle& b) {
    for (int k = 0; k <= 5; ++k) {
        if (platform::Label* l = commandbutton(b, k)) {
            l->Visible(false);
            plain(*l);
        } else {
            hide(ctl(b).command[k]);
        }
    }
    // Must follow the loop, which would otherwise hide the phase button again.
    showphasebutton(b);
}

void resetcommands(Battle& b) {
    const BattleControls& c = ctl(b);
    hide(c.maincard);
    hide(c.maincard4);
    hide(c.maincard5);
    for (platform::Control* t : c.maincard3) hide(t);
    for (platform::Control* a : c.maincard6) hide(a);
    clearcommands(b);
    showphasebutton(b);
}

}  // namespace battle
