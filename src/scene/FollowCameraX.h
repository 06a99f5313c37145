#pragma once
// Keeps an object level with the game camera from side to side while it
// stays at its own height: the sky and mountains behind the surface base go
// wherever the player drives, and their pictures scroll for the parallax.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class FollowCameraX : public engine::Component {
  public:
    engine::ObjectId camera;
    void LateUpdate() override;
};
