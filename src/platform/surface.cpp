#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

void Appearance::BackColor(Color c) {
    // The new value is stored before the change is announced, here and in the setters below. This
    // one passes true, while the colour of the text and the font pass false.
    back_ = c;
    appearancechanged(true);
}
void Appearance::ForeColor(Color c) {
    fore_ = c;
    appearancechanged(false);
}
void Appearance::FontName(std::string name) {
    font_.name = std::move(name);
    appearancechanged(false);
}
void Appearance::FontSize(double points) {
    font_.size = points;
    appearancechanged(false);
}
void Appearance::FontBold(bool bold) {
    font_.bold = bold;
    appearancechanged(false);
}
void Appearance::font(const Font& f) {
    font_ = f;
    appearancechanged(false);
}

void Surface::erase() {
    const Pixel back = topixel(resolvecolor(looks().BackColor()));
    // A canvas left as the last repaint of the same colour and picture made
    // it (its stamp has not moved since, or only by drawings not drawn yet)
    // holds that repaint already, or will once a repaint kept is drawn.
    const bool kept = !pending_.empty() && pending_.front().kind == Pending::Repaint;
    const std::uint64_t drawnstamp = pending_.empty() ? changes_ : pendingfrom_;
    const bool clean = clean_.stamp == drawnstamp && clean_.back == back && clean_.picture == picture_.get() &&
                       clean_.pixels == canvas_.row(0) && clean_.width == canvas_.width() &&
                       clean_.height == canvas_.height();
    // The repaint covers every pixel: drawings not drawn yet would not be
    // seen.  It is itself kept until the canvas is read.
    droppending();
    changes_ = nextchange();
    if (!clean || kept) {
        pending_.push_back({Pending::Repaint, 0, 0, 0, 0, back, 0, canvas_.width(), canvas_.height()});
        pendingpicture_ = picture_;
        keepingdrawings();
    }
    pendingfrom_ = changes_;
    clean_ = {changes_, back, picture_.get(), canvas_.row(0), canvas_.width(), canvas_.height()};
}

void Surface::addpending(const Pending& p) {
    // A canvas drawn on again and again and never read holds a few.
    if (pending_.size() >= 256) drawpending();
    if (pending_.empty()) {
        pendingfrom_ = changes_;
        keepingdrawings();
    }
    pending_.push_back(p);
    pending_.back().w = canvas_.width();
    pending_.back().h = canvas_.height();
}

void Surface::addtext(Pending::Kind kind, std::string_view text, const Font& f, int x, int y, int right, int bottom,
                      int minpixels) {
    addpending({kind, x, y, right, bottom, 0, 0});
    pending_.back().text = pendingtexts_.size();
    std::size_t font = fonts_.size();
    while (font > 0 && !(fonts_[font - 1] == f)) --font;
    if (font > 0) {
        --font;
    } else {
        // Fonts no text waits for any more go before the list grows long.
        if (fonts_.size() >= 8 && pendingtexts_.empty()) fonts_.clear();
        font = fonts_.size();
        fonts_.push_back(f);
    }
    pendingtexts_.push_back({pendingchars_.size(), text.size(), font, looks().ForeColor(), minpixels});
    pendingchars_.append(text);
}

void Surface::drawpending() const {
    // Taken out while they are drawn, then handed back empty for the next
    // drawings to use their storage.
    std::vector<Pending> todo;
    todo.swap(pending_);
    std::vector<PendingText> texts;
    texts.swap(pendingtexts_);
    std::string chars;
    chars.swap(pendingchars_);
    const StdPicture picture = std::move(pendingpicture_);
    droppending();
    struct Handback {
        const Surface& s;
        std::vector<Pending>& todo;
        std::vector<PendingText>& texts;
        std::string& chars;
        ~Handback() {
            if (!s.pending_.empty()) return;
            todo.clear();
            texts.clear();
            chars.clear();
            s.pending_.swap(todo);
            s.pendingtexts_.swap(texts);
            s.pendingchars_.swap(chars);
        }
    } handback{*this, todo, texts, chars};
    Bitmap& canvas = const_cast<Bitmap&>(canvas_);
    for (const Pending& p : todo) {
        const int right = std::min(p.w, canvas.width()) - 1, bottom = std::min(p.h, canvas.height()) - 1;
        auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x <= right && y <= bottom; };
        switch (p.kind) {
            case Pending::Text:
            case Pending::Fit: {
                const PendingText& t = texts[p.text];
                const std::string_view text(chars.data() + t.at, t.length);
                const Font& own = fonts_[t.font];
                if (p.kind == Pending::Fit)
                    drawtext(canvas, p.a, p.b, text, fitfont(own, text, p.c - p.a + 1, p.d - p.b + 1, t.minpixels),
                             t.fore, 0, 0, right, bottom);
                else drawtext(canvas, p.a, p.b, text, own, t.fore, 0, 0, right, bottom);
                break;
            }
            case Pending::Dot:
                if (inside(p.a, p.b)) canvas.setpixel(p.a, p.b, p.pixel);
                break;
            case Pending::Fill: {
                const int x1 = std::min(p.a, p.c), y1 = std::min(p.b, p.d);
                if (x1 <= right && y1 <= bottom)
                    canvas.fillrect(x1, y1, std::min(std::max(p.a, p.c), right), std::min(std::max(p.b, p.d), bottom),
                                    p.pixel);
                break;
            }
            case Pending::Repaint:
                if (picture) canvas.fillunder(p.pixel, *picture, opaquerows(picture));
                else canvas.fill(p.pixel);
                break;
            case Pending::Stroke: {
                // Bresenham, both ends drawn.
                int a = p.a, b = p.b;
                const int c = p.c, d = p.d;
                int dx = std::abs(c - a), sx = a < c ? 1 : -1;
                int dy = -std::abs(d - b), sy = b < d ? 1 : -1;
                int err = dx + dy;
                for (;;) {
                    if (inside(a, b)) canvas.setpixel(a, b, p.pixel);
                    if (a == c && b == d) break;
                    int e2 = 2 * err;
                    if (e2 >= dy) err += dy, a += sx;
                    if (e2 <= dx) err += dx, b += sy;
                }
                break;
            }
        }
    }
}

void Surface::resizecanvas(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == canvas_.width() && h == canvas_.height()) return;
    if (!pending_.empty() && pending_.front().kind == Pending::Repaint) {
        // A repaint kept paints the new size whole, as a new size paints
        // what it adds; the drawings after it keep to the columns and rows
        // the canvas keeps.
        for (Pending& p : pending_) {
            p.w = std::min(p.w, w);
            p.h = std::min(p.h, h);
        }
        pending_.front().w = w;
        pending_.front().h = h;
        canvas_ = Bitmap::unfilled(w, h);
        changed();
        return;
    }
    if (canvas_.empty()) {
        // Nothing drawn can be seen on a canvas without pixels: the new one
        // is the background whole, painted as a repaint is, once read (a
        // picture or a Cls that comes first paints it instead).
        droppending();
        canvas_ = Bitmap::unfilled(w, h);
        changed();
        pendingfrom_ = changes_;
        pending_.push_back({Pending::Repaint, 0, 0, 0, 0, topixel(resolvecolor(looks().BackColor())), 0, w, h});
        pendingpicture_ = picture_;
        keepingdrawings();
        return;
    }
    settle();
    Bitmap old = std::move(canvas_);
    // The old drawing where it overlaps the new size; elsewhere what erase()
    // paints (the back colour and the picture over it), each pixel once.
    const Pixel back = topixel(resolvecolor(looks().BackColor()));
    const int cw = std::min(w, old.width()), ch = std::min(h, old.height());
    canvas_ = Bitmap::unfilled(w, h);
    for (int y = 0; y < ch; ++y) std::copy(old.row(y), old.row(y) + cw, canvas_.row(y));
    // The columns right of the overlap, then the rows below it.
    auto paint = [&](int x1, int y1, int x2, int y2) {
        if (x1 > x2 || y1 > y2) return;
        canvas_.fillrect(x1, y1, x2, y2, back);
        if (picture_) canvas_.draw(*picture_, 0, 0, x1, y1, x2, y2);
    };
    paint(cw, 0, w - 1, ch - 1);
    paint(0, ch, w - 1, h - 1);
    changed();
}

void Surface::Cls() {
    erase();
    curx_ = cury_ = 0;
    changed();
}

void Surface::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, looks().ForeColor(), Plain); }

void Surface::Line(int x1, int y1, int x2, int y2, Color color, LineMode mode) {
    const Pixel p = topixel(resolvecolor(color));
    const int a = px(x1), b = py(y1), c = px(x2), d = py(y2);
    if (mode == BF) {
        addpending({Pending::Fill, a, b, c, d, p});
    } else if (mode == B) {
        addpending({Pending::Fill, a, b, c, b, p});
        addpending({Pending::Fill, a, d, c, d, p});
        addpending({Pending::Fill, a, b, a, d, p});
        addpending({Pending::Fill, c, b, c, d, p});
    } else {
        addpending({Pending::Stroke, a, b, c, d, p});
    }
    curx_ = x2;
    cury_ = y2;
    changed();
}

void Surface::PSet(int x, int y) { PSet(x, y, looks().ForeColor()); }

void Surface::PSet(int x, int y, Color color) {
    addpending({Pending::Dot, px(x), py(y), 0, 0, topixel(resolvecolor(color))});
    curx_ = x;
    cury_ = y;
    changed();
}

Color Surface::Point(int x, int y) const {
    settle();
    return canvas_.color(px(x), py(y));
}

void Surface::Print(std::string_view text, bool newline) {
    const Font& f = looks().font();
    int lineunits = unitsy(textheight(f));
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        std::string_view seg = text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        if (!seg.empty() && seg.back() == '\r') seg.remove_suffix(1);
        if (detail::watchingtexts())
            reportprint(seg, f, px(curx_), py(cury_), 0, 0, canvas_.width() - 1, canvas_.height() - 1);
        if (!seg.empty()) addtext(Pending::Text, seg, f, px(curx_), py(cury_), 0, 0, 0);
        if (nl == std::string_view::npos) {
            if (newline) {
                curx_ = 0;
                cury_ += lineunits;
            } else {
                curx_ += unitsx(textwidth(f, seg));
            }
            break;
        }
        curx_ = 0;
        cury_ += lineunits;
        start = nl + 1;
    }
    changed();
}

void Surface::reportprint(std::string_view text, const Font& f, int x, int y, int left, int top, int right,
                          int bottom) const {
    Ink ink = textink(f, text);
    if (ink.empty()) return;
    ink = {x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1};
    detail::reporttext({textplace(), std::string(text), f, ink, std::max(left, 0), std::max(top, 0),
                        std::min(right, canvas_.width() - 1), std::min(bottom, canvas_.height() - 1)});
}

void Surface::PrintIn(std::string_view text, int right, int bottom, int minpixels) {
    const Font& own = looks().font();
    const int ax = px(curx_), ay = py(cury_);
    const int r = std::min(px(right), canvas_.width() - 1), btm = std::min(py(bottom), canvas_.height() - 1);
    if (detail::watchingtexts())
        reportprint(text, fitfont(own, text, r - ax + 1, btm - ay + 1, minpixels), ax, ay, ax, ay, r, btm);
    if (!text.empty()) addtext(Pending::Fit, text, own, ax, ay, r, btm, minpixels);
    curx_ = 0;
    cury_ += unitsy(textheight(own));
    changed();
}

int Surface::TextWidth(std::string_view text) const {
    int w = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        std::string_view seg = text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        w = std::max(w, textwidth(looks().font(), seg));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return unitsx(w);
}

int Surface::TextHeight(std::string_view text) const {
    int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    return unitsy(lines * textheight(looks().font()));
}

void Surface::Picture(StdPicture p) {
    // Another picture may come where the last one was.
    if (p != picture_) clean_ = {};
    picture_ = std::move(p);
    erase();
    changed();
}

void Surface::LoadPicture(const std::filesystem::path& file) { Picture(platform::LoadPicture(file)); }

namespace {

// The result of a ternary raster operation for the three operands, bitwise.
inline Pixel rop3(unsigned code, Pixel p, Pixel s, Pixel d) {
    Pixel r = 0;
    // Each k stands for one combination of operand bits: 4 for p, 2 for s, 1 for d. Code 0xCC has
    // bits 2, 3, 6 and 7 set, exactly those with s set, so the result is s.
    for (int k = 0; k < 8; ++k) {
        if (!((code >> k) & 1)) continue;
        Pixel m = ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        r |= m;
    }
    return r;
}

constexpr Pixel opaque = 0xFF000000u;

// Four pixels as one value, so that a row is combined four at a time.
using Pixel4 = Pixel __attribute__((vector_size(16)));

// d[i] = op(d[i], s[i]) | opaque for i < w.
template <class Op>
void blitrow(Pixel* d, const Pixel* s, int w, Op op) {
    const Pixel4 alpha = {opaque, opaque, opaque, opaque};
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        Pixel4 dv, sv;
        // memcpy because a row's start need not be aligned to 16 bytes.
        std::memcpy(&dv, d + i, sizeof dv);
        std::memcpy(&sv, s + i, sizeof sv);
        dv = op(dv, sv) | alpha;
        std::memcpy(d + i, &dv, sizeof dv);
    }
    // The remainder: for w = 10, two groups of four are done above and the last two pixels here.
    for (; i < w; ++i) d[i] = op(d[i], s[i]) | opaque;
}

}  // namespace

int BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop) {
    if (!dst) return 0;
    unsigned code = (rop >> 16) & 0xFF;
    bool usesrc = ((code >> 2) & 0x33) != (code & 0x33);
    if (usesrc && !src) return 0;
    // Clip to the destination, then to the source.
    auto clip = [&](int& pos, int& spos, int& len, int limit) {
        if (pos < 0) spos -= pos, len += pos, pos = 0;
        if (pos + len > limit) len = limit - pos;
    };
    const int dw = dst->canvaswidth(), dh = dst->canvasheight();
    clip(x, sx, w, dw);
    clip(y, sy, h, dh);
    const Bitmap* S = nullptr;
    if (usesrc) {
        S = src == dst ? &src->image() : &src->readable();
        clip(sx, x, w, S->width());
        clip(sy, y, h, S->height());
    }
    if (w <= 0 || h <= 0) {
        (void)dst->image();
        return 1;
    }
    // A copy over the whole of another canvas leaves nothing of what it held.
    Bitmap& D = code == 0xCC && src != dst && x == 0 && y == 0 && w == dw && h == dh ? dst->overwrite() : dst->image();
    Bitmap temp;
    if (usesrc && src == dst) {
        temp = *S;
        S = &temp;
    }
    const Pixel brush = 0xFFFFFFFFu;  // the device's default (white) brush
    // Every pixel written is opaque.
    if (code == 0xCC) {
        // Each pixel copied made opaque, in one pass (an opaque row copies
        // as it is), row after row.
        Pixel* d = D.row(y) + x;
        const Pixel* s = S->row(sy) + sx;
        const std::size_t dstride = std::size_t(D.width()), sstride = std::size_t(S->width());
        for (int j = 0; j < h; ++j, d += dstride, s += sstride) copyopaque(d, s, std::size_t(w));
        dst->drawn();
        return 1;
    }
    for (int j = 0; j < h; ++j) {
        Pixel* d = D.row(y + j) + x;
        const Pixel* s = usesrc ? S->row(sy + j) + sx : nullptr;
        switch (code) {
            case 0x88: blitrow(d, s, w, [](auto dv, auto sv) { return dv & sv; }); break;
            case 0xEE: blitrow(d, s, w, [](auto dv, auto sv) { return dv | sv; }); break;
            case 0x66: blitrow(d, s, w, [](auto dv, auto sv) { return dv ^ sv; }); break;
            default:
                for (int i = 0; i < w; ++i) d[i] = rop3(code, brush, usesrc ? s[i] : 0, d[i]) | opaque;
        }
    }
    dst->drawn();
    return 1;
}

}  // namespace platform
