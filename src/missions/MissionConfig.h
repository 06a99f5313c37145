#pragma once
// The mission list, from assets/config/missions.json:
//   { "MissionManage": { "missionObj": [
//       { "missionName": "<title term>", "missionIndex": "<kind name>",
//         "missionDetail": "<description term>", "total": <target, 1 or more>,
//         "missionCode": <progress code>, "reward": <coins, 0 or more>,
//         "achievement": "<achievement key of playservice>" }, ... ] } }
// in display order. Each mission names its achievement by key; the platform
// id comes from the game services' configuration. Refused, with the field
// named: an unknown kind or key, a key used by two missions, and a list
// without a mission of a kind that only its first mission counts (the
// first-add and first-set codes would count nothing).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "missions/Missions.h"

class GameServicesConfig;

struct MissionConfig {
    static constexpr const char* kFileName = "missions.json";

    std::vector<Missions> missionObj;
    /// The achievement key of each mission, in list order.
    std::vector<std::string> achievementKeys;

    static std::optional<MissionConfig> Load(const std::filesystem::path& file,
                                             const GameServicesConfig& services,
                                             std::string* error);
    static std::optional<MissionConfig> Parse(std::string_view text, std::string fileName,
                                              const GameServicesConfig& services,
                                              std::string* error);
};
