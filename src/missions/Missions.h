#pragma once
// One mission of the mission list: a goal of some kind with a counter and a
// target. Everything but `collect` and `isComplete` is configuration data.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Missions {
  public:
    /// The mission kinds. Progress code N (MissionManage::UpdateMission)
    /// concerns the missions of kind N - 1.
    enum missionType : std::int32_t {
        MetalCollect = 0,
        Coalcollect,
        ManganeseCollect,
        SilverCollect,
        OsmiumCollect,
        GoldCollect,
        SapphireCollect,
        UraniumCollect,
        PlutoniumCollect,
        RubyCollect,
        EpitaxiteCollect,
        DiamondCollect,
        deepPlayer,
        clearMap,
        travelBlok,
        GemCollect,
        BlastTile,
        ActiveSpecialPower,
        AllSPUSeFirst,
        StoneDestroy,
        HardStoneDestroy,
        FuelBarrelCollect,
        BazarItemsBuy,
        FUpgradeFuelTank,
        FUpgradeCargo,
        FUpgradeCooler,
        FUpgradeEngine,
        FUpgradeChassis,
        FUpgradeDrill,
        MiningBotUpgrade,
        OverheatMineCollect,
        YttriumCollect,
        DysprosiumCollect,
        TerbiumCollect,
        ScandiumCollect,
        ErbiumCollect,
    };

    static constexpr int kKindCount = 36;
    /// The progress code that reports to the missions of `kind`.
    static constexpr int ProgressCode(missionType kind) { return static_cast<int>(kind) + 1; }
    /// The kind a progress code reports to; nullopt for a code of no kind.
    static constexpr std::optional<missionType> KindOfProgressCode(int code) {
        if (code < 1 || code > kKindCount) return std::nullopt;
        return static_cast<missionType>(code - 1);
    }
    /// The kinds' names as the mission list writes them, in kind order.
    static constexpr std::array<std::string_view, kKindCount> kKindNames = {
        "MetalCollect",      "Coalcollect",        "ManganeseCollect",    "SilverCollect",
        "OsmiumCollect",     "GoldCollect",        "SapphireCollect",     "UraniumCollect",
        "PlutoniumCollect",  "RubyCollect",        "EpitaxiteCollect",    "DiamondCollect",
        "deepPlayer",        "clearMap",           "travelBlok",          "GemCollect",
        "BlastTile",         "ActiveSpecialPower", "AllSPUSeFirst",       "StoneDestroy",
        "HardStoneDestroy",  "FuelBarrelCollect",  "BazarItemsBuy",       "FUpgradeFuelTank",
        "FUpgradeCargo",     "FUpgradeCooler",     "FUpgradeEngine",      "FUpgradeChassis",
        "FUpgradeDrill",     "MiningBotUpgrade",   "OverheatMineCollect", "YttriumCollect",
        "DysprosiumCollect", "TerbiumCollect",     "ScandiumCollect",     "ErbiumCollect"};
    static std::optional<missionType> KindFromName(std::string_view name) {
        for (int k = 0; k < kKindCount; ++k) {
            if (kKindNames[static_cast<std::size_t>(k)] == name) return static_cast<missionType>(k);
        }
        return std::nullopt;
    }

    std::string missionName;  // localization term of the title
    missionType missionIndex = MetalCollect;
    std::string missionDetail;  // localization term of the description
    int total = 0;              // target
    int collect = 0;            // progress
    int missionCode = 0;
    int reward = 0;  // coins paid on completion
    bool isComplete = false;
    std::string achievementID_android;
    std::string achievementID_iOS;

    /// How far along the mission is, 0 to 1, for its progress bars: full once complete.
    float Progress() const {
        if (isComplete) return 1.f;
        if (total <= 0 || collect <= 0) return 0.f;
        return collect >= total ? 1.f : static_cast<float>(collect) / static_cast<float>(total);
    }
};
