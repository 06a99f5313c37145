#pragma once
// A grid of plain coloured squares drawn as one sprite: `columns` x `rows`
// cells `spacing` world units apart, each a square `cellSize` across, cell
// (0, 0) centred on the object's position, columns growing rightward and
// rows downward. A map of a grid of tiles keeps one colour a cell here (four
// bytes) instead of an object a cell. It is drawn unscaled and unturned, with
// the sorting order and layer of a sprite; only the cells a camera sees are
// drawn, each exactly as a plain sprite of that size at its centre would be.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class CellGridRenderer : public SpriteRenderer {
  public:
    CellGridRenderer() { resting = true; }

    /// Lays the grid out afresh, every cell `fill`; re-files the sprite.
    void Resize(int columns, int rows, float spacing, float cellSize, Color fill = {0, 0, 0, 0});

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float spacing() const { return spacing_; }
    float cellSize() const { return cellSize_; }

    /// A cell's colour, kept to 8 bits a channel; a cell outside the grid is ignored.
    void SetColor(int column, int row, Color color);
    /// A cell's colour; clear outside the grid.
    Color color(int column, int row) const;

    /// World position of a cell's centre.
    Vec2 CellCentre(int column, int row) const;

    const CellGridRenderer* cellGrid() const override { return this; }

  private:
    bool Inside(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    int columns_ = 0, rows_ = 0;
    float spacing_ = 1, cellSize_ = 1;
    std::vector<std::uint32_t> cells_;  // RGBA, row by row
};

}  // namespace engine
