#pragma once
// The money operations' link to a feature that lives elsewhere: the
// missions. The scene wires it to its owner;
// a link nobody wired does nothing, and the money itself is always handled.
// Reset() unwires them all (a new scene, each test).

#include <functional>

class MoneyHooks {
  public:
    /// MissionManage.UpdateMission.
    static std::function<void(int CodeIndex, int value)> UpdateMission;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
