#pragma once
// The "MineTile" object template that NewGridSpawner copies for every cell:
// a tile object on the tile layer with a resting SpriteRenderer (one tile
// across, drawn under the vehicle) and a resting TriggerZone the size of the
// tile, and the NewGridTile sharing one Art with every other tile. Nothing on
// it runs per frame. Its minimap dot is a cell of its grid's minimap dots
// (AddMinimapDots), not an object of its own.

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

    /// Gives `grid` its minimap dots, before its tiles are made: a child
    /// object ("minimapDots") on `settings.minimapLayer` whose cells are
    /// squares `settings.tileSize` across, drawn under the minimap's marks.
    /// The grid lays them out (NewGridRowContainer::LayOutMinimap).
    static void AddMinimapDots(NewGridRowContainer& grid, Settings settings);
};
