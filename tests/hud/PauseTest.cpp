// The pause menu: pausing stops game time, saving resumes it and saves behind
// the overlay, quitting leaves for the menu with the balance zeroed and
// nothing of the mine left running.

#include <unistd.h>

#include <filesystem>

#include "HudFixture.h"
#include "economy/MoneyManage.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "support/TestSave.h"
#include "world/MineData.h"

namespace {

class PauseTest : public HudTest {
  protected:
    PauseTest() {
        menu = &scene_->CreateObject("mainPanelObj");
        menu->SetActive(false);
        gui->mainPanelObj = menu->id();
    }
    ~PauseTest() override {
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
    }

    /// A save of a one-tile game, writing "PlayerInfo.dat" into a fresh
    /// directory of this test.
    SaveAndLoadData& MakeSave() {
        return testsupport::AddOneTileTestSave(*scene_, "hud-save", saveDir_);
    }

    float TimeScale() const { return scene_->clock().timeScale; }

    engine::GameObject* menu = nullptr;
    std::filesystem::path saveDir_;
};

TEST_F(PauseTest, PauseStopsGameTimeUntilResumed) {
    int calls = 0;
    gui->Invoke("probe", 0.5f, [&] { ++calls; });
    ASSERT_TRUE(Click("PauseClick"));
    EXPECT_TRUE(Active(gui->pausePopUp));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(Click("PauseClick"));  // the menu lies over the playing screen
    RunFor(2);
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(Click("ResumeClick"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Active(gui->pausePopUp));
    RunFor(0.51);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Played("clickSource"), (std::vector<std::string>{"menuClick", "menuClick"}));
}

TEST_F(PauseTest, SavingResumesTheGameAndSavesBehindTheOverlay) {
    SaveAndLoadData& save = MakeSave();
    ASSERT_TRUE(Click("PauseClick"));
    ASSERT_TRUE(Click("SaveVisitClick"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Active(gui->pausePopUp));
    EXPECT_TRUE(Active(gui->savingLoadObj));
    RunFor(0.19);
    save.FinishSaving();
    EXPECT_FALSE(std::filesystem::exists(save.saveFile));
    RunFor(0.02);
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
    RunFor(1.5);
    EXPECT_TRUE(Active(gui->savingLoadObj));
    RunFor(0.05);
    EXPECT_FALSE(Active(gui->savingLoadObj));
}

TEST_F(PauseTest, QuittingLeavesForTheMenuWithoutSavingAndStopsTheMine) {
    const SaveAndLoadData& save = MakeSave();
    gui->AddMoney(5000);
    GamePlayManage::isPlayGame = true;
    // A completed mission's banner is on its way in.
    auto& missions = scene_->CreateObject("MissionManage").AddComponent<MissionManage>();
    engine::GameObject& banner = scene_->CreateObject("missionPopup");
    banner.AddComponent<engine::ui::RectTransform>();
    missions.missionPopup = banner.id();
    Missions dive;
    dive.missionIndex = Missions::deepPlayer;
    dive.total = 200;
    missions.missionObj = {dive};

    pd->deepMeter = 200;
    pd->overHitingMeter = 150;
    pd->OverHeating();  // overheating at 200 m
    pd->CargoStore(8);  // uranium: radiation
    gui->TeleportPlayerOverheatLimitShow(100);
    gui->LowFuelMessageAnim();
    missions.UpdateMission(13, 200);
    RunFor(1.1);
    ASSERT_TRUE(MissionManage::isMissionShow);

    ASSERT_TRUE(Click("PauseClick"));
    gui->QuitClick();  // the question's Don't save (the shipped game asks first)
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 5000);  // kept for the next load
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(Active(gui->pausePopUp));
    EXPECT_FALSE(MissionManage::isMissionShow);
    EXPECT_FALSE(missions.IsInvoking("MissionRemove"));

    EXPECT_EQ(pd->deepMeter, 0);
    EXPECT_EQ(Shown(gui->MeterTxt), "0 M");
    EXPECT_EQ(pd->isOverHeat, 0);
    EXPECT_FALSE(pd->isActiveRadiation);
    EXPECT_TRUE(LitLayers().empty());
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Alpha(gui->fuelLowMessage), 0);
    EXPECT_FLOAT_EQ(Alpha(gui->overHittingMessage), 0);
    EXPECT_FALSE(Active(gui->lowHealthWarningImage));
    EXPECT_FALSE(Active(gui->warningImage));
    EXPECT_FALSE(AudioManager::instance->playerEngineSource->isPlaying());
    EXPECT_FALSE(std::filesystem::exists(save.saveFile));
}

TEST_F(PauseTest, APlayerWhoSavedAndQuitComesBackToTheSameTrip) {
    scene_->CreateObject("mine").AddComponent<MineData>();
    SaveAndLoadData& save = MakeSave();
    gui->AddMoney(1800);
    pd->fuelCapacity = 100;
    pd->totalHealth = 70;
    ASSERT_TRUE(Click("PauseClick"));
    ASSERT_TRUE(Click("SaveVisitClick"));
    RunFor(2);
    ASSERT_TRUE(Click("PauseClick"));
    gui->QuitClick();
    EXPECT_EQ(MoneyManage::totalMoney(), 0);

    // Load game from the menu.
    pd->fuelCapacity = pd->totalHealth = 0;
    save.LoadData();
    EXPECT_EQ(save.lastLoadProblem, SaveAndLoadData::LoadProblem::None);
    EXPECT_EQ(MoneyManage::totalMoney(), 1800);  // not added to what was there
    EXPECT_EQ(Shown(gui->ttlMoneyTxt), "$ 1800");
    EXPECT_FLOAT_EQ(Fill(gui->healthMeter), 0.7f);
    RunFor(0.31);
    EXPECT_FLOAT_EQ(Angle(gui->fuelMeterObj), 150.f - 100.f / 240.f * 150.f);
    ASSERT_TRUE(Click("PauseClick"));  // the pause menu works again
    EXPECT_EQ(TimeScale(), 0);
}

}  // namespace
