/*
 * Holds the mission list shipped in the asset directory against the data it depends on:
 * achievement keys and ids, upgrade level counts, the mine's depth and the texts in each language.
 * Two helpers load the shipped configuration anew for a test, and loading missions needs the
 * services configuration first. The last test goes the other way: it spoils copies of the shipped
 * JSON and compares the parser's refusal message word for word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/DrillUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/SpeedUpgrade.h"
#include "engine/Localization.h"
#include "engine/Storage.h"
#include "missions/GameServicesConfig.h"
#include "missions/MissionConfig.h"
#include "missions/playservice.h"
#include "world/MineConfig.h"

namespace {

const std::filesystem::path kConfig = std::filesystem::path(MOLTRAX_ASSET_DIR) / "config";

GameServicesConfig Services() {
    // A failed load is recorded with EXPECT and an empty configuration returned, so the caller
    // runs on instead of reading an empty optional. ASSERT would not compile here, as it needs a
    // function returning void.
    std::string error;
    auto services = GameServicesConfig::Load(kConfig / "gameservices.json", &error);
    EXPECT_TRUE(services) << error;
    return services ? *services : GameServicesConfig{};
}

MissionConfig Shipped() {
    std::string error;
    auto config = MissionConfig::Load(kConfig / MissionConfig::kFileName, Services(), &error);
    EXPECT_TRUE(config) << error;
    return config ? *config : MissionConfig{};
}

TEST(MissionConfigTest, EachAchievementKeyIsCarriedByExactlyOneMissionWithItsId) {
    const MissionConfig config = Shipped();
    const GameServicesConfig services = Services();
    // Equal counts, no key used twice and all the game's keys found together make the match one to
    // one. The last loop relies on achievementKeys[i] belonging to missionObj[i].
    ASSERT_EQ(config.missionObj.size(), playservice::achievementKeys.size());
    const std::set<std::string> used(config.achievementKeys.begin(), config.achievementKeys.end());
    EXPECT_EQ(used.size(), config.achievementKeys.size()) << "a key is used twice";
    for (const std::string_view key : playservice::achievementKeys) {
        EXPECT_TRUE(used.contains(std::string(key))) << key;
    }
    for (std::size_t i = 0; i < config.missionObj.size(); ++i) {
        EXPECT_EQ(config.missionObj[i].achievementID_android,
                  services.Id(config.achievementKeys[i]))
            << i;
    }
}

// Targets that the game's own reports can hit exactly.
TEST(MissionConfigTest, EveryTargetCanBeReachedInTheShippedGame) {
    std::string error;
    const auto mine = MineConfig::Load(kConfig / MineConfig::kFileName, &error);
    ASSERT_TRUE(mine) << error;
    // Levels count from 0, so an upgrade with 7 levels would end at level 6, and its mission must
    // ask for exactly that number.
    const std::map<Missions::missionType, int> fullLevel = {
        {Missions::FUpgradeFuelTank, FuelUpgrade::levelCount - 1},
        {Missions::FUpgradeCargo, CargoUpgrade::levelCount - 1},
        {Missions::FUpgradeCooler, CoolerUpgrade::levelCount - 1},
        {Missions::FUpgradeEngine, SpeedUpgrade::levelCount - 1},
        {Missions::FUpgradeChassis, HealthHullUpgrade::levelCount - 1},
        {Missions::FUpgradeDrill, DrillUpgrade::levelCount - 1},
        {Missions::MiningBotUpgrade, 6},  // the six parts
        {Missions::AllSPUSeFirst, 5},     // the first use of each of the five powers
    };
    // Binding the loop to a member of the returned temporary keeps the whole configuration alive
    // until the loop ends.
    for (const Missions& m : Shipped().missionObj) {
        SCOPED_TRACE(m.missionName);
        if (const auto it = fullLevel.find(m.missionIndex); it != fullLevel.end()) {
            EXPECT_EQ(m.total, it->second);
        } else if (m.missionIndex == Missions::deepPlayer) {
            // Depths are 5 m a row, from 5 m on row 0 to the last row.
            EXPECT_EQ(m.total % 5, 0);
            // Row r lies at (r + 1) * 5 m, so the last of GridRows rows is at GridRows * 5: with
            // 500 rows, 2500 m.
            EXPECT_LE(m.total, mine->GridRows * 5);
        } else if (m.missionIndex == Missions::OsmiumCollect) {
            EXPECT_LE(m.total, 18);
        }
        EXPECT_GT(m.reward, 0);
    }
}

TEST(MissionConfigTest, EveryMissionTextIsInTheThreeLanguages) {
    engine::Localization texts;
    std::string error;
    ASSERT_TRUE(texts.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
        << error;
    std::vector<std::string> terms = {
        "mission_board_title", "mission_complete_banner", "daily_title",
        "daily_day",           "daily_collect",           "daily_hint",
        "achievements_button", "achievements_title",      "achievements_unlocked",
        "achievements_locked", "leaderboard_richest",     "leaderboard_none"};
    for (const Missions& m : Shipped().missionObj) {
        terms.push_back(m.missionName);
        terms.push_back(m.missionDetail);
    }
    for (const auto& language : engine::Localization::kLanguages) {
        ASSERT_TRUE(texts.SetLanguage(language.name));
        // A new set for each language, as titles need to differ only within one language.
        std::set<std::string> titles;
        for (const std::string& term : terms) {
            EXPECT_FALSE(texts.Get(term).empty()) << language.name << ": " << term;
            // The filter also lets mission_board_title and mission_complete_banner through, so a
            // mission may not share its title with these texts either.
            if (term.starts_with("mission_") && !term.ends_with("_detail")) {
                EXPECT_TRUE(titles.insert(texts.Get(term)).second)
                    << language.name << ": two missions are called " << texts.Get(term);
            }
        }
    }
}

// Each case spoils one mission of the shipped list in one way.
TEST(MissionConfigTest, RefusesAWrongListNamingTheField) {
    std::string error;
    const auto bytes = engine::storage::ReadFile(kConfig / MissionConfig::kFileName, &error);
    ASSERT_TRUE(bytes) << error;
    const nlohmann::json good = nlohmann::json::parse(*bytes);
    nlohmann::json list = good["MissionManage"]["missionObj"];
    // Gives the index of the first mission of a kind in the unspoilt list. Both returns must have
    // type std::size_t for the lambda's return type to be deduced. If the kind is missing, the
    // test is marked failed and 0 is returned.
    const auto firstOf = [&](const char* kind) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]["missionIndex"] == kind) return i;
        }
        ADD_FAILURE() << "no " << kind;
        return std::size_t{0};
    };
    // The cases lean on the shipped order: entries 0 to 3 must exist, and the first must carry
    // achievement_coal_miner_1, which the message for the repeated key quotes. spoil is a
    // std::function because the last case captures firstOf.
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;
    } cases[] = {
        {"an unknown kind", [](nlohmann::json& l) { l[3]["missionIndex"] = "CoalCollect"; },
         "missions.json: MissionManage.missionObj[3].missionIndex: \"CoalCollect\" is not a "
         "mission kind"},
        {"an unknown key",
         [](nlohmann::json& l) { l[0]["achievement"] = "achievement_coal_miner_5"; },
         "missions.json: MissionManage.missionObj[0].achievement: \"achievement_coal_miner_5\" is "
         "not "
         "an achievement key of the game"},
        {"a key used twice", [](nlohmann::json& l) { l[1]["achievement"] = l[0]["achievement"]; },
         "missions.json: MissionManage.missionObj[1].achievement: \"achievement_coal_miner_1\" is "
         "already the achievement of MissionManage.missionObj[0]"},
        {"a target of 0", [](nlohmann::json& l) { l[2]["total"] = 0; },
         "missions.json: MissionManage.missionObj[2].total: expected an integer from 1 to "
         "1000000000, "
         "found 0"},
        {"no drill mission", [&](nlohmann::json& l) { l.erase(firstOf("FUpgradeDrill")); },
         "missions.json: MissionManage.missionObj: no mission of kind FUpgradeDrill (its progress "
         "would count nothing)"},
    };
    const GameServicesConfig services = Services();
    for (const auto& c : cases) {
        // A fresh copy for each case, so the damage done by one does not carry into the next.
        nlohmann::json spoilt = good;
        c.spoil(spoilt["MissionManage"]["missionObj"]);
        std::string why;
        EXPECT_FALSE(MissionConfig::Parse(spoilt.dump(), "missions.json", services, &why))
            << c.what;
        EXPECT_EQ(why, c.expected) << c.what;
    }
}

}  // namespace
