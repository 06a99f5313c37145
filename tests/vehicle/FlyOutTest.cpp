// The two ends of a trip: the fly-out that finishes the game on the main
// menu, and the game over with its recovery at the spawn point. The vehicle
// test scene gets the grid builder's spawn point and overlays, the in-game
// screen and the menu.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "frontend/GamePlayManage.h"
#include "frontend/MenuScreen.h"
#include "frontend/SelectGame.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "world/NewGridSpawner.h"

namespace {

class FlyOutTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The menu asks the data directory whether a saved game is there.
        std::filesystem::remove_all(dataDir_);
        engine::storage::SetDataDirectory(dataDir_);
        GamePlayManage::isPlayGame = true;
        engine::Scene& s = *scene_;

        AddGridBuilder();
        menu_ = BuildMenuScreen(s, OutsideLinks{});
        prefs_.SetInt(PrefKeys::FirstTimeGame.key, 1);  // a game has been started...
        menu_.selectGame->SetButtons();                 // ...so the menu offers Load game
        menu_.mainPanelObj->SetActive(false);           // the game is being played
        gui_ = &s.CreateObject("GuiManage").AddComponent<GuiManage>();
        gui_->mainPanelObj = menu_.mainPanelObj->id();
        Step();
    }
    bool Shown(engine::ObjectId NewGridSpawner::*overlay) const {
        return scene_->Find(NewGridSpawner::instance->*overlay)->activeSelf();
    }
    /// Runs until the scene's clock reads `t` seconds after `start`.
    void RunTo(double start, double t) {
        while (Now() + 1e-9 < start + t) Step();
    }
    /// The menu as the player finds it: which game buttons it offers.
    std::string MenuOffers() const {
        const SelectGame& m = *menu_.selectGame;
        auto usable = [&](engine::ObjectId id) {
            const engine::GameObject* g = scene_->Find(id);
            return g->activeInHierarchy() && g->GetComponent<engine::ui::Button>()->interactable;
        };
        std::string out;
        if (usable(m.newGameObj) || usable(m.firstNewGameObj)) out += "new";
        if (usable(m.loadGameObj) || usable(m.firstLoadGameObj)) out += "+load";
        return menu_.mainPanelObj->activeInHierarchy() ? out : "no menu";
    }

    void TearDown() override {
        VehicleTest::TearDown();
        std::filesystem::remove_all(dataDir_);
    }

    MenuScreen menu_;
    GuiManage* gui_ = nullptr;
    const std::filesystem::path dataDir_ =
        std::filesystem::path(::testing::TempDir()) / ("flyout-data-" + std::to_string(::getpid()));
};

TEST_F(FlyOutTest, EachStepAtItsTimeEndingOnAMenuThatCannotLoadTheGame) {
    DrillAll();
    EnterRowZero();
    pm->DownClick(true);  // held as the fly-out is pressed: no move follows
    const double t0 = Now();
    pm->FlyOutPlayer();
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForMessageGame));
    EXPECT_EQ(Position(), mine_->SpawnPoint());
    pm->DownClick(true);  // the direction buttons do nothing now
    pm->RightClick(true);

    RunTo(t0, 2.49);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForMessageGame));
    EXPECT_EQ(Position(), mine_->SpawnPoint());
    RunTo(t0, 2.51);
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForMessageGame));
    const engine::Vec3 camera0 = camera->transform().position();

    RunTo(t0, 3.49);  // the flight waits a second
    EXPECT_EQ(Position(), mine_->SpawnPoint());
    RunTo(t0, 5.5);  // halfway up, straight up
    const float y0 = mine_->SpawnPoint().y;
    EXPECT_NEAR(Position().y, y0 + (PlayerMovement::kFlyOutHeight - y0) / 2, 0.05f);
    EXPECT_EQ(Position().x, mine_->SpawnPoint().x);
    RunTo(t0, 7.51);
    EXPECT_FLOAT_EQ(Position().y, PlayerMovement::kFlyOutHeight);
    EXPECT_EQ(camera->transform().position(), camera0);  // the camera does not follow

    EXPECT_EQ(MenuOffers(), "no menu");
    RunTo(t0, 7.99);
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForMenuPanel));
    RunTo(t0, 8.01);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForMenuPanel));
    RunTo(t0, 8.99);
    EXPECT_EQ(MenuOffers(), "no menu");
    RunTo(t0, 9.01);
    EXPECT_EQ(MenuOffers(), "new");
    EXPECT_EQ(prefs_.GetInt(PrefKeys::FirstTimeGame.key), 0);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForMenuPanel));  // the credits still cover it
    RunTo(t0, 10.01);
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForMenuPanel));
    EXPECT_EQ(MenuOffers(), "new");
    EXPECT_EQ(pm->isMove, 0);
}

TEST_F(FlyOutTest, NoGameOverDuringTheFlyOut) {
    DrillAll();
    EnterRowZero();
    pd->MeterShow(99);  // deep below the cooler's limit: the hull overheats
    pd->totalHealth = 0.5f;
    const double t0 = Now();
    pm->FlyOutPlayer();
    pd->DecreaseHealth(1);  // and one last knock breaks it
    // No recovery places the vehicle on its start: before the flight the
    // camera stays aside, and it stays where the flight put it.
    EXPECT_EQ(StepCountingPlacings(static_cast<int>(2.49 / kFrame)), 0);
    RunTo(t0, 2.51);
    const engine::Vec3 flightCamera = camera->transform().position();
    RunTo(t0, 11);
    EXPECT_EQ(camera->transform().position(), flightCamera);
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForGamePlay));
    EXPECT_EQ(MenuOffers(), "new");
}

TEST_F(FlyOutTest, GameOverFreezesRecoversAtTheSpawnPointAndLiftsTheOverlayAfterThreeSeconds) {
    SaveAndLoadData& save = MakeSave();
    std::vector<std::string> steps;
    const auto placed = [&] {
        save.FinishSaving();
        steps.push_back(std::filesystem::exists(save.saveFile) ? "saved, spawn" : "spawn");
    };
    DrillAll();
    EnterRowZero();
    pd->CargoStore(1);
    const double t0 = Now();
    pm->GameOver();
    EXPECT_EQ(pm->isMove, 2);
    pm->DownClick(true);
    StepCountingPlacings(static_cast<int>((t0 + 0.99 - Now()) / kFrame), placed);
    EXPECT_EQ(pm->currentRow, 0);  // frozen: no move starts
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForGamePlay));
    pm->DownClick(false);
    StepCountingPlacings(static_cast<int>((t0 + 1.01 - Now()) / kFrame) + 1, placed);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForGamePlay));
    EXPECT_EQ(steps, (std::vector<std::string>{"saved, spawn"}));
    EXPECT_EQ(Position(), mine_->SpawnPoint());
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_EQ(pd->totalItemStore, 0);
    EXPECT_EQ(pd->deepMeter, 0);
    RunTo(t0, 2.99);
    EXPECT_TRUE(Shown(&NewGridSpawner::loadObjectForGamePlay));
    RunTo(t0, 3.01);
    EXPECT_FALSE(Shown(&NewGridSpawner::loadObjectForGamePlay));
    EXPECT_TRUE(GamePlayManage::isPlayGame);  // play goes on
}

}  // namespace
