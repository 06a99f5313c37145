#include "engine/render/CellGridRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

std::uint32_t Pack(Color c) {
    return Channel(c.r) << 24 | Channel(c.g) << 16 | Channel(c.b) << 8 | Channel(c.a);
}

float Unpack(std::uint32_t rgba, int shift) {
    return static_cast<float>((rgba >> shift) & 0xFFu) / 255.f;
}

}  // namespace

void CellGridRenderer::Resize(int columns, int rows, float spacing, float cellSize, Color fill) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    spacing_ = spacing;
    cellSize_ = cellSize;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Pack(fill));
    // The sprite's box covers every cell, with cell (0, 0)'s centre on the position.
    size = {(columns_ - 1) * spacing_ + cellSize_, (rows_ - 1) * spacing_ + cellSize_};
    const float half = cellSize_ / 2;
    pivot = {size.x > 0 ? half / size.x : 0.5f, size.y > 0 ? 1 - half / size.y : 0.5f};
    Refresh();
}

void CellGridRenderer::SetColor(int column, int row, Color color) {
    if (!Inside(column, row)) return;
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column)] = Pack(color);
}

Color CellGridRenderer::color(int column, int row) const {
    if (!Inside(column, row)) return {0, 0, 0, 0};
    const std::uint32_t c =
        cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column)];
    return {Unpack(c, 24), Unpack(c, 16), Unpack(c, 8), Unpack(c, 0)};
}

Vec2 CellGridRenderer::CellCentre(int column, int row) const {
    const Vec3 p = gameObject().transform().position();
    return {p.x + static_cast<float>(column) * spacing_, p.y - static_cast<float>(row) * spacing_};
}

}  // namespace engine
