#pragma once
// The load's link to the mission board's rebuild of its missions from the
// loaded counters, until the board is built. A link nobody wired does
// nothing and the load carries on. Reset() unwires it.

#include <functional>

class SaveHooks {
  public:
    /// MissionManage.LoadMissionValue: progress and completion rebuilt from
    /// MissionManage.missionData, which the load has just set.
    static inline std::function<void()> LoadMissionValue;

    static void Reset() { LoadMissionValue = nullptr; }

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
