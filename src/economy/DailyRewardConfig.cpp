/*
 * Turns the calendar's JSON into a checked DailyRewardConfig. Load and Parse differ only in where
 * the text comes from; both hand the ConfigFile to Read, which returns either a complete config or
 * nullopt, with the message copied to error when the caller passed one.
 */
#include "economy/DailyRewardConfig.h"

#include "economy/DailyRewardmanage.h"
#include "engine/ConfigFile.h"

namespace {

std::optional<DailyRewardConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node daily = file.root().Object("DailyRewardmanage");
    DailyRewardConfig config;
    config.dailyCoinsValue = daily.IntArray("dailyCoinsValue");
    // The amounts are judged only while the file has no error, so an earlier failure is not
    // followed by one about the count.
    if (file.ok()) {
        const auto& coins = config.dailyCoinsValue;
        if (coins.size() != DailyRewardmanage::kDays) {
            daily.Fail("dailyCoinsValue", "expected " + std::to_string(DailyRewardmanage::kDays) +
                                              " amounts, found " + std::to_string(coins.size()));
        }
        // The ok() test on every pass ends the loop once a failure is recorded. Equal neighbours
        // pass: 100, 100, 150 is accepted, while 100, 90 fails at index 1.
        for (std::size_t i = 0; i < coins.size() && file.ok(); ++i) {
            if (coins[i] <= 0 || (i > 0 && coins[i] < coins[i - 1])) {
                daily.Fail("dailyCoinsValue[" + std::to_string(i) + "]",
                           "expected coins above 0 and not below the day before, found " +
                               std::to_string(coins[i]));
            }
        }
    }
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<DailyRewardConfig> DailyRewardConfig::Load(const std::filesystem::path& file,
                                                         std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<DailyRewardConfig> DailyRewardConfig::Parse(std::string_view text,
                                                          std::string fileName,
                                                          std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}
