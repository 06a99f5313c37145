/*
 * Reads the mission list from JSON and checks it against the kinds and achievement keys known to
 * the code. Load and Parse differ only in where the text comes from; both end in Read, which
 * builds the list entry by entry and then checks that the kinds in kFirstOnlyKinds are present.
 * The GameServicesConfig must be loaded first, because each mission's platform id is taken from
 * it. A fault yields no value and a message in `error`, not a shortened list.
 */
#include "missions/MissionConfig.h"

#include <map>

#include "engine/ConfigFile.h"
#include "missions/GameServicesConfig.h"
#include "missions/playservice.h"

namespace {

// The kinds whose code counts only the first mission of the kind in the list.
constexpr Missions::missionType kFirstOnlyKinds[] = {
    Missions::AllSPUSeFirst,  Missions::StoneDestroy,     Missions::HardStoneDestroy,
    Missions::BazarItemsBuy,  Missions::FUpgradeFuelTank, Missions::FUpgradeCargo,
    Missions::FUpgradeCooler, Missions::FUpgradeEngine,   Missions::FUpgradeChassis,
    Missions::FUpgradeDrill,  Missions::MiningBotUpgrade};

bool IsAchievementKey(std::string_view key) {
    for (std::string_view k : playservice::achievementKeys) {
        if (k == key) return true;
    }
    return false;
}

std::optional<MissionConfig> Read(const engine::ConfigFile& file,
                                  const GameServicesConfig& services, std::string* error) {
    const engine::ConfigFile::Node list = file.root().Object("MissionManage").Array("missionObj");
    MissionConfig config;
    std::map<std::string, std::string> usedBy;  // achievement key -> the mission's path
    for (std::size_t i = 0; i < list.size() && file.ok(); ++i) {
        const engine::ConfigFile::Node node = list[i];
        Missions m;
        m.missionName = node.String("missionName");
        m.missionDetail = node.String("missionDetail");
        const std::string kind = node.String("missionIndex");
        m.total = node.Int("total", 1, 1'000'000'000);
        m.missionCode = node.Int("missionCode", 1, 36);
        m.reward = node.Int("reward", 0, 1'000'000'000);
        const std::string key = node.String("achievement");
        // Once a read has failed the values of this entry cannot be relied on, so the checks below
        // are not run on them.
        if (!file.ok()) break;
        if (m.missionName.empty()) node.Fail("missionName", "expected a term");
        if (m.missionDetail.empty()) node.Fail("missionDetail", "expected a term");
        if (const auto k = Missions::KindFromName(kind)) {
            m.missionIndex = *k;
        } else {
            node.Fail("missionIndex", "\"" + kind + "\" is not a mission kind");
        }
        // A key enters usedBy only after it is known to the game, so an unknown key gets that
        // message and not one about a duplicate.
        if (!IsAchievementKey(key)) {
            node.Fail("achievement", "\"" + key + "\" is not an achievement key of the game");
        } else if (const auto [it, fresh] = usedBy.emplace(key, node.path()); !fresh) {
            node.Fail("achievement", "\"" + key + "\" is already the achievement of " + it->second);
        }
        // Both fields get the same id; MissionManage reports the Android one on completion.
        m.achievementID_android = m.achievementID_iOS = services.Id(key);
        config.missionObj.push_back(std::move(m));
        config.achievementKeys.push_back(key);
    }
    // Needs the whole list, since a kind may first appear in the last entry. The `file.ok()` test
    // below keeps a list cut short by an earlier fault from being blamed for missing kinds.
    for (const Missions::missionType kind : kFirstOnlyKinds) {
        bool found = false;
        for (const Missions& m : config.missionObj) found = found || m.missionIndex == kind;
        if (!found && file.ok()) {
            // The kind's number is the index into kKindNames, so that table has to keep the enum's
            // order.
            list.Fail("", "no mission of kind " +
                              std::string(Missions::kKindNames[static_cast<std::size_t>(kind)]) +
                              " (its progress would count nothing)");
        }
    }
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<MissionConfig> MissionConfig::Load(const std::filesystem::path& file,
                                                 const GameServicesConfig& services,
                                                 std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, services, error);
}

std::optional<MissionConfig> MissionConfig::Parse(std::string_view text, std::string fileName,
                                                  const GameServicesConfig& services,
                                                  std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, services, error);
}
