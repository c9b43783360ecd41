#include "battle/view/animation.h"

#include <string>

#include "battle/rules/codes.h"
#include "battle/view/controls.h"
#include "data/wait.h"
#include "platform/controls.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

using rt::floordiv;

int sign(int k) { return k == 0 ? 1 : -1; }

rt::I16& previous(Battle& b, int k) { return k == 0 ? b.dx0 : b.dx1; }

// The lunge: the struck fighter first, then the striker, one step per seven
// counts and no wait between the steps.
void lunge(Battle& b, int kind, int side) {
    const int struck = 1 - side;
    b.dx0 = 0;
    b.dx1 = 0;
    for (int i = 0; i <= 1000; i += 7) {
        int dx = 0;
        if (struckoffset(kind, i, dx)) {
            drawfighter(b, struck, dx, previous(b, struck));
            previous(b, struck) = dx;
        }
        if (strikeroffset(i, dx)) {
            drawfighter(b, side, dx, previous(b, side));
            previous(b, side) = dx;
        } else if (kind == anilungemiss) {
            break;
        }
    }
    data::wait(floordiv(b.g->config(cfgbattlespeed), 2));
}

// The number: four digits that rise from the floor one after the other,
// fall, bounce twice and come to rest on the floor.
void popup(Battle& b, int kind, int side, int value) {
    platform::PictureBox* pic = ctl(b).MainPic;
    platform::PictureBox* back = ctl(b).Back;
    platform::PictureBox* mask = ctl(b).BackMask;
    const int colourset = kind == anirecovery ? 1 : 0;
    const int speed = b.g->config(cfgbattlespeed);

    // Thousands, hundreds, tens, units: the characters, their places across
    // the picture and their position counters.
    const std::string s = rt::Right("   " + rt::Str(value), 4);
    static constexpr int across[4] = {28, 52, 76, 100};
    int counter[4] = {50, 40, 20, 0};
    int drop[4] = {};

    const int x0 = b.fighterx(side);
    const int y0 = b.fightery(side);
    while (counter[0] <= 450) {
        if (pic && back)
            platform::BitBlt(pic->hDC(), x0, y0, 200, 200, back->hDC(), 800, 200 * side, platform::SRCCOPY);
        for (int n = 0; n < 4; ++n) {
            counter[n] += popupstep(counter[n]);
            drop[n] = popupdrop(counter[n]);
        }
        for (int n = 0; n < 4; ++n) {
            const std::string ch = rt::Mid(s, n + 1, 1);
            if (ch == " ") continue;
            const int d = rt::ValI16(ch);
            const int x = x0 + across[n];
            const int y = y0 + 75 + drop[n];
            if (pic && mask)
                platform::BitBlt(pic->hDC(), x, y, 24, 24, mask->hDC(), digitcellx(d), digitcelly(d, colourset),
                                 platform::SRCPAINT);
            if (pic && back)
                platform::BitBlt(pic->hDC(), x, y, 24, 24, back->hDC(), digitcellx(d), digitcelly(d, colourset),
                                 platform::SRCAND);
        }
        if (pic) pic->Refresh();
        data::wait(speed);
        counter[0] += 1;
    }
    data::wait(15 * speed);
}

}  // namespace

bool struckoffset(int kind, int i, int& dx) {
    if (kind == anilungemiss) {
        dx = 0;
        return true;
    }
    if (i > 301) return false;
    if (i <= 100) {
        dx = 0;
    } else if (i <= 125) {
        dx = 2 * (100 - i);
    } else if (i <= 175) {
        dx = 2 * (i - 125) - 50;
    } else if (i <= 225) {
        dx = 2 * (175 - i) + 50;
    } else if (i <= 275) {
        dx = 2 * (i - 225) - 50;
    } else {
        dx = 2 * (276 - i) + 50;
    }
    return true;
}

bool strikeroffset(int i, int& dx) {
    if (i <= 105) {
        dx = i;
        return true;
    }
    if (i <= 210) {
        dx = 210 - i;
        return true;
    }
    return false;
}

int popupstep(int c) {
    if (c < 100) return 8 - floordiv(c, 50);
    if (c < 200) return 8 + floordiv(c - 100, 25);
    if (c < 250) return 6 - floordiv(c - 200, 25);
    if (c < 300) return 5 + floordiv(c - 250, 25);
    if (c < 330) return 6 - floordiv(c - 330, 25);
    if (c < 360) return 5 + floordiv(c - 360, 25);
    return 3;
}

int popupdrop(int c) {
    if (c < 100) return 100 - c;
    if (c < 200) return c - 100;
    if (c < 250) return 300 - c;
    if (c < 300) return c - 200;
    if (c < 330) return 400 - c;
    if (c < 360) return c - 260;
    return 100;
}

int digitcellx(int d) { return 24 * (d % 5); }

int digitcelly(int d, int colourset) { return 601 + 24 * (d / 5) + 48 * colourset; }

void drawfighter(Battle& b, int k, int dx, int olddx) {
    platform::PictureBox* pic = ctl(b).MainPic;
    platform::PictureBox* back = ctl(b).Back;
    if (!pic || !back) return;
    const int oldx = b.fighterx(k) + sign(k) * olddx;
    const int y = b.fightery(k);
    platform::BitBlt(pic->hDC(), oldx, y, 200, 200, back->hDC(), oldx, y, platform::SRCCOPY);
    platform::BitBlt(pic->hDC(), b.fighterx(k) + sign(k) * dx, y, 200, 200, back->hDC(), 800, 200 * k,
                     platform::SRCCOPY);
    pic->Refresh();
}

void playani(Battle& b, int kind, int side, int value) {
    if (kind == anilunge || kind == anilungemiss) {
        lunge(b, kind, side);
    } else if (kind == anidamage || kind == anirecovery) {
        popup(b, kind, side, value);
    }
}

}  // namespace battle
