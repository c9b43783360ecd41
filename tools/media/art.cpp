// The card pictures: a frame by rarity, a name plate by kind, an art window in
// the colours of the card's element with its silhouette or emblem, stats below.
#include <algorithm>
#include <cmath>
#include <string>

#include "cards.h"
#include "figures.h"
#include "text.h"

namespace media {

namespace {

// The palette for one element. The art window uses mid, light and dark, a silhouette's eyes use
// eye, and glyph goes in the badge of unit cards.
struct Element {
    Rgb mid, light, dark, eye;
    const char* glyph;
};

const Element& element(int e) {
    // The position in this table is the element number. Entries 1 to 6 must keep the order of
    // types 1 to 6 in typeLabel, since typeChips looks up a chip's colour here by type number.
    static const Element k[8] = {
        {rgb(0x6f7a8c), rgb(0xdde6f2), rgb(0x1f232c), rgb(0xff5040), "無"},
        {rgb(0xd8432a), rgb(0xffd27a), rgb(0x3e0c06), rgb(0xfff070), "火"},
        {rgb(0x2b78d0), rgb(0xb0e6ff), rgb(0x081a3c), rgb(0x80ffff), "水"},
        {rgb(0x36a455), rgb(0xd8ffb8), rgb(0x0a2c14), rgb(0xd0ff60), "風"},
        {rgb(0xa8743a), rgb(0xf4d8a0), rgb(0x33200e), rgb(0xffb030), "土"},
        {rgb(0xe0bb3c), rgb(0xfffbe0), rgb(0x4e3a0c), rgb(0xffffff), "光"},
        {rgb(0x73399f), rgb(0xe2baff), rgb(0x160926), rgb(0xff4060), "闇"},
        // Player cards without an element: royal purple and gold.
        {rgb(0x5a3c8c), rgb(0xffe6a0), rgb(0x1c1030), rgb(0xffe070), "Ｐ"},
    };
    // Out-of-range numbers are clamped rather than rejected: -1 gives the grey entry 0, and 12
    // gives the purple and gold entry 7.
    return k[std::clamp(e, 0, 7)];
}

struct Rarity {
    Rgb hi, lo;
};
// Only rarity 5 uses t, as a hue: hi and lo lie half a turn apart, so the two ends of the bevel
// contrast. frameRing passes t up to 1.5, so the second hue reaches 2 and hsv has to accept hues
// above 1. Unknown values share the grey of rarity 0.
Rarity rarity(int r, float t) {
    switch (r) {
        case 1: return {rgb(0x8ae6d4), rgb(0x1c6258)};
        case 2: return {rgb(0xf2b474), rgb(0x723c14)};
        case 3: return {rgb(0xf4f8ff), rgb(0x6c7c9c)};
        case 4: return {rgb(0xffe890), rgb(0x9a6a14)};
        case 5: return {hsv(t, 0.55f, 1), hsv(t + 0.5f, 0.7f, 0.55f)};
        default: return {rgb(0xaab1bc), rgb(0x4a515c)};
    }
}

// The kind codes here are the ones kindGlyph, isUnit and the two draw functions test, so a new
// kind needs an entry in each of them.
Rgb kindColor(int kind) {
    switch (kind) {
        case 0: return rgb(0x1c2e62);
        case 1: return rgb(0x571a1a);
        case 2: return rgb(0x14503a);
        case 3: return rgb(0x3a404c);
        case 4: return rgb(0x0e4a56);
        case 9: return rgb(0x45186a);
        default: return rgb(0x303030);
    }
}

const char* typeLabel(int t) {
    static const char* k[] = {"",     "火",   "水",     "風",   "土",   "光",   "闇", "飛", "男", "女",
                              "召",   "獣",   "死",     "竜",   "悪魔", "水棲", "鳥", "虫", "植", "機",
                              "妖精", "魔法", "チョコ", "ゴブ", "八竜", "モグ", "石", "蛙", "爬"};
    // The bound must follow the table, whose last index is 28. Type 0 and unknown types give an
    // empty string, which typeChips takes as "draw no chip".
    return (t >= 1 && t <= 28) ? k[t] : "";
}

std::string subtypeLabel(int st) {
    static const char* k[] = {"消費アイテム",
                              "黒魔法ＬＶ１",
                              "黒魔法ＬＶ２",
                              "黒魔法ＬＶ３",
                              "黒魔法ＬＶ４",
                              "白魔法ＬＶ１",
                              "白魔法ＬＶ２",
                              "白魔法ＬＶ３",
                              "白魔法ＬＶ４",
                              "白黒魔法ＬＶ４",
                              "時魔法ＬＶ１",
                              "時魔法ＬＶ２",
                              "時魔法ＬＶ３",
                              "時魔法ＬＶ４",
                              "剣技ＬＶ１",
                              "剣技ＬＶ２",
                              "必殺技",
                              "機械",
                              "銃",
                              "獣技",
                              "ユニット消費アイテム",
                              "消費アイテム（回復）",
                              "消費アイテム（機械）"};
    // Index 0 is a real subtype here, unlike in typeLabel. Anything outside 0 to 22 gets a general
    // label, so the info bar is not left blank.
    return (st >= 0 && st <= 22) ? k[st] : "使用カード";
}

std::string slotLabel(int s) {
    switch (s) {
        case 1: return "武器";
        case 2: return "防具";
        case 3: return "アクセサリ";
        case 4: return "ジョブ";
        default: return "装備カード";
    }
}

std::string setLabel(int s) {
    switch (s) {
        case 1: return "土地";
        case 2: return "設置";
        case 3: return "カウンター";
        default: return "セットカード";
    }
}

const char* kindGlyph(int kind) {
    switch (kind) {
        case 0: return "Ｃ";
        case 1: return "Ｍ";
        case 2: return "使";
        case 3: return "装";
        case 4: return "設";
        case 9: return "Ｐ";
        default: return "？";
    }
}

// Units show LV, AT and HP and can carry an element badge; other kinds show a text label instead.
bool isUnit(int kind) { return kind == 0 || kind == 1 || kind == 9; }

float smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Adds light without clamping, so stacked glows can push a channel above 1.
Rgb add(Rgb a, Rgb b, float k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }

// The art window behind the figure: a gradient, a glow and the element's motif.
void artBackground(Canvas& cv, int x0, int y0, int x1, int y1, int e1, int e2, uint32_t seed, bool ground) {
    // The first element sets the upper colours, the glow and the motif; the second only tints the
    // lower part and the ground. An e2 of 0 means there is no second element, and the first then
    // serves for both.
    const Element& E = element(e1);
    const Element& F = element(e2 ? e2 : e1);
    // The corners are inclusive, hence the + 1: the big card's window from 7 to 192 is 186 pixels
    // wide.
    float w = float(x1 - x0 + 1), h = float(y1 - y0 + 1);
    float ar = w / h;
    cv.paint(x0, y0, x1, y1, [&](float x, float y, float& a) {
        a = 1;
        float u = (x - x0) / w, v = (y - y0) / h;
        Rgb top = mix(E.mid, E.light, 0.12f);
        Rgb c = mix(top, mix(F.dark, F.mid, 0.25f), std::pow(v, 0.85f));
        // Multiplying by the aspect ratio measures x in window heights too, so the glow is round
        // in a wide window. Its centre lies just below the middle.
        float dx = (u - 0.5f) * ar, dy = v - 0.52f;
        float d2 = dx * dx + dy * dy;
        // The glow fades to about 37% of its strength where d2 reaches 0.10, roughly 0.32 window
        // heights from the centre.
        c = add(c, E.light, 0.42f * std::exp(-d2 / 0.10f));
        float px = u * ar, py = v;
        switch (e1) {
            case 1: {  // flames rising from below
                float n = fbm(px * 4.5f, py * 2.6f + 3, seed);
                // The height term moves the threshold: at v = 1 it adds about 0.4 to the noise, so
                // most values pass, while at v = 0 it takes away about 0.5 and flames all but
                // vanish.
                float fl = smooth(0.52f, 0.72f, n + (v - 0.55f) * 0.9f);
                c = add(c, rgb(0xffa040), 0.45f * fl);
                break;
            }
            case 2: {  // waves
                float s = std::sin(py * 26 + fbm(px * 3, py * 3, seed) * 5);
                // The high power thins each wave to a narrow bright crest. The max has to come
                // first, because an even power would light the troughs as well.
                c = add(c, E.light, 0.22f * std::pow(std::max(0.f, s), 10.f));
                break;
            }
            case 3: {  // swirling wind
                float ang = std::atan2(dy, dx), r = std::sqrt(d2);
                // The angle is multiplied by a whole number, so the sine matches where atan2 jumps
                // from pi to -pi and no seam shows on the left. The factor 2 gives two arms, and
                // the r term winds them into a spiral.
                float s = std::sin(ang * 2 + r * 22 + fbm(px * 2, py * 2, seed) * 3);
                c = add(c, E.light, 0.2f * std::pow(std::max(0.f, s), 14.f));
                break;
            }
            case 4: {  // strata of rock
                // The noise is sampled at a fixed second coordinate, so the ridge height depends
                // on the column alone and forms one skyline, at 0.66 of the height where the noise
                // is 0.5.
                float ridge = 0.66f + (fbm(px * 2.5f, 0.5f, seed) - 0.5f) * 0.35f;
                if (v > ridge) {
                    float strata = std::sin((v + fbm(px * 3, py * 3, seed) * 0.1f) * 60);
                    c = mix(c, F.dark, 0.45f);
                    c = add(c, E.light, 0.05f * strata);
                }
                break;
            }
            case 5: {  // rays from above
                // The rays fan out from a point at the top centre, 20% down. The cosine of 16
                // times the angle gives 16 rays to a full turn, and the factor 1 - v fades them
                // towards the bottom.
                float ang = std::atan2(v - 0.2f, (u - 0.5f) * ar);
                float ray = std::pow(std::max(0.f, std::cos(ang * 16)), 6.f);
                c = add(c, E.light, 0.22f * ray * (1 - v));
                break;
            }
            case 6: {  // mist and stars
                float m = fbm(px * 3, py * 3, seed);
                c = add(c, E.light, 0.16f * smooth(0.55f, 0.8f, m));
                // Stars are sampled in pixel coordinates, not window fractions, so they keep their
                // size in pixels on both card sizes. The high threshold keeps them sparse.
                if (noise2(x * 0.9f, y * 0.9f, seed + 7) > 0.985f) c = add(c, {1, 1, 1}, 0.6f);
                break;
            }
            default: {  // quiet diagonal lines
                float s = std::sin((px + py) * 40);
                c = add(c, E.light, 0.05f * s);
            }
        }
        if (ground) {
            // The floor darkens between 84% and 94% of the height, which gives a standing figure
            // something to stand on.
            float g = smooth(0.84f, 0.94f, v);
            c = mix(c, scale(F.dark, 0.7f), 0.55f * g);
        }
        return c;
    });
}

void figureBounds(const Figure& f, float& x0, float& y0, float& x1, float& y1) {
    // Starts from an inverted box so that the first shape replaces all four limits. Empty shapes
    // are skipped; if all three are empty, the box stays inverted. Eyes do not count towards it.
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    for (const Shape* s : {&f.body, &f.accent, &f.veil}) {
        if (s->empty()) continue;
        float a, b, c, d;
        s->bounds(a, b, c, d);
        x0 = std::min(x0, a);
        y0 = std::min(y0, b);
        x1 = std::max(x1, c);
        y1 = std::max(y1, d);
    }
}

// Draws the figure into the rectangle: 100 units of the figure's box span the
// rectangle's height (less when the figure is too wide).
void drawFigure(Canvas& cv, const Figure& fig, int rx0, int ry0, int rx1, int ry1, int e1, float detail) {
    const Element& E = element(e1);
    float rw = float(rx1 - rx0), rh = float(ry1 - ry0);
    float bx0, by0, bx1, by1;
    figureBounds(fig, bx0, by0, bx1, by1);
    // In the big card the rectangle is 124 pixels high, so k is 1.24. Its width of 171 allows
    // about 167 pixels, so a figure wider than about 135 units is shrunk. The height check then
    // works on the k already reduced.
    float k = rh / 100.f;
    if ((bx1 - bx0) * k > rw * 0.98f) k = rw * 0.98f / (bx1 - bx0);
    if ((by1 - by0) * k > rh) k = rh / (by1 - by0);
    float dx = rx0 + rw / 2 - (bx0 + bx1) / 2 * k;
    float dy = fig.grounded ? ry1 - 96 * k : ry0 + rh / 2 - (by0 + by1) / 2 * k;
    // Standing on the ground can push a tall figure's top out of the rectangle. It is then moved
    // down until the top touches ry0, even if the feet leave the ground line.
    if (fig.grounded && by0 * k + dy < ry0) dy = ry0 - by0 * k;
    float glowR = std::max(3.f, 6 * detail);
    Shape body = fig.body.transformed(k, {dx, dy});
    Shape accent = fig.accent.transformed(k, {dx, dy});
    Shape veil = fig.veil.transformed(k, {dx, dy});
    // Each bake margin is the widest glow radius used on that shape below, plus 3. If a glow is
    // widened, widen its margin here too.
    body.bake(glowR * 1.3f + 3);
    accent.bake(glowR + 3);
    veil.bake(3);
    // The figure's top and bottom rows on the canvas. Body and accent gradients both run between
    // them, so the shading is continuous across the two shapes.
    float top = by0 * k + dy, bottom = by1 * k + dy;

    if (fig.grounded) {
        Shape shadow;
        // The shadow is drawn before the figure so that the feet cover it.
        shadow.ellipse({rx0 + rw / 2, float(ry1 - 1)}, (bx1 - bx0) * k * 0.42f, 3 * k + 1);
        cv.fillShape(shadow, {0, 0, 0}, 0.35f);
    }
    // Emblems are lit objects, pale at the top and falling to the element's colour. Other figures
    // are dark silhouettes with a bright rim. In both, the accent goes over the finished body.
    if (fig.emblem) {
        cv.glowShape(body, glowR * 1.3f, E.light, 0.55f);
        cv.fillShape(veil, {1, 1, 1}, 0.55f);
        cv.fillShape(body, [&](float, float y) {
            // The lower limit of 1 keeps the division valid for a figure with almost no height.
            float t = std::clamp((y - top) / std::max(1.f, bottom - top), 0.f, 1.f);
            return mix(mix(E.light, {1, 1, 1}, 0.4f), E.mid, t);
        });
        cv.strokeShape(body, std::max(1.f, 1.4f * detail), scale(E.dark, 0.8f), 0.95f);
        cv.glowShape(accent, glowR, {1, 1, 1}, 0.6f);
        cv.fillShape(accent, [&](float, float y) {
            float t = std::clamp((y - top) / std::max(1.f, bottom - top), 0.f, 1.f);
            return mix({1, 1, 1}, mix(E.light, E.mid, 0.3f), t);
        });
        cv.strokeShape(accent, std::max(0.8f, 0.9f * detail), scale(E.dark, 0.9f), 0.7f);
    } else {
        cv.glowShape(body, glowR, E.light, 0.5f);
        if (!veil.empty()) {
            cv.fillShape(veil, E.light, 0.33f);
            cv.strokeShape(veil, 1, E.light, 0.7f, false);
        }
        Rgb sil = mix(E.dark, {0, 0, 0}, 0.45f);
        cv.fillShape(body, [&](float, float y) {
            float t = std::clamp((y - top) / std::max(1.f, bottom - top), 0.f, 1.f);
            return mix(mix(sil, E.mid, 0.22f), sil, t);
        });
        cv.strokeShape(body, std::max(0.8f, 1.1f * detail), E.light, 0.85f, false);
        cv.glowShape(accent, glowR * 0.8f, E.light, 0.8f);
        cv.fillShape(accent, mix(E.light, {1, 1, 1}, 0.6f));
        // Eyes are plain points in figure units, not part of a transformed shape, so the same k,
        // dx and dy are applied by hand. They come last to stay on top, and the minimum radius
        // keeps them visible on the slot card.
        for (Vec e : fig.eyes) {
            Shape eye;
            Vec p{e.x * k + dx, e.y * k + dy};
            eye.circle(p, std::max(0.7f, fig.eyeR * k * 0.8f));
            cv.glowShape(eye, std::max(2.f, fig.eyeR * k * 2.5f), E.eye, 0.7f);
            cv.fillShape(eye, mix(E.eye, {1, 1, 1}, 0.5f));
        }
    }
}

// A frame ring between the outer rectangle and `width` pixels inwards.
void frameRing(Canvas& cv, int x0, int y0, int x1, int y1, int width, int rar) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            // The distance to the nearest edge, 0 on the outermost pixels, so the ring has equal
            // width on all four sides and mitred corners.
            int d = std::min({x - x0, y - y0, x1 - x, y1 - y});
            if (d >= width) continue;
            // Runs from 0 in the top left corner to 1 in the bottom right. It drives both the
            // light and, for rarity 5, the rainbow, which makes one and a half turns.
            float t = float(x - x0 + y - y0) / float(x1 - x0 + y1 - y0);
            Rarity R = rarity(rar, t * 1.5f);
            // A ring one pixel wide has no inner edge to shade towards, so it takes the middle
            // value and avoids dividing by zero.
            float bevel = width > 1 ? float(d) / float(width - 1) : 0.5f;
            // Lit from the top left: the outer edge light, the inner edge dark.
            Rgb c = mix(R.hi, R.lo, 0.25f + 0.6f * bevel * (0.6f + 0.4f * t));
            // The innermost pixel line is always dark, to set the frame off from the picture. With
            // a width of 2, that leaves one lit line and one dark one.
            if (d == width - 1) c = scale(R.lo, 0.55f);
            cv.blend(x, y, c, 1);
        }
}

void gems(Canvas& cv, int cx, int cy, int count, int rar, float size) {
    Rarity R = rarity(rar, 0);
    float step = size * 2.4f;
    // Centres the row on cx. Five gems of size 2.6 are 6.24 apart, so the first sits at 100 -
    // 12.48 = 87.52.
    float x = cx - step * (count - 1) / 2;
    for (int i = 0; i < count; i++) {
        // At rarity 5 each gem gets its own hue, a fifth of a turn from the last; otherwise they
        // share one colour.
        Rarity Ri = rar == 5 ? rarity(5, i / 5.f) : R;
        Shape g;
        g.polygon({{x, cy - size}, {x + size * 0.8f, float(cy)}, {x, cy + size}, {x - size * 0.8f, float(cy)}});
        cv.strokeShape(g, 1, {0, 0, 0}, 0.6f);
        cv.fillShape(g, [&](float, float y) {
            return mix({1, 1, 1}, Ri.hi, std::clamp((y - cy + size) / (2 * size), 0.f, 1.f));
        });
        x += step;
    }
}

void plate(Canvas& cv, int x0, int y0, int x1, int y1, Rgb base, float alpha = 1) {
    cv.vgradient(x0, y0, x1, y1, mix(base, {1, 1, 1}, 0.18f), scale(base, 0.7f), alpha);
    // The light top row and dark bottom row go over the gradient to make the plate look raised, so
    // they must follow it.
    cv.rect(x0, y0, x1, y0, mix(base, {1, 1, 1}, 0.45f), alpha);
    cv.rect(x0, y1, x1, y1, scale(base, 0.4f), alpha);
}

void badge(Canvas& cv, float cx, float cy, float r, Rgb fill, const char* glyph, int size) {
    Shape s;
    s.circle({cx, cy}, r);
    cv.strokeShape(s, 1.2f, {0, 0, 0}, 0.7f);
    cv.fillShape(s, [&](float, float y) {
        return mix(mix(fill, {1, 1, 1}, 0.35f), scale(fill, 0.75f), (y - cy + r) / (2 * r));
    });
    TextStyle st;
    st.size = size;
    st.bold = true;
    st.outline = 1;
    st.outlineColor = scale(fill, 0.35f);
    int w = textWidth(glyph, st);
    // Text is placed by its top left corner. For size 12 at cy = 18.5 the top is 18.5 - 6.72,
    // rounded to 12, which centres the glyph by eye.
    drawText(cv, glyph, int(std::lround(cx - w / 2.f)), int(std::lround(cy - size * 0.56f)), st);
}

// Type chips along the bottom of the art window (units only).
void typeChips(Canvas& cv, const CardRow& c, int x, int y, int size) {
    for (int t : c.types) {
        const char* label = typeLabel(t);
        if (!*label) continue;
        TextStyle st;
        st.size = size;
        st.bold = true;
        // The 6 extra pixels are the side margins; the text is later drawn 3 pixels in to match.
        int w = textWidth(label, st) + 6;
        Rgb fill = (t >= 1 && t <= 6) ? element(t).mid : rgb(0x4a5268);
        Shape chip;
        chip.box({x + w / 2.f, y + (size + 4) / 2.f}, w / 2.f, (size + 4) / 2.f, 3);
        cv.strokeShape(chip, 1, {0, 0, 0}, 0.6f);
        cv.fillShape(chip, [&](float, float yy) {
            return mix(mix(fill, {1, 1, 1}, 0.3f), scale(fill, 0.7f), (yy - y) / (size + 4.f));
        });
        st.outline = 0.8f;
        st.outlineColor = scale(fill, 0.3f);
        drawText(cv, label, x + 3, y + 1, st);
        x += w + 3;
    }
}

void statCell(Canvas& cv, int x, int y, int w, const char* label, int value, Rgb labelColor, int size) {
    TextStyle ls;
    ls.size = size - 2;
    ls.bold = true;
    ls.color = labelColor;
    ls.outline = 1;
    ls.outlineColor = {0, 0, 0};
    TextStyle vs;
    vs.size = size + 1;
    vs.bold = true;
    vs.fixed = true;
    vs.outline = 1.2f;
    vs.outlineColor = {0, 0, 0};
    int lw = textWidth(label, ls);
    std::string v = std::to_string(value);
    int vw = textWidth(v, vs);
    int total = lw + 3 + vw;
    // Label and value are centred in the cell as one group. The label is 3 sizes smaller than the
    // value and is drawn 3 pixels lower, so their bottoms line up.
    int sx = x + (w - total) / 2;
    drawText(cv, label, sx, y + 3, ls);
    drawText(cv, v, sx + lw + 3, y, vs);
}

std::string bonusText(const CardRow& c) {
    // to_string already writes the minus, so only the plus is added. Bonuses of 3 and -2 give
    // "AT+3  HP-2", and zero shows as "+0".
    auto sgn = [](int v) { return (v >= 0 ? "+" : "") + std::to_string(v); };
    return "AT" + sgn(c.atBonus) + "  HP" + sgn(c.hpBonus);
}

}  // namespace

// Paints from back to front: frame, name plate, art, figure, chips, info bar, gems. The plates and
// art window begin at pixel 7, just inside the 7 pixel ring.
Canvas drawBigCard(const CardRow& c) {
    Canvas cv(200, 200, {0, 0, 0});
    int e1, e2;
    // A false result only swaps the element badge of a unit for its kind glyph. e1 and e2 are
    // still used for the colours, so cardElements has to set them in either case.
    bool fallback = !cardElements(c, e1, e2);
    // The seed depends only on the picture number, so a card gets the same noise on every run.
    // drawSlotCard uses the same formula; change both together.
    uint32_t seed = uint32_t(c.picture * 131 + 7);
    Figure fig = figureFor(c);

    frameRing(cv, 0, 0, 199, 199, 7, c.rarity);
    Rgb kc = kindColor(c.kind);
    // Name plate.
    plate(cv, 7, 7, 192, 30, kc);
    // Covers the last two rows of the name plate with gold, so it must come after plate.
    if (c.kind == 9) cv.rect(7, 29, 192, 30, rgb(0xe8c060));
    const char* glyph = (isUnit(c.kind) && !fallback) ? element(e1).glyph : kindGlyph(c.kind);
    badge(cv, 19, 18.5f, 9, isUnit(c.kind) && !fallback ? element(e1).mid : mix(kc, {1, 1, 1}, 0.3f), glyph, 12);
    TextStyle ns;
    ns.size = 16;
    ns.bold = true;
    ns.outline = 1.3f;
    ns.outlineColor = scale(kc, 0.3f);
    ns.shadow = 1;
    drawText(cv, c.name, 31, 9, ns, 158, Align::Center, 11);

    // Art window.
    artBackground(cv, 7, 31, 192, 164, e1, e2, seed, fig.grounded);
    drawFigure(cv, fig, 14, 36, 185, 160, e1, 1.0f);
    if (isUnit(c.kind)) typeChips(cv, c, 10, 146, 10);
    cv.rect(7, 31, 192, 31, {0, 0, 0}, 0.5f);
    cv.rect(7, 164, 192, 164, {0, 0, 0}, 0.5f);

    // Info bar.
    plate(cv, 7, 165, 192, 192, mix(kc, {0, 0, 0}, 0.25f));
    if (isUnit(c.kind)) {
        // The three cells adjoin: 9 + 60 = 69, 69 + 61 = 130, and the last ends at 191, inside the
        // frame.
        statCell(cv, 9, 170, 60, "LV", c.lv, rgb(0xffe070), 13);
        statCell(cv, 69, 170, 61, "AT", c.at, rgb(0xff8a6a), 13);
        statCell(cv, 130, 170, 61, "HP", c.hp, rgb(0x8aff9a), 13);
    } else {
        std::string label = c.kind == 2   ? subtypeLabel(c.subtype)
                            : c.kind == 3 ? slotLabel(c.slot)
                            : c.kind == 4 ? setLabel(c.slot)
                                          : "";
        TextStyle ls;
        ls.size = 13;
        ls.bold = true;
        ls.outline = 1;
        ls.outlineColor = {0, 0, 0};
        ls.color = mix(element(e1).light, {1, 1, 1}, 0.5f);
        std::string right;
        // An equipment card's bonus takes precedence over its WT; there is room for just one of
        // them.
        if (c.kind == 3 && c.hasBonus) right = bonusText(c);
        else if ((c.kind == 3 || c.kind == 4) && c.wt > 0) right = "WT " + std::to_string(c.wt);
        // With nothing on the right, the label is centred across the bar. Otherwise it keeps the
        // left 80 pixels and the value is aligned right in the other 96.
        if (right.empty()) {
            drawText(cv, label, 10, 171, ls, 180, Align::Center, 10);
        } else {
            drawText(cv, label, 12, 171, ls, 80, Align::Left, 10);
            TextStyle rs = ls;
            rs.fixed = true;
            rs.size = 12;
            rs.color = {1, 1, 1};
            drawText(cv, right, 92, 172, rs, 96, Align::Right, 9);
        }
    }
    // One gem per rarity step, none at rarity 0. They sit on the bottom of the frame, so they are
    // drawn after it.
    if (c.rarity > 0) gems(cv, 100, 196, c.rarity, c.rarity, 2.6f);
    return cv;
}

// The small version lets the art fill the whole canvas and lays the name band, bottom strip and
// frame over it.
Canvas drawSlotCard(const CardRow& c) {
    Canvas cv(95, 78, {0, 0, 0});
    int e1, e2;
    cardElements(c, e1, e2);
    uint32_t seed = uint32_t(c.picture * 131 + 7);
    Figure fig = figureFor(c);
    Rgb kc = kindColor(c.kind);
    bool setCard = c.kind == 4;
    // The set zone shows only the top 46 rows: keep a set card's name inside them.
    // On the field and in the hand the game draws over rows 2..15 (the hand's
    // label, the crystals, the declared action) and rows 50..75 (the crystal
    // phase's marks, AT/HP): the name goes between them, the figure below it.
    int bandTop = setCard ? 30 : 16;
    artBackground(cv, 0, 0, 94, 77, e1, e2, seed, fig.grounded && !setCard);
    // The smaller detail value thins outlines and glows to suit the size. A set card's figure gets
    // rows 3 to 30, above its name; the others get rows 31 to 62, below it.
    if (setCard) drawFigure(cv, fig, 8, 3, 86, 30, e1, 0.5f);
    else drawFigure(cv, fig, 8, 31, 86, 62, e1, 0.55f);
    // Name band.
    cv.rect(2, bandTop, 92, bandTop + 14, scale(kc, 0.5f), 0.78f);
    cv.rect(2, bandTop, 92, bandTop, mix(kc, {1, 1, 1}, 0.4f), 0.9f);
    TextStyle ns;
    ns.size = 11;
    ns.bold = false;
    ns.outline = 1;
    ns.outlineColor = {0, 0, 0};
    drawText(cv, c.name, 4, bandTop + 1, ns, 87, Align::Center, 9);
    // Bottom strip: kind colour, the level on the right for units.
    int sy = setCard ? 46 : 63;
    // For a set card the strip starts at row 46, the first row the set zone hides, so its label is
    // seen only where the card is shown whole.
    plate(cv, 2, sy, 92, 75, kc);
    TextStyle ls;
    ls.size = 10;
    ls.bold = true;
    ls.outline = 1;
    ls.outlineColor = {0, 0, 0};
    if (isUnit(c.kind)) {
        ls.color = rgb(0xffe070);
        drawText(cv, "LV" + std::to_string(c.lv), 56, sy + 1, ls, 35, Align::Right, 8);
    } else {
        ls.color = mix(element(e1).light, {1, 1, 1}, 0.5f);
        // Unlike in drawBigCard, a kind that is neither 2 nor 3 falls through to setLabel, so the
        // strip gets a label for unknown kinds too.
        std::string label = c.kind == 2 ? subtypeLabel(c.subtype) : c.kind == 3 ? slotLabel(c.slot) : setLabel(c.slot);
        drawText(cv, label, 4, sy + 1, ls, 87, Align::Right, 8);
    }
    // The band and strip span the same columns as this ring, so the frame must come last or they
    // would cover its sides.
    frameRing(cv, 2, 2, 92, 75, 2, c.rarity);
    return cv;
}

}  // namespace media
