#include "world/LastLayerTile.h"

#include <algorithm>

#include "economy/UpgradeItemIndex.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "frontend/GamePlayManage.h"
#include "hud/GuiManage.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"

namespace {
constexpr int kSurfaceRow = -1;
constexpr int kTunnelSpeed = 2;  // the speed of a drilled tile
}  // namespace

float LastLayerTile::RestDelay() const {
    if (defaultSetTime.empty()) return 0;
    const int last = static_cast<int>(defaultSetTime.size()) - 1;
    const int level = std::clamp(UpgradeItemIndex::speedUp_index, 0, last);
    return defaultSetTime[static_cast<std::size_t>(level)];
}

void LastLayerTile::OnTriggerEnter2D(engine::TriggerZone& other) {
    if (other.layer() == VehicleRig::kBodyLayer) {
        if (PlayerData* data = engine::Needed(PlayerData::instance)) data->MeterShow(kSurfaceRow);
        return;
    }
    if (other.layer() != VehicleRig::kFrontLayer) return;
    PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
    if (!vehicle) return;
    if (GamePlayManage::isPlayGame) vehicle->CameraResetAtTop();
    vehicle->PlayerTyreStopMove();
    vehicle->NextMove(kSurfaceRow, kSurfaceRow);
    vehicle->Setspeed(kTunnelSpeed);
    Invoke("PlayerSetDefault", RestDelay(), [] {
        PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
        if (!vehicle || vehicle->currentRow != kSurfaceRow) return;
        // On the surface the full-screen controls cannot drive up.
        if (GuiManage::isFullScreen) {
            if (GuiManage* gui = engine::Needed(GuiManage::instance))
                gui->SetTopControllerImage(false);
        }
        // Set off again meanwhile: turning it now would swing the front zone
        // sideways in the middle of a move, into tiles it is not entering.
        if (vehicle->isMove != 0) return;
        vehicle->PlayerSetDefault();
    });
}
