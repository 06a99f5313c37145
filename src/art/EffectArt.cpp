/*
 * Paints the frames of short effects as 64 by 64 pictures, and the laser beam as a 64 by 16 strip.
 * DrawEffect turns the frame number into a time `t`, and each picture depends on the effect and
 * `t` alone, so frames can be made in any order. Burst and Puffs restart their random generator
 * from a fixed seed on every call, which keeps each particle on its own path. Later shapes cover
 * earlier ones within a frame.
 */
#include "art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Motifs.h"
#include "art/Rng.h"

namespace art {

using engine::Image;

namespace {

constexpr float kPi = 3.14159265f;
// Half the side of the picture DrawEffect creates; the two must change together.
constexpr float kC = 32;

/// Particles flung out from the centre, slowing down and fading; the same seed gives the
/// same particles in every frame, so the frames play as one motion.
void Burst(Canvas& c, float t, std::uint64_t seed, int count, Color light, Color dark, float reach,
           float size, bool chips) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The random draws per particle must stay the same in number and order at every `t`, or
        // particles would jump between frames.
        const float a = rng.Range(-kPi, kPi);
        const float speed = rng.Range(0.45f, 1.f);
        const float r0 = rng.Range(0.6f, 1.f) * size;
        const float tone = rng.Unit();
        // At half time a particle has covered three quarters of its way.
        const float travel = reach * speed * (1 - (1 - t) * (1 - t));  // eases out
        const float x = kC + std::cos(a) * travel,
                    y = kC + std::sin(a) * travel + 10 * t * t;  // and falls
        const float r = r0 * (1 - 0.6f * t);
        const Color col = WithAlpha(Mix(light, dark, tone), 1 - t * t);
        // Chips turn as they fly. Their outline takes the fading alpha of the fill, or dark frames
        // would remain after the chip had gone.
        if (chips)
            c.Draw(sdf::RegularPolygon(x, y, r * 1.2f, 4, a + t * 6),
                   Solid(col, WithAlpha(Darken(col, 0.6f), col.a), 1));
        else
            c.Draw(sdf::Circle(x, y, r), Solid(col));
    }
}

/// Soft puffs that grow and fade.
void Puffs(Canvas& c, float t, std::uint64_t seed, Color col) {
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        const float a = rng.Range(-kPi, kPi);
        const float d = rng.Range(4, 16) * (0.4f + t);
        // A puff grows from 0.5 to 1.3 times its drawn radius while it drifts outwards and rises 8
        // pixels.
        const float r = rng.Range(7, 12) * (0.5f + 0.8f * t);
        const float x = kC + std::cos(a) * d, y = kC + std::sin(a) * d - 8 * t;
        Paint p;
        const float alpha = 0.75f * (1 - t) * (1 - t * 0.3f);
        // The mix runs from 0 at the puff's top to 1 at its bottom, which lights it from above.
        p.shader = [=](float, float py, float) {
            return WithAlpha(Mix(Lighten(col, 0.3f), Darken(col, 0.3f), (py - y + r) / (2 * r)),
                             alpha);
        };
        c.Draw(sdf::Circle(x, y, r), p);
    }
}

}  // namespace

// Four frames give `t` values of 0.125, 0.375, 0.625 and 0.875. A frame count of zero or less
// gives 0 and avoids the division.
Image DrawEffect(Effect effect, int frame, int frames) {
    Image img(64, 64);
    Canvas c(img);
    // Frame centres: the first frame is already under way, the last not yet gone.
    const float t = frames > 0 ? (static_cast<float>(frame) + 0.5f) / frames : 0.f;
    switch (effect) {
        case Effect::DustEarth:
            Burst(c, t, 0xD05, 16, Hex(0xC08A58), Hex(0x6E4427), 28, 3.2f, false);
            break;
        // The sparks run 1.4 times as fast as the chips and are gone once `t` passes about 0.71;
        // the cap at 1 stops their motion and fade from running on.
        case Effect::DustStone:
            Burst(c, t, 0xD06, 14, Hex(0xC8CAD2), Hex(0x6C707B), 30, 3.f, true);
            // Sparks from the bit on hard rock.
            Burst(c, std::min(1.f, t * 1.4f), 0xD07, 6, Hex(0xFFF4B0), Hex(0xFFB040), 26, 1.4f,
                  false);
            break;
        case Effect::SmokeEarth:
            Puffs(c, t, 0x5E0, Hex(0x9A7A5E));
            break;
        case Effect::SmokeStone:
            Puffs(c, t, 0x5E1, Hex(0x9A9CA6));
            break;
        // The stages overlap: the fireball lasts until 0.7 and smoke starts at 0.3, each with its
        // own clock from 0 to 1. At `t` 0.5 the fire is at about 0.71 and the smoke at about 0.29.
        case Effect::Explosion: {
            // Flash, fireball, then a smoke ring with embers.
            if (t < 0.7f) {
                const float k = t / 0.7f;
                // The square root makes the ball swell fast at first: a quarter of the way
                // through, the radius is already 18 of its final 28.
                const float r = 8 + 20 * std::sqrt(k);
                motif::GlowSpot(c, kC, kC, r + 10, Hex(0xFFD27A), 1 - k);
                Paint fire;
                fire.shader = [=](float x, float y, float) {
                    const float d = std::hypot(x - kC, y - kC) / r;
                    return WithAlpha(
                        Mix(Hex(0xFFF6C8), Mix(Hex(0xFF8A2A), Hex(0xC2281A), k), d + k * 0.3f),
                        std::pow(1 - k, 0.7f));
                };
                // A circle whose radius swings by 12 percent in seven lobes; adding k * 3 to the
                // phase makes them creep round as the fire grows.
                Sdf ball = [=](float x, float y) {
                    const float a = std::atan2(y - kC, x - kC);
                    return std::hypot(x - kC, y - kC) - r * (1 + 0.12f * std::sin(a * 7 + k * 3));
                };
                c.Draw(ball, fire);
            }
            if (t > 0.3f) Puffs(c, (t - 0.3f) / 0.7f, 0xE4, Hex(0x5A5560));
            Burst(c, t, 0xE5, 10, Hex(0xFFE08A), Hex(0xFF6A2A), 30, 1.6f, false);
            break;
        }
        case Effect::Sonar: {
            for (int k = 0; k < 2; ++k) {
                // The second ring starts 0.3 later and fainter. Before its start it must be
                // skipped, as a negative time would push its alpha above the intended strength.
                const float tt = t - k * 0.3f;
                if (tt < 0) continue;
                const float r = 4 + 26 * tt;
                const float a = (1 - tt) * (k == 0 ? 1.f : 0.6f);
                c.Halo(sdf::Ring(kC, kC, r, 2.5f), Hex(0x35C8FF, a * 0.6f), 5);
                c.Draw(sdf::Ring(kC, kC, r, 2.f), Solid(Hex(0xC8F4FF, a)));
            }
            break;
        }
        case Effect::LaserHit: {
            // Runs from about 0.31 at `t` 0 to its peak near 0.47 and down to about 0.16 at the
            // end.
            const float k = std::sin(kPi * (t * 0.85f + 0.1f));  // flares, then dies down
            motif::GlowSpot(c, kC, kC, 28 * (0.6f + 0.4f * k), Hex(0xFF4A5A), k);
            for (int i = 0; i < 6; ++i) {
                // Six rays a sixth of a turn apart, every other one shorter, all turning slowly
                // with `t`.
                const float a = i * kPi / 3 + t * 1.5f;
                const float len = (10 + 12 * k) * (i % 2 ? 0.7f : 1.f);
                c.Draw(
                    sdf::Capsule({kC, kC}, {kC + std::cos(a) * len, kC + std::sin(a) * len}, 1.6f),
                    Solid(Hex(0xFFD0D4, k)));
            }
            c.Draw(sdf::Circle(kC, kC, 4 + 4 * k), Solid(Hex(0xFFFFFF, 0.9f * k)));
            Burst(c, t, 0x1A5, 8, Hex(0xFFE0E0), Hex(0xFF4A5A), 26, 1.5f, false);
            break;
        }
    }
    return img;
}

Image DrawLaserBeam() {
    Image img(64, 16);
    Canvas c(img);
    // The colour depends on the row alone, so all columns are alike. The glow reaches zero 8
    // pixels from the centre line, exactly at the strip's edge, and so shows no hard border.
    c.Each([](int, int y) {
        const float d = std::abs(y + 0.5f - 8.f);
        if (d < 1.6f) return Hex(0xFFFFFF);
        if (d < 3.5f) return Mix(Hex(0xFFC0C8), Hex(0xFF3B4E), (d - 1.6f) / 1.9f);
        return Hex(0xFF3B4E, Clamp01(1 - (d - 3.5f) / 4.5f) * 0.6f);
    });
    return img;
}

}  // namespace art
