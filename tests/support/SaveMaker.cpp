#include "support/SaveMaker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PlayerInfoJson.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerData.h"
#include "world/MineConfig.h"

namespace testsupport {
namespace {

// What a new game grants.
constexpr int kStartingCoins = 200;

MineConfig ShippedMine() {
    std::string error;
    auto mine = MineConfig::Load(
        std::filesystem::path(MOLTRAX_ASSET_DIR) / "config" / MineConfig::kFileName, &error);
    if (!mine) {
        ADD_FAILURE() << "the shipped mine configuration does not load: " << error;
        return {};
    }
    return *mine;
}

}  // namespace

SaveMaker::SaveMaker() : SaveMaker(ShippedMine()) {}

SaveMaker::SaveMaker(const MineConfig& mine)
    : SaveMaker(mine.GridRows, mine.GridCollumns, mine.shadowTileStartRow) {}

SaveMaker::SaveMaker(int rows, int columns, int revealedRows) : rows_(rows), columns_(columns) {
    for (int i = 0; i < rows * columns; ++i) {
        record_.gridData.Add(i, 0);
        record_.gridColorData.Add(i, i < revealedRows * columns ? 1 : 0);
    }
    record_.MineStoreValue = std::vector<std::int32_t>(PlayerData::kCargoSlots, 0);
    record_.storeMoney = kStartingCoins;
    Upgrades(0, 0, 0, 0, 0, 0);
}

SaveMaker& SaveMaker::Tile(int row, int column, int content, std::optional<int> colour) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        ADD_FAILURE() << "tile (" << row << ", " << column << ") is outside the " << rows_ << " x "
                      << columns_ << " mine";
        return *this;
    }
    // The dictionaries are rebuilt in key order when the JSON is made, so an
    // overwrite here leaves no trace of itself in the file.
    const auto i = static_cast<std::size_t>(row * columns_ + column);
    record_.gridData.pairs[i].second = content;
    if (colour) record_.gridColorData.pairs[i].second = *colour;
    return *this;
}

SaveMaker& SaveMaker::Upgrades(int fuel, int cargo, int drill, int speed, int hull, int cooler) {
    record_.fuel_UGIndex = fuel;
    record_.cargo_UGIndex = cargo;
    record_.drill_UGIndex = drill;
    record_.speed_UGIndex = speed;
    record_.health_UGIndex = hull;
    record_.cooler_UGIndex = cooler;
    record_.fuelCapacityStr = FuelUpgrade::itemValue.at(static_cast<std::size_t>(fuel));
    record_.healthCapacityStr = HealthHullUpgrade::itemValue.at(static_cast<std::size_t>(hull));
    return *this;
}

SaveMaker& SaveMaker::Fuel(int fuel) {
    record_.fuelCapacityStr = fuel;
    return *this;
}

SaveMaker& SaveMaker::Money(int coins) {
    record_.storeMoney = coins;
    return *this;
}

SaveMaker& SaveMaker::Hull(float points) {
    record_.healthCapacityStr = points;
    return *this;
}

SaveMaker& SaveMaker::Patch(const nlohmann::json& patch) {
    patch_.merge_patch(patch);
    return *this;
}

nlohmann::json SaveMaker::Json() const {
    // Every pair added once, in key order, as a new game's dictionaries are made.
    playerDataStore r = record_;
    r.gridData = IntDictionary{};
    r.gridColorData = IntDictionary{};
    for (const auto& [key, value] : record_.gridData.pairs) r.gridData.Add(key, value);
    for (const auto& [key, value] : record_.gridColorData.pairs) r.gridColorData.Add(key, value);
    nlohmann::json json = nlohmann::json::parse(PlayerInfoToJson(r));
    json.merge_patch(patch_);
    return json;
}

void SaveMaker::Write(const std::filesystem::path& dataDir, engine::Prefs& prefs) const {
    const std::filesystem::path text = dataDir / "crafted-save.json";
    {
        std::ofstream out(text);
        out << Json().dump();
    }
    std::string error;
    EXPECT_TRUE(WritePlayerInfoFromJson(text, dataDir / kPlayerInfoFileName, error)) << error;
    std::filesystem::remove(text);
    // A player who has started a game on this mine (and, with a full-size
    // save, on the mine of today's size), past the welcome and the tutorial.
    prefs.SetInt(PrefKeys::FirstTimeGame.key, 1);
    prefs.SetInt(PrefKeys::GamePopShow.key, 2);  // welcome and tutorial done
    // Today's coins of the daily calendar already taken.
    prefs.SetInt(PrefKeys::firstTIme.key, 1);
    prefs.SetInt(PrefKeys::RewardDay.key, 1);
    prefs.SetString(PrefKeys::PlayDate.key, engine::wallClock().Now().ToText());
    prefs.SetInt(PrefKeys::Startgame.key, 1);
    prefs.SetInt(PrefKeys::NewUpdate.key, 1);
}

}  // namespace testsupport
