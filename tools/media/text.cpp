/*
 * Turns UTF-8 text into coverage masks with SDL_ttf and blends them into a Canvas. renderText
 * produces a Mask with one value from 0 to 1 per pixel, the mask functions each return a new Mask,
 * and the blit functions colour the result; drawText chains these steps for a line of text. Opened
 * fonts are cached per thread, so setFontFiles has to run before the first text is measured or
 * drawn, and SDL_ttf must be initialised by then.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace media {

namespace {

std::string g_prop, g_fixed;
std::mutex g_open;  // FreeType wants face creation and release serialised

// Each thread has its own instance, so the map needs no lock; only opening and closing a font take
// g_open. The destructor closes the fonts when the thread ends.
struct FontCache {
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    ~FontCache() {
        std::lock_guard<std::mutex> lock(g_open);
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
    }
    TTF_Font* get(int size, bool fixed, bool bold) {
        // The key holds no file name, so a font already cached stays in use after a later
        // setFontFiles call.
        auto key = std::make_tuple(size, fixed, bold);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* f;
        {
            std::lock_guard<std::mutex> lock(g_open);
            f = TTF_OpenFont((fixed ? g_fixed : g_prop).c_str(), size);
        }
        if (f) {
            TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        }
        // A failed open is stored as null too, so this thread doesn't try the same size and style
        // again.
        fonts[key] = f;
        return f;
    }
};

FontCache& cache() {
    thread_local FontCache c;
    return c;
}

}  // namespace

void setFontFiles(const std::string& proportional, const std::string& fixed) {
    g_prop = proportional;
    g_fixed = fixed;
}

bool fontsAvailable(std::string* error) {
    for (const std::string* p : {&g_prop, &g_fixed}) {
        std::lock_guard<std::mutex> lock(g_open);
        TTF_Font* f = TTF_OpenFont(p->c_str(), 12);
        if (!f) {
            if (error) *error = *p + ": " + TTF_GetError();
            return false;
        }
        TTF_CloseFont(f);
    }
    return true;
}

// The text is drawn in white because only the alpha channel, the glyph coverage, is read. Empty
// text, a font that can't be opened or a failed rendering gives a default Mask.
Mask renderText(const std::string& utf8, const TextStyle& st) {
    Mask m;
    if (utf8.empty()) return m;
    TTF_Font* f = cache().get(st.size, st.fixed, st.bold);
    if (!f) return m;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!s) return m;
    SDL_Surface* conv = s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (conv) {
        m.w = conv->w;
        m.h = conv->h;
        m.a.resize(size_t(m.w) * m.h);
        const auto* base = static_cast<const uint8_t*>(conv->pixels);
        for (int y = 0; y < m.h; y++) {
            // Rows may be padded, so they are stepped in bytes by pitch and not by width.
            const auto* row = reinterpret_cast<const uint32_t*>(base + y * conv->pitch);
            for (int x = 0; x < m.w; x++) m.a[y * m.w + x] = ((row[x] >> 24) & 255) / 255.f;
        }
        if (conv != s) SDL_FreeSurface(conv);
    }
    SDL_FreeSurface(s);
    return m;
}

int textWidth(const std::string& utf8, const TextStyle& st) {
    if (utf8.empty()) return 0;
    TTF_Font* f = cache().get(st.size, st.fixed, st.bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Narrows by averaging the source columns that each target column covers. From 30 to 20 columns k
// is 1.5, so column 0 takes all of source 0 and half of source 1, divided by 1.5. It never widens:
// a width that is no smaller, or not positive, returns a copy.
Mask squeezeX(const Mask& m, int width) {
    if (width >= m.w || width <= 0) return m;
    Mask o;
    o.w = width;
    o.h = m.h;
    o.a.assign(size_t(o.w) * o.h, 0);
    float k = float(m.w) / float(width);
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < width; x++) {
            float x0 = x * k, x1 = (x + 1) * k, s = 0;
            for (int i = int(x0); i < int(std::ceil(x1)) && i < m.w; i++) {
                float lo = std::max(x0, float(i)), hi = std::min(x1, float(i + 1));
                s += m.a[y * m.w + i] * (hi - lo);
            }
            o.a[y * width + x] = std::min(1.f, s / k);
        }
    return o;
}

// Each output pixel takes the strongest weighted value within about r, with weights falling from 1
// to 0 over the last pixel. The result is larger by R = ceil(r) on every side, so callers have to
// blit it R further left and up. The cost grows with (2R + 1) squared per pixel.
Mask dilate(const Mask& m, float r) {
    int R = int(std::ceil(r));
    Mask o;
    o.w = m.w + 2 * R;
    o.h = m.h + 2 * R;
    o.a.assign(size_t(o.w) * o.h, 0);
    for (int y = 0; y < o.h; y++)
        for (int x = 0; x < o.w; x++) {
            float best = 0;
            for (int j = -R; j <= R; j++)
                for (int i = -R; i <= R; i++) {
                    float d = std::sqrt(float(i * i + j * j));
                    float w = std::clamp(r + 0.5f - d, 0.f, 1.f);
                    if (w <= 0) continue;
                    best = std::max(best, m.at(x - R + i, y - R + j) * w);
                }
            o.a[y * o.w + x] = best;
        }
    return o;
}

Mask threshold(const Mask& m, float t) {
    Mask o = m;
    for (float& v : o.a) v = v >= t ? 1.f : 0.f;
    return o;
}

void blitMask(Canvas& c, const Mask& m, int x, int y, Rgb color, float alpha) {
    for (int j = 0; j < m.h; j++)
        for (int i = 0; i < m.w; i++) {
            float a = m.a[j * m.w + i];
            if (a > 0) c.blend(x + i, y + j, color, a * alpha);
        }
}

void blitMaskGradient(Canvas& c, const Mask& m, int x, int y, Rgb top, Rgb bottom, float alpha) {
    for (int j = 0; j < m.h; j++) {
        // The last row gets exactly the bottom colour; a mask of one row uses top, which avoids
        // dividing by zero.
        Rgb col = mix(top, bottom, m.h > 1 ? float(j) / float(m.h - 1) : 0.f);
        for (int i = 0; i < m.w; i++) {
            float a = m.a[j * m.w + i];
            if (a > 0) c.blend(x + i, y + j, col, a * alpha);
        }
    }
}

// Averages the source area under each target pixel, weighted by overlap, so it can shrink and
// enlarge. An empty source gives an all-zero mask of the requested size.
Mask resize(const Mask& m, int w, int h) {
    Mask o;
    o.w = w;
    o.h = h;
    o.a.assign(size_t(w) * h, 0);
    if (m.w == 0 || m.h == 0) return o;
    float kx = float(m.w) / w, ky = float(m.h) / h;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            float x0 = x * kx, x1 = (x + 1) * kx, y0 = y * ky, y1 = (y + 1) * ky, s = 0, area = 0;
            for (int j = int(y0); j < int(std::ceil(y1)) && j < m.h; j++)
                for (int i = int(x0); i < int(std::ceil(x1)) && i < m.w; i++) {
                    float wx = std::min(x1, float(i + 1)) - std::max(x0, float(i));
                    float wy = std::min(y1, float(j + 1)) - std::max(y0, float(j));
                    if (wx <= 0 || wy <= 0) continue;
                    s += m.a[j * m.w + i] * wx * wy;
                    area += wx * wy;
                }
            o.a[y * w + x] = area > 0 ? s / area : 0;
        }
    return o;
}

// Finds the inclusive box of values strictly above t. When it returns false the corners are only
// start values (1 << 30 and -1) and must not be passed to crop.
bool inkBounds(const Mask& m, float t, int& x0, int& y0, int& x1, int& y1) {
    x0 = y0 = 1 << 30;
    x1 = y1 = -1;
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++)
            if (m.a[y * m.w + x] > t) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 >= 0;
}

Mask crop(const Mask& m, int x0, int y0, int x1, int y1) {
    Mask o;
    o.w = x1 - x0 + 1;
    o.h = y1 - y0 + 1;
    o.a.resize(size_t(o.w) * o.h);
    for (int y = 0; y < o.h; y++)
        for (int x = 0; x < o.w; x++) o.a[y * o.w + x] = m.at(x0 + x, y0 + y);
    return o;
}

// Fits the text in two stages: the size drops one step at a time until the text fits or minSize is
// reached, then squeezeX narrows what is still too wide. A minSize of 0 or less skips the first
// stage, a maxWidth of 0 or less both. Returns the width of the letters without outline or shadow.
int drawText(Canvas& c, const std::string& utf8, int x, int y, TextStyle st, int maxWidth, Align align, int minSize) {
    if (utf8.empty()) return 0;
    if (minSize <= 0) minSize = st.size;
    int size = st.size;
    if (maxWidth > 0) {
        while (size > minSize) {
            TextStyle t = st;
            t.size = size;
            if (textWidth(utf8, t) <= maxWidth) break;
            size--;
        }
    }
    int drop = st.size - size;  // keep the base line roughly in place when the size shrinks
    st.size = size;
    Mask m = renderText(utf8, st);
    if (maxWidth > 0 && m.w > maxWidth) m = squeezeX(m, maxWidth);
    int dx = x;
    // Without a maxWidth the width is the text's own, so alignment has no effect and the text
    // starts at x.
    int width = maxWidth > 0 ? maxWidth : m.w;
    if (align == Align::Center) dx = x + (width - m.w) / 2;
    if (align == Align::Right) dx = x + width - m.w;
    int dy = y + drop / 2;
    if (st.shadow > 0) {
        int o = int(std::lround(st.shadow));
        // The shadow is cast by the outlined letters if there is an outline, and is drawn first so
        // that outline and letters cover it.
        Mask sh = st.outline > 0 ? dilate(m, st.outline) : m;
        int R = st.outline > 0 ? int(std::ceil(st.outline)) : 0;
        blitMask(c, sh, dx - R + o, dy - R + o, {0, 0, 0}, 0.6f);
    }
    if (st.outline > 0) {
        Mask o = dilate(m, st.outline);
        int R = int(std::ceil(st.outline));
        blitMask(c, o, dx - R, dy - R, st.outlineColor);
    }
    blitMask(c, m, dx, dy, st.color);
    return m.w;
}

}  // namespace media
