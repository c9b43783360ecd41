/*
 * Paints five fixed pictures in memory and writes them as BMP data. The painters build and return
 * a Canvas, layering from back to front, and writeScreens runs them one after another and saves
 * the results. The battle sheet takes a longer path: the arena is reduced to palette indices, the
 * digit cells are written as indices below it, a mask of the same size is filled in the same loop,
 * and both are expanded to RGB again for saving. Noise takes fixed seeds, so its patterns repeat
 * from run to run. The font files have to be set before writeScreens is called, because the title,
 * the digits and the page marker render text.
 */
#include "screens.h"

#include <algorithm>
#include <cmath>

#include "gif.h"
#include "text.h"

namespace media {

// The sizes and names are repeated as literals in the painters and in writeScreens, so a change
// there has to be made here too. The extern declaration in screens.h is what gives this const
// array external linkage.
const ScreenFile kScreenFiles[5] = {
    {"title07.bmp", 399, 319},           {"gameback.bmp", 800, 600}, {"backpicture.gif", 1005, 1005},
    {"backpicturemask.gif", 1005, 1005}, {"click.bmp", 95, 78},
};

namespace {

constexpr float kPi = 3.14159265f;

// Smoothstep: 0 up to a, 1 from b on, with zero slope at both ends. a and b must differ, since
// their difference is the divisor. For smooth(0.3, 0.7, 0.4), t is 0.25 and the result 0.156.
float smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Adds light rather than mixing: a keeps its full strength and the sum is not clamped, so a
// channel can pass 1.
Rgb add(Rgb a, Rgb b, float k) { return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k}; }

// Distance to the nearest edge of a hexagon grid of the given size (pointy side up).
float hexEdge(float x, float y, float size) {
    // Positions are first expressed in cells: columns are size * sqrt(3) apart and rows size *
    // 1.5. The result is 0 on an edge and grows to size * sqrt(3) / 2 at a centre, about 29.4 for
    // size 34.
    const float sq3 = 1.7320508f;
    float qx = x / (size * sq3), qy = y / (size * 1.5f);
    float best = 1e9f;
    int r0 = int(std::floor(qy));
    // Odd rows are shifted by half a cell, so the hexagon holding the point may belong to a
    // neighbouring row or column; the 3 x 3 candidates cover that. r & 1 is also 1 for negative
    // odd rows, which keeps the pattern regular across the origin.
    for (int r = r0 - 1; r <= r0 + 1; r++) {
        float off = (r & 1) ? 0.5f : 0.f;
        int c0 = int(std::floor(qx - off));
        for (int c = c0 - 1; c <= c0 + 1; c++) {
            float cx = (c + off) * size * sq3, cy = r * size * 1.5f;
            float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
            // Distance from the centre in hexagon metric.
            float d = std::max(dx, dx * 0.5f + dy * sq3 / 2);
            best = std::min(best, d);
        }
    }
    return size * sq3 / 2 - best;
}

// A crystal: a tall hexagonal prism with a pointed top, two-tone facets and a glow.
void crystal(Canvas& cv, float cx, float base, float w, float h, Rgb light, Rgb mid, float glow) {
    // w is half the width, and base is the y of the foot, with the crystal rising towards smaller
    // y. The shoulders sit at 72% of the height: base 200 and h 88 put the tip at y = 112 and the
    // shoulders near 136.6.
    Shape whole, left, right;
    std::vector<Vec> outline = {
        {cx - w, base}, {cx - w, base - h * 0.72f}, {cx, base - h}, {cx + w, base - h * 0.72f}, {cx + w, base}};
    whole.polygon(outline);
    left.polygon({{cx - w, base},
                  {cx - w, base - h * 0.72f},
                  {cx, base - h},
                  {cx - w * 0.15f, base - h * 0.7f},
                  {cx - w * 0.15f, base}});
    right.polygon(
        {{cx + w * 0.45f, base}, {cx + w * 0.45f, base - h * 0.7f}, {cx + w, base - h * 0.72f}, {cx + w, base}});
    // The glow goes down first so that the body covers its inner part; a glow of 0 leaves it out.
    if (glow > 0) cv.glowShape(whole, glow, light, 0.55f);
    // The weight of mid is 1 at the foot and 0 at the tip. Edge pixels can lie slightly above the
    // tip, where the formula would go negative, hence the test against h.
    cv.fillShape(whole, [&](float, float y) {
        return mix(mix(light, {1, 1, 1}, 0.3f), mid, (base - y) < h ? 1 - (base - y) / h : 0);
    });
    cv.fillShape(left, mix(light, {1, 1, 1}, 0.5f), 0.55f);
    cv.fillShape(right, scale(mid, 0.6f), 0.5f);
    cv.strokeShape(whole, 1, mix(light, {1, 1, 1}, 0.6f), 0.8f, false);
}

// ---- The title picture ----

Canvas titlePicture() {
    const int W = 399, H = 319;
    Canvas cv(W, H);
    cv.paint(0, 0, W - 1, H - 1, [&](float x, float y, float& a) {
        a = 1;
        float v = y / H;
        Rgb c = v < 0.55f ? mix(rgb(0x07092a), rgb(0x3a1c62), v / 0.55f)
                          : mix(rgb(0x3a1c62), rgb(0xc45a78), (v - 0.55f) / 0.25f);
        // The second blend reaches its end colour at v = 0.8. Below that row its weight would run
        // past 1, up to 1.8 at the bottom, so the colour is held flat.
        if (v > 0.8f) c = rgb(0xc45a78);
        // Aurora.
        float band = std::sin(x * 0.018f + fbm(x * 0.01f, y * 0.01f, 5) * 4) * 28 + 95;
        // A Gaussian around the wavy centre line, which stays between y = 67 and 123, broken into
        // patches by the second noise.
        float au = std::exp(-std::pow((y - band) / 16, 2.f)) * smooth(0.3f, 0.7f, fbm(x * 0.02f, y * 0.05f, 9));
        // The star test compares noise with a high threshold so that few pixels pass; brightness
        // fades to 0 at v = 0.6, so the stars thin out without a visible border.
        c = add(c, rgb(0x40ffc0), 0.25f * au);
        // Stars.
        if (v < 0.6f && noise2(x * 1.3f, y * 1.3f, 21) > 0.975f) c = add(c, {1, 1, 1}, 0.7f * (1 - v / 0.6f));
        return c;
    });
    // The glow of the great crystal.
    cv.paint(0, 0, W - 1, H - 1, [&](float x, float y, float& a) {
        // The colour is constant and only alpha varies: 0.55 at (200, 175), falling off in an
        // ellipse that is wider than it is high.
        float dx = (x - 200) / 150, dy = (y - 175) / 110;
        a = 0.55f * std::exp(-(dx * dx + dy * dy) * 2.5f);
        return rgb(0x9ff0ff);
    });
    // Far ridge, the crag, the near ground.
    Shape far, crag, near;
    // The outline starts at the bottom left corner, follows the noise in 20-pixel steps to x =
    // 400, just past the right edge, and returns along the bottom. The near ground is built the
    // same way.
    std::vector<Vec> fr = {{0, float(H)}, {0, 232}};
    for (int i = 0; i <= 20; i++) fr.push_back({i * 20.f, 232 - 28 * fbm(i * 0.35f, 0.5f, 3)});
    fr.push_back({float(W), float(H)});
    far.polygon(fr);
    cv.fillShape(far, rgb(0x2a1840));
    crag.polygon({{110, float(H)},
                  {132, 250},
                  {150, 238},
                  {160, 214},
                  {176, 206},
                  {186, 196},
                  {214, 196},
                  {226, 208},
                  {240, 212},
                  {252, 236},
                  {270, 246},
                  {292, float(H)}});
    cv.fillShape(crag, [&](float x, float y) {
        float lit = std::exp(-((x - 200) * (x - 200) + (y - 200) * (y - 200)) / 2500.f);
        return mix(mix(rgb(0x160c28), rgb(0x24143c), x / W), rgb(0x5a70a8), 0.6f * lit);
    });
    std::vector<Vec> nr = {{0, float(H)}, {0, 286}};
    for (int i = 0; i <= 20; i++) nr.push_back({i * 20.f, 284 - 16 * fbm(i * 0.5f, 2.5f, 4)});
    nr.push_back({float(W), float(H)});
    near.polygon(nr);
    cv.fillShape(near, rgb(0x0c0818));
    // The crystals on the crag.
    crystal(cv, 200, 200, 15, 88, rgb(0xc8fbff), rgb(0x3a9ad0), 26);
    crystal(cv, 176, 206, 8, 46, rgb(0xc8fbff), rgb(0x3a7ad0), 12);
    crystal(cv, 226, 208, 9, 52, rgb(0xc8fbff), rgb(0x3a7ad0), 12);
    crystal(cv, 160, 216, 5, 24, rgb(0xc8fbff), rgb(0x3a7ad0), 8);
    crystal(cv, 242, 216, 5, 28, rgb(0xc8fbff), rgb(0x3a7ad0), 8);
    // Cards drifting around the crystal.
    struct Drift {
        float x, y, a;
    };
    const Drift cards[] = {{92, 150, -0.35f}, {312, 140, 0.3f}, {60, 206, 0.2f}, {342, 214, -0.25f}};
    for (const Drift& d : cards) {
        Shape card, inner;
        // Turns the four corners by d.a about the card's centre. Corner order runs round the
        // rectangle, as a polygon needs; the gem below is left upright.
        auto rect = [&](float hw, float hh) {
            std::vector<Vec> p;
            for (Vec q : {Vec{-hw, -hh}, Vec{hw, -hh}, Vec{hw, hh}, Vec{-hw, hh}})
                p.push_back(
                    {d.x + q.x * std::cos(d.a) - q.y * std::sin(d.a), d.y + q.x * std::sin(d.a) + q.y * std::cos(d.a)});
            return p;
        };
        card.polygon(rect(13, 18));
        inner.polygon(rect(9.5f, 14.5f));
        cv.glowShape(card, 8, rgb(0x9ff0ff), 0.45f);
        cv.fillShape(card, rgb(0xe8d8a0));
        cv.fillShape(inner, [&](float, float y) { return mix(rgb(0x3050a0), rgb(0x182858), (y - d.y + 15) / 30); });
        Shape gem;
        gem.polygon({{d.x, d.y - 6}, {d.x + 4, d.y}, {d.x, d.y + 6}, {d.x - 4, d.y}});
        cv.fillShape(gem, rgb(0xa0f0ff));
    }
    // The title.
    TextStyle ts;
    ts.size = 56;
    ts.bold = true;
    const std::string title = "ブリムロック";
    Mask m = renderText(title, ts);
    // Integer centring; the value turns negative if the text is wider than the picture.
    int tx = (W - m.w) / 2, ty = 22;
    // The offsets of 7 and 3 assume that dilate pads the mask by its radius on every side, so a
    // new radius needs a matching offset. Glow, dark edge and letters must follow in this order,
    // as each covers the middle of the one before.
    Mask glow = dilate(m, 7);
    for (float& v : glow.a) v *= 0.5f;
    blitMask(cv, glow, tx - 7, ty - 7, rgb(0xffb040), 0.6f);
    Mask edge = dilate(m, 3);
    blitMask(cv, edge, tx - 3, ty - 3, rgb(0x2a0c00));
    blitMaskGradient(cv, m, tx, ty, rgb(0xfffbe0), rgb(0xe8901c));
    // A thin highlight along the top of the letters.
    Mask hl = m;
    // Keeps 35% of the alpha in the top 45% of the rows and clears the rest, so the white blit
    // lightens only the upper part of the letters.
    for (int y = 0; y < hl.h; y++)
        for (int x = 0; x < hl.w; x++) hl.a[y * hl.w + x] *= (y < hl.h * 0.45f) ? 0.35f : 0.f;
    blitMask(cv, hl, tx, ty, {1, 1, 1});
    TextStyle sub;
    sub.size = 15;
    sub.bold = true;
    sub.outline = 1.5f;
    sub.outlineColor = rgb(0x180a30);
    sub.color = rgb(0xd8f4ff);
    drawText(cv, "― クリスタル・カードバトル ―", 0, 90, sub, W, Align::Center);
    TextStyle hint;
    hint.size = 13;
    hint.outline = 1.5f;
    hint.outlineColor = rgb(0x000000);
    hint.color = rgb(0xfff0c0);
    drawText(cv, "クリックしてスタート", 0, 296, hint, W, Align::Center);
    return cv;
}

// ---- The background of the menu and the board ----

Canvas gameBackground() {
    const int W = 800, H = 600;
    Canvas cv(W, H);
    cv.paint(0, 0, W - 1, H - 1, [&](float x, float y, float& a) {
        a = 1;
        float dx = (x - 400) / 400, dy = (y - 300) / 300;
        float r = std::sqrt(dx * dx + dy * dy);
        // r is 1 at the middle of each side and about 1.41 in the corners, where 0.85 * r would be
        // 1.2; the min stops the blend at the dark colour.
        Rgb c = mix(rgb(0x1c3452), rgb(0x060a16), std::min(1.f, r * 0.85f));
        float cloud = fbm(x * 0.006f, y * 0.006f, 41);
        c = add(c, rgb(0x2a4a70), 0.25f * smooth(0.45f, 0.75f, cloud));
        float e = hexEdge(x, y, 34);
        // Full strength within half a pixel of a cell edge, gone at 1.5 pixels, which gives a soft
        // thin line.
        c = add(c, rgb(0x60a0d0), 0.07f * std::clamp(1.5f - e, 0.f, 1.f));
        // A faint magic circle in the middle.
        float rr = std::sqrt((x - 400) * (x - 400) + (y - 300) * (y - 300));
        for (float ring : {250.f, 236.f, 150.f})
            c = add(c, rgb(0x70c0ff), 0.06f * std::clamp(1.2f - std::fabs(rr - ring), 0.f, 1.f));
        float ang = std::atan2(y - 300, x - 400);
        if (rr > 150 && rr < 236) {
            // sin(6 * ang) is zero at 12 angles, giving a spoke every 30 degrees. Multiplying by
            // rr turns the angular offset into roughly a pixel distance, so the spokes stay
            // equally thin from radius 150 to 236.
            float spoke = std::fabs(std::sin(ang * 6));
            c = add(c, rgb(0x70c0ff), 0.035f * std::clamp(1.f - spoke * rr / 2, 0.f, 1.f));
        }
        // Noise in 0..1 becomes an offset of at most 0.015 either way, equal in all three channels
        // so that it changes brightness and not tint.
        float grain = (noise2(x * 0.8f, y * 0.8f, 77) - 0.5f) * 0.03f;
        return Rgb{c.r + grain, c.g + grain, c.b + grain};
    });
    cv.vignette(0.35f);
    return cv;
}

// ---- The battle sheet: arena, digit sprites, masks ----

Canvas arena() {
    const int W = 800, H = 600;
    const float hz = 236;  // horizon
    Canvas cv(W, H);
    cv.paint(0, 0, W - 1, H - 1, [&](float x, float y, float& a) {
        a = 1;
        if (y < hz) {
            float v = y / hz;
            Rgb c = v < 0.6f ? mix(rgb(0x141030), rgb(0x4a2a62), v / 0.6f)
                             : mix(rgb(0x4a2a62), rgb(0xe08a5a), (v - 0.6f) / 0.4f);
            float cl = fbm(x * 0.006f, y * 0.02f, 12);
            c = mix(c, rgb(0x8a4a6a), 0.35f * smooth(0.5f, 0.75f, cl) * v);
            if (v < 0.5f && noise2(x * 1.2f, y * 1.2f, 31) > 0.98f) c = add(c, {1, 1, 1}, 0.5f);
            return c;
        }
        // Flagstones in perspective towards a vanishing point on the horizon.
        float z = 1 / ((y - hz) / (H - hz) + 0.02f);  // depth
        float gx = (x - 400) / (y - hz + 4) * 60;
        float gz = z * 4;
        float fx = gx / 40 - std::floor(gx / 40), fz = gz - std::floor(gz);
        // Joints about a pixel and a half wide whatever the depth.
        float tileW = 40 * (y - hz + 4) / 60;
        // The depth of the next row down shows how much of a tile one pixel row spans; its
        // reciprocal, tileD, is the tile's height in pixels. The 1e-3 floor guards the division.
        float z1 = 1 / ((y + 1 - hz) / (H - hz) + 0.02f);
        float tileD = 1 / std::max(1e-3f, std::fabs(z - z1) * 4);
        // Distances to the nearest joint, converted from tile fractions to pixels. At the horizon
        // a tile is only about 0.04 pixels deep, so every pixel there counts as joint and the
        // floor darkens evenly instead of flickering.
        float jx = std::min(fx, 1 - fx) * tileW, jz = std::min(fz, 1 - fz) * tileD;
        float depth = (y - hz) / (H - hz);
        Rgb stone = mix(rgb(0x3a2a3a), rgb(0x8a7464), std::pow(depth, 0.6f));
        float n = fbm(gx * 0.05f, gz * 0.6f, 17);
        stone = scale(stone, 0.85f + 0.3f * n);
        float joint = std::clamp(1.6f - std::min(jx, jz), 0.f, 1.f);
        stone = mix(stone, scale(stone, 0.55f), joint);
        // Warm light of the setting sun near the horizon.
        stone = add(stone, rgb(0xe08a5a), 0.35f * std::exp(-(y - hz) / 30));
        return stone;
    });
    // Distant mountains on the horizon.
    for (int layer = 0; layer < 2; layer++) {
        // Layer 0 is the taller, lighter range and layer 1 the lower, darker one drawn over it.
        // The base reaches one row below the horizon so that no sky shows between ridge and floor.
        Shape ridge;
        std::vector<Vec> p = {{0, hz + 1}};
        for (int i = 0; i <= 40; i++)
            p.push_back({i * 20.f, hz - (layer ? 22 : 44) * fbm(i * 0.22f + layer * 7, 0.3f, 50 + layer)});
        p.push_back({float(W), hz + 1});
        ridge.polygon(p);
        cv.fillShape(ridge, layer ? rgb(0x3a2038) : rgb(0x5a3452));
    }
    // Two glowing platforms where the fighters stand.
    for (float cx : {220.f, 520.f}) {
        Shape disc, rim;
        disc.ellipse({cx, 252}, 112, 22);
        cv.glowShape(disc, 16, rgb(0x80e0ff), 0.35f);
        // The disc spans y = 230 to 274, so (y - 230) / 44 runs from 0 to 1; the constants follow
        // from its centre 252 and half height 22.
        cv.fillShape(disc, [&](float, float y) { return mix(rgb(0x6a7a9a), rgb(0x2a3048), (y - 230) / 44); });
        rim.ellipse({cx, 252}, 104, 18);
        cv.strokeShape(rim, 1.5f, rgb(0xb0f4ff), 0.8f, false);
    }
    // Crystal pillars at both sides.
    crystal(cv, 40, 430, 22, 300, rgb(0xc8fbff), rgb(0x3a7ad0), 24);
    crystal(cv, 760, 430, 22, 300, rgb(0xc8fbff), rgb(0x3a7ad0), 24);
    crystal(cv, 86, 440, 10, 120, rgb(0xc8fbff), rgb(0x3a7ad0), 12);
    crystal(cv, 714, 440, 10, 120, rgb(0xc8fbff), rgb(0x3a7ad0), 12);
    // Applied last so that the platforms and pillars darken together with the backdrop.
    cv.vignette(0.4f);
    return cv;
}

// ---- The hand's page marker: a fan of card backs and an arrow ----

Canvas pageMarker() {
    Canvas cv(95, 78);
    cv.paint(0, 0, 94, 77, [&](float x, float y, float& a) {
        a = 1;
        float e = hexEdge(x, y, 7);
        Rgb c = mix(rgb(0x24407a), rgb(0x0c1630), y / 78);
        return add(c, rgb(0x80b0ff), 0.12f * std::clamp(1.2f - e, 0.f, 1.f));
    });
    auto rotRect = [](Vec c, float hw, float hh, float ang) {
        std::vector<Vec> p;
        for (Vec q : {Vec{-hw, -hh}, Vec{hw, -hh}, Vec{hw, hh}, Vec{-hw, hh}})
            p.push_back(
                {c.x + q.x * std::cos(ang) - q.y * std::sin(ang), c.y + q.x * std::sin(ang) + q.y * std::cos(ang)});
        return p;
    };
    const float angles[3] = {-0.38f, -0.1f, 0.18f};
    for (int i = 0; i < 3; i++) {
        // Each card lies 9 pixels right of the last and covers part of it; the middle one is
        // raised by 2 pixels to round the fan.
        Vec c{30.f + i * 9, 42.f + (i == 1 ? -2 : 0)};
        Shape card, inner, gem;
        card.polygon(rotRect(c, 12, 16, angles[i]));
        inner.polygon(rotRect(c, 9, 13, angles[i]));
        // The stroke lies outside the shape by default, so the fill that follows leaves the dark
        // rim visible against the neighbouring card.
        cv.strokeShape(card, 1, {0, 0, 0}, 0.7f);
        cv.fillShape(card, rgb(0xe8c870));
        cv.fillShape(inner, [&](float, float y) { return mix(rgb(0x4468c0), rgb(0x1a2a66), (y - c.y + 14) / 28); });
        // The extra quarter of pi stands the small square on its corner, making a diamond that
        // leans with its card.
        gem.polygon(rotRect(c, 3.5f, 3.5f, angles[i] + kPi / 4));
        cv.fillShape(gem, rgb(0xa8f4ff));
    }
    Shape arrow;
    arrow.polygon({{62, 36}, {74, 36}, {74, 27}, {90, 42}, {74, 57}, {74, 48}, {62, 48}});
    cv.glowShape(arrow, 5, rgb(0xfff0a0), 0.5f);
    cv.strokeShape(arrow, 1.2f, rgb(0x3a2000), 1);
    // The arrow's points span y = 27 to 57, which is where the 27 and 30 come from.
    cv.fillShape(arrow, [](float, float y) { return mix(rgb(0xfffbd0), rgb(0xf0a020), (y - 27) / 30); });
    TextStyle st;
    st.size = 11;
    st.bold = true;
    st.outline = 1.2f;
    st.outlineColor = {0, 0, 0};
    st.color = rgb(0xfff4c8);
    drawText(cv, "次のページ", 2, 62, st, 91, Align::Center);
    return cv;
}

// The edge mask also contains the area of the fill, so a reader has to test fill first.
struct DigitInk {
    Mask fill, edge;  // hard-edged, 24 x 24, in cell coordinates
};

// d must be 0 to 9, as it is added to the character '0'. The glyph is rendered large, cropped to
// its ink, shrunk to 18 rows and thresholded, because the sheet and its mask hold no partial
// transparency.
DigitInk digitInk(int d) {
    TextStyle st;
    st.size = 44;
    st.bold = true;
    Mask m = renderText(std::string(1, char('0' + d)), st);
    int x0, y0, x1, y1;
    DigitInk out;
    out.fill.w = out.fill.h = 24;
    out.fill.a.assign(24 * 24, 0);
    out.edge = out.fill;
    // With no ink found, both masks are returned as blank 24 x 24 cells and the bounds are not
    // used.
    if (!inkBounds(m, 0.3f, x0, y0, x1, y1)) return out;
    Mask g = crop(m, x0, y0, x1, y1);
    int gh = 18;
    // Keeps the glyph's proportions, widened by 5%: an ink box of 20 x 33 gives 11.45, rounded to
    // 11. The limits of 6 and 15 leave room for the edge on both sides of the cell.
    int gw = std::clamp(int(std::lround(float(g.w) * gh / g.h * 1.05f)), 6, 15);
    Mask small = threshold(resize(g, gw, gh), 0.5f);
    int ox = (24 - gw) / 2, oy = 3;
    for (int y = 0; y < gh; y++)
        for (int x = 0; x < gw; x++) out.fill.a[(oy + y) * 24 + ox + x] = small.a[y * gw + x];
    // The 2 in the lookup undoes the padding assumed for a radius of 1.5, rounded up, and brings
    // the edge back to cell coordinates.
    Mask e = threshold(dilate(out.fill, 1.5f), 0.5f);
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++) out.edge.a[y * 24 + x] = e.at(x + 2, y + 2);
    return out;
}

}  // namespace

// Stops at the first picture that cannot be saved, naming it in error; files written before it
// stay in place. error is left untouched on success.
bool writeScreens(const std::string& dir, std::string& error) {
    auto fail = [&](const std::string& name) {
        error = "cannot write " + dir + "/" + name;
        return false;
    };
    if (!saveBmp(titlePicture(), dir + "/title07.bmp")) return fail("title07.bmp");
    {
        Canvas back = gameBackground();
        if (!saveBmp32(back.w(), back.h(), back.rgb8(), dir + "/gameback.bmp")) return fail("gameback.bmp");
    }

    // The battle sheet. Palette: white, black, the digit colours, then the arena's own colours.
    const int S = 1005;
    Palette pal;
    // White has to come first: index 0 is the sheet's initial value and also means "no sprite" in
    // the digit loop.
    pal.add(255, 255, 255);
    pal.add(0, 0, 0);
    const int steps = 5;
    int edgeIdx[2], fillIdx[2][steps];
    const Rgb edgeCol[2] = {rgb(0x3a0400), rgb(0x002a18)};
    const Rgb topCol[2] = {rgb(0xfff4a0), rgb(0xe0fff0)};
    const Rgb botCol[2] = {rgb(0xf02810), rgb(0x10b858)};
    for (int c = 0; c < 2; c++) {
        // A 1 x 1 Canvas converts the float colour to bytes by the same route as the pictures.
        std::vector<uint8_t> e = Canvas(1, 1, edgeCol[c]).rgb8();
        edgeIdx[c] = pal.add(e[0], e[1], e[2]);
        for (int k = 0; k < steps; k++) {
            std::vector<uint8_t> f = Canvas(1, 1, mix(topCol[c], botCol[c], float(k) / (steps - 1))).rgb8();
            fillIdx[c][k] = pal.add(f[0], f[1], f[2]);
        }
    }
    const int reserved = pal.size();
    Canvas bg = arena();
    std::vector<uint8_t> bgRgb = bg.rgb8();
    Palette bgPal;
    // The arena gets the entries left over after the sprite colours, so that all indices together
    // fit in one byte.
    medianCut(bgRgb, 800, {{0, 0, 799, 599}}, 256 - reserved, bgPal);
    std::vector<uint8_t> bgIdx(size_t(800) * 600);
    mapOrdered(bgRgb, 800, 0, 0, 799, 599, bgPal, bgPal.size(), bgIdx, 10);
    // Appended as raw bytes in the same order, so colour i of the arena lands at reserved + i, the
    // offset used when copying it into the sheet. Merging equal colours here would break that.
    for (int i = 0; i < bgPal.size(); i++)
        pal.rgb.insert(pal.rgb.end(), bgPal.rgb.begin() + i * 3, bgPal.rgb.begin() + i * 3 + 3);
    std::vector<uint8_t> sheet(size_t(S) * S, 0), mask(size_t(S) * S, 0);  // white sheet, black mask
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++) sheet[size_t(y) * S + x] = uint8_t(reserved + bgIdx[size_t(y) * 800 + x]);
    for (int d = 0; d <= 9; d++) {
        DigitInk ink = digitInk(d);
        for (int c = 0; c < 2; c++) {
            // The cells start at y = 601, one row below the arena. Digit 7 in colour set 1 goes to
            // x = 48, y = 673.
            int cx = digitCellX(d), cy = digitCellY(d, c);
            for (int y = 0; y < 24; y++)
                for (int x = 0; x < 24; x++) {
                    size_t at = size_t(cy + y) * S + cx + x;
                    int idx = 0;
                    if (ink.fill.a[y * 24 + x] > 0) {
                        // Maps the 18 glyph rows, 3 to 20, onto the five gradient steps: row 3
                        // gives 0, row 12 gives 2 and row 20 gives 4. The 3 and 18 must match oy
                        // and gh in digitInk.
                        int k = std::clamp((y - 3) * steps / 18, 0, steps - 1);
                        idx = fillIdx[c][k];
                    } else if (ink.edge.a[y * 24 + x] > 0) {
                        idx = edgeIdx[c];
                    }
                    sheet[at] = uint8_t(idx);
                    mask[at] = idx != 0 ? 1 : 0;  // the mask is white exactly where the sprite is not white
                }
        }
    }
    // The two sheets keep their names but are uncompressed 32-bit BMPs, which
    // the battle screen loads with a copy a row instead of decoding a GIF.
    Palette bw;
    bw.add(0, 0, 0);
    bw.add(255, 255, 255);
    // Expands indices to RGB without a range check, so each index must be below the size of the
    // palette passed with it.
    auto rgbof = [](const std::vector<uint8_t>& indices, const Palette& p) {
        std::vector<uint8_t> rgb(indices.size() * 3);
        for (size_t i = 0; i < indices.size(); i++)
            for (int k = 0; k < 3; k++) rgb[i * 3 + size_t(k)] = p.rgb[size_t(indices[i]) * 3 + size_t(k)];
        return rgb;
    };
    if (!saveBmp32(S, S, rgbof(sheet, pal), dir + "/backpicture.gif")) return fail("backpicture.gif");
    if (!saveBmp32(S, S, rgbof(mask, bw), dir + "/backpicturemask.gif")) return fail("backpicturemask.gif");
    if (!saveBmp(pageMarker(), dir + "/click.bmp")) return fail("click.bmp");
    return true;
}

}  // namespace media
