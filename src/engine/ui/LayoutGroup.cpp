/*
 * Serves the layouts: picks the children to place, turns the alignment into fractions and anchors
 * each child.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& g = child->gameObject();
        if (!g.activeSelf() || g.isDestroying()) continue;
        if (RectTransform* rt = RectOf(g)) out.push_back(rt);
    }
    return out;
}

Vec2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(childAlignment);
    // Relies on the enum's order: MiddleRight is 5, giving 1 across and 0.5 down.
    return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Finds the pivot, with y up: 100 x 40 at (10, 20), pivot centred, gives (60, -40).
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -(topLeft.y + size.y * (1 - child.pivot.y))};
    child.Sync();
}

}  // namespace engine::ui
