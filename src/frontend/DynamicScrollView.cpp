/*
 * Resizes a scroll list's content from the number of children under the grid, multiplying cell
 * size and spacing by that count, and moves the scroll position at once or over several frames.
 * The sizing methods read the count when called, so they have to be called again after items are
 * added or removed. ClearField does so itself as its last step.
 */
#include "frontend/DynamicScrollView.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

constexpr float kWidthListHeight = 680;
constexpr float kHeightListWidth = 933;
constexpr float kClearStepSeconds = 0.2f;

}  // namespace

int DynamicScrollView::ItemCount() const {
    const engine::ui::GridLayoutGroup* grid = gridLayout.get();
    return grid ? grid->gameObject().transform().childCount() : 0;
}

void DynamicScrollView::SetSize(engine::Vec2 size) {
    if (engine::ui::RectTransform* content = scrollContent.get()) content->sizeDelta = size;
}

void DynamicScrollView::SetContentHeight() {
    const engine::ui::GridLayoutGroup* grid = gridLayout.get();
    const engine::ui::RectTransform* content = scrollContent.get();
    if (!grid || !content) return;
    const auto* columns = content->gameObject().GetComponent<engine::ui::GridLayoutGroup>();
    // At least 1, since the remainder and division below cannot take a zero.
    const int k = columns ? std::max(columns->constraintCount, 1) : 1;
    const int n = ItemCount();
    // With 3 columns, 6 items make 2 full rows and a height of 3 cells plus 2 gaps, while 7 items
    // leave the size alone. Zero items pass too and give one cell.
    if (n % k != 0) return;
    const float rows = static_cast<float>(n / k);
    SetSize({setWidth, grid->cellSize.y * (rows + 1) + grid->spacing.y * rows});
}

void DynamicScrollView::ResetHeight() {
    if (const engine::ui::GridLayoutGroup* grid = gridLayout.get()) {
        SetSize({setWidth, grid->cellSize.y});
    }
}

void DynamicScrollView::SetContentWidth() {
    const engine::ui::GridLayoutGroup* grid = gridLayout.get();
    if (!grid) return;
    const float n = static_cast<float>(ItemCount());
    SetSize({grid->cellSize.x * n + grid->spacing.x * (n - 1), kWidthListHeight});
    if (engine::ui::ScrollRect* scroll = scrollRect.get())
        scroll->setHorizontalNormalizedPosition(0);
}

void DynamicScrollView::SetContentHeightWithMoving() {
    const engine::ui::GridLayoutGroup* grid = gridLayout.get();
    if (!grid) return;
    const float n = static_cast<float>(ItemCount());
    SetSize({kHeightListWidth, grid->cellSize.y * n + grid->spacing.y * (n - 1)});
    if (engine::ui::ScrollRect* scroll = scrollRect.get()) scroll->setVerticalNormalizedPosition(0);
}

engine::Routine DynamicScrollView::MoveTowardsTarget(float time, float from, float target) {
    float t = 0;
    while (t < 1) {
        // A time of zero or less finishes in a single step instead of dividing by it.
        t += time > 0 ? this->time().deltaTime / time : 1.f;
        // Fetched again each frame, as the scroll may go away between frames. The last step can
        // carry t past 1, so it is capped to end on the target.
        if (engine::ui::ScrollRect* scroll = scrollRect.get()) {
            scroll->setVerticalNormalizedPosition(from + (target - from) * std::min(t, 1.f));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine DynamicScrollView::ClearField() {
    engine::ui::RectTransform* content = scrollContent.get();
    if (content) {
        // The children to go, taken now: each is only marked when destroyed.
        std::vector<engine::ObjectId> doomed;
        const auto& children = content->gameObject().transform().children();
        for (std::size_t i = 1; i < children.size(); ++i)
            doomed.push_back(children[i]->gameObject().id());
        for (engine::ObjectId id : doomed) {
            // Found again by id, because the object may have gone during the waits.
            if (engine::GameObject* g = scene().Find(id)) scene().Destroy(*g);
            co_await engine::WaitForSeconds{kClearStepSeconds};
        }
    }
    SetContentHeightWithMoving();
}
