#pragma once
// The stations' links to features that are reached by direct calls once they
// exist: the mission list behind the mission board, the interstitial
// advertisement shown before a purchase and after every fifth paying sale,
// and the teleport that carries the vehicle down to its marked point.
// The scene wires each link to its owner; a link nobody wired does nothing.
// Reset() unwires them all (a new scene, each test).

#include <functional>

class StationHooks {
  public:
    using Call = std::function<void()>;

    /// MissionManage.MissionPopUp: the mission board's list is drawn.
    static Call MissionPopUp;
    /// SecondaryAdvertise.SkipAd1: at most one interstitial advertisement.
    static Call SkipAd1;
    /// PlayerMovement.TeleportPlayer: 0 to the marked travel point, 1 to the hub.
    static std::function<void(int index)> TeleportPlayer;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
