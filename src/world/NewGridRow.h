#pragma once
// One row of the mine: its tiles by column, held as plain values. The row
// object ("Row_<r>") is a child of the row container and the parent of what
// its tiles spawn (buttons and effects, at the tile's place). A slot whose
// tile is not built yet has no grid (NewGridTile::grid is nullptr).

#include <vector>

#include "engine/Component.h"
#include "world/NewGridTile.h"

class NewGridRow : public engine::Component {
  public:
    /// Sized once, before the row's tiles are built, and never again: the
    /// tiles stay where they are for as long as the row lives.
    std::vector<NewGridTile> tiles;

    /// Replaces `tiles` with `n` empty slots.
    void SetTileColum(int n);
};
