/*
 * Draws the recurring shapes onto the caller's Canvas in pixel coordinates, with y growing
 * downwards. The routines build a distance function for each shape, pair it with a flat or shaded
 * paint and pass both to Canvas::Draw with a box from Around; GlowSpot instead adds light pixel by
 * pixel. Later calls paint over earlier ones, so the order of the Draw calls is the stacking
 * order. Facing gives crystals and cut gems one common light, and CutGem takes its corners from
 * CutOutline.
 */
#include "art/Motifs.h"

#include <algorithm>
#include <cmath>

#include "art/Rng.h"

namespace art::motif {

using engine::Vec2;

namespace {
constexpr float kPi = 3.14159265f;

// The upper limits are exclusive, as in the loops of GlowSpot, and the casts drop fractions, hence
// one more pixel on that side. For cx = 24 and r = 10 the box runs from 12 up to, but not
// including, 37.
Bounds Around(float cx, float cy, float r) {
    return {static_cast<int>(cx - r) - 2, static_cast<int>(cy - r) - 2,
            static_cast<int>(cx + r) + 3, static_cast<int>(cy + r) + 3};
}

/// How much a face whose outward direction is (dx, dy) catches the top-left light, -1..1.
float Facing(float dx, float dy) {
    // The light direction (-0.6, -0.8) has length 1, so this is a cosine: a face pointing straight
    // up gives 0.8, one pointing down -0.8. A zero vector gives 0 instead of dividing by zero.
    const float l = std::hypot(dx, dy);
    return l > 0 ? (-0.6f * dx - 0.8f * dy) / l : 0.f;
}
}  // namespace

// The seed fixes the corner count, the turn and every corner's radius, drawn from one Rng in that
// order. An extra draw in between would reshape every nugget.
void Nugget(Canvas& c, float cx, float cy, float r, Color color, std::uint64_t seed, float glint) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    const int n = 7 + rng.Below(3);
    const float turn = rng.Range(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        const float a = turn + 2 * kPi * i / n;
        const float k = rng.Range(0.72f, 1.0f);
        pts.push_back({cx + std::cos(a) * r * k, cy + std::sin(a) * r * k * 0.86f});
    }
    // Rounding a polygon by shrinking then growing its distance gives a pebble.
    const float round = r * 0.28f;
    // The two offsets in shape net to -0.6 * round, so the outline moves outwards and its corners
    // turn into arcs: at r = 10, round is 2.8 and the edge moves 1.68 pixels.
    Sdf poly = sdf::Polygon(pts);
    Sdf shape = [poly, round](float x, float y) { return poly(x, y) + round * 0.4f - round; };
    Paint p = Styled(color, cy - r, cy + r, 1.5f, r * 0.45f);
    p.bevelStrength = 0.5f;
    c.Draw(shape, p, Around(cx, cy, r + 2));
    if (glint > 0) {
        c.Draw(sdf::Ellipse(cx - r * 0.32f, cy - r * 0.35f, r * 0.22f, r * 0.13f),
               Solid(WithAlpha(Lighten(color, 0.8f), 0.85f * glint)), Around(cx, cy, r));
    }
}

// Works in the crystal's own frame of unit vectors along and across it, so one set of formulas
// serves every angle; at angle 0 they are (0, -1) and (1, 0). Length and width must not be zero,
// because the shader divides by both, and length should exceed 0.7 * width or the shoulders fall
// at or behind the base.
void Crystal(Canvas& c, Vec2 base, float angle, float length, float width, Color color) {
    const float dx = std::sin(angle), dy = -std::cos(angle);  // along the crystal
    const float nx = -dy, ny = dx;                            // across it (to the right)
    const float hw = width * 0.5f;
    const Vec2 tip = {base.x + dx * length, base.y + dy * length};
    const float shoulder = length - width * 0.7f;
    const Vec2 sl = {base.x + dx * shoulder - nx * hw, base.y + dy * shoulder - ny * hw};
    const Vec2 sr = {base.x + dx * shoulder + nx * hw, base.y + dy * shoulder + ny * hw};
    const Vec2 bl = {base.x - nx * hw * 0.9f, base.y - ny * hw * 0.9f};
    const Vec2 br = {base.x + nx * hw * 0.9f, base.y + ny * hw * 0.9f};
    Sdf body = sdf::Polygon({bl, sl, tip, sr, br});
    const float light = Facing(-nx, -ny);  // the left face's outward direction
    Paint p;
    p.outline = OutlineOf(color);
    p.outlineWidth = 1.5f;
    p.shader = [=](float x, float y, float) {
        // Which face of the prism: left, middle ridge or right, from the offset across it.
        const float across = ((x - base.x) * nx + (y - base.y) * ny) / hw;
        const float along = ((x - base.x) * dx + (y - base.y) * dy) / length;
        // Across runs from -1 at the left edge to 1 at the right. For an upright crystal light is
        // 0.6, so the left face gets 0.31, the ridge 0.15 and the right face -0.31.
        float f;
        if (across < -0.3f)
            f = 0.35f * light + 0.1f;
        else if (across < 0.3f)
            f = 0.15f;
        else
            f = -0.35f * light - 0.1f;
        if (along > shoulder / length) f += 0.12f;  // the pointed cap catches more light
        return Shade(color, f - 0.12f * (1 - along));
    };
    const float r = length + width;
    c.Draw(body, p, Around((base.x + tip.x) * 0.5f, (base.y + tip.y) * 0.5f, r * 0.6f + 2));
    // A thin bright edge along the ridge.
    c.Draw(sdf::Capsule({base.x + dx * length * 0.15f - nx * hw * 0.3f,
                         base.y + dy * length * 0.15f - ny * hw * 0.3f},
                        {sl.x * 0.5f + tip.x * 0.5f + nx * hw * 0.2f,
                         sl.y * 0.5f + tip.y * 0.5f + ny * hw * 0.2f},
                        std::max(0.6f, width * 0.07f)),
           Solid(WithAlpha(Lighten(color, 0.75f), 0.8f)));
}

void Sparkle(Canvas& c, float x, float y, float r, Color color) {
    Sdf star = [=](float px, float py) {
        const float ax = std::abs(px - x), ay = std::abs(py - y);
        // Two thin diamonds crossed: a four-pointed star.
        const float d1 = (ax / (r * 0.18f) + ay / r) - 1.f;
        const float d2 = (ay / (r * 0.18f) + ax / r) - 1.f;
        // Each diamond's value is 0 on its edge, and the minimum joins the two. Multiplying by the
        // short half-axis, 1.8 pixels at r = 10, turns it into nearly a pixel distance.
        return std::min(d1, d2) * r * 0.18f;
    };
    c.Draw(star, Solid(color), Around(x, y, r));
    c.Draw(sdf::Circle(x, y, r * 0.22f), Solid(color), Around(x, y, r));
}

// Corners come out clockwise on screen for every cut, and CutGem relies on neighbours in the list
// being neighbours on the stone.
std::vector<Vec2> CutOutline(float cx, float cy, float r, Cut cut) {
    std::vector<Vec2> pts;
    auto ring = [&](int n, float rx, float ry, float rot, float alt) {
        for (int i = 0; i < n; ++i) {
            const float a = rot + 2 * kPi * i / n;
            // Odd corners are scaled by alt: the cushion at r = 10 has them at 10.8, which still
            // fits the 1.1 * r box in CutGem.
            const float k = (i % 2 == 0) ? 1.f : alt;
            pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
        }
    };
    switch (cut) {
        case Cut::Round:
            ring(10, r, r, 0, 1);
            break;
        case Cut::Brilliant:
            ring(8, r, r * 0.92f, kPi / 8, 1);
            break;
        case Cut::Cushion:
            ring(8, r, r, kPi / 8, 1.08f);
            break;
        case Cut::Emerald:
            pts = {{cx - r * 0.55f, cy - r * 0.8f}, {cx + r * 0.55f, cy - r * 0.8f},
                   {cx + r * 0.8f, cy - r * 0.5f},  {cx + r * 0.8f, cy + r * 0.5f},
                   {cx + r * 0.55f, cy + r * 0.8f}, {cx - r * 0.55f, cy + r * 0.8f},
                   {cx - r * 0.8f, cy + r * 0.5f},  {cx - r * 0.8f, cy - r * 0.5f}};
            break;
        case Cut::Oval:
            ring(12, r * 0.72f, r, 0, 1);
            break;
        case Cut::Pear:
            // Teardrop: pointed at the top, round at the bottom.
            for (int i = 0; i < 14; ++i) {
                // t = 0 is the point, at cy - 0.9 * r, and t = pi the bottom, at cy + r. The
                // half-angle sine is near 0 at the point and 1 at the bottom, so it pinches the
                // upper sides and leaves the lower ones round.
                const float t = 2 * kPi * i / 14;
                pts.push_back({cx + r * 0.85f * std::sin(t) * std::sin(t * 0.5f),
                               cy - r * std::cos(t) * 0.95f + r * 0.05f});
            }
            break;
        case Cut::Trillion:
            ring(3, r * 1.05f, r * 1.05f, -kPi / 2, 1);
            break;
    }
    return pts;
}

void CutGem(Canvas& c, float cx, float cy, float r, Color color, Cut cut) {
    // A triangle reaches 1.05 * r above its centre but only half that below, so it is moved down
    // to look centred.
    const std::vector<Vec2> outer =
        CutOutline(cx, cy + (cut == Cut::Trillion ? r * 0.15f : 0), r, cut);
    Vec2 centre{0, 0};
    for (const Vec2& p : outer) centre = centre + p;
    centre = centre * (1.f / outer.size());
    std::vector<Vec2> table;
    for (const Vec2& p : outer) table.push_back(centre + (p - centre) * 0.52f);
    const Bounds box = Around(cx, cy, r * 1.1f + 2);
    // Whole stone first, with the outline, then the facets inside it.
    Paint base;
    base.fill = color;
    base.outline = OutlineOf(color);
    base.outlineWidth = 1.8f;
    c.Draw(sdf::Polygon(outer), base, box);
    const std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec2 mid = (outer[i] + outer[j]) * 0.5f;
        const float f = Facing(mid.x - centre.x, mid.y - centre.y);
        const float alt = (i % 2 == 0) ? 0.06f : -0.06f;  // alternate facets flash differently
        c.Draw(sdf::Polygon({table[i], outer[i], outer[j], table[j]}),
               Solid(Shade(color, f * 0.45f + alt)), box);
    }
    Paint tp;
    tp.shader = [=](float x, float y, float) {
        const float t = Clamp01(((x - centre.x) + (y - centre.y)) / (r * 1.2f) + 0.5f);
        return Mix(Lighten(color, 0.45f), Shade(color, -0.05f), t);
    };
    c.Draw(sdf::Polygon(table), tp, box);
    // Facet edges: thin light lines from the table to the girdle.
    for (std::size_t i = 0; i < n; ++i)
        c.Draw(sdf::Capsule(table[i], outer[i], 0.35f),
               Solid(WithAlpha(Lighten(color, 0.6f), 0.55f)), box);
    c.Draw(sdf::Polygon({table[0], table[n / 4 + 0], centre}),
           Solid(WithAlpha({1, 1, 1, 1}, 0.18f)), box);
    Sparkle(c, centre.x - r * 0.3f, centre.y - r * 0.3f, r * 0.45f, {1, 1, 1, 0.95f});
}

void Barrel(Canvas& c, float cx, float cy, float w, float h, Color body) {
    const float hw = w * 0.5f, hh = h * 0.5f;
    const Bounds box = Around(cx, cy, std::max(hw, hh) + 3);
    Paint p;
    p.outline = OutlineOf(body);
    p.outlineWidth = 1.8f;
    // A barrel is a cylinder: shade across it, bright a third of the way in.
    p.shader = [=](float x, float, float) {
        const float u = (x - (cx - hw)) / w;
        // Brightest at u = 0.32, where f is 0.16, falling to about -0.39 at the right edge.
        const float f = 0.38f * std::cos((u - 0.32f) * 3.0f) - 0.22f;
        return Shade(body, f);
    };
    Sdf shape = [=](float x, float y) {
        const float bulge = 1.f + 0.06f * (1.f - std::pow((y - cy) / hh, 2.f));
        return sdf::Box(cx, cy, hw * bulge, hh, w * 0.12f)(x, y);
    };
    c.Draw(shape, p, box);
    // Ribs.
    for (float k : {-0.55f, 0.55f}) {
        Paint rib;
        rib.shader = [=](float x, float y, float) {
            const float u = (x - (cx - hw)) / w;
            const float f = 0.3f * std::cos((u - 0.32f) * 3.0f) - 0.45f;
            return Shade(body, f + ((y < cy + k * hh) ? 0.15f : 0.f));
        };
        c.Draw(sdf::Box(cx, cy + k * hh, hw * 1.04f, h * 0.045f, 1), rib, box);
    }
    // Lid and cap.
    c.Draw(sdf::Ellipse(cx, cy - hh + 1, hw * 0.92f, h * 0.07f), Solid(Shade(body, -0.35f)), box);
    c.Draw(sdf::Box(cx + hw * 0.45f, cy - hh, w * 0.09f, h * 0.05f, 1),
           Styled(Hex(0xD8D8E0), cy - hh - 3, cy - hh + 3, 1, 1), box);
    // Label: a fuel drop on a pale band.
    c.Draw(sdf::Box(cx, cy, hw * 0.62f, hh * 0.3f, 2), Solid(Hex(0xF4E7C4)), box);
    const float dr = std::min(w, h) * 0.13f;
    Sdf drop = sdf::Union(sdf::Circle(cx, cy + dr * 0.3f, dr),
                          sdf::Polygon({{cx - dr * 0.86f, cy - dr * 0.2f},
                                        {cx, cy - dr * 1.9f},
                                        {cx + dr * 0.86f, cy - dr * 0.2f}}));
    c.Draw(drop, Solid(Hex(0x2B2233)), box);
}

void GlowSpot(Canvas& c, float cx, float cy, float r, Color color, float strength) {
    const Bounds box = Around(cx, cy, r + 1);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            // Beyond the rim the squared falloff would rise again, so those pixels must be
            // skipped; at d = 0.5 a quarter of the strength is left.
            if (d >= 1) continue;
            const float t = (1 - d) * (1 - d);
            c.Glow(x, y, color, t * strength);
        }
    }
}

void PowerBadge(Canvas& c, float cx, float cy, float r, Color col, Glyph g) {
    // Details are proportioned for r = 24, where k is 1; at r = 48 the glyph size becomes 54.
    const float k = r / 24.f;
    const Bounds box = Around(cx, cy, r + 3);
    Sdf badge = sdf::RegularPolygon(cx, cy, r, 6, kPi / 6);
    Sdf rounded = [badge, k](float x, float y) { return badge(x, y) - 2.f * k; };
    c.Draw(rounded, Styled(Hex(0x3A3F52), cy - r, cy + r, 2.f, 3.f * k), box);
    Paint face;
    face.shader = [col, cy, r](float, float y, float) {
        return Mix(Lighten(col, 0.25f), Darken(col, 0.35f), (y - (cy - r * 0.8f)) / (r * 1.6f));
    };
    face.bevel = 3 * k;
    c.Draw(sdf::RegularPolygon(cx, cy, r * 0.8f, 6, kPi / 6), face, box);
    DrawGlyph(c, g, cx, cy + k, 27 * k, {1, 1, 1, 1});
    c.Draw(sdf::Ellipse(cx - 7 * k, cy - 12 * k, 7 * k, 3 * k), Solid(Hex(0xFFFFFF, 0.28f)), box);
}

}  // namespace art::motif
