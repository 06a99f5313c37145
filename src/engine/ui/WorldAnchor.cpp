#include "engine/ui/WorldAnchor.h"

#include "engine/GameObject.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void WorldAnchor::Place() {
    RectTransform* rt = RectOf(gameObject());
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    const Camera* camera = WorldRenderer::ScreenCamera(scene());
    Transform* parent = transform().parent();
    RectTransform* parentRt = parent ? RectOf(parent->gameObject()) : nullptr;
    if (!canvas || !camera || !parentRt) return;
    const Vec2 screen = canvas->screenSize();
    const Rect view = WorldRenderer::ViewOf(*camera, screen);
    if (view.width <= 0 || view.height <= 0) return;
    // Screen pixels from the top-left, then the parent's local space.
    const Vec2 pixel{(worldPoint.x - view.x) / view.width * screen.x,
                     (view.yMax() - worldPoint.y) / view.height * screen.y};
    const Vec2 local = parentRt->ScreenToLocal(pixel);
    // The anchored position runs from the anchor's point of the parent's rectangle.
    const Rect area = parentRt->rect();
    rt->anchorMax = rt->anchorMin;
    rt->anchoredPosition = {local.x - (area.x + rt->anchorMin.x * area.width),
                            local.y - (area.y + rt->anchorMin.y * area.height)};
}

}  // namespace engine::ui
