#pragma once
// The one scene of the game, built in code: what a scene file would hold.
// The world (camera, surface base, mine, vehicle), the loading screens and,
// as each feature brings its screen, the menu, the in-game screen and the
// message pop-ups. The only place that knows every component.

#include <filesystem>
#include <optional>
#include <string>

#include "account/AccountConfig.h"
#include "ads/AdsConfig.h"
#include "economy/DailyRewardConfig.h"
#include "frontend/OutsideLinks.h"
#include "hud/HudConfig.h"
#include "missions/GameServicesConfig.h"
#include "missions/MissionConfig.h"
#include "powers/MazeConfig.h"
#include "world/MineConfig.h"

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

/// Everything the game reads from assets/config/ at start-up.
struct GameAssets {
    MineConfig mine;
    OutsideLinks links;
    HudConfig hud;
    GameServicesConfig services;
    MissionConfig missions;
    DailyRewardConfig dailyCoins;
    AccountConfig account;
    MazeConfig maze;
    AdsConfig ads;
};

class GameScene {
  public:
    /// Reads the configuration; nullopt with the first problem (file, field,
    /// expectation) in `error`. The game never starts half-configured.
    static std::optional<GameAssets> LoadAssets(const std::filesystem::path& assetDir,
                                                std::string* error);

    /// Registers the game's pictures and sounds with the platform, once per run.
    static void RegisterArt();

    /// Builds the scene. The mine starts building on the first frame. At the
    /// end of every frame, what it changed in the settings goes to the disk.
    static void Build(engine::Scene& scene, const GameAssets& assets);

    /// The game's state in the play script's `dump`.
    static void AddDumpFields(engine::ScriptRunner& script);
};
