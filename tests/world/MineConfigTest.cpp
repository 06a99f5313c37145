/*
 * Checks the reader of the mine configuration against the mine.json the game uses. The accepting
 * tests load that file and compare it with the slot order and the standard classification in code.
 * The refusing test parses the same file afresh for each case, spoils one thing and looks for the
 * message that names the field. The last test applies the configuration to a spawner and a
 * MineData, starts a new game on it, and then cuts the result down to 300 rows to see it grow
 * again. Changing mine.json can therefore fail these tests without any change in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "MineFixture.h"
#include "vehicle/PlayerData.h"
#include "world/MineConfig.h"

namespace {

// MOLTRAX_ASSET_DIR has to be defined by the build as a string.
std::string AssetFile() { return std::string(MOLTRAX_ASSET_DIR) + "/config/mine.json"; }

// Each call reads and parses the file again, so a caller may change its copy freely. An unreadable
// file leaves the text empty, and the parse then throws.
nlohmann::json RealConfig() {
    std::ifstream in(AssetFile());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The name given to Parse is what the messages start with, which is why the expected texts begin
// with "mine.json". A document that is accepted by mistake fails the expectation here.
std::string ErrorOf(const nlohmann::json& doc) {
    std::string error;
    EXPECT_FALSE(MineConfig::Parse(doc.dump(), "mine.json", &error).has_value());
    return error;
}

}  // namespace

TEST(MineConfigTest, TheGamesConfigurationReads) {
    std::string error;
    const auto config = MineConfig::Load(AssetFile(), &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->GridRows, 500);
    EXPECT_EQ(config->GridCollumns, 100);
    EXPECT_FLOAT_EQ(config->gridTileDistanceOffset, 1.28f);
    EXPECT_EQ(config->shadowTileStartRow, 3);
    ASSERT_EQ(config->mineObj.size(), 16u);
    // The position in mineObj is the cargo slot, so the order of the records matters as much as
    // their content.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(config->mineObj[i].mineralIndex, MineConfig::kSlotOrder[i]);
    }
    EXPECT_EQ(config->mineObj[10].mineralIndex, Minerals::Plutonium);  // slot 10, after Diamond
    // The lists in the file must repeat the ones built into the code; a content number added to
    // one side alone fails here.
    const TileClassification standard = TileClassification::Standard();
    EXPECT_EQ(config->classification.mineDataIndex, standard.mineDataIndex);
    EXPECT_EQ(config->classification.gemDataIndex, standard.gemDataIndex);
    EXPECT_EQ(config->classification.specialPowerDataIndex, standard.specialPowerDataIndex);
    EXPECT_EQ(config->classification.stoneDataIndex, standard.stoneDataIndex);
    EXPECT_TRUE(config->classification.IsStone(Minerals::newStone2));

    engine::Scene scene;
    auto& vehicle = scene.CreateObject("player").AddComponent<PlayerData>();
    // Apply fills the component at once, with no scene step needed before the lists are read.
    config->Apply(vehicle);
    EXPECT_EQ(vehicle.gemDataIndex, standard.gemDataIndex);
    EXPECT_EQ(vehicle.stoneDataIndex, standard.stoneDataIndex);
}

TEST(MineConfigTest, TheCatalogueSellsDeeperAndRarerMineralsDearer) {
    const auto config = MineConfig::Load(AssetFile(), nullptr);
    ASSERT_TRUE(config);
    // Starts at 1 because each slot is compared with the one before it. The comparison is strict,
    // so two neighbours at the same price fail too.
    for (std::size_t i = 1; i < config->mineObj.size(); ++i) {
        EXPECT_GT(config->mineObj[i].itemSellPrice, config->mineObj[i - 1].itemSellPrice)
            << config->mineObj[i].mineName;
    }
}

TEST(MineConfigTest, AMissingOrWrongFieldIsRefusedByName) {
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda converts to only if it captures nothing; each
        // change must therefore work on the document alone.
        void (*change)(nlohmann::json&);
        const char* message;
    };
    // Some limits in the messages depend on other fields. The lowest maxRow is the band's own
    // minRow, so 39 is refused where the band starts at row 40, and the last row of a deep band is
    // GridRows, 500. A value can also pass its own range and fail in combination: 50000 rows lie
    // within 301 to 100000, but times 100 columns they give 5000000 tiles, over the limit of
    // 200000. Editing the bands or the grid size in mine.json means adjusting these texts.
    const Case cases[] = {
        {"missing rows", [](nlohmann::json& d) { d["NewGridSpawner"].erase("GridRows"); },
         "mine.json: NewGridSpawner.GridRows: missing (expected an integer from 301 to 100000)"},
        {"rows as text", [](nlohmann::json& d) { d["NewGridSpawner"]["GridRows"] = "500"; },
         "mine.json: NewGridSpawner.GridRows: expected an integer from 301 to 100000, found a "
         "text"},
        {"only the old mine", [](nlohmann::json& d) { d["NewGridSpawner"]["GridRows"] = 300; },
         "NewGridSpawner.GridRows: expected an integer from 301 to 100000, found 300"},
        {"too wide for old saves",
         [](nlohmann::json& d) { d["NewGridSpawner"]["GridCollumns"] = 200; },
         "NewGridSpawner.GridCollumns: expected an integer from 2 to 166, found 200"},
        {"no spacing", [](nlohmann::json& d) { d["NewGridSpawner"]["gridTileDistanceOffset"] = 0; },
         "NewGridSpawner.gridTileDistanceOffset: expected a number from 0.5 to 4.0, found 0"},
        // Values that once filled the memory or overflowed the drawing of the mine.
        {"spacing of a hundred tiles",
         [](nlohmann::json& d) { d["NewGridSpawner"]["gridTileDistanceOffset"] = 100; },
         "mine.json: NewGridSpawner.gridTileDistanceOffset: expected a number from 0.5 to 4.0, "
         "found 100"},
        {"spacing at the int limit",
         [](nlohmann::json& d) { d["NewGridSpawner"]["gridTileDistanceOffset"] = 2147483647; },
         "NewGridSpawner.gridTileDistanceOffset: expected a number from 0.5 to 4.0, found "
         "2147483647"},
        {"a mine too big to hold",
         [](nlohmann::json& d) { d["NewGridSpawner"]["GridRows"] = 50000; },
         "mine.json: NewGridSpawner: GridRows x GridCollumns gives 5000000 tiles, expected at "
         "most 200000"},
        {"a price past a million",
         [](nlohmann::json& d) { d["mineObj"][1]["itemSellPrice"] = 2000000000; },
         "mineObj[1].itemSellPrice: expected an integer from 0 to 1000000, found 2000000000"},
        {"negative fuel", [](nlohmann::json& d) { d["mineObj"][1]["fuelValue"] = -5; },
         "mineObj[1].fuelValue: expected an integer from 0 to 1000, found -5"},
        {"band above the mine", [](nlohmann::json& d) { d["mineralsSpawnObj"][3]["minRow"] = 0; },
         "mine.json: mineralsSpawnObj[3].minRow: expected an integer from 1 to 300, found 0"},
        {"old band below row 300",
         [](nlohmann::json& d) { d["mineralsSpawnObj"][3]["maxRow"] = 301; },
         "mineralsSpawnObj[3].maxRow: expected an integer from 251 to 300, found 301"},
        {"rows upside down", [](nlohmann::json& d) { d["mineralsSpawnObj"][0]["maxRow"] = 39; },
         "mineralsSpawnObj[0].maxRow: expected an integer from 40 to 300, found 39"},
        {"deep band in the old mine",
         [](nlohmann::json& d) { d["mineralsSpawnObj"][40]["minRow"] = 250; },
         "mineralsSpawnObj[40].minRow: expected an integer from 301 to 500, found 250"},
        {"band below the grid",
         [](nlohmann::json& d) { d["mineralsSpawnObj"][36]["maxRow"] = 501; },
         "mineralsSpawnObj[36].maxRow: expected an integer from 401 to 500, found 501"},
        {"unknown mineral",
         [](nlohmann::json& d) { d["mineralsSpawnObj"][5]["mineralsIndex"] = "Granite"; },
         "mineralsSpawnObj[5].mineralsIndex: expected a mineral type name such as \"Coal\" or "
         "\"newStone1\", found \"Granite\""},
        {"negative count", [](nlohmann::json& d) { d["mineralsSpawnObj"][5]["totalItem"] = -1; },
         "mineralsSpawnObj[5].totalItem: expected an integer from 0 to 200000, found -1"},
        {"slots swapped", [](nlohmann::json& d) { std::swap(d["mineObj"][2], d["mineObj"][3]); },
         "mine.json: mineObj[2].mineralIndex: cargo slot 2 holds Metal, found Silver"},
        {"a slot short", [](nlohmann::json& d) { d["mineObj"].erase(15); },
         "mine.json: mineObj: expected 16 records, one per cargo slot, found 15"},
        {"unnamed mineral", [](nlohmann::json& d) { d["mineObj"][0]["mineName"] = ""; },
         "mineObj[0].mineName: expected a name"},
        {"no price", [](nlohmann::json& d) { d["mineObj"][4].erase("itemSellPrice"); },
         "mineObj[4].itemSellPrice: missing"},
        {"number in two lists",
         [](nlohmann::json& d) { d["PlayerData"]["stoneDataIndex"].push_back(1); },
         "mine.json: PlayerData.stoneDataIndex[4]: 1 is already in mineDataIndex"},
        {"barrel in a list",
         [](nlohmann::json& d) { d["PlayerData"]["gemDataIndex"].push_back(15); },
         "PlayerData.gemDataIndex[6]: expected a content number from 1 to 33 other than the "
         "barrels"},
        {"list of texts", [](nlohmann::json& d) { d["PlayerData"]["mineDataIndex"][0] = "Coal"; },
         "PlayerData.mineDataIndex[0]: expected an integer, found a text"},
        {"one osmium too many",
         [](nlohmann::json& d) { d["mineralsSpawnObj"][0]["totalItem"] = 3; },
         "mine.json: mineralsSpawnObj: the Osmium bands place 19 tiles, expected 18"},
        {"too few old bands",
         [](nlohmann::json& d) {
             auto& bands = d["mineralsSpawnObj"];
             // This drops the deep bands as well, and their osmium with them, yet the message
             // expected is the one about the number of bands, so that is the error reported first.
             bands.erase(bands.begin() + 30, bands.end());
         },
         "mine.json: mineralsSpawnObj: expected at least 35 bands inside rows 1 to 300, found 30"},
        {"bands not a list", [](nlohmann::json& d) { d["mineralsSpawnObj"] = 5; },
         "mine.json: mineralsSpawnObj: expected an array, found a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that no earlier change can cause the error being looked
        // for.
        nlohmann::json doc = RealConfig();
        c.change(doc);
        // The message is searched for as a part of the error, since many of the cases leave out
        // the file name. The second call to ErrorOf runs only when the expectation fails.
        EXPECT_NE(ErrorOf(doc).find(c.message), std::string::npos) << ErrorOf(doc);
    }
}

TEST(MineConfigTest, AnUnreadableFileIsRefused) {
    std::string error;
    // Text that breaks off halfway must come back as an error message, not as an exception from
    // the JSON library.
    EXPECT_FALSE(MineConfig::Parse("{ \"NewGridSpawner\": ", "mine.json", &error));
    EXPECT_EQ(error, "mine.json: not valid JSON");
    EXPECT_FALSE(MineConfig::Load("/nonexistent/mine.json", &error));
    EXPECT_NE(error.find("/nonexistent/mine.json: cannot be read"), std::string::npos);
}

// A new game on the real configuration: every band's content lies inside its
// rows and the bands place exactly what they ask for, 18 osmium in all.
TEST_F(MineFixture, ANewGameOnTheRealMinePlacesEveryBandInsideItsRows) {
    std::string error;
    const auto config = MineConfig::Load(AssetFile(), &error);
    ASSERT_TRUE(config) << error;
    // The size of 0 by 0 is replaced when the configuration is applied to the spawner; the tile
    // count checked below shows that the configured size was used.
    NewGridSpawner& spawner = MakeSpawner(0, 0);
    config->Apply(spawner);
    MineData& data = MakeMineData();
    config->Apply(data);
    MakeGui();
    data.GameStartAndLoad();

    const int C = config->GridCollumns;
    ASSERT_EQ(data.mineTileNo.size(), static_cast<std::size_t>(C * config->GridRows));
    // The placement appends each band's tiles in band order.
    std::size_t next = 0;
    for (std::size_t b = 0; b < config->mineralsSpawnObj.size(); ++b) {
        const MineralsSpawnRange& band = config->mineralsSpawnObj[b];
        SCOPED_TRACE("band " + std::to_string(b));
        // Stops the test before the inner loop can read past the end of the list, as it would if a
        // band had placed fewer tiles than it asks for.
        ASSERT_LE(next + static_cast<std::size_t>(band.totalItem), data.mineListIndex.size());
        for (int i = 0; i < band.totalItem; ++i, ++next) {
            const int k = data.mineListIndex[next];
            ASSERT_EQ(data.mineTileNo[static_cast<std::size_t>(k)], band.mineralsIndex);
            // Rows in a band count from 1 and k / C counts from 0. With 100 columns, tile 3900
            // gives 39, which is row 40 of a band.
            ASSERT_GE(k / C, band.minRow - 1);
            ASSERT_LE(k / C, band.maxRow - 1);
        }
    }
    // Nothing may be left over: the list holds the bands' tiles and no others.
    EXPECT_EQ(next, data.mineListIndex.size());
    EXPECT_EQ(std::count(data.mineTileNo.begin(), data.mineTileNo.end(), Minerals::Osmium), 18);

    // The same mine as a 300-row save that grows: the deep bands fill rows 301-500 alone.
    std::vector<int> old(data.mineTileNo.begin(), data.mineTileNo.begin() + 300 * C);
    data.mineTileNo = old;
    // The colours must be cut to the same length as the contents, since the two lists run in
    // parallel, one entry per tile.
    data.mineColorIndex.assign(old.size(), 1);
    data.NewUpdateTiles();
    // The size is asserted first because the checks below step 300 * C entries into the list.
    ASSERT_EQ(data.mineTileNo.size(), static_cast<std::size_t>(C * config->GridRows));
    EXPECT_TRUE(std::equal(old.begin(), old.end(), data.mineTileNo.begin()));
    // Six of the 18 osmium belong to the deep bands; the other twelve are already in the old rows.
    EXPECT_EQ(
        std::count(data.mineTileNo.begin() + 300 * C, data.mineTileNo.end(), Minerals::Osmium), 6);
    // The list still held the first placement's tiles from the upper rows, so this also shows that
    // growing the mine starts it anew.
    for (const int k : data.mineListIndex) EXPECT_GE(k, 300 * C);
}
