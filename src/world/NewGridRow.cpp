/*
 * Resets a row to blank, unbuilt tile slots; a negative count leaves none.
 */
#include "world/NewGridRow.h"

#include <algorithm>

void NewGridRow::SetTileColum(int n) {
    tiles.assign(static_cast<std::size_t>(std::max(n, 0)), NewGridTile{});
}
