#pragma once
// Places the children in a grid of equal cells, row by row (or column by
// column) from a start corner: the shop's item cells, the maze's tiles, the
// mission board's entries.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    /// Horizontal fills a row before the next one starts.
    Axis startAxis = Axis::Horizontal;
    /// Flexible: as many columns as fit in the width.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns and rows the present children take.
    void CellCounts(int& columns, int& rows) const;

    void SetLayout() override;
};

}  // namespace engine::ui
