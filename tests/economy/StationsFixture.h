#pragma once
// The in-game screen of the HUD tests with the surface stations built on it
// for a 30-column mine of the game's catalogue: the five station zones at
// their columns, the visit buttons, the selling panel and the upgrade shop.
// A stand-in for the vehicle's front zone (layer 10) drives along the
// surface; a save writes "PlayerInfo.dat" into a directory of the test.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../hud/HudFixture.h"
#include "economy/SellManager.h"
#include "economy/StationsScreen.h"
#include "engine/Triggers.h"
#include "engine/ui/Selectable.h"
#include "frontend/PanelManager.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/playerTravelPosition.h"
#include "support/TestSave.h"
#include "world/MineConfig.h"
#include "world/MineData.h"

class StationsTest : public HudTest {
  protected:
    StationsTest() {
        std::string error;
        auto loaded = MineConfig::Load(MOLTRAX_ASSET_DIR "/config/mine.json", &error);
        EXPECT_TRUE(loaded.has_value()) << error;
        mine = std::move(*loaded);
        mine.GridCollumns = 30;
        mine.Apply(scene_->CreateObject("MineData").AddComponent<MineData>());
        stations = BuildStations(*scene_, hud, mine);

        front = &scene_->CreateObject("playerCollider");
        front->layer = MachineTrigger::kVehicleLayer;
        front->AddComponent<engine::TriggerZone>().size = {0.5f, 0.5f};
        DriveTo(0);
        Step();
    }
    ~StationsTest() override {
        scene_.reset();
        GameStatics::Reset();
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
    }

    /// The front zone to the surface row above `column`; one frame passes.
    void DriveTo(int column, engine::GameObject* zone = nullptr) {
        const float d = mine.gridTileDistanceOffset;
        (zone ? zone : front)->transform().setPosition({static_cast<float>(column) * d, d, 0});
        Step();
    }
    /// The column of the station of kind `kind` (1 mission board .. 5 resource shop).
    int ColumnOf(int kind) const {
        const int offsets[] = {-9, -5, 4, 8, 12};
        return mine.GridCollumns / 2 + offsets[kind - 1];
    }

    PanelManager& Panels() const { return *stations.playerPanel->GetComponent<PanelManager>(); }
    bool Interactable(engine::ObjectId id) const {
        return Object(id).GetComponent<engine::ui::Selectable>()->interactable;
    }

    /// A save of a one-tile game writing into a fresh directory of this test.
    SaveAndLoadData& MakeSave() {
        return testsupport::AddOneTileTestSave(*scene_, "stations-save", saveDir_);
    }

    MineConfig mine;
    StationsScreen stations;
    engine::GameObject* front = nullptr;
    std::filesystem::path saveDir_;
};
