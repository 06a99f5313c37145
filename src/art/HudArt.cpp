/*
 * Paints the gauge images, each on a canvas of its own, from back to front, so the order of the
 * Draw calls decides what covers what. The dial face and needle are separate images that share one
 * centre and one angle convention, which lets the needle turn over the face and meet its ticks.
 * The hull bar is split in the same way, into a frame and a fill of the slot's size.
 */
#include "art/HudArt.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Motifs.h"

namespace art {

using engine::Image;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCx = 64, kCy = 64;

/// Point at `r` from the centre, `deg` degrees counter-clockwise from straight up.
Vec2 Polar(float deg, float r) {
    // Both terms are subtracted because screen y grows downwards and positive angles go left: 0
    // degrees gives (64, 64 - r) and 90 gives (64 - r, 64). A negative r lands on the opposite
    // side of the centre.
    const float a = deg * kPi / 180.f;
    return {kCx - std::sin(a) * r, kCy - std::cos(a) * r};
}

/// Degrees counter-clockwise from up of the point (x, y).
float AngleOf(float x, float y) { return std::atan2(-(x - kCx), -(y - kCy)) * 180.f / kPi; }

/// A letter made of bars: E or F, centred on (x, y).
void Letter(Canvas& c, char ch, float x, float y, Color col) {
    // These are half sizes, so the letter is 14 high and 10 wide with bars 3.2 thick. The middle
    // bar starts at the same left edge but ends 1.6 short on the right.
    const float h = 7, w = 5, t = 1.6f;
    Sdf s = sdf::Box(x - w + t, y, t, h, 0);
    s = sdf::Union(s, sdf::Box(x, y - h + t, w, t, 0));
    s = sdf::Union(s, sdf::Box(x - 0.8f, y, w - 0.8f, t, 0));
    if (ch == 'E') s = sdf::Union(s, sdf::Box(x, y + h - t, w, t, 0));
    c.Draw(s, Solid(col));
}

}  // namespace

Image DrawDialFace(bool cargo) {
    Image img(128, 128);
    Canvas c(img);
    // Bezel and face.
    c.Draw(sdf::Circle(kCx, kCy + 2, 61), Solid(Hex(0x000000, 0.35f)));
    c.Draw(sdf::Circle(kCx, kCy, 61), Styled(Hex(0x9AA2B4), 3, 125, 2, 5));
    Paint face;
    face.shader = [](float, float y, float) {
        return Mix(Hex(0x2C3350), Hex(0x151A2C), (y - 10) / 110);
    };
    face.outline = Hex(0x0E1120);
    face.outlineWidth = 1.5f;
    c.Draw(sdf::Circle(kCx, kCy, 52), face);
    // Coloured band along the arc: the fuel dial warns at empty, the cargo dial at full.
    const Color low = cargo ? Hex(0x49D66B) : Hex(0xE0383A);
    const Color high = cargo ? Hex(0xE0383A) : Hex(0x49D66B);
    Sdf band = [](float x, float y) {
        const float a = AngleOf(x, y);
        // Negative within 4 px of radius 44, so the band covers radii 40 to 48. The factor 0.75
        // below is roughly the pixels per degree at that radius (44 * pi / 180 = 0.77), which
        // makes the angular limit comparable with this one.
        const float radial = std::abs(std::hypot(x - kCx, y - kCy) - 44) - 4;
        return std::max(radial, (std::abs(a) - 75) * 0.75f);
    };
    Paint bp;
    bp.shader = [=](float x, float y, float) {
        // At 37.5 degrees left of up, t is 0.25, so the colour is half way from low to yellow;
        // straight up is pure yellow.
        const float t = (75 - AngleOf(x, y)) / 150;  // 0 at the low end, 1 at the high end
        return t < 0.5f ? Mix(low, Hex(0xFFD23A), t * 2) : Mix(Hex(0xFFD23A), high, (t - 0.5f) * 2);
    };
    c.Draw(band, bp);
    // Eleven ticks 15 degrees apart run from the low end to the high end. Those at 75, 0 and -75
    // degrees are longer and thicker, and all stop beside the band's inner edge.
    for (int i = 0; i <= 10; ++i) {
        const float deg = 75 - i * 15.f;
        const bool major = i % 5 == 0;
        c.Draw(sdf::Capsule(Polar(deg, major ? 32 : 35), Polar(deg, 39), major ? 1.6f : 1.f),
               Solid(Hex(0xE8ECF5)));
    }
    if (cargo) {
        // Empty and full marks, and a crate in the middle.
        const Vec2 e = Polar(62, 26), f = Polar(-62, 26);
        c.Draw(sdf::Ring(e.x, e.y, 4, 1.6f), Solid(Hex(0xE8ECF5)));
        c.Draw(sdf::Circle(f.x, f.y, 4.5f), Solid(Hex(0xE8ECF5)));
        c.Draw(sdf::Box(kCx, 90, 12, 9, 1.5f), Styled(Hex(0xC9995A), 81, 99, 1.8f, 2));
        c.Draw(sdf::Box(kCx, 90, 12, 1.5f, 0), Solid(Hex(0x7A4A2A)));
        c.Draw(sdf::Box(kCx, 90, 1.5f, 9, 0), Solid(Hex(0x7A4A2A)));
    } else {
        const Vec2 e = Polar(60, 24), f = Polar(-60, 24);
        Letter(c, 'E', e.x, e.y, Hex(0xFF8A8A));
        Letter(c, 'F', f.x, f.y, Hex(0xA8F0B8));
        DrawGlyph(c, Glyph::Drop, kCx, 90, 22, Hex(0xFFB02E));
    }
    // Glass reflection.
    c.Draw(sdf::Intersect(sdf::Circle(kCx, kCy, 51), sdf::Circle(kCx - 22, kCy - 30, 40)),
           Solid(Hex(0xFFFFFF, 0.06f)));
    return img;
}

Image DrawDialNeedle(bool cargo) {
    Image img(128, 128);
    Canvas c(img);
    // With rotation 0 at 76 degrees, the cargo needle needs -1 to reach the empty tick and -151 to
    // reach the full one; the fuel needle needs +150 to go from full to empty.
    const float deg = cargo ? 76.f : -75.f;
    const Vec2 tip = Polar(deg, 46), back = Polar(deg, -9);
    const Vec2 side1 = Polar(deg + 90, 3.5f), side2 = Polar(deg - 90, 3.5f);
    // Sideways offsets from the centre, used again at the tail at 0.6 of their length. The polygon
    // lists its points in order round the outline; swapping two would make the edges cross.
    const Vec2 s1{side1.x - kCx, side1.y - kCy}, s2{side2.x - kCx, side2.y - kCy};
    Sdf needle = sdf::Polygon({tip,
                               {kCx + s1.x, kCy + s1.y},
                               {back.x + s1.x * 0.6f, back.y + s1.y * 0.6f},
                               {back.x + s2.x * 0.6f, back.y + s2.y * 0.6f},
                               {kCx + s2.x, kCy + s2.y}});
    c.Shadow(sdf::Translate(needle, 1.5f, 2.5f), 0.4f, 2);
    c.Draw(needle, Solid(Hex(0xFF4A3A), Hex(0x5A1010), 1.5f));
    c.Draw(sdf::Circle(kCx, kCy, 8), Styled(Hex(0xC9CDD8), kCy - 8, kCy + 8, 1.5f, 3));
    c.Draw(sdf::Circle(kCx, kCy, 2.5f), Solid(Hex(0x3A3D4A)));
    return img;
}

Image DrawHullFrame() {
    Image img(208, 32);
    Canvas c(img);
    c.Draw(sdf::Box(104, 16, 102, 14, 8), Styled(Hex(0x9AA2B4), 2, 30, 2, 3));
    // The dark well covers 7..201 by 7..25, one pixel more on each side than the slot.
    c.Draw(sdf::Box(104, 16, 97, 9, 5), Solid(Hex(0x151A2C), Hex(0x0E1120), 1.5f));
    return img;
}

Image DrawHullFill() {
    Image img(192, 16);
    Canvas c(img);
    Paint p;
    p.shader = [](float x, float y, float) {
        Color col = Mix(Hex(0x8CF07A), Hex(0x2E9E4A), y / 16);
        // Darkens a thin line every 16 px, which splits the bar into 12 segments; x > 2 leaves out
        // the line at the left edge.
        if (std::fmod(x, 16.f) < 1.2f && x > 2) col = Shade(col, -0.3f);
        return col;
    };
    c.Draw(sdf::Box(96, 8, 96, 8, 4), p);
    c.Draw(sdf::Box(96, 4.5f, 92, 2, 2), Solid(Hex(0xFFFFFF, 0.35f)));
    return img;
}

Image DrawHeatLayer(int i) {
    static constexpr std::uint32_t kHeat[] = {0xFFE066, 0xFFC24A, 0xFFA03A, 0xFF7A2E,
                                              0xFF5626, 0xEE3322, 0xC81A2A};
    // Guards the table lookup below; an index outside 0..6 yields an empty image.
    if (i < 0 || i > 6) return Image{};
    Image img(40, 14);
    Canvas c(img);
    const Color col = Hex(kHeat[i]);
    c.Draw(sdf::Box(20, 7, 18.5f, 5.5f, 3), Styled(col, 1, 13, 1.5f, 2));
    c.Draw(sdf::Box(20, 4.5f, 15, 1.2f, 1), Solid(Hex(0xFFFFFF, 0.4f)));
    return img;
}

Image DrawWarning(bool radiation) {
    Image img(96, 96);
    Canvas c(img);
    if (radiation) {
        motif::GlowSpot(c, 48, 48, 48, Hex(0xB4FF6A), 0.6f);
        c.Draw(sdf::Circle(48, 48, 38), Styled(Hex(0xFFD23A), 10, 86, 3, 4));
        c.Draw(sdf::Ring(48, 48, 33, 3), Solid(Hex(0x2A2A30)));
        DrawGlyph(c, Glyph::Radiation, 48, 48, 52, Hex(0x2A2A30), false);
    } else {
        motif::GlowSpot(c, 48, 52, 48, Hex(0xFF4A4A), 0.6f);
        Sdf tri = sdf::Polygon({{48, 12}, {86, 80}, {10, 80}});
        // Taking 4 off the distance grows the triangle by 4 px and rounds its corners, so it spans
        // y 8 to 84 instead of 12 to 80.
        Sdf rounded = [tri](float x, float y) { return tri(x, y) - 4; };
        c.Draw(rounded, Styled(Hex(0xE0383A), 8, 84, 3, 4));
        c.Draw(sdf::Capsule({48, 34}, {48, 56}, 4.5f), Solid(Hex(0xFFFFFF)));
        c.Draw(sdf::Circle(48, 68, 4.5f), Solid(Hex(0xFFFFFF)));
    }
    return img;
}

}  // namespace art
