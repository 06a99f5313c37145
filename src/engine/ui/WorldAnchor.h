#pragma once
// Keeps a UI element's pivot over a point of the world as the screen camera
// shows it, wherever the camera has gone: a label or a button that belongs to
// something standing in the world. Placed after every frame's moves
// (LateUpdate) and as the element is shown; an element on no canvas, or a
// scene with no screen camera, keeps its place.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class WorldAnchor : public Component {
  public:
    Vec2 worldPoint{0, 0};  // world units

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

    /// Moves the element's pivot onto `worldPoint` as the screen shows it now.
    void Place();
};

}  // namespace engine::ui
