#pragma once
// The root of a UI tree, drawn over the world on the whole screen. The canvas
// places its object's RectTransform over the screen in canvas units: the
// screen's pixels divided by the scale factor of the CanvasScaler on the same
// object (1 without one). Canvas space has its origin at the screen's
// lower-left corner and y up; screen pixels have theirs at the top-left
// corner and y down, as the draw context and the pointer use them.
//
// A Canvas counts only on an object whose parent is not a UI element; one
// below another UI element is ignored. Canvases are drawn in order of
// `sortingOrder`, lowest first (ties in the order they woke), so a higher
// order is in front.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Screen.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas : public Component {
  public:
    int sortingOrder = 0;

    void Awake() override;
    void OnDestroy() override;

    /// Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    /// The screen in pixels.
    Vec2 screenSize() const { return screen_; }
    /// The safe area in pixels, lower-left origin (y up), as the platform gives it.
    Rect safeArea() const { return safeArea_; }
    /// How the device is held.
    ScreenOrientation orientation() const { return orientation_; }
    /// The canvas's size in canvas units.
    Vec2 size() const { return {screen_.x / scaleFactor_, screen_.y / scaleFactor_}; }

    /// The screen this canvas covers: recomputes the scale and places the
    /// canvas's rectangle. The UI system calls it before every layout.
    void SetScreen(Vec2 pixels, Rect safeArea, ScreenOrientation orientation);

    Vec2 ScreenToCanvas(Vec2 pixel) const {
        return {pixel.x / scaleFactor_, (screen_.y - pixel.y) / scaleFactor_};
    }
    Vec2 CanvasToScreen(Vec2 point) const {
        return {point.x * scaleFactor_, screen_.y - point.y * scaleFactor_};
    }

    /// The awake canvases of a scene that are roots of UI trees, in the order they woke.
    static std::vector<Canvas*> InScene(const Scene& scene);

  private:
    Vec2 screen_{1280, 720};
    Rect safeArea_{0, 0, 1280, 720};
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    float scaleFactor_ = 1;
};

}  // namespace engine::ui
