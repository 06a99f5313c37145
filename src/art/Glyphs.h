#pragma once
// Flat symbols (sonar, laser, arrows, wrench, radiation, ...) used on power
// tiles, power buttons, item icons and the UI: one drawing per symbol, so the
// same idea looks the same everywhere.

#include "art/Canvas.h"

namespace art {

enum class Glyph {
    Sonar,
    Laser,
    Upgrade,
    Maze,
    Bolt,
    Pause,
    Close,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Wrench,
    Drop,
    Teleport,
    Radiation,
    Heat,
    Pulse,
    Check,
    ZoomIn,   // a lens with a plus
    ZoomOut,  // a lens with a minus
    Map,      // a folded map
    Items,    // a crate
};

/// Draws the symbol centred on (cx, cy) within a box of `size` pixels, in `color` with a thin
/// dark outline when `outline` is set.
void DrawGlyph(Canvas& c, Glyph g, float cx, float cy, float size, Color color,
               bool outline = true);

}  // namespace art
