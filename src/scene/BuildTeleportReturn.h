#pragma once
// The way back from the teleport point: the point's marker in the mine
// (GuiManage::teleporterPoint, BuildShop's) gets a zone of its own, and while
// the vehicle stands on it a button over it, on the playing screen, sends the
// vehicle back to the surface (MachineTrigger::TeleportPlayer). It is built
// as a station's visit button is: Enter presses it as it does theirs.
// Needs in the scene: the HUD, the gauges' plate and the marker, built before.

namespace engine {
class Scene;
}  // namespace engine

struct HudScreen;
struct MineConfig;

void BuildTeleportReturn(engine::Scene& scene, const HudScreen& hud, const MineConfig& mine);
