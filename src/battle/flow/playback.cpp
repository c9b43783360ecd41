/*
 * Plays the queued message lines of a resolved action, one step per call from the clock. A text
 * line is shown and the position moves on; a sound, animation, flash or pause line is carried out
 * and cut from the queue, so only text stays behind. The first empty line ends the playback: the
 * mode saved before it returns, the board layout is restored and units without HP are dealt with.
 * Then a stored response or the next pending action sends the clock back to resolve, or the
 * commands open again. The clock must set msgpos to 0 before the first step.
 */
#include "battle/flow/playback.h"

#include <string>

#include "battle/combat/death.h"
#include "battle/commands/commandbar.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/view/animation.h"
#include "battle/view/board.h"
#include "battle/view/controls.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"
#include "battle/view/picnum.h"
#include "battle/view/sound.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/palette.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace battle {

using namespace platform::palette;

namespace {

using platform::Color;
using platform::PictureBox;

// Null for a null control and for a control that is not a picture box, so callers test the result
// before drawing.
PictureBox* box(platform::Control* c) { return dynamic_cast<PictureBox*>(c); }

// The field picture of a slot, or null off the field's twelve slots.
PictureBox* slotbox(Battle& b, int slot) {
    if (slot < 0 || slot > 11) return nullptr;
    return box(ctl(b).card[slot]);
}

void show(platform::Control* c, bool on) {
    if (c) c->Visible(on);
}
void enable(platform::Control* c, bool on) {
    if (c) c->Enabled(on);
}

// The side of participant k: 0 the acting side, 1 the other.
int sideofparticipant(const Battle& b, int k) { return k == 0 ? static_cast<int>(b.actplayer) : 1 - b.actplayer; }

// A participant is drawn large in the cut-in when its action has the cut-in
// flag and battle pictures are on.
bool cutinof(const Battle& b, int side) {
    return b.abilitydata(b.actability(side), abcutin) == 1 && b.g->config(cfgnocutin) == 0;
}

// A filled box over participant k (fighter k in the cut-in, else its field card).
void flash(Battle& b, int k, Color colour) {
    // The box stays inside the area that clearflashes repaints: a fighter at x 100 is filled from
    // 102 to 297, within the 200 pixels copied back over it.
    const int side = sideofparticipant(b, k);
    if (cutinof(b, side)) {
        if (ctl(b).MainPic)
            ctl(b).MainPic->Line(b.fighterx(k) + 2, b.fightery(k) + 2, b.fighterx(k) + 197, b.fightery(k) + 197, colour,
                                 platform::BF);
    } else if (PictureBox* p = slotbox(b, b.actslot(side))) {
        p->Line(2, 2, 92, 75, colour, platform::BF);
    }
}

// Without a form the answer is dark grey, so the tests for pale yellow fail and nothing is reset.
platform::Color backcolour(const Battle& b) { return ctl(b).form ? ctl(b).form->BackColor() : kDarkGrey; }
void backcolour(Battle& b, Color c) {
    if (ctl(b).form) ctl(b).form->BackColor(c);
}

// Before a text line: the flashes are cleared from both participants.
void clearflashes(Battle& b, bool cutin) {
    if (cutin) {
        for (int k = 0; k <= 1; ++k) {
            const int slot = b.actslot(sideofparticipant(b, k));
            // No card in the slot: the field box is blanked and disabled instead of repainted.
            if (b.cutincard(slot) == 0) {
                if (PictureBox* p = slotbox(b, slot)) {
                    p->Enabled(false);
                    p->Line(0, 0, 199, 199, kDarkGrey, platform::BF);
                }
            } else if (ctl(b).MainPic && ctl(b).Back) {
                // Back holds a clean copy of each fighter from x 800 on, participant 0 at y 0 and
                // participant 1 at y 200.
                platform::BitBlt(ctl(b).MainPic->hDC(), b.fighterx(k), b.fightery(k), 200, 200, ctl(b).Back->hDC(), 800,
                                 200 * k, platform::SRCCOPY);
            }
        }
        if (ctl(b).MainPic) ctl(b).MainPic->Refresh();
        // Only the pale yellow left by a back flash is undone; another colour stays.
        if (backcolour(b) == kPaleYellow) backcolour(b, kDarkGrey);
        return;
    }
    if (backcolour(b) == kPaleYellow) backcolour(b, kDarkGrey);
    for (int k = 0; k <= 1; ++k) {
        const int slot = b.actslot(sideofparticipant(b, k));
        PictureBox* p = slotbox(b, slot);
        if (b.cutincard(slot) == 0) {
            if (p) {
                p->Enabled(false);
                p->Line(0, 0, 94, 77, kDarkGrey, platform::BF);
            }
        } else if (b.slotstate(slot, ssaway) == 1) {
            // A unit that is away is covered in orange, not given its picture back.
            if (p) p->Line(2, 2, 92, 75, kOrange, platform::BF);
        } else {
            // The field flash was drawn over the card, so its picture is loaded again from the
            // file.
            const std::string file =
                platform::programfolder().string() + slotpicture(b, b.carddata(b.cutincard(slot), cpicture));
            if (p) {
                // A missing or damaged picture leaves the box as it is; the
                // board is drawn afresh at the end of the playback.
                try {
                    p->Picture(platform::LoadPicture(file));
                } catch (const rt::RuntimeError& e) {
                    if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
                }
            }
        }
    }
}

void showtext(Battle& b) {
    const int p = b.msgpos;
    auto line = [&](int n) -> const std::string& { return b.msglines(n); };
    if (p == 0) {
        showmessage(b, line(0));
    } else if (p == 1) {
        showmessage4(b, line(0), line(1), "", "");
    } else if (p == 2) {
        showmessage4(b, line(0), line(1), line(2), "");
    } else {
        showmessage4(b, line(p - 3), line(p - 2), line(p - 1), line(p));
    }
}

// The board's layout back from the cut-in, after every playback.
void restorelayout(Battle& b) {
    const BattleControls& c = ctl(b);
    if (PictureBox* strip = box(c.maincard5)) strip->Cls();
    show(c.maincard5, false);
    show(c.maincard4, false);
    show(c.maincard, false);
    show(c.command2[0], true);
    show(c.Label1, true);
    show(c.ability, true);
    for (platform::PictureBox* p : c.playerdata) show(p, true);
    for (int s = 0; s <= 11; ++s) {
        show(c.card[s], true);
        enable(c.card[s], true);
    }
    // Comes after the loop that enables the field cards: during the computer's turn they are
    // closed again.
    if (b.cputurn == 1) {
        for (platform::Control* s : c.card) enable(s, false);
        for (platform::Control* s : c.SetCard) enable(s, false);
    }
    for (int n = 0; n <= 7; ++n) {
        if (b.handshown(n) == 1) {
            show(c.mycard[n], true);
            enable(c.mycard[n], true);
        }
    }
    if (b.cputurn == 1)
        for (platform::Control* h : c.mycard) enable(h, false);
    if (c.maincard) c.maincard->Move(550, 5, 200, 200);
    if (c.maincard5) {
        c.maincard5->BackColor(kNavy);
        c.maincard5->Move(550, 205, 200, 160);
        c.maincard5->FontSize(12);
    }
    if (c.message) {
        // Hidden while it moves to its place, and shown again as the last step, once MainPic is
        // gone.
        c.message->Visible(false);
        c.message->Top(408);
        c.message->Left(24);
    }
    show(c.MainPic, false);
    show(c.message, true);
}

}  // namespace

void playmessage(Battle& b) {
    bool command = false;  // a command line ran in this step
    bool held = false;     // the read position could not step back
    auto current = [&]() -> const std::string& { return b.msglines(b.msgpos); };
    // Closes the gap and steps back, so that the advance at the end lands on the line that moved
    // up. With a sound at 1 and text at 2, the text moves to 1, msgpos goes to 0 and then back to
    // 1. At 0 there is no step back, so held stops the advance instead.
    auto removeline = [&]() {
        for (int n = b.msgpos + 1; n <= 99; ++n) b.msglines(n - 1) = b.msglines(n);
        b.msglines(99).clear();
        command = true;
        if (b.msgpos == 0) {
            held = true;
        } else {
            b.msgpos -= 1;
        }
    };

    if (rt::Left(current(), 5) == "sound") {
        playsound(b, rt::ValI16(rt::Right(current(), 2)));
        removeline();
        // The clock zeroed playtick before this call, so a head start shortens the wait: at battle
        // speed 20 the next step comes after 12 ticks, not 21.
        b.playtick += 9;
    }

    if (rt::Left(current(), 3) == "ani") {
        // Fixed columns counted from 1: kind in 5 to 7, side in 9, value in 11 to 14. After a
        // sound removed at position 0, this may already be the following line, which then runs in
        // the same step.
        const std::string l = current();
        const int kind = rt::ValI16(rt::Mid(l, 5, 3));
        const int side = rt::ValI16(rt::Mid(l, 9, 1));
        const int value = rt::ValI16(rt::Mid(l, 11, 4));
        playani(b, kind, side, value);
        removeline();
        b.playtick += 9;
    }

    {
        const std::string l = current();
        const int own = b.actplayer;
        const int other = 1 - b.actplayer;
        // The lines name a side, while flash takes a participant: 0 for the acting side, 1 for the
        // other.
        if (l == flashred(own)) {
            flash(b, 0, kRed);
            removeline();
            b.playtick += 5;
        } else if (l == flashwhite(own)) {
            flash(b, 0, kWhite);
            removeline();
            b.playtick += 5;
        } else if (l == flashred(other)) {
            flash(b, 1, kRed);
            removeline();
            b.playtick += 5;
        } else if (l == flashwhite(other)) {
            flash(b, 1, kWhite);
            removeline();
            b.playtick += 5;
        } else if (l == pauseline) {
            removeline();
            if (b.abilitydata(b.actability(b.actplayer), abcutin) == 0) b.playtick += 5;
        } else if (l == backflashline) {
            // Stays until clearflashes runs before the next text line.
            backcolour(b, kPaleYellow);
            removeline();
            b.playtick += 5;
        }
    }

    const bool cutin = b.abilitydata(b.actability(b.actplayer), abcutin) != 0 && b.g->config(cfgnocutin) != 1;

    // After a command, current() may be a line already shown or one not yet due, so text waits for
    // the next step.
    if (!current().empty() && !command) {
        clearflashes(b, cutin);
        showtext(b);
    }

    if (current().empty()) {
        // Set before endmessage, which may replace it with moderesolve to chain another action.
        b.mode = b.savedmode;
        endmessage(b);
        if (ctl(b).Timer1) ctl(b).Timer1->Interval(15);
    } else if (!held) {
        b.msgpos += 1;
    }
}

// Order matters: the layout opens the controls, deaths are settled before another action is
// chosen, and the field and hand are drawn last from the final state.
void endmessage(Battle& b) {
    restorelayout(b);

    for (int s = 0; s <= 11; ++s) {
        if (b.ailment(s, alpyramid) == 101) b.ailment(s, alpyramid) = 0;
        if (b.unit(s, ucard) > 0 && b.unit(s, uhp) <= 0) unitdeath(b, s);
    }

    // A response goes before the pending queue, whose entries wait for a later endmessage. Entry 0
    // is the flag, cleared so that it runs once; entry 1 is for the acting side and entry 2 for
    // the other.
    if (b.respability(0) > 0) {
        b.mode = moderesolve;
        b.respslot(0) = 0;
        b.respability(0) = 0;
        b.actslot(b.actplayer) = b.respslot(1);
        b.actability(b.actplayer) = b.respability(1);
        b.actslot(1 - b.actplayer) = b.respslot(2);
        b.actability(1 - b.actplayer) = b.respability(2);
    } else {
        // Slots are queued one higher, so 0 means empty and a nonzero sum means an entry is left.
        int queued = 0;
        for (int n = 0; n <= 18; ++n) queued += b.pendingslot(n);
        if (queued != 0) {
            nextpending(b);
        } else {
            if (ctl(b).Timer1) ctl(b).Timer1->Interval(15);
            unlockinput(b);
            setcommands(b);
        }
    }
    // A chained action plays next: the board the layout has just opened stays
    // closed until the chain is over.
    if (b.mode == moderesolve) lockinput(b);

    // The chosen flags last through the whole chain and are cleared only when no action follows.
    if (b.mode != moderesolve) {
        b.gameflag(gfchosen1) = 0;
        b.gameflag(gfchosen2) = 0;
        b.gameflag(gfchosen3) = 0;
    }
    // Tests savedmode, since mode may already be moderesolve here.
    if (b.savedmode == modeability) {
        b.savedmode = 0;
        b.useability = 0;
    }
    drawfield(b);
    drawhand(b);
}

// Takes the lowest filled entry as the next target: a stored 4 means slot 3. The acting side keeps
// its slot and only its ability changes. The entry is emptied, so each playback uses up one.
void nextpending(Battle& b) {
    // Every entry endmessage counts is taken, so a chain never stops on an
    // entry it cannot reach.
    for (int n = 0; n <= 18; ++n) {
        if (b.pendingslot(n) > 0) {
            b.actslot(1 - b.actplayer) = b.pendingslot(n) - 1;
            b.actability(b.actplayer) = b.pendingability(n);
            b.pendingslot(n) = 0;
            b.pendingability(n) = 0;
            b.mode = moderesolve;
            return;
        }
    }
}

}  // namespace battle
