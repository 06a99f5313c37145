#pragma once
// The mine's link to the login invitation, until the account pages are
// built. A link nobody wired does nothing. Reset() unwires it (a new scene,
// each test).

#include <functional>

class MineHooks {
  public:
    using Call = std::function<void()>;

    static Call ShowLoginMessage;  // GuiManage.ShowLoginMessage: the login invitation

    static void Reset();

    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
