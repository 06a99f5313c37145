#pragma once
// One mission of the mission list: a goal of some kind with a counter and a
// target. Everything but `collect` and `isComplete` is configuration data.

#include <cstdint>
#include <string>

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
};
