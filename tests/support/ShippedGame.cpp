/*
 * Plays the whole game without a window, through the controls a player has. The constructor fills
 * the installed services and loads the assets; Build makes the scene, the UI and the pointer
 * bridge; Start steps frames until the mine stands. NewGame and LoadGame go on from there by
 * clicking a menu control and waiting for play to begin. Game time moves only as the scene is
 * stepped, so a click or a held key shows its effects over the frames run afterwards. Running
 * frames needs a built scene, while Click, Shows and Dump also answer before there is one.
 */
#include "support/ShippedGame.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/Clips.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Storage.h"
#include "engine/audio/AudioClips.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "scene/GameStatics.h"
#include "support/SaveMaker.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/NewGridSpawner.h"

namespace testsupport {
namespace {

// Game time the grid builder may take behind the loading screen, and a game
// its set-up after New game or Load game: ten rows each 0.11 s and 0.1 s,
// with room to spare.
double BuildSeconds(int rows) { return 20 + rows * 0.011; }
// For a mine of 1000 rows the limits come to 31 s for the build and 30 s for the set-up.
double SetUpSeconds(int rows) { return 20 + rows * 0.01; }

// An id that is not set, or whose object is not found, counts as not active, so InGame takes a
// missing overlay as one that has gone.
bool Active(engine::Scene& scene, engine::ObjectId id) {
    const engine::GameObject* g = id.valid() ? scene.Find(id) : nullptr;
    return g && g->activeInHierarchy();
}

}  // namespace

// The count of missing instances is noted before anything else runs, so the destructor can compare
// against it and earlier misses are not charged to this game.
ShippedGame::ShippedGame(GameOptions options)
    : options_(options), missingInstancesAtStart_(engine::MissingInstanceCount()) {
    screen_.Resize(options_.screenWidth, options_.screenHeight);
    input_.SetScreenHeight(options_.screenHeight);
    engine::storage::SetDataDirectory(data_.path());
    std::string error;
    EXPECT_TRUE(texts_.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
        << error;
    assets_ = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error);
    EXPECT_TRUE(assets_) << error;
    // The overrides change this game's own loaded assets and must come before Build, which makes
    // the scene from them. Zero or less leaves the loaded value.
    if (assets_ && options_.gridRows > 0) assets_->mine.GridRows = options_.gridRows;
    if (assets_ && options_.tileSpacing > 0) {
        // Spacing and tile size change together, so that tiles still meet edge to edge.
        assets_->mine.gridTileDistanceOffset = options_.tileSpacing;
        assets_->mine.tile.tileSize = options_.tileSpacing;
    }
    // The game's sounds, so that what plays is on the record; the pictures
    // only matter to screenshots.
    for (const std::string& name : art::ClipNames()) {
        // A clip that is already registered is kept, so a second game in the same process does not
        // add it again.
        if (!engine::audioClips().Find(name)) engine::audioClips().Add(art::Clip(name));
    }
}

// Takes down what Build made in reverse order, users before what they use: the input service lets
// go of the bridge first, the bridge goes before the UI and world pointer it was given, and the
// scene goes last. The statics are reset once no component is left to write to them, and the count
// is compared at the end so that calls made during the teardown are included.
ShippedGame::~ShippedGame() {
    input_.SetPointerSink(nullptr);
    dump_.reset();
    pointer_.reset();
    world_.reset();
    installedUi_.reset();
    ui_.reset();
    scene_.reset();  // every component ends: the single instances let go
    GameStatics::Reset();
    EXPECT_EQ(engine::MissingInstanceCount(), missingInstancesAtStart_)
        << "a call of the shipped game found no single instance to go to (see the log)";
}

::testing::AssertionResult ShippedGame::Start() {
    if (!scene_) {
        if (auto built = Build(); !built) return built;
    }
    // A second Start returns here without running a frame, which lets NewGame call it whether or
    // not the test already has.
    if (NewGridSpawner::instance && NewGridSpawner::instance->isGridBuilt())
        return ::testing::AssertionSuccess();
    if (!RunUntil(
            [] { return NewGridSpawner::instance && NewGridSpawner::instance->isGridBuilt(); },
            BuildSeconds(assets_->mine.GridRows))) {
        return ::testing::AssertionFailure()
               << "the mine was not built within " << BuildSeconds(assets_->mine.GridRows) << " s";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShippedGame::Build() {
    if (scene_) return ::testing::AssertionSuccess();
    if (!assets_) return ::testing::AssertionFailure() << "the shipped assets did not load";
    scene_ = std::make_unique<engine::Scene>(options_.seed);
    // The host's input phase: this frame's presses start afresh, and sound
    // moves on by game time as it does with no device.
    scene_->SetInputHandler([this] {
        input_.BeginFrame();
        // Set only while Drag runs. It comes after BeginFrame so that its pointer events belong to
        // the frame that is starting.
        if (pointerStep_) pointerStep_();
        audio_.AdvanceSilently(scene_->clock().unscaledDeltaTime);
    });
    GameScene::Build(*scene_, *assets_);
    ui_ = std::make_unique<engine::ui::UiSystem>(*scene_);
    installedUi_ = std::make_unique<engine::ScopedCurrent<engine::ui::UiSystem>>(*ui_);
    ui_->SetScreen(
        {static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
    world_ = std::make_unique<engine::WorldPointer>(*scene_);
    pointer_ = std::make_unique<engine::UiBridge<engine::ui::UiSystem>>(*ui_, world_.get());
    // Pointers a test hands the input service reach the screen, as the window's do.
    input_.SetPointerSink(pointer_.get());
    // The runner gets no commands; it is here only to write the dump.
    dump_ = std::make_unique<engine::ScriptRunner>(std::vector<engine::ScriptCommand>{},
                                                   "shipped game", input_);
    dump_->SetUi(pointer_.get());
    GameScene::AddDumpFields(*dump_);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShippedGame::InGame(double maxSeconds) {
    const bool playing = RunUntil(
        [this] {
            const NewGridSpawner* grid = NewGridSpawner::instance;
            // Both must hold: the play flag alone could be set while the loading overlay still
            // covers the mine. The overlay's id is read from the grid builder, so that has to
            // exist too.
            return GamePlayManage::isPlayGame && grid &&
                   !Active(*scene_, grid->loadObjectForGamePlay);
        },
        maxSeconds);
    if (!playing) {
        return ::testing::AssertionFailure()
               << "no game within " << maxSeconds << " s; the dump: " << Dump().dump();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShippedGame::NewGame() {
    if (auto started = Start(); !started) return started;
    if (auto clicked = Click("NewGameClick"); !clicked) return clicked;
    return InGame(SetUpSeconds(assets_->mine.GridRows));
}

::testing::AssertionResult ShippedGame::LoadGame(const SaveMaker& save) {
    if (scene_) {
        return ::testing::AssertionFailure()
               << "a save to load is written before the game starts, as a returning player's";
    }
    // The save and its settings have to be in place before Start builds the scene, hence the
    // refusal above once a scene exists.
    save.Write(data_.path(), prefs_);
    if (auto started = Start(); !started) return started;
    if (auto clicked = Click("LoadGameClick"); !clicked) return clicked;
    return InGame(SetUpSeconds(assets_->mine.GridRows));
}

::testing::AssertionResult ShippedGame::Click(std::string_view handler) {
    if (!ui_) return ::testing::AssertionFailure() << "the game has not started";
    std::string why;
    const auto at = pointer_->LocateControl(handler, why);
    if (!at) return ::testing::AssertionFailure() << handler << ": " << why;
    // Press and release go straight to the bridge with no frame between them, and none is run
    // afterwards; the caller steps the scene to see what the click sets off.
    pointer_->PointerDown(0, *at);
    pointer_->PointerUp(0, *at);
    return ::testing::AssertionSuccess();
}

bool ShippedGame::Shows(std::string_view handler) {
    std::string why;
    return pointer_ && pointer_->LocateControl(handler, why).has_value();
}

::testing::AssertionResult ShippedGame::CloseMessages() {
    // The front-most first: a message over the calendar's panel, then the panel.
    for (int closed = 0;; ++closed) {
        const nlohmann::json d = Dump();
        const char* handler = d["panel"] == "message"             ? "GeneralPopUpBack"
                              : d["dailyReward"]["shown"] == true ? "GetReward"
                                                                  : nullptr;
        if (!handler) return ::testing::AssertionSuccess();
        if (closed == 10) return ::testing::AssertionFailure() << "ten messages and still one more";
        if (auto clicked = Click(handler); !clicked) return clicked;
        RunSeconds(1.5);  // the next one slides in
    }
}

void ShippedGame::Hold(engine::Action action) {
    input_.Set(action, engine::InputSource::Script, 0, true);
}

void ShippedGame::Release(engine::Action action) {
    input_.Set(action, engine::InputSource::Script, 0, false);
}

void ShippedGame::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    int frame = 0;
    input_.SetPointerSink(pointer_.get());  // as the window's events reach the UI
    // With 4 frames: pressed on frame 0, moved to 1/4, 1/2, 3/4 and the full way on frames 1 to 4,
    // let go on frame 5, six frames in all. With 0 frames the release follows the press and
    // nothing is divided.
    pointerStep_ = [&] {
        if (frame == 0) {
            input_.PointerDown(0, from);
        } else if (frame <= frames) {
            const float t = static_cast<float>(frame) / static_cast<float>(frames);
            input_.PointerMove(0, from + (to - from) * t);
        } else if (frame == frames + 1) {
            input_.PointerUp(0, to);
        }
        ++frame;
    };
    RunFrames(frames + 2);
    // The step refers to this call's locals, so it must be cleared before they go out of scope.
    pointerStep_ = nullptr;
    input_.SetPointerSink(nullptr);
}

bool ShippedGame::DriveUntil(engine::Action action, const std::function<bool()>& done,
                             double maxSeconds) {
    // The limit is read from the scene's clock, so the time spent closing messages counts towards
    // it as well.
    const double end = scene_->clock().time + maxSeconds;
    Hold(action);
    bool reached = done();
    while (!reached && scene_->clock().time < end) {
        if (ModalPanel::AnyShown(*scene_)) {
            Release(action);
            RunSeconds(0.5);  // it slides in
            // CloseMessages succeeds at once when it knows no control for what is up, so the
            // panels are checked again. If one still stands, the drive gives up with the key
            // already released.
            if (!CloseMessages() || ModalPanel::AnyShown(*scene_)) return done();
            Hold(action);
        }
        scene_->Step(frameTime());
        reached = done();
    }
    Release(action);
    return reached;
}

::testing::AssertionResult ShippedGame::NewGameWithoutTutorial() {
    if (auto started = NewGame(); !started) return started;
    if (!RunUntil([&] { return Shows("SkipTutorial"); }, 10))
        return ::testing::AssertionFailure() << "no welcome to skip";
    if (auto skipped = Click("SkipTutorial"); !skipped) return skipped;
    // CloseMessages returns at once when nothing is up, so the messages that follow the welcome
    // get a second to appear first.
    RunSeconds(1);
    return CloseMessages();
}

::testing::AssertionResult ShippedGame::DriveAlongTheSurfaceTo(int column) {
    PlayerMovement& v = *PlayerMovement::instance;
    const float x = v.mineGrid->TilePosition(0, column).x;
    const auto key = x > v.transform().position().x ? engine::Action::Right : engine::Action::Left;
    // The key is let go as soon as the move into the column begins, not on arrival, when a key
    // still held could start the next move. The target is compared with a small tolerance because
    // it is a float.
    if (!DriveUntil(
            key, [&] { return v.isMove == 1 && std::abs(v.targetPosition.x - x) < 0.01f; }, 30))
        return ::testing::AssertionFailure() << "the vehicle never set off into column " << column;
    if (!RunUntil([&] { return v.isMove == 0; }, 5))
        return ::testing::AssertionFailure() << "the vehicle never stopped in column " << column;
    RunSeconds(1);
    return CloseMessages();  // the station's first-visit message
}

void ShippedGame::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Step(frameTime());
}

void ShippedGame::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame: at 30 frames a second 1.5 s is 45 frames, and 0.01 s is
    // none.
    RunFrames(static_cast<int>(seconds * options_.framesPerSecond + 0.5));
}

// The limit is turned into a number of frames. The last check comes after the last frame, so a
// condition met by that frame still counts, and a limit of 0 checks once without stepping.
bool ShippedGame::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * options_.framesPerSecond + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        scene_->Step(frameTime());
    }
    return done();
}

nlohmann::json ShippedGame::Dump() const {
    // Before Build there is no runner, and the result is an empty object.
    return dump_ ? dump_->Dump() : nlohmann::json::object();
}

}  // namespace testsupport
