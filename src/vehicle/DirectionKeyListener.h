#pragma once
// Keyboard and gamepad play the game as the on-screen controls do. While
// driving, each press and release of the Up, Down, Left and Right actions
// becomes the matching press or release on the vehicle controller, and the
// Confirm action (Enter, the pad's A) presses the button the vehicle stands
// at: a station's visit button, or a pickup's in the mine (drilled osmium, a
// special power). On the menu, and while a message or panel is up, the
// directions move the UI's focus through the controls of the panel in front
// and Confirm presses the focused one. The Back action (Escape, the pad's
// back button) closes the message or panel in front, and in a game with none
// up opens the pause menu.

#include "engine/Component.h"

namespace engine {
class Input;
enum class Action;
}  // namespace engine

class DirectionKeyListener : public engine::Component {
  public:
    void Awake() override;
    /// Keeps the focus on the panel in front, or hides it while the keys drive.
    void Update() override;
    void OnDestroy() override;

  private:
    void OnAction(engine::Action action, bool pressed);

    engine::Input* input_ = nullptr;  // the input it listens to, for leaving it again
    int token_ = 0;
    bool keysOnControls_ = false;  // at the last frame: the keys went to the controls
    bool openedByKey_ = false;     // this frame a key may have brought a panel up
};
