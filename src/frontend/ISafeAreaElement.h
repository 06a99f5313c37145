#pragma once
// A part of a screen that follows the safe area: told by the UISafeArea above
// it each time the safe rectangle or the device's orientation changes.

#include "engine/Math.h"

class UISafeArea;

class ISafeAreaElement {
  public:
    virtual ~ISafeAreaElement() = default;
    /// `safeArea` has just been fitted; `canvasRect` is the canvas's rectangle
    /// in canvas units (the whole screen).
    virtual void SafeAreaChanged(UISafeArea& safeArea, engine::Rect canvasRect) = 0;
};
