#include "scene/GameScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "economy/MoneyManage.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "missions/LeaderboardManage.h"
#include "frontend/SelectGame.h"
#include "hud/GeneralMessagePopUp.h"
#include "persistence/PlayerInfoFile.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"

namespace fs = std::filesystem;

namespace {

// The whole game's scene on the real configuration, played through the menu
// the way a player does, on the fake clock.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() : installedPrefs_(prefs_), installedTexts_(texts_) {
        fs::remove_all(dir_);
        engine::storage::SetDataDirectory(dir_);
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(fs::path(MOLTRAX_ASSET_DIR) / "i18n", &error)) << error;
        auto assets = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error);
        EXPECT_TRUE(assets) << error;
        GameScene::Build(scene_, *assets);
        ui_.SetScreen({1280, 720});
    }
    ~GameSceneTest() override {
        GameScene::ResetStatics();
        fs::remove_all(dir_);
    }

    void RunFor(double seconds) {
        const double end = scene_.clock().time + seconds;
        while (scene_.clock().time < end) scene_.Step(1.0 / 30);
    }
    // A press and release at the centre of the control, as a player's click.
    void Click(const char* handler) {
        std::string why;
        const auto at = ui_.LocateControl(handler, why);
        ASSERT_TRUE(at) << handler << ": " << why;
        ui_.PointerDown(0, *at);
        ui_.PointerUp(0, *at);
    }

    fs::path dir_ = fs::path(::testing::TempDir()) / ("scene-" + std::to_string(::getpid()));
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs_;
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_;
    engine::LocalGameServices services_{dir_ / "game-services.json"};
    engine::ScopedCurrent<engine::GameServices> installedServices_{services_};
    engine::Scene scene_{3};
    engine::ui::UiSystem ui_{scene_};
};

}  // namespace

TEST_F(GameSceneTest, ANewGameFromTheMenuPutsTheVehicleOnTheSurfaceAndDrills) {
    RunFor(7);  // the mine is built behind the loading screen
    ASSERT_TRUE(NewGridSpawner::instance->isGridBuilt());
    EXPECT_FALSE(GamePlayManage::isPlayGame);

    Click("NewGameClick");
    RunFor(8);
    ASSERT_TRUE(GamePlayManage::isPlayGame);
    std::string why;
    EXPECT_FALSE(ui_.LocateControl("NewGameClick", why)) << "the menu is gone in the game";
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_TRUE(fs::exists(dir_ / "PlayerInfo.dat"));
    // The starting money reached the richest-players board.
    EXPECT_EQ(services_.BestScore(LeaderboardManage::instance->leaderboardIdToUse), 200);
    const engine::Vec3 start = PlayerMovement::instance->transform().position();
    EXPECT_FLOAT_EQ(start.x, NewGridSpawner::playerXpos);
    EXPECT_FLOAT_EQ(start.y, NewGridSpawner::playerYpos);
    EXPECT_EQ(PlayerData::instance->deepMeter, 0);

    // Down into the mine: three tiles drilled at the first engine speed.
    const float fuel = PlayerData::instance->fuelCapacity;
    PlayerMovement::instance->DownClick(true);
    RunFor(3.2);
    PlayerMovement::instance->DownClick(false);
    RunFor(1.5);
    EXPECT_EQ(PlayerMovement::instance->curentColom, 50);
    EXPECT_GE(PlayerMovement::instance->currentRow, 2);
    EXPECT_EQ(PlayerData::instance->deepMeter, PlayerMovement::instance->currentRow * 5 + 5);
    EXPECT_LT(PlayerData::instance->fuelCapacity, fuel);
}

TEST_F(GameSceneTest, AnUnreadableSaveIsKeptAndTheMenuComesBackOfferingANewGame) {
    RunFor(7);
    { std::ofstream(dir_ / "PlayerInfo.dat") << "not a saved game"; }
    prefs_.SetInt("Startgame", 1);
    SelectGame::instance->SetButtons();  // a player who has played before
    Click("LoadGameClick");
    RunFor(3);
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    EXPECT_EQ(GeneralMessagePopUp::instance->text2, engine::localization().Get("save_unreadable"));
    EXPECT_TRUE(fs::exists(dir_ / "PlayerInfo.dat.bad-1"));
    // The player reads why and closes the message: back on the menu, with a
    // new game on offer.
    Click("GeneralPopUpBack");
    RunFor(1);
    std::string why;
    EXPECT_TRUE(ui_.LocateControl("NewGameClick", why)) << why;
    EXPECT_FALSE(ui_.LocateControl("LoadGameClick", why));
    Click("NewGameClick");
    RunFor(8);
    EXPECT_TRUE(GamePlayManage::isPlayGame);
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
}

TEST_F(GameSceneTest, LoadGameRestoresTheBackupWhenTheSaveIsMissing) {
    RunFor(7);
    Click("NewGameClick");
    RunFor(8);
    ASSERT_TRUE(GamePlayManage::isPlayGame);
    // What a kill in the middle of an earlier restore could leave: the
    // backup alone. The menu of the next run offers it, and Load plays it.
    fs::rename(dir_ / "PlayerInfo.dat", dir_ / "PlayerInfo.dat.bak");
    GameScene::ResetStatics();
    engine::Scene next{4};
    engine::ui::UiSystem ui{next};
    ui.SetScreen({1280, 720});
    auto assets = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, nullptr);
    ASSERT_TRUE(assets);
    GameScene::Build(next, *assets);
    const auto run = [&next](double seconds) {
        const double end = next.clock().time + seconds;
        while (next.clock().time < end) next.Step(1.0 / 30);
    };
    run(7);
    std::string why;
    const auto load = ui.LocateControl("LoadGameClick", why);
    ASSERT_TRUE(load) << why;
    ui.PointerDown(0, *load);
    ui.PointerUp(0, *load);
    run(8);
    const auto& told = GeneralMessagePopUp::instance->requestedMessages;
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const auto& r) {
        return r.messageTerm == "save_restored_missing";
    }));
    EXPECT_TRUE(GamePlayManage::isPlayGame);
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_TRUE(fs::exists(dir_ / "PlayerInfo.dat"));
}

namespace {

// Plays a new game on a fresh scene with `seed` and returns a fingerprint of
// the mine it placed and of where the vehicle got to.
std::uint64_t PlayANewGame(std::uint64_t seed, const fs::path& dir) {
    fs::remove_all(dir);
    engine::storage::SetDataDirectory(dir);
    engine::Prefs prefs{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs(prefs);
    engine::Localization texts;
    std::string error;
    EXPECT_TRUE(texts.LoadDirectory(fs::path(MOLTRAX_ASSET_DIR) / "i18n", &error)) << error;
    engine::ScopedCurrent<engine::Localization> installedTexts(texts);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto mix = [&hash](std::int64_t v) { hash = (hash ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    {
        engine::Scene scene(seed);
        GameScene::Build(scene, *GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error));
        auto run = [&scene](double seconds) {
            const double end = scene.clock().time + seconds;
            while (scene.clock().time < end) scene.Step(1.0 / 30);
        };
        run(7);
        SelectGame::instance->NewGameClick();
        run(8);
        PlayerMovement::instance->DownClick(true);
        run(6);
        for (int content : MineData::instance->mineTileNo) mix(content);
        mix(PlayerMovement::instance->currentRow);
        mix(static_cast<std::int64_t>(PlayerData::instance->fuelCapacity * 100));
        mix(PlayerData::instance->totalItemStore);
    }
    GameScene::ResetStatics();
    fs::remove_all(dir);
    return hash;
}

}  // namespace

// The same seed plays the same game: the same mine, the same trip.
TEST(GameSceneDeterminism, TheSameSeedPlaysTheSameGame) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("determinism-" + std::to_string(::getpid()));
    const std::uint64_t first = PlayANewGame(11, dir);
    EXPECT_EQ(PlayANewGame(11, dir), first);
    EXPECT_NE(PlayANewGame(12, dir), first);
}
