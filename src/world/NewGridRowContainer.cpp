#include "world/NewGridRowContainer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "world/NewGridRow.h"
#include "world/NewGridTile.h"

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
