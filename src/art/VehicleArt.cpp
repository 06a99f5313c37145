/*
 * Draws the drilling vehicle as three separate images: body, drill and tyre. Each function takes
 * its colours from the same look number through LookOf, so the parts match when put together.
 * Shapes are distance functions, negative inside, combined by union, subtraction and intersection
 * and then painted from back to front. The drill is animated by redrawing it with a shifted
 * pattern for each frame, while the tyre is a single picture meant to be rotated.
 */
#include "art/VehicleArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Motifs.h"

namespace art {

using engine::Image;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

struct Look {
    Color paint, trim, metal, glass, light;
};

// Out-of-range looks take the nearest valid set: -1 gives the colours of 0, and 7 those of 2.
Look LookOf(int look) {
    switch (std::clamp(look, 0, 2)) {
        case 1:
            return {Hex(0xD8393A), Hex(0x2B2F3A), Hex(0xC9A45C), Hex(0x8FD3FF), Hex(0xFFE27A)};
        case 2:
            return {Hex(0x2C5BD8), Hex(0x1B1F2E), Hex(0xA8E6F0), Hex(0x7CF7FF), Hex(0x7CF7FF)};
        default:
            return {Hex(0xF2B227), Hex(0x3A3A44), Hex(0xA8ADB8), Hex(0x9ED8F5), Hex(0xFFF1A8)};
    }
}

// The shading range moves with y, so a rivet looks the same at whatever height it is placed.
void Rivet(Canvas& c, float x, float y, Color col) {
    c.Draw(sdf::Circle(x, y, 1.6f), Styled(Lighten(col, 0.2f), y - 2, y + 2, 0.8f, 1.2f));
}

}  // namespace

Image DrawVehicleBody(int look) {
    // LookOf clamps only its own copy. The shape and decoration choices below compare look
    // directly, so it has to be clamped here too.
    look = std::clamp(look, 0, 2);
    const Look L = LookOf(look);
    Image img(160, 96);
    Canvas c(img);
    // Exhaust stack behind the cabin roof line.
    c.Draw(sdf::Box(106, 22, 4.5f, 13, 2), Styled(Hex(0x5A5E6A), 9, 36, 1.5f, 2));
    c.Draw(sdf::Box(106, 9, 6, 3, 1.5f), Styled(Hex(0x3A3D46), 6, 12, 1.5f, 1.5f));
    // Chassis with the wheel arches cut out.
    Sdf chassis = sdf::Box(80, 60, 68, 17, 7);
    // The arches have radius 21 and the tyre about 16.5, which leaves a gap of some 4.5 pixels
    // when a wheel is centred in one.
    Sdf arches = sdf::Union(sdf::Circle(44, 80, 21), sdf::Circle(114, 80, 21));
    Sdf hull = sdf::Subtract(chassis, arches);
    // Cabin and engine hood above the chassis.
    Sdf cabin = sdf::Polygon({{20, 46}, {30, 14}, {84, 14}, {98, 46}});
    Sdf hood = sdf::Box(122, 41, 24, 8, 4);
    if (look == 2) cabin = sdf::Polygon({{18, 46}, {34, 12}, {78, 10}, {100, 46}});
    // Joining the parts before painting gives one outline round the whole silhouette, with no
    // seams where cabin and hood overlap the chassis. The body also covers the foot of the exhaust
    // stack, so it must be drawn after it.
    Sdf body = sdf::Union(sdf::Union(hull, cabin), hood);
    Paint paint = Styled(L.paint, 10, 80, 2.2f, 4.f);
    paint.bevelStrength = 0.45f;
    c.Draw(body, paint);
    // Dark skirt along the bottom and around the arches.
    c.Draw(sdf::Intersect(hull, sdf::Box(80, 74, 70, 4, 0)), Solid(Shade(L.trim, 0.1f)));
    c.Draw(sdf::Intersect(
               chassis, sdf::Subtract(sdf::Union(sdf::Circle(44, 80, 24), sdf::Circle(114, 80, 24)),
                                      arches)),
           Solid(L.trim));
    // Window with a reflection streak.
    Sdf window = look == 2 ? sdf::Polygon({{30, 42}, {40, 18}, {76, 16}, {90, 42}})
                           : sdf::Polygon({{30, 42}, {37, 20}, {78, 20}, {88, 42}});
    Paint glass;
    glass.shader = [L](float x, float y, float) {
        return Mix(Lighten(L.glass, 0.35f), Darken(L.glass, 0.35f), (y - 16) / 28 + (x - 30) / 200);
    };
    glass.outline = L.trim;
    glass.outlineWidth = 1.8f;
    c.Draw(window, glass);
    // The streaks are taller than the window, so they are cut to its shape to keep them off the
    // cabin.
    c.Draw(sdf::Intersect(window, sdf::Polygon({{44, 16}, {54, 16}, {40, 44}, {30, 44}})),
           Solid(Hex(0xFFFFFF, 0.35f)));
    c.Draw(sdf::Intersect(window, sdf::Polygon({{58, 16}, {62, 16}, {48, 44}, {44, 44}})),
           Solid(Hex(0xFFFFFF, 0.25f)));
    // Panel line between cabin and chassis, hood grille and the front bumper plate.
    c.Draw(sdf::Box(80, 47, 66, 0.8f, 0), Solid(Shade(L.paint, -0.45f)));
    for (int i = 0; i < 4; ++i)
        c.Draw(sdf::Box(112 + i * 7, 41, 1.2f, 4.5f, 1), Solid(Shade(L.paint, -0.5f)));
    c.Draw(sdf::Box(146, 60, 7, 13, 3), Styled(L.metal, 46, 74, 1.8f, 2.5f));
    // Headlight with its glow.
    c.Draw(sdf::Box(142, 40, 4, 4, 2), Styled(L.light, 36, 44, 1.5f, 1.5f));
    motif::GlowSpot(c, 144, 40, 9, L.light, 0.6f);
    // Hazard stripes on the chassis side (the first look), armour plates (second), light strips
    // (third).
    if (look == 0) {
        for (int i = 0; i < 6; ++i) {
            const float x = 68 + i * 9;
            // Each stripe is 4.5 pixels wide in a 9 pixel step, and leans 5 pixels to the left
            // over its 10 pixel height.
            c.Draw(sdf::Intersect(
                       sdf::Box(80, 58, 66, 5, 0),
                       sdf::Polygon({{x, 53}, {x + 4.5f, 53}, {x - 0.5f, 63}, {x - 5, 63}})),
                   Solid(Hex(0x2A2A30)));
        }
        for (float x : {30.f, 130.f}) Rivet(c, x, 58, L.paint);
    } else if (look == 1) {
        Paint plate = Styled(L.metal, 50, 68, 1.5f, 2.5f);
        c.Draw(sdf::Box(80, 59, 16, 7, 2), plate);
        c.Draw(sdf::Box(24, 59, 8, 7, 2), plate);
        c.Draw(sdf::Box(136, 59, 5, 7, 2), plate);
        for (float x : {68.f, 92.f}) Rivet(c, x, 59, L.metal);
        // Roof beacon.
        c.Draw(sdf::Box(58, 11, 9, 3, 1.5f), Styled(Hex(0xFF9A2E), 8, 14, 1.5f, 1.5f));
        motif::GlowSpot(c, 58, 10, 10, Hex(0xFFB45A), 0.5f);
    } else {
        c.Draw(sdf::Capsule({16, 56}, {140, 56}, 1.8f), Solid(L.light));
        motif::GlowSpot(c, 50, 56, 14, L.light, 0.35f);
        motif::GlowSpot(c, 110, 56, 14, L.light, 0.35f);
        c.Draw(sdf::Capsule({86, 34}, {132, 34}, 1.2f), Solid(L.light));
        // Fins on the roof.
        c.Draw(sdf::Polygon({{46, 11}, {64, 10}, {60, 4}}),
               Styled(Shade(L.paint, -0.2f), 3, 12, 1.5f, 1.5f));
    }
    // Step and door handle.
    c.Draw(sdf::Box(58, 52, 5, 1.2f, 1), Solid(Shade(L.paint, -0.55f)));
    return img;
}

Image DrawVehicleDrill(int look, int frame, int frames) {
    const Look L = LookOf(look);
    Image img(64, 48);
    Canvas c(img);
    const float baseX = 10, tipX = 62, cy = 24, half = 18;
    Sdf cone = sdf::Polygon({{baseX, cy - half}, {tipX, cy}, {baseX, cy + half}});
    // Taking 1 from the distance grows the cone by a pixel and rounds its corners; the tip then
    // reaches x = 63, still inside the 64 pixel image.
    Sdf roundedCone = [cone](float x, float y) { return cone(x, y) - 1.f; };
    // Phase is the fraction of one cycle: frame 3 of 4 gives 0.75 and frame 4 wraps to 0. A frame
    // count of zero or less gives 0, which avoids a modulo by zero.
    const float phase = frames > 0 ? static_cast<float>(frame % frames) / frames : 0.f;
    Paint metal;
    metal.outline = OutlineOf(L.metal);
    metal.outlineWidth = 1.8f;
    metal.shader = [=](float x, float y, float) {
        const float u = (x - baseX) / (tipX - baseX);
        // The half height of the cone at this x, 9 at the midpoint x = 36. The floor of 0.5 keeps
        // the division below valid at the tip, where it would reach zero.
        const float w = std::max(0.5f, half * (1 - u));
        const float v = (y - cy) / w;  // -1 top .. 1 bottom, across the cone
        // Round shading across the cone, lit from above.
        Color col = Shade(L.metal, 0.35f * std::cos((v + 0.45f) * 1.4f) - 0.2f);
        // The spiral flute: a groove that slides along the cone as the frames advance.
        const float s = (x - baseX) / 13.f + v * 0.45f - phase;
        // Grooves repeat every 13 pixels along the cone, and v slants them. A full cycle of phase
        // moves them one whole pitch towards the tip, so the loop closes without a jump; with 4
        // frames each step is 3.25 pixels. Subtracting the floor keeps f in 0 to 1 even when s is
        // negative. Below 0.28 lies the dark groove, then a bright edge up to 0.4.
        const float f = s - std::floor(s);
        if (f < 0.28f)
            col = Shade(col, -0.42f * (1 - f / 0.28f));
        else if (f < 0.4f)
            col = Shade(col, 0.3f);
        return col;
    };
    c.Draw(roundedCone, metal);
    if (look == 2) motif::GlowSpot(c, 58, 24, 8, L.light, 0.7f);
    // Mounting collar.
    c.Draw(sdf::Box(7, 24, 6, 20, 2), Styled(Shade(L.trim, 0.25f), 4, 44, 1.8f, 2.f));
    for (int i = 0; i < 3; ++i) {
        // The collar marks move down one spacing of 12 per cycle, each ending where the next
        // began. At phase 0.75 they are at 21, 33 and 45, and the last is skipped as too near the
        // collar's end.
        const float y = 12 + i * 12 + (phase * 12);
        if (y < 42) c.Draw(sdf::Box(7, y, 5, 1.2f, 0.5f), Solid(Shade(L.trim, 0.55f)));
    }
    return img;
}

Image DrawVehicleTyre(int look) {
    const Look L = LookOf(look);
    Image img(36, 36);
    Canvas c(img);
    const float cx = 18, cy = 18, r = 16.5f;
    // Tread blocks around the rim: they make the spin visible.
    Sdf tread = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float a = std::atan2(dy, dx);
        const float seg = 2 * kPi / 14;
        // Adding 4 pi, exactly 28 segments, makes the angle positive for fmod without shifting the
        // pattern. rel is then the angle from the middle of the nearest block.
        float rel = std::fmod(a + 4 * kPi, seg) - seg / 2;
        const float rr = std::hypot(dx, dy);
        // Angle times radius is arc length, so blocks stay about 4.8 pixels wide at any radius.
        // The maximum below then keeps only the ring from 13.3 to 16.5.
        const float block = std::abs(rel) * rr - 2.4f;
        return std::max(std::max(block, rr - r), (r - 3.2f) - rr);
    };
    Paint rubber = Styled(Hex(0x2A2A30), 2, 34, 1.5f, 2.5f);
    c.Draw(sdf::Circle(cx, cy, r - 2.2f), rubber);
    c.Draw(tread, Styled(Hex(0x33333A), 2, 34, 1.2f, 1.5f));
    // Rim in the look's colour with five bolts.
    c.Draw(sdf::Circle(cx, cy, 9.5f), Styled(L.paint, 8, 28, 1.5f, 2.f));
    c.Draw(sdf::Circle(cx, cy, 5.5f), Styled(L.metal, 12, 24, 1.2f, 1.5f));
    for (int i = 0; i < 5; ++i) {
        // The first bolt is at the top, the others 72 degrees apart, on a circle between the hub's
        // edge at 5.5 and the rim's at 9.5.
        const float a = -kPi / 2 + 2 * kPi * i / 5;
        c.Draw(sdf::Circle(cx + std::cos(a) * 7.2f, cy + std::sin(a) * 7.2f, 1.2f),
               Solid(Shade(L.trim, 0.2f)));
    }
    c.Draw(sdf::Circle(cx, cy, 1.8f), Solid(Shade(L.trim, 0.1f)));
    return img;
}

}  // namespace art
