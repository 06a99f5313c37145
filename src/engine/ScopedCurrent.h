#pragma once
// Installs a service (the preference store, the localization, the game
// services) as the current one for a scope and puts the previous one back at
// its end, so that a test never leaves its temporary store behind.

#include <string_view>

namespace engine {

/// Called by a service's accessor when none is installed: a programmer error
/// (the application and every test install each service they use). Logged as
/// an error; then the program stops.
[[noreturn]] void NoCurrentService(std::string_view service);

/// T must have a `T* SetCurrent(T*)` beside it in namespace engine.
template <class T>
class ScopedCurrent {
  public:
    explicit ScopedCurrent(T& service) : previous_(SetCurrent(&service)) {}
    ~ScopedCurrent() { SetCurrent(previous_); }
    ScopedCurrent(const ScopedCurrent&) = delete;
    ScopedCurrent& operator=(const ScopedCurrent&) = delete;

  private:
    T* previous_;
};

}  // namespace engine
