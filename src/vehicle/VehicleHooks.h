#pragma once
// The vehicle's links to features that live elsewhere in the game: flags it
// reads and the full-screen controls' top button. The scene wires each link
// to its owner; a link nobody wired reads false or does nothing. Reset()
// unwires them all (a new scene, each test).

#include <functional>

class VehicleHooks {
  public:
    using Flag = std::function<bool()>;
    using Call = std::function<void()>;

    // Flags of other features.
    static Flag isMazeSpecial;         // the maze mini-game runs (special powers)
    static Flag isLaserSpecial;        // the laser power is active
    static Flag isSuperChargeSpecial;  // the supercharge power is active

    // Below the surface, the full-screen controls show their top button's
    // image again if it was hidden on arrival at the surface.
    static Call ShowFullScreenTopButton;

    static void Reset();

    // Calls a link if it is wired.
    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
    static bool Read(const Flag& flag) { return flag && flag(); }
};
