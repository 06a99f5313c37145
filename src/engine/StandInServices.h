#pragma once
// Every current service at once, for a program that is not the game: a test,
// a benchmark, a tool. Installed for the life of the object, each a fresh
// stand-in: a preference store in memory, a localization that knows no terms,
// game services that refuse everything, an address opener that only records,
// a wall clock standing at 1970-01-01, a silent sound system, an input and a
// 1280 x 720 screen. A service installed later with ScopedCurrent takes its
// place for its own scope. The game itself installs the real ones.

#include <filesystem>

#include "engine/GameServices.h"
#include "engine/Localization.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/ScopedCurrent.h"
#include "engine/WallClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

class StandInServices {
  public:
    StandInServices() = default;
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

  private:
    Prefs prefs_{std::filesystem::path()};
    Localization texts_;
    NoGameServices services_;
    OpenAddress opener_;
    FixedWallClock clock_;
    AudioSystem audio_;
    Input input_;
    Screen screen_;
    ScopedCurrent<Prefs> installedPrefs_{prefs_};
    ScopedCurrent<Localization> installedTexts_{texts_};
    ScopedCurrent<GameServices> installedServices_{services_};
    ScopedCurrent<OpenAddress> installedOpener_{opener_};
    ScopedCurrent<WallClock> installedClock_{clock_};
    ScopedCurrent<AudioSystem> installedAudio_{audio_};
    ScopedCurrent<Input> installedInput_{input_};
    ScopedCurrent<Screen> installedScreen_{screen_};
};

}  // namespace engine
