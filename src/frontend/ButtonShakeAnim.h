#pragma once
// A button that pulses while it is shown: its scale swings to a target and
// back every 1.5 seconds without end. The fly-out button starts from 0.65
// and swings to 0.58; a free-offer button swings to 0.7; any other to 1.1.
// Hidden, it stops and returns to its normal size.

#include "engine/Component.h"

class ButtonShakeAnim : public engine::Component {
  public:
    static constexpr float kPulseSeconds = 1.5f;

    bool isfreeBtn = false;
    bool isFlyOut = false;
    /// The pulse's tween; 0 while none runs.
    int Pid = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Starts the pulse from the present scale.
    void ShakeBtn();
};
