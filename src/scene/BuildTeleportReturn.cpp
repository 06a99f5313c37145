#include "scene/BuildTeleportReturn.h"

#include "economy/MachineTrigger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldAnchor.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "vehicle/VehicleRig.h"
#include "world/MineConfig.h"

namespace {

// As big as the stations' visit buttons.
constexpr engine::Vec2 kButtonSize{220, 64};
constexpr int kButtonFontSize = 24;

}  // namespace

void BuildTeleportReturn(engine::Scene& scene, const HudScreen& hud, const MineConfig& mine) {
    engine::GameObject* marker = scene.Find(hud.gui->teleporterPoint);
    if (!marker) {
        engine::log::Error("BuildTeleportReturn: no teleport marker; no way back from the point");
        return;
    }
    const float tile = mine.gridTileDistanceOffset;
    // Half a tile across, on the marker's tile alone: the vehicle in the next
    // tile never touches it. The marker moves with every new point.
    auto& zone = marker->AddComponent<engine::TriggerZone>();
    zone.size = {tile / 2, tile / 2};
    zone.layerMask = 1u << VehicleRig::kFrontLayer;
    auto& trigger = marker->AddComponent<MachineTrigger>();
    trigger.machieneType = MachineTrigger::setMachiene::none;

    engine::ui::Button& button =
        skin::SkinnedButton(hud.playPanel->transform(), "TeleportPlayerButton", "teleport_surface",
                            "TeleportPlayer", kButtonSize, kButtonFontSize);
    // Over the vehicle standing on the marker, wherever the marker is.
    engine::ui::RectTransform* rt = engine::ui::RectOf(button.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
    auto& anchor = button.gameObject().AddComponent<engine::ui::WorldAnchor>();
    anchor.follow = marker->id();
    anchor.worldPoint = {0, tile * 0.6f};
    if (const engine::GameObject* gauges = scene.FindByName("GaugePlate")) {
        anchor.keepClearOf.push_back(gauges->id());
    } else {
        engine::log::Error(
            "BuildTeleportReturn: no gauges' plate on the playing screen to keep clear of");
    }
    button.onClick.AddListener([&trigger] { trigger.TeleportPlayer(); });
    button.gameObject().SetActive(false);
    trigger.buttonObject = button.gameObject().id();
}
