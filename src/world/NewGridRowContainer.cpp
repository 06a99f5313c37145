#include "world/NewGridRowContainer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "world/NewGridRow.h"
#include "world/NewGridTile.h"

int NewGridRowContainer::RowIndex = NewGridRowContainer::kRevealDistance;

namespace {
constexpr int kDown = 1, kRight = 2, kLeft = 3, kUp = 4;
constexpr int kRevealed = 1;
constexpr int kLaserReach = 4;  // the vehicle's tile and three beyond
}  // namespace

void NewGridRowContainer::SetGridRow(int n) {
    gridRows.assign(static_cast<std::size_t>(std::max(n, 0)), nullptr);
}

NewGridTile* NewGridRowContainer::TileAt(int row, int colom) const {
    if (row < 0 || colom < 0 || row > totalRow || colom > totalColom) return nullptr;
    if (static_cast<std::size_t>(row) >= gridRows.size() || !gridRows[row]) return nullptr;
    const auto& tiles = gridRows[row]->tiles;
    return static_cast<std::size_t>(colom) < tiles.size() ? tiles[colom] : nullptr;
}

engine::Vec3 NewGridRowContainer::TilePosition(int row, int colom) const {
    const bool hasRow =
        row >= 0 && static_cast<std::size_t>(row) < gridRows.size() && gridRows[row];
    if (hasRow && colom >= 0 && static_cast<std::size_t>(colom) < gridRows[row]->tiles.size() &&
        gridRows[row]->tiles[colom]) {
        return gridRows[row]->tiles[colom]->transform().position();
    }
    // A cell with no tile yet: where its tile goes.
    const engine::Vec3 rowPosition =
        hasRow ? gridRows[row]->transform().position()
               : transform().position() - engine::Vec3{0, row * spacing_, 0};
    return rowPosition + engine::Vec3{colom * spacing_, 0, 0};
}

bool NewGridRowContainer::TileAt(int row, int colom, Tile& out) const {
    const NewGridTile* tile = TileAt(row, colom);
    if (!tile) return false;
    out.mineValue = tile->mineValue;
    out.isStone = tile->isStone;
    return true;
}

void NewGridRowContainer::ShowTileIndex(int row, int colomIndex) {
    if (NewGridTile* tile = TileAt(row, colomIndex)) tile->SetTileSprite(kRevealed);
}

void NewGridRowContainer::showTile(int row, int colom, int playerMoveindex) {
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
    if (tile->isMine || tile->isFuel || tile->isGem || tile->isSpecialPower) {
        tile->SetTileSprite(kRevealed);
    } else {
        tile->LaserBlast();
    }
}
