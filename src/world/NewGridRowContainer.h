#pragma once
// The parent of every row of the mine, and the way to a tile by its cell.
// `totalRow` and `totalColom` are the largest valid row and column (set when
// a game's tiles are set up); cells outside 0..totalRow x 0..totalColom have
// no tile and operations on them do nothing. The container is also the mine
// grid the vehicle drives in: its cells are one resting trigger grid
// (engine::TriggerCellGrid on this object) whose enters it hands to the
// tile of the cell.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "vehicle/VehicleGrid.h"
#include "world/NewGridRow.h"
#include "world/NewGridTile.h"

namespace engine {
class CellGridRenderer;
class TriggerCellGrid;
class TriggerZone;
}  // namespace engine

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

    /// The pictures of this grid's tiles and their minimap dots, one cell a
    /// tile, each on a child of the grid (MineTileTemplate::AddGridPictures):
    /// the tiles on the tile layer, the dots on the minimap layer. nullptr:
    /// the grid's tiles are not drawn there.
    engine::CellGridRenderer* tileSprites = nullptr;
    engine::CellGridRenderer* minimapDots = nullptr;
    /// The tiles' trigger zones, one cell a tile; made by LayOutCells.
    engine::TriggerCellGrid* cellZones = nullptr;
    /// What every tile of this grid looks like (MineTileTemplate::AddGridPictures).
    std::shared_ptr<const NewGridTile::Art> tileArt;

    /// Replaces `gridRows` with `n` empty slots.
    void SetGridRow(int n);
    /// Lays the tiles' pictures, dots and trigger zones out for the rows of
    /// SetGridRow and the columns and spacing of SetLayout, cell (0, 0)
    /// centred on `firstCell` (world); every cell a plain white square until
    /// its tile is set. Called as the grid's tiles are about to be made: the
    /// trigger zones then take the tiles' place among the scene's zones (the
    /// order in which a vehicle zone entering several at once hears them).
    void LayOutCells(engine::Vec3 firstCell);

    /// A vehicle zone reached cell (colom, row): its tile hears it, set up for
    /// a game or not; a cell whose tile is not built yet hears nothing.
    void OnTriggerCellEnter2D(int colom, int row, engine::TriggerZone& other) override;

    /// The tile of cell (row, colom); nullptr outside the valid cells or
    /// before that tile was built.
    NewGridTile* TileAt(int row, int colom) const;
    /// Builds the tile of cell (row, colom) in its row's slot: its place and
    /// flat index; the row's slots exist (NewGridRow::SetTileColum).
    NewGridTile& BuildTile(int row, int colom, int tileIndex);
    /// Calls `visit` with every tile built, row by row, column by column.
    template <class Visit>
    void ForEachTile(const Visit& visit) const;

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

    // [SECTION] Area effects around the vehicle. Each works on the vehicle's
    // present tile (PlayerMovement.currentRow, curentColom; the maze blast on
    // its maze position) over the "diamond": the cells at Manhattan distance
    // below `blastRange`. The cells of the centre row and column are visited
    // twice and the centre four times, each visit acting on the tile as the
    // earlier ones left it. Colour changes come 0.2 s later, and every one
    // is recorded for the save as drilling's are.

    /// The sonar sweep: `blastRange` = range, then the diamond with
    /// (colorIndex, blastType). The pulse item sends (10, 1, 3): every tile
    /// within 9 of the vehicle is revealed with a sonar ring.
    void Pulse(int range, int colorIndex, int blastType);
    /// A nuke: the diamond of `range` with (colorIndex, blastType), then one
    /// of range + 1 revealing (colour 1, type 4); `blastRange` stays range + 1.
    /// With colour 2 every tile without valuable content inside is destroyed
    /// and the valuable ones are revealed.
    void SeimicBlast(int range, int colorIndex, int blastType);
    /// One half of the diamond centred on (row, colom): direction 1 the rows
    /// from the centre down, 2 from the centre up; any other does nothing.
    void BlasTTile(int row, int colom, int playerMoveindex, int colorIndex, int blastTypeIndex);
    /// One visit of a diamond's cell: a tile holding a mineral, barrel, gem or
    /// power is revealed and keeps it; any other gets `tileClrIndex`, and
    /// with 2 loses its content in memory (the recorded colour 2 empties it
    /// at the next set-up). Blast types as NewGridTile::TileBlockBlast.
    void BlastShowColom(int row, int colomIndex, int tileClrIndex, int blastTypeNo);

    /// The resource upgrade: every mineral of grade 11 or below within 7 rows
    /// and 7 columns of the vehicle (the square stops one short of the last
    /// row and column) rises one grade, hidden tiles too.
    void NextTireResources();

    /// A nuke inside the maze, on this maze level's grid around the vehicle's
    /// maze position: the diamond of this container's own `blastRange` in
    /// colour 2, whatever the caller passes.
    void MazeBlastTiles(int range, int colorIndex);
    /// One half of the maze diamond, as BlasTTile.
    void MazeTile(int row, int colom, int playerMoveindex, int colorIndex);
    /// One visit of a maze cell (the maze grid is 19 x 21): content above 15
    /// is only revealed; anything else explodes and takes `tileClrIndex` at
    /// once, with 2 emptied in memory.
    void MazeBlastShowColom(int row, int colomIndex, int tileClrIndex);
    static constexpr int kMazeRows = 19, kMazeColumns = 21;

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
    /// The tile built in cell (row, colom), whatever totalRow and totalColom say.
    NewGridTile* BuiltTile(int row, int colom) const;

    int columns_ = 0;
    float spacing_ = 1;
    engine::Vec3 firstCell_{};  // centre of cell (0, 0), world
};

template <class Visit>
void NewGridRowContainer::ForEachTile(const Visit& visit) const {
    for (NewGridRow* row : gridRows) {
        if (!row) continue;
        for (NewGridTile& tile : row->tiles)
            if (tile.grid) visit(tile);
    }
}
