#pragma once
// The surface stations as the player meets them: a zone on each of the five
// station pictures of the surface base (made where a picture is missing),
// the visit buttons on the playing screen, each over its station's picture
// wherever the camera shows it and shown while the vehicle is inside its zone, and the station
// panels behind them, switched by `GuiManage::playerPanel`:
//   1 the metallurgy site's selling panel (SellManager)
//   2 the station bay (refuel, repair and the upgrade shop, from the HUD)
//   3 the mission board and 4 the resource shop: empty holders that their
//     features fill
// The teleport hub's dish turns on its picture.
//
// Needs in the scene: the HUD (BuildHudScreen, with its "GaugePlate" that the
// visit buttons keep clear of) and the station pictures named
// "station/mission", "station/upgrade", "station/teleport", "station/sell"
// and "station/bazar" standing on the surface at their columns; the mine's
// catalogue (MineData) before the selling panel is first shown; the sound
// manager and the message pop-up are looked up when used.

#include <array>

#include "economy/MachineTrigger.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class MineConfig;
class SellManager;
struct HudScreen;

struct StationsScreen {
    /// The panel switcher's object (also in GuiManage::playerPanel).
    engine::GameObject* playerPanel = nullptr;
    engine::GameObject* sellPanel = nullptr;
    SellManager* sell = nullptr;
    /// Holders of the mission list and the resource shop, hidden.
    engine::GameObject* missionPanel = nullptr;
    engine::GameObject* bazarPanel = nullptr;
    /// The stations' zones, in kind order (mission board to resource shop).
    std::array<MachineTrigger*, 5> triggers{};
};

/// Builds the stations for the mine of `mine` (its columns, tile distance and
/// catalogue) onto the screen of `hud`.
StationsScreen BuildStations(engine::Scene& scene, const HudScreen& hud, const MineConfig& mine);
