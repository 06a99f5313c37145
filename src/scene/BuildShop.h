#pragma once
// The resource shop, the item bar and what the items need in the mine.
//   - the shop's panel (BazarManage) inside the station switcher's holder
//     of panel 4 (BuildStations), brought in by the shop's visit button
//   - the item bar down the right edge of the playing screen (HudScreen's
//     play panel) with its seven buttons and counts, and ItemInventory on an
//     object of its own
//   - the teleport marker in the mine (GuiManage::teleporterPoint)
//   - the camera shake on the game camera, "Main Camera"
//   - effect caches big enough for the largest blast and a full pulse
// Needs in the scene: the HUD, the stations, the mine's effect pool
// (Spawner) and the game camera, all built before.

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

struct HudScreen;

void BuildShop(engine::Scene& scene, const HudScreen& hud);

/// The play script's `dump` fields of the shop, the items and the tiles a
/// blast or a pulse reaches around the vehicle.
void AddShopDumpFields(engine::ScriptRunner& script);
