#pragma once
// A view onto content larger than itself (the mission list): the player drags
// the content or turns the wheel, and the content stays within the view
// (clamped: it never leaves a gap at an end). The normalized position is 0..1
// per axis: horizontally 0 is the left end, vertically 0 the bottom and 1 the
// top. Scroll bars, when given, follow the content and move it.

#include "engine/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
  public:
    /// The moving rectangle; usually a child of the viewport.
    ComponentRef<RectTransform> content;
    /// The window onto the content (give it a RectMask to clip); this
    /// object's own rectangle when empty.
    ComponentRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Canvas units the content moves per step of the wheel.
    float scrollSensitivity = 40;
    /// Every move of the content, with the new normalized position.
    UiEvent<Vec2> onValueChanged;

    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);
    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }

    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { SetAxis(1, v); }

    bool isDragging() const { return dragging_; }

    /// Keeps the content inside the view and the scroll bars in step.
    void SetLayout() override;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 viewMin, viewSize, contentMin, contentSize;
    };
    bool GetBounds(Bounds& b);
    // Moves the content to `position` (its anchored position), clamped, and
    // tells the bars and the listeners.
    void MoveContent(Vec2 position);
    void SetAxis(int axis, float value);
    Vec2 ClampOffset(const Bounds& b) const;
    void UpdateScrollbars();
    void Listen(ComponentRef<Scrollbar>& bar, int& token, int axis, bool on);
    // A pointer pixel in the content's parent space.
    bool ContentParentPoint(Vec2 pixel, Vec2& out);

    ComponentRef<Scrollbar> hBar_, vBar_;
    int hToken_ = 0, vToken_ = 0;
    bool dragging_ = false;
    Vec2 dragStartPointer_{}, dragStartContent_{};
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine::ui
