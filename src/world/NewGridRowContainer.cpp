/*
 * Finds tiles by cell and runs the effects that reveal, destroy or upgrade several tiles at once.
 * Lookups end in BuiltTile, which gives nullptr where no tile is built, so the effects can walk
 * their shapes past the grid's edge. Pulse and SeimicBlast store their range in blastRange, then
 * walk two half diamonds around the vehicle, and a visitor decides for each tile whether it is
 * revealed or takes the requested colour. SetLayout and SetGridRow have to come before
 * LayOutCells, which sizes pictures and trigger zones from them.
 */
#include "world/NewGridRowContainer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/render/CellGridRenderer.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridRow.h"
#include "world/NewGridTile.h"

// Static, so a widened reveal distance applies to every container at once, not just to one grid.
int NewGridRowContainer::RowIndex = NewGridRowContainer::kRevealDistance;

namespace {
constexpr int kDown = MoveCode::down, kRight = MoveCode::right, kLeft = MoveCode::left,
              kUp = MoveCode::up;
constexpr int kRevealed = 1;
constexpr int kDrilled = 2;
constexpr int kLaserReach = 4;  // the vehicle's tile and three beyond
// The diamond's two halves: from the centre row down, and up.
constexpr int kDiamondDown = 1, kDiamondUp = 2;
constexpr int kRevealOnly = 4;  // blast type: a colour change without an effect
// The resource upgrade's square reaches this far from the vehicle.
constexpr int kUpgradeReach = 7;
// Contents above this are only revealed by a maze blast (barrels, gems, powers).
constexpr int kMazeSolidContent = 15;

// Something worth collecting: a blast or the laser only uncovers it.
bool HoldsValuable(const NewGridTile& tile) {
    return tile.isMine || tile.isFuel || tile.isGem || tile.isSpecialPower;
}

// The vehicle whose tile the area effects centre on; said in the log, with
// the caller's place, when missing.
const PlayerMovement* Vehicle(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(PlayerMovement::instance, where);
}

// The diamond's half `direction` of radius `range` around (row, colom): cell
// (row +- j, colom - k) then (row +- j, colom + k), for j, k >= 0, j + k < range.
template <class Visit>
void Diamond(int row, int colom, int direction, int range, const Visit& visit) {
    if (direction != kDiamondDown && direction != kDiamondUp) return;
    const int sign = direction == kDiamondDown ? 1 : -1;
    // With range 3 a half covers 5 cells in the centre row, 3 in the next and 1 in the last. At k
    // = 0 both calls hit the same cell, and both halves include the centre row, so a visitor must
    // tolerate repeats.
    for (int j = 0; j < range; ++j) {
        for (int k = 0; k < range - j; ++k) {
            visit(row + sign * j, colom - k);
            visit(row + sign * j, colom + k);
        }
    }
}
}  // namespace

void NewGridRowContainer::SetGridRow(int n) {
    // Only the pointers are dropped here; the row objects themselves are not destroyed.
    gridRows.assign(static_cast<std::size_t>(std::max(n, 0)), nullptr);
}

void NewGridRowContainer::LayOutCells(engine::Vec3 firstCell) {
    firstCell_ = firstCell;
    for (engine::CellGridRenderer* cells : {tileSprites, minimapDots}) {
        // Either picture layer may be absent; the trigger zones are laid out regardless.
        if (!cells) continue;
        cells->transform().setPosition(firstCell);
        cells->Resize(columns_, GridRows(), spacing_, cells->cellSize(), {1, 1, 1, 1});
    }
    // Created on the first layout and reused by later ones, which only overwrite its origin and
    // size.
    if (!cellZones) cellZones = &gameObject().AddComponent<engine::TriggerCellGrid>();
    cellZones->origin = {firstCell.x, firstCell.y};
    cellZones->cellSize = spacing_;
    cellZones->columns = columns_;
    cellZones->rows = GridRows();
}

void NewGridRowContainer::OnTriggerCellEnter2D(int colom, int row, engine::TriggerZone& other) {
    // Uses BuiltTile and not TileAt, because totalRow and totalColom may not be set yet when a
    // zone enters.
    if (NewGridTile* tile = BuiltTile(row, colom)) tile->OnTriggerEnter2D(other);
}

NewGridTile* NewGridRowContainer::BuiltTile(int row, int colom) const {
    // Negative indexes have to be rejected before the casts, which would turn them into huge
    // unsigned values.
    if (row < 0 || colom < 0 || static_cast<std::size_t>(row) >= gridRows.size() || !gridRows[row])
        return nullptr;
    auto& tiles = gridRows[row]->tiles;
    if (static_cast<std::size_t>(colom) >= tiles.size()) return nullptr;
    NewGridTile& tile = tiles[static_cast<std::size_t>(colom)];
    return tile.grid ? &tile : nullptr;
}

NewGridTile& NewGridRowContainer::BuildTile(int row, int colom, int tileIndex) {
    // Nothing is checked here: the row object and its slot must already exist.
    NewGridTile& tile =
        gridRows[static_cast<std::size_t>(row)]->tiles[static_cast<std::size_t>(colom)];
    // Setting the grid is what marks the slot as built; until then lookups treat it as missing.
    tile.grid = this;
    tile.rowIndex = row;
    tile.colomIndex = colom;
    tile.tileIndex = tileIndex;
    return tile;
}

NewGridTile* NewGridRowContainer::TileAt(int row, int colom) const {
    // Both limits are themselves valid cells, hence the strict comparison. Negative values are
    // left to BuiltTile.
    if (row > totalRow || colom > totalColom) return nullptr;
    return BuiltTile(row, colom);
}

engine::Vec3 NewGridRowContainer::TilePosition(int row, int colom) const {
    // Rows run downwards, so y falls as the row grows: with spacing 1 and the first cell at (0,
    // 0), row 2, column 3 lies at (3, -2).
    return {firstCell_.x + colom * spacing_, firstCell_.y - row * spacing_, firstCell_.z};
}

bool NewGridRowContainer::TileAt(int row, int colom, Tile& out) const {
    const NewGridTile* tile = TileAt(row, colom);
    // On failure `out` keeps whatever the caller had in it.
    if (!tile) return false;
    out.mineValue = tile->mineValue;
    out.isStone = tile->isStone;
    return true;
}

void NewGridRowContainer::ShowTileIndex(int row, int colomIndex) {
    if (NewGridTile* tile = TileAt(row, colomIndex)) tile->SetTileSprite(kRevealed);
}

void NewGridRowContainer::showTile(int row, int colom, int playerMoveindex) {
    // Only the leading rim is revealed, since earlier steps uncovered what lies behind it. Moving
    // down at (10, 5) with R = 3 reveals the tip (13, 5), then (10, 2) and (10, 8), (11, 3) and
    // (11, 7), (12, 4) and (12, 6), each at distance 3. The other directions mirror this.
    const int R = RowIndex;
    switch (playerMoveindex) {
        case kDown:
            ShowTileIndex(row + R, colom);
            for (int i = 0; i < R; ++i) {
                ShowTileIndex(row + i, colom - (R - i));
                ShowTileIndex(row + i, colom + (R - i));
            }
            break;
        case kRight:
            ShowTileIndex(row, colom + R);
            for (int i = 0; i < R; ++i) {
                ShowTileIndex(row - (R - i), colom + i);
                ShowTileIndex(row + (R - i), colom + i);
            }
            break;
        case kLeft:
            ShowTileIndex(row, colom - R);
            for (int i = 0; i < R; ++i) {
                ShowTileIndex(row - (R - i), colom - i);
                ShowTileIndex(row + (R - i), colom - i);
            }
            break;
        case kUp:
            ShowTileIndex(row - R, colom);
            for (int i = 0; i < R; ++i) {
                ShowTileIndex(row - i, colom - (R - i));
                ShowTileIndex(row - i, colom + (R - i));
            }
            break;
        default:
            break;
    }
}

void NewGridRowContainer::LaserTiledestroy(int row, int colom, int playerMoveindex) {
    // Step 0 is the vehicle's own tile. An unknown direction returns at once and touches nothing.
    for (int i = 0; i < kLaserReach; ++i) {
        switch (playerMoveindex) {
            case kDown:
                LaserBlastTile(row + i, colom);
                break;
            case kRight:
                LaserBlastTile(row, colom + i);
                break;
            case kLeft:
                LaserBlastTile(row, colom - i);
                break;
            case kUp:
                LaserBlastTile(row - i, colom);
                break;
            default:
                return;
        }
    }
}

void NewGridRowContainer::LaserBlastTile(int row, int colomIndex) {
    NewGridTile* tile = TileAt(row, colomIndex);
    if (!tile) return;
    if (HoldsValuable(*tile)) {
        tile->SetTileSprite(kRevealed);
    } else {
        tile->LaserBlast();
    }
}

// [SECTION] Area effects

void NewGridRowContainer::Pulse(int range, int colorIndex, int blastType) {
    const PlayerMovement* vehicle = Vehicle();
    if (!vehicle) return;
    // Passed on through the member, because BlasTTile reads its radius there; the value stays
    // after the call.
    blastRange = range;
    BlasTTile(vehicle->currentRow, vehicle->curentColom, kDiamondDown, colorIndex, blastType);
    BlasTTile(vehicle->currentRow, vehicle->curentColom, kDiamondUp, colorIndex, blastType);
}

void NewGridRowContainer::SeimicBlast(int range, int colorIndex, int blastType) {
    const PlayerMovement* vehicle = Vehicle();
    if (!vehicle) return;
    const int r = vehicle->currentRow, c = vehicle->curentColom;
    blastRange = range;
    BlasTTile(r, c, kDiamondDown, colorIndex, blastType);
    BlasTTile(r, c, kDiamondUp, colorIndex, blastType);
    // The ring just outside is uncovered. Its colour changes start after the
    // blast's, and colours only rise, so a destroyed tile stays drilled.
    blastRange = range + 1;
    // With range 5 the first diamond ends at distance 4 and this one at distance 5. It visits the
    // inner tiles again too, which is why the rule that colours only rise matters.
    BlasTTile(r, c, kDiamondDown, kRevealed, kRevealOnly);
    BlasTTile(r, c, kDiamondUp, kRevealed, kRevealOnly);
}

void NewGridRowContainer::BlasTTile(int row, int colom, int playerMoveindex, int colorIndex,
                                    int blastTypeIndex) {
    Diamond(row, colom, playerMoveindex, blastRange,
            [&](int r, int c) { BlastShowColom(r, c, colorIndex, blastTypeIndex); });
}

void NewGridRowContainer::BlastShowColom(int row, int colomIndex, int tileClrIndex,
                                         int blastTypeNo) {
    NewGridTile* tile = TileAt(row, colomIndex);
    if (!tile) return;
    // Valuable tiles swap the requested colour for revealed but keep the blast type, so the effect
    // still matches the blast.
    if (HoldsValuable(*tile)) {
        tile->TileBlockBlast(kRevealed, blastTypeNo);
        return;
    }
    tile->TileBlockBlast(tileClrIndex, blastTypeNo);
    // A repeat visit finds the tile already emptied and merely requests the same colour again.
    if (tileClrIndex == kDrilled) tile->BlastClear();
}

void NewGridRowContainer::NextTireResources() {
    const PlayerMovement* vehicle = Vehicle();
    if (!vehicle) return;
    const int r = vehicle->currentRow, c = vehicle->curentColom;
    // The square stops one short of the grid's last row and column.
    const int lastRow = std::min(r + kUpgradeReach, totalRow);
    const int lastColom = std::min(c + kUpgradeReach, totalColom);
    // Clamping the start to 0 cuts the square at the top and left edges; it is not shifted to keep
    // its size.
    for (int row = std::max(r - kUpgradeReach, 0); row < lastRow; ++row) {
        for (int colom = std::max(c - kUpgradeReach, 0); colom < lastColom; ++colom) {
            if (NewGridTile* tile = TileAt(row, colom)) tile->UpgradeResources();
        }
    }
}

void NewGridRowContainer::MazeBlastTiles(int /*range*/, int /*colorIndex*/) {
    // A maze level's blast has its own size and always destroys.
    const PlayerMovement* vehicle = Vehicle();
    if (!vehicle) return;
    // The centre is the vehicle's maze position, not its place in the mine. The radius is
    // blastRange as it stands: the default 5 reaches distance 4.
    MazeTile(vehicle->MazecurrentRow, vehicle->MazecurentColom, kDiamondDown, kDrilled);
    MazeTile(vehicle->MazecurrentRow, vehicle->MazecurentColom, kDiamondUp, kDrilled);
}

void NewGridRowContainer::MazeTile(int row, int colom, int playerMoveindex, int colorIndex) {
    Diamond(row, colom, playerMoveindex, blastRange,
            [&](int r, int c) { MazeBlastShowColom(r, c, colorIndex); });
}

void NewGridRowContainer::MazeBlastShowColom(int row, int colomIndex, int tileClrIndex) {
    // The maze has its own fixed limits, so the lookup goes through BuiltTile and ignores totalRow
    // and totalColom. BuiltTile also rejects negative cells.
    if (row >= kMazeRows || colomIndex >= kMazeColumns) return;
    NewGridTile* tile = BuiltTile(row, colomIndex);
    if (!tile) return;
    // Decided by content number, not by HoldsValuable, so unlike in the mine's blasts minerals 1
    // to 12 are destroyed. Content 15 explodes as well, while 16 is the first to be kept.
    if (tile->mineValue > kMazeSolidContent) {
        tile->SetTileSprite(kRevealed);
        return;
    }
    tile->BlastExplositionParicle();
    // The colour changes immediately here, without the delay of TileBlockBlast.
    tile->SetTileSprite(tileClrIndex);
    if (tileClrIndex == kDrilled) tile->ClearContent();
}
