/*
 * Turns a card into a Figure made of body, accent and veil shapes plus eye points, laid out in a
 * space of roughly 100 by 100 units with y growing downwards. figureFor seeds a random generator
 * from the card, picks one drawing function by kind, type codes, name, subtype or slot, and lets
 * it fill the figure. The drawing functions share that generator, so adding, dropping or moving a
 * draw changes whatever is drawn after it. The creatures and people are built from the small
 * outline helpers at the top, and several creatures reuse humanoid as their core.
 */
#include "figures.h"

#include <cmath>
#include <string>

namespace media {

namespace {

constexpr float kPi = 3.14159265f;

Vec V(float x, float y) { return {x, y}; }

// Walks once round the ellipse in n equal steps and turns each point by ang radians, which is
// clockwise on screen for a positive angle because y grows downwards. The first point is not
// repeated at the end. A small n is used on purpose for angular forms: golem passes 7 to 9 for
// stones and gear passes 4 for teeth.
std::vector<Vec> ellipsePoly(Vec c, float rx, float ry, float ang, int n = 20) {
    std::vector<Vec> p;
    float ca = std::cos(ang), sa = std::sin(ang);
    for (int i = 0; i < n; i++) {
        float t = 2 * kPi * i / n;
        float x = rx * std::cos(t), y = ry * std::sin(t);
        p.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
    }
    return p;
}

// A quadratic curve that starts at a and ends at c; b only pulls it and is not touched. It returns
// n + 1 points, and n must be above 0. Halfway along, the weights are 1/4, 1/2 and 1/4, so the
// curve gets half as close to b as the control point suggests.
std::vector<Vec> bezier(Vec a, Vec b, Vec c, int n) {
    std::vector<Vec> p;
    for (int i = 0; i <= n; i++) {
        float t = float(i) / n, u = 1 - t;
        p.push_back({u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
    }
    return p;
}

// Capsules along a polyline, the radius running from r0 to r1.
void chain(Shape& s, const std::vector<Vec>& pts, float r0, float r1) {
    // Writing the test as i + 1 < size keeps an empty or one-point list out of the loop, where
    // size() - 1 would wrap or be a zero divisor. Neighbouring capsules get the same radius at
    // their joint: six points from 3.5 to 1 give 3.5 to 3, then 3 to 2.5, and so on.
    for (size_t i = 0; i + 1 < pts.size(); i++) {
        float t0 = float(i) / float(pts.size() - 1), t1 = float(i + 1) / float(pts.size() - 1);
        s.capsule(pts[i], pts[i + 1], r0 + (r1 - r0) * t0, r0 + (r1 - r0) * t1);
    }
}

// A star or burst polygon.
std::vector<Vec> star(Vec c, float ro, float ri, int points, float rot) {
    // Outer and inner corners alternate, so 4 points give 8 corners 45 degrees apart. Sine for x
    // and minus cosine for y put the first tip straight up when rot is 0.
    std::vector<Vec> p;
    for (int i = 0; i < points * 2; i++) {
        float r = (i % 2) ? ri : ro;
        float t = rot + kPi * i / points;
        p.push_back({c.x + r * std::sin(t), c.y - r * std::cos(t)});
    }
    return p;
}

// A ring: the circle with its middle cut out.
Shape ring(Vec c, float ro, float ri) {
    Shape s, hole;
    s.circle(c, ro);
    hole.circle(c, ri);
    s.cut(hole);
    return s;
}

Shape ellipseRing(Vec c, float rx, float ry, float ang, float w) {
    Shape s, hole;
    s.polygon(ellipsePoly(c, rx, ry, ang, 28));
    hole.polygon(ellipsePoly(c, rx - w, ry - w, ang, 28));
    s.cut(hole);
    return s;
}

// A bat wing from the shoulder, spreading to the left (dir -1) or right (+1).
std::vector<Vec> batWing(Vec root, float span, float lift, float dir, Prng& r) {
    // The outline runs from the shoulder along the top edge to the tip and then back in scallops.
    // Every x offset is multiplied by dir, so the same numbers serve both sides. The scallop count
    // is drawn here, which means that two wings of one creature can differ.
    std::vector<Vec> p{root};
    float tipY = root.y - lift;
    p.push_back({root.x + dir * span * 0.35f, tipY - lift * 0.15f});
    p.push_back({root.x + dir * span * 0.7f, tipY + lift * 0.05f});
    p.push_back({root.x + dir * span, tipY + lift * 0.25f});
    // Scalloped trailing edge back to the body.
    int scallops = 3 + r.pick(2);
    // Each scallop adds a raised notch and then a low point. At the last one t is 1, so the low
    // point lands at root.x and 0.15 * lift below the shoulder, which brings the outline back to
    // the body.
    for (int i = 1; i <= scallops; i++) {
        float t = float(i) / scallops;
        float x = root.x + dir * span * (1 - t);
        float y = tipY + lift * 0.25f + (lift * 0.9f) * t;
        p.push_back({x + dir * span * 0.08f, y - lift * 0.28f});
        p.push_back({x, y});
    }
    return p;
}

// Takes no random numbers, so two calls with equal span and lift but opposite dir give exact
// mirror wings. A front edge of three points is followed by five feathers from the tip inwards and
// one closing point just under the root.
std::vector<Vec> featherWing(Vec root, float span, float lift, float dir) {
    std::vector<Vec> p{root, {root.x + dir * span * 0.3f, root.y - lift}, {root.x + dir * span, root.y - lift * 1.1f}};
    // t runs from 0 to 0.8, so the feathers start at the full span and end at 0.32 of it. Each is
    // a point and a notch set 0.1 * span further in and slightly higher.
    for (int i = 0; i < 5; i++) {
        float t = float(i) / 5;
        float x = root.x + dir * span * (1 - t * 0.85f);
        float y = root.y - lift * 1.05f + lift * (0.35f + 0.9f * t);
        p.push_back({x, y});
        p.push_back({x - dir * span * 0.1f, y - lift * 0.1f});
    }
    p.push_back({root.x + dir * 2, root.y + lift * 0.2f});
    return p;
}

// The order of the four type codes does not matter. Unused entries are 0, so a search for 0 would
// find those.
bool hasType(const CardRow& c, int t) {
    for (int k : c.types)
        if (k == t) return true;
    return false;
}

// ---- Humanoids ----

enum class Role { Warrior, Mage, Archer, Knight, Rogue, Monk, Lancer, Berserker };

// humanoid draws whatever is set here without resolving clashes. A caller that combines a role
// having its own hat, hood or plume with another head style gets both, which is why figureFor
// clears head in such cases.
struct HumanOpts {
    int head = 0;  // 0 plain, 1 spiky hair, 2 horned helmet, 3 ponytail, 4 wide hat
    bool female = false;
    Role role = Role::Warrior;
    bool cape = false;
    bool crown = false;
    float build = 1;
};

// Builds a standing person round the line x = 50 with the feet near y = 94. It fills body and
// accent but sets no eyes; demon and goblin add theirs afterwards. The number of random draws
// depends on the options: the leg spread is drawn unless there is a robe, and the shield only for
// a warrior.
void humanoid(Figure& f, const HumanOpts& o, Prng& r) {
    Shape& s = f.body;
    float b = o.build;
    // Half the shoulder width, from which the arms and most weapons are placed, so a broader build
    // also moves them outwards. At build 1 it is 13, or 11.44 for a female figure, putting the
    // shoulders at 37 and 63 or 38.56 and 61.44.
    float sw = 13 * b * (o.female ? 0.88f : 1);
    // Cape behind the body.
    if (o.cape) {
        s.polygon({V(50 - sw, 33), V(50 + sw, 33), V(50 + sw + 12, 90), V(56, 86), V(50, 91), V(44, 86),
                   V(50 - sw - 12, 90)});
    }
    s.circle(V(50, 21), 7);
    s.capsule(V(50, 26), V(50, 33), 3.2f);
    // Torso and shoulders.
    s.polygon({V(50 - sw, 32), V(50 + sw, 32), V(50 + sw * 0.62f, 60), V(50 - sw * 0.62f, 60)});
    s.circle(V(50 - sw + 2, 36), 5 * b);
    s.circle(V(50 + sw - 2, 36), 5 * b);
    // A robe replaces the legs, feet and skirt. This branch draws no leg spread, so the draws that
    // follow fall on other numbers than they would for a figure with legs.
    bool robe = o.role == Role::Mage || (o.role == Role::Monk && o.female);
    if (robe) {
        s.polygon({V(50 - sw * 0.7f, 40), V(50 + sw * 0.7f, 40), V(50 + sw + 6, 94), V(50 - sw - 6, 94)});
    } else {
        // The same spread goes to both sides to keep the figure balanced. A spread of 6 ends the
        // legs at x = 40 and 60, with the feet centred one unit further out at 39 and 61.
        float spread = r.range(4, 9);
        s.capsule(V(45, 58), V(50 - spread - 4, 92), 5.2f * b, 3.4f);
        s.capsule(V(55, 58), V(50 + spread + 4, 92), 5.2f * b, 3.4f);
        s.ellipse(V(50 - spread - 5, 94), 5, 2.4f);
        s.ellipse(V(50 + spread + 5, 94), 5, 2.4f);
        if (o.female) s.polygon({V(41, 54), V(59, 54), V(67, 76), V(33, 76)});
    }
    if (o.female) {
        // Long hair, made of a cap a little larger than the head circle of radius 7 and a fall
        // down to y = 46. It comes on top of any head style chosen below.
        s.ellipse(V(50, 20), 8.5f, 9);
        s.polygon({V(42, 22), V(58, 22), V(61, 46), V(39, 46)});
    }
    // Arms: the left hangs or holds a shield, the right holds the weapon.
    Vec ls = V(50 - sw + 1, 37), rs = V(50 + sw - 1, 37);
    // A lowered left hand and a raised right hand. They serve the warrior alone; the other roles
    // set their arm ends directly from sw.
    Vec lh = V(50 - sw - 5, 63), rh = V(50 + sw + 9, 26);
    switch (o.role) {
        case Role::Warrior: {
            s.capsule(ls, V(50 - sw - 6, 50), 3.6f, 3.2f);
            s.capsule(V(50 - sw - 6, 50), lh, 3.2f, 2.8f);
            s.capsule(rs, V(50 + sw + 7, 42), 3.6f, 3.2f);
            s.capsule(V(50 + sw + 7, 42), rh, 3.2f, 3);
            // Sword held high, with a crossguard.
            Vec tip = V(rh.x + 10, rh.y - 24);
            s.capsule(V(rh.x - 4, rh.y + 2), V(rh.x + 4, rh.y - 2), 1.8f);
            // The blade goes into both shapes: accent for its own colouring, and body, slightly
            // wider, so that it belongs to the silhouette. The crowns, the ghost's scythe and the
            // lancer's spearhead are also entered twice.
            f.accent.polygon({V(rh.x - 1.2f, rh.y - 1), V(rh.x + 1.6f, rh.y - 2), tip});
            s.polygon({V(rh.x - 1.5f, rh.y - 1), V(rh.x + 2, rh.y - 2.5f), tip});
            if (r.chance(0.5f)) s.ellipse(V(lh.x - 2, lh.y - 8), 7, 9);
            break;
        }
        case Role::Knight: {
            // Larger circles over the shoulder ones, 6.5 against 5 times the build, give the
            // knight shoulder plates.
            s.circle(V(50 - sw + 1, 35), 6.5f * b);
            s.circle(V(50 + sw - 1, 35), 6.5f * b);
            s.capsule(ls, V(50 - sw - 4, 52), 4, 3.5f);
            s.capsule(rs, V(50 + sw + 4, 52), 4, 3.5f);
            // Sword planted in front, a tall shield at the side.
            s.capsule(V(50 + sw + 4, 52), V(50 + sw + 2, 60), 3.5f);
            s.polygon({V(50 + sw, 62), V(50 + sw + 4, 62), V(50 + sw + 2, 92)});
            s.capsule(V(50 + sw - 4, 61), V(50 + sw + 8, 61), 1.6f);
            f.accent.polygon({V(50 + sw + 1.4f, 64), V(50 + sw + 2.6f, 64), V(50 + sw + 2, 88)});
            s.polygon(
                {V(50 - sw - 12, 44), V(50 - sw + 2, 44), V(50 - sw + 2, 64), V(50 - sw - 5, 76), V(50 - sw - 12, 64)});
            // Plume on the helmet.
            chain(s, bezier(V(50, 14), V(56, 4), V(64, 10), 5), 2.5f, 1);
            break;
        }
        case Role::Mage: {
            s.capsule(ls, V(50 - sw - 5, 52), 3.8f, 3.4f);
            s.capsule(rs, V(50 + sw + 6, 48), 3.8f, 3.4f);
            // Pointed hat and a staff with an orb.
            s.ellipse(V(50, 16), 14, 2.8f);
            s.polygon({V(40, 16), V(60, 16), V(54, 8), V(61, -1), V(47, 6)});
            // The staff stands one unit beyond the right hand's end and moves with the shoulder
            // width, as does the orb above it.
            float sx = 50 + sw + 7;
            s.capsule(V(sx, 12), V(sx - 1, 94), 1.5f);
            s.capsule(V(sx - 3, 9), V(sx + 3, 9), 1.2f);
            f.accent.circle(V(sx, 7), 4.5f);
            break;
        }
        case Role::Archer: {
            s.capsule(rs, V(50 + sw + 6, 46), 3.5f, 3);
            s.capsule(V(50 + sw + 6, 46), V(50 + sw + 2, 56), 3, 2.6f);
            s.capsule(ls, V(50 - sw - 10, 38), 3.5f, 3);
            // Bow held out to the left, an arrow nocked.
            std::vector<Vec> bow = bezier(V(50 - sw - 6, 10), V(50 - sw - 24, 38), V(50 - sw - 6, 66), 10);
            chain(f.body, bow, 1.8f, 1.8f);
            s.capsule(V(50 - sw - 6, 10), V(50 - sw - 6, 66), 0.5f);
            f.accent.capsule(V(50 - sw - 18, 38), V(50 + sw - 2, 38), 0.9f);
            s.polygon({V(50 - sw - 22, 38), V(50 - sw - 16, 35), V(50 - sw - 16, 41)});
            // Hood.
            s.polygon({V(42, 18), V(50, 9), V(58, 18), V(60, 30), V(40, 30)});
            break;
        }
        case Role::Rogue: {
            s.capsule(ls, V(50 - sw - 8, 46), 3.5f, 3);
            s.capsule(V(50 - sw - 8, 46), V(50 - sw - 14, 38), 3, 2.6f);
            s.capsule(rs, V(50 + sw + 8, 48), 3.5f, 3);
            s.capsule(V(50 + sw + 8, 48), V(50 + sw + 14, 56), 3, 2.6f);
            // Two daggers and a scarf.
            f.accent.polygon({V(50 - sw - 15, 37), V(50 - sw - 13, 37), V(50 - sw - 20, 24)});
            f.accent.polygon({V(50 + sw + 13, 57), V(50 + sw + 15, 57), V(50 + sw + 22, 68)});
            s.polygon({V(44, 27), V(56, 27), V(72, 30), V(70, 34), V(56, 32)});
            break;
        }
        case Role::Monk: {
            s.capsule(ls, V(50 - sw - 10, 44), 3.8f, 3.4f);
            s.circle(V(50 - sw - 12, 40), 4);
            s.capsule(rs, V(50 + sw + 6, 50), 3.8f, 3.4f);
            s.capsule(V(50 + sw + 6, 50), V(50 + sw + 16, 42), 3.4f, 3);
            s.circle(V(50 + sw + 18, 41), 4);
            f.accent.circle(V(50 + sw + 18, 41), 2.2f);
            chain(s, bezier(V(44, 19), V(34, 20), V(28, 26), 4), 1.4f, 0.8f);
            break;
        }
        case Role::Lancer: {
            // A spear held across the body, point up and forward.
            Vec butt = V(50 - sw - 10, 88), tip = V(50 + sw + 16, 2);
            s.capsule(ls, V(50 - sw - 2, 52), 3.6f, 3.2f);
            s.capsule(V(50 - sw - 2, 52), V(44, 58), 3.2f, 2.8f);
            s.capsule(rs, V(50 + sw + 4, 44), 3.6f, 3.2f);
            s.capsule(V(50 + sw + 4, 44), V(60, 36), 3.2f, 2.8f);
            s.capsule(butt, tip, 1.4f);
            // The spearhead is built from a unit vector along the shaft and one at right angles to
            // it, so it stays aligned when the build moves the ends. The length cannot be 0,
            // because the ends lie 86 units apart in y.
            Vec d = V(tip.x - butt.x, tip.y - butt.y);
            float l = std::sqrt(d.x * d.x + d.y * d.y);
            Vec u = V(d.x / l, d.y / l), n = V(-u.y, u.x);
            // A long diamond: 8 units ahead of the tip, 3 behind it and 3 to either side. Starting
            // behind the tip makes it overlap the shaft.
            std::vector<Vec> head = {V(tip.x + u.x * 8, tip.y + u.y * 8), V(tip.x + n.x * 3, tip.y + n.y * 3),
                                     V(tip.x - u.x * 3, tip.y - u.y * 3), V(tip.x - n.x * 3, tip.y - n.y * 3)};
            s.polygon(head);
            f.accent.polygon(head);
            break;
        }
        case Role::Berserker: {
            // A great axe swung high.
            s.capsule(ls, V(50 - sw - 6, 50), 4, 3.5f);
            s.capsule(V(50 - sw - 6, 50), V(50 - sw - 4, 62), 3.5f, 3);
            s.capsule(rs, V(50 + sw + 8, 30), 4, 3.5f);
            // The handle, blade and bright edge are all offsets from this point, so the axe moves
            // as one piece. The right arm ends close by at (50 + sw + 8, 30), so a change to one
            // needs the other.
            Vec grip = V(50 + sw + 10, 24);
            s.capsule(V(grip.x - 6, grip.y + 22), V(grip.x + 4, grip.y - 16), 1.8f);
            std::vector<Vec> blade = {V(grip.x + 2, grip.y - 10), V(grip.x + 16, grip.y - 22),
                                      V(grip.x + 20, grip.y - 8), V(grip.x + 14, grip.y + 4),
                                      V(grip.x + 5, grip.y - 4)};
            s.polygon(blade);
            f.accent.polygon({V(grip.x + 15, grip.y - 20), V(grip.x + 19, grip.y - 8), V(grip.x + 13, grip.y + 2)});
            break;
        }
    }
    // Hair and headgear.
    switch (o.head) {
        case 1:  // spiky hair
            // Five spikes fan over the skull from -2.4 to -0.8 radians; negative angles point up
            // here, and the middle one, -1.6, is almost vertical. Their bases are 6 units from the
            // head's centre, inside its radius of 7, so no gap shows.
            for (int i = 0; i < 5; i++) {
                float a = -2.4f + i * 0.4f;
                s.polygon({V(50 + 6 * std::cos(a - 0.25f), 21 + 6 * std::sin(a - 0.25f)),
                           V(50 + 12 * std::cos(a), 21 + 12 * std::sin(a)),
                           V(50 + 6 * std::cos(a + 0.25f), 21 + 6 * std::sin(a + 0.25f))});
            }
            break;
        case 2:  // horned helmet
            s.ellipse(V(50, 18), 8.5f, 6);
            chain(s, bezier(V(43, 16), V(34, 12), V(35, 2), 4), 2, 0.6f);
            chain(s, bezier(V(57, 16), V(66, 12), V(65, 2), 4), 2, 0.6f);
            break;
        case 3:  // ponytail
            chain(s, bezier(V(55, 16), V(66, 14), V(64, 34), 5), 3, 1.2f);
            break;
        case 4:  // wide hat
            s.ellipse(V(50, 16), 15, 2.6f);
            s.box(V(50, 12), 7, 5, 2);
            break;
        default: break;
    }
    // The crown sits where hats and horns would go, so figureFor sets head to 0 whenever it asks
    // for one.
    if (o.crown) {
        f.accent.polygon({V(42, 15), V(42, 7), V(45.5f, 11), V(50, 4), V(54.5f, 11), V(58, 7), V(58, 15)});
        s.polygon({V(42, 15), V(42, 7), V(45.5f, 11), V(50, 4), V(54.5f, 11), V(58, 7), V(58, 15)});
    }
}

// ---- Creatures ----

void beast(Figure& f, Prng& r, bool horns) {
    // The animal faces right, with its head near (80, 34) and its tail at the left; figureFor may
    // flip it later. Body length, body depth, leg thickness and tail height vary, while the head
    // and the joints stay fixed so the parts still meet.
    Shape& s = f.body;
    float bl = r.range(22, 27), bh = r.range(11, 14);
    s.ellipse(V(48, 58), bl, bh);
    s.ellipse(V(64, 54), 12, bh + 2);
    float leg = r.range(4.5f, 6);
    s.capsule(V(62, 62), V(66, 93), leg, 3.4f);
    s.capsule(V(70, 60), V(76, 91), leg * 0.9f, 3.2f);
    s.capsule(V(32, 62), V(26, 93), leg, 3.4f);
    s.capsule(V(40, 64), V(40, 92), leg * 0.9f, 3.2f);
    s.capsule(V(66, 50), V(77, 37), 7.5f, 5.5f);
    s.ellipse(V(80, 34), 9, 7);
    s.capsule(V(84, 36), V(93, 40), 4.5f, 3);
    s.polygon({V(74, 30), V(76, 17), V(81, 28)});
    s.polygon({V(80, 29), V(84, 18), V(86, 30)});
    if (horns) {
        chain(s, bezier(V(79, 28), V(72, 16), V(66, 18), 5), 2.2f, 0.8f);
        chain(s, bezier(V(84, 28), V(86, 14), V(80, 10), 5), 2.2f, 0.8f);
    }
    // Mane or spikes along the neck.
    for (int i = 0; i < 4; i++) s.circle(V(64 + i * 3.5f, 44 - i * 3.5f), 5.5f - i * 0.5f);
    chain(s, bezier(V(27, 54), V(10, 50), V(10, 30 + r.range(-6, 6)), 6), 3.5f, 1);
    f.eyes.push_back(V(83, 32));
}

// The winged flag sets the stance as well as the wings: a flier has a raised head and two legs, a
// walker a low head, a longer body and four legs. The head position is chosen first, and the neck,
// horns, snout and main eye are placed from it.
void dragon(Figure& f, Prng& r, bool eight, bool winged) {
    Shape& s = f.body;
    float hx = r.range(76, 86), hy = r.range(16, 30);
    // These replace the two values already drawn, so a walker uses up four numbers for its head
    // and a flier two.
    if (!winged) {
        // A drake that walks carries its head low and forward.
        hx = r.range(84, 90);
        hy = r.range(38, 46);
    }
    if (winged) {
        // The front wing has 0.6 of the span and a little more lift than the rear one, which
        // suggests a body seen from the side.
        float lift = r.range(30, 42), span = r.range(38, 48);
        s.polygon(batWing(V(52, 46), span, lift, -1, r));
        s.polygon(batWing(V(56, 44), span * 0.6f, lift + 4, 1, r));
    }
    float bodyLen = winged ? 20 : r.range(24, 28);
    s.ellipse(V(48, 60), bodyLen, 12);
    // Four legs for a drake that walks, two seen for one that flies.
    s.capsule(V(58, 64), V(62, 93), 6, 4);
    s.capsule(V(38, 64), V(34, 93), 6.5f, 4);
    s.ellipse(V(62, 94), 5, 2.4f);
    s.ellipse(V(34, 94), 5, 2.4f);
    if (!winged) {
        s.capsule(V(66, 62), V(72, 92), 5, 3.5f);
        s.capsule(V(28, 64), V(24, 92), 5.5f, 3.5f);
        s.ellipse(V(72, 93), 4.5f, 2.2f);
        s.ellipse(V(24, 93), 4.5f, 2.2f);
    }
    // The neck ends at (hx - 3, hy + 2), inside the head's ellipse of 8 by 5, so the two stay
    // joined wherever the head is placed.
    chain(s, bezier(V(60, 54), V(hx - 12, hy + 14), V(hx - 3, hy + 2), 7), 7, 4.2f);
    s.ellipse(V(hx, hy), 8, 5);
    s.polygon({V(hx + 1, hy), V(hx + 13, hy + 3), V(hx + 2, hy + 6)});
    int horns = 1 + r.pick(2);
    chain(s, bezier(V(hx - 3, hy - 4), V(hx - 7, hy - 14), V(hx - 13, hy - 16), 4), 2, 0.7f);
    if (horns > 1) chain(s, bezier(V(hx + 2, hy - 4), V(hx + 3, hy - 14), V(hx - 1, hy - 19), 4), 1.8f, 0.6f);
    // The tail's end and its barb use the same drawn height. Two separate draws would tear the
    // barb off.
    float tailY = r.range(48, 80);
    chain(s, bezier(V(30, 62), V(10, 74), V(6, tailY), 8), 6, 1);
    s.polygon({V(4, tailY + 2), V(8, tailY - 8), V(11, tailY + 2)});
    int spikes = 4 + r.pick(3);
    for (int i = 0; i < spikes; i++) s.polygon({V(34 + i * 5.5f, 50), V(37 + i * 5.5f, 43), V(40 + i * 5.5f, 50)});
    // Two further necks and heads are added, which makes three heads with the first. They stand at
    // fixed places and bring their own eyes.
    if (eight) {
        // More heads behind the first.
        chain(s, bezier(V(56, 54), V(60, 30), V(68, 16), 6), 5, 3);
        s.ellipse(V(71, 14), 6, 4);
        chain(s, bezier(V(52, 54), V(46, 34), V(52, 20), 6), 5, 3);
        s.ellipse(V(54, 18), 6, 4);
        f.eyes.push_back(V(72, 13));
        f.eyes.push_back(V(55, 17));
    }
    f.eyes.push_back(V(hx + 2, hy - 2));
}

void crab(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.ellipse(V(50, 66), 24, 14);
    // Legs and claws are drawn once for side -1 and once for +1, with every x offset multiplied by
    // side. Nothing here is random, so crabs differ only by the flip in figureFor.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; i++)
            chain(s,
                  {V(50 + side * (12 + i * 5.f), 72), V(50 + side * (28 + i * 5.f), 70 - i * 2.f),
                   V(50 + side * (34 + i * 4.f), 92)},
                  2.2f, 1.2f);
        chain(s, {V(50 + side * 18.f, 58), V(50 + side * 30.f, 44), V(50 + side * 26.f, 32)}, 3.2f, 3);
        // The pincer, open.
        s.polygon({V(50 + side * 22.f, 34), V(50 + side * 24.f, 16), V(50 + side * 32.f, 26), V(50 + side * 28.f, 30),
                   V(50 + side * 34.f, 34), V(50 + side * 30.f, 38)});
    }
    s.capsule(V(44, 54), V(42, 44), 1.4f);
    s.capsule(V(56, 54), V(58, 44), 1.4f);
    f.eyes.push_back(V(42, 43));
    f.eyes.push_back(V(58, 43));
    (void)r;
}

// No random numbers are used, so all spiders share this form. The fat rear body is at the left and
// the head at the right, with the four leg pairs arching up before they come down to y = 92.
void spider(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.ellipse(V(38, 56), 16, 13);
    s.ellipse(V(58, 62), 9, 8);
    for (int i = 0; i < 4; i++) {
        float y = 60 + i * 1.5f;
        chain(s, {V(58, y), V(70 + i * 5.f, 40 + i * 6.f), V(80 + i * 4.f, 92)}, 1.8f, 0.9f);
        chain(s, {V(52, y), V(40 - i * 7.f, 36 + i * 7.f), V(24 - i * 6.f, 92)}, 1.8f, 0.9f);
    }
    s.polygon({V(64, 66), V(70, 72), V(64, 70)});
    // The eyes are 2.5 units apart in x with the middle one raised by 1, and the radius of 1.1 set
    // below keeps them from touching.
    for (int i = 0; i < 3; i++) f.eyes.push_back(V(60 + i * 2.5f, 59 - (i % 2)));
    f.eyeR = 1.1f;
    (void)r;
}

void tree(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon({V(42, 96), V(46, 60), V(40, 40), V(50, 48), V(58, 36), V(56, 60), V(60, 96)});
    chain(s, bezier(V(46, 52), V(30, 44), V(22, 30), 5), 3.5f, 1.5f);
    chain(s, bezier(V(56, 48), V(70, 40), V(78, 26), 5), 3.5f, 1.5f);
    // Seven leaf clusters lie on the upper half of an ellipse, from angle -pi at the left to 0 at
    // the right in steps of 30 degrees. The fixed circle after the loop fills the middle that the
    // clusters may leave open.
    for (int i = 0; i < 7; i++) {
        float a = -kPi + i * kPi / 6;
        s.circle(V(50 + 26 * std::cos(a), 30 + 16 * std::sin(a)), r.range(10, 14));
    }
    s.circle(V(50, 26), 16);
    for (int i = 0; i < 3; i++) s.polygon({V(38 - i * 6.f, 96), V(46, 88), V(44 - i * 2.f, 96)});
    f.eyes.push_back(V(46, 66));
    f.eyes.push_back(V(55, 66));
    f.eyeR = 1.5f;
}

void scorpion(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.ellipse(V(48, 76), 20, 9);
    for (int i = 0; i < 4; i++) { chain(s, {V(40 + i * 6.f, 80), V(34 + i * 6.f, 86), V(30 + i * 7.f, 94)}, 1.6f, 1); }
    // The tail rises behind the body and bends back over it. It ends at (30, 24), where the
    // sting's triangle begins, so the sting has to move if this end moves.
    std::vector<Vec> tail = bezier(V(30, 74), V(6, 50), V(30, 24), 8);
    chain(s, tail, 5, 3);
    s.polygon({V(30, 20), V(42, 26), V(32, 30)});
    chain(s, {V(64, 74), V(76, 64), V(84, 58)}, 2.6f, 2.2f);
    s.polygon({V(82, 52), V(96, 50), V(90, 58), V(96, 62), V(84, 64)});
    f.eyes.push_back(V(64, 72));
    f.accent.polygon({V(31, 22), V(39, 26), V(32, 28)});
    (void)r;
}

// A flying bird facing right, its wings of different span and separately drawn lift. It is marked
// as not grounded because its feet end at y = 78, well above the floor line of the walking
// creatures.
void bird(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon(featherWing(V(46, 46), 40, 24 + r.range(-4, 6), -1));
    s.polygon(featherWing(V(56, 44), 36, 30 + r.range(-4, 4), 1));
    s.polygon(ellipsePoly(V(50, 54), 15, 10, -0.4f));
    s.circle(V(62, 40), 6.5f);
    s.polygon({V(67, 38), V(78, 42), V(67, 43)});
    s.polygon({V(40, 58), V(26, 76), V(32, 77), V(35, 72), V(40, 80), V(46, 62)});
    s.capsule(V(48, 62), V(46, 78), 1.4f);
    s.capsule(V(54, 62), V(56, 78), 1.4f);
    chain(s, bezier(V(60, 35), V(58, 26), V(52, 24), 3), 1.6f, 0.6f);
    f.eyes.push_back(V(64, 39));
    f.grounded = false;
}

// A long-legged bird that stays on the ground, so grounded keeps its default here, unlike in bird.
// Only the tip of the tail feathers varies.
void runner(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon(ellipsePoly(V(46, 50), 17, 12, -0.15f));
    chain(s, bezier(V(56, 44), V(62, 36), V(64, 24), 4), 5, 3.5f);
    s.ellipse(V(67, 21), 7, 5.5f);
    s.polygon({V(72, 19), V(82, 23), V(72, 25)});
    for (int i = 0; i < 3; i++)
        chain(s, bezier(V(63, 17), V(60 - i * 3, 10), V(54 - i * 4, 10 + i * 2), 3), 1.6f, 0.6f);
    s.polygon({V(30, 46), V(14, 40 + r.range(-4, 4)), V(18, 48), V(12, 54), V(31, 56)});
    chain(s, {V(42, 58), V(38, 76), V(42, 92)}, 3.5f, 1.6f);
    chain(s, {V(52, 58), V(58, 76), V(54, 92)}, 3.5f, 1.6f);
    s.polygon({V(36, 93), V(46, 93), V(42, 90)});
    s.polygon({V(50, 93), V(60, 93), V(54, 90)});
    s.polygon(ellipsePoly(V(44, 48), 10, 5, 0.3f));
    f.eyes.push_back(V(69, 20));
}

void fish(Figure& f, Prng& r) {
    Shape& s = f.body;
    // The body's half length also places the root of the tail, always 4 units inside the body's
    // end: a length of 26 puts the body's end at x = 26 and the root at 30. The tail's outer
    // points are fixed.
    float len = r.range(26, 32);
    s.ellipse(V(52, 52), len, 13);
    s.polygon({V(52 - len + 4, 52), V(8, 34), V(14, 52), V(8, 70)});
    s.polygon({V(40, 41), V(52, 24 + r.range(-4, 4)), V(64, 41)});
    s.polygon({V(50, 62), V(56, 76), V(62, 62)});
    s.polygon({V(60, 55), V(54, 66), V(66, 58)});
    // Whiskers.
    chain(s, bezier(V(78, 56), V(86, 62), V(90, 74), 4), 1.2f, 0.5f);
    f.eyes.push_back(V(70, 48));
    f.grounded = false;
}

void serpent(Figure& f, Prng& r) {
    Shape& s = f.body;
    // The coil runs from the tail on the ground at the left to the neck, and chain thins it from 8
    // to 5 on the way. The last point, (64, 28), lies within the head's ellipse. Their order is
    // the order of the body, so points cannot be swapped freely.
    std::vector<Vec> pts = {V(14, 88), V(36, 94), V(62, 92), V(80, 84), V(72, 72),
                            V(50, 70), V(38, 60), V(44, 46), V(58, 38), V(64, 28)};
    chain(s, pts, 8, 5);
    s.ellipse(V(68, 24), 9, 6.5f);
    // Half of the serpents get this wide hood behind the head.
    if (r.chance(0.5f)) s.polygon(ellipsePoly(V(62, 32), 9, 13, 0.3f));
    s.capsule(V(76, 26), V(84, 28), 0.7f);
    s.polygon({V(84, 28), V(88, 26), V(86, 29), V(88, 31)});
    f.eyes.push_back(V(71, 22));
}

void insect(Figure& f, Prng& r) {
    Shape& s = f.body;
    // The wings go into veil and not into body, which keeps them out of the insect's solid
    // outline. fairy does the same with its four wings.
    f.veil.polygon(ellipsePoly(V(40, 34), 22, 9, -0.5f));
    f.veil.polygon(ellipsePoly(V(46, 36), 20, 8, -0.9f));
    s.ellipse(V(52, 54), 9, 8);
    s.polygon(ellipsePoly(V(34, 60), 16, 9, 0.15f));
    s.circle(V(65, 48), 6.5f);
    // The three legs start 6 units apart at x = 46, 52 and 58, and each bends a little less
    // backwards than the one before.
    for (int i = 0; i < 3; i++) {
        float x = 46 + i * 6;
        chain(s, {V(x, 58), V(x - 6 + i * 2, 72), V(x - 10 + i * 4, 92)}, 1.8f, 1);
    }
    chain(s, bezier(V(67, 43), V(74, 28), V(86, 26), 5), 1.2f, 0.6f);
    chain(s, bezier(V(64, 42), V(66, 26), V(76, 18), 5), 1.2f, 0.6f);
    s.polygon({V(70, 52), V(78, 56), V(70, 55)});
    if (r.chance(0.5f)) s.polygon({V(58, 48), V(62, 36), V(64, 46)});  // a horn
    f.eyes.push_back(V(68, 47));
}

void plant(Figure& f, Prng& r) {
    Shape& s = f.body;
    // One lean is shared by the stem, the leaves and the flower, so the plant bends as a whole.
    float lean = r.range(-6, 6);
    chain(s, bezier(V(50, 94), V(44 + lean, 66), V(52 + lean, 40), 7), 3.5f, 2.2f);
    // Leaves alternate between left and right and follow the stem by a share of the lean that
    // grows with height: about 0.11 of it for the lowest at y = 84 and 0.49 for the highest at y =
    // 48. They also get shorter towards the top.
    for (int i = 0; i < 4; i++) {
        float y = 84 - i * 12;
        float dir = (i % 2) ? 1.f : -1.f;
        s.polygon(ellipsePoly(V(50 + dir * 12 + lean * (1 - y / 94), y), 12 - i, 4, dir * 0.5f, 14));
    }
    Vec head = V(52 + lean, 34);
    // Six to eight petals, spread evenly whatever the number. Each is turned by its own angle so
    // that its long side points away from the centre.
    int petals = 6 + r.pick(3);
    for (int i = 0; i < petals; i++) {
        float a = 2 * kPi * i / petals;
        s.polygon(ellipsePoly(V(head.x + 10 * std::cos(a), head.y + 10 * std::sin(a)), 8, 4, a, 12));
    }
    s.circle(head, 8);
    // A mouth full of teeth.
    Shape mouth;
    // The mouth is cut after the petals and the head are in place, because the opening has to go
    // through both. It hangs from the head's position and so follows the lean.
    mouth.polygon({V(head.x - 5, head.y), V(head.x + 5, head.y), V(head.x, head.y + 5)});
    s.cut(mouth);
    for (int i = 0; i < 3; i++) s.polygon({V(44 - i * 4, 96), V(48, 92), V(50 - i * 2, 96)});
    f.eyes.push_back(V(head.x - 3, head.y - 3));
    f.eyes.push_back(V(head.x + 3, head.y - 3));
    f.eyeR = 1.3f;
}

void machine(Figure& f, Prng& r) {
    Shape& s = f.body;
    float w = r.range(13, 19);
    // All the part choices are drawn up front in a fixed order, which gives 2 * 3 * 3 * 2 = 36
    // combinations before the width is counted. Swapping two of these initialisers would change
    // the look of existing cards.
    int bodyKind = r.pick(2), headKind = r.pick(3), legKind = r.pick(3), armKind = r.pick(2);
    if (bodyKind == 0) s.box(V(50, 52), w, 14, 3);
    else s.ellipse(V(50, 52), w + 1, 15);
    float hy = 30;
    switch (headKind) {
        case 0:  // a box with a visor
            s.box(V(50, hy), 10, 7.5f, 2.5f);
            f.accent.box(V(50, hy), 7, 1.6f, 1);
            break;
        case 1:  // a dome with one eye
            s.ellipse(V(50, hy + 1), 10, 8.5f);
            s.box(V(50, hy + 6), 10, 3, 1);
            f.accent.circle(V(50, hy), 2.8f);
            break;
        default:  // a wide helm with horns of steel
            s.box(V(50, hy), 13, 6.5f, 2);
            s.polygon({V(37, hy - 4), V(30, hy - 14), V(40, hy - 6)});
            s.polygon({V(63, hy - 4), V(70, hy - 14), V(60, hy - 6)});
            f.accent.box(V(45, hy), 2.4f, 1.6f, 0.8f);
            f.accent.box(V(55, hy), 2.4f, 1.6f, 0.8f);
    }
    // The horned helm has no antenna, and so it also skips the draw for the antenna's slant.
    if (headKind != 2) {
        s.capsule(V(50, hy - 8), V(50 + r.range(-4, 4), hy - 20), 1);
        f.accent.circle(V(50, hy - 20), 2.4f);
    }
    // The shoulders and arms are placed from the body's half width w, so a wide machine keeps its
    // arms outside its body.
    s.circle(V(50 - w - 2, 42), 6);
    s.circle(V(50 + w + 2, 42), 6);
    s.box(V(50 - w - 5, 58), 4, 12, 2);
    if (armKind == 0) {
        s.box(V(50 + w + 5, 58), 4, 12, 2);
        s.box(V(50 - w - 5, 73), 5.5f, 3.5f, 1);
        s.box(V(50 + w + 5, 73), 5.5f, 3.5f, 1);
    } else {
        // An arm that ends in a cannon.
        s.box(V(50 + w + 9, 50), 10, 4.5f, 2);
        s.box(V(50 + w + 21, 50), 4, 3, 1);
        f.accent.circle(V(50 + w + 26, 50), 2.2f);
        s.box(V(50 - w - 5, 73), 5.5f, 3.5f, 1);
    }
    switch (legKind) {
        case 0:  // legs
            s.box(V(42, 80), 5, 12, 2);
            s.box(V(58, 80), 5, 12, 2);
            s.box(V(42, 93), 7, 3, 1);
            s.box(V(58, 93), 7, 3, 1);
            break;
        case 1:  // tracks
            s.box(V(50, 72), 6, 6, 1);
            s.box(V(50, 86), w + 6, 7, 6);
            // Four wheels are spread from one side of the body to the other: w = 15 puts them at x
            // = 35, 45, 55 and 65. The track is 6 units longer at either end, which leaves room
            // for its round ends.
            for (int i = 0; i < 4; i++) f.accent.circle(V(50 - w + i * (2 * w) / 3, 86), 2.2f);
            break;
        default:  // hovering on a jet of flame
            s.polygon({V(40, 66), V(60, 66), V(54, 80), V(46, 80)});
            f.accent.polygon({V(46, 82), V(54, 82), V(50, 96)});
            f.grounded = false;
    }
    f.accent.circle(V(50, 52), 4);
}

void ghost(Figure& f, Prng& r) {
    Shape& s = f.body;
    // The outline goes from the top of the head down the right side, along the hem from right to
    // left, and up the left side. The points must stay in that order, or the polygon would cross
    // itself.
    std::vector<Vec> p = {V(50, 10), V(62, 16), V(66, 34), V(70, 60), V(76, 84)};
    int waves = 4;
    // Nine hem points, 6.5 units apart from x = 76 to 24, alternate between y = 88 and 76 and so
    // form the ragged edge.
    for (int i = 0; i <= waves * 2; i++) {
        float x = 76 - 52.f * i / (waves * 2);
        p.push_back(V(x, (i % 2) ? 76 : 88));
    }
    p.push_back(V(30, 60));
    p.push_back(V(34, 34));
    p.push_back(V(38, 16));
    s.polygon(p);
    chain(s, bezier(V(36, 40), V(24, 52), V(16, 48), 5), 4, 1.5f);
    chain(s, bezier(V(64, 40), V(76, 46), V(80, 40), 5), 4, 1.5f);
    // Six ghosts in ten carry a scythe. The tip of its blade reaches x = 102, slightly past the
    // nominal width.
    if (r.chance(0.6f)) {
        s.capsule(V(82, 12), V(78, 90), 1.4f);
        f.accent.polygon({V(82, 12), V(96, 16), V(102, 30), V(92, 20), V(81, 17)});
        s.polygon({V(82, 12), V(96, 16), V(102, 30), V(92, 20), V(81, 17)});
    }
    f.eyes.push_back(V(45, 28));
    f.eyes.push_back(V(55, 28));
    f.eyeR = 2;
    f.grounded = false;
}

// Draws both wings, then a broad monk in a separate figure, then horns, a barbed tail and eyes.
// Just the monk's body is taken over, so the accent mark in his fist does not appear. The wings
// use up their random numbers before the monk does.
void demon(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon(batWing(V(44, 38), 40, 26, -1, r));
    s.polygon(batWing(V(56, 38), 40, 26, 1, r));
    HumanOpts o;
    o.build = 1.2f;
    o.role = Role::Monk;
    Figure h;
    humanoid(h, o, r);
    s.add(h.body);
    chain(s, bezier(V(45, 16), V(36, 10), V(38, 0), 4), 2.4f, 0.6f);
    chain(s, bezier(V(55, 16), V(64, 10), V(62, 0), 4), 2.4f, 0.6f);
    chain(s, bezier(V(52, 60), V(74, 80), V(84, 70), 6), 2, 1.2f);
    s.polygon({V(80, 70), V(88, 64), V(88, 74)});
    f.eyes.push_back(V(47, 21));
    f.eyes.push_back(V(53, 21));
    f.eyeR = 1.3f;
}

void golem(Figure& f, Prng& r) {
    Shape& s = f.body;
    // The boulders are ellipses with only seven to nine corners, which makes them look hewn. The
    // torso's turn of up to 0.2 radians, about 11 degrees, is the single random part.
    s.polygon(ellipsePoly(V(50, 54), 18, 17, r.range(-0.2f, 0.2f), 9));
    s.polygon(ellipsePoly(V(50, 30), 9, 8, 0.3f, 7));
    s.polygon(ellipsePoly(V(31, 42), 10, 9, 0.6f, 8));
    s.polygon(ellipsePoly(V(69, 42), 10, 9, -0.6f, 8));
    s.polygon(ellipsePoly(V(25, 60), 8, 10, 0.2f, 8));
    s.polygon(ellipsePoly(V(75, 60), 8, 10, -0.2f, 8));
    s.polygon(ellipsePoly(V(23, 76), 8, 7, 0.0f, 7));
    s.polygon(ellipsePoly(V(77, 76), 8, 7, 0.5f, 7));
    s.polygon(ellipsePoly(V(40, 82), 8, 11, 0.1f, 8));
    s.polygon(ellipsePoly(V(60, 82), 8, 11, -0.1f, 8));
    f.eyes.push_back(V(46, 29));
    f.eyes.push_back(V(54, 29));
    f.accent.polygon(star(V(50, 52), 5, 2, 4, 0));
}

void frog(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.ellipse(V(50, 72), 25, 17);
    s.ellipse(V(50, 58), 21, 12);
    // Two bumps for the eyes on top of the head. The eye points below sit one unit above the
    // centres of these circles, so both pairs move together.
    s.circle(V(37, 47), 7);
    s.circle(V(63, 47), 7);
    s.ellipse(V(25, 84), 12, 7);
    s.ellipse(V(75, 84), 12, 7);
    s.capsule(V(38, 80), V(34, 93), 3.5f);
    s.capsule(V(62, 80), V(66, 93), 3.5f);
    s.ellipse(V(30, 94), 6, 2.4f);
    s.ellipse(V(70, 94), 6, 2.4f);
    // Four frogs in ten wear a small crown, entered in accent only.
    if (r.chance(0.4f)) f.accent.polygon({V(40, 40), V(42, 32), V(46, 37), V(50, 30), V(54, 37), V(58, 32), V(60, 40)});
    f.eyes.push_back(V(37, 46));
    f.eyes.push_back(V(63, 46));
    f.eyeR = 2.4f;
}

// A female mage is drawn at full size in a separate figure, then shrunk and moved. The body and
// the accent need the same scale and offset, or the orb would leave its staff. The wings and the
// sparkles are placed at final size and are not scaled.
void fairy(Figure& f, Prng& r) {
    f.veil.polygon(ellipsePoly(V(36, 34), 16, 10, -0.7f));
    f.veil.polygon(ellipsePoly(V(64, 34), 16, 10, 0.7f));
    f.veil.polygon(ellipsePoly(V(38, 56), 10, 6, 0.6f));
    f.veil.polygon(ellipsePoly(V(62, 56), 10, 6, -0.6f));
    HumanOpts o;
    o.female = true;
    o.role = Role::Mage;
    Figure h;
    humanoid(h, o, r);
    // The offset keeps the figure centred, since 50 * 0.62 + 19 = 50. The robe's hem at y = 94
    // comes to about 76, which leaves the fairy in the air, in keeping with grounded being false.
    f.body.add(h.body.transformed(0.62f, V(19, 18)));
    f.accent.add(h.accent.transformed(0.62f, V(19, 18)));
    f.accent.polygon(star(V(72, 24), 4, 1.5f, 4, 0.3f));
    f.accent.polygon(star(V(26, 66), 3, 1.2f, 4, 0));
    f.grounded = false;
}

void slime(Figure& f, Prng& r) {
    Shape& s = f.body;
    // This width sets the puddle, the lower mass and the upper mass together, so the slime grows
    // evenly. The base is 2 units wider than the body on both sides.
    float w = r.range(22, 28);
    s.ellipse(V(50, 76), w, 18);
    s.box(V(50, 88), w + 2, 6, 5);
    s.ellipse(V(50, 60), w * 0.7f, 16);
    chain(s, bezier(V(50, 46), V(52, 38), V(58, 32), 4), 6, 1.5f);
    // Each drip gets its own small sideways shift; the 14 units between them are more than two
    // opposite shifts of 3 can close.
    for (int i = 0; i < 3; i++) s.circle(V(36 + i * 14 + r.range(-3, 3), 93), 3);
    f.eyes.push_back(V(43, 66));
    f.eyes.push_back(V(57, 66));
    f.eyeR = 2.4f;
}

void summoned(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon(featherWing(V(44, 40), 40, 28, -1));
    s.polygon(featherWing(V(56, 40), 40, 28, 1));
    HumanOpts o;
    // The sex is drawn before the role, and both before humanoid takes its own numbers, so this
    // order is part of the look of each card.
    o.female = r.chance(0.5f);
    o.role = r.chance(0.5f) ? Role::Mage : Role::Knight;
    o.cape = true;
    Figure h;
    humanoid(h, o, r);
    s.add(h.body);
    // Here the human's accent is kept, unlike in demon, and a flat ring is added at y = 8 as a
    // halo over the head.
    f.accent.add(h.accent);
    f.accent.add(ellipseRing(V(50, 8), 10, 3, 0, 1.6f));
}

void orb(Figure& f, Prng& r) {
    f.body.circle(V(50, 50), 16);
    f.accent.add(ellipseRing(V(50, 50), 32, 10, r.range(-0.5f, 0.5f), 1.8f));
    f.accent.add(ellipseRing(V(50, 50), 28, 9, r.range(0.9f, 1.6f), 1.5f));
    f.accent.circle(V(50, 50), 6);
    for (int i = 0; i < 3; i++) {
        // The angle is drawn once and used for both coordinates. Separate draws for cosine and
        // sine would put the mote somewhere off the ellipse.
        float a = r.range(0, 2 * kPi);
        f.accent.circle(V(50 + 34 * std::cos(a), 50 + 12 * std::sin(a)), 2.5f);
    }
    f.grounded = false;
}

// A stocky monk shrunk to 0.8, with ears, a club and eyes added at final size. His accent is not
// taken over.
void goblin(Figure& f, Prng& r) {
    HumanOpts o;
    o.role = Role::Monk;
    o.build = 1.1f;
    Figure h;
    humanoid(h, o, r);
    // The offset keeps both the middle and the ground: 50 * 0.8 + 10 = 50, and the feet at 94 go
    // to 94.2. The head's centre moves from y = 21 to 35.8, which is what the eyes and ears below
    // are set for.
    f.body.add(h.body.transformed(0.8f, V(10, 19)));
    f.body.polygon({V(41, 34), V(26, 26), V(41, 40)});
    f.body.polygon({V(59, 34), V(74, 26), V(59, 40)});
    // The radius grows from 1.6 at the hand to 4.5 at the top, which turns a simple chain into a
    // club.
    chain(f.body, {V(70, 56), V(78, 40), V(82, 28)}, 1.6f, 4.5f);
    f.eyes.push_back(V(47, 36));
    f.eyes.push_back(V(53, 36));
    f.eyeR = 1.2f;
}

// A round, large-headed creature with short bat wings and a ball on a stalk. Just the scallops of
// the two wings are random.
void critter(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon(batWing(V(40, 62), 20, 14, -1, r));
    s.polygon(batWing(V(60, 62), 20, 14, 1, r));
    s.circle(V(50, 70), 18);
    s.circle(V(50, 48), 15);
    s.ellipse(V(40, 92), 6, 3.5f);
    s.ellipse(V(60, 92), 6, 3.5f);
    s.capsule(V(50, 34), V(50, 22), 0.9f);
    f.accent.circle(V(50, 19), 4.5f);
    f.eyes.push_back(V(44, 47));
    f.eyes.push_back(V(56, 47));
    f.eyeR = 1.8f;
}

// ---- Emblems: use cards, equipment, set cards ----

// The sign of an element in the middle of a spell's circle.
void elementSign(Shape& s, int element, Prng& r) {
    // Adds the sign to whichever shape the caller passes; magicCircle passes accent. It expects
    // codes 1 to 6. magicCircle never passes 0: it substitutes 1 for black magic and draws
    // something else in the other schools.
    switch (element) {
        case 1:  // a flame of three tongues
            s.polygon({V(50, 28), V(57, 42), V(60, 36), V(62, 50), V(58, 60), V(50, 64), V(42, 60), V(38, 50),
                       V(40, 38), V(44, 46), V(46, 36)});
            break;
        case 2:  // a snow crystal
            for (int i = 0; i < 6; i++) {
                float a = kPi / 3 * i;
                Vec tip = V(50 + 16 * std::cos(a), 48 + 16 * std::sin(a));
                s.capsule(V(50, 48), tip, 1.6f);
                // The two side branches leave each arm 10 units out on its length of 16, turned by
                // 0.8 radians to either side.
                Vec mid = V(50 + 10 * std::cos(a), 48 + 10 * std::sin(a));
                s.capsule(mid, V(mid.x + 5 * std::cos(a + 0.8f), mid.y + 5 * std::sin(a + 0.8f)), 1.1f);
                s.capsule(mid, V(mid.x + 5 * std::cos(a - 0.8f), mid.y + 5 * std::sin(a - 0.8f)), 1.1f);
            }
            break;
        case 3: {  // a whirl
            std::vector<Vec> sp;
            for (int i = 0; i <= 24; i++) {
                // The angle grows to about 6.6 radians, a little more than one full turn, while
                // the radius goes from 2 to 17. The jitter is tiny, but it takes one random number
                // for each of the 25 points.
                float t = i / 24.f, a = t * 4.2f * kPi / 2 + r.range(0, 0.01f);
                sp.push_back(V(50 + (2 + 15 * t) * std::cos(a), 48 + (2 + 15 * t) * std::sin(a)));
            }
            chain(s, sp, 1.2f, 2.6f);
            break;
        }
        case 4:  // rocks
            s.polygon({V(34, 62), V(42, 40), V(50, 46), V(56, 32), V(66, 62)});
            s.polygon({V(56, 62), V(62, 50), V(70, 62)});
            break;
        case 5:  // a sun
            s.polygon(star(V(50, 48), 18, 9, 12, 0));
            break;
        case 6: {  // a crescent moon
            // The crescent is finished in a shape of its own before it is added, so the cut cannot
            // remove anything already in s. The bite lies 7 units to the right and 5 up, which
            // leaves the lit side at the lower left.
            Shape moon, bite;
            moon.circle(V(50, 48), 15);
            bite.circle(V(57, 43), 13);
            moon.cut(bite);
            s.add(moon);
            break;
        }
        default: s.polygon(star(V(50, 48), 14, 6, 5, 0));
    }
}

// The frame of rings and marks is common to all spells and goes into body; the inner pattern
// depends on school, and the central sign goes into accent. School 0 is black, 1 white, 2 time,
// and any other value means both black and white.
void magicCircle(Figure& f, int school, int element, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    Shape& s = f.body;
    s.add(ring(V(50, 50), 42, 39));
    s.add(ring(V(50, 50), 31, 29.5f));
    int n = 12;
    // Twelve marks sit at radius 35, midway in the band between the inner ring at 31 and the outer
    // one at 39. Every third is a small star, which makes four stars and eight dashes, and the
    // dashes are turned to lie along the circle.
    for (int i = 0; i < n; i++) {
        float a = 2 * kPi * i / n + 0.13f;
        Vec c = V(50 + 35 * std::cos(a), 50 + 35 * std::sin(a));
        if (i % 3 == 0) s.polygon(star(c, 2.6f, 1, 4, a));
        else s.polygon(ellipsePoly(c, 2.6f, 1, a + kPi / 2, 8));
    }
    switch (school) {
        case 0: {  // black magic: a flame in a pentagram
            std::vector<Vec> st;
            for (int i = 0; i < 5; i++) {
                // The step is 144 degrees, so the points visit every second corner and joining
                // them in order draws a star. A step of 72 degrees would give a plain pentagon.
                float a = -kPi / 2 + 4 * kPi * i / 5;
                st.push_back(V(50 + 29 * std::cos(a), 50 + 29 * std::sin(a)));
            }
            for (int i = 0; i < 5; i++) s.capsule(st[i], st[(i + 1) % 5], 0.9f);
            elementSign(f.accent, element ? element : 1, r);
            break;
        }
        case 1: {  // white magic: a cross of light, or the sign of its element
            s.add(ring(V(50, 50), 26, 24.8f));
            // Light and no element at all share the cross; every other element shows its own sign
            // within the extra ring.
            if (element == 0 || element == 5) {
                f.accent.box(V(50, 50), 4, 18, 1.5f);
                f.accent.box(V(50, 46), 13, 4, 1.5f);
                f.accent.add(ring(V(50, 46), 10, 8.5f));
            } else {
                elementSign(f.accent, element, r);
            }
            break;
        }
        case 2: {  // time magic: a clock face
            for (int i = 0; i < 12; i++) {
                // Twelve hour ticks run from radius 24 in to 21. The two hands are fixed, so every
                // time spell shows the same hour, and element has no influence in this school.
                float a = 2 * kPi * i / 12;
                s.capsule(V(50 + 24 * std::cos(a), 50 + 24 * std::sin(a)),
                          V(50 + 21 * std::cos(a), 50 + 21 * std::sin(a)), 0.9f);
            }
            f.accent.capsule(V(50, 50), V(50, 32), 1.8f);
            f.accent.capsule(V(50, 50), V(62, 56), 1.8f);
            f.accent.circle(V(50, 50), 3);
            break;
        }
        default: {  // both: a six-pointed star
            // Two triangles, the second turned by 60 degrees, make the six-pointed star.
            for (int k = 0; k < 2; k++) {
                std::vector<Vec> t;
                for (int i = 0; i < 3; i++) {
                    float a = -kPi / 2 + k * kPi / 3 + 2 * kPi * i / 3;
                    t.push_back(V(50 + 29 * std::cos(a), 50 + 29 * std::sin(a)));
                }
                for (int i = 0; i < 3; i++) s.capsule(t[i], t[(i + 1) % 3], 0.9f);
            }
            if (element) elementSign(f.accent, element, r);
            else f.accent.polygon(star(V(50, 50), 12, 5, 4, r.range(0, 0.8f)));
        }
    }
}

void flask(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = true;
    // The bulb's radius decides all heights, measured up from y = 96: with 22 the bulb is centred
    // at y = 70, the neck at 42 and the lip at 32. A larger flask is therefore also a taller one.
    float big = r.range(20, 24);
    f.body.circle(V(50, 96 - big - 4), big);
    f.body.box(V(50, 96 - 2 * big - 10), 6, 10, 1);
    f.body.box(V(50, 96 - 2 * big - 20), 8, 2.8f, 1);
    Shape liquid, above;
    // The liquid is a circle 3.5 units smaller than the bulb, which leaves a rim of glass, with
    // its upper part cut away to make a level surface. The cut is done in a separate shape before
    // anything reaches accent.
    liquid.circle(V(50, 96 - big - 4), big - 3.5f);
    above.box(V(50, 96 - big - 4 - big), big, big * 0.9f);
    liquid.cut(above);
    f.accent.add(liquid);
    f.veil.polygon(ellipsePoly(V(42, 96 - big - 12), 4, 7, 0.5f));
}

void crossedSwords(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    for (int k = 0; k < 2; k++) {
        // The two passes are mirror images: dir changes the sign of every x offset, so one hilt is
        // at x = 76 with its tip at 22, and the other at 24 with its tip at 78.
        float dir = k ? 1.f : -1.f;
        Vec hilt = V(50 - dir * 26, 80), tip = V(50 + dir * 28, 12);
        Vec d = V(tip.x - hilt.x, tip.y - hilt.y);
        float l = std::sqrt(d.x * d.x + d.y * d.y);
        // u points along the blade and n across it. The blade, guard, grip and highlight are all
        // built from these two, so changing the hilt or tip moves the whole sword with its
        // proportions intact.
        Vec u = V(d.x / l, d.y / l), n = V(-u.y, u.x);
        Vec g = V(hilt.x + u.x * 12, hilt.y + u.y * 12);
        f.body.polygon({V(g.x + n.x * 3.5f, g.y + n.y * 3.5f), V(tip.x - u.x * 7 + n.x * 3, tip.y - u.y * 7 + n.y * 3),
                        tip, V(tip.x - u.x * 7 - n.x * 3, tip.y - u.y * 7 - n.y * 3),
                        V(g.x - n.x * 3.5f, g.y - n.y * 3.5f)});
        f.body.capsule(V(g.x + n.x * 10, g.y + n.y * 10), V(g.x - n.x * 10, g.y - n.y * 10), 2.2f);
        f.body.capsule(hilt, g, 2.4f);
        f.body.circle(hilt, 3.6f);
        f.accent.capsule(V(g.x + u.x * 3, g.y + u.y * 3), V(tip.x - u.x * 6, tip.y - u.y * 6), 0.8f);
    }
}

void gear(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    // Eight to eleven teeth. The loop below spaces them evenly for any count.
    int teeth = 8 + r.pick(4);
    f.body.circle(V(50, 50), 27);
    for (int i = 0; i < teeth; i++) {
        float a = 2 * kPi * i / teeth;
        Vec c = V(50 + 31 * std::cos(a), 50 + 31 * std::sin(a));
        // With four corners the ellipse becomes a diamond reaching 6 units along the radius.
        // Centred at 31, its inner corner lies at 25, inside the disc of radius 27, so every tooth
        // is attached.
        f.body.polygon(ellipsePoly(c, 6, 5, a, 4));
    }
    Shape hole;
    hole.circle(V(50, 50), 9);
    // The hole is cut once the disc and the teeth are complete. The accent ring, from 16.5 to 19,
    // lies clear of it.
    f.body.cut(hole);
    f.accent.add(ring(V(50, 50), 19, 16.5f));
}

void burst(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    // Twelve long rays with a random turn, over which a smaller star of eight rays at a fixed
    // angle is set as accent.
    f.body.polygon(star(V(50, 50), 44, 20, 12, r.range(0, 0.4f)));
    f.accent.polygon(star(V(50, 50), 24, 11, 8, 0.2f));
}

void claws(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    // Three slashes 18 units apart, thin at the top and widening to 4.5 at the bottom. The accent
    // loop below follows nearly the same curves but is shorter and thinner, so it stays within
    // them; the two sets of numbers belong together.
    for (int i = 0; i < 3; i++) {
        float x = 30 + i * 18;
        std::vector<Vec> a = bezier(V(x - 10, 12 + i * 2), V(x + 16, 40), V(x - 2, 88 - i * 2), 10);
        chain(f.body, a, 1, 4.5f);
    }
    for (int i = 0; i < 3; i++) {
        float x = 30 + i * 18;
        chain(f.accent, bezier(V(x - 8, 18 + i * 2), V(x + 13, 40), V(x - 1, 80 - i * 2), 8), 0.5f, 1.5f);
    }
}

void reticle(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    f.body.add(ring(V(50, 50), 34, 30));
    f.body.add(ring(V(50, 50), 16, 13.5f));
    f.body.box(V(50, 12), 1.8f, 12);
    f.body.box(V(50, 88), 1.8f, 12);
    f.body.box(V(12, 50), 12, 1.8f);
    f.body.box(V(88, 50), 12, 1.8f);
    f.accent.circle(V(50, 50), 4);
}

void sword(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    // Half the width of the blade, and the one thing that varies. The guard, grip and pommel fit
    // any value from 4.5 to 7.
    float w = r.range(4.5f, 7);
    f.body.polygon({V(50 - w, 70), V(50 - w, 18), V(50, 4), V(50 + w, 18), V(50 + w, 70)});
    f.body.capsule(V(30, 72), V(70, 72), 3.5f);
    f.body.circle(V(30, 72), 4.5f);
    f.body.circle(V(70, 72), 4.5f);
    f.body.capsule(V(50, 72), V(50, 90), 3.2f);
    f.body.circle(V(50, 93), 4.5f);
    f.accent.polygon({V(49, 66), V(49, 18), V(50, 10), V(51, 18), V(51, 66)});
    f.accent.polygon(star(V(50, 72), 4, 2, 4, 0));
}

void shield(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    std::vector<Vec> p = {V(16, 10), V(84, 10), V(84, 44)};
    // The right edge curves from the corner at (84, 44) down to the point at (50, 92) along a
    // quarter of a sine wave; halfway it is at x = 67 and y of about 78.
    for (int i = 1; i < 8; i++) {
        float t = float(i) / 8;
        p.push_back(V(84 - 34 * t, 44 + 48 * std::sin(t * kPi / 2)));
    }
    p.push_back(V(50, 92));
    // The left edge uses the same formula but counts down from 7 to 1, because the outline now
    // climbs from the bottom point back to the top. Counting up would make the polygon cross
    // itself.
    for (int i = 7; i >= 1; i--) {
        float t = float(i) / 8;
        p.push_back(V(16 + 34 * t, 44 + 48 * std::sin(t * kPi / 2)));
    }
    p.push_back(V(16, 44));
    f.body.polygon(p);
    if (r.chance(0.5f)) {
        f.accent.box(V(50, 44), 4, 26, 1);
        f.accent.box(V(50, 36), 20, 4, 1);
    } else {
        f.accent.polygon(star(V(50, 44), 20, 8, 5, 0));
    }
}

void amulet(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    // One half are finger rings with a cut stone, the other half pendants on a neck chain. Both
    // sides of the chain end at (50, 50), which lies within the pendant's star, whose top is at y
    // = 44.
    if (r.chance(0.5f)) {
        f.body.add(ellipseRing(V(50, 60), 26, 22, 0, 6));
        f.body.polygon({V(50, 20), V(64, 32), V(50, 46), V(36, 32)});
        f.accent.polygon({V(50, 24), V(60, 32), V(50, 42), V(40, 32)});
    } else {
        chain(f.body, bezier(V(22, 6), V(34, 46), V(50, 50), 10), 1.2f, 1.2f);
        chain(f.body, bezier(V(78, 6), V(66, 46), V(50, 50), 10), 1.2f, 1.2f);
        f.body.polygon(star(V(50, 66), 22, 14, 8, 0));
        f.accent.circle(V(50, 66), 10);
    }
}

void armour(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    f.body.polygon({V(30, 14), V(42, 10), V(50, 18), V(58, 10), V(70, 14), V(80, 30), V(72, 36), V(70, 84), V(30, 84),
                    V(28, 36), V(20, 30)});
    f.body.capsule(V(32, 86), V(68, 86), 3);
    f.accent.polygon({V(50, 26), V(58, 38), V(50, 62), V(42, 38)});
    f.accent.capsule(V(36, 70), V(64, 70), 1.2f);
}

void helmet(Figure& f, Prng& r) {
    f.emblem = true;
    f.grounded = false;
    Shape dome, slit;
    dome.ellipse(V(50, 50), 28, 30);
    dome.box(V(50, 72), 28, 12, 4);
    slit.box(V(50, 56), 18, 3, 1.5f);
    // The visor slit is cut from the helmet while it is still a separate shape, before the horns
    // or the plume are added to the body.
    dome.cut(slit);
    f.body.add(dome);
    if (r.chance(0.5f)) {
        chain(f.body, bezier(V(26, 40), V(12, 30), V(14, 10), 5), 4, 1);
        chain(f.body, bezier(V(74, 40), V(88, 30), V(86, 10), 5), 4, 1);
    } else {
        chain(f.body, bezier(V(50, 20), V(62, 6), V(80, 14), 6), 4, 1.5f);
    }
    f.accent.box(V(50, 38), 2.5f, 12, 1);
}

// The shaft is the same for both weapons; axe chooses between a broad blade and a spearhead with a
// crosspiece. The blade or head overlaps the upper end of the shaft at (74, 14).
void polearm(Figure& f, bool axe) {
    f.emblem = true;
    f.grounded = false;
    f.body.capsule(V(22, 92), V(74, 14), 2.6f);
    if (axe) {
        std::vector<Vec> blade = {V(66, 20), V(82, 4), V(96, 22), V(88, 42), V(70, 34)};
        f.body.polygon(blade);
        f.accent.polygon({V(84, 8), V(94, 22), V(87, 38)});
    } else {
        std::vector<Vec> head = {V(86, -4), V(80, 20), V(72, 18), V(70, 12)};
        f.body.polygon(head);
        f.body.capsule(V(64, 18), V(76, 30), 2.2f);
        f.accent.polygon({V(84, 0), V(79, 16), V(75, 15)});
    }
}

void bowEmblem(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    // The bow's ends match those of the string in the next statement. The control point is at x =
    // 82, but the wood bulges only to x = 56, so the arrow's head at 84 stands well clear of it.
    chain(f.body, bezier(V(30, 6), V(82, 50), V(30, 94), 14), 3.2f, 3.2f);
    f.body.capsule(V(30, 6), V(30, 94), 0.8f);
    f.body.capsule(V(14, 50), V(80, 50), 1.4f);
    f.body.polygon({V(84, 50), V(76, 45), V(76, 55)});
    f.body.polygon({V(14, 50), V(8, 44), V(18, 47)});
    f.body.polygon({V(14, 50), V(8, 56), V(18, 53)});
    f.accent.polygon({V(84, 50), V(78, 47), V(78, 53)});
}

void staff(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    f.body.capsule(V(36, 94), V(58, 22), 2.6f);
    f.body.add(ring(V(62, 16), 13, 10));
    f.accent.circle(V(62, 16), 7);
    f.accent.polygon(star(V(62, 16), 5, 2, 4, 0.4f));
}

void curvedBlade(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    std::vector<Vec> back = bezier(V(34, 70), V(40, 30), V(72, 6), 10);
    std::vector<Vec> edge = bezier(V(72, 6), V(46, 36), V(42, 70), 10);
    std::vector<Vec> blade = back;
    // The cutting edge begins at the tip where the back ended, so its first point is skipped to
    // avoid having (72, 6) twice in a row in the outline.
    blade.insert(blade.end(), edge.begin() + 1, edge.end());
    f.body.polygon(blade);
    f.body.capsule(V(26, 72), V(50, 70), 3);
    f.body.capsule(V(38, 72), V(32, 94), 3);
    chain(f.accent, bezier(V(44, 62), V(48, 32), V(70, 9), 8), 0.7f, 0.5f);
}

void banner(Figure& f) {
    f.emblem = true;
    f.body.capsule(V(28, 8), V(28, 94), 2.2f);
    f.body.circle(V(28, 6), 4);
    f.body.polygon({V(30, 14), V(82, 14), V(74, 34), V(82, 54), V(30, 54)});
    f.accent.polygon(star(V(52, 34), 12, 5, 5, 0));
}

void landscape(Figure& f, Prng& r) {
    f.emblem = false;
    Shape& s = f.body;
    std::vector<Vec> m = {V(-2, 96), V(-2, 70)};
    // Odd points are peaks, 14 to 26 units up, and even ones valleys, 0 to 8 up, so a peak always
    // stands above its neighbours. The outer points at -2 and 104 put the side edges of the
    // mountain outside the picture.
    for (int i = 0; i <= 8; i++) m.push_back(V(i * 13.f, 66 - ((i % 2) ? r.range(14, 26) : r.range(0, 8))));
    m.push_back(V(104, 96));
    s.polygon(m);
    // A crystal spire on the heights.
    f.accent.polygon({V(50, 8), V(58, 24), V(56, 62), V(44, 62), V(42, 24)});
    f.accent.polygon({V(36, 40), V(41, 48), V(40, 64), V(33, 64), V(31, 48)});
    f.accent.polygon({V(64, 36), V(69, 46), V(68, 64), V(61, 64), V(60, 46)});
}

void monolith(Figure& f, Prng& r) {
    Shape& s = f.body;
    s.polygon({V(36, 94), V(38, 26), V(50, 12), V(62, 26), V(64, 94)});
    s.box(V(50, 94), 24, 3, 1);
    // Four runes down the stone at y = 34, 47, 60 and 73, each with its own size and turned 0.3
    // radians further than the last.
    for (int i = 0; i < 4; i++) {
        float y = 34 + i * 13;
        f.accent.polygon(star(V(50, y), 4 + r.range(0, 1.5f), 1.6f, 4, 0.3f * i));
    }
}

void trapSigil(Figure& f) {
    f.emblem = true;
    f.grounded = false;
    std::vector<Vec> t;
    for (int i = 0; i < 3; i++) {
        // The first corner points straight up and the others follow at 120 degrees, round a centre
        // at y = 56, which sets the triangle low enough for its top to stay in the picture at y =
        // 14.
        float a = -kPi / 2 + 2 * kPi * i / 3;
        t.push_back(V(50 + 42 * std::cos(a), 56 + 42 * std::sin(a)));
    }
    for (int i = 0; i < 3; i++) f.body.capsule(t[i], t[(i + 1) % 3], 2.4f);
    Shape eye, pupil;
    eye.polygon({V(26, 58), V(38, 48), V(50, 45), V(62, 48), V(74, 58), V(62, 68), V(50, 71), V(38, 68)});
    f.body.add(eye);
    f.accent.circle(V(50, 58), 8);
    pupil.circle(V(50, 58), 3.5f);
    // Cutting the pupil out of the iris leaves an accent ring from 3.5 to 8, through which the eye
    // in body can show.
    f.accent.cut(pupil);
}

}  // namespace

// Picks the drawing for a card in two steps: kind first, then the details within that kind. Any
// kind without a case of its own becomes an orb. Values out of range are replaced by a random
// choice, so some figure always comes back.
Figure figureFor(const CardRow& c) {
    Figure f;
    int element = 0, second = 0;
    cardElements(c, element, second);
    // 7 is the colour of a player card and has no sign; the spell emblems know just 1 to 6 and
    // take 0 as none.
    if (element > 6) element = 0;
    // The seed uses both numbers, so two cards sharing a picture number would still look
    // different. The casts come before the products to keep them in 64 bits. Card 1 with picture
    // 90 gives 712710 + 104729 + 17 = 817456.
    Prng r(uint64_t(c.picture) * 7919 + uint64_t(c.no) * 104729 + 17);
    auto human = [&](bool crown) {
        HumanOpts o;
        // Type 9 makes the figure female and type 8 prevents it; without either the chance is 30
        // percent. When a type decides, no random number is drawn.
        o.female = hasType(c, 9) || (!hasType(c, 8) && r.chance(0.3f));
        static const Role roles[] = {Role::Warrior, Role::Mage, Role::Archer, Role::Knight,
                                     Role::Rogue,   Role::Monk, Role::Lancer, Role::Berserker};
        // The role is drawn even if a type or a name word replaces it below, which keeps the later
        // draws in step whether or not that happens.
        o.role = roles[r.pick(8)];
        if (hasType(c, 21)) o.role = Role::Mage;
        // What the name says of the fighter wins.
        static const std::pair<const char*, Role> words[] = {
            {"弓", Role::Archer},    {"狩", Role::Archer},      {"射", Role::Archer},    {"槍", Role::Lancer},
            {"斧", Role::Berserker}, {"狂戦", Role::Berserker}, {"蛮", Role::Berserker}, {"魔導", Role::Mage},
            {"魔女", Role::Mage},    {"魔法", Role::Mage},      {"術", Role::Mage},      {"賢", Role::Mage},
            {"学者", Role::Mage},    {"召喚", Role::Mage},      {"巫", Role::Mage},      {"詠", Role::Mage},
            {"騎士", Role::Knight},  {"守", Role::Knight},      {"盾", Role::Knight},    {"盗", Role::Rogue},
            {"忍", Role::Rogue},     {"暗殺", Role::Rogue},     {"拳", Role::Monk},      {"僧", Role::Monk},
            {"武闘", Role::Monk},    {"格闘", Role::Monk},      {"剣", Role::Warrior},   {"侍", Role::Warrior},
            {"戦士", Role::Warrior}};
        size_t best = std::string::npos;
        for (auto [w, role] : words) {
            size_t at = c.name.find(w);
            // The match furthest into the name wins: in 「盾の戦士」 the shield is at byte 0 and the
            // warrior at byte 6, so the result is Warrior. The colour search in fallbackElement
            // takes the earliest word instead, so one name can give both an element and a trade.
            if (at != std::string::npos && (best == std::string::npos || at > best)) {
                best = at;  // the last word names the trade: 「炎の剣士」, 「盾の戦士」
                o.role = role;
            }
        }
        if (o.female) {
            // This comes to a ponytail in 40 percent of cases, a wide hat in 12 (a fifth of the
            // rest) and plain hair in 48.
            o.head = r.chance(0.4f) ? 3 : (r.chance(0.2f) ? 4 : 0);
        } else if (o.role == Role::Warrior || o.role == Role::Berserker) {
            o.head = r.chance(0.5f) ? 2 : 1;
        } else if (o.role == Role::Lancer || o.role == Role::Rogue) {
            o.head = r.chance(0.5f) ? 1 : (r.chance(0.3f) ? 4 : 0);
        } else if (o.role == Role::Monk) {
            o.head = r.chance(0.5f) ? 1 : 0;
        }
        // These roles already draw a hat, a hood or a plume, so the wide hat is taken off again.
        // The next two lines do the same for knights, who may keep a ponytail, and for crowned
        // figures, who keep nothing.
        if (o.head == 4 && (o.role == Role::Mage || o.role == Role::Archer || o.role == Role::Knight)) o.head = 0;
        if (o.role == Role::Knight && o.head != 3) o.head = 0;
        if (crown) o.head = 0;
        // A crowned figure always has a cape and draws no number for it.
        o.cape = crown || r.chance(0.35f);
        o.crown = crown;
        o.build = r.range(0.92f, 1.12f);
        humanoid(f, o, r);
    };
    switch (c.kind) {
        // The tests run from the rarest forms to the plain human. A player card skips the machine
        // and summoned forms even if it has their types, and the human it falls back to wears the
        // crown.
        case 0:
        case 9: {
            if (hasType(c, 19) && c.kind == 0) machine(f, r);
            else if (hasType(c, 14)) demon(f, r);
            else if (hasType(c, 20)) fairy(f, r);
            else if (hasType(c, 10) && c.kind == 0) summoned(f, r);
            else human(c.kind == 9);
            break;
        }
        case 1: {
            auto has = [&](const char* w) { return c.name.find(w) != std::string::npos; };
            // Type 7 gives a type 13 dragon its wings for certain; without it the chance is 30
            // percent. Taken alone, it counts only near the end of the chain.
            bool flies = hasType(c, 7);
            // Names that tell the creature come first.
            if (has("蟹")) crab(f, r);
            else if (has("蜘蛛")) spider(f, r);
            else if (has("蠍")) scorpion(f, r);
            else if (has("樹") || has("大木") || has("トレント")) tree(f, r);
            else if (has("スライム")) slime(f, r);
            else if (hasType(c, 24)) dragon(f, r, true, true);
            else if (hasType(c, 13)) dragon(f, r, false, flies || r.chance(0.3f));
            else if (hasType(c, 22)) runner(f, r);
            else if (hasType(c, 16)) bird(f, r);
            else if (hasType(c, 15)) fish(f, r);
            else if (hasType(c, 17)) insect(f, r);
            else if (hasType(c, 18)) plant(f, r);
            else if (hasType(c, 19)) machine(f, r);
            else if (hasType(c, 12)) ghost(f, r);
            else if (hasType(c, 14)) demon(f, r);
            else if (hasType(c, 26)) golem(f, r);
            else if (hasType(c, 27)) frog(f, r);
            else if (hasType(c, 20)) fairy(f, r);
            else if (hasType(c, 10)) summoned(f, r);
            else if (hasType(c, 21)) orb(f, r);
            else if (hasType(c, 23)) goblin(f, r);
            else if (hasType(c, 25)) critter(f, r);
            else if (hasType(c, 28)) serpent(f, r);
            else if (hasType(c, 11)) beast(f, r, r.chance(0.4f));
            else if (hasType(c, 7)) {
                // A flying monster of no other listed type is a bird or a winged dragon with even
                // odds.
                if (r.chance(0.5f)) bird(f, r);
                else dragon(f, r, false, true);
            } else if (hasType(c, 8) || hasType(c, 9)) human(false);
            else {
                // Nothing in the name or the types told the creature, so one of five general forms
                // is drawn; the beast always has horns here.
                switch (r.pick(5)) {
                    case 0: beast(f, r, true); break;
                    case 1: slime(f, r); break;
                    case 2: golem(f, r); break;
                    case 3: serpent(f, r); break;
                    default: insect(f, r);
                }
            }
            break;
        }
        case 2: {
            int st = c.subtype;
            if (st < 0) {
                // Without a subtype, tell items from spells by the name.
                bool item = c.name.find("薬") != std::string::npos || c.name.find("ポーション") != std::string::npos ||
                            c.name.find("エーテル") != std::string::npos || c.name.find("水") != std::string::npos;
                // An item becomes subtype 0, the flask. Anything else gets a random subtype from 1
                // to 13, which covers the spells and leaves out the weapon and tool emblems. The
                // card itself is not changed, so its colour still comes from its own fields.
                st = item ? 0 : 1 + r.pick(13);
            }
            // Subtypes 0, 20 and 21 give the flask, while 22 goes on to the gear. Values above 22
            // match none of the tests and reach the last branch.
            if (st == 0 || (st >= 20 && st <= 22 && st != 22)) flask(f, r);
            else if (st >= 1 && st <= 4) magicCircle(f, 0, element, r);
            else if (st >= 5 && st <= 8) magicCircle(f, 1, element, r);
            else if (st == 9) magicCircle(f, 3, element, r);
            else if (st >= 10 && st <= 13) magicCircle(f, 2, element, r);
            else if (st == 14 || st == 15) crossedSwords(f);
            else if (st == 16) burst(f, r);
            else if (st == 17 || st == 22) gear(f, r);
            else if (st == 18) reticle(f);
            else if (st == 19) claws(f);
            else magicCircle(f, 3, element, r);
            break;
        }
        case 3: {
            // Without a valid slot one of the four is drawn, and the name is then compared only
            // with the words of that slot.
            int slot = c.slot >= 1 && c.slot <= 4 ? c.slot : 1 + r.pick(4);
            auto has = [&](const char* w) { return c.name.find(w) != std::string::npos; };
            if (slot == 1) {
                if (has("弓")) bowEmblem(f);
                else if (has("槍") || has("ランス")) polearm(f, false);
                else if (has("斧") || has("アックス")) polearm(f, true);
                else if (has("杖") || has("棍") || has("ロッド") || has("ワンド")) staff(f);
                else if (has("刀")) curvedBlade(f);
                else sword(f, r);
            } else if (slot == 2) {
                // This slot covers everything worn or carried for protection. Words for headgear
                // are tried first, then those for body armour, and whatever names neither becomes
                // a shield.
                if (has("兜") || has("帽") || has("ヘルム") || has("冠")) helmet(f, r);
                else if (has("鎧") || has("ローブ") || has("服") || has("衣") || has("アーマー")) armour(f);
                else shield(f, r);
            } else if (slot == 3) {
                amulet(f, r);
            } else {
                banner(f);
            }
            break;
        }
        case 4: {
            // For set cards readCards keeps the set kind in slot, so 1 to 3 choose the scene, the
            // stone or the trap; any other value is replaced by a random one.
            int k = c.slot >= 1 && c.slot <= 3 ? c.slot : 1 + r.pick(3);
            if (k == 1) landscape(f, r);
            else if (k == 2) monolith(f, r);
            else trapSigil(f);
            break;
        }
        default: orb(f, r);
    }
    // Creatures face either way.
    if (!f.emblem && (c.kind == 1) && r.chance(0.5f)) {
        // Body, accent, veil and eyes must be flipped together about x = 50, or the parts would
        // come apart: a beast's eye at x = 83 goes to 17 along with its head. The draw for this is
        // the last one, so it does not affect the shape.
        f.body = f.body.mirrored(50);
        f.accent = f.accent.mirrored(50);
        f.veil = f.veil.mirrored(50);
        for (Vec& e : f.eyes) e.x = 100 - e.x;
    }
    return f;
}

}  // namespace media
