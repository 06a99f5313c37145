#pragma once
// The maps of the mine and the drawers at the playing screen's right edge:
//   - the minimap layer: every tile's dot (made with the tile), the vehicle's
//     marker, the five stations, the sky and the rock around the mine
//   - the minimap camera (GuiManage::minimap_Cam), riding with the vehicle,
//     drawing that layer into the "minimap" picture ten times a second
//   - two drawer buttons on the right edge and the two drawers they slide
//     out: the minimap (its picture, zoom out and in, and the mine map
//     button) and the item bar (BuildShop's, moved into its drawer)
//   - the whole map: its camera (GuiManage::wholeCamera, with CameraPan)
//     drawing the same layer into the "wholeMap" picture, and the screen
//     showing it (GuiManage::fullMapObj) with its title, zoom and close
// Needs in the scene: the HUD, the item bar, the vehicle, the stations'
// pictures on the surface and the grid builder's message overlay, all built
// before.

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

struct GameAssets;
struct HudScreen;

void BuildMap(engine::Scene& scene, const GameAssets& assets, const HudScreen& hud);

/// The play script's `dump` fields: "drawers" (each drawer's local x and
/// whether it is out), "minimap" (zoom index and camera size) and "wholeMap"
/// (shown, camera position and size, pan limits).
void AddMapDumpFields(engine::ScriptRunner& script);
