#pragma once
// Keyboard and gamepad drive the vehicle as the on-screen direction buttons
// do: each press and release of the Up, Down, Left and Right actions becomes
// the matching press or release on the vehicle controller. During a game the
// Back action (Escape, the pad's back button) closes the message or panel in
// front, and with none up opens the pause menu; the Confirm action (Enter,
// the pad's A) presses the visit button of the station the vehicle is at.

#include "engine/Component.h"

namespace engine {
class Input;
}

class DirectionKeyListener : public engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Input* input_ = nullptr;  // the input it listens to, for leaving it again
    int token_ = 0;
};
