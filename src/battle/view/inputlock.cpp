#include "battle/view/inputlock.h"

#include "platform/controls.h"

namespace battle {

namespace {

void enable(platform::Control* c, bool on) {
    if (c) c->Enabled(on);
}

}  // namespace

void lockinput(Battle& b) {
    BattleControls& ctl = b.ctl;
    for (b.i = 0; b.i <= 7; ++b.i) enable(ctl.mycard[b.i], false);
    for (b.i = 0; b.i <= 6; ++b.i) enable(ctl.SetCard[b.i], false);
    for (b.i = 0; b.i <= 11; ++b.i) enable(ctl.card[b.i], false);
    for (b.i = 0; b.i <= 5; ++b.i) enable(ctl.command[b.i], false);
}

void unlockinput(Battle& b) {
    if (b.cputurn == 1) return;
    BattleControls& ctl = b.ctl;
    for (b.i = 0; b.i <= 7; ++b.i) enable(ctl.mycard[b.i], true);
    for (b.i = 0; b.i <= 6; ++b.i) enable(ctl.SetCard[b.i], true);
    for (b.i = 0; b.i <= 11; ++b.i)
        if (b.unit(b.i, ucard) > 0) enable(ctl.card[b.i], true);
    for (b.i = 0; b.i <= 5; ++b.i) enable(ctl.command[b.i], true);
}

void showphase(Battle& b, const std::string& caption) {
    if (b.ctl.command2[0]) b.ctl.command2[0]->Caption(caption);
    lockinput(b);
    b.timermode = timerbanner;
}

}  // namespace battle
