#pragma once
// The mine's links to features that live elsewhere in the game: the game
// flag, the special powers, missions, messages, the controls, the daily reward
// and the advertising. The scene wires each link to its owner (for example
// SetIsPlayGame sets GamePlayManage::isPlayGame and hides the menu); a link
// nobody wired reads false / 0 or does nothing, and the mine carries on with
// its own part of the work. Reset() unwires them all (a new scene, each test).

#include <functional>

class MineHooks {
  public:
    using Call = std::function<void()>;
    using Flag = std::function<bool()>;

    // Game-wide flags (GamePlayManage) and the special powers.
    static std::function<void(bool)> SetIsPlayGame;  // GamePlayManage.isPlayGame
    static Flag isMazeSpecial;                       // SpecialPower.isMazeSpecial

    // In-game screen and messages.
    static Call ShowLoginMessage;  // GuiManage.ShowLoginMessage: the login invitation
    static Call SetUpControls;     // multi-touch off, the chosen on-screen controls set up

    // Daily reward, advertising.
    static Call DailyRewardCheck;  // DailyReward's check of the calendar
    static Call LoadPrimaryAds;    // PrimaryAdvertise caches a rewarded video

    // Missions (MissionManage).
    static Call FirstMissionSet;  // a new game's missions

    // In-game screen (GuiManage).
    static Call ShowOsmiumPopUp;          // an osmium was collected: the counter and its pop-up
    static Call HideFullScreenTopButton;  // on the surface: the full-screen top button's image goes

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
    static bool Read(const Flag& flag) { return flag && flag(); }
};
