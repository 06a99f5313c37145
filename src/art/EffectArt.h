#pragma once
// Frames of the mine's effects: drilling dust and smoke for earth and stone,
// explosion, sonar ring and laser hit. Each is 64x64 and centred on the tile.

#include "engine/Image.h"

namespace art {

enum class Effect { DustEarth, DustStone, SmokeEarth, SmokeStone, Explosion, Sonar, LaserHit };

/// Frame `frame` of `frames` (0 is the first); the effect is over after the last frame.
engine::Image DrawEffect(Effect effect, int frame, int frames);

/// 64x16 laser beam running left to right; tiles horizontally.
engine::Image DrawLaserBeam();

}  // namespace art
