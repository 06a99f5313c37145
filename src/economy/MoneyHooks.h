#pragma once
// The money operations' links to features that live elsewhere: the
// missions and the gem pop-up. The scene wires each link to its owner;
// a link nobody wired does nothing, and the money itself is always handled.
// Reset() unwires them all (a new scene, each test).

#include <functional>
#include <string>

class MoneyHooks {
  public:
    /// MissionManage.UpdateMission.
    static std::function<void(int CodeIndex, int value)> UpdateMission;
    /// GeneralMessagePopUp.GemPopUpShow: the timed gem pop-up (skipped while
    /// another is up) with localized texts.
    static std::function<void(const std::string& message, const std::string& title,
                              const std::string& rewardText, float seconds)>
        GemPopUpShow;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
