#pragma once
// The in-game gauges: fuel and cargo dials with their needles, the hull bar,
// the seven heat layers and the two warning images.

#include "engine/Image.h"

namespace art {

/// The dial's arc spans 150 degrees, symmetric about straight up: the low end (empty) at
/// 75 degrees left of up, the high end (full) 75 degrees right of up.
inline constexpr float kDialSweepDegrees = 150.f;

/// 128x128 faces; `cargo` picks the cargo dial (filling towards red), else fuel (E .. F).
engine::Image DrawDialFace(bool cargo);
/// 128x128 needle turning about the image centre, drawn at its rotation 0: the fuel needle
/// at F (the high end; positive turns go counter-clockwise towards E), the cargo needle one
/// degree past the empty end (negative turns go clockwise towards full).
engine::Image DrawDialNeedle(bool cargo);
/// 208x32 frame with a 192x16 slot at (8, 8).
engine::Image DrawHullFrame();
/// 192x16 fill of the slot.
engine::Image DrawHullFill();
/// 40x14 heat layer i (0 coolest .. 6 hottest).
engine::Image DrawHeatLayer(int i);
/// 96x96; `radiation` picks the radiation image, else the low-health one.
engine::Image DrawWarning(bool radiation);

}  // namespace art
