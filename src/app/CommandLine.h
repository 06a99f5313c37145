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
    std::filesystem::path script;  // empty: no play script
    bool fullscreen = false;       // the window starts fullscreen (F11 switches)
    bool gallery = false;
    std::string server;            // empty: the account service of assets/config/account.json
    std::filesystem::path assets;  // empty: found beside the program (FindAssets)
    bool listHandlers = false;     // print the handlers a script's `click` accepts and exit
    int screenWidth = 1280;        // the headless picture, and the window's first size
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

/// The folder the running program lives in.
std::filesystem::path ProgramDirectory();

/// The game's assets for a program in `programDir`: `assets` beside it (a
/// build tree) or the installed place relative to it (PREFIX/bin and
/// PREFIX/share/moltrax/assets). Empty, with the places looked at in `why`,
/// when neither holds the game's configuration.
std::filesystem::path FindAssets(const std::filesystem::path& programDir, std::string& why);

}  // namespace app
