#pragma once
// A real mine of 10 x 5 tiles with the real vehicle driving through it on the
// fake clock: the grid builder and its set-up pass, the mine lists, the save
// (writing into a directory of the test's own), a mission list counting every
// code, the message pop-up, the money, the effect pool and the surface strip.
// Cell (r, c) is centred at (c, -r); the vehicle waits above column 2.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "economy/GemManage.h"
#include "economy/MoneyManage.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Triggers.h"
#include "engine/input/Input.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "scene/GameStatics.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"
#include "world/LastLayerTile.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/NewGridTile.h"
#include "world/Spawner.h"
#include "world/TileEffect.h"

class TileDrillTest : public ::testing::Test {
  protected:
    static constexpr int kRows = 10, kCols = 5;
    static constexpr int kStartColumn = kCols / 2;
    static constexpr double kFrame = 1.0 / 240;

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    engine::Input input_;
    engine::ScopedCurrent<engine::Input> useInput_{input_};
    engine::Scene scene_{3};
    std::filesystem::path saveDir_;

    NewGridSpawner* grid = nullptr;
    NewGridRowContainer* rows = nullptr;
    MineData* data = nullptr;
    SaveAndLoadData* save = nullptr;
    MissionManage* missions = nullptr;
    GeneralMessagePopUp* popup = nullptr;
    Spawner* pool = nullptr;
    LastLayerTile* strip = nullptr;
    PlayerMovement* pm = nullptr;
    PlayerData* pd = nullptr;
    int drillEvents = 0;

    TileDrillTest() {
        GameStatics::Reset();
        MineTileTemplate::Register(scene_.prefabs(), {1, 8, 11});

        pool = &scene_.CreateObject("Spawner").AddComponent<Spawner>();
        for (std::string_view kind : TileEffect::kKinds) {
            pool->caches.push_back({std::string(kind), 3, {}, 0});
        }
        missions = &scene_.CreateObject("missions").AddComponent<MissionManage>();
        for (int kind = 0; kind < 36; ++kind) {  // one open mission per code
            Missions m;
            m.missionIndex = static_cast<Missions::missionType>(kind);
            m.total = 1 << 30;
            missions->missionObj.push_back(m);
        }
        popup = &scene_.CreateObject("popups").AddComponent<GeneralMessagePopUp>();
        scene_.CreateObject("GuiManage").AddComponent<GuiManage>();
        scene_.CreateObject("GemManage").AddComponent<GemManage>();

        data = &scene_.CreateObject("MineData").AddComponent<MineData>();
        data->classification = TileClassification::Standard();
        data->mineTileNo.assign(kRows * kCols, 0);
        data->mineColorIndex.assign(kRows * kCols, 0);
        MakeSave();
        for (int i = 0; i < kRows * kCols; ++i) {  // a save keeps its pairs in tile order
            save->gridIndex.Set(i, 0);
            save->gridColor.Set(i, 0);
        }

        engine::GameObject& first = scene_.CreateObject("firstTile");
        engine::GameObject& holder = scene_.CreateObject("gridRowsContainer");
        rows = &holder.AddComponent<NewGridRowContainer>();
        MineTileTemplate::AddGridPictures(*rows, {1, 8, 11}, MineTileTemplate::StandardArt());
        grid = &scene_.CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>();
        grid->GridRows = kRows;
        grid->GridCollumns = kCols;
        grid->gridTileDistanceOffset = 1;
        grid->firstTile = first.id();
        grid->gridRowsContainer = holder.id();

        engine::GameObject& top = scene_.CreateObject("surfaceStrip");
        top.transform().setPosition({(kCols - 1) / 2.f, 1, 0});
        auto& zone = top.AddComponent<engine::TriggerZone>();
        zone.size = {kCols, 1};
        zone.resting = true;
        strip = &top.AddComponent<LastLayerTile>();
        strip->defaultSetTime = {0.5f, 0.8f};

        engine::GameObject& camera = scene_.CreateObject("camera");
        engine::GameObject& player = VehicleRig::Create(scene_, camera.id());
        pm = player.GetComponent<PlayerMovement>();
        pd = player.GetComponent<PlayerData>();
        pm->mineGrid = rows;
        player.transform().setPosition({kStartColumn, 1, 0});  // on the surface from the start
        grid->playerObj = player.id();
        ActionEvents::SubscribeOnPlayerDrill([this] { ++drillEvents; });

        RunFor(0.5);  // the grid is built
    }

    ~TileDrillTest() override {
        if (save) save->FinishSaving();  // the writer thread done before its directory goes
        std::filesystem::remove_all(saveDir_);
        GameStatics::Reset();
    }

    void MakeSave() {
        saveDir_ = std::filesystem::path(::testing::TempDir()) /
                   ("tile-drill-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
        save = &scene_.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
        save->saveFile = saveDir_ / "PlayerInfo.dat";
    }

    /// Content and colour of a cell in the mine lists and the saved dictionaries.
    void Put(int row, int colom, int content, int colour) {
        const int i = row * kCols + colom;
        data->mineTileNo[static_cast<std::size_t>(i)] = content;
        data->mineColorIndex[static_cast<std::size_t>(i)] = colour;
        save->gridIndex.Set(i, content);
        save->gridColor.Set(i, colour);
    }

    /// The set-up pass of a game start: every tile from the lists, the vehicle
    /// on the surface with full gauges.
    void StartGame() {
        prefs_.SetInt("GamePopShow", 2);  // a player past the welcome: only the hints speak
        grid->SetGameData();
        RunFor(0.3);
        GamePlayManage::isPlayGame = true;
        pd->NewGameData();
        Step(2);  // the zones find where they are
    }

    NewGridTile& Tile(int row, int colom) { return *rows->TileAt(row, colom); }
    int Recorded(int row, int colom) const {
        return data->mineTileNo[static_cast<std::size_t>(row * kCols + colom)];
    }
    int RecordedColour(int row, int colom) const {
        return data->mineColorIndex[static_cast<std::size_t>(row * kCols + colom)];
    }
    int MessagesWith(std::string_view term) const {
        int n = 0;
        for (const GeneralMessagePopUp::Request& r : popup->requestedMessages) {
            n += r.messageTerm == term ? 1 : 0;
        }
        return n;
    }
    /// Progress counted for mission code `code`.
    int Counted(int code) const {
        return missions->missionObj[static_cast<std::size_t>(code - 1)].collect;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_.Step(kFrame);
    }
    void RunFor(double seconds) {
        const double end = scene_.clock().time + seconds;
        while (scene_.clock().time + 1e-9 < end) scene_.Step(kFrame);
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 2400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// One move in `direction` (1 down, 2 right, 3 left, 4 up), waited out.
    void Drive(int direction) {
        const auto click = [&](bool pressed) {
            switch (direction) {
                case 1:
                    pm->DownClick(pressed);
                    break;
                case 2:
                    pm->RightClick(pressed);
                    break;
                case 3:
                    pm->LeftClick(pressed);
                    break;
                default:
                    pm->UpClick(pressed);
                    break;
            }
        };
        click(true);
        Step();
        click(false);
        ASSERT_EQ(pm->isMove, 1) << "the move in direction " << direction << " did not start";
        ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    }
};
