/*
 * Checks that the game's services file gives each achievement and leaderboard key an id of its
 * own, and that a faulty file is refused with an exact message. The first test loads the real file
 * and looks up the keys listed in playservice. The second reads the same file as JSON, spoils a
 * fresh copy for each case and passes the text to Parse. The spoilt cases therefore rest on the
 * real file being valid, and a change to its first ids can alter the expected messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/Storage.h"
#include "missions/GameServicesConfig.h"
#include "missions/playservice.h"

namespace {

const std::filesystem::path kFile =
    std::filesystem::path(MOLTRAX_ASSET_DIR) / "config" / "gameservices.json";

TEST(GameServicesConfigTest, TheGameFileGivesEveryKeyItsOwnId) {
    std::string error;
    const auto config = GameServicesConfig::Load(kFile, &error);
    ASSERT_TRUE(config) << error;

    std::set<std::string> ids;
    for (const std::string_view key : playservice::achievementKeys) ids.insert(config->Id(key));
    ids.insert(config->Id(playservice::leaderboard_richest_moltrax));
    // A set drops repeated ids, so the full count shows that no two of the keys looked up share
    // one. The number has to change when a key is added or removed.
    EXPECT_EQ(ids.size(), 92u);
    // Id gives an empty text for a key it does not know, so a listed key without an id would show
    // up here.
    EXPECT_FALSE(ids.contains(""));
    EXPECT_EQ(config->googlePlayLeaderboardID,
              config->Id(playservice::leaderboard_richest_moltrax));
    EXPECT_EQ(config->gameCenterLeaderboardID.size(), 18u);
    EXPECT_EQ(config->Id("achievement_coal_miner_5"), "") << "not a key of the game";
}

// Each case spoils a copy of a valid file in one way.
TEST(GameServicesConfigTest, RefusesAWrongFileNamingTheField) {
    std::string error;
    const auto bytes = engine::storage::ReadFile(kFile, &error);
    ASSERT_TRUE(bytes) << error;
    const nlohmann::json good = nlohmann::json::parse(*bytes);

    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each changes
        // only the copy handed to it.
        void (*spoil)(nlohmann::json&);
        const char* error;
    } cases[] = {
        {"a key left out",
         [](nlohmann::json& j) { j["achievements"].erase("achievement_vegabond"); },
         "gs.json: achievements.achievement_vegabond: missing (expected an id)"},
        {"a misspelt key",
         [](nlohmann::json& j) {
             // The game's own key is spelt "vegabond". The correct key stays in the copy, so the
             // extra one is the only fault to report.
             j["achievements"]["achievement_vagabond"] = "mtx-ach-0000000999";
         },
         "gs.json: achievements.achievement_vagabond: not a key of the game"},
        {"a number for an id",
         [](nlohmann::json& j) { j["achievements"]["achievement_xenofan"] = 12; },
         "gs.json: achievements.achievement_xenofan: expected an id text"},
        {"a cut-off id",
         [](nlohmann::json& j) {
             // This id has 13 characters where 18 are required: a prefix of 8 and ten digits.
             j["leaderboards"]["leaderboard_richest_moltrax"] = "mtx-lbd-00001";
         },
         "gs.json: leaderboards.leaderboard_richest_moltrax: expected an id of 18 characters, "
         "found \"mtx-lbd-00001\""},
        {"one id for two keys",
         [](nlohmann::json& j) {
             // The id is well formed and already belongs to the first coal miner key, so only the
             // check for duplicates can refuse it. The message names both keys.
             j["achievements"]["achievement_gold_miner_1"] = "mtx-ach-0000000001";
         },
         "gs.json: achievements.achievement_gold_miner_1: the id \"mtx-ach-0000000001\" is "
         "already given to achievements.achievement_coal_miner_1"},
        {"no leaderboards", [](nlohmann::json& j) { j.erase("leaderboards"); },
         "gs.json: leaderboards: missing (expected an object)"},
        {"achievements as a list",
         [](nlohmann::json& j) { j["achievements"] = nlohmann::json::array(); },
         "gs.json: achievements: expected an object"},
        {"no Game Center id",
         [](nlohmann::json& j) { j["LeaderboardManage"].erase("gameCenterLeaderboardID"); },
         "gs.json: LeaderboardManage.gameCenterLeaderboardID: missing (expected an id)"},
        {"scores sent nowhere",
         [](nlohmann::json& j) {
             // The form is right, with 18 characters, but no entry in "leaderboards" has this id.
             j["LeaderboardManage"]["googlePlayLeaderboardID"] = "mtx-lbd-0000000002";
         },
         "gs.json: LeaderboardManage.googlePlayLeaderboardID: \"mtx-lbd-0000000002\" is not the "
         "id of a leaderboard in \"leaderboards\""},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); },
         "gs.json: (file): not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps one case's damage out of the next.
        nlohmann::json spoilt = good;
        c.spoil(spoilt);
        EXPECT_FALSE(GameServicesConfig::Parse(spoilt.dump(), "gs.json", &error));
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(error, c.error);
    }
    // Text that breaks off is reported differently from valid JSON of the wrong kind, such as the
    // list in the last case above.
    EXPECT_FALSE(GameServicesConfig::Parse("{\"achievements\": ", "gs.json", &error));
    EXPECT_EQ(error, "gs.json: (file): not valid JSON");
    // Load must report a file it cannot read by its path, instead of passing on an empty text.
    EXPECT_FALSE(GameServicesConfig::Load("/nonexistent/gameservices.json", &error));
    EXPECT_NE(error.find("/nonexistent/gameservices.json"), std::string::npos) << error;
}

}  // namespace
