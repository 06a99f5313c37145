#pragma once
// A grid of squares drawn as one sprite: `columns` x `rows` cells `spacing`
// world units apart, each a square `cellSize` across, cell (0, 0) centred on
// the object's position, columns growing rightward and rows downward. Each
// cell is a plain square of its colour, or a picture tinted with it. A grid
// of tiles keeps two bytes a cell here (a colour number and a picture number)
// instead of a sprite a cell; a grid holds up to 255 colours and 255
// pictures. It is drawn unscaled and unturned, with the sorting order and
// layer of a sprite; only the cells a camera sees are drawn, each exactly as
// a sprite of that size at its centre would be.

#include <cstdint>
#include <string>
#include <string_view>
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

    /// A cell's colour; a cell outside the grid is ignored, and so is a
    /// colour past the grid's 255 (it keeps the one it had).
    void SetColor(int column, int row, Color color);
    /// A cell's colour; clear outside the grid.
    Color color(int column, int row) const;

    /// A cell's picture, by its name in the texture registry; "" for a plain
    /// square. Past the grid's 255 pictures a cell keeps the one it had.
    void SetPicture(int column, int row, std::string_view name);
    /// A cell's picture; "" for a plain square (and outside the grid).
    std::string_view picture(int column, int row) const;
    /// The picture's name for drawing; nullptr for a plain square.
    const std::string* pictureName(int column, int row) const;

    const CellGridRenderer* cellGrid() const override { return this; }

  private:
    bool Inside(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    int columns_ = 0, rows_ = 0;
    float spacing_ = 1, cellSize_ = 1;
    // Colour numbers into colors_, row by row.
    std::vector<std::uint8_t> cells_;
    std::vector<Color> colors_;
    // Picture numbers, row by row: 0 a plain square, k names_[k - 1]. Made
    // when the first picture is set, so that a grid of plain squares has none.
    std::vector<std::uint8_t> pictures_;
    std::vector<std::string> names_;
};

}  // namespace engine
