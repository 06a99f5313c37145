#pragma once
// The vehicle's links to features that live elsewhere in the game: flags it
// reads, the full-screen controls' top button, the low-fuel offer and the
// steps of a recovery that other parts carry out. The scene wires each link
// to its owner (for example
// `isPlayGame = [] { return GamePlayManage::isPlayGame; }`); a link nobody
// wired reads false or does nothing. Reset() unwires them all (a new scene,
// each test).

#include <functional>

class VehicleHooks {
  public:
    using Flag = std::function<bool()>;
    using Call = std::function<void()>;

    // Flags of other features.
    static Flag isPlayGame;            // a game is being played (the menu's game flags)
    static Flag isMazeSpecial;         // the maze mini-game runs (special powers)
    static Flag isLaserSpecial;        // the laser power is active
    static Flag isSuperChargeSpecial;  // the supercharge power is active
    static Flag isShaking;             // the game camera shakes after a blast

    // Below the surface, the full-screen controls show their top button's
    // image again if it was hidden on arrival at the surface.
    static Call ShowFullScreenTopButton;
    // The low-fuel hint is up: closing it offers free fuel for an advertisement.
    static Call SetLowFuelMessageShow;

    // The steps of a recovery after game over that other parts own.
    static Call ShowPlayOverlay;    // the overlay that covers the screen meanwhile
    static Call PlayerPositionSet;  // back to the start position on the surface

    static void Reset();

    // Calls a link if it is wired.
    template <class F, class... Args>
    static void Run(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
    static bool Read(const Flag& flag) { return flag && flag(); }
};
