#pragma once
// Every single instance and static holder of the game in one registry. A new
// scene resets the holders through it, so that a game starts as at program
// start even after a scene that ended badly; the tests read it to fail one
// that leaves game state behind, and every test fixture resets through it.
//
// A class that gains a `static T* instance` or a static field joins the list
// in GameStatics.cpp.

#include <string>
#include <utility>
#include <vector>

class GameStatics {
  public:
    /// Each entry by name with its value as text: "set" or "null" for an
    /// instance slot, the value for a static field.
    using State = std::vector<std::pair<std::string, std::string>>;
    static State Read();

    /// Every static holder and field back to its value at program start.
    /// Instance slots are left alone: their components let go of them as the
    /// scene destroys them.
    static void Reset();

    /// Empties every instance slot, for a test whose scene ended without
    /// destroying its objects (after the test was failed for it).
    static void ForgetInstances();
};
