/*
 * Builds each maze level as a grid of wall and corridor tiles with coins and a start point, and
 * hands the results to one MazeGridSpawner. BuildMaze registers the coins' minimap dot, creates
 * the spawner, then runs BuildLevel once per level; BuildLevel sets up the grid, fills it cell by
 * cell through SetUpTile, adds the coins and appends to the spawner's lists. Those lists run in
 * parallel: index l in each belongs to level l. AddMazeDumpFields reads the live state back for
 * scripts.
 */
#include "scene/BuildMaze.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UiSkin.h"
#include "hud/HudScreen.h"
#include "powers/CoinCollect.h"
#include "powers/CoinsActive.h"
#include "powers/MazeConfig.h"
#include "powers/MazeGridSpawner.h"
#include "powers/SpecialPower.h"
#include "powers/specialPowerManage.h"
#include "scene/CountdownPlate.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineConfig.h"
#include "world/MineTileTemplate.h"
#include "world/Minerals.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridTile.h"

namespace {

constexpr const char* kCoinDot = "MazeCoinDot";
constexpr int kCoinOrder = 15;      // over the tiles, under the vehicle
constexpr float kCoinSize = 0.55f;  // of a tile
constexpr int kRevealed = 1;
// The mazes lie to the right of the mine, this many tiles apart.
constexpr int kMazeGap = 12;
// A nuke in the maze clears the corridors this close (Manhattan distance below it).
constexpr int kMazeBlastRange = 3;

// Turns a freshly built tile into maze content: a wall holds newStone2 and counts as stone, a
// corridor holds Minerals::none. The mineral's value doubles as the index into mineSp(), so that
// art must stay in the order of the Minerals values; a value past its end leaves the sprite as it
// was.
void SetUpTile(NewGridTile& tile, bool wall) {
    tile.mazeTile = true;
    tile.mineValue = wall ? Minerals::newStone2 : Minerals::none;
    tile.isStone = wall;
    tile.isMine = false;
    tile.colorIndex = kRevealed;
    const auto content = static_cast<std::size_t>(tile.mineValue);
    if (content < tile.mineSp().size()) tile.SetSprite(tile.mineSp()[content]);
    // Both calls come after the fields above are set, saving first and loading second; a field
    // added to this function belongs above them.
    tile.SaveMazeData();
    tile.LoadMazeData();
}

engine::GameObject& Coin(engine::Scene& scene, engine::Transform& parent, engine::Vec3 at,
                         float tile, int layer) {
    engine::GameObject& coin = scene.CreateObject("MazeCoin", &parent);
    coin.layer = layer;  // met by the vehicle's zones as the tiles are
    coin.transform().setPosition(at);
    auto& sprite = coin.AddComponent<engine::SpriteRenderer>();
    // Picture and trigger zone get the same size, so the coin is met where it is seen: with a tile
    // of 2 both are 1.1 wide.
    sprite.sprite = "pickup/maze_coin_0";
    sprite.size = {tile * kCoinSize, tile * kCoinSize};
    sprite.sortingOrder = kCoinOrder;
    auto& zone = coin.AddComponent<engine::TriggerZone>();
    zone.size = {tile * kCoinSize, tile * kCoinSize};
    zone.resting = true;
    // The coin keeps the prefab's name, not a dot object, which is why BuildMaze registers
    // kCoinDot before it builds any level.
    coin.AddComponent<CoinCollect>().coinMinimap = kCoinDot;
    return coin;
}

void BuildLevel(engine::Scene& scene, MazeGridSpawner& spawner, const MazeConfig::Level& level,
                int index, engine::Vec3 origin, float d, const MineTileTemplate::Settings& tiles,
                const std::shared_ptr<const NewGridTile::Art>& art) {
    const std::string name = "Maze_" + std::to_string(index);
    engine::GameObject& gridObject = scene.CreateObject(name);
    gridObject.transform().setPosition(origin);
    auto& grid = gridObject.AddComponent<NewGridRowContainer>();
    // Rows, column count, pictures and cell layout are settled before the loops below, which call
    // BuildTile and TilePosition on this grid.
    grid.SetGridRow(MazeConfig::kRows);
    grid.SetLayout(MazeConfig::kColumns, d);
    MineTileTemplate::AddGridPictures(grid, tiles, art);
    grid.LayOutCells(origin);
    // These two hold the last index, not the count: a grid of 10 rows stores 9.
    grid.totalRow = MazeConfig::kRows - 1;
    grid.totalColom = MazeConfig::kColumns - 1;
    grid.blastRange = kMazeBlastRange;
    for (int r = 0; r < MazeConfig::kRows; ++r) {
        engine::GameObject& rowObject =
            scene.CreateObject("Row_" + std::to_string(r), &gridObject.transform());
        // Rows run downwards from the origin: with d at 1.5, row 2 lies 3 below row 0.
        rowObject.transform().setPosition(origin + engine::Vec3{0, -r * d, 0});
        auto& row = rowObject.AddComponent<NewGridRow>();
        grid.gridRows[static_cast<std::size_t>(r)] = &row;
        row.SetTileColum(MazeConfig::kColumns);
        for (int c = 0; c < MazeConfig::kColumns; ++c) {
            // In no list of the mine: a maze is never saved.
            SetUpTile(grid.BuildTile(r, c, -1), level.IsWall(r, c));
        }
    }

    auto& coins = scene.CreateObject(name + "_Coins").AddComponent<CoinsActive>();
    for (const MazeConfig::Cell& cell : level.coins) {
        engine::GameObject& coin =
            Coin(scene, coins.transform(), grid.TilePosition(cell.row, cell.colom), d, tiles.layer);
        coins.coinObj.push_back(coin.id());
    }

    engine::GameObject& start = scene.CreateObject(name + "_Start");
    start.transform().setPosition(grid.TilePosition(level.start.row, level.start.colom));

    // One push to each list per level keeps their indexes in step; a level that skipped one would
    // shift the entries of those after it.
    spawner.gridRowsContainer.push_back(&grid);
    spawner.ttlCoinObj.push_back(&coins);
    spawner.GridStartPos.push_back(start.id());
    spawner.gridRowColValue.push_back(
        {static_cast<float>(level.start.row), static_cast<float>(level.start.colom)});
    // The target is read from the config rather than counted from level.coins, so adding a coin to
    // a level does not raise it.
    spawner.totalCoinCollect.push_back(level.totalCoinCollect);
    spawner.totalTime.push_back(level.totalTime);
}

}  // namespace

void BuildMaze(engine::Scene& scene, const MazeConfig& maze, const MineConfig& mine,
               const HudScreen& hud) {
    const float d = mine.gridTileDistanceOffset;
    // The lambda outlives this call, so it holds the tile size and the layer by value instead of
    // referring to mine.
    scene.prefabs().Register(
        kCoinDot,
        [d, layer = mine.tile.minimapLayer](engine::Scene& s,
                                            engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& dot = s.CreateObject(kCoinDot, parent);
            dot.layer = layer;
            auto& sprite = dot.AddComponent<engine::SpriteRenderer>();
            sprite.size = {d, d};
            sprite.color = {1, 0.84f, 0.2f, 1};
            return dot;
        });

    engine::GameObject& manager = scene.CreateObject("MazeGridSpawner");
    auto& spawner = manager.AddComponent<MazeGridSpawner>();
    const std::shared_ptr<const NewGridTile::Art> art = MineTileTemplate::StandardArt();
    for (int l = 0; l < MazeConfig::kLevels; ++l) {
        // Each level starts its own width plus the gap after the one before. Level 0 begins
        // kMazeGap tiles past the mine's column count, level 1 a further kColumns + kMazeGap tiles
        // on, so no two grids overlap.
        const float x = (mine.GridCollumns + kMazeGap + l * (MazeConfig::kColumns + kMazeGap)) * d;
        BuildLevel(scene, spawner, maze.levels[static_cast<std::size_t>(l)], l, {x, 0, 0}, d,
                   mine.tile, art);
    }

    // Above the three power countdowns: a power may still run in the maze.
    engine::ui::Text& text = CountdownPlate(hud.playPanel->transform(), "mazeTimerTxt");
    spawner.mazeTimerTxt = text.gameObject().id();
}

void AddMazeDumpFields(engine::ScriptRunner& script) {
    // Both instances are looked up at each dump, not when the field is added. Without a spawner
    // the seconds and coins read 0; without a vehicle the cell reads -1, -1, which no real cell
    // has.
    script.AddDumpField("maze", [] {
        const MazeGridSpawner* maze = engine::Needed(MazeGridSpawner::_instance);
        const PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
        return nlohmann::json{{"level", specialPowerManage::mazeLevelNo},
                              {"finished", specialPowerManage::currentMazeNo},
                              {"running", SpecialPower::isMazeSpecial},
                              {"seconds", maze ? maze->mazePlayTimer : 0},
                              {"coins", maze ? maze->gettotalCoin : 0},
                              {"row", vehicle ? vehicle->MazecurrentRow : -1},
                              {"col", vehicle ? vehicle->MazecurentColom : -1}};
    });
}
