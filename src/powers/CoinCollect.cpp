/*
 * Gives a coin its minimap dot and turns the vehicle's touch into one counted pickup.
 */
#include "powers/CoinCollect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "powers/MazeGridSpawner.h"
#include "vehicle/VehicleRig.h"

void CoinCollect::Start() {
    if (coinMinimap.empty()) return;
    if (engine::GameObject* dot = scene().Instantiate(coinMinimap, &transform())) {
        dot->transform().setLocalPosition({0, 0, 0});
        dot->transform().setLocalScale({1, 1, 1});
    }
}

void CoinCollect::OnTriggerEnter2D(engine::TriggerZone& other) {
    if (other.layer() != VehicleRig::kBodyLayer) return;
    // Switched off before the maze counts: the last coin makes TotalCollectCoin restore the level
    // at once, and hiding this coin afterwards would undo that.
    if (auto* zone = gameObject().GetComponent<engine::TriggerZone>()) zone->setEnabled(false);
    gameObject().SetActive(false);
    if (MazeGridSpawner* maze = engine::Needed(MazeGridSpawner::_instance))
        maze->TotalCollectCoin();
}
