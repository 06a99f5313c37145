#pragma once
// The front end's links to features that live elsewhere and are reached by
// direct calls once they exist: the login page's auto-login check, the rate
// pop-up, and the in-game screen's control-type flags and top button. The
// scene wires each link to its owner (for example
// `SetFullScreen = [](bool on) { GuiManage::isFullScreen = on; }`); a link
// nobody wired does nothing. Reset() unwires them all (a new scene, each test).

#include <functional>

class MenuHooks {
  public:
    using Call = std::function<void()>;

    /// The menu login page's repeating auto-login check stops (StopAutoLogin).
    static Call StopAutoLogin;
    /// The rate-the-game pop-up opens (OpenRatePopUp).
    static Call OpenRatePopUp;
    /// GuiManage.isFullScreen and GuiManage.isDivideScreen, the control type
    /// the in-game screen lays its controls out by.
    static std::function<void(bool)> SetFullScreen;
    static std::function<void(bool)> SetDivideScreen;
    /// GuiManage.EnableDisableTopController: the top button of the full-screen
    /// controls shows while the vehicle is below the surface.
    static Call EnableDisableTopController;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
