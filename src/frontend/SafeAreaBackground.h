#pragma once
// A background (the shade behind a pop-up) that lies under a UISafeArea
// and still covers the whole screen: it reaches back over the margins.

#include "engine/Component.h"
#include "frontend/ISafeAreaElement.h"

class SafeAreaBackground : public engine::Component, public ISafeAreaElement {
  public:
    void SafeAreaChanged(UISafeArea& safeArea, engine::Rect canvasRect) override;
};
