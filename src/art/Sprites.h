#pragma once
// The catalogue of every sprite of the game, drawn by code on first use and
// kept for the life of the program. Names are stable; the renderer, the HUD
// and the scene ask for sprites by these names.
//
// Names (sizes in pixels; pivot from the top-left; "border" is the 9-slice edge):
//   tile/<content name>   64x64, one per Minerals.mineralType value, named as the enum
//                         ("tile/none", "tile/Coal", ... "tile/erbium_tile"; see TileContentName)
//   tile/top              64x64, row 0 under the surface
//   tile/tunnel           64x64, a drilled cell; tiles both ways
//   vehicle/body_<look>   160x96, look 0..2 (vehicle upgrade look), drawn facing right (mirror
//                         all three parts for the left pose, turn them for up and down);
//                         pivot = vehicle centre (80, 56); the drill mounts at (150, 60),
//                         the tyres' centres at (44, 80) and (114, 80)
//   vehicle/drill_<look>_<frame>  64x48, frames 0..3 (play in order to spin), drill points
//                         right, pivot = its mounting end (6, 24)
//   vehicle/tyre_<look>   36x36, pivot = centre; spin it about the centre
//   surface/sky           512x256, the sky behind the base (top to horizon)
//   surface/ground        256x64, the strip the base stands on; tiles horizontally
//   station/<kind>        the five stations, named as MachineTrigger.setMachiene:
//                         mission, upgrade, teleport, sell, bazar; 192x160, pivot bottom
//                         centre (96, 160)
//   station/teleport_rotor 96x96, the teleport hub's turning dish, pivot centre; it sits at
//                         (96, 58) of station/teleport and turns back and forth about its centre
//   bg/main, bg/layer1, bg/layer2, bg/layer3  the four parallax layers, far to near, 512x256,
//                         tile horizontally (bg/main is opaque, the others have clear tops)
//   bg/underground        128x128, the grid's background quad texture; tiles both ways
//   bg/bedrock            256x256, the solid rock round the mine and the mazes; tiles both ways
//   fx/dust_earth_<f>, fx/dust_stone_<f>, fx/smoke_earth_<f>, fx/smoke_stone_<f>,
//   fx/explosion_<f>, fx/sonar_<f>, fx/laser_hit_<f>   64x64 effect frames, f = 0..kEffectFrames-1,
//                         pivot centre; fx/laser_beam 64x16 (tiles horizontally)
//   item/<name>           64x64 consumable icons in item order: pulse, repair, fuelpack, speed,
//                         teleport, seminuke, bignuke (ItemIcon(position))
//   power/<name>          64x64 special-power button icons by power number: sonar, laser,
//                         upgrade, maze, supercharge (PowerIcon(powerNo))
//   pickup/maze_coin_<f>  40x40 coin of the maze levels, f = 0..kCoinFrames-1 turning it round,
//                         pivot centre
//   pickup/osmium_button  64x64 face of the osmium collect button on a drilled osmium tile
//   hud/fuel_dial, hud/cargo_dial  128x128 dial faces, arc of 150 degrees
//   hud/fuel_needle, hud/cargo_needle  128x128, pivot centre (64, 64): the needle is drawn
//                         at its rotation 0 (fuel: pointing at F; cargo: at empty); positive
//                         angles turn it counter-clockwise on screen, as the gauges expect
//   hud/hull_frame, hud/hull_fill  208x32 bar frame; the fill is 192x16, placed at (8, 8)
//                         inside the frame, filled from the left
//   hud/heat_<i>          40x14, the seven heat layers i = 0..6, cool to hot, stacked
//                         bottom (0) to top (6) with 2 pixels between
//   hud/warning_health, hud/warning_radiation  96x96 pulsing warning images
//   ui/panel              96x96, border 24
//   ui/button, ui/button_pressed, ui/button_disabled  96x48, border 16
//   ui/toggle_on, ui/toggle_off  80x40
//   ui/input              96x40, border 12
//   ui/scroll_track       28x96, border 12; ui/scroll_thumb 28x48, border 12 (stretch lengthwise)
//   icon/coin, icon/gem, icon/pause, icon/close, icon/arrow_up, icon/arrow_down,
//   icon/arrow_left, icon/arrow_right   48x48

#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace art {

inline constexpr int kVehicleLooks = 3;
inline constexpr int kDrillFrames = 4;
inline constexpr int kEffectFrames = 6;
inline constexpr int kItemCount = 7;
inline constexpr int kPowerCount = 5;
inline constexpr int kHeatLayers = 7;
inline constexpr int kCoinFrames = 6;

struct SpriteInfo {
    std::string name;
    /// Point of the sprite that sits on its object's position, in pixels from the top-left.
    engine::Vec2 pivot;
    /// Width of the 9-slice edge in pixels (corners keep their size); 0 for plain sprites.
    int border = 0;
};

/// The sprite of that name, drawn on first use. An unknown name is a programmer error: it
/// is logged once and an empty image is returned.
const engine::Image& Sprite(std::string_view name);

/// Draws the sprite afresh, bypassing the cache (empty image for an unknown name).
engine::Image DrawSprite(std::string_view name);

/// Pivot and border of a sprite; nullptr for an unknown name.
const SpriteInfo* FindSpriteInfo(std::string_view name);

/// Every sprite name, in catalogue order (tiles first), e.g. for a gallery.
const std::vector<std::string>& SpriteNames();

/// The vehicle's picture names by look (0..2, not clamped) and drill frame.
std::string VehicleBodyName(int look);
std::string VehicleDrillName(int look, int frame);
std::string VehicleTyreName(int look);

/// Typed look-ups of the names above.
const engine::Image& TileSprite(int mineralType);        // out of range: earth
const engine::Image& ItemIcon(int itemPosition);         // 0..6, out of range: empty
const engine::Image& PowerIcon(int powerNo);             // 0..4, out of range: empty
const engine::Image& VehicleBody(int look);              // clamped to 0..2
const engine::Image& VehicleDrill(int look, int frame);  // frame wraps
const engine::Image& VehicleTyre(int look);
const engine::Image& HeatLayer(int index);  // 0..6, out of range: empty

}  // namespace art
