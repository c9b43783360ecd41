#include "battle/view/animation.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/codes.h"
#include "battle/view/controls.h"
#include "data/wait.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

using rt::floordiv;

int sign(int k) { return k == 0 ? 1 : -1; }

rt::I16& previous(Battle& b, int k) { return k == 0 ? b.dx0 : b.dx1; }

// Whether MainPic's window is shown on a screen as it is drawn (Refresh
// presents it), so that every step of an animation is seen.
bool presented() {
    platform::Application* app = platform::Application::currentptr();
    return app && app->backend().presents();
}

// The steps of a lunge drawn while nothing shows MainPic between them: every
// step is two copies from Back, which the lunge leaves alone, so each pixel of
// MainPic ends as the last copy that covers it left it.  The copies are
// recorded and then each pixel is copied once, from the last copy that covers
// it: the same picture as drawing every step.  Rows between two consecutive
// top or bottom edges of the copies are covered by the same copies, so the
// parts each copy leaves to the others are worked out once for such a band.
class LungeFrames {
public:
    void copy(int x, int y, int w, int h, int sx, int sy) { blits_.push_back({x, y, w, h, sx, sy}); }

    void draw(platform::PictureBox& pic, platform::PictureBox& back) {
        if (blits_.empty()) return;
        platform::Bitmap& D = pic.image();
        const platform::Bitmap& S = back.image();
        // Clipped to MainPic, then to Back, as BitBlt clips.
        std::vector<Blit> clipped;
        std::vector<int> edges;
        for (Blit c : blits_) {
            auto clip = [](int& pos, int& spos, int& len, int limit) {
                if (pos < 0) spos -= pos, len += pos, pos = 0;
                if (pos + len > limit) len = limit - pos;
            };
            clip(c.x, c.sx, c.w, D.width());
            clip(c.y, c.sy, c.h, D.height());
            clip(c.sx, c.x, c.w, S.width());
            clip(c.sy, c.y, c.h, S.height());
            if (c.w <= 0 || c.h <= 0) continue;
            clipped.push_back(c);
            edges.push_back(c.y);
            edges.push_back(c.y + c.h);
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
            const int y0 = edges[e], y1 = edges[e + 1];
            parts_.clear();
            spans_.clear();
            // The latest copy first: each copy keeps the part of its row that
            // no later copy covered.
            for (std::size_t k = clipped.size(); k-- > 0;) {
                const Blit& c = clipped[k];
                if (c.y > y0 || c.y + c.h <= y0) continue;
                cover(c.x, c.x + c.w, k);
            }
            // Each part's first source pixel in the band's first row; a row
            // down is a source row down.
            rows_.clear();
            for (const Part& p : parts_) {
                if (p.to <= p.from) continue;
                const Blit& c = clipped[p.blit];
                rows_.push_back({p.from, std::size_t(p.to - p.from), S.row(c.sy + (y0 - c.y)) + (c.sx - c.x) + p.from});
            }
            const std::size_t down = std::size_t(S.width());
            for (int y = y0; y < y1; ++y) {
                platform::Pixel* d = D.row(y);
                const std::size_t at = std::size_t(y - y0) * down;
                for (const Row& r : rows_) platform::copyopaque(d + r.from, r.source + at, r.count);
            }
        }
        pic.drawn();
    }

private:
    struct Blit {
        int x, y, w, h, sx, sy;
    };
    using Span = std::pair<int, int>;  // [first, second) across a row
    struct Part {
        int from, to;
        std::size_t blit;
    };
    // A part's copy along the band's rows: its columns and its source.
    struct Row {
        int from;
        std::size_t count;
        const platform::Pixel* source;
    };

    // The parts of [x1, x2) that no span covers become the copy's parts, and
    // the spans then cover the whole of it.
    void cover(int x1, int x2, std::size_t blit) {
        scratch_.clear();
        int at = x1;  // [x1, at) is kept or covered
        Span add{x1, x2};
        bool placed = false;
        auto put = [&](int a, int b) { parts_.push_back({a, b, blit}); };
        auto place = [&] {
            if (at < x2) put(at, x2);
            scratch_.push_back(add);
            placed = true;
        };
        for (const Span& sp : spans_) {
            if (sp.second < x1) {
                scratch_.push_back(sp);
            } else if (sp.first > x2) {
                if (!placed) place();
                scratch_.push_back(sp);
            } else {
                if (sp.first > at) put(at, sp.first);
                at = std::max(at, sp.second);
                add.first = std::min(add.first, sp.first);
                add.second = std::max(add.second, sp.second);
            }
        }
        if (!placed) place();
        spans_.swap(scratch_);
    }

    std::vector<Blit> blits_;
    std::vector<Part> parts_;  // the band's parts, each from one copy
    std::vector<Row> rows_;
    std::vector<Span> spans_, scratch_;
};

// Fighter k's step: as drawfighter, into `frames` when they are drawn at the
// end of the lunge.
void fighterstep(Battle& b, int k, int dx, int olddx, LungeFrames* frames) {
    if (!frames) {
        drawfighter(b, k, dx, olddx);
        return;
    }
    if (!ctl(b).MainPic || !ctl(b).Back) return;
    const int oldx = b.fighterx(k) + sign(k) * olddx;
    const int y = b.fightery(k);
    frames->copy(oldx, y, 200, 200, oldx, y);
    frames->copy(b.fighterx(k) + sign(k) * dx, y, 200, 200, 800, 200 * k);
}

// The lunge: the struck fighter first, then the striker, one step per seven
// counts and no wait between the steps.  Unless the window shows every step,
// only the last picture is drawn.
void lunge(Battle& b, int kind, int side) {
    const int struck = 1 - side;
    LungeFrames frames;
    LungeFrames* deferred = presented() ? nullptr : &frames;
    b.dx0 = 0;
    b.dx1 = 0;
    for (int i = 0; i <= 1000; i += 7) {
        int dx = 0;
        if (struckoffset(kind, i, dx)) {
            fighterstep(b, struck, dx, previous(b, struck), deferred);
            previous(b, struck) = dx;
        }
        if (strikeroffset(i, dx)) {
            fighterstep(b, side, dx, previous(b, side), deferred);
            previous(b, side) = dx;
        } else if (kind == anilungemiss) {
            break;
        }
    }
    if (deferred && ctl(b).MainPic && ctl(b).Back) deferred->draw(*ctl(b).MainPic, *ctl(b).Back);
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
    // Every step paints the fighter's whole 200 x 200 picture afresh and the
    // digits inside it: unless the window shows every step, only the last
    // step's picture is drawn.
    const bool everystep = presented();
    while (counter[0] <= 450) {
        for (int n = 0; n < 4; ++n) {
            counter[n] += popupstep(counter[n]);
            drop[n] = popupdrop(counter[n]);
        }
        if (!everystep && counter[0] + 1 <= 450) {
            data::wait(speed);
            counter[0] += 1;
            continue;
        }
        if (pic && back)
            platform::BitBlt(pic->hDC(), x0, y0, 200, 200, back->hDC(), 800, 200 * side, platform::SRCCOPY);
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
