/*
 * Converts the canvas's safe area into the parent's local space and stretches the element to it
 * through its offsets. It does nothing without a RectTransform, a UI parent and a canvas.
 */
#include "engine/ui/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeArea::SetLayout() {
    RectTransform* rt = RectOf(gameObject());
    Transform* parentT = transform().parent();
    RectTransform* parent = parentT ? RectOf(parentT->gameObject()) : nullptr;
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !parent || !canvas) return;
    // The safe area comes with y up from the bottom; pixels run y down.
    const Rect safe = canvas->safeArea();
    const float h = canvas->screenSize().y;
    const Vec2 lo = parent->ScreenToLocal({safe.x, h - safe.y});
    const Vec2 hi = parent->ScreenToLocal({safe.xMax(), h - safe.yMax()});
    const Rect pr = parent->rect();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // Anchors on the parent's corners make each offset the distance from that corner: a safe edge
    // 40 units inside the left gives 40, and one inside the right is negative.
    rt->setOffsetMin({ignoreLeft ? 0 : lo.x - pr.x, ignoreBottom ? 0 : lo.y - pr.y});
    rt->setOffsetMax({ignoreRight ? 0 : hi.x - pr.xMax(), ignoreTop ? 0 : hi.y - pr.yMax()});
    rt->Sync();
}

}  // namespace engine::ui
