/*
 * Turns the JSON configuration into a checked MineConfig and hands its parts to the components
 * that use them. Load and Parse differ only in where the text comes from; both end in Read, which
 * reads the grid first because its rows bound the later fields. Errors collect in the ConfigFile,
 * and Read returns a config only if none was recorded. The Apply overloads then set the results on
 * the grid builder, the mine lists, the save and the vehicle.
 */
#include "world/MineConfig.h"

#include "engine/ConfigFile.h"
#include "persistence/SaveAndLoadData.h"
#include "vehicle/PlayerData.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"

namespace {

constexpr int kMinColumns = 2;
// A save of the 300-row mine is recognised by holding fewer tiles than this.
constexpr int kOldSaveTileLimit = 49999;
// What the game can hold: every tile is a scene object with its trigger
// zone, about half a kilobyte; a mine of 2,000 rows at most (four times the
// shipped one).
constexpr int kMaxTiles = 200000;
// The bound for the narrowest grid: 200,000 / 2 = 100,000 rows. Wider grids are held lower by the
// product check in Read, for example to 2,000 rows at 100 columns.
constexpr int kMaxRows = kMaxTiles / kMinColumns;
// A tile from half a unit to four: the vehicle, camera and trigger grid are
// made for tiles about a unit wide (1.28 shipped).
constexpr float kMinSpacing = 0.5f;
constexpr float kMaxSpacing = 4.0f;
constexpr int kMaxPrice = 1000000;
// Fuel a mineral gives and damage it does, in gauge units.
constexpr int kMaxGaugeEffect = 1000;

using Node = engine::ConfigFile::Node;

// A content number written as its enumeration name.
Minerals::mineralType Type(const Node& node, std::string_view field) {
    // Handled apart so that an absent field is reported as missing and not as an unknown type
    // name.
    if (!node.Has(field)) {
        node.String(field);  // records it missing
        return Minerals::none;
    }
    const std::string name = node.String(field);
    const auto type = Minerals::TypeFromName(name);
    if (!type) {
        node.Fail(field,
                  "expected a mineral type name such as \"Coal\" or \"newStone1\", found \"" +
                      name + "\"");
        return Minerals::none;
    }
    return *type;
}

// Fills the four lists and makes sure a content number appears only once across all of them.
// `owner` remembers, by content number, the field that claimed it first: a 3 in mineDataIndex and
// again in gemDataIndex fails with "3 is already in mineDataIndex". A repeat within one list fails
// the same way.
void ReadClassification(const Node& lists, TileClassification& out) {
    struct List {
        const char* field;
        std::vector<int>* values;
    };
    const List all[] = {{"mineDataIndex", &out.mineDataIndex},
                        {"gemDataIndex", &out.gemDataIndex},
                        {"specialPowerDataIndex", &out.specialPowerDataIndex},
                        {"stoneDataIndex", &out.stoneDataIndex}};
    std::array<const char*, Minerals::kTypeCount> owner{};
    for (const List& list : all) {
        *list.values = lists.IntArray(list.field);
        for (std::size_t i = 0; i < list.values->size(); ++i) {
            const int m = (*list.values)[i];
            const std::string field = std::string(list.field) + "[" + std::to_string(i) + "]";
            // The range test must come before the lookup below, since the number is used as an
            // index into `owner`.
            if (m <= Minerals::none || m >= Minerals::kTypeCount || TileClassification::IsFuel(m)) {
                lists.Fail(field,
                           "expected a content number from 1 to 33 other than the "
                           "barrels 15 and 16, found " +
                               std::to_string(m));
                return;
            }
            const char*& first = owner[static_cast<std::size_t>(m)];
            if (first) {
                lists.Fail(field, std::to_string(m) + " is already in " + first);
                return;
            }
            first = list.field;
        }
    }
    // Reached only when the numbers read into all four lists have passed the checks; a rejected
    // number returns earlier, and Read then discards the config.
    out.Index();
}

}  // namespace

std::optional<MineConfig> MineConfig::Load(const std::filesystem::path& file, std::string* error) {
    const auto parsed = engine::ConfigFile::Load(file, error);
    return parsed ? Read(*parsed, error) : std::nullopt;
}

std::optional<MineConfig> MineConfig::Parse(std::string_view text, std::string fileName,
                                            std::string* error) {
    const auto parsed = engine::ConfigFile::Parse(text, std::move(fileName), error);
    return parsed ? Read(*parsed, error) : std::nullopt;
}

std::optional<MineConfig> MineConfig::Read(const engine::ConfigFile& file, std::string* error) {
    MineConfig c;
    const Node root = file.root();

    const Node grid = root.Object("NewGridSpawner");
    // At least one row more than the old mine, so the deeper bands below have a row to lie in.
    c.GridRows = grid.Int("GridRows", MineData::prevTotalRows + 1, kMaxRows);
    // With 300 old rows the upper bound is 49999 / 300 = 166 columns: 166 x 300 = 49,800 tiles
    // stays under the limit, while 167 columns would give 50,100.
    c.GridCollumns =
        grid.Int("GridCollumns", kMinColumns, kOldSaveTileLimit / MineData::prevTotalRows);
    // Only checked once both numbers are within their ranges; the largest product is then 100,000
    // x 166 = 16.6 million, which fits an int.
    if (file.ok() && c.GridRows * c.GridCollumns > kMaxTiles) {
        grid.Fail("", "GridRows x GridCollumns gives " +
                          std::to_string(c.GridRows * c.GridCollumns) +
                          " tiles, expected at most " + std::to_string(kMaxTiles));
    }
    c.gridTileDistanceOffset = grid.Float("gridTileDistanceOffset", kMinSpacing, kMaxSpacing);
    c.shadowTileStartRow = root.Object("SaveAndLoadData").Int("shadowTileStartRow", 0, c.GridRows);

    const Node tile = root.Object("tile");
    // Taken from the grid spacing and not read from the file, so the two cannot disagree.
    c.tile.tileSize = c.gridTileDistanceOffset;
    // A layer is a bit position in a 32-bit mask, as in VehicleRig, hence 0 to 31.
    c.tile.layer = tile.Int("layer", 0, 31);
    c.tile.minimapLayer = tile.Int("minimapLayer", 0, 31);

    if (file.ok()) ReadClassification(root.Object("PlayerData"), c.classification);

    const Node catalogue = root.Array("mineObj");
    // A wrong count is recorded here, which keeps the loop below from starting; its index into
    // kSlotOrder therefore stays within bounds.
    if (file.ok() && catalogue.size() != kSlotOrder.size()) {
        catalogue.Fail("", "expected " + std::to_string(kSlotOrder.size()) +
                               " records, one per cargo slot, found " +
                               std::to_string(catalogue.size()));
    }
    for (std::size_t i = 0; file.ok() && i < catalogue.size(); ++i) {
        const Node record = catalogue[i];
        Minerals m;
        m.mineName = record.String("mineName");
        if (file.ok() && m.mineName.empty()) record.Fail("mineName", "expected a name, found \"\"");
        m.mineralIndex = Type(record, "mineralIndex");
        // A record's position is its cargo slot, so the order in the file matters: record 0 must
        // be Coal, record 1 Manganese.
        if (file.ok() && m.mineralIndex != kSlotOrder[i]) {
            record.Fail("mineralIndex", "cargo slot " + std::to_string(i) + " holds " +
                                            std::string(Minerals::TypeName(kSlotOrder[i])) +
                                            ", found " +
                                            std::string(Minerals::TypeName(m.mineralIndex)));
        }
        m.itemSellPrice = record.Int("itemSellPrice", 0, kMaxPrice);
        m.fuelValue = record.Int("fuelValue", 0, kMaxGaugeEffect);
        m.damageValue = record.Int("damageValue", 0, kMaxGaugeEffect);
        c.mineObj.push_back(std::move(m));
    }

    const Node bands = root.Array("mineralsSpawnObj");
    int osmium = 0;
    for (std::size_t i = 0; file.ok() && i < bands.size(); ++i) {
        const Node band = bands[i];
        MineralsSpawnRange b;
        b.mineralsIndex = Type(band, "mineralsIndex");
        b.totalItem = band.Int("totalItem", 0, kMaxTiles);
        // A band's position decides which row range it is held to, so a new band for the deeper
        // rows belongs after the first prevMineralSpawnNo entries.
        const bool oldMine = i < static_cast<std::size_t>(MineData::prevMineralSpawnNo);
        // The first bands make up the 300-row mine; the later ones are placed
        // into old saves as they grow, so they must lie wholly below row 300.
        if (oldMine) {
            b.minRow = band.Int("minRow", 1, MineData::prevTotalRows);
            // The band's own minRow is the lower bound, so a band is never upside down: minRow 40
            // allows maxRow 40 to 300, and 40 to 40 is a band of one row.
            b.maxRow = band.Int("maxRow", b.minRow, MineData::prevTotalRows);
        } else {
            b.minRow = band.Int("minRow", MineData::prevTotalRows + 1, c.GridRows);
            b.maxRow = band.Int("maxRow", b.minRow, c.GridRows);
        }
        if (b.mineralsIndex == Minerals::Osmium) osmium += b.totalItem;
        c.mineralsSpawnObj.push_back(b);
    }
    if (file.ok() && bands.size() < static_cast<std::size_t>(MineData::prevMineralSpawnNo)) {
        bands.Fail("", "expected at least " + std::to_string(MineData::prevMineralSpawnNo) +
                           " bands inside rows 1 to 300, found " + std::to_string(bands.size()));
    }
    // Must match exactly, because the game ends when kOsmiumTiles deposits have been collected.
    if (file.ok() && osmium != kOsmiumTiles) {
        bands.Fail("", "the Osmium bands place " + std::to_string(osmium) + " tiles, expected " +
                           std::to_string(kOsmiumTiles));
    }

    // Whatever was read so far is dropped, so a caller never gets a partly filled config. `error`
    // may be null here.
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return c;
}

// MineData takes its columns and rows from the spawner, so this has to happen before it sizes its
// lists.
void MineConfig::Apply(NewGridSpawner& spawner) const {
    spawner.GridRows = GridRows;
    spawner.GridCollumns = GridCollumns;
    spawner.gridTileDistanceOffset = gridTileDistanceOffset;
}

// MineIndexSet and NewUpdateTiles walk these bands; apply them before either runs, or nothing from
// this config is placed.
void MineConfig::Apply(MineData& data) const {
    data.mineObj = mineObj;
    data.mineralsSpawnObj = mineralsSpawnObj;
    data.classification = classification;
}

void MineConfig::Apply(SaveAndLoadData& save) const {
    save.shadowTileStartRow = shadowTileStartRow;
}

// The same four lists also go to MineData inside `classification`; apply both from one config so
// that the vehicle and the mine sort content numbers alike.
void MineConfig::Apply(PlayerData& vehicle) const {
    vehicle.mineDataIndex = classification.mineDataIndex;
    vehicle.gemDataIndex = classification.gemDataIndex;
    vehicle.specialPowerDataIndex = classification.specialPowerDataIndex;
    vehicle.stoneDataIndex = classification.stoneDataIndex;
}
