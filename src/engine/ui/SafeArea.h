#pragma once
// Fits its RectTransform into the screen's safe area (the part no notch or
// rounded corner covers), as the canvas has it from the platform. Each edge
// can be left at the parent's edge instead. Re-fitted at every layout, so
// it follows turns of the device and resized windows.

#include "engine/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

class SafeArea : public Component, public ILayoutController {
  public:
    bool ignoreLeft = false;
    bool ignoreRight = false;
    bool ignoreTop = false;
    bool ignoreBottom = false;

    void SetLayout() override;
};

}  // namespace engine::ui
