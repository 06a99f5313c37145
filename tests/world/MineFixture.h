#pragma once
// A small mine scene for the world tests: a grid builder with its row
// container and tile template, the mine lists' owner, the money counters,
// the save (writing into a directory of the test's own), a fresh in-memory
// preference store, input and the null sound device, all unwired from the
// rest of the game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "account/PlayerLoginData.h"
#include "economy/InventoryManage.h"
#include "economy/MoneyManage.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "frontend/GamePlayManage.h"
#include "hud/GuiManage.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "scene/GameStatics.h"
#include "support/TestSave.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/NewGridTile.h"

class MineFixture : public ::testing::Test {
  protected:
    static constexpr float kSpacing = 1.28f;
    static constexpr engine::Vec3 kOrigin{2, 3, 0};  // centre of cell (0, 0)
    static constexpr MineTileTemplate::Settings kTiles{kSpacing, 8, 11};

    MineFixture() : installed_(prefs_) {
        GameStatics::Reset();
        MineTileTemplate::Register(scene_.prefabs(), kTiles);
    }
    ~MineFixture() override {
        if (madeSave_)
            madeSave_->FinishSaving();  // the writer thread done before its directory goes
        GameStatics::Reset();
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
    }

    /// The grid builder of a rows x columns mine; it builds on the first frame.
    NewGridSpawner& MakeSpawner(int rows, int columns) {
        engine::GameObject& first = scene_.CreateObject("firstTile");
        first.transform().setPosition(kOrigin);
        engine::GameObject& holder = scene_.CreateObject("gridRowsContainer");
        holder.transform().setPosition(kOrigin);
        container_ = &holder.AddComponent<NewGridRowContainer>();
        MineTileTemplate::AddGridPictures(*container_, kTiles, MineTileTemplate::StandardArt());
        auto& spawner = scene_.CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>();
        spawner.GridRows = rows;
        spawner.GridCollumns = columns;
        spawner.gridTileDistanceOffset = kSpacing;
        spawner.firstTile = first.id();
        spawner.gridRowsContainer = holder.id();
        return spawner;
    }

    MineData& MakeMineData() {
        auto& data = scene_.CreateObject("MineData").AddComponent<MineData>();
        data.classification = TileClassification::Standard();
        return data;
    }

    GuiManage& MakeGui() { return scene_.CreateObject("GuiManage").AddComponent<GuiManage>(); }

    /// The save, writing "PlayerInfo.dat" into a fresh directory of this test.
    SaveAndLoadData& MakeSave() {
        auto& save = testsupport::AddTestSave(scene_, "mine-save", saveDir_);
        madeSave_ = &save;
        return save;
    }

    /// Runs frames of 1/100 s until the scene's clock reaches `time`.
    void RunUntil(double time) {
        while (scene_.clock().time + 1e-9 < time) {
            scene_.Step(std::min(0.01, time - scene_.clock().time));
        }
    }

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> installed_;
    engine::AudioSystem audio_;
    engine::ScopedCurrent<engine::AudioSystem> useAudio_{audio_};
    engine::Input input_;
    engine::ScopedCurrent<engine::Input> useInput_{input_};
    engine::Scene scene_{7};
    NewGridRowContainer* container_ = nullptr;
    std::filesystem::path saveDir_;
    SaveAndLoadData* madeSave_ = nullptr;
};
