#pragma once
// The load's links to features that live elsewhere and are not built yet:
// the upgrade shop's look of the vehicle and the mission board's rebuild of
// its missions from the loaded counters. The scene wires each link to its
// owner; a link nobody wired does nothing and the load carries on. Reset()
// unwires them all (a new scene, each test).

#include <functional>

class SaveHooks {
  public:
    /// GuiManage.PlayerUpagrade: the vehicle's look tier from the owned levels.
    static inline std::function<void()> PlayerUpagrade;
    /// MissionManage.LoadMissionValue: progress and completion rebuilt from
    /// MissionManage.missionData, which the load has just set.
    static inline std::function<void()> LoadMissionValue;

    static void Reset() {
        PlayerUpagrade = nullptr;
        LoadMissionValue = nullptr;
    }

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
