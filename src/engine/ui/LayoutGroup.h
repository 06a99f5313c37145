#pragma once
// The base of the components that place their children's rectangles (grids,
// columns). Only active children with a RectTransform are placed, in sibling
// order; each is anchored to the group's upper-left corner.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class RectTransform;

/// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutController {
  public:
    enum class ChildAlignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    RectOffset padding;
    /// Where the block of children sits when it is smaller than the space inside the padding.
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// The fractions (0 left/top .. 1 right/bottom) of the free space put
    /// before the block, from childAlignment.
    Vec2 AlignmentFraction() const;
    /// Places `child` with its upper-left corner `topLeft` (x right, y down)
    /// from the group's upper-left corner, `size` large.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

}  // namespace engine::ui
