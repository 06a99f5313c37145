#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MineFixture.h"
#include "economy/DailyRewardmanage.h"
#include "engine/ScopedCurrent.h"
#include "engine/Triggers.h"
#include "engine/WallClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "vehicle/VehicleRig.h"

namespace {

class NewGridSpawnerTest : public MineFixture {
  protected:
    // Rows that have every tile.
    int BuiltRows() const {
        int n = 0;
        for (const NewGridRow* row : container_->gridRows) {
            if (row && !row->tiles.empty() && row->tiles.back().grid) ++n;
        }
        return n;
    }

    engine::ui::Image& MakeFill(const char* name) {
        auto& image = scene_.CreateObject(name).AddComponent<engine::ui::Image>();
        image.setFillAmount(0);
        return image;
    }

    /// The vehicle with its game camera, limited by the mine as far as it is built.
    PlayerMovement& MakeVehicle() {
        camera_ = &scene_.CreateObject("camera");
        vehicle_ = VehicleRig::Create(scene_, camera_->id()).GetComponent<PlayerMovement>();
        vehicle_->mineGrid = &builtSoFar_;
        return *vehicle_;
    }
    /// The sound manager playing stand-in clips on the null device; the engine
    /// loop has its idle clip, so that its start is on the device's record.
    AudioManager& MakeSound() {
        AudioManager& sound = AudioManager::Create(scene_, [this](std::string_view name) {
            auto [it, added] = clips_.try_emplace(std::string(name));
            if (added) {
                it->second.name = std::string(name);
                it->second.samples.assign(441, 0);
            }
            return &it->second;
        });
        sound.playerEngineSource->clip = sound.moltraxEngineIdle;
        return sound;
    }
    int Played(std::string_view clip, std::string_view source) const {
        int n = 0;
        for (const engine::PlayRecord& r : audio_.played()) {
            n += r.clip == clip && r.source == source ? 1 : 0;
        }
        return n;
    }

    /// The camera goes aside; the vehicle's camera placing puts it back above the vehicle.
    void CameraAside() { camera_->transform().setPosition(kCameraAside); }
    bool CameraAboveVehicle() const {
        const engine::Vec3 c = camera_->transform().position();
        const engine::Vec3 p = vehicle_->transform().position();
        return c.x == p.x && c.y == p.y + 0.256f && c.z == kCameraAside.z;
    }
    static constexpr engine::Vec3 kCameraAside{-100, -100, -10};

    /// The mine's row container as far as its rows are built: the vehicle's
    /// lower limit taken from it tells how many rows stood when it was set.
    class BuiltSoFar : public VehicleGrid {
      public:
        explicit BuiltSoFar(const NewGridSpawnerTest& test) : test_(test) {}
        int GridRows() const override { return test_.BuiltRows(); }
        int GridCollumns() const override { return test_.container_->GridCollumns(); }
        float gridTileDistanceOffset() const override {
            return test_.container_->gridTileDistanceOffset();
        }
        engine::Vec3 TilePosition(int row, int colom) const override {
            return test_.container_->TilePosition(row, colom);
        }
        bool TileAt(int row, int colom, Tile& out) const override {
            return test_.container_->TileAt(row, colom, out);
        }

      private:
        const NewGridSpawnerTest& test_;
    };
    /// The rows standing when the vehicle's lower limit `bottom` was set.
    static int RowsAtBounds(float bottom) {
        return static_cast<int>(std::lround((kOrigin.y - 0.5f - bottom) / kSpacing)) + 2;
    }

    BuiltSoFar builtSoFar_{*this};
    engine::GameObject* camera_ = nullptr;
    PlayerMovement* vehicle_ = nullptr;
    std::map<std::string, engine::AudioClip, std::less<>> clips_;
};

}  // namespace

TEST_F(NewGridSpawnerTest, TwentyFiveRowsAreBuiltTenAtATimeAndTheLastFiveFinish) {
    NewGridSpawner& spawner = MakeSpawner(25, 4);
    auto& progress = MakeFill("gameloader");
    spawner.gameloaderImage = progress.gameObject().id();
    engine::GameObject& panel = scene_.CreateObject("loadingPanel");
    spawner.loadingPanelObject = panel.id();
    PlayerMovement& vehicle = MakeVehicle();
    MakeSound();
    int bounds = 0, rowsAtBounds = -1;
    constexpr float kUnset = 1e9f;
    // Runs the frames up to `time`, counting the settings of the vehicle's limits.
    const auto run = [&](double time) {
        while (scene_.clock().time + 1e-9 < time) {
            vehicle.boundryBottomY = kUnset;
            scene_.Step(std::min(0.01, time - scene_.clock().time));
            if (vehicle.boundryBottomY != kUnset) {
                ++bounds;
                rowsAtBounds = RowsAtBounds(vehicle.boundryBottomY);
            }
        }
    };

    scene_.Step(0);  // Start: rows 0-9
    EXPECT_EQ(container_->gridRows.size(), 25u);
    EXPECT_EQ(BuiltRows(), 10);
    run(0.29);
    EXPECT_EQ(BuiltRows(), 10);
    run(0.31);  // first step at 0.3 s
    EXPECT_EQ(BuiltRows(), 20);
    EXPECT_FALSE(spawner.isGridBuilt());
    EXPECT_TRUE(panel.activeSelf());
    run(0.40);
    EXPECT_EQ(BuiltRows(), 20);
    run(0.42);  // second step, 0.11 s later: 5 left, so it finishes
    EXPECT_EQ(BuiltRows(), 25);
    EXPECT_TRUE(spawner.isGridBuilt());
    EXPECT_EQ(bounds, 1);
    EXPECT_EQ(rowsAtBounds, 20);  // the bounds come before the last rows
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Played("mainSound", "background"), 1);  // the mine's tune takes over
    EXPECT_NEAR(progress.fillAmount(), 0.04f, 1e-6);
    run(2.0);
    EXPECT_EQ(bounds, 1);  // the repetition stopped
    EXPECT_NEAR(progress.fillAmount(), 0.04f, 1e-6);
}

TEST_F(NewGridSpawnerTest, TenRowsFinishAtTheFirstStepWithNoMoreRows) {
    NewGridSpawner& spawner = MakeSpawner(10, 3);
    scene_.Step(0);
    EXPECT_EQ(BuiltRows(), 10);
    RunUntil(0.31);
    EXPECT_TRUE(spawner.isGridBuilt());
    EXPECT_EQ(BuiltRows(), 10);
    EXPECT_EQ(spawner.totalIndex, 30);
}

TEST_F(NewGridSpawnerTest, TilesSitOnTheirCellsWithTheirFlatIndex) {
    NewGridSpawner& spawner = MakeSpawner(12, 5);
    engine::GameObject& bg = scene_.CreateObject("bgTile");
    spawner.bgTile = bg.id();
    spawner.bgMat = std::make_shared<engine::Material>();
    RunUntil(0.5);
    ASSERT_TRUE(spawner.isGridBuilt());

    for (int r = 0; r < 12; ++r) {
        const NewGridRow& row = *container_->gridRows[r];
        EXPECT_EQ(row.gameObject().name(), "Row_" + std::to_string(r));
        EXPECT_EQ(row.transform().parent(), &container_->transform());
        for (int c = 0; c < 5; ++c) {
            const NewGridTile& tile = row.tiles[c];
            EXPECT_EQ(tile.grid, container_);
            EXPECT_EQ(tile.rowIndex, r);
            EXPECT_EQ(tile.colomIndex, c);
            EXPECT_EQ(tile.tileIndex, r * 5 + c);
            EXPECT_EQ(tile.row(), &row);
            const engine::Vec3 p = tile.position();
            EXPECT_NEAR(p.x, kOrigin.x + c * kSpacing, 1e-4);
            EXPECT_NEAR(p.y, kOrigin.y - r * kSpacing, 1e-4);
        }
    }
    EXPECT_EQ(container_->gridRows[11]->tiles[4].tileIndex, 12 * 5 - 1);

    // The vehicle reads the same grid through the container.
    const VehicleGrid& grid = *container_;
    EXPECT_EQ(grid.GridRows(), 12);
    EXPECT_EQ(grid.GridCollumns(), 5);
    EXPECT_FLOAT_EQ(grid.gridTileDistanceOffset(), kSpacing);
    EXPECT_EQ(grid.TilePosition(7, 3), container_->gridRows[7]->tiles[3].position());

    // A tile's trigger zone is its cell of the grid's: where the tile is, one
    // tile across, on the tiles' layer.
    const engine::TriggerCellGrid& zones = *container_->cellZones;
    EXPECT_EQ(zones.columns, 5);
    EXPECT_EQ(zones.rows, 12);
    const engine::Rect box = zones.CellBox(2, 3);
    EXPECT_NEAR(box.x + box.width / 2, kOrigin.x + 2 * kSpacing, 1e-4);
    EXPECT_NEAR(box.y + box.height / 2, kOrigin.y - 3 * kSpacing, 1e-4);
    EXPECT_NEAR(box.width, kSpacing, 1e-4);
    EXPECT_EQ(zones.layer(), 8);

    // The background covers the grid with one texture repeat per tile.
    EXPECT_NEAR(bg.transform().localScale().x, 5 * 1.28f, 1e-4);
    EXPECT_NEAR(bg.transform().localScale().y, 12 * 1.28f, 1e-4);
    EXPECT_NEAR(bg.transform().position().x, 5 * 1.28f * 0.5f - 0.65f, 1e-4);
    EXPECT_NEAR(bg.transform().position().y, -(12 * 1.28f * 0.5f - 0.5f), 1e-4);
    EXPECT_EQ(bg.transform().position().z, 100);
    EXPECT_EQ(spawner.bgMat->mainTextureScale, (engine::Vec2{5, 12}));
}

TEST_F(NewGridSpawnerTest, EveryFifthBuildShowsTheRatePopUp) {
    std::vector<int> shownAt;
    for (int launch = 1; launch <= 10; ++launch) {
        engine::Scene scene;
        MineTileTemplate::Register(scene.prefabs(), {1, 8, 11});
        engine::GameObject& holder = scene.CreateObject("rows");
        holder.AddComponent<NewGridRowContainer>();
        engine::GameObject& popUp = scene.CreateObject("feedAndRatePopUp");
        popUp.SetActive(false);
        auto& spawner = scene.CreateObject("spawner").AddComponent<NewGridSpawner>();
        spawner.GridRows = 10;
        spawner.GridCollumns = 2;
        spawner.gridRowsContainer = holder.id();
        spawner.feedAndRatePopUp = popUp.id();
        scene.Step(0);
        for (int i = 0; i < 25; ++i) scene.Step(0.05);  // built at 0.3 s; counted 1 s later
        ASSERT_TRUE(spawner.isGridBuilt());
        ASSERT_EQ(prefs_.GetInt(PrefKeys::ttlGameLaunch.key), launch - 1);
        for (int i = 0; i < 2; ++i) scene.Step(0.05);
        EXPECT_EQ(prefs_.GetInt(PrefKeys::ttlGameLaunch.key), launch);
        if (popUp.activeSelf()) shownAt.push_back(launch);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{5, 10}));
}

// The set-up pass: staged like the build, then the vehicle goes above the
// middle column, one tile over row 0.
class SetUpPassTest : public NewGridSpawnerTest {
  protected:
    void Build(int rows, int columns) {
        spawner_ = &MakeSpawner(rows, columns);
        data_ = &MakeMineData();
        data_->mineTileNo.assign(static_cast<std::size_t>(rows * columns), 0);
        data_->mineColorIndex.assign(static_cast<std::size_t>(rows * columns), 0);
        if (!vehicle_) {
            MakeVehicle().transform().setPosition({-50, 50, 0});  // clear of every tile
        }
        player_ = &vehicle_->gameObject();
        upper_ = &scene_.CreateObject("upperCollider");
        upper_->transform().setPosition({-7, 9, 4});
        spawner_->playerObj = player_->id();
        spawner_->upperCollider = upper_->id();
        RunUntil(scene_.clock().time + 3.0);
        ASSERT_TRUE(spawner_->isGridBuilt());
    }
    NewGridSpawner* spawner_ = nullptr;
    MineData* data_ = nullptr;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* upper_ = nullptr;
};

TEST_F(SetUpPassTest, TheVehicleStartsAboveTheMiddleColumnRoundedDown) {
    struct Case {
        int columns, startColumn;
    };
    for (const Case c : {Case{5, 2}, Case{7, 3}, Case{2, 1}}) {
        SCOPED_TRACE(c.columns);
        Build(10, c.columns);
        // Frames in which the vehicle was placed on its start, which brings
        // its background scroll back to the beginning.
        int placed = 0;
        spawner_->SetGameData();
        const double end = scene_.clock().time + 0.2;
        while (scene_.clock().time + 1e-9 < end) {
            vehicle_->bgPos = {7, 7};
            scene_.Step(0.01);
            placed += vehicle_->bgPos == engine::Vec2{0, 0} ? 1 : 0;
        }
        EXPECT_EQ(placed, 1);
        const engine::Vec3 p = player_->transform().position();
        EXPECT_NEAR(p.x, kOrigin.x + c.startColumn * kSpacing, 1e-4);
        EXPECT_NEAR(p.y, kOrigin.y + kSpacing, 1e-4);
        EXPECT_NEAR(NewGridSpawner::playerXpos, p.x, 1e-6);
        // The blocker follows the vehicle's column and keeps its own height.
        EXPECT_NEAR(upper_->transform().position().x, p.x, 1e-4);
        EXPECT_NEAR(upper_->transform().position().y, 9, 1e-4);
        EXPECT_EQ(upper_->transform().position().z, 0);
        scene_.Destroy(spawner_->gameObject());
        scene_.Destroy(container_->gameObject());
        scene_.Step(0);
    }
}

TEST_F(SetUpPassTest, TwentyFiveRowsAreSetUpInThreeStepsThenTheGameOpens) {
    Build(25, 3);
    auto& progress = MakeFill("mapLoader");
    spawner_->mapLoaderImage = progress.gameObject().id();
    engine::GameObject& overlay = scene_.CreateObject("loadObjectForGamePlay");
    spawner_->loadObjectForGamePlay = overlay.id();
    data_->mineTileNo[24 * 3 + 2] = Minerals::Gold;
    auto& popUp = scene_.CreateObject("messages").AddComponent<GeneralMessagePopUp>();
    MakeSound();
    engine::FixedWallClock date({2026, 12, 24, 10, 0, 0});
    engine::ScopedCurrent<engine::WallClock> dateInstalled(date);
    auto& daily = scene_.CreateObject("DailyRewardmanage").AddComponent<DailyRewardmanage>();
    engine::GameObject& calendar = scene_.CreateObject("dailyRewardObj");
    calendar.AddComponent<engine::ui::RectTransform>();
    daily.dailyRewardObj = calendar.id();
    std::vector<std::string> calls;
    // The game flag, the camera placed over the vehicle, the engine loop's
    // start and the daily check (a first run grants day 1) are seen by their
    // effects: at each later link and after each frame.
    bool playSeen = false, cameraSeen = false, soundsSeen = false, dailySeen = false;
    const auto seeEffects = [&] {
        if (!dailySeen && daily.rewardDay == 1) {
            dailySeen = true;
            calls.push_back("daily");
        }
        if (!playSeen && GamePlayManage::isPlayGame) {
            playSeen = true;
            calls.push_back("play");
        }
        if (playSeen && !cameraSeen && CameraAboveVehicle()) {
            cameraSeen = true;
            calls.push_back("camera");
        }
        if (!soundsSeen && Played("moltraxEngineIdle", "playerEngineSource") > 0) {
            soundsSeen = true;
            calls.push_back("sounds");
        }
    };
    CameraAside();

    const auto run = [&](double time) {
        while (scene_.clock().time + 1e-9 < time) {
            scene_.Step(std::min(0.01, time - scene_.clock().time));
            seeEffects();
        }
    };

    const double t0 = scene_.clock().time;
    spawner_->SetGameData();
    EXPECT_EQ(container_->totalRow, 24);
    EXPECT_EQ(container_->totalColom, 2);
    EXPECT_NEAR(progress.fillAmount(), 0.12f, 1e-6);
    run(t0 + 0.07);
    EXPECT_EQ(spawner_->rowCount, 0);
    run(t0 + 0.09);  // 0.08 s: rows 0-9
    EXPECT_EQ(spawner_->rowCount, 10);
    run(t0 + 0.19);  // 0.18 s: rows 10-19
    EXPECT_EQ(spawner_->rowCount, 20);
    EXPECT_FALSE(container_->gridRows[24]->tiles[2].isMine);
    EXPECT_TRUE(calls.empty());
    run(t0 + 0.29);  // 0.28 s: 5 left, the vehicle is placed and the rest set up
    EXPECT_EQ(spawner_->rowCount, 25);
    EXPECT_TRUE(container_->gridRows[24]->tiles[2].isMine);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "camera", "sounds"}));
    EXPECT_NEAR(progress.fillAmount(), 0.12f + 3 * 0.0192f, 1e-5);
    EXPECT_TRUE(overlay.activeSelf());
    run(t0 + 0.79);  // the overlay goes 0.5 s after the last step
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(progress.fillAmount(), 0);
    run(t0 + 2.27);  // the daily reward 1.8 s after the placing, the welcome at 2 s
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "camera", "sounds", "daily"}));
    EXPECT_TRUE(popUp.requestedMessages.empty());
    run(t0 + 2.3);
    ASSERT_EQ(popUp.requestedMessages.size(), 1u);
    EXPECT_EQ(popUp.requestedMessages[0].messageTerm, "welcome_m1");
}

TEST_F(SetUpPassTest, TheWelcomeWaitsForAPlayerWhoHasNotSeenIt) {
    Build(10, 2);
    prefs_.SetInt(PrefKeys::GamePopShow.key, 1);
    auto& popUp = scene_.CreateObject("messages").AddComponent<GeneralMessagePopUp>();
    spawner_->SetGameData();
    RunUntil(scene_.clock().time + 3);
    EXPECT_TRUE(popUp.requestedMessages.empty());
}

TEST_F(NewGridSpawnerTest, ASetUpAskedForDuringTheBuildWaitsForTheLastRows) {
    NewGridSpawner& spawner = MakeSpawner(25, 2);
    MineData& data = MakeMineData();
    data.mineTileNo.assign(50, Minerals::Coal);
    data.mineColorIndex.assign(50, 1);
    scene_.Step(0);
    spawner.SetGameData();
    RunUntil(0.42);  // the build finishes at 0.41 s and the set-up starts then
    ASSERT_TRUE(spawner.isGridBuilt());
    EXPECT_EQ(spawner.rowCount, 0);
    EXPECT_FALSE(container_->gridRows[0]->tiles[0].isMine);
    RunUntil(0.41 + 0.08 + 0.2 + 0.02);
    EXPECT_EQ(spawner.rowCount, 25);
    EXPECT_TRUE(container_->gridRows[24]->tiles[1].isMine);
}
