#pragma once
// The stations' link to the mission board's list, until the board is built.
// The scene wires it to its owner; a link nobody wired does nothing.
// Reset() unwires it (a new scene, each test).

#include <functional>

class StationHooks {
  public:
    using Call = std::function<void()>;

    /// MissionManage.MissionPopUp: the mission board's list is drawn.
    static Call MissionPopUp;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
