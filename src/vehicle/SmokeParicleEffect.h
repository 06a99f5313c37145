#pragma once
// The exhaust's smoke: three puffs that drift away from the pipe, grow and
// fade, each in an endless loop of 2 s that starts again from the pipe.
// Put on the object at the pipe with the three puffs (sprites) as `smokes`;
// the puffs' places, sizes and colours when it starts are where each cycle
// begins.

#include <array>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class SmokeParicleEffect : public engine::Component {
  public:
    static constexpr float kCycleSeconds = 2;

    std::array<engine::ObjectId, 3> smokes;

    void Start() override;
};
