#pragma once
// One row of the mine: its tiles by column. The row object ("Row_<r>") is a
// child of the row container and the parent of its tiles, so the pointers
// below live exactly as long as the row.

#include <vector>

#include "engine/Component.h"

class NewGridTile;

class NewGridRow : public engine::Component {
  public:
    std::vector<NewGridTile*> tiles;

    /// Replaces `tiles` with `n` empty slots.
    void SetTileColum(int n);
};
