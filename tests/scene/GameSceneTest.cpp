#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/MoneyManage.h"
#include "engine/Localization.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "missions/LeaderboardManage.h"
#include "persistence/SaveAndLoadData.h"
#include "scene/GameScene.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/Minerals.h"
#include "world/NewGridSpawner.h"

namespace fs = std::filesystem;

using engine::Action;
using testsupport::GameOptions;
using testsupport::SaveMaker;
using testsupport::ShippedGame;
using GameSceneTest = testsupport::ShippedGameTest;

TEST_F(GameSceneTest, ANewGameFromTheMenuPutsTheVehicleOnTheSurfaceAndDrills) {
    ASSERT_TRUE(game.Start());  // the mine is built behind the loading screen
    EXPECT_FALSE(GamePlayManage::isPlayGame);

    ASSERT_TRUE(game.NewGame());
    EXPECT_FALSE(game.Shows("NewGameClick")) << "the menu is gone in the game";
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    SaveAndLoadData::instance->FinishSaving();  // the writer thread's part
    EXPECT_TRUE(fs::exists(game.dataDir() / "PlayerInfo.dat"));
    // The starting money reached the richest-players board.
    EXPECT_EQ(game.services().BestScore(LeaderboardManage::instance->leaderboardIdToUse), 200);
    const engine::Vec3 start = PlayerMovement::instance->transform().position();
    EXPECT_FLOAT_EQ(start.x, NewGridSpawner::playerXpos);
    EXPECT_FLOAT_EQ(start.y, NewGridSpawner::playerYpos);
    EXPECT_EQ(PlayerData::instance->deepMeter, 0);

    // The welcome skipped, down into the mine: three tiles drilled at the
    // first engine speed (a first find's message read on the way).
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SkipTutorial"); }, 10));
    ASSERT_TRUE(game.Click("SkipTutorial"));
    game.RunSeconds(1);
    const float fuel = PlayerData::instance->fuelCapacity;
    ASSERT_TRUE(game.DriveUntil(
        Action::Down, [] { return PlayerMovement::instance->currentRow >= 2; }, 10));
    game.RunSeconds(1.5);
    EXPECT_EQ(PlayerMovement::instance->curentColom, 50);
    EXPECT_GE(PlayerMovement::instance->currentRow, 2);
    EXPECT_EQ(PlayerData::instance->deepMeter, PlayerMovement::instance->currentRow * 5 + 5);
    EXPECT_LT(PlayerData::instance->fuelCapacity, fuel);
}

// A crafted save loads as it was written: what the dump shows is the save's.
TEST_F(GameSceneTest, LoadGameBringsBackTheSavedVehicleMoneyAndMine) {
    SaveMaker save;
    const int c = save.startColumn();
    save.Upgrades(2, 1, 1, 3, 2, 1)
        .Fuel(300)
        .Money(4321)
        .Tile(0, c, Minerals::Coal, 2)
        .Tile(1, c, Minerals::Stone, 1);
    ASSERT_TRUE(game.LoadGame(save));
    const nlohmann::json d = game.Dump();
    EXPECT_EQ(d["screen"], "game");
    EXPECT_EQ(d["money"], 4321);
    EXPECT_EQ(d["upgrades"], nlohmann::json::array({2, 1, 1, 3, 2, 1}));
    EXPECT_EQ(d["fuel"], 300);
    EXPECT_EQ(d["fuelCapacity"], 480);
    EXPECT_EQ(d["hull"], 200);
    const int columns = save.columns();
    EXPECT_EQ(MineData::instance->mineTileNo.at(c), Minerals::Coal);
    EXPECT_EQ(MineData::instance->mineColorIndex.at(c), 2);
    EXPECT_EQ(MineData::instance->mineTileNo.at(columns + c), Minerals::Stone);
    const int firstHidden = game.assets().mine.shadowTileStartRow;
    EXPECT_EQ(MineData::instance->mineColorIndex.at(firstHidden * columns + c), 0);
    EXPECT_EQ(MineData::instance->mineColorIndex.at((firstHidden - 1) * columns + c), 1);
}

TEST_F(GameSceneTest, AnUnreadableSaveIsKeptAndTheMenuComesBackOfferingANewGame) {
    // A player who has played before, whose save no longer reads.
    { std::ofstream(game.dataDir() / "PlayerInfo.dat") << "not a saved game"; }
    game.prefs().SetInt("FirstTimeGame", 1);
    game.prefs().SetInt("Startgame", 1);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("LoadGameClick"));
    game.RunSeconds(3);
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    EXPECT_EQ(GeneralMessagePopUp::instance->text2, engine::localization().Get("save_unreadable"));
    EXPECT_TRUE(fs::exists(game.dataDir() / "PlayerInfo.dat.bad-1"));
    // The player reads why and closes the message: back on the menu, with a
    // new game on offer.
    ASSERT_TRUE(game.Click("GeneralPopUpBack"));
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("NewGameClick"));
    EXPECT_FALSE(game.Shows("LoadGameClick"));
    ASSERT_TRUE(game.NewGame());
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
}

TEST_F(GameSceneTest, LoadGameRestoresTheBackupWhenTheSaveIsMissing) {
    // What a kill in the middle of an earlier restore could leave: the
    // backup alone. The menu offers it, and Load plays it.
    SaveMaker().Money(900).Write(game.dataDir(), game.prefs());
    fs::rename(game.dataDir() / "PlayerInfo.dat", game.dataDir() / "PlayerInfo.dat.bak");
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("LoadGameClick"));
    game.RunSeconds(8);
    const auto& told = GeneralMessagePopUp::instance->requestedMessages;
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const auto& r) {
        return r.messageTerm == "save_restored_missing";
    }));
    EXPECT_TRUE(GamePlayManage::isPlayGame);
    EXPECT_EQ(MoneyManage::totalMoney(), 900);
    EXPECT_TRUE(fs::exists(game.dataDir() / "PlayerInfo.dat"));
}

namespace {

// Plays a new game on a fresh scene with `seed` and returns a fingerprint of
// the mine it placed and of where the vehicle got to.
std::uint64_t PlayANewGame(std::uint64_t seed) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto mix = [&hash](std::int64_t v) {
        hash = (hash ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
    };
    GameOptions options;
    options.seed = seed;
    ShippedGame game(options);
    EXPECT_TRUE(game.NewGame());
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("SkipTutorial"); }, 10));
    EXPECT_TRUE(game.Click("SkipTutorial"));
    game.DriveUntil(
        Action::Down, [] { return false; }, 6);
    for (int content : MineData::instance->mineTileNo) mix(content);
    mix(PlayerMovement::instance->currentRow);
    mix(static_cast<std::int64_t>(PlayerData::instance->fuelCapacity * 100));
    mix(PlayerData::instance->totalItemStore);
    return hash;
}

}  // namespace

// The same seed plays the same game: the same mine, the same trip.
TEST(GameSceneDeterminism, TheSameSeedPlaysTheSameGame) {
    const std::uint64_t first = PlayANewGame(11);
    EXPECT_EQ(PlayANewGame(11), first);
    EXPECT_NE(PlayANewGame(12), first);
}

// New game over a saved game asks first; keeping the game changes nothing.
TEST_F(GameSceneTest, NewGameOverASavedGameAsksFirst) {
    SaveMaker save;
    save.Money(4321);
    save.Write(game.dataDir(), game.prefs());
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("NewGameClick"));
    game.RunSeconds(1);
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    ASSERT_TRUE(game.Click("NewGameCancelClick"));
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("NewGameConfirmClick"));
    ASSERT_TRUE(game.Click("LoadGameClick"));
    game.RunSeconds(8);
    EXPECT_EQ(MoneyManage::totalMoney(), 4321);

    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    game.RunSeconds(1);
    ASSERT_TRUE(game.Click("NewGameClick"));
    ASSERT_TRUE(game.Click("NewGameConfirmClick"));
    game.RunSeconds(8);
    EXPECT_TRUE(GamePlayManage::isPlayGame);
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
}
