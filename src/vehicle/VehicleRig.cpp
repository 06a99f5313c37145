/*
 * Assembles the vehicle from the top down: the player object with its body zone, then the
 * children, then the controller that refers to them by id. The children come first because
 * PlayerMovement needs the ids they get on creation. The two trigger zones sit on separate layers,
 * and each masks out the other's.
 */
#include "vehicle/VehicleRig.h"

#include <string>

#include "engine/Scene.h"
#include "engine/Triggers.h"
#include "vehicle/DirectionKeyListener.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerDrillAndTyreMovement.h"
#include "vehicle/PlayerMovement.h"

engine::GameObject& VehicleRig::Create(engine::Scene& scene, engine::ObjectId camera) {
    engine::GameObject& player = scene.CreateObject("Player");
    player.layer = kBodyLayer;
    auto& body = player.AddComponent<engine::TriggerZone>();
    // Clears bit 10 and leaves the other bits set, so the body zone still meets the remaining
    // layers; the front zone clears bit 9 in the same way.
    body.layerMask = ~(1u << kFrontLayer);  // the vehicle's own zones never meet

    engine::GameObject& holder = scene.CreateObject("playerCollider", &player.transform());
    holder.layer = kFrontLayer;
    auto& front = holder.AddComponent<engine::TriggerZone>();
    front.layerMask = ~(1u << kBodyLayer);

    engine::GameObject& model = scene.CreateObject("player3DObj", &player.transform());
    engine::GameObject& drill = scene.CreateObject("drill", &model.transform());
    drill.AddComponent<PlayerDrillAndTyreMovement>().isDrill = true;
    // The tyres keep the default isDrill; only the drill sets it.
    for (int i = 0; i < kTyreCount; ++i) {
        scene.CreateObject("tyre_" + std::to_string(i), &model.transform())
            .AddComponent<PlayerDrillAndTyreMovement>();
    }
    engine::GameObject& exhaust = scene.CreateObject("playerParicle", &player.transform());

    auto& movement = player.AddComponent<PlayerMovement>();
    movement.player3DObj = model.id();
    movement.cameraObj = camera;
    movement.playerCollider = holder.id();
    movement.playerParicle = exhaust.id();
    player.AddComponent<PlayerData>();
    player.AddComponent<DirectionKeyListener>();
    return player;
}
