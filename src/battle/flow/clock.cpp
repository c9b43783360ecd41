#include "battle/flow/clock.h"

#include "battle/combat/action.h"
#include "battle/combat/fight.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/marking.h"
#include "battle/cpu/driver.h"
#include "battle/flow/battleend.h"
#include "battle/flow/playback.h"
#include "battle/flow/turneffects.h"
#include "battle/flow/turnstart.h"
#include "battle/rules/codes.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace battle {

namespace {

void interval(Battle& b, int ms) {
    if (ctl(b).Timer1) ctl(b).Timer1->Interval(ms);
}

void bannerleft(Battle& b, int left) {
    if (ctl(b).command2[0]) ctl(b).command2[0]->Left(left);
}

void computer(Battle& b, int phase) {
    if (b.cputurn == 1) cpuphase(b, phase);
}

// The shared counter i holds the banner's position while it slides (the
// input lock reuses i as its loop counter once the banner is through).
I16& bannerpos(Battle& b) { return b.i; }

// The phase banner slides in from the left, rests, and moves on to its place
// as the phase caption; the crystal, attack and block phases show it at once.
void slide(Battle& b) {
    I16& pos = bannerpos(b);
    if (b.mode == modecrystal || b.mode == modeattack || b.mode == modeblock) pos = 540;
    pos += 30;
    if (pos <= 150) bannerleft(b, pos);
    if (pos > 390) bannerleft(b, pos - 240);
    if (pos >= 540) {
        b.timermode = timerrun;
        unlockinput(b);
        interval(b, 15);
        bannerleft(b, 10);
    }
}

// One start-of-turn step; the tick that takes the cursor past slot 11 also
// moves on to the crystal phase's set-up.
void upkeep(Battle& b) {
    if (b.unitcursor <= 11 && b.unit(b.unitcursor, ucard) > 0) {
        unitturneffects(b, b.unitcursor);
    } else {
        b.unitcursor += 1;
        b.effectstep = 0;
    }
    if (b.unitcursor > 11) {
        b.unitcursor = 0;
        b.mode = modecrystalstart;
    }
}

void crystalstart(Battle& b) {
    unlockinput(b);
    showphase(b, "クリスタルフェイズ");
    b.mode = modecrystal;
    resetcommands(b);
    markcrystal(b);
    // With both draw piles empty the battle ends once the banner is through.
    if (b.battledeck(0, 0) == 0 && b.battledeck(1, 0) == 0) b.endflag = endover;
    b.abilityswap = 0;
}

void resolve(Battle& b) {
    resolvebattle(b);
    b.playtick = 0;
    b.mode = modeplay;
    b.msgpos = 0;
    if (b.abilitydata(b.actability(b.actplayer), abtarget) == 0) interval(b, 3);
}

void play(Battle& b) {
    b.playtick += 1;
    if (b.playtick > b.g->config(cfgbattlespeed)) {
        b.playtick = 0;
        playmessage(b);
    }
}

// The blocked pairs, one per tick in the order of the blockers' places.
void fights(Battle& b) {
    const int def = b.turn;
    const int att = 1 - def;
    for (int n = 0; n <= 18; ++n) {
        b.pendingslot(n) = 0;
        b.pendingability(n) = 0;
    }
    for (int p = b.unitcursor; p <= 5; ++p) {
        if (b.blocker(p) > 0) {
            const int a = b.blocker(p) - 1;
            b.actslot(att) = slotof(att, a);
            b.actslot(def) = slotof(def, p);
            b.actability(att) = b.declared(a);
            b.attacker(a) = 0;
            b.declared(a) = 0;
            b.blocker(p) = 0;
            beginaction(b);
            break;
        }
    }
    if (b.unitcursor == 5) {
        b.unitcursor = 0;
        b.mode = modedirect;
    } else {
        b.unitcursor += 1;
    }
}

// The unblocked attackers strike the defender's player card, one per tick;
// then the defender's turn begins.
void directattacks(Battle& b) {
    const int def = b.turn;
    const int att = 1 - def;
    for (int n = 0; n <= 11; ++n) {
        b.pendingslot(n) = 0;
        b.pendingability(n) = 0;
    }
    for (int p = b.unitcursor; p <= 5; ++p) {
        if (b.attacker(p) > 0) {
            b.actslot(att) = slotof(att, p);
            b.actability(att) = b.declared(p);
            b.actslot(def) = playerslot(def);
            b.declared(p) = 0;
            b.attacker(p) = 0;
            beginaction(b);
            break;
        }
    }
    if (b.unitcursor == 5) {
        b.unitcursor = 0;
        b.mode = modeturnstart;
    } else {
        b.unitcursor += 1;
    }
}

// After the battle: the closing lines stay for a while, then the menu.
void aftermath(Battle& b) {
    if (b.effectstep >= endticks) return;  // already left; the window is closing
    b.effectstep += 1;
    if (b.effectstep < endticks) return;
    b.bgm = 200;
    if (ctl(b).MMControl1) ctl(b).MMControl1->Command("close");
    platform::Application* app = platform::Application::currentptr();
    if (!app) return;
    if (app->registered("deckmain")) app->show("deckmain");
    if (ctl(b).form) ctl(b).form->Unload();
}

void step(Battle& b) {
    switch (static_cast<int>(b.mode)) {
        case modemain:
            if (b.gameflag(gfcalloffattack) == 1) {
                // An effect has called off this turn's attack: through the
                // attack phase and out of it.
                lockinput(b);
                command_Click(b, 3);
                command_Click(b, 0);
                command_Click(b, 3);
                command_Click(b, 0);
                b.gameflag(gfcalloffattack) = 0;
            }
            computer(b, modemain);
            break;
        case modecrystal: computer(b, modecrystal); break;
        case modeattack:
            if (b.turncount <= 3) b.endflag = endskipphase;
            if (b.endflag == endskipphase) {
                command_Click(b, 3);
                command_Click(b, 0);
            } else {
                computer(b, modeattack);
            }
            break;
        case modeblock:
            if (b.endflag == endskipphase) {
                command_Click(b, 3);
                command_Click(b, 0);
            } else {
                computer(b, modeblock);
            }
            break;
        case modeturnstart: turnstart(b); break;
        case modedraw: turnincome(b); break;
        case modepassive: turnpassive(b); break;
        case modeupkeep: upkeep(b); break;
        case modecrystalstart: crystalstart(b); break;
        case moderesolve: resolve(b); break;
        case modeplay: play(b); break;
        case modefight: fights(b); break;
        case modedirect: directattacks(b); break;
        case modeend: aftermath(b); break;
        default:  // the input sub-modes wait for clicks
            break;
    }
}

}  // namespace

void Timer1_Timer(Battle& b) {
    switch (static_cast<int>(b.timermode)) {
        case timerbanner:
            bannerpos(b) = 0;
            b.timermode = timerslide;
            bannerleft(b, 0);
            if (ctl(b).command2[0]) ctl(b).command2[0]->Visible(true);
            break;
        case timerslide: slide(b); break;
        case timerwait:
            // The pause counts on its own counter: the shared i may be moved by
            // the card panel meanwhile, which must not make the pause endless.
            b.pausetick += 1;
            if (b.pausetick >= 2 * b.g->config(cfgbattlespeed)) {
                b.pausetick = 0;
                b.timermode = timerrun;
            }
            break;
        case timerrun:
            b.pausetick = 0;
            if (b.endflag == endover) {
                b.effectstep = 0;
                b.unitcursor = 0;
                battleend(b);
                b.mode = modeend;
                b.endflag = 0;
            }
            step(b);
            break;
        default: break;
    }
}

}  // namespace battle
