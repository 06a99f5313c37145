// The shipped game, measured where a player waits: GameScene built from the
// shipped assets on the headless host, which draws with the same software
// renderer as a window without a graphics card, at 1280 x 720.
//
//   LaunchToMenu          the art started, the scene built, its first frame drawn
//                         (the first in the process only: the art is kept after it);
//                         first_step_ms and first_draw_ms are that frame's step and
//                         drawing (the loading screen; what it hides is made a
//                         little each frame behind it)
//   GridBuild/rows        the mine built behind the loading screen: time per
//                         building step, the worst frame of it, the heap per
//                         tile in bytes (its row's share included), the scene's
//                         objects and the process's peak memory
//   MenuFrame             a drawn frame of the menu; the worst drawn frame while
//                         the mine was being built behind it (the first, the
//                         launch's, aside)
//   NewGameToFirstMove/rows New game pressed, drawn frames up to the vehicle's
//                         first move; the worst frame of them, and the worst
//                         of the game's own part (the step, without drawing)
//   DriveFrame            a drawn frame while drilling down
//   PopUpFrame/rows       a drawn frame with a message pop-up open
//   WholeMapFrame/rows    a drawn frame of the whole mine's map; the worst
//                         includes the frames of its opening
//   NewGameOverASave/rows the worst frame from New game to play, a save there
//   LoadGame/rows         the worst frame from Load game to play
//
// Each prints its figures as counters (milliseconds unless named otherwise).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Host.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "engine/Storage.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Textures.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "frontend/SelectGame.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridSpawner.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 30;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const std::string& why) {
    engine::log::Error("bench_scene: " + why);
    std::abort();
}

// The data directory of the benchmark's games, emptied unless `keep`.
fs::path DataDirectory(bool keep) {
    const fs::path dir =
        fs::temp_directory_path() / ("moltrax-bench-scene-" + std::to_string(::getpid()));
    if (!keep) fs::remove_all(dir);
    engine::storage::SetDataDirectory(dir);
    return dir;
}

// One run of the game as `moltrax --headless` makes it, on a data directory of
// its own, with `rows` rows of mine: its settings, achievements and scores in
// their files, written as the game writes them.
class ShippedGame {
  public:
    /// `saved`: the data directory holds the game (and the settings) the
    /// previous one saved.
    explicit ShippedGame(int rows = 0, bool saved = false) : dir_(DataDirectory(saved)) {
        std::string error;
        if (!texts_.LoadDirectory(fs::path(MOLTRAX_ASSET_DIR) / "i18n", &error)) Fail(error);
        engine::HostSettings settings;
        settings.headless = true;
        host_ = engine::Host::Open(settings, error);
        if (!host_) Fail(error);
        host_->SetUiDrawHook([this](engine::DrawContext& draw) { ui_->Draw(draw); },
                             [this] {
                                 const engine::Screen& s = host_->screen();
                                 ui_->SetScreen(
                                     {static_cast<float>(s.width), static_cast<float>(s.height)},
                                     s.safeArea);
                                 return ui_->CoversScreen();
                             });
        GameScene::RegisterArt();
        auto assets = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error);
        if (!assets) Fail(error);
        if (rows > 0) assets->mine.GridRows = rows;
        scene_ = std::make_unique<engine::Scene>(7);
        ui_ = std::make_unique<engine::ui::UiSystem>(*scene_);
        GameScene::Build(*scene_, *assets);
    }
    ~ShippedGame() {
        ui_.reset();
        scene_.reset();
        GameStatics::Reset();
        // Their files are written before the directory may go.
        prefs_.FinishWriting();
        services_.FinishWriting();
        if (!keepSave_) fs::remove_all(dir_);
    }
    /// Leaves the saved game for the next ShippedGame(rows, true).
    void KeepSave() { keepSave_ = true; }

    /// One frame, drawn as the window would draw it; its milliseconds.
    double Frame(bool draw = true) {
        const auto start = Clock::now();
        scene_->Step(kFrame);
        stepMs_ = MsSince(start);
        if (draw) host_->DrawFrame(*scene_);
        drawMs_ = MsSince(start) - stepMs_;
        return MsSince(start);
    }
    /// The drawing of the last frame.
    double drawMs() const { return drawMs_; }
    /// The game's own part of the last frame, without drawing it.
    double stepMs() const { return stepMs_; }
    /// Frames, undrawn, until `seconds` of game time have passed; the worst one.
    double RunFor(double seconds, bool draw = false) {
        double worst = 0;
        const double end = scene_->clock().time + seconds;
        while (scene_->clock().time < end) worst = std::max(worst, Frame(draw));
        return worst;
    }
    /// The mine built while the menu shows, every frame drawn as the game
    /// draws it; the worst of those frames after the first (the launch's).
    double BuildMine() {
        double worst = 0;
        for (bool first = true; !NewGridSpawner::instance->isGridBuilt(); first = false) {
            const double ms = Frame();
            if (!first) worst = std::max(worst, ms);
        }
        RunFor(1, true);  // the loading panel's last fade
        return worst;
    }
    void Click(const char* handler) {
        std::string why;
        const auto at = ui_->LocateControl(handler, why);
        if (!at) Fail(std::string(handler) + ": " + why);
        ui_->PointerDown(0, *at);
        ui_->PointerUp(0, *at);
    }
    /// New game from the menu, played until the vehicle can be driven: the
    /// messages and the tutorial that greet a new game (they hold the keys
    /// back) read and closed.
    void StartNewGame() {
        Click("NewGameClick");
        while (!GamePlayManage::isPlayGame) Frame(false);
        RunFor(3);
        for (int closed = 0; ModalPanel::AnyShown(*scene_); ++closed) {
            if (closed == 20) Fail("twenty messages and still one more");
            std::string why;
            std::optional<engine::Vec2> at;
            for (const char* close : {"NextTutorial", "GeneralPopUpBack", "GetReward"}) {
                if ((at = ui_->LocateControl(close, why))) break;
            }
            if (!at) Fail("a panel holds the keys back: " + why);
            ui_->PointerDown(0, *at);
            ui_->PointerUp(0, *at);
            RunFor(1.5);  // the next one slides in
        }
    }

    engine::Scene& scene() { return *scene_; }

  private:
    fs::path dir_;
    engine::Prefs prefs_{dir_ / engine::Prefs::kFileName};
    engine::ScopedCurrent<engine::Prefs> installedPrefs_{prefs_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_{texts_};
    engine::LocalGameServices services_{dir_ / engine::LocalGameServices::kFileName};
    engine::ScopedCurrent<engine::GameServices> installedServices_{services_};
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::ui::UiSystem> ui_;
    bool keepSave_ = false;
    double stepMs_ = 0;
    double drawMs_ = 0;
};

// A game played and saved, then the game started again on its save, the mine
// built: ready for New game or Load game over it.
std::unique_ptr<ShippedGame> RestartedOverASave(int rows) {
    {
        ShippedGame first(rows);
        first.BuildMine();
        first.StartNewGame();
        first.KeepSave();
    }
    auto game = std::make_unique<ShippedGame>(rows, true);
    game->BuildMine();
    SelectGame::instance->SetButtons();  // a player who has played before
    return game;
}

// The worst drawn frame from pressing `handler` on the menu (and `confirm`,
// when the menu asks first) to the game playing, and the worst of the game's
// own part of them (the save's work).
void MenuToPlay(benchmark::State& state, const char* handler, const char* confirm = nullptr) {
    double worst = 0, worstStep = 0;
    for (auto _ : state) {
        auto game = RestartedOverASave(static_cast<int>(state.range(0)));
        const auto start = Clock::now();
        game->Click(handler);
        if (confirm) game->Click(confirm);
        int frames = 0;
        while (!GamePlayManage::isPlayGame) {
            worst = std::max(worst, game->Frame());
            worstStep = std::max(worstStep, game->stepMs());
            if (++frames > 3000) Fail(std::string(handler) + " never started the game");
        }
        state.SetIterationTime(MsSince(start) / 1000);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_step_ms"] = worstStep;
}

// Registered first: the art is made once per process.
void BM_LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        ShippedGame game;
        game.Frame();
        state.counters["first_frame_ms"] = MsSince(start);
        state.counters["first_step_ms"] = game.stepMs();
        state.counters["first_draw_ms"] = game.drawMs();
    }
    // The rest of the art is still being made: let it finish before the next
    // benchmark, which it would slow down.
    engine::textures().all();
    for (const std::string& name : engine::audioClips().names())
        engine::audioClips().Await(*engine::audioClips().Find(name));
}
BENCHMARK(BM_LaunchToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GridBuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    double perStep = 0, worst = 0, perTile = 0, objects = 0;
    for (auto _ : state) {
        ShippedGame game(rows);
        const std::size_t before = ::mallinfo2().uordblks;
        const auto start = Clock::now();
        while (!NewGridSpawner::instance->isGridBuilt()) worst = std::max(worst, game.Frame(false));
        state.SetIterationTime(MsSince(start) / 1000);
        perStep = MsSince(start) / (rows / 10.0);
        const NewGridSpawner& grid = *NewGridSpawner::instance;
        perTile = static_cast<double>(::mallinfo2().uordblks - before) /
                  (static_cast<double>(grid.GridRows) * grid.GridCollumns);
        objects = static_cast<double>(game.scene().objectCount());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["step_ms"] = perStep;
    state.counters["worst_frame_ms"] = worst;
    // The heap the mine's tiles took, by the allocator's figures, and the
    // process's peak so far.
    state.counters["bytes_per_tile"] = perTile;
    state.counters["objects"] = objects;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_GridBuild)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    ShippedGame game;
    const double building = game.BuildMine();
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, game.Frame());
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_building_frame_ms"] = building;
}
BENCHMARK(BM_MenuFrame)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_NewGameToFirstMove(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    double worst = 0, worstStep = 0;
    int frames = 0;
    for (auto _ : state) {
        ShippedGame game(rows);
        game.BuildMine();
        const auto start = Clock::now();
        game.Click("NewGameClick");
        const auto frame = [&] {
            worst = std::max(worst, game.Frame());
            worstStep = std::max(worstStep, game.stepMs());
            ++frames;
        };
        while (!GamePlayManage::isPlayGame) frame();
        PlayerMovement& vehicle = *PlayerMovement::instance;
        vehicle.DownClick(true);
        const engine::Vec3 from = vehicle.transform().position();
        while (vehicle.transform().position().y == from.y) {
            frame();
            if (frames > 3000) Fail("the vehicle never moved");
        }
        state.SetIterationTime(MsSince(start) / 1000);
    }
    state.counters["frames"] = frames;
    state.counters["worst_frame_ms"] = worst;
    // The game's own part of the worst frame for it, the writing of files included.
    state.counters["worst_step_ms"] = worstStep;
}
BENCHMARK(BM_NewGameToFirstMove)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DriveFrame(benchmark::State& state) {
    ShippedGame game;
    game.BuildMine();
    game.StartNewGame();
    PlayerMovement::instance->DownClick(true);
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, game.Frame());
    if (PlayerMovement::instance->currentRow < 3)
        state.SkipWithError("the vehicle did not drill down");
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_DriveFrame)->Iterations(150)->Unit(benchmark::kMillisecond);

void BM_PopUpFrame(benchmark::State& state) {
    ShippedGame game(static_cast<int>(state.range(0)));
    game.BuildMine();
    game.StartNewGame();
    GeneralMessagePopUp::instance->GeneralMessageShow(GameMessagesManage::welcomeMessageTitle,
                                                      GameMessagesManage::welcomeMessage[0]);
    game.RunFor(1);  // the pop-up's opening animation
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, game.Frame());
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_PopUpFrame)->Arg(500)->Arg(2000)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_WholeMapFrame(benchmark::State& state) {
    ShippedGame game(static_cast<int>(state.range(0)));
    game.BuildMine();
    game.StartNewGame();
    game.Click("MinimapClick");
    game.RunFor(1, true);  // the drawer slides out
    game.Click("WholeMapShow");
    double worst = 0;
    for (int i = 0; i < 30; ++i) worst = std::max(worst, game.Frame());  // it opens
    for (auto _ : state) worst = std::max(worst, game.Frame());
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_WholeMapFrame)->Arg(500)->Arg(2000)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_NewGameOverASave(benchmark::State& state) {
    MenuToPlay(state, "NewGameClick", "NewGameConfirmClick");
}
BENCHMARK(BM_NewGameOverASave)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) { MenuToPlay(state, "LoadGameClick"); }
BENCHMARK(BM_LoadGame)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
