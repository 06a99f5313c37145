#pragma once
// Keeps a UI element's pivot over a point of the world as the screen camera
// shows it, wherever the camera has gone: a label or a button that belongs to
// something standing in the world. It is placed as the UI is laid out (before
// each drawing and each press), after its parents, so a parent moved in by a
// safe area or a transition carries it to the right place; an element on no
// canvas, or a scene with no screen camera, keeps its place. Where it would
// lie over one of `keepClearOf` (a gauge's plate, a drawer slid out), it steps
// aside, clear of it, towards the middle of the screen. An element that
// belongs to something that moves follows it.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class WorldAnchor : public Component, public ILayoutController {
  public:
    Vec2 worldPoint{0, 0};              // world units
    ObjectId follow;                    // when set, worldPoint is from this object's position
    std::vector<ObjectId> keepClearOf;  // elements of the screen not to cover

    void SetLayout() override;
};

}  // namespace engine::ui
