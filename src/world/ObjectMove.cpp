/*
 * Pans the map content by adding each pointer movement to its local position and holding the
 * result within the limits, the sideways ones chosen from the screen's shape when the component
 * wakes.
 */
#include "world/ObjectMove.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kWideScreenRatio = 1.35f;
constexpr float kWidePan = 282, kNarrowPan = 392;

// Pointer positions come with y down; the content's local y is up.
engine::Vec2 Upward(engine::Vec2 pointer) { return {pointer.x, -pointer.y}; }

}  // namespace

void ObjectMove::Awake() {
    startPos = transform().localPosition();
    const engine::Screen& s = engine::screen();
    // A screen with no height counts as wide, which also avoids dividing by zero.
    const float ratio = s.height > 0 ? static_cast<float>(s.width) / s.height : kWideScreenRatio;
    maxX = ratio < kWideScreenRatio ? kNarrowPan : kWidePan;
    minX = -maxX;
}

void ObjectMove::OnEnable() { transform().setLocalPosition(startPos); }

void ObjectMove::OnBeginDrag(const engine::ui::PointerEventData& e) {
    targetPos = Upward(e.position);
}

void ObjectMove::OnDrag(const engine::ui::PointerEventData& e) {
    const engine::Vec2 pointer = Upward(e.position);
    delta = pointer - targetPos;
    const engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition(
        {std::clamp(p.x + delta.x, minX, maxX), std::clamp(p.y + delta.y, minY, maxY), 0});
    // Stored even when the clamp stopped the content, so dragging back moves it at once instead of
    // first undoing the overshoot.
    targetPos = pointer;
}
