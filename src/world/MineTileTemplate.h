#pragma once
// The "MineTile" object template that NewGridSpawner copies for every cell:
// a tile object on the tile layer with the NewGridTile sharing one Art with
// every other tile. Nothing on it runs per frame. Its picture, its minimap
// dot and its trigger zone are cells of its grid (AddGridPictures,
// NewGridRowContainer::LayOutCells), not objects of their own.

#include <memory>

#include "world/NewGridTile.h"

namespace engine {
class Prefabs;
}  // namespace engine

class NewGridRowContainer;

class MineTileTemplate {
  public:
    static constexpr const char* kName = "MineTile";

    struct Settings {
        float tileSize = 1;     // world units across: the grid's tile spacing
        int layer = 8;          // the tiles' collision layer
        int minimapLayer = 11;  // the layer only the minimap camera draws
    };

    /// The game's own tile art: sprites "tile/<content name>" and "tile/top",
    /// tints and minimap colours of the art module, and the effect templates
    /// of TileEffect.
    static std::shared_ptr<const NewGridTile::Art> StandardArt();

    /// Registers (or replaces) the template under kName, and with it the
    /// templates a tile spawns: the effects (TileEffect) and the two buttons
    /// ("OsmiumCollect_Btn", "SpecialPower_Btn"), all `settings.tileSize` across.
    static void Register(engine::Prefabs& prefabs, Settings settings,
                         std::shared_ptr<const NewGridTile::Art> art);

    /// Gives `grid` the pictures of its tiles, before its tiles are made: two
    /// children, "tileSprites" on `settings.layer` (drawn under the vehicle)
    /// and "minimapDots" on `settings.minimapLayer` (under the minimap's
    /// marks), whose cells are squares `settings.tileSize` across; the grid
    /// itself goes on `settings.layer`, the layer its cells meet the vehicle
    /// on. The grid lays them out (NewGridRowContainer::LayOutCells).
    static void AddGridPictures(NewGridRowContainer& grid, Settings settings);
};
