#pragma once
// The in-game screen's links to features that live elsewhere and are reached
// by direct calls once they exist: the device's vibration and multi-touch
// switch, and what quitting to the menu stops in the advertising, missions and
// special powers. The scene wires each link to its owner (for example
// `MazeStopAllProcess = [] { MazeGridSpawner::instance->StopAllProcess(); }`);
// a link nobody wired does nothing. Reset() unwires them all (a new scene,
// each test).

#include <functional>

class HudHooks {
  public:
    using Call = std::function<void()>;

    /// Vibrates the device once (the low-health warning).
    static Call Vibrate;
    /// The platform's multi-touch input on or off (off in the menu).
    static std::function<void(bool enabled)> SetMultiTouch;
    /// SecondaryAdvertise.ResetData: the sell bonus and its countdown end.
    static Call SecondaryAdvertiseResetData;
    /// MissionManage.BackGameStopProcess: the missions' timers stop.
    static Call BackGameStopProcess;
    /// SpecialPower.StopAllProcess: every timed power stops.
    static Call SpecialPowerStopAllProcess;
    /// MazeGridSpawner.StopAllProcess: the maze mini-game stops.
    static Call MazeStopAllProcess;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
