#pragma once
// The surface base: sky, the ground strip, the five stations and the teleport
// hub's turning dish; and the four parallax background layers.

#include "engine/Image.h"

namespace art {

/// The station kinds, numbered as MachineTrigger.setMachiene (1 mission .. 5 bazar).
enum class StationKind { mission = 1, upgrade = 2, teleport = 3, sell = 4, bazar = 5 };

engine::Image DrawSky();
engine::Image DrawGround();
/// 192x160, standing on the bottom edge. The teleport hub's dish goes on at (96, 58).
engine::Image DrawStation(StationKind kind);
engine::Image DrawTeleportRotor();
/// Layer 0 (far, opaque) to 3 (near); each tiles horizontally.
engine::Image DrawBackgroundLayer(int layer);

}  // namespace art
