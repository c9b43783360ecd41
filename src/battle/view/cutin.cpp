/*
 * Prepares the screen for a fight by hiding the board and the panels and composing both fighters'
 * big pictures over the background. showcutin first copies the background from Back to MainPic,
 * then has fighterpicture draw each card in the maincard box and park it on Back to the right of x
 * 800, and finally copies both to their places. Back must therefore be at least 1000 wide and 400
 * high.
 */
#include "battle/view/cutin.h"

#include <string>

#include "battle/rules/codes.h"
#include "battle/view/commandbuttons.h"
#include "battle/view/controls.h"
#include "battle/view/picnum.h"
#include "platform/platform.h"
#include "runtime/errors.h"

namespace battle {

namespace {

using platform::Color;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kDarkGrey = 0x404040;

void hide(platform::Control* c) {
    if (c) c->Visible(false);
}

// The card's big picture in the box; a missing or damaged picture file shows
// the dark grey box instead of stopping the battle.
bool loadbig(platform::PictureBox& box, const std::string& file) {
    try {
        box.Picture(platform::LoadPicture(file));
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrFileNotFound && e.number() != rt::ErrInvalidPicture) throw;
        return false;
    }
    return true;
}

}  // namespace

void fighterpicture(Battle& b, int slot, int y) {
    const int card = b.cutincard(slot);
    const std::string file = platform::programfolder().string() + bigpicture(b, b.carddata(card, cpicture));
    auto* box = dynamic_cast<platform::PictureBox*>(ctl(b).maincard);
    if (!box || !ctl(b).Back) return;
    // Card 0 and an unreadable file end alike, in a dark square without the white frame.
    if (card != 0 && loadbig(*box, file)) {
        box->Line(0, 0, 199, 199, kWhite, platform::B);
        box->Line(1, 1, 198, 198, kWhite, platform::B);
    } else {
        box->Line(0, 0, 199, 199, kDarkGrey, platform::BF);
    }
    platform::BitBlt(ctl(b).Back->hDC(), 800, y, 200, 200, box->hDC(), 0, 0, platform::SRCCOPY);
}

void showcutin(Battle& b) {
    const BattleControls& c = ctl(b);
    hide(c.playerdata[0]);
    hide(c.playerdata[1]);
    for (b.i = 0; b.i <= 11; ++b.i) hide(c.card[b.i]);
    for (b.i = 0; b.i <= 7; ++b.i) {
        platform::Control* h = c.mycard[b.i];
        // Read before the hand card is hidden, as afterwards each would count as not shown; an
        // absent control counts as 0.
        b.handshown(b.i) = h && h->Visible() ? 1 : 0;
        hide(h);
    }
    clearcommands(b);
    hide(c.maincard4);
    hide(c.maincard5);
    hide(c.maincard);
    hide(c.ability);
    if (c.message) {
        c.message->Height(90);
        c.message->Left(150);
        c.message->Top(200);
    }
    hide(c.command2[0]);
    hide(c.Label1);

    if (c.MainPic && c.Back) {
        // Comes before the fighters are copied, or the background would cover them.
        platform::BitBlt(c.MainPic->hDC(), 0, 0, 800, 600, c.Back->hDC(), 0, 0, platform::SRCCOPY);
        c.MainPic->Visible(true);
    }
    const int a = b.actplayer;
    // The side in action takes index 0 and the upper parking place, the other side index 1 and the
    // one at y 200, whichever player is acting.
    fighterpicture(b, b.actslot(a), 0);
    fighterpicture(b, b.actslot(1 - a), 200);
    if (c.MainPic && c.Back) {
        platform::BitBlt(c.MainPic->hDC(), b.fighterx(0), b.fightery(0), 200, 200, c.Back->hDC(), 800, 0,
                         platform::SRCCOPY);
        platform::BitBlt(c.MainPic->hDC(), b.fighterx(1), b.fightery(1), 200, 200, c.Back->hDC(), 800, 200,
                         platform::SRCCOPY);
    }
    if (c.message) {
        c.message->Top(300);
        c.message->Left(200);
        c.message->Height(90);
    }
    // BitBlt writes straight to the device context, so the refresh follows the last copy.
    if (c.MainPic) c.MainPic->Refresh();
}

// showcutin does not call this itself, so a caller that wants the tabs and arrows gone has to.
void hidetabs(const BattleControls& c) {
    for (platform::Control* t : c.maincard3) hide(t);
    for (platform::Control* a : c.maincard6) hide(a);
}

}  // namespace battle
