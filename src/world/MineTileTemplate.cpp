/*
 * Builds the art table shared by a grid's tiles, registers the templates they spawn and hangs two
 * picture layers under the grid. AddGridPictures creates the cell renderers with a cell size but
 * no cells; NewGridRowContainer::LayOutCells gives them columns and rows later, so it has to run
 * afterwards.
 */
#include "world/MineTileTemplate.h"

#include <string>

#include "art/TileArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/CellGridRenderer.h"
#include "powers/PowerStart.h"
#include "world/NewGridRowContainer.h"
#include "world/OsmiumCollect.h"
#include "world/TileEffect.h"

std::shared_ptr<const NewGridTile::Art> MineTileTemplate::StandardArt() {
    auto look = std::make_shared<NewGridTile::Art>();
    look->topTileSprite = "tile/top";
    // Both arrays are indexed by content number, and the content's name completes the sprite key:
    // content 1 gets "tile/Coal".
    for (int m = 0; m < Minerals::kTypeCount; ++m) {
        const auto i = static_cast<std::size_t>(m);
        look->mineSp[i] = "tile/" + std::string(Minerals::TypeName(m));
        look->mineralClr[i] = art::MinimapColor(m);
    }
    // The three entries follow a tile's colour index: 0 hidden, 1 revealed, 2 drilled.
    for (int k = 0; k < 3; ++k) {
        look->spColors[static_cast<std::size_t>(k)] = art::TileTint(k);
        look->miniSpColors[static_cast<std::size_t>(k)] = art::MinimapTint(k);
    }
    look->drilMine = "fx/dust_earth";
    look->drilStone = "fx/dust_stone";
    look->drillMineSmoke = "fx/smoke_earth";
    look->drilStoneSmoke = "fx/smoke_stone";
    look->blastExploParti = "fx/explosion";
    look->sonarPulseParti = "fx/sonar";
    look->laserBlastParti = "fx/laser_hit";
    return look;
}

void MineTileTemplate::Register(engine::Prefabs& prefabs, Settings settings) {
    TileEffect::Register(prefabs, settings.tileSize);
    OsmiumCollect::Register(prefabs, settings.tileSize);
    PowerStart::Register(prefabs, settings.tileSize);
}

void MineTileTemplate::AddGridPictures(NewGridRowContainer& grid, Settings settings,
                                       std::shared_ptr<const NewGridTile::Art> art) {
    grid.tileArt = std::move(art);
    // Each renderer sits on a child object of the grid; the grid itself keeps only plain pointers
    // to the two.
    const auto cells = [&](const char* name, int layer) -> engine::CellGridRenderer& {
        engine::GameObject& object = grid.scene().CreateObject(name, &grid.transform());
        object.layer = layer;
        auto& renderer = object.AddComponent<engine::CellGridRenderer>();
        renderer.Resize(0, 0, settings.tileSize, settings.tileSize);
        return renderer;
    };
    // The grid's cells meet the vehicle's zones on the tiles' layer.
    grid.gameObject().layer = settings.layer;
    grid.tileSprites = &cells("tileSprites", settings.layer);
    grid.minimapDots = &cells("minimapDots", settings.minimapLayer);
}
