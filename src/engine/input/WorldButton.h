#pragma once
// A button that lives in the world rather than on a canvas: a pickup the
// player taps where it lies in the mine (an osmium deposit drilled free, a
// special power). A press the UI does not take goes to the world button
// under it, as the screen camera sees the world; a release on the same
// button is a click. Play scripts find it by its handler name like a UI
// control.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class WorldButton : public Component {
  public:
    Vec2 size{1, 1};      // world units across, centred on the object
    std::string handler;  // the name play scripts click it by
    std::function<void()> onClick;

    /// The button's box in world units.
    Rect worldBox() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Put on a UI area that lies over the world without hiding it (a touch area
/// across the whole mine): a press there on a world button goes to the world
/// button, elsewhere to the area.
class WorldButtonsFirst : public Component {
  public:
    /// Whether `object` or a parent of it carries one.
    static bool Covers(const GameObject& object);
};

/// The world buttons of one scene and the camera that shows them on screen.
class WorldPointer {
  public:
    explicit WorldPointer(Scene& scene) : scene_(scene) {}

    /// The front-most enabled world button under a screen pixel (top-left
    /// origin, y down) on a screen of `screen` pixels, or nullptr.
    WorldButton* Hit(Vec2 pixel, Vec2 screen) const;
    /// The pixel at the centre of a button with this handler that the screen
    /// camera shows; nullopt when none is in view.
    std::optional<Vec2> Locate(std::string_view handler, Vec2 screen) const;
    /// The handlers of the enabled world buttons.
    std::vector<std::string> Handlers() const;
    /// The enabled world button whose centre lies nearest `at` (world units),
    /// or nullptr: the one a key presses for the player standing there.
    WorldButton* Nearest(Vec2 at) const;

    void PointerDown(int pointerId, Vec2 pixel, Vec2 screen);
    /// A release: true when it ended a press on a world button (which was
    /// clicked if the release is on it too).
    bool PointerUp(int pointerId, Vec2 pixel, Vec2 screen);
    bool pressing() const { return pressedId_ >= 0; }

  private:
    Scene& scene_;
    int pressedId_ = -1;
    WorldButton* pressed_ = nullptr;
};

}  // namespace engine
