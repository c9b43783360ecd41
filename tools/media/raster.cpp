/*
 * Draws antialiased vector shapes into a float RGB canvas and saves the result as PNG or BMP. The
 * sd functions give the distance from a point to an outline, negative inside; a Shape joins such
 * primitives, subtracts its cuts and can cache the distances in a grid. The Canvas methods ask a
 * Shape for the distance at each pixel centre and turn it into coverage, which blend uses to mix
 * in the colour. Colours stay unclamped floats until rgb8 makes bytes of them for saving. Seeded
 * random numbers and noise at the end give repeatable variation.
 */
#include "raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace media {

namespace {
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float len(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
}  // namespace

// t is not limited to 0..1; values beyond extrapolate past the two colours.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// Hue is counted in turns and wraps, so -0.25 equals 0.75. A hue of 0.5 gives sector 3 with f = 0,
// hence q = v and the colour {p, v, v}.
Rgb hsv(float h, float s, float v) {
    h = h - std::floor(h);
    float hh = h * 6;
    // A tiny negative hue can round up to a full turn, making hh 6; the modulo brings it back to
    // sector 0.
    int i = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

float sdCircle(Vec p, Vec c, float r) { return len(sub(p, c)) - r; }

// An estimate that is exact when rx equals ry: with radius r, k0 = d/r and k1 = d/r², which gives
// d - r. Both radii must be above 0.
float sdEllipse(Vec p, Vec c, float rx, float ry) {
    Vec q = sub(p, c);
    float k0 = std::sqrt((q.x / rx) * (q.x / rx) + (q.y / ry) * (q.y / ry));
    float k1 = std::sqrt((q.x / (rx * rx)) * (q.x / (rx * rx)) + (q.y / (ry * ry)) * (q.y / (ry * ry)));
    // At the centre k1 is 0 and the quotient undefined, so the distance to the nearest edge is
    // returned.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

// Measures to a core smaller by the corner radius and then takes that radius off again. With hw
// 10, hh 5, round 2, a point 12 to the right has dx = 4 and dy = -3, giving 4 - 2 = 2.
float sdBox(Vec p, Vec c, float hw, float hh, float round) {
    float dx = std::fabs(p.x - c.x) - (hw - round);
    float dy = std::fabs(p.y - c.y) - (hh - round);
    float ox = std::max(dx, 0.f), oy = std::max(dy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.f) - round;
}

// The radius runs linearly from ra at a to rb at b, taken at the nearest point h of the axis. When
// both ends coincide, h is 0 and the result is a circle of radius ra.
float sdCapsule(Vec p, Vec a, Vec b, float ra, float rb) {
    Vec pa = sub(p, a), ba = sub(b, a);
    float bb = dot(ba, ba);
    float h = bb > 0 ? clamp01(dot(pa, ba) / bb) : 0;
    Vec d = {pa.x - ba.x * h, pa.y - ba.y * h};
    return len(d) - (ra + (rb - ra) * h);
}

// Keeps the smallest squared distance to an edge and takes the root once at the end. Fewer than
// three points count as infinitely far, so nothing is painted.
float sdPolygon(Vec p, const std::vector<Vec>& v) {
    size_t n = v.size();
    if (n < 3) return 1e9f;
    float d = dot(sub(p, v[0]), sub(p, v[0]));
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
        Vec e = sub(v[j], v[i]);
        Vec w = sub(p, v[i]);
        float t = clamp01(dot(w, e) / dot(e, e));
        Vec b = {w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips the sign for each edge that a horizontal ray from the point crosses. An odd number
        // of crossings means inside, so the winding direction of the points does not matter.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// ---- Shape ----

void Shape::addPrim(Prim p) {
    switch (p.kind) {
        case 0:
            p.bx0 = p.a.x - p.r1;
            p.bx1 = p.a.x + p.r1;
            p.by0 = p.a.y - p.r1;
            p.by1 = p.a.y + p.r1;
            break;
        case 1:
            p.bx0 = p.a.x - p.r1;
            p.bx1 = p.a.x + p.r1;
            p.by0 = p.a.y - p.r2;
            p.by1 = p.a.y + p.r2;
            break;
        case 2:
            p.bx0 = p.a.x - p.r1;
            p.bx1 = p.a.x + p.r1;
            p.by0 = p.a.y - p.r2;
            p.by1 = p.a.y + p.r2;
            break;
        case 3: {
            // The larger of the two end radii is used at both ends, which may make the box roomier
            // than needed but never too tight.
            float r = std::max(p.r1, p.r2);
            p.bx0 = std::min(p.a.x, p.b.x) - r;
            p.bx1 = std::max(p.a.x, p.b.x) + r;
            p.by0 = std::min(p.a.y, p.b.y) - r;
            p.by1 = std::max(p.a.y, p.b.y) + r;
            break;
        }
        default: {
            p.bx0 = p.by0 = 1e9f;
            p.bx1 = p.by1 = -1e9f;
            for (Vec q : p.pts) {
                p.bx0 = std::min(p.bx0, q.x);
                p.bx1 = std::max(p.bx1, q.x);
                p.by0 = std::min(p.by0, q.y);
                p.by1 = std::max(p.by1, q.y);
            }
        }
    }
    prims_.push_back(std::move(p));
}

// The meaning of the radii depends on kind: r1 and r2 are the radii of an ellipse, the half sizes
// of a box or the end radii of a capsule, and r3 is the corner radius of a box.
Shape::Prim Shape::make(int kind, Vec a, Vec b, float r1, float r2, float r3) {
    Prim p;
    p.kind = kind;
    p.a = a;
    p.b = b;
    p.r1 = r1;
    p.r2 = r2;
    p.r3 = r3;
    return p;
}

Shape& Shape::circle(Vec c, float r) {
    addPrim(make(0, c, {}, r));
    return *this;
}
Shape& Shape::ellipse(Vec c, float rx, float ry) {
    addPrim(make(1, c, {}, rx, ry));
    return *this;
}
Shape& Shape::box(Vec c, float hw, float hh, float round) {
    addPrim(make(2, c, {}, hw, hh, round));
    return *this;
}
Shape& Shape::capsule(Vec a, Vec b, float ra, float rb) {
    addPrim(make(3, a, b, ra, rb));
    return *this;
}
Shape& Shape::polygon(std::vector<Vec> pts) {
    Prim p = make(4, {}, {});
    p.pts = std::move(pts);
    addPrim(std::move(p));
    return *this;
}
// The cuts that come with the other shape also cut what is already here, because exactDist applies
// all cuts after joining all primitives.
Shape& Shape::add(const Shape& o) {
    for (const Prim& p : o.prims_) prims_.push_back(p);
    for (const Prim& p : o.cuts_) cuts_.push_back(p);
    return *this;
}
// Only the primitives of the other shape are subtracted; its own cuts are not considered.
Shape& Shape::cut(const Shape& o) {
    for (const Prim& p : o.prims_) cuts_.push_back(p);
    return *this;
}

// Scales about the origin, then shifts: with k = 2 and d.x = 10, x = 5 becomes 20 and a radius of
// 3 becomes 6. k must be positive, or the box ends would swap. The copy has no baked grid.
Shape Shape::transformed(float k, Vec d) const {
    Shape s;
    auto tr = [&](Prim p) {
        p.a = {p.a.x * k + d.x, p.a.y * k + d.y};
        p.b = {p.b.x * k + d.x, p.b.y * k + d.y};
        p.r1 *= k;
        p.r2 *= k;
        p.r3 *= k;
        for (Vec& q : p.pts) q = {q.x * k + d.x, q.y * k + d.y};
        p.bx0 = p.bx0 * k + d.x;
        p.bx1 = p.bx1 * k + d.x;
        p.by0 = p.by0 * k + d.y;
        p.by1 = p.by1 * k + d.y;
        return p;
    };
    for (const Prim& p : prims_) s.prims_.push_back(tr(p));
    for (const Prim& p : cuts_) s.cuts_.push_back(tr(p));
    return s;
}

Shape Shape::mirrored(float ax) const {
    Shape s;
    auto mi = [&](Prim p) {
        p.a.x = 2 * ax - p.a.x;
        p.b.x = 2 * ax - p.b.x;
        for (Vec& q : p.pts) q.x = 2 * ax - q.x;
        // Mirroring swaps left and right ends: about ax = 50 a box from 20 to 30 becomes 70 to 80.
        // Both are computed before either is stored.
        float x0 = 2 * ax - p.bx1, x1 = 2 * ax - p.bx0;
        p.bx0 = x0;
        p.bx1 = x1;
        return p;
    };
    for (const Prim& p : prims_) s.prims_.push_back(mi(p));
    for (const Prim& p : cuts_) s.cuts_.push_back(mi(p));
    return s;
}

float Shape::primDist(const Prim& q, Vec p) {
    switch (q.kind) {
        case 0: return sdCircle(p, q.a, q.r1);
        case 1: return sdEllipse(p, q.a, q.r1, q.r2);
        case 2: return sdBox(p, q.a, q.r1, q.r2, q.r3);
        case 3: return sdCapsule(p, q.a, q.b, q.r1, q.r2);
        default: return sdPolygon(p, q.pts);
    }
}

// Stores the distance at every pixel centre around the shape. Call it after the last add or cut,
// since dist keeps answering from the grid. A larger margin only saves time, as points outside are
// computed afresh.
void Shape::bake(float margin) {
    grid_.clear();
    // Without primitives the bounds are inverted and would give a meaningless grid size.
    if (prims_.empty()) return;
    float x0, y0, x1, y1;
    bounds(x0, y0, x1, y1);
    gx0_ = int(std::floor(x0 - margin));
    gy0_ = int(std::floor(y0 - margin));
    // Both end cells are included: bounds 10.2..20.7 with margin 2 give cells 8..23, so 16.
    gw_ = int(std::ceil(x1 + margin)) - gx0_ + 1;
    gh_ = int(std::ceil(y1 + margin)) - gy0_ + 1;
    std::vector<float> g(size_t(gw_) * gh_);
    for (int j = 0; j < gh_; j++)
        for (int i = 0; i < gw_; i++) g[size_t(j) * gw_ + i] = exactDist({gx0_ + i + 0.5f, gy0_ + j + 0.5f});
    grid_ = std::move(g);
}

float Shape::dist(Vec p) const {
    if (!grid_.empty()) {
        float fx = p.x - 0.5f - gx0_, fy = p.y - 0.5f - gy0_;
        int i = int(fx), j = int(fy);
        // The grid is used just for points exactly on a pixel centre; there is no interpolation,
        // so other points get the exact calculation.
        if (fx == float(i) && fy == float(j) && i >= 0 && j >= 0 && i < gw_ && j < gh_)
            return grid_[size_t(j) * gw_ + i];
    }
    return exactDist(p);
}

float Shape::exactDist(Vec p) const {
    float best = 1e9f;
    for (const Prim& q : prims_) {
        float dx = std::max({q.bx0 - p.x, 0.f, p.x - q.bx1});
        float dy = std::max({q.by0 - p.y, 0.f, p.y - q.by1});
        if (dx > 0 || dy > 0) {
            float lb = std::sqrt(dx * dx + dy * dy);
            // The distance to the box cannot exceed that to the primitive inside it, so a box no
            // nearer than the best so far cannot improve it.
            if (lb >= best) continue;
        }
        best = std::min(best, primDist(q, p));
    }
    for (const Prim& q : cuts_) {
        float dx = std::max({q.bx0 - p.x, 0.f, p.x - q.bx1});
        float dy = std::max({q.by0 - p.y, 0.f, p.y - q.by1});
        if (dx > 1 || dy > 1) continue;  // far from the cut: the cut does not matter
        // Subtracting takes the larger of the distance and the negated cut distance: -5 inside the
        // shape but 0.2 outside the cut gives -0.2, a pixel partly covered by the new edge.
        best = std::max(best, -primDist(q, p));
    }
    return best;
}

// Cuts are left out, so the box may be larger than what remains. A shape without primitives gives
// x0 > x1.
void Shape::bounds(float& x0, float& y0, float& x1, float& y1) const {
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    for (const Prim& q : prims_) {
        x0 = std::min(x0, q.bx0);
        y0 = std::min(y0, q.by0);
        x1 = std::max(x1, q.bx1);
        y1 = std::max(y1, q.by1);
    }
}

// ---- Canvas ----

Canvas::Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Canvas::fill(Rgb c) { std::fill(px_.begin(), px_.end(), c); }

// Clips to the canvas itself, so callers may pass any coordinates.
void Canvas::blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    Rgb& d = px_[y * w_ + x];
    if (a >= 1) {
        d = c;
    } else {
        d = mix(d, c, a);
    }
}

// The right and bottom ends are inclusive: 0, 0, 9, 9 covers 10 by 10 pixels.
void Canvas::rect(int x0, int y0, int x1, int y1, Rgb c, float alpha) {
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); y++)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); x++) blend(x, y, c, alpha);
}

void Canvas::vgradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom, float alpha) {
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); y++) {
        // Measured from the unclipped y0, so a gradient partly off the canvas keeps its slope:
        // from -10 to 10, row 0 already has t = 0.5.
        float t = y1 > y0 ? float(y - y0) / float(y1 - y0) : 0;
        Rgb c = mix(top, bottom, t);
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); x++) blend(x, y, c, alpha);
    }
}

void Canvas::paint(int x0, int y0, int x1, int y1, const std::function<Rgb(float, float, float&)>& f) {
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); y++)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); x++) {
            // The callback receives an alpha of 1 and may lower it for each pixel.
            float a = 1;
            Rgb c = f(x + 0.5f, y + 0.5f, a);
            blend(x, y, c, a);
        }
}

void Canvas::fillShape(const Shape& s, const std::function<Rgb(float, float)>& color, float alpha) {
    if (s.empty()) return;
    float bx0, by0, bx1, by1;
    s.bounds(bx0, by0, bx1, by1);
    int x0 = std::max(0, int(std::floor(bx0)) - 1), x1 = std::min(w_ - 1, int(std::ceil(bx1)) + 1);
    int y0 = std::max(0, int(std::floor(by0)) - 1), y1 = std::min(h_ - 1, int(std::ceil(by1)) + 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float d = s.dist({x + 0.5f, y + 0.5f});
            // Spreads the edge over one pixel: d = -0.5 is fully covered, 0 half and 0.5 not at
            // all. This is why the loop box has an extra pixel on each side.
            float cov = clamp01(0.5f - d);
            if (cov > 0) blend(x, y, color(x + 0.5f, y + 0.5f), cov * alpha);
        }
}

void Canvas::fillShape(const Shape& s, Rgb c, float alpha) {
    fillShape(
        s, [c](float, float) { return c; }, alpha);
}

void Canvas::strokeShape(const Shape& s, float width, Rgb c, float alpha, bool outer) {
    if (s.empty()) return;
    float bx0, by0, bx1, by1;
    s.bounds(bx0, by0, bx1, by1);
    int m = int(std::ceil(width)) + 2;
    int x0 = std::max(0, int(bx0) - m), x1 = std::min(w_ - 1, int(bx1) + m);
    int y0 = std::max(0, int(by0) - m), y1 = std::min(h_ - 1, int(by1) + m);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float d = s.dist({x + 0.5f, y + 0.5f});
            float cov;
            if (outer) {
                // The outer stroke lies between d = 0 and d = width, while the other is centred on
                // the outline with half the width on each side. Both have soft edges of one pixel.
                cov = std::min(clamp01(d + 0.5f), clamp01(width + 0.5f - d));
            } else {
                cov = clamp01(width / 2 + 0.5f - std::fabs(d));
            }
            if (cov > 0) blend(x, y, c, cov * alpha);
        }
}

void Canvas::glowShape(const Shape& s, float radius, Rgb c, float alpha) {
    if (s.empty()) return;
    float bx0, by0, bx1, by1;
    s.bounds(bx0, by0, bx1, by1);
    int m = int(std::ceil(radius)) + 1;
    int x0 = std::max(0, int(bx0) - m), x1 = std::min(w_ - 1, int(bx1) + m);
    int y0 = std::max(0, int(by0) - m), y1 = std::min(h_ - 1, int(by1) + m);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            float d = s.dist({x + 0.5f, y + 0.5f});
            if (d < 0 || d > radius) continue;
            // Fades with the square of the remaining distance and leaves the inside alone: with
            // radius 8, a pixel at d = 4 gets 0.25 of alpha. The radius must be above 0.
            float t = 1 - d / radius;
            blend(x, y, c, t * t * alpha);
        }
}

// Treats the surface as a mask: the colour comes from tint and just the alpha in the top byte is
// read, so the pixels must be 32 bits wide with alpha there.
void Canvas::blit(const SDL_Surface* s, int x, int y, Rgb tint, float alpha) {
    if (!s) return;
    const auto* base = static_cast<const uint8_t*>(s->pixels);
    for (int j = 0; j < s->h; j++) {
        // Rows are stepped by pitch because they may be longer than the visible pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(base + j * s->pitch);
        for (int i = 0; i < s->w; i++) {
            float a = ((row[i] >> 24) & 255) / 255.f;
            if (a > 0) blend(x + i, y + j, tint, a * alpha);
        }
    }
}

void Canvas::blit(const Canvas& c, int x, int y) {
    for (int j = 0; j < c.h(); j++)
        for (int i = 0; i < c.w(); i++) blend(x + i, y + j, c.at(i, j), 1);
}

void Canvas::vignette(float strength) {
    float cx = w_ / 2.f, cy = h_ / 2.f;
    for (int y = 0; y < h_; y++)
        for (int x = 0; x < w_; x++) {
            float dx = (x - cx) / cx, dy = (y - cy) / cy;
            // A corner reaches d = 1 and is darkened by the full strength; the middle of a side
            // has d = 0.5 and so gets a quarter of it.
            float d = std::min(1.f, (dx * dx + dy * dy) / 2);
            px_[y * w_ + x] = scale(px_[y * w_ + x], 1 - strength * d * d);
        }
}

std::vector<uint8_t> Canvas::rgb8() const {
    std::vector<uint8_t> out(px_.size() * 3);
    for (size_t i = 0; i < px_.size(); i++) {
        out[i * 3] = uint8_t(std::lround(clamp01(px_[i].r) * 255));
        out[i * 3 + 1] = uint8_t(std::lround(clamp01(px_[i].g) * 255));
        out[i * 3 + 2] = uint8_t(std::lround(clamp01(px_[i].b) * 255));
    }
    return out;
}

// Averages blocks of f by f pixels, where f is at least 1. Columns and rows that do not fill a
// block are dropped: width 201 with f = 2 gives 100.
Canvas Canvas::downsampled(int f) const {
    Canvas o(w_ / f, h_ / f);
    float k = 1.f / float(f * f);
    for (int y = 0; y < o.h(); y++)
        for (int x = 0; x < o.w(); x++) {
            Rgb s;
            for (int j = 0; j < f; j++)
                for (int i = 0; i < f; i++) {
                    const Rgb& p = at(x * f + i, y * f + j);
                    s.r += p.r;
                    s.g += p.g;
                    s.b += p.b;
                }
            o.at(x, y) = scale(s, k);
        }
    return o;
}

namespace {
// The surface does not copy the pixels but points into data, so the caller must keep that vector
// alive and unchanged until the surface is freed.
SDL_Surface* toSurface(const Canvas& c, std::vector<uint8_t>& data) {
    data = c.rgb8();
    return SDL_CreateRGBSurfaceWithFormatFrom(data.data(), c.w(), c.h(), 24, c.w() * 3, SDL_PIXELFORMAT_RGB24);
}
}  // namespace

bool savePng(const Canvas& c, const std::string& path) {
    std::vector<uint8_t> data;
    SDL_Surface* s = toSurface(c, data);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveBmp(int w, int h, std::vector<uint8_t> rgb, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool saveBmp(const Canvas& c, const std::string& path) { return saveBmp(c.w(), c.h(), c.rgb8(), path); }

bool saveBmp32(int w, int h, const std::vector<uint8_t>& rgb, const std::string& path) {
    // Opaque ARGB with the masks of a 32-bit BMP with an alpha channel (a
    // version 4 header), the rows top down: as the game keeps a picture in
    // memory, so that it is read in one piece.
    const uint32_t pixels = uint32_t(w) * uint32_t(h) * 4u, offset = 14 + 108;
    std::vector<uint8_t> out;
    out.reserve(offset + pixels);
    // Written byte by byte with the low byte first, so the file does not depend on the byte order
    // of the machine.
    auto u16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(offset + pixels);
    u32(0);
    u32(offset);
    u32(108);  // header size
    u32(uint32_t(w));
    u32(uint32_t(-h));  // negative: top down
    u16(1);             // planes
    u16(32);            // bits a pixel
    u32(3);             // bit fields
    u32(pixels);
    u32(2835);  // 72 dpi
    u32(2835);
    u32(0);
    u32(0);
    u32(0x00FF0000u);  // red, green, blue and alpha masks
    u32(0x0000FF00u);
    u32(0x000000FFu);
    u32(0xFF000000u);
    u32(0x57696E20u);                     // the system's colour space
    for (int k = 0; k < 12; k++) u32(0);  // end points and gamma, unused
    for (size_t i = 0; i < size_t(w) * size_t(h); i++) {
        // Blue comes first because the masks describe a 32-bit value stored low byte first. Four
        // bytes a pixel also means that rows need no padding.
        out.push_back(rgb[i * 3 + 2]);
        out.push_back(rgb[i * 3 + 1]);
        out.push_back(rgb[i * 3]);
        out.push_back(0xFF);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that it runs even after a failed write; it can also report an error
    // in flushing buffered data.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// ---- Prng and noise ----

Prng::Prng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
    for (int i = 0; i < 4; i++) next();
}
uint32_t Prng::next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return uint32_t((s_ * 0x2545F4914F6CDD1Dull) >> 32);
}
// Uses 24 bits, which a float holds exactly, so the result stays below 1; converting all 32 bits
// could round up to 1.
float Prng::uniform() { return (next() >> 8) / 16777216.f; }
float Prng::range(float a, float b) { return a + (b - a) * uniform(); }
// For n of 1 or less nothing is drawn, so the sequence does not advance.
int Prng::pick(int n) { return n <= 1 ? 0 : int(next() % uint32_t(n)); }

namespace {
// Depends on its arguments alone, so neighbouring cells agree on the value of a shared corner. The
// result includes both 0 and 1.
float hash2(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.f;
}
}  // namespace

// Blends the hashed values of the four surrounding grid corners. The smoothed weights u and v have
// no slope at the grid lines, which hides the cell borders; floor, unlike a cast, keeps cells
// correct for negative coordinates.
float noise2(float x, float y, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - xi, fy = y - yi;
    float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    float a = hash2(xi, yi, seed), b = hash2(xi + 1, yi, seed);
    float c = hash2(xi, yi + 1, seed), d = hash2(xi + 1, yi + 1, seed);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Adds octaves of halving weight and divides by their sum, so the result stays within 0..1: two
// octaves weigh 0.5 and 0.25, and norm is 0.75. At least one octave is needed, or norm is 0.
float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; i++) {
        // Another seed per octave, with the uneven factor 2.03, keeps the grids of the octaves
        // from lining up.
        sum += amp * noise2(x, y, seed + i * 101);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

}  // namespace media
