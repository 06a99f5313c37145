#pragma once
// What every tile of a mine grid is made of: the grid's tile art (sprites,
// tints, minimap colours, effect templates), its tile pictures and minimap
// dots, and the templates a tile spawns (effects and buttons). A tile itself
// is plain data held by its row; its picture, its minimap dot and its trigger
// zone are cells of its grid (AddGridPictures, NewGridRowContainer::LayOutCells).

#include <memory>

#include "world/NewGridTile.h"

namespace engine {
class Prefabs;
}  // namespace engine

class NewGridRowContainer;

class MineTileTemplate {
  public:
    struct Settings {
        float tileSize = 1;     // world units across: the grid's tile spacing
        int layer = 8;          // the tiles' collision layer
        int minimapLayer = 11;  // the layer only the minimap camera draws
    };

    /// The game's own tile art: sprites "tile/<content name>" and "tile/top",
    /// tints and minimap colours of the art module, and the effect templates
    /// of TileEffect.
    static std::shared_ptr<const NewGridTile::Art> StandardArt();

    /// Registers (or replaces) the templates a tile spawns: the effects
    /// (TileEffect) and the two buttons ("OsmiumCollect_Btn",
    /// "SpecialPower_Btn"), all `settings.tileSize` across.
    static void Register(engine::Prefabs& prefabs, Settings settings);

    /// Gives `grid` the look of its tiles, `art`, and their pictures, before
    /// its tiles are made: two children, "tileSprites" on `settings.layer`
    /// (drawn under the vehicle) and "minimapDots" on `settings.minimapLayer`
    /// (under the minimap's marks), whose cells are squares `settings.tileSize`
    /// across; the grid itself goes on `settings.layer`, the layer its cells
    /// meet the vehicle on. The grid lays them out (NewGridRowContainer::LayOutCells).
    static void AddGridPictures(NewGridRowContainer& grid, Settings settings,
                                std::shared_ptr<const NewGridTile::Art> art);
};
