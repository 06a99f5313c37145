#pragma once
// The mine's configuration, read at start-up from assets/config/mine.json:
//
//   "NewGridSpawner":   { "GridRows": 500, "GridCollumns": 100, "gridTileDistanceOffset": 1.28 }
//   "SaveAndLoadData":  { "shadowTileStartRow": 3 }          top rows revealed in a new game
//   "tile":             { "layer": 8, "minimapLayer": 11 }    the tile template's layers
//   "PlayerData":       { "mineDataIndex": [...], "gemDataIndex": [...],
//                         "specialPowerDataIndex": [...], "stoneDataIndex": [...] }
//   "mineObj":          16 records { "mineName", "mineralIndex", "itemSellPrice",
//                         "fuelValue", "damageValue" } in cargo-slot order
//   "mineralsSpawnObj": depth bands { "mineralsIndex", "totalItem", "minRow", "maxRow" }
//
// Content numbers are written as their enumeration names ("Coal", "newStone1").
// Load refuses the file with "<file>: <field>: <what was expected>" for a
// missing or malformed field and for a value the game cannot run with: a grid
// under 10 rows or 2 columns, not deeper than 300 rows, or too wide for a
// 300-row save to be recognised (GridCollumns x 300 must stay below 50,000);
// catalogue records out of slot order; a band outside the grid; fewer than
// MineData::prevMineralSpawnNo bands inside rows 1-300 before the bands of
// the deeper rows (minRow above 300); osmium bands that do not add up to
// kOsmiumTiles.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/MineTileTemplate.h"
#include "world/Minerals.h"
#include "world/MineralsSpawnRange.h"
#include "world/TileClassification.h"

namespace engine {
class ConfigFile;
}
class MineData;
class NewGridSpawner;
class PlayerData;
class SaveAndLoadData;

class MineConfig {
  public:
    static constexpr const char* kFileName = "mine.json";
    /// Osmium deposits in a mine: collecting them all ends the game.
    static constexpr int kOsmiumTiles = 18;
    /// The content of each cargo slot, in order.
    static constexpr std::array<Minerals::mineralType, 16> kSlotOrder = {
        Minerals::Coal,       Minerals::Manganese,    Minerals::Metal,
        Minerals::Silver,     Minerals::Gold,         Minerals::Sapphire,
        Minerals::Uranium,    Minerals::Ruby,         Minerals::Epitaxite,
        Minerals::Diamond,    Minerals::Plutonium,    Minerals::Yttrium_tile,
        Minerals::dysprosium, Minerals::terbium_tile, Minerals::scandium_tile,
        Minerals::erbium_tile};

    int GridRows = 0;
    int GridCollumns = 0;
    float gridTileDistanceOffset = 0;
    int shadowTileStartRow = 0;
    MineTileTemplate::Settings tile;  // tileSize is the grid's spacing
    TileClassification classification;
    std::vector<Minerals> mineObj;
    std::vector<MineralsSpawnRange> mineralsSpawnObj;

    static std::optional<MineConfig> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<MineConfig> Parse(std::string_view text, std::string fileName,
                                           std::string* error);

    /// Grid size and spacing onto the grid builder.
    void Apply(NewGridSpawner& spawner) const;
    /// Catalogue, bands and classification onto the mine lists' owner.
    void Apply(MineData& data) const;
    /// The four classification lists onto the vehicle's data component.
    void Apply(PlayerData& vehicle) const;
    /// The rows a new game starts revealed with onto the save.
    void Apply(SaveAndLoadData& save) const;

  private:
    static std::optional<MineConfig> Read(const engine::ConfigFile& file, std::string* error);
};
