#pragma once
// Recurring pieces of the game's art — nuggets, crystals, cut gems, sparkles,
// barrels, glows — drawn the same way wherever they appear (tiles, icons, HUD).

#include <cstdint>
#include <vector>

#include "art/Canvas.h"
#include "art/Glyphs.h"

namespace art::motif {

/// A rounded, lumpy nugget of radius about r, shaded, outlined, with a glint.
void Nugget(Canvas& c, float cx, float cy, float r, Color color, std::uint64_t seed,
            float glint = 1.f);

/// A six-sided crystal prism growing from `base` along `angle` (radians, 0 = straight up,
/// positive = clockwise), lit on its left face.
void Crystal(Canvas& c, engine::Vec2 base, float angle, float length, float width, Color color);

/// A four-pointed twinkle.
void Sparkle(Canvas& c, float x, float y, float r, Color color = {1, 1, 1, 1});

/// Gem cuts: the outline a cut stone has seen from above.
enum class Cut { Round, Cushion, Emerald, Oval, Pear, Trillion, Brilliant };

/// A faceted gem: table, crown facets shaded by the light, outline, glints.
void CutGem(Canvas& c, float cx, float cy, float r, Color color, Cut cut);

/// An upright oil barrel with ribs, a cap and a fuel-drop label.
void Barrel(Canvas& c, float cx, float cy, float w, float h, Color body);

/// A soft round glow of radius r (radioactive minerals, powers, osmium).
void GlowSpot(Canvas& c, float cx, float cy, float r, Color color, float strength = 1.f);

/// The special-power emblem: a hexagonal badge of radius r in the power's colour, its
/// symbol in white.
void PowerBadge(Canvas& c, float cx, float cy, float r, Color color, Glyph g);

/// The corner points of a polygon for a cut, centred on (cx, cy).
std::vector<engine::Vec2> CutOutline(float cx, float cy, float r, Cut cut);

}  // namespace art::motif
