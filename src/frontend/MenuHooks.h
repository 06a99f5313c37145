#pragma once
// The menu's link to the login page's auto-login check, until the login page
// is built. A link nobody wired does nothing. Reset() unwires it.

#include <functional>

class MenuHooks {
  public:
    using Call = std::function<void()>;

    /// The menu login page's repeating auto-login check stops (StopAutoLogin).
    static Call StopAutoLogin;

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
