#pragma once
// The holder of every tile of the scene for the minimap: the mine's and the
// maze levels'. A single instance, reached through `instance`.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class NewGridTile;

class GridMap : public engine::Component {
  public:
    static GridMap* instance;

    /// The objects the grids hang under (the row containers); configuration.
    std::vector<engine::ObjectId> gridRoots;
    /// Every tile under them, in the grids' order (row by row, column by
    /// column). Valid until those grids change; CreateGridMap refreshes it.
    std::vector<NewGridTile*> tiles;

    void Awake() override;
    void OnDestroy() override;

    /// Fills `tiles` with every tile under `gridRoots`.
    void CreateGridMap();
};
