#pragma once
// The coins of the daily reward calendar, from assets/config/daily.json:
//   { "DailyRewardmanage": { "dailyCoinsValue": [ <day 1>, ..., <day 15> ] } }
// Fifteen amounts, each above 0 and none below the day before: coming back
// every day never pays less.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DailyRewardConfig {
    static constexpr const char* kFileName = "daily.json";

    std::vector<int> dailyCoinsValue;

    static std::optional<DailyRewardConfig> Load(const std::filesystem::path& file,
                                                 std::string* error);
    static std::optional<DailyRewardConfig> Parse(std::string_view text, std::string fileName,
                                                  std::string* error);
};
