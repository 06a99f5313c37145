/*
 * Gives visible elements their defaults: nothing drawn, the whole rectangle, edges included,
 * catching the pointer, and a draw colour whose alpha also takes the groups' opacity. A graphic
 * without a RectTransform catches nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Draw(DrawContext&, const UiDrawState&) {}

bool Graphic::HitTest(Vec2 local) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }

Color Graphic::DrawColor(const UiDrawState& state) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * state.alpha};
}

}  // namespace engine::ui
