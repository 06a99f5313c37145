#pragma once
// The game services' ids, read at start-up from assets/config/gameservices.json:
//   "achievements": { "<achievement key>": "<platform id>", ... }   every key of playservice
//   "leaderboards": { "leaderboard_richest_moltrax": "<platform id>" }
//   "LeaderboardManage": { "googlePlayLeaderboardID": "<id>", "gameCenterLeaderboardID": "<id>" }
// A platform id is the 18-character text the service issued. The scene sets
// LeaderboardManage's two fields from the last object; missions name their
// achievement by key and get its id from Id().

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class GameServicesConfig {
  public:
    /// Reads and checks the file. Refuses, with "<file>: <field>: <what is
    /// wrong>" in `error`, a missing, unknown (a misspelt key) or empty id, an
    /// id of the wrong length, one id given to two keys, and a
    /// googlePlayLeaderboardID that is not the id of a leaderboard.
    static std::optional<GameServicesConfig> Load(const std::filesystem::path& file,
                                                  std::string* error);
    static std::optional<GameServicesConfig> Parse(std::string_view text, std::string_view fileName,
                                                   std::string* error);

    /// The platform id of an achievement or leaderboard key; "" for a key that
    /// is not one of playservice's.
    const std::string& Id(std::string_view key) const;

    std::string googlePlayLeaderboardID;
    std::string gameCenterLeaderboardID;

  private:
    std::map<std::string, std::string, std::less<>> ids_;
};
