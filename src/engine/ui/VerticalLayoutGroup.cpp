/*
 * Lays out the children in two passes: the first settles each size and sums the heights, the
 * second walks down from the aligned start and places them.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void VerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const RectTransform* rt = RectOf(gameObject());
    if (children.empty() || !rt) return;
    const Rect r = rt->rect();
    const Vec2 inner{r.width - padding.left - padding.right,
                     r.height - padding.top - padding.bottom};
    std::vector<Vec2> sizes;
    float total = 0;
    for (RectTransform* c : children) {
        const Vec2 s{childControlWidth ? inner.x : c->size().x, c->size().y};
        sizes.push_back(s);
        total += s.y;
    }
    // The early return for no children keeps size() - 1 from wrapping round.
    total += spacing * static_cast<float>(children.size() - 1);
    const Vec2 align = AlignmentFraction();
    // With 100 inside, 70 used and align.y 0.5, the column starts 15 below the top padding.
    float y = padding.top + (inner.y - total) * align.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = padding.left + (inner.x - sizes[i].x) * align.x;
        Place(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

}  // namespace engine::ui
