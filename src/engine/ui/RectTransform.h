#pragma once
// The layout of a UI element inside its parent's rectangle, in canvas units
// (the reference resolution of the canvas scaler). Anchors are fractions of
// the parent's rectangle; with both anchors equal the element keeps its size,
// with them apart it stretches. The pivot is the point of the element that
// the anchored position places, and the point it scales and turns about.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    /// The element's rectangle in its parent's local space (relative to the
    /// parent's pivot), before this element's own scale and rotation.
    Rect rect() const;
    /// Size after stretching by the anchors.
    Vec2 size() const { return {rect().width, rect().height}; }
    /// The parent's rectangle; the canvas's for a top element.
    Rect parentRect() const;
};

}  // namespace engine::ui
