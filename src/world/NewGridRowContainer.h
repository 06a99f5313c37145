#pragma once
// The parent of every row of the mine, and the way to a tile by its cell.
// `totalRow` and `totalColom` are the largest valid row and column (set when
// a game's tiles are set up); cells outside 0..totalRow x 0..totalColom have
// no tile and operations on them do nothing. The container is also the mine
// grid the vehicle drives in.

#include <vector>

#include "engine/Component.h"
#include "vehicle/VehicleGrid.h"

class NewGridRow;
class NewGridTile;

class NewGridRowContainer : public engine::Component, public VehicleGrid {
  public:
    std::vector<NewGridRow*> gridRows;  // children of this object, by row
    int totalRow = 0;
    int totalColom = 0;
    int blastRange = 5;  // half-width of a blast, in tiles
    /// How far around its path the moving vehicle reveals the mine (Manhattan
    /// distance); the sonar power widens it while it runs.
    static constexpr int kRevealDistance = 3;
    static int RowIndex;

    /// Replaces `gridRows` with `n` empty slots.
    void SetGridRow(int n);

    /// The tile of cell (row, colom); nullptr outside the valid cells or
    /// before that tile was built.
    NewGridTile* TileAt(int row, int colom) const;

    /// The vehicle's front zone entered (row, colom) moving in direction
    /// `playerMoveindex` (1 down, 2 right, 3 left, 4 up): the cells at
    /// distance RowIndex on that side are revealed, so every tile within
    /// RowIndex of the vehicle's path is.
    void showTile(int row, int colom, int playerMoveindex);
    /// Reveals the tile of (row, colomIndex); a cell outside the grid is skipped.
    void ShowTileIndex(int row, int colomIndex);
    /// The laser: the vehicle's tile and the next three in direction
    /// `playerMoveindex`, nearest first, each through LaserBlastTile.
    void LaserTiledestroy(int row, int colom, int playerMoveindex);
    /// One tile under the laser: one holding a mineral, barrel, gem or power
    /// is only revealed; any other is cut open (NewGridTile::LaserBlast).
    void LaserBlastTile(int row, int colomIndex);

    /// The grid builder gives the container the grid's width and spacing.
    void SetLayout(int columns, float spacing) {
        columns_ = columns;
        spacing_ = spacing;
    }

    // VehicleGrid: the size the grid was built with, whatever is set up yet.
    int GridRows() const override { return static_cast<int>(gridRows.size()); }
    int GridCollumns() const override { return columns_; }
    float gridTileDistanceOffset() const override { return spacing_; }
    engine::Vec3 TilePosition(int row, int colom) const override;
    bool TileAt(int row, int colom, Tile& out) const override;

  private:
    int columns_ = 0;
    float spacing_ = 1;
};
