#pragma once
// The shipped game in a test: `GameScene` built from the tree's assets/ with
// nothing wired by hand, run headless on the fake clock at the game's own 30
// frames a second, in a data directory of its own. It is played the way a
// player plays it: the menu's controls are clicked at their pixel, the
// direction keys are held and let go through the input service, and what the
// player sees is read from the play script's `dump`.
//
//   ShippedGame game;
//   ASSERT_TRUE(game.NewGame());
//   game.Hold(engine::Action::Down);
//   game.RunSeconds(3);
//   EXPECT_EQ(game.Dump()["row"], 2);
//
// Its end destroys the scene and resets every static holder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/ScopedCurrent.h"
#include "engine/WallClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/UiBridge.h"
#include "engine/input/WorldButton.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "scene/GameScene.h"
#include "support/TempDataDir.h"

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

namespace testsupport {

class SaveMaker;

struct GameOptions {
    /// The game's frame rate is 30; another rate shows what depends on it.
    int framesPerSecond = 30;
    std::uint64_t seed = 1;
    /// Tile spacing in world units; 0 keeps the shipped configuration's.
    float tileSpacing = 0;
    /// Rows of mine; 0 keeps the shipped configuration's.
    int gridRows = 0;
    /// The screen in pixels (a 4:3 screen shows less of the map's width).
    int screenWidth = 1280, screenHeight = 720;
};

/// Whether `panel` is among the panels a dump lists as open.
inline bool PanelOpen(const nlohmann::json& dump, std::string_view panel) {
    for (const auto& p : dump["panels"])
        if (p == panel) return true;
    return false;
}

class ShippedGame {
  public:
    explicit ShippedGame(GameOptions options = {});
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    const std::filesystem::path& dataDir() const { return data_.path(); }
    engine::Prefs& prefs() { return prefs_; }
    /// The date the game reads (the daily calendar); tests may move it.
    engine::FixedWallClock& date() { return date_; }
    engine::AudioSystem& audio() { return audio_; }
    engine::LocalGameServices& services() { return services_; }
    const GameAssets& assets() const { return *assets_; }
    /// Seconds of one frame.
    double frameTime() const { return 1.0 / options_.framesPerSecond; }

    /// Builds the scene and runs it until the mine is built and the menu is up.
    /// Settings and saves meant for the start (a returning player) go first.
    ::testing::AssertionResult Start();
    /// Only builds the scene, as the launch does before its first frame.
    ::testing::AssertionResult Build();
    bool started() const { return scene_ != nullptr; }
    engine::Scene& scene() { return *scene_; }
    engine::ui::UiSystem& ui() { return *ui_; }

    /// New game from the menu, and on until the vehicle stands on its start
    /// and the loading overlay has gone. Starts the scene if need be.
    ::testing::AssertionResult NewGame();
    /// Writes `save` as the player's saved game (before the start, like a
    /// returning player's), then Load game from the menu and on as NewGame.
    ::testing::AssertionResult LoadGame(const SaveMaker& save);

    /// Presses and lets go of the control whose handler is `handler` (a UI
    /// control or a button in the mine), at its centre, as a mouse click
    /// does; fails if no such control is on screen.
    ::testing::AssertionResult Click(std::string_view handler);
    /// Whether a control with that handler is on screen and can be pressed.
    bool Shows(std::string_view handler);
    /// The daily calendar's coins are taken and every message that waits for
    /// the player (a first find, a station's introduction) is closed with its
    /// Continue, as a player reads them.
    ::testing::AssertionResult CloseMessages();
    /// New game from the menu, the welcome's Skip pressed and the messages
    /// that follow closed: the vehicle on the surface, ready to drive.
    ::testing::AssertionResult NewGameWithoutTutorial();

    /// A direction (or Back) held down, as a key, until Release.
    void Hold(engine::Action action);
    void Release(engine::Action action);
    /// A mouse drag from `from` to `to` (pixels, y down) as the window hands it
    /// in: pressed on one frame, moved an equal step on each of the next
    /// `frames`, let go on the frame after. Runs those frames.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    /// Holds `action` until `done` holds (checked before each frame) or
    /// `maxSeconds` pass, and lets go, as a player drives: a message that
    /// comes up on the way (it holds the keys back) is read and closed
    /// (CloseMessages) and the key pressed again. Whether `done` came to hold.
    bool DriveUntil(engine::Action action, const std::function<bool()>& done, double maxSeconds);
    /// Drives along the surface (DriveUntil) into `column`, waits for the
    /// vehicle to stand there and closes what a station says on a first visit.
    ::testing::AssertionResult DriveAlongTheSurfaceTo(int column);

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    /// Runs frame by frame until `done` holds (checked before each frame) or
    /// `maxSeconds` of game time have passed; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    /// What the play script's `dump` writes now.
    nlohmann::json Dump() const;

  private:
    ::testing::AssertionResult InGame(double maxSeconds);

    GameOptions options_;
    std::size_t missingInstancesAtStart_;
    TempDataDir data_{"game"};
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs_{prefs_};
    // A fixed date, so that the daily calendar plays the same every run.
    engine::FixedWallClock date_{{2026, 12, 25, 10, 0, 0}};
    engine::ScopedCurrent<engine::WallClock> installedDate_{date_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_{texts_};
    engine::LocalGameServices services_{data_.path() / engine::LocalGameServices::kFileName};
    engine::ScopedCurrent<engine::GameServices> installedServices_{services_};
    engine::Screen screen_;
    engine::ScopedCurrent<engine::Screen> installedScreen_{screen_};
    engine::Input input_;
    engine::ScopedCurrent<engine::Input> installedInput_{input_};
    // The pointer's part of a drag, done in each frame's input phase.
    std::function<void()> pointerStep_;
    engine::AudioSystem audio_;
    engine::ScopedCurrent<engine::AudioSystem> installedAudio_{audio_};
    std::optional<GameAssets> assets_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
    // The game's keys move the focus of this UI.
    std::unique_ptr<engine::ScopedCurrent<engine::ui::UiSystem>> installedUi_;
    // Presses reach the UI, and the buttons in the mine where no UI lies over
    // them, as in the game's window.
    std::unique_ptr<engine::WorldPointer> world_;
    std::unique_ptr<engine::UiBridge<engine::ui::UiSystem>> pointer_;
    std::unique_ptr<engine::ScriptRunner> dump_;
};

/// A test on the shipped game, with `game` fresh for each test.
class ShippedGameTest : public ::testing::Test {
  protected:
    ShippedGame game;
};

}  // namespace testsupport
