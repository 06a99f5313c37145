/*
 * Turns a symbol id into one signed-distance shape, negative inside and positive outside, and
 * paints it in a single colour. The switch builds the shape from simple parts placed as fractions
 * of the size s around (cx, cy), so symbols scale freely. Control then reaches one shared block
 * that sets the outline and makes the only Draw call. Inner detail therefore has to be cut out of
 * the shape, since nothing is painted over it.
 */
#include "art/Glyphs.h"

#include <cmath>
#include <vector>

namespace art {

using engine::Vec2;

namespace {
constexpr float kPi = 3.14159265f;

/// An arc band of radius r, thickness t, between angles a0 and a1 (radians, 0 = right,
/// clockwise on screen), with round ends.
Sdf Arc(float cx, float cy, float r, float t, float a0, float a1) {
    // The closure copies its parameters because it outlives this call. It needs a0 < a1: a
    // negative half would leave no pixel within the band.
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        float a = std::atan2(dy, dx);
        const float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
        // Wrapping into -pi..pi makes the sign tell which end is nearer. With mid = -pi/2, a pixel
        // straight left can have a = pi, so rel starts at 1.5 pi and wraps to -0.5 pi, which picks
        // the a0 end; unwrapped it would pick the far one.
        float rel = a - mid;
        while (rel > kPi) rel -= 2 * kPi;
        while (rel < -kPi) rel += 2 * kPi;
        if (std::abs(rel) <= half) return std::abs(std::hypot(dx, dy) - r) - t * 0.5f;
        // Beyond the span the nearest part of the band is one of its ends, so the distance is
        // taken to a disc of diameter t there.
        const float e = rel > 0 ? mid + half : mid - half;
        const float ex = cx + std::cos(e) * r, ey = cy + std::sin(e) * r;
        return std::hypot(x - ex, y - ey) - t * 0.5f;
    };
}

// Builds an arrow pointing up, then turns it about (cx, cy); a positive angle turns clockwise on
// screen, so pi / 2 points right. Tip and foot both lie 0.42 s from the centre, which keeps the
// arrow centred at each quarter turn.
Sdf Arrow(float cx, float cy, float s, float angle) {
    // Pointing up, then turned.
    Sdf head = sdf::Polygon(
        {{cx, cy - s * 0.42f}, {cx + s * 0.36f, cy + s * 0.02f}, {cx - s * 0.36f, cy + s * 0.02f}});
    Sdf shaft = sdf::Box(cx, cy + s * 0.18f, s * 0.13f, s * 0.24f, s * 0.04f);
    return sdf::Rotate(sdf::Union(head, shaft), cx, cy, angle);
}
}  // namespace

// The switch has a case for each Glyph value and no default, so a new value needs its own case or
// the shape reaches Draw unset.
void DrawGlyph(Canvas& c, Glyph g, float cx, float cy, float s, Color color, bool outline) {
    Sdf shape;
    switch (g) {
        case Glyph::Sonar: {
            Sdf dot = sdf::Circle(cx, cy + s * 0.25f, s * 0.09f);
            Sdf a1 = Arc(cx, cy + s * 0.25f, s * 0.22f, s * 0.08f, -kPi * 0.8f, -kPi * 0.2f);
            Sdf a2 = Arc(cx, cy + s * 0.25f, s * 0.38f, s * 0.08f, -kPi * 0.8f, -kPi * 0.2f);
            Sdf a3 = Arc(cx, cy + s * 0.25f, s * 0.54f, s * 0.08f, -kPi * 0.78f, -kPi * 0.22f);
            shape = sdf::Union(sdf::Union(dot, a1), sdf::Union(a2, a3));
            break;
        }
        case Glyph::Laser: {
            // An emitter at the lower left firing a thick beam into a burst at the upper right.
            const float k = 0.7071f;
            // Gun and fins are laid out level, left of the centre, then turned by the same -45
            // degrees about it. The gun ends 0.3 - 0.16 = 0.14 s from the centre, exactly where
            // the beam starts.
            Sdf gun = sdf::Rotate(sdf::Box(cx - s * 0.3f, cy, s * 0.16f, s * 0.12f, s * 0.04f), cx,
                                  cy, -kPi / 4);
            Sdf fins = sdf::Rotate(sdf::Box(cx - s * 0.42f, cy, s * 0.05f, s * 0.2f, s * 0.02f), cx,
                                   cy, -kPi / 4);
            Sdf beam = sdf::Capsule({cx - s * 0.14f * k, cy + s * 0.14f * k},
                                    {cx + s * 0.25f * k, cy - s * 0.25f * k}, s * 0.075f);
            const float bx = cx + s * 0.3f * k, by = cy - s * 0.3f * k;
            std::vector<Vec2> star;
            for (int i = 0; i < 16; ++i) {
                const float a = i * kPi / 8;
                // Sixteen points, 22.5 degrees apart, alternate between two radii and so form
                // eight rays.
                const float r = (i % 2 == 0) ? s * 0.28f : s * 0.11f;
                star.push_back({bx + std::cos(a) * r, by + std::sin(a) * r});
            }
            shape = sdf::Union(sdf::Union(gun, fins), sdf::Union(beam, sdf::Polygon(star)));
            break;
        }
        case Glyph::Upgrade: {
            Sdf a = Arrow(cx, cy - s * 0.08f, s * 0.8f, 0);
            Sdf bar1 = sdf::Box(cx, cy + s * 0.32f, s * 0.26f, s * 0.05f, s * 0.03f);
            shape = sdf::Union(a, bar1);
            break;
        }
        case Glyph::Maze: {
            const float w = s * 0.07f, h = s * 0.4f;
            Sdf m = sdf::Subtract(sdf::Box(cx, cy, h, h, s * 0.04f),
                                  sdf::Box(cx, cy, h - 2 * w, h - 2 * w, 0));
            // The openings are centred on the middle of a wall 2 w thick and reach 1.2 w to each
            // side, so they cut right through it.
            m = sdf::Subtract(
                m, sdf::Box(cx - h + w, cy - h * 0.55f, w * 1.2f, w * 1.3f, 0));  // entrance
            m = sdf::Subtract(m,
                              sdf::Box(cx + h - w, cy + h * 0.55f, w * 1.2f, w * 1.3f, 0));  // exit
            m = sdf::Union(m, sdf::Box(cx - h * 0.25f, cy - h * 0.22f, w * 0.5f, h * 0.55f, 0));
            m = sdf::Union(m, sdf::Box(cx + h * 0.25f, cy + h * 0.22f, w * 0.5f, h * 0.55f, 0));
            m = sdf::Union(m, sdf::Box(cx + h * 0.05f, cy - h * 0.2f, h * 0.3f, w * 0.5f, 0));
            shape = m;
            break;
        }
        case Glyph::Bolt:
            shape = sdf::Polygon({{cx + s * 0.08f, cy - s * 0.46f},
                                  {cx - s * 0.26f, cy + s * 0.06f},
                                  {cx - s * 0.02f, cy + s * 0.06f},
                                  {cx - s * 0.1f, cy + s * 0.46f},
                                  {cx + s * 0.26f, cy - s * 0.08f},
                                  {cx + s * 0.02f, cy - s * 0.08f}});
            break;
        case Glyph::Pause:
            shape = sdf::Union(sdf::Box(cx - s * 0.15f, cy, s * 0.09f, s * 0.3f, s * 0.03f),
                               sdf::Box(cx + s * 0.15f, cy, s * 0.09f, s * 0.3f, s * 0.03f));
            break;
        case Glyph::Close:
            shape = sdf::Union(sdf::Capsule({cx - s * 0.25f, cy - s * 0.25f},
                                            {cx + s * 0.25f, cy + s * 0.25f}, s * 0.08f),
                               sdf::Capsule({cx + s * 0.25f, cy - s * 0.25f},
                                            {cx - s * 0.25f, cy + s * 0.25f}, s * 0.08f));
            break;
        case Glyph::Check:  // a short stroke down to the corner, a long one up
            shape = sdf::Union(sdf::Capsule({cx - s * 0.28f, cy + s * 0.02f},
                                            {cx - s * 0.08f, cy + s * 0.22f}, s * 0.08f),
                               sdf::Capsule({cx - s * 0.08f, cy + s * 0.22f},
                                            {cx + s * 0.30f, cy - s * 0.24f}, s * 0.08f));
            break;
        case Glyph::ZoomIn:
        case Glyph::ZoomOut: {
            const float lx = cx - s * 0.08f, ly = cy - s * 0.08f;
            Sdf lens = sdf::Union(sdf::Ring(lx, ly, s * 0.24f, s * 0.08f),
                                  sdf::Capsule({lx + s * 0.2f, ly + s * 0.2f},
                                               {cx + s * 0.36f, cy + s * 0.36f}, s * 0.07f));
            Sdf sign = sdf::Box(lx, ly, s * 0.13f, s * 0.04f, s * 0.02f);
            if (g == Glyph::ZoomIn)
                sign = sdf::Union(sign, sdf::Box(lx, ly, s * 0.04f, s * 0.13f, s * 0.02f));
            shape = sdf::Union(lens, sign);
            break;
        }
        case Glyph::Map: {
            // Three panels folded in a zig-zag, with a route across them.
            Sdf panels = sdf::Polygon({{cx - s * 0.38f, cy - s * 0.26f},
                                       {cx - s * 0.13f, cy - s * 0.34f},
                                       {cx + s * 0.13f, cy - s * 0.26f},
                                       {cx + s * 0.38f, cy - s * 0.34f},
                                       {cx + s * 0.38f, cy + s * 0.26f},
                                       {cx + s * 0.13f, cy + s * 0.34f},
                                       {cx - s * 0.13f, cy + s * 0.26f},
                                       {cx - s * 0.38f, cy + s * 0.34f}});
            // The left edge of the middle panel starts at -0.34 s but its cut only at -0.3 s,
            // which leaves a strip joining the panels; the right fold leaves one at the bottom.
            Sdf folds = sdf::Union(sdf::Box(cx - s * 0.13f, cy, s * 0.025f, s * 0.3f, 0),
                                   sdf::Box(cx + s * 0.13f, cy, s * 0.025f, s * 0.3f, 0));
            Sdf pin = sdf::Circle(cx + s * 0.22f, cy - s * 0.08f, s * 0.07f);
            shape = sdf::Subtract(panels, sdf::Union(folds, pin));
            break;
        }
        case Glyph::Items: {
            Sdf crate = sdf::Box(cx, cy + s * 0.04f, s * 0.34f, s * 0.28f, s * 0.04f);
            // Both grooves are slightly longer than the crate, 0.36 s against 0.34 s and 0.3 s
            // against 0.28 s, so they run out through its edges.
            Sdf lid = sdf::Box(cx, cy - s * 0.12f, s * 0.36f, s * 0.025f, 0);
            Sdf band = sdf::Box(cx, cy + s * 0.04f, s * 0.05f, s * 0.3f, 0);
            shape = sdf::Subtract(crate, sdf::Union(lid, band));
            break;
        }
        case Glyph::ArrowUp:
            shape = Arrow(cx, cy, s, 0);
            break;
        case Glyph::ArrowRight:
            shape = Arrow(cx, cy, s, kPi / 2);
            break;
        case Glyph::ArrowDown:
            shape = Arrow(cx, cy, s, kPi);
            break;
        case Glyph::ArrowLeft:
            shape = Arrow(cx, cy, s, -kPi / 2);
            break;
        case Glyph::Wrench: {
            Sdf handle = sdf::Capsule({cx - s * 0.22f, cy + s * 0.22f},
                                      {cx + s * 0.12f, cy - s * 0.12f}, s * 0.07f);
            // The notch's far corner is about 0.21 s from the head's centre, beyond the 0.17 s
            // radius, so it opens outwards as a jaw. The handle is joined afterwards, and a longer
            // one would fill the jaw again.
            Sdf head =
                sdf::Subtract(sdf::Circle(cx + s * 0.18f, cy - s * 0.18f, s * 0.17f),
                              sdf::Box(cx + s * 0.26f, cy - s * 0.26f, s * 0.07f, s * 0.07f, 0));
            shape = sdf::Union(handle, sdf::Rotate(head, cx + s * 0.18f, cy - s * 0.18f, 0.0f));
            break;
        }
        // The triangle's base corners, 0.21 s to each side, lie almost on the circle, which
        // reaches about 0.208 s at that height, so the sides meet the curve without a visible
        // step.
        case Glyph::Drop:
            shape = sdf::Union(sdf::Circle(cx, cy + s * 0.1f, s * 0.24f),
                               sdf::Polygon({{cx - s * 0.21f, cy - s * 0.02f},
                                             {cx, cy - s * 0.42f},
                                             {cx + s * 0.21f, cy - s * 0.02f}}));
            break;
        case Glyph::Teleport: {
            Sdf ring1 = sdf::Ring(cx, cy, s * 0.34f, s * 0.07f);
            Sdf ring2 = sdf::Ring(cx, cy, s * 0.18f, s * 0.06f);
            Sdf gap = sdf::Box(cx, cy, s * 0.5f, s * 0.05f, 0);
            // The dot is added after the gap is cut; cut along with the rings, it would keep only
            // thin slivers.
            shape = sdf::Union(sdf::Subtract(sdf::Union(ring1, ring2), gap),
                               sdf::Circle(cx, cy, s * 0.06f));
            break;
        }
        case Glyph::Radiation: {
            Sdf blades = [=](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                const float a = std::atan2(dy, dx) + kPi / 2;
                // Folds the angle into three sectors of 120 degrees, with rel = 0 in the middle of
                // each. The added 20 pi is a whole number of sectors and keeps fmod's argument
                // positive, as a can be as low as -pi / 2. Straight down, a = pi gives rel = 0,
                // the middle of a blade; straight up, rel = -pi / 3 falls between two.
                float rel = std::fmod(a + 2 * kPi * 10, 2 * kPi / 3) - kPi / 3;
                const float r = std::hypot(dx, dy);
                // Multiplying by r turns the angle beyond the blade's edge into an arc length, so
                // max can compare it with the radial limits in pixels.
                const float angular = (std::abs(rel) - kPi / 6) * r;
                return std::max(std::max(angular, r - s * 0.42f), s * 0.15f - r);
            };
            shape = sdf::Union(blades, sdf::Circle(cx, cy, s * 0.09f));
            break;
        }
        case Glyph::Heat: {
            Sdf bulb = sdf::Circle(cx, cy + s * 0.25f, s * 0.15f);
            Sdf stem = sdf::Box(cx, cy - s * 0.06f, s * 0.075f, s * 0.3f, s * 0.075f);
            shape = sdf::Union(bulb, stem);
            for (int i = 0; i < 3; ++i)
                shape = sdf::Union(shape, sdf::Box(cx + s * 0.17f, cy - s * 0.25f + i * s * 0.12f,
                                                   s * 0.07f, s * 0.025f, 0));
            break;
        }
        case Glyph::Pulse: {
            // Each stroke starts where the last one ended, and the equal round ends fill the
            // corners, so a corner has to be moved in both strokes.
            const float t = s * 0.065f;
            shape =
                sdf::Union(sdf::Capsule({cx - s * 0.42f, cy}, {cx - s * 0.2f, cy}, t),
                           sdf::Capsule({cx - s * 0.2f, cy}, {cx - s * 0.1f, cy - s * 0.3f}, t));
            shape = sdf::Union(shape, sdf::Capsule({cx - s * 0.1f, cy - s * 0.3f},
                                                   {cx + s * 0.05f, cy + s * 0.32f}, t));
            shape = sdf::Union(
                shape, sdf::Capsule({cx + s * 0.05f, cy + s * 0.32f}, {cx + s * 0.18f, cy}, t));
            shape = sdf::Union(shape, sdf::Capsule({cx + s * 0.18f, cy}, {cx + s * 0.42f, cy}, t));
            break;
        }
    }
    Paint p;
    p.fill = color;
    if (outline) {
        p.outline = WithAlpha(Darken(color, 0.85f), 0.9f);
        // Sizes below about 28.6 hit the one-pixel floor, such as 22, where 0.035 * 22 = 0.77.
        p.outlineWidth = std::max(1.f, s * 0.035f);
    }
    // The box reaches 0.75 s to each side, beyond the symbol's own 0.5 s, which leaves room for
    // the outline. The casts drop fractions, so the right and bottom edges get one pixel more.
    const float half = s * 0.75f;
    c.Draw(shape, p,
           {static_cast<int>(cx - half), static_cast<int>(cy - half),
            static_cast<int>(cx + half) + 1, static_cast<int>(cy + half) + 1});
}

}  // namespace art
