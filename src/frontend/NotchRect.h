#pragma once
// A dark strip over the part of the screen beside the notch, outside the
// safe area, so that the notch looks like the edge of the screen. It sits
// on a rectangle stretched over its parent, which covers the whole canvas,
// and is placed at the end of the frame in which the safe area changed.

#include "engine/Component.h"
#include "frontend/ISafeAreaElement.h"

class NotchRect : public engine::Component, public ISafeAreaElement {
  public:
    void SafeAreaChanged(UISafeArea& safeArea, engine::Rect canvasRect) override;
};
