#pragma once
// Colour helpers shared by every piece of art: hex colours, mixing and the
// light/dark variants used for shading and outlines.

#include <algorithm>
#include <cstdint>

#include "engine/Math.h"

namespace art {

using engine::Color;

/// 0xRRGGBB with an alpha in 0..1.
inline Color Hex(std::uint32_t rgb, float a = 1.f) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, a};
}

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

inline Color Mix(Color a, Color b, float t) { return engine::Lerp(a, b, Clamp01(t)); }

/// Towards white by t (0..1), alpha kept.
inline Color Lighten(Color c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }

/// Towards a deep blue-black by t (0..1): shadows keep a cool tint instead of going grey.
inline Color Darken(Color c, float t) { return Mix(c, {0.05f, 0.04f, 0.09f, c.a}, t); }

/// Positive f lightens, negative darkens.
inline Color Shade(Color c, float f) { return f >= 0 ? Lighten(c, f) : Darken(c, -f); }

inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// The outline colour of a fill: a dark, saturated version of it.
inline Color OutlineOf(Color c) { return Darken(c, 0.72f); }

}  // namespace art
