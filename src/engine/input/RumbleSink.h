#pragma once
// Where the input service's rumbles go: the window backend's gamepads.

namespace engine {

class RumbleSink {
  public:
    virtual ~RumbleSink() = default;
    /// Both motors at `strength` (0..1) for `milliseconds`.
    virtual void Rumble(float strength, int milliseconds) = 0;
};

}  // namespace engine
