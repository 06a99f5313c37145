#pragma once
// A drill that turns without end while it is shown, at 359 degrees a second
// about its forward axis (z), or about its local down axis (y) for a drill
// mounted the other way (`isOtherDrill`). Hidden, the turn pauses; shown
// again, it starts afresh from where the drill stands.

#include "engine/Component.h"

class DrillAnimation : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 359;

    bool isOtherDrill = false;  // scene setting
    int d_id = 0;               // the turning tween (0: none yet)

    void OnEnable() override;
    void OnDisable() override;
};
