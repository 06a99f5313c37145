/*
 * Paints the square map tiles, the tunnel and bedrock textures, and the colours the minimap uses.
 * A content tile is built in layers on one image: Earth covers it, the switch in DrawTile adds the
 * deposit, stone, barrel or badge, and BlockEdge finally shades the rim over whatever is there.
 * Within a layer, shadows and hollows go down before the things that cast them. Scatter comes from
 * generators seeded with fixed constants, and one colour table feeds both the sprites and the
 * minimap dots.
 */
#include "art/TileArt.h"

#include <array>
#include <cmath>
#include <vector>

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
// The coordinates below are literal pixels laid out around a centre of 32, so they suit a 64-pixel
// tile and do not scale with this constant.
constexpr int kS = kTileSize;

// The colour each content reads as: the body of its sprite and its minimap dot.
constexpr std::array<std::uint32_t, kTileContentCount> kContentColor = {
    0x8A5A34,  // earth
    0x2E2C36,  // coal
    0x7A6C8C,  // manganese
    0xB8612F,  // iron
    0xD9DFE8,  // silver
    0x8C7CFF,  // osmium
    0xF5C431,  // gold
    0x2F62E6,  // sapphire
    0x7CF24A,  // uranium
    0xFF5B2E,  // plutonium
    0xDC1E3E,  // ruby
    0x2FF0E0,  // epitaxite
    0xCFF3FF,  // diamond
    0x9A9CA3,  // stone
    0x6C707B,  // heavy stone
    0xD8342C,  // small fuel barrel
    0xE8452C,  // big fuel barrel
    0xF7A8D8,  // poudretteite
    0x6B5CFF,  // tanzanite
    0xE0245E,  // red beryl
    0x2FBF71,  // jadeite
    0xD9541E,  // painite
    0x35C8FF,  // sonar power
    0xFF3B4E,  // laser power
    0x49D66B,  // resource upgrade power
    0xB65CFF,  // maze power
    0xFFD23A,  // supercharge power
    0x48506A,  // harder stone
    0x2A2733,  // hardest stone
    0xC6E04A,  // yttrium
    0xD9823B,  // dysprosium
    0x9B59E8,  // terbium
    0xF0A830,  // scandium
    0xFF7FB8,  // erbium
};

// Indexes the table unchecked. DrawTile and MinimapColor replace an out-of-range number with 0
// before they call it.
Color ContentColor(int t) { return Hex(kContentColor[static_cast<std::size_t>(t)]); }

Bounds Whole() { return {0, 0, kS, kS}; }

/// Earth: warm brown, grainy, with a few pebbles and a bevelled block edge so that the
/// grid reads as blocks.
void Earth(Canvas& c) {
    const Noise n(0xEA27);
    const Noise grain(0x6A11);
    c.Each([&](int x, int y) {
        // One noise cell spans 8 pixels and the pattern repeats after 8 cells, which is 64 pixels,
        // so the broad mottling meets itself on the neighbouring tile.
        const float f = n.Fbm(x / 8.f, y / 8.f, 4, 8, 8);
        // Stretches the contrast: noise of 0.08 already gives the dark brown and 0.88 the light
        // one.
        Color col = Mix(Hex(0x5E3A22), Hex(0xA06A3E), f * 1.25f - 0.1f);
        const float g = grain.Sample(x * 0.9f, y * 0.9f, 58, 58);
        if (g > 0.82f) col = Shade(col, -0.25f);
        if (g < 0.12f) col = Shade(col, 0.12f);
        return col;
    });
    // Pebbles placed by hand: a random scatter tends to clump on a tile this small.
    struct Pebble {
        float x, y, r, tone;
    };
    constexpr Pebble kPebbles[] = {{9, 11, 2.2f, 0.2f},  {49, 8, 1.8f, 0.7f},
                                   {27, 29, 1.6f, 0.4f}, {55, 35, 2.6f, 0.1f},
                                   {13, 50, 2.0f, 0.8f}, {40, 56, 2.4f, 0.5f}};
    for (const Pebble& pb : kPebbles) {
        const Color pc = Mix(Hex(0x8E7A66), Hex(0x5B4636), pb.tone);
        Paint p = Styled(pc, pb.y - pb.r, pb.y + pb.r, 1.f, pb.r);
        // The bounds reach about 6 pixels round the centre; the pebble at (9, 11) gets 3..16 by
        // 5..18. The widest pebble has a half-width of 2.6 * 1.3 = 3.4, so a much larger one would
        // need larger bounds.
        c.Draw(sdf::Ellipse(pb.x, pb.y, pb.r * 1.3f, pb.r), p,
               {int(pb.x) - 6, int(pb.y) - 6, int(pb.x) + 7, int(pb.y) + 7});
    }
}

/// Lighter top and left rim, darker bottom and right rim: a tile is a slightly raised block.
void BlockEdge(Image& img, float light = 0.12f, float dark = 0.32f) {
    Canvas c(img);
    for (int y = 0; y < kS; ++y) {
        for (int x = 0; x < kS; ++x) {
            // Distance to the nearer of the top and left edges; rb is the same for the bottom and
            // right edges.
            const int lt = std::min(x, y);
            const int rb = std::min(kS - 1 - x, kS - 1 - y);
            std::uint8_t* p = img.pixel(x, y);
            Color col{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
            // Ties go to the dark rim, so the top right and bottom left corner pixels are dark,
            // and the two rims meet along a diagonal. With dark at 0.32 the three rings are shaded
            // by 0.32, 0.21 and 0.11, fading inwards.
            if (rb < 3 && rb <= lt)
                col = Shade(col, -dark * (1.f - rb / 3.f));
            else if (lt < 3)
                col = Shade(col, light * (1.f - lt / 3.f));
            // Only the colour is written back; the alpha byte keeps its value.
            p[0] = static_cast<std::uint8_t>(std::lround(col.r * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(col.g * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(col.b * 255));
        }
    }
}

/// A dark oval under a deposit so it sits in the earth rather than on it.
void Hollow(Canvas& c, float cx, float cy, float rx, float ry) {
    c.Shadow(sdf::Ellipse(cx, cy, rx, ry), 0.45f, ry * 0.8f, Whole());
}

// Centre and radius of one lump in tile pixels. The plutonium pellets leave r at 0 because their
// size is fixed.
struct Spot {
    float x, y, r;
};
constexpr Spot kFive[] = {{20, 21, 9}, {42, 19, 8}, {31, 36, 10}, {16, 46, 7.5f}, {47, 44, 8.5f}};
constexpr Spot kFour[] = {{22, 23, 10}, {43, 25, 9}, {24, 44, 9}, {44, 46, 8.5f}};

// Jitters a hand-made arrangement, so tiles sharing a layout do not look stamped. Centres move by
// up to 2 pixels each way and radii scale by 0.9 to 1.08, so a radius of 10 becomes 9 to 10.8. The
// braces evaluate left to right, so x, y and radius take their random numbers in that order. n
// must not exceed the length of the array.
std::vector<Spot> Layout(const Spot* spots, int n, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Spot> out;
    for (int i = 0; i < n; ++i)
        out.push_back({spots[i].x + rng.Range(-2, 2), spots[i].y + rng.Range(-2, 2),
                       spots[i].r * rng.Range(0.9f, 1.08f)});
    return out;
}

void Nuggets(Canvas& c, int type, const std::vector<Spot>& spots, Color col) {
    // All hollows go down before the first nugget; in a single loop, the shadow of one lump could
    // darken a neighbour already drawn.
    for (const Spot& s : spots) Hollow(c, s.x + 1, s.y + 2, s.r * 1.1f, s.r * 0.9f);
    int i = 0;
    for (const Spot& s : spots) motif::Nugget(c, s.x, s.y, s.r, col, HashSeed(type, i++));
}

/// A cluster of crystals fanning up out of a hollow.
void CrystalCluster(Canvas& c, float bx, float by, float scale, Color col, float thin = 1.f) {
    Hollow(c, bx, by, 17 * scale, 6 * scale);
    struct Arm {
        float angle, length, width;
    };
    // Listed in drawing order: the short outer arms first, the tallest last, so that it stands in
    // front. The two arms longer than 30 keep the full colour and the rest are a little darker.
    // That test uses the unscaled length, so scale does not change the shading, and thin narrows
    // the arms without shortening them.
    const Arm arms[] = {
        {-0.75f, 22, 9}, {0.7f, 20, 8}, {-0.3f, 32, 11}, {0.3f, 28, 10}, {0.02f, 38, 12}};
    for (const Arm& a : arms)
        motif::Crystal(c, {bx + std::sin(a.angle) * 4 * scale, by}, a.angle, a.length * scale,
                       a.width * scale * thin, Shade(col, a.length > 30 ? 0.f : -0.12f));
}

/// A boulder filling the tile; rank 0..3 from soft to hardest: darker, denser, more cracked.
void Boulder(Canvas& c, int rank, std::uint64_t seed) {
    // These repeat the entries of kContentColor for contents 13, 14, 27 and 28. Change both
    // together, or the minimap dot will no longer match the stone. rank indexes the array
    // unchecked.
    static constexpr std::uint32_t kRock[] = {0x9A9CA3, 0x6C707B, 0x48506A, 0x2A2733};
    const Color rock = Hex(kRock[rank]);
    // One generator feeds the outline, flecks, cracks and veins in turn, so an extra draw anywhere
    // changes everything after it for that seed.
    Rng rng(seed);
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * i / 10 + 0.3f;
        // Ten corners at radii of 27 to 31 around (32, 33) make an uneven outline that nearly
        // fills the tile.
        const float r = 29.5f + rng.Range(-2.5f, 1.5f);
        pts.push_back({32 + std::cos(a) * r * 1.02f, 33 + std::sin(a) * r * 0.95f});
    }
    Sdf poly = sdf::Polygon(pts);
    // Subtracting from a signed distance grows the shape by 1.5 pixels and rounds its corners. The
    // flecks and cracks below still test against the smaller poly.
    Sdf shape = [poly](float x, float y) { return poly(x, y) - 1.5f; };
    const Noise n(seed ^ 0x5707E);
    const float freq = 6.f + rank * 3.f;
    Paint p = Styled(rock, 4, 62, 1.8f, 5.f);
    p.bevelStrength = 0.35f;
    // The shader holds n by reference, so the paint must not be used after this function returns.
    // Noise is divided by freq, so harder ranks get broader blotches (6 pixels per cell at rank 0,
    // 15 at rank 3) with stronger contrast.
    p.shader = [=, &n](float x, float y, float) {
        const float f = n.Fbm(x / freq, y / freq, 3);
        return Shade(rock, (f - 0.5f) * (0.35f + rank * 0.08f));
    };
    c.Shadow(sdf::Translate(shape, 1.5f, 2.5f), 0.5f, 3.f, Whole());
    c.Draw(shape, p, Whole());
    // Flecks: more and finer the harder the stone.
    const int flecks = 6 + rank * 9;
    // Tries 6, 15, 24 or 33 flecks by rank. Those landing outside the polygon or within 4 pixels
    // of its edge are skipped rather than retried, so fewer may appear.
    for (int i = 0; i < flecks; ++i) {
        const float x = rng.Range(9, 55), y = rng.Range(9, 56);
        if (poly(x, y) > -4) continue;
        // The last factor falls from 1 to 0.64, so at rank 3 the radii run from about 0.45 to
        // 1.02.
        const float r = rng.Range(0.7f, 1.6f) * (1.f - rank * 0.12f);
        const bool bright = rng.Unit() < 0.45f;
        c.Draw(sdf::Circle(x, y, r), Solid(Shade(rock, bright ? 0.32f : -0.4f)),
               {int(x) - 3, int(y) - 3, int(x) + 4, int(y) + 4});
    }
    // Cracks, each with a lit lower lip so it reads as cut into the surface.
    const int cracks = rank;
    // Rank 0 has no cracks and rank 3 has three. Each starts in the upper part and wanders mostly
    // downwards, since y grows down and straight down is about 1.57 radians. It takes at most four
    // steps of 8 pixels, bending a little after each.
    for (int k = 0; k < cracks; ++k) {
        Vec2 at{rng.Range(14, 50), rng.Range(12, 24)};
        float dir = rng.Range(0.9f, 2.2f);
        for (int s = 0; s < 4; ++s) {
            const Vec2 next{at.x + std::cos(dir) * 8, at.y + std::sin(dir) * 8};
            // Ends the crack before it comes within 3 pixels of the polygon's edge, so it does not
            // run out onto the earth.
            if (poly(next.x, next.y) > -3) break;
            const Color crack = rank == 3 ? Hex(0xFF4A2A) : Shade(rock, -0.65f);
            if (rank == 3) c.Halo(sdf::Capsule(at, next, 0.6f), Hex(0xFF3A1A, 0.35f), 3.f, Whole());
            // The lit lip lies one pixel lower and is drawn first, so the wider crack covers all
            // but its lower side.
            c.Draw(sdf::Capsule({at.x, at.y + 1}, {next.x, next.y + 1}, 0.6f),
                   Solid(Shade(rock, 0.25f)), Whole());
            c.Draw(sdf::Capsule(at, next, 0.9f), Solid(crack), Whole());
            at = next;
            dir += rng.Range(-0.7f, 0.7f);
        }
    }
    // The third rank carries pale quartz veins: hard to drill, easy to tell apart.
    if (rank == 2) {
        // The left ends fall at y 17..23 and 35..41, which keeps the two veins apart there; each
        // right end drifts by up to 8 pixels.
        for (int k = 0; k < 2; ++k) {
            const float y0 = 20 + k * 18 + rng.Range(-3, 3);
            c.Draw(sdf::Capsule({10, y0}, {54, y0 + rng.Range(-8, 8)}, 1.1f),
                   Solid(Hex(0xC9D6F0, 0.75f)), Whole());
        }
    }
}

}  // namespace

// An unknown number gives an empty view.
std::string_view TileContentName(int t) {
    const TileContent* content = TileContent::Find(t);
    return content ? content->name : std::string_view{};
}

Image DrawTile(int t) {
    Image img(kS, kS);
    Canvas c(img);
    // Out-of-range numbers draw plain earth, the same fallback MinimapColor uses.
    if (t < 0 || t >= kTileContentCount) t = 0;
    Earth(c);
    const Color col = ContentColor(t);
    switch (t) {
        case 0:
            break;
        case 1:
            Nuggets(c, t, Layout(kFive, 5, 11), col);
            break;
        case 2: {  // manganese: round grey-violet nodules with pink flecks
            const auto spots = Layout(kFour, 4, 12);
            Nuggets(c, t, spots, col);
            Rng rng(212);
            // The flecks stay within half a radius of the nugget's centre on each axis, so they
            // sit on the lump rather than on the earth beside it.
            for (const Spot& s : spots)
                for (int i = 0; i < 3; ++i)
                    c.Draw(sdf::Circle(s.x + rng.Range(-s.r, s.r) * 0.5f,
                                       s.y + rng.Range(-s.r, s.r) * 0.5f, 1.3f),
                           Solid(Hex(0xF08CB6)), Whole());
            break;
        }
        case 3: {  // iron: rusty lumps with bare steel ones among them
            const auto spots = Layout(kFive, 5, 13);
            for (const Spot& s : spots) Hollow(c, s.x + 1, s.y + 2, s.r * 1.1f, s.r * 0.9f);
            int i = 0;
            // Nuggets takes a single colour, so iron repeats its steps here: lumps 0, 2 and 4 are
            // rusty, 1 and 3 steel grey.
            for (const Spot& s : spots) {
                motif::Nugget(c, s.x, s.y, s.r, i % 2 ? Hex(0x8E96A3) : col, HashSeed(t, i));
                ++i;
            }
            break;
        }
        case 4:
        case 6: {  // silver and gold: shiny nuggets that twinkle
            // The content number doubles as the layout seed. The sparkles below are placed
            // relative to lumps 0 and 2, so they follow the jitter, and both arrangements have
            // those lumps.
            const auto spots = Layout(t == 4 ? kFour : kFive, t == 4 ? 4 : 5, t);
            Nuggets(c, t, spots, col);
            motif::Sparkle(c, spots[0].x - 3, spots[0].y - 4, 6);
            motif::Sparkle(c, spots[2].x + 4, spots[2].y - 3, 4.5f);
            break;
        }
        case 5: {  // osmium: the stone broken open on a glowing violet-blue cluster
            Boulder(c, 0, 0x05);
            c.Shadow(sdf::Ellipse(32, 40, 21, 14), 0.7f, 6, Whole());
            // The glow is laid down twice: a wide one behind the crystals, then a smaller, weaker
            // one over them, so the light seems to come from inside the cluster.
            motif::GlowSpot(c, 32, 34, 30, Hex(0x9FB0FF), 0.9f);
            CrystalCluster(c, 32, 50, 0.95f, col);
            motif::GlowSpot(c, 32, 30, 16, Hex(0xE0E6FF), 0.6f);
            motif::Sparkle(c, 22, 17, 6);
            motif::Sparkle(c, 44, 24, 5);
            motif::Sparkle(c, 36, 12, 3.5f);
            break;
        }
        case 7:
            CrystalCluster(c, 32, 52, 1.f, col);
            break;
        case 8: {  // uranium: glowing green chunks
            motif::GlowSpot(c, 32, 32, 34, Hex(0x9CFF6A), 0.75f);
            const auto spots = Layout(kFour, 4, 18);
            Nuggets(c, t, spots, col);
            // A pale core over each chunk, on top of the wide glow laid behind them all.
            for (const Spot& s : spots)
                motif::GlowSpot(c, s.x, s.y, s.r * 0.9f, Hex(0xE8FFB0), 0.5f);
            break;
        }
        case 9: {  // plutonium: hot orange pellets
            motif::GlowSpot(c, 32, 32, 34, Hex(0xFF7A40), 0.75f);
            const Spot pellets[] = {
                {20, 22, 0}, {42, 20, 0}, {31, 34, 0}, {19, 46, 0}, {44, 45, 0}};
            for (const Spot& s : pellets) {
                Hollow(c, s.x + 1, s.y + 2, 9, 6);
                // The tilt grows with the distance from the centre line: x 20 gives -0.36 radians,
                // x 44 gives 0.36, and x 31 lies almost flat.
                Sdf pel = sdf::Rotate(sdf::Box(s.x, s.y, 8, 5.5f, 5), s.x, s.y, (s.x - 32) * 0.03f);
                c.Draw(pel, Styled(col, s.y - 6, s.y + 6, 1.5f, 3.f), Whole());
                motif::GlowSpot(c, s.x, s.y, 8, Hex(0xFFE0A0), 0.55f);
            }
            break;
        }
        case 10: {  // ruby: small cut stones set in the earth
            const auto spots = Layout(kFour, 4, 110);
            // As in Nuggets, every hollow comes before the first stone, so no shadow falls across
            // a finished gem.
            for (const Spot& s : spots) Hollow(c, s.x + 1, s.y + 2, s.r, s.r * 0.8f);
            for (const Spot& s : spots)
                motif::CutGem(c, s.x, s.y, s.r * 0.95f, col, motif::Cut::Brilliant);
            break;
        }
        case 11:  // epitaxite: electric cyan spikes, glowing
            motif::GlowSpot(c, 32, 34, 34, Hex(0x6AFFF4), 0.8f);
            CrystalCluster(c, 32, 52, 1.f, col, 0.65f);
            break;
        case 12: {  // diamond: white octahedra with sparkles
            const Spot spots[] = {{21, 24, 10}, {43, 22, 9}, {32, 44, 11}};
            for (const Spot& s : spots) {
                Hollow(c, s.x + 1, s.y + 3, s.r * 0.9f, s.r * 0.6f);
                // The four facets share mid, which sits slightly right of and below the centre, so
                // the stone looks turned rather than flat.
                const Vec2 top{s.x, s.y - s.r}, bottom{s.x, s.y + s.r},
                    left{s.x - s.r * 0.75f, s.y}, right{s.x + s.r * 0.75f, s.y},
                    mid{s.x + s.r * 0.15f, s.y + s.r * 0.1f};
                Paint outline = Solid(col, OutlineOf(Hex(0x4A7FA0)), 1.5f);
                // The full silhouette goes first and carries the only outline. The facets then
                // fill it without outlines, from lightest at the top left to darkest at the bottom
                // right.
                c.Draw(sdf::Polygon({top, right, bottom, left}), outline, Whole());
                c.Draw(sdf::Polygon({top, mid, left}), Solid(Lighten(col, 0.7f)), Whole());
                c.Draw(sdf::Polygon({top, right, mid}), Solid(col), Whole());
                c.Draw(sdf::Polygon({left, mid, bottom}), Solid(Shade(col, -0.2f)), Whole());
                c.Draw(sdf::Polygon({mid, right, bottom}), Solid(Shade(col, -0.42f)), Whole());
            }
            motif::Sparkle(c, 17, 17, 7);
            motif::Sparkle(c, 40, 38, 5);
            motif::Sparkle(c, 48, 15, 4);
            break;
        }
        case 13:
            // Contents 13, 14, 27 and 28 are ranks 0 to 3; the numbers are not consecutive, so
            // rank cannot be computed from t by a simple offset.
            Boulder(c, 0, 13);
            break;
        case 14:
            Boulder(c, 1, 14);
            break;
        case 27:
            Boulder(c, 2, 27);
            break;
        case 28:
            Boulder(c, 3, 28);
            break;
        case 15:
            Hollow(c, 33, 52, 15, 5);
            motif::Barrel(c, 32, 35, 26, 34, col);
            break;
        case 16:
            Hollow(c, 33, 58, 24, 5);
            motif::Barrel(c, 32, 32, 40, 52, col);
            // The big barrel wears a hazard band so it is told from the small one at a glance.
            for (int i = 0; i < 5; ++i) {
                // Stripes start at x 15, 23, 31, 39 and 47, each 4 wide with a gap of 4. Their
                // lower ends shift 3 to the left, so the band spans 12 to 51, just inside the
                // bounds given.
                const float x = 15 + i * 8;
                c.Draw(sdf::Polygon({{x, 13}, {x + 4, 13}, {x + 1, 19}, {x - 3, 19}}),
                       Solid(Hex(0xFFD23A)), {12, 11, 52, 21});
            }
            break;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: {
            // Indexed by t - 17, so the order must follow the case labels: 17 is Cushion, 21 is
            // Pear. A further gem in this group needs its own entry here.
            static constexpr motif::Cut kCuts[] = {motif::Cut::Cushion, motif::Cut::Trillion,
                                                   motif::Cut::Emerald, motif::Cut::Oval,
                                                   motif::Cut::Pear};
            motif::GlowSpot(c, 32, 32, 32, Lighten(col, 0.3f), 0.7f);
            Hollow(c, 33, 38, 20, 15);
            motif::CutGem(c, 32, 32, 20, col, kCuts[t - 17]);
            motif::Sparkle(c, 49, 14, 6);
            motif::Sparkle(c, 14, 48, 4);
            break;
        }
        case 22:
            // The power tiles, 22 to 26, differ only in their glyph and table colour. The glow
            // comes first so that the badge stays crisp on top.
            motif::GlowSpot(c, 32, 32, 31, col, 0.7f);
            motif::PowerBadge(c, 32, 32, 24, col, Glyph::Sonar);
            break;
        case 23:
            motif::GlowSpot(c, 32, 32, 31, col, 0.7f);
            motif::PowerBadge(c, 32, 32, 24, col, Glyph::Laser);
            break;
        case 24:
            motif::GlowSpot(c, 32, 32, 31, col, 0.7f);
            motif::PowerBadge(c, 32, 32, 24, col, Glyph::Upgrade);
            break;
        case 25:
            motif::GlowSpot(c, 32, 32, 31, col, 0.7f);
            motif::PowerBadge(c, 32, 32, 24, col, Glyph::Maze);
            break;
        case 26:
            motif::GlowSpot(c, 32, 32, 31, col, 0.7f);
            motif::PowerBadge(c, 32, 32, 24, col, Glyph::Bolt);
            break;
        case 29: {  // yttrium: a spray of thin chartreuse shards
            Hollow(c, 32, 50, 20, 6);
            const float angles[] = {-1.0f, -0.6f, -0.25f, 0.1f, 0.45f, 0.8f, 1.1f};
            int i = 0;
            for (float a : angles) {
                // Lengths cycle through 22, 28 and 34 while the shade alternates, so neighbouring
                // shards differ in both. The roots also spread with the angle, from x 26 to 38.6.
                const float len = 22 + (i % 3) * 6;
                motif::Crystal(c, {32 + a * 6, 50}, a, len, 5.5f, i % 2 ? col : Shade(col, -0.15f));
                ++i;
            }
            break;
        }
        case 30: {  // dysprosium: copper-bronze cubes
            const auto spots = Layout(kFour, 4, 130);
            for (const Spot& s : spots) {
                Hollow(c, s.x + 1, s.y + 3, s.r, s.r * 0.7f);
                // The tilt comes from the position, so cubes lean differently without another
                // random draw.
                const float a = (s.x - s.y) * 0.02f;
                Sdf cube =
                    sdf::Rotate(sdf::Box(s.x, s.y, s.r * 0.8f, s.r * 0.8f, 1.5f), s.x, s.y, a);
                Paint p = Styled(col, s.y - s.r, s.y + s.r, 1.6f, s.r * 0.35f);
                p.bevelStrength = 0.55f;
                c.Draw(cube, p, Whole());
                // The highlight turns about the cube's centre, not its own, so it stays in the
                // same corner of the tilted face.
                c.Draw(sdf::Rotate(
                           sdf::Box(s.x - s.r * 0.2f, s.y - s.r * 0.2f, s.r * 0.3f, s.r * 0.3f, 1),
                           s.x, s.y, a),
                       Solid(WithAlpha(Lighten(col, 0.5f), 0.5f)), Whole());
            }
            break;
        }
        case 31: {  // terbium: violet needles radiating from a core
            Hollow(c, 32, 36, 14, 10);
            for (int i = 0; i < 9; ++i) {
                // Nine needles cover 1.9 pi in eight steps of about 43 degrees, leaving an 18
                // degree gap between the first and the last. They alternate between 17 and 24
                // pixels long.
                const float a = -kPi * 0.95f + i * (kPi * 1.9f / 8);
                motif::Crystal(c, {32, 34}, a, 17 + (i % 2) * 7, 5.f,
                               i % 2 ? col : Shade(col, -0.18f));
            }
            // Drawn last to cover the point where the needles meet.
            motif::Nugget(c, 32, 34, 6.5f, Shade(col, -0.1f), 31);
            break;
        }
        case 32: {  // scandium: flat amber hexagonal plates
            const auto spots = Layout(kFour, 4, 132);
            for (const Spot& s : spots) {
                Hollow(c, s.x + 1, s.y + 3, s.r, s.r * 0.7f);
                Paint p = Styled(col, s.y - s.r, s.y + s.r, 1.6f, 2.5f);
                // The plate, its inner face and the highlight share one rotation, so their sides
                // stay parallel; the smallest is nudged up and left, towards the light.
                c.Draw(sdf::RegularPolygon(s.x, s.y, s.r * 1.05f, 6, s.x * 0.05f), p, Whole());
                c.Draw(sdf::RegularPolygon(s.x, s.y, s.r * 0.6f, 6, s.x * 0.05f),
                       Solid(Lighten(col, 0.3f)), Whole());
                c.Draw(sdf::RegularPolygon(s.x - 1, s.y - 1, s.r * 0.25f, 6, s.x * 0.05f),
                       Solid(Lighten(col, 0.7f)), Whole());
            }
            break;
        }
        case 33: {  // erbium: a pink geode, crystals inside a dark rind
            Hollow(c, 33, 36, 24, 20);
            c.Draw(sdf::Ellipse(32, 33, 22, 19), Styled(Hex(0x5A4A52), 14, 52, 1.8f, 3), Whole());
            c.Draw(sdf::Ellipse(32, 33, 16, 13.5f), Solid(Darken(col, 0.55f)), Whole());
            Rng rng(333);
            for (int i = 0; i < 14; ++i) {
                // Centres stay within 12.7 pixels across and 11 down, so with a radius of at most
                // 4.5 a crystal may overlap the rind but does not reach its outer edge.
                const float a = rng.Range(0, 2 * kPi), rr = rng.Range(0, 11);
                const float x = 32 + std::cos(a) * rr * 1.15f, y = 33 + std::sin(a) * rr;
                c.Draw(sdf::RegularPolygon(x, y, rng.Range(2.5f, 4.5f), 4, rng.Range(0, kPi)),
                       Styled(Shade(col, rng.Range(-0.2f, 0.25f)), y - 4, y + 4, 0.8f, 1.5f),
                       Whole());
            }
            motif::Sparkle(c, 27, 27, 5);
            break;
        }
        default:
            break;
    }
    // Must come last: it reads back the finished pixels, so glows and boulders that reach the rim
    // are bevelled along with the earth.
    BlockEdge(img);
    return img;
}

Image DrawTopTile() {
    Image img(kS, kS);
    Canvas c(img);
    // The tint laid over this has an opacity of 0.8 at y 0 and 0.45 at y 14, and is gone by y 32.
    Earth(c);
    // Topsoil darkening into the earth, then turf with blades and a few roots.
    c.Each([](int, int y) { return Hex(0x3B2416, Clamp01(0.45f - (y - 14) / 40.f)); });
    Rng rng(0x70F);
    // Roots start at y 14, around the lower edge of the turf drawn later, and thin from 0.9 to 0.5
    // over three segments, ending between y 26 and 38.
    for (int i = 0; i < 5; ++i) {
        Vec2 at{rng.Range(4, 60), 14};
        for (int s = 0; s < 3; ++s) {
            const Vec2 next{at.x + rng.Range(-4, 4), at.y + rng.Range(4, 8)};
            c.Draw(sdf::Capsule(at, next, 0.9f - s * 0.2f), Solid(Hex(0xC9A27A, 0.8f)), Whole());
            at = next;
        }
    }
    const Noise n(0x6AA5);
    // Negative above a wavy line, so the fill covers everything from the top of the tile down to
    // that line, which starts at y 11 and dips with the noise.
    Sdf turf = [&n](float x, float y) { return y - (11.f + n.Sample(x / 6.f, 0.5f, 0, 0) * 5.f); };
    Paint grass;
    grass.shader = [](float, float y, float) {
        return Mix(Hex(0x8FDB4A), Hex(0x3E8E2F), y / 16.f);
    };
    grass.outline = Hex(0x1F4A1C);
    grass.outlineWidth = 1.5f;
    c.Draw(turf, grass, Whole());
    for (int i = 0; i < 22; ++i) {
        const float x = rng.Range(0, 64), h = rng.Range(4, 8);
        c.Draw(sdf::Polygon({{x - 1.8f, 6}, {x + rng.Range(-2, 2), 6 - h}, {x + 1.8f, 6}}),
               Solid(Mix(Hex(0xB4F06A), Hex(0x5DBB3A), rng.Unit())),
               {int(x) - 5, 0, int(x) + 6, 10});
    }
    // A band of grass tufts along the top edge reaches into the tile above, so start at y 0.
    c.Draw(sdf::Box(32, 3, 32, 3, 0), Solid(Hex(0x6CC43E)), Whole());
    // Weaker than the default rim, so the grass edge is less boxed in.
    BlockEdge(img, 0.08f, 0.25f);
    return img;
}

Image DrawTunnel(int size) {
    Image img(size, size);
    Canvas c(img);
    const Noise n(0x7077E1);
    const Noise cells(0xCE11);
    // About one noise cell per 16 pixels, and at least one. Rounding to a whole number matters
    // because u and v then run from 0 to exactly period across the image, where the noise repeats.
    // Size 100 gives 6 cells of 16.7 pixels.
    const int period = std::max(1, size / 16);
    c.Each([&](int x, int y) {
        const float u = x * static_cast<float>(period) / size,
                    v = y * static_cast<float>(period) / size;
        const float f = n.Fbm(u, v, 4, period, period);
        // Twice the frequency needs twice the period, or this layer would not join up at the
        // edges.
        const float k = cells.Fbm(u * 2.f, v * 2.f, 2, period * 2, period * 2);
        Color col = Mix(Hex(0x24171A), Hex(0x553A2C), f * 1.3f - 0.15f);
        // Pick marks: soft darker ridges where the second noise folds.
        const float ridge = 1.f - std::abs(k - 0.5f) * 2.f;
        // Only noise within 0.075 of the middle passes. The shade ramps from 0 at the threshold to
        // -0.3 at the centre of the ridge, so there is no hard border.
        if (ridge > 0.85f) col = Shade(col, -0.3f * (ridge - 0.85f) / 0.15f);
        return col;
    });
    return img;
}

Image DrawBedrock(int size) {
    Image img(size, size);
    Canvas c(img);
    const Noise n(0xBED70C);
    const Noise seams(0x5EA35);
    const Noise flecks(0xF1EC5);
    // Size 224 gives 7, which rounds down to 6. With an odd period the integer half would fall
    // short of the range that u * 0.5 covers, and the seams would break at the image edge.
    const int period = std::max(2, size / 32) / 2 * 2;  // even: the seams wrap at half of it
    c.Each([&](int x, int y) {
        const float u = x * static_cast<float>(period) / size,
                    v = y * static_cast<float>(period) / size;
        const float f = n.Fbm(u, v, 5, period, period);
        Color col = Mix(Hex(0x121117), Hex(0x33323C), f * 1.4f - 0.2f);
        // Seams between the slabs: thin dark lines where the second noise crosses its middle.
        const float k = seams.Fbm(u * 0.5f, v * 0.5f, 3, period / 2, period / 2);
        const float seam = 1.f - std::abs(k - 0.5f) * 2.f;
        // The same ramp as the tunnel's ridges but narrower and darker: noise within 0.04 of the
        // middle, down to -0.55.
        if (seam > 0.92f) col = Shade(col, -0.55f * (seam - 0.92f) / 0.08f);
        // A few pale flecks of quartz.
        if (flecks.Sample(u * 6.f, v * 6.f, period * 6, period * 6) > 0.86f)
            col = Shade(col, 0.15f);
        return col;
    });
    return img;
}

// Index 2 is white with zero alpha; 0 and any unlisted index share the near-black tint.
Color TileTint(int colorIndex) {
    switch (colorIndex) {
        case 1:
            return {0.94f, 0.94f, 0.96f, 1.f};
        case 2:
            return {1.f, 1.f, 1.f, 0.f};
        default:
            return {0.06f, 0.05f, 0.08f, 1.f};
    }
}

Color MinimapColor(int t) {
    if (t < 0 || t >= kTileContentCount) t = 0;
    return ContentColor(t);
}

// The fallback differs from TileTint: here 1 and unlisted values give the earth colour, and only 0
// gives the dark one.
Color MinimapTint(int colorIndex) {
    switch (colorIndex) {
        case 0:
            return Hex(0x15121C);
        case 2:
            return Hex(0x3A2A24);
        default:
            return ContentColor(0);
    }
}

}  // namespace art
