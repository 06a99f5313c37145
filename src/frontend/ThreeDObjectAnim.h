#pragma once
// An upgrade model that rocks while it is shown: its local rotation swings to
// `toRotateValue` and back every 1.5 seconds without end. Hidden, it stops
// and returns to the rotation it had when it was created.

#include "engine/Component.h"
#include "engine/Math.h"
#include "frontend/ThreeDAnimType.h"

class ThreeDObjectAnim : public engine::Component {
  public:
    static constexpr float kSwingSeconds = 1.5f;

    /// The rocking tween; 0 while none runs.
    int Pid = 0;
    ThreeDAnimType::ItemAnimType animType = ThreeDAnimType::ItemAnimType::fuel;
    engine::Vec3 toRotateValue{};  // degrees about x, y and z (configuration)
    engine::Vec3 startRotate{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
