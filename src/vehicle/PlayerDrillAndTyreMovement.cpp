#include "vehicle/PlayerDrillAndTyreMovement.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Transform.h"

void PlayerDrillAndTyreMovement::Awake() {
    move_ = ActionEvents::SubscribeOnPlayerTyreMove([this] {
        if (!isDrill) TyreAnim();
    });
    drill_ = ActionEvents::SubscribeOnPlayerDrill([this] {
        if (isDrill) DrillAnim();
    });
    stop_ = ActionEvents::SubscribeOnPlayerTyreStop([this] { StopPlayerTyreAnimation(); });
    drillStop_ = ActionEvents::SubscribeOnPlayerDrillStop([this] { DrillAnimStop(); });
}

void PlayerDrillAndTyreMovement::OnDestroy() {
    // The hub outlives the scene: a listener left behind would call a freed component.
    ActionEvents::UnsubscribeOnPlayerTyreMove(move_);
    ActionEvents::UnsubscribeOnPlayerDrill(drill_);
    ActionEvents::UnsubscribeOnPlayerTyreStop(stop_);
    ActionEvents::UnsubscribeOnPlayerDrillStop(drillStop_);
}

void PlayerDrillAndTyreMovement::LateUpdate() {
    if (!isAnim) return;
    const float dt = time().deltaTime;
    engine::Vec3 e = transform().localEulerAngles();
    // Kept within a turn so that hours of driving lose no precision.
    if (isDrill)
        e.z = std::fmod(e.z + dt * 2000.f, 360.f);
    else
        e.x = std::fmod(e.x + dt * 1000.f, 360.f);
    transform().setLocalEulerAngles(e);
}
