#pragma once
// What the vehicle needs to know of a grid of tiles it drives through (the
// mine, or one level of the maze): its size and spacing, where its cells
// are, and what the tile of a cell holds. The mine's row container answers it
// for the main grid.

#include "engine/Math.h"

class VehicleGrid {
  public:
    struct Tile {
        int mineValue = 0;     // content number (Minerals.mineralType)
        bool isStone = false;  // a stone, or osmium not drilled yet
    };

    virtual ~VehicleGrid() = default;

    virtual int GridRows() const = 0;
    virtual int GridCollumns() const = 0;
    /// Distance between neighbouring tile centres, in world units.
    virtual float gridTileDistanceOffset() const = 0;
    /// World position of the centre of cell (row, colom) (row 0 at the top).
    virtual engine::Vec3 TilePosition(int row, int colom) const = 0;
    /// The tile of cell (row, colom); false for a cell outside the grid.
    virtual bool TileAt(int row, int colom, Tile& out) const = 0;
};
