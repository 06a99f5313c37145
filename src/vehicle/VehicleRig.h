#pragma once
// Builds the miner vehicle in a scene: the object with its controller
// (PlayerMovement), its gauges (PlayerData), the keyboard listener and the
// body zone; under it the front-zone holder `playerCollider`, the model with
// the drill and four tyres, and the exhaust. The scene builder and the tests
// make the vehicle this way; art and materials are added by the scene.

#include "engine/ObjectId.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class VehicleRig {
  public:
    /// Collision layers of the two zones.
    static constexpr int kBodyLayer = 9;
    static constexpr int kFrontLayer = 10;
    static constexpr int kTyreCount = 4;

    /// The vehicle object, named "Player", at the origin; `camera` is the game
    /// camera it keeps in step (an invalid id for none).
    static engine::GameObject& Create(engine::Scene& scene, engine::ObjectId camera);
};
