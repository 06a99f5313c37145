/*
 * Keeps a value and a handle size, both held to 0..1, and shows them by setting the handle's
 * anchors. Presses and drags are turned into a distance along the track, then divided by the
 * travel, the part of the track the handle doesn't fill, to give a value.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine::ui {

void Scrollbar::Set(float v, bool notify) {
    v = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    const bool changed = v != value_;
    value_ = v;
    // The handle is placed before listeners are told, so they see it in its new position.
    SetLayout();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::setSize(float s) {
    size_ = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    SetLayout();
}

void Scrollbar::SetLayout() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    // Value 0.5 with size 0.2 starts the handle at 0.4 and ends it at 0.6.
    const float start = (reversed() ? 1 - value_ : value_) * (1 - size_);
    if (vertical()) {
        h->anchorMin = {0, start};
        h->anchorMax = {1, start + size_};
    } else {
        h->anchorMin = {start, 0};
        h->anchorMax = {start + size_, 1};
    }
}

float Scrollbar::AlongTrack(Vec2 pixel, float& length) {
    RectTransform* h = handleRect.get();
    Transform* parent = h ? h->transform().parent() : nullptr;
    RectTransform* track = parent ? RectOf(parent->gameObject()) : RectOf(gameObject());
    if (!track) {
        length = 0;
        return 0;
    }
    const Rect r = track->rect();
    const Vec2 p = track->ScreenToLocal(pixel);
    length = vertical() ? r.height : r.width;
    const float along = vertical() ? p.y - r.y : p.x - r.x;
    return reversed() ? length - along : along;
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // A press on the bar beside the handle brings the handle's centre there.
    RectTransform* h = handleRect.get();
    if (h && h->ContainsScreenPoint(e.position)) return;
    float length = 0;
    const float along = AlongTrack(e.position, length);
    const float travel = length * (1 - size_);
    // Half the handle is taken off to centre it: on a track of 100 with size 0.2, a press at 50
    // gives (50 - 10) / 80 = 0.5. A handle filling the track has no travel, and the test avoids
    // dividing by zero.
    if (travel > 0) setValue((along - length * size_ / 2) / travel);
}

void Scrollbar::OnBeginDrag(const PointerEventData& e) {
    float length = 0;
    dragStartAlong_ = AlongTrack(e.pressPosition, length);
    dragStartValue_ = value_;
}

void Scrollbar::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    float length = 0;
    const float along = AlongTrack(e.position, length);
    const float travel = length * (1 - size_);
    if (travel > 0) setValue(dragStartValue_ + (along - dragStartAlong_) / travel);
}

}  // namespace engine::ui
