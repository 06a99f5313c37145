/*
 * Lays children out in equal cells. SetLayout takes the children, gets the size of the block in
 * cells from CellCounts, aligns that block inside the padding and turns each child's index into a
 * column and a row, which Place of the base class turns into an anchored rectangle. Both methods
 * read the same list of children, so the counts fit the children being placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int n = static_cast<int>(LayoutChildren().size());
    const RectTransform* rt = RectOf(gameObject());
    const float width = rt ? rt->rect().width - padding.left - padding.right : 0;
    const float height = rt ? rt->rect().height - padding.top - padding.bottom : 0;
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, ceilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, ceilDiv(n, rows));
    } else if (startAxis == Axis::Horizontal) {
        const float step = cellSize.x + spacing.x;
        // n cells need n sizes but only n - 1 spacings, so one spacing is added to the width
        // before dividing: cells of 100 with spacing 10 in a width of 320 give 330 / 110 = 3
        // columns. The 0.001 keeps an exact fit from losing a column to rounding.
        columns =
            step > 0
                ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)))
                : 1;
        rows = std::max(1, ceilDiv(n, columns));
    } else {
        const float step = cellSize.y + spacing.y;
        rows = step > 0
                   ? std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / step)))
                   : 1;
        columns = std::max(1, ceilDiv(n, rows));
    }
    // The block shrinks to the children there are.
    if (n > 0) {
        // Holds for fixed counts too: 2 children with 5 fixed columns in a horizontal fill make a
        // block of 2 by 1, so the alignment centres what is really there.
        if (startAxis == Axis::Horizontal) {
            columns = std::min(columns, n);
            rows = ceilDiv(n, columns);
        } else {
            rows = std::min(rows, n);
            columns = ceilDiv(n, rows);
        }
    }
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const RectTransform* rt = RectOf(gameObject());
    if (children.empty() || !rt) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const Rect r = rt->rect();
    const Vec2 inner{r.width - padding.left - padding.right,
                     r.height - padding.top - padding.bottom};
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 align = AlignmentFraction();
    // A block larger than the inner space makes the difference negative, so a centred one sticks
    // out equally on both sides.
    const Vec2 start{padding.left + (inner.x - block.x) * align.x,
                     padding.top + (inner.y - block.y) * align.y};
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int k = static_cast<int>(i);
        // With 3 columns in a horizontal fill, child 4 lands in column 1 of row 1.
        int x = startAxis == Axis::Horizontal ? k % columns : k / rows;
        int y = startAxis == Axis::Horizontal ? k / columns : k % rows;
        if (right) x = columns - 1 - x;
        if (bottom) y = rows - 1 - y;
        Place(*children[i],
              {start.x + x * (cellSize.x + spacing.x), start.y + y * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace engine::ui
