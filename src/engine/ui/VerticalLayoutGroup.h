#pragma once
// Stacks the children in a column, first child at the top, each keeping its
// height; with `childControlWidth` each is made as wide as the space inside
// the padding.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = true;

    void SetLayout() override;
};

}  // namespace engine::ui
