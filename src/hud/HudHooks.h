#pragma once
// The in-game screen's link to the missions' timers, stopped when the player
// quits to the menu, until the mission list is built. The scene wires it to
// its owner; a link nobody wired does nothing. Reset() unwires it.

#include <functional>

class HudHooks {
  public:
    using Call = std::function<void()>;

    /// MissionManage.BackGameStopProcess: the missions' timers stop.
    static Call BackGameStopProcess;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
