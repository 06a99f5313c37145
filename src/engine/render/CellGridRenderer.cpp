/*
 * Stores each cell as one-byte numbers into a list of colours and a list of picture names, and
 * gives the inherited sprite the size and pivot that cover the grid. Resize comes first, since the
 * setters ignore cells outside the current grid. Colours and names join their lists on first use
 * and stay there when cells stop using them; Resize starts the colours afresh but keeps the names.
 */
#include "engine/render/CellGridRenderer.h"

#include <algorithm>

namespace engine {

void CellGridRenderer::Resize(int columns, int rows, float spacing, float cellSize, Color fill) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    spacing_ = spacing;
    cellSize_ = cellSize;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    colors_.assign(1, fill);
    pictures_.clear();
    // The sprite's box covers every cell, with cell (0, 0)'s centre on the position.
    size = {(columns_ - 1) * spacing_ + cellSize_, (rows_ - 1) * spacing_ + cellSize_};
    const float half = cellSize_ / 2;
    // Pivots count from the bottom while rows grow downward: 3 rows with spacing and cell size 1
    // give a height of 3 and a pivot.y of 1 - 0.5 / 3, about 0.83, the centre of the top row.
    pivot = {size.x > 0 ? half / size.x : 0.5f, size.y > 0 ? 1 - half / size.y : 0.5f};
    Refresh();
}

void CellGridRenderer::SetColor(int column, int row, Color color) {
    if (!Inside(column, row)) return;
    auto known = std::find(colors_.begin(), colors_.end(), color);
    if (known == colors_.end()) {
        // The fill holds number 0, which leaves 1 to 255 for further colours.
        if (colors_.size() > UINT8_MAX) return;
        colors_.push_back(color);
        known = colors_.end() - 1;
    }
    cells_[Index(column, row)] = static_cast<std::uint8_t>(known - colors_.begin());
}

Color CellGridRenderer::color(int column, int row) const {
    if (!Inside(column, row)) return {0, 0, 0, 0};
    return colors_[cells_[Index(column, row)]];
}

void CellGridRenderer::SetPicture(int column, int row, std::string_view name) {
    if (!Inside(column, row)) return;
    std::size_t number = 0;
    if (!name.empty()) {
        auto known = std::find(names_.begin(), names_.end(), name);
        if (known == names_.end()) {
            // Number 0 means a plain square, so names take 1 to 255.
            if (names_.size() >= UINT8_MAX) return;
            names_.emplace_back(name);
            known = names_.end() - 1;
        }
        number = static_cast<std::size_t>(known - names_.begin()) + 1;
    }
    if (pictures_.empty()) {
        if (number == 0) return;
        pictures_.assign(cells_.size(), 0);
    }
    pictures_[Index(column, row)] = static_cast<std::uint8_t>(number);
}

const std::string* CellGridRenderer::pictureName(int column, int row) const {
    if (!Inside(column, row) || pictures_.empty()) return nullptr;
    const std::uint8_t number = pictures_[Index(column, row)];
    return number == 0 ? nullptr : &names_[number - 1u];
}

std::string_view CellGridRenderer::picture(int column, int row) const {
    const std::string* name = pictureName(column, row);
    return name ? std::string_view(*name) : std::string_view();
}

}  // namespace engine
