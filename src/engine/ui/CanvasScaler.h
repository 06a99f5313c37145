#pragma once
// Scales a canvas with the window, so that a layout made for one reference
// resolution fits any screen. Sits on the Canvas's object.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// ScaleWithScreenSize: how the scale follows a screen of another shape.
    /// MatchWidthOrHeight blends (see matchWidthOrHeight); Expand keeps the
    /// whole reference resolution on screen; Shrink fills the screen with it.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// ConstantPixelSize: screen pixels per canvas unit.
    float scaleFactor = 1;
    /// ScaleWithScreenSize: the screen size the layout was made for.
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// ScaleWithScreenSize: 0 follows the width, 1 the height, between them a
    /// blend (on a logarithmic scale, so that 0.5 favours neither).
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit for a screen of `pixels`.
    float ScaleFor(Vec2 pixels) const;
};

}  // namespace engine::ui
