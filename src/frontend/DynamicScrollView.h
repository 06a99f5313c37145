#pragma once
// Sizes the content of a scroll list to the grid of items it holds, scrolls
// it smoothly to a place and clears it item by item. The items are the
// children of `gridLayout`, whose cell size and spacing give the sizes; the
// content rectangle carries a grid of its own whose column count is the
// number of items per row.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class DynamicScrollView : public engine::Component {
  public:
    engine::ui::ComponentRef<engine::ui::GridLayoutGroup> gridLayout;
    engine::ui::ComponentRef<engine::ui::RectTransform> scrollContent;
    engine::ui::ComponentRef<engine::ui::ScrollRect> scrollRect;
    /// The content width the height functions keep, in canvas units.
    float setWidth = 0;

    /// Grows the content by one row ahead, at the moment a row fills up: with
    /// n items in rows of k, only when n is a multiple of k.
    void SetContentHeight();
    /// One cell high.
    void ResetHeight();
    /// As wide as the items side by side (680 high), scrolled to the left end.
    void SetContentWidth();
    /// As high as the items one under another (933 wide), scrolled to the bottom.
    void SetContentHeightWithMoving();
    /// Moves the vertical scroll position from `from` to `target` over `time`
    /// seconds, starting this frame.
    engine::Routine MoveTowardsTarget(float time, float from, float target);
    /// Destroys every child of the content but the first, one each 0.2
    /// seconds, then sizes the content to what is left.
    engine::Routine ClearField();

  private:
    int ItemCount() const;
    void SetSize(engine::Vec2 size);
};
