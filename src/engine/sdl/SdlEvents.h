#pragma once
// Reads the window's events each frame and hands them on: keys, gamepad
// buttons and the left stick become actions, the mouse and fingers become
// pointers (in drawing pixels), and the window's own events (closing, focus,
// resizing, F11) go to the host's handlers. Closing the window is not quitting:
// the host's handler decides (the game may ask first). The input service's
// rumbles shake every gamepad connected, for as long as this lives.

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/RumbleSink.h"

namespace engine::sdl {

class SdlVideo;

class SdlEvents final : public RumbleSink {
  public:
    struct Handlers {
        /// The system asks the program to end (SIGTERM, logging out).
        std::function<void()> quit;
        /// The player pressed the window's close button.
        std::function<void()> closeWindow;
        std::function<void(bool focused)> focus;
        std::function<void()> toggleFullscreen;
        std::function<void()> resized;
    };

    /// Dead zone of the left stick, as a fraction of its travel; the right
    /// trigger pulled further than that presses.
    static constexpr float kStickDeadZone = 0.5f;

    SdlEvents(SdlVideo& video, Input& input, Handlers handlers);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    /// Handles every event waiting.
    void Pump();

    void Rumble(float strength, int milliseconds) override;

  private:
    void Handle(const SDL_Event& e);
    void OpenController(int joystickIndex);
    void CloseController(SDL_JoystickID id);
    void Stick(SDL_JoystickID id, bool horizontal, Sint16 value);
    int FingerPointer(SDL_FingerID finger, bool create);

    SdlVideo& video_;
    Input& input_;
    Handlers handlers_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<SDL_FingerID, int> fingers_;  // to pointer ids 1, 2, ...
    bool controllerStarted_ = false;
};

}  // namespace engine::sdl
