/*
 * Draws the icons for items, powers, coins, gems, buttons and the map marker, each into a new
 * image that is returned. Layers are painted back to front, so moving a Draw call changes what is
 * hidden. Item icons begin with a shared plate and add their own picture, while the power and
 * osmium icons take their colour from the minimap palette and follow any change to it. Item and
 * power numbers outside the known range give an empty image.
 */
#include "art/IconArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Motifs.h"
#include "art/TileArt.h"

namespace art {

using engine::Image;

namespace {

constexpr float kPi = 3.14159265f;

/// The rounded plate every item icon sits on, rimmed in the item's colour.
void Plate(Canvas& c, Color accent) {
    // The shadow is the rim's shape one pixel lower. The face drawn later is 4 px smaller on each
    // side, which leaves the accent colour showing as a rim.
    c.Draw(sdf::Box(32, 33, 29, 29, 10), Solid(Hex(0x000000, 0.35f)));
    Paint rim = Styled(accent, 3, 61, 2.f, 3.f);
    c.Draw(sdf::Box(32, 32, 29, 29, 10), rim);
    Paint face;
    face.shader = [](float, float y, float) {
        return Mix(Hex(0x3A4360), Hex(0x1E2336), (y - 6) / 52);
    };
    c.Draw(sdf::Box(32, 32, 25, 25, 7), face);
    c.Draw(sdf::Box(32, 14, 21, 5, 4), Solid(Hex(0xFFFFFF, 0.08f)));
}

// Sizes and offsets scale with r, apart from the fuse's thickness and a few style values. Neck,
// fuse and spark come before the body, so the body hides the foot of the neck. The spark sits just
// past the fuse's end, 1.4 r above the centre, and callers must leave room for it.
void Bomb(Canvas& c, float cx, float cy, float r, Color body) {
    c.Draw(sdf::Box(cx + r * 0.5f, cy - r * 0.85f, r * 0.25f, r * 0.2f, 1),
           Styled(Hex(0x8A8F9C), cy - r, cy - r * 0.6f, 1.5f, 1));
    c.Draw(sdf::Capsule({cx + r * 0.6f, cy - r * 1.05f}, {cx + r * 0.9f, cy - r * 1.35f}, 1.2f),
           Solid(Hex(0xC9A27A)));
    motif::GlowSpot(c, cx + r * 0.95f, cy - r * 1.4f, r * 0.5f, Hex(0xFFD27A), 1);
    motif::Sparkle(c, cx + r * 0.95f, cy - r * 1.4f, r * 0.32f, Hex(0xFFF3C8));
    Paint p = Styled(body, cy - r, cy + r, 2.f, r * 0.5f);
    p.bevelStrength = 0.5f;
    c.Draw(sdf::Circle(cx, cy, r), p);
    c.Draw(sdf::Ellipse(cx - r * 0.35f, cy - r * 0.4f, r * 0.3f, r * 0.18f),
           Solid(Hex(0xFFFFFF, 0.4f)));
}

}  // namespace

Image DrawItemIcon(int item) {
    Image img(64, 64);
    Canvas c(img);
    switch (item) {
        case 0: {  // pulse: a radar screen with its sweep
            Plate(c, Hex(0x35C8FF));
            c.Draw(sdf::Circle(32, 32, 19), Styled(Hex(0x0E3A2E), 13, 51, 2, 2));
            for (float r : {6.f, 12.f, 18.f})
                c.Draw(sdf::Ring(32, 32, r, 1.f), Solid(Hex(0x4AF0A0, 0.45f)));
            // The triangle's outer corners are 19 and about 19.2 px from the centre; intersecting
            // with the circle trims them to 18, inside the screen.
            Sdf sweep = sdf::Intersect(sdf::Circle(32, 32, 18),
                                       sdf::Polygon({{32, 32}, {32, 13}, {47, 20}}));
            c.Draw(sweep, Solid(Hex(0x7CFFC0, 0.55f)));
            c.Draw(sdf::Capsule({32, 32}, {32, 14}, 1.2f), Solid(Hex(0xC8FFE4)));
            c.Draw(sdf::Circle(40, 25, 2.2f), Solid(Hex(0xFFFFFF)));
            motif::GlowSpot(c, 40, 25, 6, Hex(0x7CFFC0), 0.8f);
            break;
        }
        case 1: {  // repair kit: a red case with a white cross and a wrench
            Plate(c, Hex(0x49D66B));
            // The fill has zero alpha, so only the outline shows, as a hollow handle. The case
            // drawn next covers its lower half.
            c.Draw(sdf::Box(32, 22, 7, 4, 2), Solid(Hex(0x000000, 0), Hex(0x5A1A1A), 2));
            c.Draw(sdf::Box(32, 36, 19, 14, 3), Styled(Hex(0xE0383A), 22, 50, 2, 3));
            c.Draw(sdf::Box(32, 36, 3.5f, 9, 1), Solid(Hex(0xFFFFFF)));
            c.Draw(sdf::Box(32, 36, 9, 3.5f, 1), Solid(Hex(0xFFFFFF)));
            DrawGlyph(c, Glyph::Wrench, 47, 47, 20, Hex(0xD8DCE6));
            break;
        }
        case 2: {  // fuel pack: a jerry can
            Plate(c, Hex(0xFF9A2E));
            Sdf can = sdf::Polygon({{18, 22}, {38, 16}, {46, 16}, {46, 52}, {18, 52}});
            // Taking 2 off the distance grows the can by 2 px and rounds its corners, so y 16..52
            // becomes 14..54.
            Sdf rounded = [can](float x, float y) { return can(x, y) - 2; };
            c.Draw(rounded, Styled(Hex(0xD8342C), 14, 54, 2, 3));
            c.Draw(sdf::Subtract(sdf::Box(39, 20, 7, 4, 2), sdf::Box(39, 20, 4, 1.5f, 1)),
                   Solid(Hex(0x7A1A16)));
            c.Draw(sdf::Box(22, 16, 4, 3, 1), Styled(Hex(0xC9CDD8), 13, 19, 1.5f, 1));
            c.Draw(sdf::Capsule({22, 30}, {42, 48}, 1.6f), Solid(Shade(Hex(0xD8342C), -0.35f)));
            c.Draw(sdf::Capsule({42, 30}, {22, 48}, 1.6f), Solid(Shade(Hex(0xD8342C), -0.35f)));
            // The drop sits on (32, 39), the point where the two ribs cross, and is drawn after
            // them to cover the crossing.
            DrawGlyph(c, Glyph::Drop, 32, 39, 16, Hex(0xFFE27A));
            break;
        }
        case 3: {  // speed boost: double chevron with motion lines
            Plate(c, Hex(0xFFD23A));
            for (int i = 0; i < 3; ++i)
                c.Draw(sdf::Capsule({12, 24.f + i * 8}, {22, 24.f + i * 8}, 1.2f),
                       Solid(Hex(0xFFE27A, 0.6f)));
            // The chevrons start 12 px apart and are 10 px wide at each height, which leaves 2 px
            // between them. The second one's tip, at x = 58, reaches onto the plate's rim.
            for (float x : {26.f, 38.f}) {
                Sdf chev = sdf::Polygon(
                    {{x, 18}, {x + 10, 18}, {x + 20, 32}, {x + 10, 46}, {x, 46}, {x + 10, 32}});
                c.Draw(chev, Styled(Hex(0xFFB02E), 18, 46, 1.8f, 2.5f));
            }
            break;
        }
        case 4: {  // teleport: a swirling portal
            Plate(c, Hex(0xB65CFF));
            motif::GlowSpot(c, 32, 32, 24, Hex(0xB49CFF), 0.8f);
            Sdf swirl = [](float x, float y) {
                const float dx = x - 32, dy = y - 32;
                const float r = std::hypot(dx, dy);
                const float a = std::atan2(dy, dx);
                // The factor 3 gives three arms and must stay a whole number, or a seam appears
                // where atan2 jumps from pi to -pi. The r term twists the arms by 0.35 * 19 / 3 =
                // 2.2 radians from centre to edge. Only the sign of the result marks the arms; its
                // size is not a true distance.
                const float band = std::sin(a * 3 + r * 0.35f);
                return std::max(r - 19, -band * 3.f);
            };
            Paint p;
            p.shader = [](float x, float y, float) {
                const float r = std::hypot(x - 32, y - 32) / 19;
                return Mix(Hex(0xF2E8FF), Hex(0x6A3AD8), r);
            };
            c.Draw(swirl, p);
            c.Draw(sdf::Ring(32, 32, 19, 2.5f), Styled(Hex(0x8A5CFF), 12, 52, 1.5f, 1.5f));
            motif::Sparkle(c, 32, 32, 7);
            break;
        }
        case 5:  // semi nuke: a round bomb
            Plate(c, Hex(0xFF7A2E));
            Bomb(c, 30, 36, 14, Hex(0x3A3D4A));
            break;
        case 6: {  // big nuke: a warhead with the radiation sign
            Plate(c, Hex(0xFF3B4E));
            Sdf shell = sdf::Union(sdf::Ellipse(32, 32, 13, 21), sdf::Box(32, 46, 9, 6, 2));
            c.Draw(shell, Styled(Hex(0xF2C227), 11, 53, 2, 3.5f));
            // The sign of the 8 px offset makes each fin flare away from the centre line: the left
            // foot reaches x = 14, the right one x = 50.
            for (float x : {22.f, 42.f})
                c.Draw(sdf::Polygon({{x, 42}, {x + (x < 32 ? -8.f : 8.f), 54}, {x, 54}}),
                       Styled(Hex(0x3A3D4A), 42, 54, 1.5f, 1.5f));
            c.Draw(sdf::Circle(32, 30, 9), Solid(Hex(0x2A2A30)));
            DrawGlyph(c, Glyph::Radiation, 32, 30, 17, Hex(0xF2C227), false);
            break;
        }
        default:
            return Image{};
    }
    return img;
}

Image DrawPowerIcon(int powerNo) {
    static constexpr Glyph kGlyphs[] = {Glyph::Sonar, Glyph::Laser, Glyph::Upgrade, Glyph::Maze,
                                        Glyph::Bolt};
    // The limits match the five entries of the table, so a new power needs both a glyph and a
    // higher limit.
    if (powerNo < 0 || powerNo > 4) return Image{};
    Image img(64, 64);
    Canvas c(img);
    // Powers 0..4 use the minimap colours of ids 22..26, in the same order as the glyph table.
    const Color col = MinimapColor(22 + powerNo);
    motif::GlowSpot(c, 32, 32, 32, col, 0.55f);
    motif::PowerBadge(c, 32, 32, 27, col, kGlyphs[powerNo]);
    return img;
}

Image DrawCoinIcon() {
    Image img(48, 48);
    Canvas c(img);
    c.Draw(sdf::Ellipse(25, 26, 19, 19), Solid(Hex(0xA86A10)));
    Paint face = Styled(Hex(0xF5C431), 5, 43, 2, 3);
    c.Draw(sdf::Circle(24, 24, 18), face);
    c.Draw(sdf::Ring(24, 24, 13.5f, 1.5f), Solid(Hex(0xC98A14)));
    // A raised four-pointed star stamped on the face.
    c.Draw(sdf::RegularPolygon(24, 24, 9, 4, -kPi / 2), Styled(Hex(0xFFE27A), 15, 33, 1.2f, 2));
    motif::Sparkle(c, 15, 14, 5);
    return img;
}

Image DrawMazeCoin(int frame, int frames) {
    Image img(40, 40);
    Canvas c(img);
    // Spreads one full turn over the frames, so frame == frames would look like frame 0 again. A
    // count of zero or less shows the coin face-on and avoids the division.
    const float turn = frames > 0 ? 2 * kPi * static_cast<float>(frame) / frames : 0.f;
    // The cosine narrows the coin as it turns. With 8 frames, frame 2 is edge-on, and the floor of
    // 0.14 keeps it 15 * 0.14 = 2.1 px wide to each side; frame 3 shows the darker back.
    const float squash = std::max(0.14f, std::abs(std::cos(turn)));
    const bool back = std::cos(turn) < 0;
    const Color gold = back ? Hex(0xD9A520) : Hex(0xF5C431);
    motif::GlowSpot(c, 20, 20, 20, Hex(0xFFE27A), 0.45f);
    c.Draw(sdf::Ellipse(20, 20, 15 * squash, 15), Styled(gold, 5, 35, 1.8f, 3 * squash + 0.5f));
    // The inner disc and diamond appear only within 60 degrees of facing the viewer, front or
    // back.
    if (squash > 0.5f) {
        c.Draw(sdf::Ellipse(20, 20, 10.5f * squash, 10.5f), Solid(Shade(gold, -0.15f)));
        c.Draw(sdf::Polygon({{20, 13}, {20 + 6 * squash, 20}, {20, 27}, {20 - 6 * squash, 20}}),
               Solid(Lighten(gold, 0.45f)));
    }
    if (!back) motif::Sparkle(c, 20 - 6 * squash, 12, 4);
    return img;
}

Image DrawOsmiumButton() {
    Image img(64, 64);
    Canvas c(img);
    // Glow, face and crystals are all tinted from this one colour.
    const Color osmium = MinimapColor(5);
    motif::GlowSpot(c, 32, 32, 32, osmium, 0.6f);
    c.Draw(sdf::Circle(32, 33, 26), Solid(Hex(0x000000, 0.35f)));
    c.Draw(sdf::Circle(32, 32, 26), Styled(Hex(0x3A3F52), 6, 58, 2, 3));
    Paint face;
    face.shader = [osmium](float, float y, float) {
        return Mix(Lighten(osmium, 0.3f), Darken(osmium, 0.45f), (y - 10) / 44);
    };
    c.Draw(sdf::Circle(32, 32, 21), face);
    motif::Crystal(c, {26, 44}, -0.35f, 20, 8, Lighten(osmium, 0.35f));
    motif::Crystal(c, {31, 46}, 0.1f, 26, 10, Lighten(osmium, 0.5f));
    motif::Crystal(c, {37, 44}, 0.5f, 16, 7, Lighten(osmium, 0.3f));
    DrawGlyph(c, Glyph::ArrowUp, 46, 18, 18, Hex(0xFFFFFF));
    return img;
}

Image DrawGemIcon() {
    Image img(48, 48);
    Canvas c(img);
    motif::CutGem(c, 24, 24, 18, Hex(0x35C8FF), motif::Cut::Brilliant);
    return img;
}

Image DrawRoundButtonIcon(Glyph g) {
    Image img(48, 48);
    Canvas c(img);
    const bool close = g == Glyph::Close;
    const Color col = close ? Hex(0xE0383A) : Hex(0x3E8EE0);
    // A darker disc 2 px lower shows below the button as its thick edge. It ends at y = 47 in a 48
    // px image, so a larger offset would be cut off.
    c.Draw(sdf::Circle(24, 26, 21), Solid(Darken(col, 0.55f)));
    Paint p = Styled(col, 3, 45, 2, 3);
    p.bevelStrength = 0.45f;
    c.Draw(sdf::Circle(24, 24, 21), p);
    c.Draw(sdf::Ellipse(24, 13, 13, 5), Solid(Hex(0xFFFFFF, 0.22f)));
    DrawGlyph(c, g, 24, 24, 30, Hex(0xFFFFFF));
    return img;
}

Image DrawMapMarker() {
    Image img(64, 64);
    Canvas c(img);
    motif::GlowSpot(c, 32, 32, 32, Hex(0xFFE27A), 0.9f);
    // Full discs of radius 24, 21 and 10 are stacked, so each shows only as the band its successor
    // leaves free: 3 px of dark edge, then 11 px of gold before the red centre's outline.
    c.Draw(sdf::Circle(32, 32, 24), Solid(Hex(0x1A1208)));
    Paint ring = Styled(Hex(0xFFC93A), 10, 54, 2, 4);
    ring.bevelStrength = 0.4f;
    c.Draw(sdf::Circle(32, 32, 21), ring);
    c.Draw(sdf::Circle(32, 32, 10), Solid(Hex(0xE0383A), Hex(0xFFFFFF), 2.5f));
    return img;
}

}  // namespace art
