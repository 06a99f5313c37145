// The maze levels the game ships, and the loader that refuses a broken one.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "economy/SpeedUpgrade.h"
#include "powers/MazeConfig.h"
#include "support/MazeRoutes.h"
#include "world/MineConfig.h"

namespace {

std::string AssetFile(const char* name) {
    return std::string(MOLTRAX_ASSET_DIR) + "/config/" + name;
}

// Parses the file anew on each call, so a caller may damage its copy freely. A missing or empty
// file makes the parser throw.
nlohmann::json ShippedDocument() {
    std::ifstream in(AssetFile(MazeConfig::kFileName));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Each level can be finished in its time by the first engine, which crosses
// an undrilled tile at 0.55 of its speed; each is harder than the one before:
// at least as many coins and less time to spare.
TEST(MazeConfigTest, EveryShippedLevelCanBeFinishedInTimeAndEachIsHarder) {
    std::string error;
    const auto maze = MazeConfig::Load(AssetFile(MazeConfig::kFileName), &error);
    ASSERT_TRUE(maze) << error;
    const auto mine = MineConfig::Load(AssetFile(MineConfig::kFileName), &error);
    ASSERT_TRUE(mine) << error;
    // Time over one tile at the undrilled pace: a tile 1.1 units wide at speed 2 would take 1.1 /
    // (2 * 0.55) = 1 second.
    const float secondsPerTile =
        mine->gridTileDistanceOffset / (SpeedUpgrade::itemValue[0] * 0.55f);

    // Starting values that let level 0 pass both comparisons with the level before.
    double lastSpare = 1e9;
    std::size_t lastCoins = 0;
    for (int l = 0; l < MazeConfig::kLevels; ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        const MazeConfig::Level& level = maze->levels[static_cast<std::size_t>(l)];
        EXPECT_EQ(level.totalCoinCollect, static_cast<int>(level.coins.size()));
        int length = 0;
        testsupport::MazeTour(level, &length);
        // INT_MAX marks a tour that cannot reach every coin; stopping here keeps it out of the
        // time sums.
        ASSERT_NE(length, INT_MAX) << "a coin is out of reach";
        const double needed = length * secondsPerTile;
        EXPECT_LT(needed, level.totalTime);
        // A ratio, not seconds: 60 s allowed for a 40 s tour gives 1.5, and the next level must
        // come out below that.
        const double spare = level.totalTime / needed;
        EXPECT_LT(spare, lastSpare);
        EXPECT_GE(level.coins.size(), lastCoins);
        lastSpare = spare;
        lastCoins = level.coins.size();
    }
}

TEST(MazeConfigTest, ABrokenLevelIsRefusedNamingFileLevelAndCell) {
    // One edit of the levels array, made in place, and a part of the error it must bring. The
    // message is searched for as a substring, so it may leave out the start or the end of the full
    // text.
    struct Case {
        const char* fault;
        void (*breakIt)(nlohmann::json& levels);
        const char* message;
    };
    const Case cases[] = {
        {"a row short", [](nlohmann::json& l) { l[2]["layout"].erase(0); },
         "maze.json: MazeGridSpawner.levels[2].layout: level 2: expected 19 rows, found 18"},
        {"a cell short",
         [](nlohmann::json& l) {
             // Dropping the first character leaves 20 of the 21 cells.
             l[1]["layout"][4] = l[1]["layout"][4].get<std::string>().substr(1);
         },
         "level 1 row 4: expected 21 cells, found 20"},
        {"an unknown cell",
         [](nlohmann::json& l) {
             // This is a copy of the row, so the changed text has to be stored back into the
             // document.
             std::string row = l[3]["layout"][5];
             row[7] = 'x';
             l[3]["layout"][5] = row;
         },
         "levels[3].layout[5]: level 3 cell (5, 7): expected one of"},
        {"an open edge",
         [](nlohmann::json& l) {
             std::string row = l[0]["layout"][0];
             row[3] = '.';
             l[0]["layout"][0] = row;
         },
         "level 0 cell (0, 3): the maze's edge must be wall"},
        {"no start",
         [](nlohmann::json& l) {
             // Taken by reference, so that assigning the edited string changes the document
             // itself. Every 'S' goes, which is why the loader counts 0.
             for (auto& row : l[4]["layout"]) {
                 std::string r = row;
                 for (char& c : r)
                     if (c == 'S') c = '.';
                 row = r;
             }
         },
         "level 4: expected one start 'S', found 0"},
        {"more coins asked than laid", [](nlohmann::json& l) { l[1]["totalCoinCollect"] = 99; },
         "level 1: asks for 99 coins, the layout holds"},
        {"four levels", [](nlohmann::json& l) { l.erase(4); }, "expected 5 levels, found 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh document for each case, so that one fault is not still there to be reported in
        // the next.
        nlohmann::json doc = ShippedDocument();
        c.breakIt(doc["MazeGridSpawner"]["levels"]);
        std::string error;
        EXPECT_FALSE(MazeConfig::Parse(doc.dump(), "maze.json", &error).has_value());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
