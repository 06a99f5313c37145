#pragma once
// The game's command line: what a player or a test script may ask for.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;  // headless: frames to run, -1 until the script or the player quits
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path dataDir;  // empty: the per-user default
    std::string language;           // empty: the stored choice
    bool mute = false;
    bool resetSettings = false;
    std::filesystem::path script;   // empty: no play script
    bool fullscreen = false;        // the window starts fullscreen (F11 switches)
    bool gallery = false;
    std::string server;             // empty: the account service of assets/config/account.json           // show every registered picture instead of the game
    int screenWidth = 1280;         // the headless picture, and the window's first size
    int screenHeight = 720;
    engine::ScreenInsets safeArea;  // pixels kept clear at each edge, as by a notch
    engine::log::Level logLevel = engine::log::Level::Warning;
};

struct ParseResult {
    std::optional<Options> options;  // nullopt: `error` says why
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// The text of --help.
std::string Usage();

}  // namespace app
