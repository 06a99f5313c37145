/*
 * Paints the scenery above the mine: the sky, the ground strip, the five station buildings, the
 * teleport hub's rotor and the parallax layers. A drawing function creates an Image, wraps it in a
 * Canvas, paints from back to front in fixed pixel coordinates (y down) and returns the image, so
 * the order of the draw calls decides what covers what. DrawStation picks one of five private
 * builders, which start with the shared Pad and put their building on it. Random details come from
 * generators with constant seeds local to the call, so no state is kept between calls.
 */
#include "art/SurfaceArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/Motifs.h"
#include "art/Noise.h"
#include "art/Rng.h"

namespace art {

using engine::Image;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
// Size shared by the five station images. Pad and the builders use literal coordinates laid out
// for it, so changing it does not rescale the drawings.
constexpr int kW = 192, kH = 160;

// (x, y) is the centre of the first puff, not of the cloud, and s scales offsets and radii alike.
// The shape reaches from x - 24s to x + 57s and from y - 23s to y + 14s, so Cloud(c, 60, 60, 1.2f)
// covers about x 31 to 128.
void Cloud(Canvas& c, float x, float y, float s) {
    const float puffs[][3] = {{0, 0, 14}, {16, -6, 17}, {34, 0, 13}, {-14, 4, 10}, {48, 5, 9}};
    // The low rounded box fills the gaps between the puffs and flattens the underside. Joining
    // everything into one shape before drawing puts the outline round the whole cloud and not
    // round each puff.
    Sdf shape = sdf::Box(x + 17 * s, y + 8 * s, 30 * s, 6 * s, 6 * s);
    for (const auto& p : puffs)
        shape = sdf::Union(shape, sdf::Circle(x + p[0] * s, y + p[1] * s, p[2] * s));
    Paint p;
    // White at y - 18s, pale blue at y + 14s, the cloud's underside. The tallest puff rises above
    // the start of the gradient, where Mix clamps to white.
    p.shader = [y, s](float, float py, float) {
        return Mix(Hex(0xFFFFFF), Hex(0xC9D8F0), (py - (y - 18 * s)) / (32 * s));
    };
    p.outline = Hex(0x8FA6CC, 0.6f);
    p.outlineWidth = 1.5f;
    c.Draw(shape, p);
}

/// A ridge line across the whole width, wrapping, filled below with a vertical gradient.
void Ridge(Canvas& c, float baseY, float amplitude, int cells, std::uint64_t seed, Color top,
           Color bottom, float sharp) {
    const Noise n(seed);
    const int w = c.width();
    for (int x = 0; x < w; ++x) {
        // u runs from 0 to cells across the image and the noise repeats after the same number of
        // cells, so the right edge meets the left one without a step. This is why cells must be a
        // whole number.
        const float u = static_cast<float>(x) / w * cells;
        // Stretch the fractal's narrow middle range over the full height first.
        float f = Clamp01((n.Fbm(u, 0.5f, 4, cells, 0) - 0.28f) / 0.44f);
        // A sharp above 1 pulls middle heights down and leaves narrow peaks: with 1.8, 0.5 becomes
        // about 0.29 while 1 stays 1. The clamp above has to come first, since a negative base
        // with a fractional power gives NaN.
        f = std::pow(f, sharp);
        // Height is subtracted because y grows downwards: baseY is the lowest valley and baseY -
        // amplitude the highest peak, so 230 and 170 give crests between rows 230 and 60.
        const float edge = baseY - amplitude * f;
        for (int y = 0; y < c.height(); ++y) {
            // Share of the pixel row that lies below the edge, for a smooth crest. With edge at
            // 100.25, row 99 gets 0, row 100 gets 0.75 and row 101 gets 1.
            const float cover = Clamp01(y + 0.5f - edge + 0.5f);
            if (cover <= 0) continue;
            // The gradient runs from each column's own crest to the bottom of the image. The floor
            // of 1 avoids dividing by zero where a valley lies right at the bottom.
            const float t = (y - edge) / std::max(1.f, c.height() - edge);
            Color col = Mix(top, bottom, t);
            if (y - edge < 2.f) col = Lighten(col, 0.18f);  // lit crest
            c.Blend(x, y, col, cover);
        }
    }
}

// The slab fills rows 148 to 160, down to the image's bottom edge. It is drawn first so that the
// buildings overlap its top edge and seem to stand on it.
void Pad(Canvas& c) {
    c.Draw(sdf::Box(96, 154, 90, 6, 3), Styled(Hex(0x8A8F9C), 148, 160, 1.5f, 2));
    for (int i = 0; i < 8; ++i)
        c.Draw(sdf::Box(18 + i * 22, 154, 0.6f, 5, 0), Solid(Hex(0x5C606C)));
}

void Sign(Canvas& c, float cx, float cy, float r, Color col, Glyph g) {
    c.Draw(sdf::Circle(cx, cy, r), Styled(Hex(0x2E3346), cy - r, cy + r, 2, 2));
    Paint face;
    face.shader = [=](float, float y, float) {
        // The gradient is measured over the full radius r, but the face covers only 0.8r, so t
        // runs from 0.1 at its top to 0.9 at its bottom.
        return Mix(Lighten(col, 0.2f), Darken(col, 0.3f), (y - cy + r) / (2 * r));
    };
    c.Draw(sdf::Circle(cx, cy, r * 0.8f), face);
    DrawGlyph(c, g, cx, cy, r * 1.2f, {1, 1, 1, 1});
}

Image Mission() {
    Image img(kW, kH);
    Canvas c(img);
    Pad(c);
    // Wooden cabin.
    Paint wood = Styled(Hex(0xA8683A), 60, 150, 2, 3);
    // Replaces only the shader and keeps the other settings from Styled. The plank gaps come from
    // the absolute y, one dark line of 1.2 pixels in every 9, so they stay put if the cabin box is
    // moved.
    wood.shader = [](float, float y, float) {
        const float plank = std::fmod(y, 9.f);
        return Shade(Hex(0xA8683A), plank < 1.2f ? -0.35f : 0.f);
    };
    c.Draw(sdf::Box(62, 110, 44, 38, 2), wood);
    c.Draw(sdf::Polygon({{10, 74}, {62, 42}, {114, 74}}), Styled(Hex(0x4F6B8F), 40, 76, 2, 3));
    c.Draw(sdf::Box(62, 126, 12, 22, 2), Styled(Hex(0x5E3B22), 104, 148, 1.8f, 2));
    c.Draw(sdf::Box(36, 104, 10, 9, 1.5f), Styled(Hex(0xFFE6A0), 95, 113, 1.8f, 1.5f));
    // Flag on the roof.
    c.Draw(sdf::Box(62, 28, 1.2f, 16, 0), Solid(Hex(0x3A3A44)));
    c.Draw(sdf::Polygon({{63, 13}, {84, 18}, {63, 24}}), Styled(Hex(0x3FBF6A), 12, 25, 1.2f, 1.5f));
    // Notice board on two legs.
    c.Draw(sdf::Box(128, 132, 2.5f, 18, 0), Solid(Hex(0x5E3B22)));
    c.Draw(sdf::Box(172, 132, 2.5f, 18, 0), Solid(Hex(0x5E3B22)));
    c.Draw(sdf::Box(150, 84, 34, 34, 3), Styled(Hex(0x6E4526), 50, 118, 2, 2.5f));
    c.Draw(sdf::Box(150, 86, 29, 28, 1), Solid(Hex(0xC99A5B)));
    Rng rng(101);
    const float notes[][2] = {{134, 72}, {160, 70}, {140, 96}, {166, 98}};
    for (const auto& n : notes) {
        // One tilt per note, up to 0.15 radians either way. The paper and its text lines turn by
        // the same angle about the same centre, which keeps the writing on the sheet.
        const float a = rng.Range(-0.15f, 0.15f);
        c.Draw(sdf::Rotate(sdf::Box(n[0], n[1], 9, 10, 0.5f), n[0], n[1], a),
               Styled(Hex(0xF6F1E4), n[1] - 10, n[1] + 10, 1.2f, 1.f));
        for (int l = 0; l < 3; ++l)
            c.Draw(sdf::Rotate(sdf::Box(n[0], n[1] - 3 + l * 4, 6, 0.6f, 0), n[0], n[1], a),
                   Solid(Hex(0x8A8FA0)));
        // The pin is not turned with the note: at 9 pixels from the centre the largest tilt shifts
        // the paper by only about 1.3 pixels.
        c.Draw(sdf::Circle(n[0], n[1] - 9, 1.8f), Solid(Hex(0xE0383A)));
    }
    c.Draw(sdf::Circle(150, 42, 13), Styled(Hex(0x2E3346), 29, 55, 2, 2));
    c.Draw(sdf::Circle(150, 42, 10.5f), Styled(Hex(0xFFC531), 31, 53, 0, 2));
    // The "!" of a new mission.
    c.Draw(sdf::Box(150, 39, 2.4f, 6, 2), Solid(Hex(0x2E3346)));
    c.Draw(sdf::Circle(150, 49, 2.2f), Solid(Hex(0x2E3346)));
    return img;
}

Image Upgrade() {
    Image img(kW, kH);
    Canvas c(img);
    Pad(c);
    c.Draw(sdf::Box(86, 100, 74, 50, 3), Styled(Hex(0x8EA0B8), 50, 150, 2, 3));
    c.Draw(sdf::Polygon({{6, 56}, {86, 30}, {166, 56}}), Styled(Hex(0xC0463A), 28, 58, 2, 3));
    // Roll-up door with hazard stripes along its bottom.
    Paint door;
    door.shader = [](float, float y, float) {
        return Shade(Hex(0x6B7486), std::fmod(y, 7.f) < 1.2f ? -0.35f : 0.05f);
    };
    door.outline = Hex(0x2E3346);
    door.outlineWidth = 2;
    c.Draw(sdf::Box(78, 116, 42, 34, 1), door);
    for (int i = 0; i < 10; ++i) {
        const float x = 38 + i * 9;
        // Slanted stripes, cut to the door's bottom 8 rows. Without the intersection the first
        // would start at x 34 and the last end at 123.5, outside the door's 36 to 120.
        c.Draw(sdf::Intersect(
                   sdf::Box(78, 144, 42, 4, 0),
                   sdf::Polygon({{x, 140}, {x + 4.5f, 140}, {x + 0.5f, 148}, {x - 4, 148}})),
               Solid(Hex(0xFFC531)));
    }
    Sign(c, 78, 66, 13, Hex(0x3E8EE0), Glyph::Wrench);
    // Fuel pump beside the bay.
    c.Draw(sdf::Box(166, 124, 12, 24, 3), Styled(Hex(0xE04A3A), 100, 148, 2, 2.5f));
    c.Draw(sdf::Box(166, 114, 7, 6, 1), Styled(Hex(0xDDF3FF), 108, 120, 1.2f, 1));
    DrawGlyph(c, Glyph::Drop, 166, 134, 12, Hex(0xFFFFFF));
    c.Draw(sdf::Capsule({178, 108}, {186, 140}, 1.8f), Solid(Hex(0x2A2A30)));
    return img;
}

Image Teleport() {
    Image img(kW, kH);
    Canvas c(img);
    Pad(c);
    // Energy arc between the pylons.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Distance from an arch centred on (96, 120). Dividing x by 1.4 stretches a circle of
            // radius 66 to a half-width of 92.4, with its top at y 54. The glow fades to nothing 6
            // units from that line, and rows from 118 down get zero strength.
            const float d = std::abs(std::hypot((x - 96) / 1.4f, y - 120.f) - 66);
            if (d < 6) c.Glow(x, y, Hex(0x9A7CFF), (1 - d / 6) * 0.35f * (y < 118 ? 1.f : 0.f));
        }
    for (float x : {22.f, 170.f}) {
        c.Draw(sdf::Polygon({{x - 10, 150}, {x - 4, 54}, {x + 4, 54}, {x + 10, 150}}),
               Styled(Hex(0x5A6380), 54, 150, 2, 3));
        for (int i = 0; i < 4; ++i)
            c.Draw(sdf::Box(x, 70 + i * 20, 7 - i * 0.4f, 1.2f, 0), Solid(Hex(0x9A7CFF)));
        motif::GlowSpot(c, x, 50, 14, Hex(0xC6B4FF), 0.9f);
        c.Draw(sdf::Circle(x, 50, 6), Styled(Hex(0xD6C8FF), 44, 56, 1.5f, 2));
    }
    // Pedestal and the glowing landing pad.
    c.Draw(sdf::Ellipse(96, 146, 56, 8), Styled(Hex(0x3B3F55), 138, 154, 2, 2));
    c.Draw(sdf::Ellipse(96, 145, 46, 5.5f), Solid(Hex(0xB49CFF)));
    motif::GlowSpot(c, 96, 142, 40, Hex(0xB49CFF), 0.6f);
    c.Draw(sdf::Polygon({{84, 142}, {88, 70}, {104, 70}, {108, 142}}),
           Styled(Hex(0x6B7596), 70, 142, 2, 3));
    // Mount for the separately drawn rotor, which is placed with its centre at (96, 58). Moving
    // this cap means moving that position too.
    c.Draw(sdf::Box(96, 70, 14, 4, 2), Styled(Hex(0x4A5170), 66, 74, 1.5f, 2));
    return img;
}

Image Sell() {
    Image img(kW, kH);
    Canvas c(img);
    Pad(c);
    // Smoke puffs from the chimney.
    for (int i = 0; i < 3; ++i)
        c.Draw(sdf::Circle(132 + i * 9, 14 - i * 4, 6 + i * 2),
               Solid(Hex(0xB8B8C4, 0.8f - i * 0.2f)));
    c.Draw(sdf::Box(124, 44, 10, 28, 1), Styled(Hex(0x8C4A36), 16, 72, 2, 2.5f));
    c.Draw(sdf::Box(124, 18, 12, 3, 1), Styled(Hex(0x4A4C58), 15, 21, 1.5f, 1.5f));
    // Brick furnace.
    Paint brick;
    brick.shader = [](float x, float y, float) {
        const int row = static_cast<int>(y / 8);
        // Odd rows are shifted by 8 pixels, half a brick, so that the upright joints do not line
        // up.
        const float bx = std::fmod(x + (row % 2) * 8, 16.f);
        // Bricks that are not mortar get one of five tones from their row and column, from -0.08
        // to 0.08. At (100, 84) the row is 10 and the column 6, so (70 + 18) % 5 = 3 and the shade
        // is 0.04, slightly lighter.
        const bool mortar = std::fmod(y, 8.f) < 1.2f || bx < 1.2f;
        return mortar ? Hex(0x6A3A2C)
                      : Shade(Hex(0xB65A3C),
                              ((row * 7 + static_cast<int>((x + (row % 2) * 8) / 16) * 3) % 5) *
                                      0.04f -
                                  0.08f);
    };
    brick.outline = Hex(0x3A1E18);
    brick.outlineWidth = 2;
    c.Draw(sdf::Union(sdf::Box(92, 112, 62, 38, 3), sdf::Circle(92, 82, 36)), brick);
    // Glowing mouth.
    Sdf mouth = sdf::Union(sdf::Box(92, 126, 22, 16, 0), sdf::Circle(92, 112, 22));
    c.Draw(mouth, Solid(Hex(0x2A1410), Hex(0x1A0C08), 2));
    Paint fire;
    fire.shader = [](float, float y, float) {
        return Mix(Hex(0xFFF0A0), Hex(0xFF5A1A), (y - 100) / 40);
    };
    c.Draw(sdf::Intersect(mouth, sdf::Box(92, 130, 20, 11, 0)), fire);
    // Drawn after the bricks and wider than the mouth (radius 34 against a half-width of 22), so
    // the firelight spills onto the wall around it.
    motif::GlowSpot(c, 92, 128, 34, Hex(0xFF9A3A), 0.6f);
    // Ore cart feeding it, and a coin sign.
    c.Draw(sdf::Polygon({{8, 122}, {42, 122}, {38, 144}, {12, 144}}),
           Styled(Hex(0x6B7486), 122, 144, 2, 2));
    // The last argument is the seed of the lump's shape; a constant keeps the ore looking the same
    // on every draw.
    motif::Nugget(c, 18, 120, 6, Hex(0xF5C431), 4);
    motif::Nugget(c, 30, 118, 7, Hex(0x9A9CA3), 5);
    for (float x : {16.f, 34.f})
        c.Draw(sdf::Circle(x, 146, 4), Styled(Hex(0x2A2A30), 142, 150, 1.2f, 1.5f));
    c.Draw(sdf::Circle(168, 92, 15), Styled(Hex(0xF5C431), 77, 107, 2, 3));
    c.Draw(sdf::Circle(168, 92, 10), Solid(Hex(0xE0A520)));
    c.Draw(sdf::RegularPolygon(168, 92, 7, 4, 0), Solid(Hex(0xFFF0A0)));
    c.Draw(sdf::Box(168, 128, 2, 22, 0), Solid(Hex(0x4A4C58)));
    return img;
}

Image Bazar() {
    Image img(kW, kH);
    Canvas c(img);
    Pad(c);
    for (float x : {24.f, 168.f})
        c.Draw(sdf::Box(x, 100, 3.5f, 50, 1), Styled(Hex(0x7A4A2A), 50, 150, 1.5f, 1.5f));
    // Back wall and counter.
    c.Draw(sdf::Box(96, 96, 66, 30, 2), Styled(Hex(0x5B6E8E), 66, 126, 2, 2));
    Paint wood;
    wood.shader = [](float x, float, float) {
        return Shade(Hex(0xB0733F), std::fmod(x, 14.f) < 1.2f ? -0.35f : 0.f);
    };
    wood.outline = Hex(0x4A2A14);
    wood.outlineWidth = 2;
    // The counter's top is at y 116. The crate and the gem are centred at 106 with a half-height
    // of 10 so that they rest on it, and must move with it.
    c.Draw(sdf::Box(96, 132, 76, 16, 2), wood);
    // Goods on the counter: a barrel, a crate and a gem.
    motif::Barrel(c, 52, 104, 18, 24, Hex(0xD8342C));
    c.Draw(sdf::Box(94, 106, 14, 10, 1), Styled(Hex(0xC9995A), 96, 116, 1.8f, 2));
    c.Draw(sdf::Box(94, 106, 3, 7, 0), Solid(Hex(0xE0383A)));
    c.Draw(sdf::Box(94, 106, 7, 3, 0), Solid(Hex(0xE0383A)));
    motif::CutGem(c, 136, 106, 10, Hex(0x35C8FF), motif::Cut::Brilliant);
    // Striped, scalloped awning.
    Sdf awning = sdf::Polygon({{10, 48}, {182, 48}, {188, 72}, {4, 72}});
    // Eight half-round flaps of radius 11.5, spaced 23 pixels apart so that neighbours just touch.
    for (int i = 0; i < 8; ++i) awning = sdf::Union(awning, sdf::Circle(16 + i * 23, 72, 11.5f));
    Paint stripes;
    stripes.shader = [](float x, float y, float) {
        // Stripes are 23 pixels wide from x 4, matching the spacing of the flaps, so each flap has
        // one colour: the third, centred at x 62, gives floor(58 / 23) = 2, which is even and red.
        // Change both spacings together.
        const bool red = static_cast<int>(std::floor((x - 4) / 23.f)) % 2 == 0;
        return Shade(red ? Hex(0xE0383A) : Hex(0xF6F1E4), y > 70 ? -0.12f : 0.f);
    };
    stripes.outline = Hex(0x5A1A1A);
    stripes.outlineWidth = 2;
    c.Draw(awning, stripes);
    c.Draw(sdf::Box(96, 36, 30, 12, 3), Styled(Hex(0x3FBF6A), 24, 48, 2, 2));
    motif::Sparkle(c, 96, 36, 8, Hex(0xFFFFFF));
    return img;
}

}  // namespace

Image DrawSky() {
    Image img(512, 256);
    Canvas c(img);
    c.Each([](int, int y) {
        // Three colour stops: blue at the top, pale blue at row 153 (0.6 of 255) and a warm
        // horizon at the bottom. Both branches give the same colour at 0.6, so no band shows.
        const float t = y / 255.f;
        return t < 0.6f ? Mix(Hex(0x2E5FC9), Hex(0x8CC8F5), t / 0.6f)
                        : Mix(Hex(0x8CC8F5), Hex(0xFFE1B8), (t - 0.6f) / 0.4f);
    });
    motif::GlowSpot(c, 400, 70, 70, Hex(0xFFF3C8), 0.7f);
    c.Draw(sdf::Circle(400, 70, 18), Solid(Hex(0xFFF6D0)));
    Cloud(c, 60, 60, 1.2f);
    Cloud(c, 250, 40, 0.8f);
    Cloud(c, 330, 120, 1.0f);
    Cloud(c, 450, 160, 0.7f);
    return img;
}

Image DrawGround() {
    Image img(256, 64);
    Canvas c(img);
    const Noise n(0x620D);
    c.Each([&](int x, int y) {
        // 256 pixels at 16 per cell make 16 cells, the same as the period, so the earth tiles
        // sideways. The width, the scale and the period must change together.
        const float f = n.Fbm(x / 16.f, y / 16.f, 3, 16, 0);
        return Mix(Hex(0x6E4427), Hex(0x9A663B), f * 1.2f - 0.1f);
    });
    // Negative above the wavy line, so the inside of the shape is everything from the top down to
    // a depth of 12 to 18 pixels. The period is 32 because 256 / 8 = 32 cells, which makes the
    // edge tile as well.
    Sdf turf = [&n](float x, float y) { return y - (12.f + n.Sample(x / 8.f, 3.5f, 32, 0) * 6.f); };
    Paint grass;
    grass.shader = [](float, float y, float) {
        return Mix(Hex(0x8FDB4A), Hex(0x3E8E2F), y / 18.f);
    };
    grass.outline = Hex(0x1F4A1C);
    grass.outlineWidth = 1.5f;
    c.Draw(turf, grass);
    Rng rng(0x620E);
    for (int i = 0; i < 10; ++i) {
        // These ranges keep stones off the seam and the turf: the half-width is at most 7, so x
        // stays within 1 to 255, and the tops stay below row 25.
        const float x = rng.Range(8, 248), y = rng.Range(30, 56), r = rng.Range(2.5f, 5);
        c.Draw(sdf::Ellipse(x, y, r * 1.4f, r),
               Styled(Hex(0x8E8A86), y - r, y + r, 1.2f, r * 0.8f));
    }
    for (int i = 0; i < 40; ++i) {
        // Blades stand on row 9, inside turf at least 12 deep, so heights of 4 to 9 put their tips
        // between rows 5 and 0, still within the image.
        const float x = rng.Range(0, 256), h = rng.Range(4, 9);
        c.Draw(sdf::Polygon({{x - 2, 9}, {x + rng.Range(-2, 2), 9 - h}, {x + 2, 9}}),
               Solid(Mix(Hex(0xB4F06A), Hex(0x5DBB3A), rng.Unit())),
               {int(x) - 5, 0, int(x) + 6, 12});
    }
    return img;
}

// The switch has no default, so compilers can warn when a new kind is not handled. A value outside
// the enum falls through to an empty image.
Image DrawStation(StationKind kind) {
    switch (kind) {
        case StationKind::mission:
            return Mission();
        case StationKind::upgrade:
            return Upgrade();
        case StationKind::teleport:
            return Teleport();
        case StationKind::sell:
            return Sell();
        case StationKind::bazar:
            return Bazar();
    }
    return {};
}

Image DrawTeleportRotor() {
    Image img(96, 96);
    Canvas c(img);
    const float cx = 48, cy = 48;
    motif::GlowSpot(c, cx, cy, 46, Hex(0xB49CFF), 0.5f);
    c.Draw(sdf::Ring(cx, cy, 36, 7), Styled(Hex(0x7A84A8), 8, 88, 2, 2.5f));
    for (int i = 0; i < 3; ++i) {
        // Starts at -90 degrees, which is straight up with y down, then steps by 120. The first
        // spoke runs from (48, 38) to (48, 15).
        const float a = -kPi / 2 + 2 * kPi * i / 3;
        c.Draw(sdf::Capsule({cx + std::cos(a) * 10, cy + std::sin(a) * 10},
                            {cx + std::cos(a) * 33, cy + std::sin(a) * 33}, 3.5f),
               Styled(Hex(0x5A6380), 10, 86, 1.8f, 2));
        c.Draw(sdf::Circle(cx + std::cos(a) * 36, cy + std::sin(a) * 36, 5.5f),
               Styled(Hex(0xD6C8FF), 0, 96, 1.5f, 2));
    }
    motif::GlowSpot(c, cx, cy, 20, Hex(0xE0D4FF), 0.9f);
    // Drawn over the spokes to hide their rounded inner ends, which begin 6.5 pixels from the
    // centre.
    c.Draw(sdf::RegularPolygon(cx, cy, 11, 6, 0), Styled(Hex(0xB49CFF), 37, 59, 1.8f, 3));
    motif::Sparkle(c, cx - 3, cy - 4, 6);
    return img;
}

// Only layer 0 fills the whole image first; the others paint just their ridge and leave the pixels
// above it untouched, so that farther layers show through. Any number other than 0, 1 or 2 gives
// the nearest layer.
Image DrawBackgroundLayer(int layer) {
    Image img(512, 256);
    Canvas c(img);
    switch (layer) {
        case 0:
            c.Each([](int, int y) { return Mix(Hex(0x6FA8E8), Hex(0xD8ECFA), y / 255.f); });
            Ridge(c, 230, 170, 6, 0xB60, Hex(0xB8CFEA), Hex(0xD4E4F4), 1.3f);
            Ridge(c, 256, 60, 12, 0xB61, Hex(0x9DBADF), Hex(0xBCD2EC), 1.f);
            break;
        case 1:
            Ridge(c, 240, 150, 5, 0xB62, Hex(0x7AA3C8), Hex(0x9CBCD4), 1.2f);
            break;
        case 2:
            Ridge(c, 250, 130, 8, 0xB63, Hex(0x9A7A62), Hex(0x6E5646), 1.6f);
            break;
        default: {
            Ridge(c, 256, 100, 10, 0xB64, Hex(0x5E4636), Hex(0x3E2C24), 1.8f);
            Rng rng(0xB65);
            for (int i = 0; i < 8; ++i) {
                // With a half-width of at most 15, boulders stay within x 5 to 507 and are never
                // cut at the tiling seam.
                const float x = rng.Range(20, 492), y = rng.Range(236, 250), r = rng.Range(5, 10);
                c.Draw(sdf::Ellipse(x, y, r * 1.5f, r),
                       Styled(Hex(0x6E5A4C), y - r, y + r, 1.5f, r * 0.6f));
            }
            break;
        }
    }
    return img;
}

}  // namespace art
