/*
 * Carries a world point through the camera's view to screen pixels, then into the parent's local
 * space, and writes the result as the element's anchored position. A second step compares screen
 * rectangles and shifts the element sideways off those it overlaps, so it needs the position from
 * the first.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void WorldAnchor::SetLayout() {
    RectTransform* rt = RectOf(gameObject());
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    const Camera* camera = WorldRenderer::ScreenCamera(scene());
    Transform* parent = transform().parent();
    RectTransform* parentRt = parent ? RectOf(parent->gameObject()) : nullptr;
    if (!canvas || !camera || !parentRt) return;
    const Vec2 screen = canvas->screenSize();
    const Rect view = WorldRenderer::ViewOf(*camera, screen);
    // An empty view would divide by zero below.
    if (view.width <= 0 || view.height <= 0) return;
    Vec2 at = worldPoint;
    if (const GameObject* followed = follow.valid() ? scene().Find(follow) : nullptr) {
        const Vec3 position = followed->transform().position();
        at = {at.x + position.x, at.y + position.y};
    }
    // Screen pixels from the top-left, then the parent's local space.
    const Vec2 pixel{(at.x - view.x) / view.width * screen.x,
                     (view.yMax() - at.y) / view.height * screen.y};
    const Vec2 local = parentRt->ScreenToLocal(pixel);
    // The anchored position runs from the anchor's point of the parent's rectangle.
    const Rect area = parentRt->rect();
    // With both anchors at one point the position is an offset from it: for a parent with x -100
    // and width 200, anchor 0.5 lies at 0.
    rt->anchorMax = rt->anchorMin;
    rt->anchoredPosition = {local.x - (area.x + rt->anchorMin.x * area.width),
                            local.y - (area.y + rt->anchorMin.y * area.height)};

    constexpr float kGapPixels = 8;
    for (ObjectId id : keepClearOf) {
        GameObject* other = id.valid() ? scene().Find(id) : nullptr;
        RectTransform* otherRt = other && other->activeInHierarchy() ? RectOf(*other) : nullptr;
        if (!otherRt) continue;
        // Read anew each time, since an earlier step may have moved the element.
        const Rect mine = rt->ScreenRect(), theirs = otherRt->ScreenRect();
        const bool over = mine.x < theirs.xMax() && theirs.x < mine.xMax() &&
                          mine.y < theirs.yMax() && theirs.y < mine.yMax();
        if (!over) continue;
        // On a screen 800 wide, an obstacle from 0 to 100 has its centre at 50, left of 400, so
        // the element's left edge goes to 108.
        const bool stepRight = theirs.x + theirs.width / 2 < screen.x / 2;
        const float to =
            stepRight ? theirs.xMax() + kGapPixels : theirs.x - kGapPixels - mine.width;
        // Subtracting two converted points turns the pixel shift into the parent's units.
        rt->anchoredPosition.x +=
            parentRt->ScreenToLocal({to, 0}).x - parentRt->ScreenToLocal({mine.x, 0}).x;
    }
}

}  // namespace engine::ui
