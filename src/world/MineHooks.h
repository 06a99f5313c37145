#pragma once
// The mine's links to the login invitation, the daily reward and the first
// missions of a new game, until their owners are built. A link nobody wired
// does nothing. Reset() unwires them all (a new scene, each test).

#include <functional>

class MineHooks {
  public:
    using Call = std::function<void()>;

    static Call ShowLoginMessage;  // GuiManage.ShowLoginMessage: the login invitation
    static Call DailyRewardCheck;  // DailyReward's check of the calendar
    static Call FirstMissionSet;   // MissionManage: a new game's missions

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
