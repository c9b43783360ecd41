// A small software canvas for the generated pictures: float RGB pixels,
// anti-aliased shapes by signed distance, gradients and text blending.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace media {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb rgb(int hex) { return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f}; }
Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb a, float k);
Rgb hsv(float h, float s, float v);  // h in turns (0..1)

struct Vec {
    float x = 0, y = 0;
};

// Signed distance helpers (negative inside).
float sdCircle(Vec p, Vec c, float r);
float sdEllipse(Vec p, Vec c, float rx, float ry);  // approximate, good near the edge
float sdBox(Vec p, Vec c, float hw, float hh, float round = 0);
float sdCapsule(Vec p, Vec a, Vec b, float ra, float rb);
float sdPolygon(Vec p, const std::vector<Vec>& poly);

// A shape: a union of primitives with a bounding box.
class Shape {
public:
    Shape& circle(Vec c, float r);
    Shape& ellipse(Vec c, float rx, float ry);
    Shape& box(Vec c, float hw, float hh, float round = 0);
    Shape& capsule(Vec a, Vec b, float ra, float rb);
    Shape& capsule(Vec a, Vec b, float r) { return capsule(a, b, r, r); }
    Shape& polygon(std::vector<Vec> pts);
    Shape& add(const Shape& other);
    // Cut the given shape out of this one (subtracted after the union).
    Shape& cut(const Shape& other);
    // Every coordinate scaled and moved: p' = p * k + d.
    Shape transformed(float k, Vec d) const;
    Shape mirrored(float axisX) const;  // mirror image about x = axisX

    float dist(Vec p) const;
    // Works out the distance at every pixel centre of the shape's box grown by
    // `margin` once, for shapes that are filled, stroked and glowed in turn.
    void bake(float margin);
    bool empty() const { return prims_.empty(); }
    void bounds(float& x0, float& y0, float& x1, float& y1) const;

private:
    struct Prim {
        int kind = 0;  // 0 circle, 1 ellipse, 2 box, 3 capsule, 4 polygon
        Vec a, b;
        float r1 = 0, r2 = 0, r3 = 0;
        std::vector<Vec> pts;
        float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    };
    void addPrim(Prim p);
    static Prim make(int kind, Vec a, Vec b, float r1 = 0, float r2 = 0, float r3 = 0);
    static float primDist(const Prim& q, Vec p);
    float exactDist(Vec p) const;
    std::vector<Prim> prims_;
    std::vector<Prim> cuts_;
    int gx0_ = 0, gy0_ = 0, gw_ = 0, gh_ = 0;
    std::vector<float> grid_;
};

class Canvas {
public:
    Canvas(int w, int h, Rgb fill = {});
    int w() const { return w_; }
    int h() const { return h_; }
    Rgb& at(int x, int y) { return px_[y * w_ + x]; }
    const Rgb& at(int x, int y) const { return px_[y * w_ + x]; }

    void fill(Rgb c);
    void rect(int x0, int y0, int x1, int y1, Rgb c, float alpha = 1);  // inclusive corners
    void vgradient(int x0, int y0, int x1, int y1, Rgb top, Rgb bottom, float alpha = 1);
    // Per-pixel painter over a rectangle: the function returns the colour and its alpha.
    void paint(int x0, int y0, int x1, int y1, const std::function<Rgb(float x, float y, float& alpha)>& f);
    // Fill a shape: colour by position, anti-aliased edge.
    void fillShape(const Shape& s, const std::function<Rgb(float x, float y)>& color, float alpha = 1);
    void fillShape(const Shape& s, Rgb c, float alpha = 1);
    // A band of the given width around the shape's edge (outside when outer, centred otherwise).
    void strokeShape(const Shape& s, float width, Rgb c, float alpha = 1, bool outer = true);
    // A soft glow: alpha falls off with the distance outside the shape.
    void glowShape(const Shape& s, float radius, Rgb c, float alpha);
    void blend(int x, int y, Rgb c, float a);
    // Alpha-blend an ARGB8888 surface (a rendered text) with its top left at (x, y).
    void blit(const SDL_Surface* s, int x, int y, Rgb tint, float alpha = 1);
    void blit(const Canvas& c, int x, int y);
    // Vignette: darkens towards the corners.
    void vignette(float strength);
    // 8-bit RGB, rows top to bottom.
    std::vector<uint8_t> rgb8() const;
    Canvas downsampled(int factor) const;

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Writers through SDL: PNG (IMG_SavePNG) and BMP (SDL_SaveBMP), 24-bit.
bool savePng(const Canvas& c, const std::string& path);
// An uncompressed 24-bit BMP: the game loads it with a copy a row.
bool saveBmp(const Canvas& c, const std::string& path);
// The same from RGB bytes (three a pixel, rows top down).
bool saveBmp(int w, int h, std::vector<uint8_t> rgb, const std::string& path);
// The same as a 32-bit BMP of opaque pixels, rows top down, which the game
// reads in one piece as it stands (the battle screen's large pictures).
bool saveBmp32(int w, int h, const std::vector<uint8_t>& rgb, const std::string& path);

// A deterministic generator (xorshift) for the shapes and noise.
class Prng {
public:
    explicit Prng(uint64_t seed);
    uint32_t next();
    float uniform();                // [0, 1)
    float range(float a, float b);  // [a, b)
    int pick(int n);                // 0..n-1
    bool chance(float p) { return uniform() < p; }

private:
    uint64_t s_;
};

// Smooth value noise in [0, 1], deterministic by seed.
float noise2(float x, float y, uint32_t seed);
float fbm(float x, float y, uint32_t seed, int octaves = 4);

}  // namespace media
