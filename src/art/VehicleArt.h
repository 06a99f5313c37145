#pragma once
// The miner vehicle in its three looks (the upgrade shop's look 0, 1, 2), in
// three separately animated parts: body, drill and tyre. Sizes and mounting
// points are documented with the sprite names in Sprites.h.

#include "engine/Image.h"

namespace art {

/// 160x96, facing right.
engine::Image DrawVehicleBody(int look);
/// 64x48, pointing right; successive frames turn the spiral one quarter of a groove.
engine::Image DrawVehicleDrill(int look, int frame, int frames);
/// 36x36, seen from the side.
engine::Image DrawVehicleTyre(int look);

}  // namespace art
