#pragma once
// A fresh scene for each vehicle test: a 10 x 5 test mine, the vehicle on the
// surface above the middle column with a new game's gauges, the mission list
// and the message pop-up, an in-memory preference store and a fake clock.
// The sound manager plays stand-in clips on the null device, whose record
// the tests read; the game counts as being played.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestMine.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "missions/MissionManage.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/SpecialPower.h"
#include "scene/GameStatics.h"
#include "support/TestSave.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"
#include "world/NewGridSpawner.h"

class VehicleTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 240;
    static constexpr int kRows = 10, kCols = 5;

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    engine::Input input_;
    engine::ScopedCurrent<engine::Input> useInput_{input_};
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<testmine::Mine> mine_;
    PlayerMovement* pm = nullptr;
    PlayerData* pd = nullptr;
    MissionManage* missions = nullptr;
    GeneralMessagePopUp* popup = nullptr;
    engine::GameObject* camera = nullptr;
    engine::AudioSystem audio_;
    engine::ScopedCurrent<engine::AudioSystem> useAudio_{audio_};
    std::map<std::string, engine::AudioClip, std::less<>> clips_;

    void SetUp() override {
        GameStatics::Reset();
        GamePlayManage::isPlayGame = true;

        scene_ = std::make_unique<engine::Scene>();
        engine::Scene& s = *scene_;
        // The sound manager with a short stand-in for every clip.
        AudioManager::Create(s, [this](std::string_view name) {
            auto [it, added] = clips_.try_emplace(std::string(name));
            if (added) {
                it->second.name = std::string(name);
                it->second.samples.assign(441, 0);
            }
            return &it->second;
        });
        missions = &s.CreateObject("missions").AddComponent<MissionManage>();
        popup = &s.CreateObject("popups").AddComponent<GeneralMessagePopUp>();
        camera = &s.CreateObject("camera");
        mine_ = std::make_unique<testmine::Mine>(s, kRows, kCols);
        engine::GameObject& player = VehicleRig::Create(s, camera->id());
        pm = player.GetComponent<PlayerMovement>();
        pd = player.GetComponent<PlayerData>();
        pm->mineGrid = mine_.get();
        player.transform().setPosition(mine_->SpawnPoint());
        camera->transform().setPosition({0, 0, -10});

        Step();  // Awake and Start
        pm->BoundrySet();
        pm->playerPosSet();
        pd->NewGameData();
        Step();  // the zones find where they are
    }

    void TearDown() override {
        scene_.reset();
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
        mine_.reset();
        GameStatics::Reset();
    }

    /// The grid builder's share of a recovery and a fly-out, with no mine to
    /// build: the vehicle's spawn point (where it starts here) and the three
    /// overlays, hidden.
    NewGridSpawner& AddGridBuilder() {
        auto& grid = scene_->CreateObject("GridManager").AddComponent<NewGridSpawner>();
        grid.setEnabled(false);  // it builds nothing
        for (auto* overlay : {&grid.loadObjectForGamePlay, &grid.loadObjectForMessageGame,
                              &grid.loadObjectForMenuPanel}) {
            engine::GameObject& g = scene_->CreateObject("overlay");
            g.SetActive(false);
            *overlay = g.id();
        }
        grid.playerObj = pm->gameObject().id();
        NewGridSpawner::playerXpos = mine_->SpawnPoint().x;
        NewGridSpawner::playerYpos = mine_->SpawnPoint().y;
        return grid;
    }

    /// The save of a one-tile game in progress, writing "PlayerInfo.dat" into
    /// a fresh directory of this test.
    SaveAndLoadData& MakeSave() {
        return testsupport::AddOneTileTestSave(*scene_, "vehicle-save", saveDir_);
    }
    std::filesystem::path saveDir_;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Step(kFrame);
    }
    double Now() const { return scene_->clock().time; }
    engine::Vec3 Position() const { return pm->transform().position(); }

    /// Steps `frames` frames of a vehicle standing still and counts its
    /// placings on the start (playerPosSet brings the camera back above it):
    /// the camera is moved aside before each frame, so a placing shows as the
    /// camera above the vehicle after it. `placed` runs at each placing.
    int StepCountingPlacings(int frames, const std::function<void()>& placed = {}) {
        int placings = 0;
        for (int i = 0; i < frames; ++i) {
            camera->transform().setPosition(kCameraAside);
            Step();
            const engine::Vec3 c = camera->transform().position(), p = Position();
            if (c.x == p.x && c.y == p.y + 0.256f && c.z == kCameraAside.z) {
                ++placings;
                if (placed) placed();
            }
        }
        return placings;
    }
    static constexpr engine::Vec3 kCameraAside{-100, -100, -10};

    /// Runs frames until `done` holds (at most `limit` frames); false if it never did.
    bool StepUntil(const std::function<bool()>& done, int limit = 2400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// Every tile of the mine drilled out: the vehicle drives through tunnels.
    void DrillAll() {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) mine_->tile(r, c).colorIndex = 2;
    }

    /// Drives down from the surface onto row 0 and waits there.
    void EnterRowZero() {
        pm->DownClick(true);
        Step();
        pm->DownClick(false);
        ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
        ASSERT_EQ(pm->currentRow, 0);
    }

    /// The clips played on the sound manager's `source`, in order.
    std::vector<std::string> Sounds(const std::string& source = "playerSource") const {
        std::vector<std::string> out;
        for (const engine::PlayRecord& r : audio_.played())
            if (r.source == source) out.push_back(r.clip);
        return out;
    }
    int Count(const std::string& clip) const {
        const std::vector<std::string> s = Sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), clip));
    }
    int MessagesWith(const std::string& term) const {
        return static_cast<int>(std::count_if(
            popup->requestedMessages.begin(), popup->requestedMessages.end(),
            [&](const GeneralMessagePopUp::Request& r) { return r.messageTerm == term; }));
    }
};
