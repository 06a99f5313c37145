#pragma once
// A bar with a handle that shows which part of a long list is in view and
// scrolls it when dragged. `value` 0..1 is the handle's place along the bar
// (for a bar that runs bottom to top, 1 is the top); `size` 0..1 is the
// handle's length as a part of the bar.

#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public ILayoutController {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::BottomToTop;
    /// The handle, a child of the bar (or of an area inside it) whose anchors the bar sets.
    ComponentRef<RectTransform> handleRect;
    /// Every change of the value, with the new value.
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to 0..1; the listeners hear of a change.
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void setSize(float s);

    /// Places the handle.
    void SetLayout() override;

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

  private:
    void Set(float v, bool notify);
    bool vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    // The pointer's place along the handle's track, 0 at the start of the
    // bar's direction, and the track's length, in the track's units.
    float AlongTrack(Vec2 pixel, float& length);

    float value_ = 0;
    float size_ = 0.2f;
    float dragStartValue_ = 0;
    float dragStartAlong_ = 0;
};

}  // namespace engine::ui
