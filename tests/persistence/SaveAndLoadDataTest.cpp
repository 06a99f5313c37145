#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "account/PlayerLoginData.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/InventoryManage.h"
#include "economy/MoneyManage.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "scene/GameStatics.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"
#include "world/MineConfig.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/NewGridTile.h"

namespace {

namespace fs = std::filesystem;

// A game scene with the save and every owner of saved values: the grid
// builder (with a built grid of tiles, or only its size), the mine lists, the
// money counters, the message pop-up, the missions and the vehicle. The
// preference store and the data directory outlive a scene, as they outlive a
// run of the game.
class SaveGameTest : public ::testing::Test {
  protected:
    static constexpr float kSpacing = 1.28f;

    void SetUp() override {
        GameStatics::Reset();
        dir_ = fs::path(::testing::TempDir()) /
               ("saveload-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        scene_.reset();
        GameStatics::Reset();
        fs::remove_all(dir_);
    }

    /// A fresh run: a new scene of rows x columns. With `tiles`, the grid is
    /// built (the staged building runs on the fake clock); without, the grid
    /// builder only gives the size, and tile set-up passes find no rows.
    void NewRun(int rows, int columns, bool tiles = true) {
        scene_.reset();
        GameStatics::Reset();
        scene_ = std::make_unique<engine::Scene>(11);
        engine::Scene& s = *scene_;
        auto& spawner = s.CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>();
        spawner.GridRows = rows;
        spawner.GridCollumns = columns;
        spawner.gridTileDistanceOffset = kSpacing;
        if (tiles) {
            MineTileTemplate::Register(s.prefabs(), {kSpacing, 8, 11});
            engine::GameObject& first = s.CreateObject("firstTile");
            engine::GameObject& holder = s.CreateObject("gridRowsContainer");
            container_ = &holder.AddComponent<NewGridRowContainer>();
            spawner.firstTile = first.id();
            spawner.gridRowsContainer = holder.id();
        } else {
            container_ = nullptr;
        }
        mine_ = &s.CreateObject("MineData").AddComponent<MineData>();
        mine_->classification = TileClassification::Standard();
        gui_ = &s.CreateObject("GuiManage").AddComponent<GuiManage>();
        popup_ = &s.CreateObject("popups").AddComponent<GeneralMessagePopUp>();
        missions_ = &s.CreateObject("missions").AddComponent<MissionManage>();
        missions_->missionObj.resize(4);
        engine::GameObject& camera = s.CreateObject("camera");
        engine::GameObject& player = VehicleRig::Create(s, camera.id());
        player.transform().setPosition({-50, 50, 0});  // clear of the tiles' zones
        pd_ = player.GetComponent<PlayerData>();
        pm_ = player.GetComponent<PlayerMovement>();
        save_ = &s.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
        save_->saveFile = File();
        spawner_ = &spawner;
        if (tiles) {
            RunFor(0.5);  // the grid is built
            ASSERT_TRUE(spawner.isGridBuilt());
        }
    }

    /// Runs frames of 1/100 s for `seconds` of game time.
    void RunFor(double seconds) {
        const double end = scene_->clock().time + seconds;
        while (scene_->clock().time + 1e-9 < end) {
            scene_->Step(std::min(0.01, end - scene_->clock().time));
        }
    }

    /// Load Game from the menu, as the main menu runs it.
    void LoadGame() { mine_->GameStartAndLoad(); }

    /// A new game started from the menu's New Game ("Startgame" 0).
    void NewGame() {
        prefs_.SetInt("Startgame", 0);
        mine_->GameStartAndLoad();
    }

    fs::path File() const { return dir_ / kPlayerInfoFileName; }
    /// The files as the saves so far left them (the writer thread done).
    void Written() const {
        if (save_) save_->FinishSaving();
    }
    std::vector<std::uint8_t> Bytes(const fs::path& p) const {
        Written();
        auto b = engine::storage::ReadFile(p);
        return b ? *b : std::vector<std::uint8_t>{};
    }
    playerDataStore OnDisk() const {
        Written();
        std::string error;
        auto r = ReadPlayerInfo(File(), error);
        EXPECT_TRUE(r) << error;
        return r ? *r : playerDataStore{};
    }
    void Write(const playerDataStore& r) {
        std::string error;
        ASSERT_TRUE(WritePlayerInfo(File(), r, error)) << error;
    }
    int ColourOf(int row, int col) const {
        return container_->gridRows[static_cast<std::size_t>(row)]
            ->tiles[static_cast<std::size_t>(col)]
            .colorIndex;
    }
    bool Told(const std::string& term) const {
        return std::any_of(popup_->requestedMessages.begin(), popup_->requestedMessages.end(),
                           [&](const auto& r) { return r.messageTerm == term; });
    }

    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs_{prefs_};
    fs::path dir_;
    std::unique_ptr<engine::Scene> scene_;
    NewGridSpawner* spawner_ = nullptr;
    NewGridRowContainer* container_ = nullptr;
    MineData* mine_ = nullptr;
    GuiManage* gui_ = nullptr;
    GeneralMessagePopUp* popup_ = nullptr;
    MissionManage* missions_ = nullptr;
    PlayerData* pd_ = nullptr;
    PlayerMovement* pm_ = nullptr;
    SaveAndLoadData* save_ = nullptr;
};

/// A save of a rows x cols mine as a game writes it: every tile once, keys
/// ascending, the top three rows revealed, a few tiles drilled.
playerDataStore SavedMine(int rows, int cols) {
    playerDataStore r;
    for (int k = 0; k < rows * cols; ++k) {
        r.gridData.Add(k, k % 7 == 3 ? 1 : 0);
        r.gridColorData.Add(k, k < 3 * cols ? 1 : (k % 11 == 0 ? 2 : 0));
    }
    r.MineStoreValue = std::vector<std::int32_t>(16, 0);
    r.storeMoney = 750;
    r.fuelCapacityStr = 40;
    r.healthCapacityStr = 30;
    r.missionList = IntList::FromItems({0, 0, 0, 0});
    r.telePos = {-54, 34, 0};
    return r;
}

// [SECTION] New game

TEST_F(SaveGameTest, LoadWithoutAFileStartsANewGameAndSavesItAtOnce) {
    NewRun(12, 10);
    prefs_.SetInt("Startgame", 1);  // the menu believes a game was saved
    LoadGame();

    EXPECT_EQ(prefs_.GetInt("FirstTimeGame"), 1);
    EXPECT_EQ(prefs_.GetInt("newGameInstall"), 0);
    EXPECT_EQ(prefs_.GetInt("Startgame"), 1);  // the new game exists now
    EXPECT_EQ(prefs_.GetInt("NewUpdate"), 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::None);

    // Saved at once, before any frame: rows 0-2 (flat indexes 0-29) revealed.
    Written();
    ASSERT_TRUE(fs::exists(File()));
    const playerDataStore r = OnDisk();
    ASSERT_EQ(r.gridColorData.size(), 120u);
    ASSERT_EQ(r.gridData.size(), 120u);
    for (int k = 0; k < 120; ++k) {
        ASSERT_EQ(r.gridColorData.pairs[k], std::make_pair(k, k < 30 ? 1 : 0)) << k;
        ASSERT_EQ(r.gridData.pairs[k], std::make_pair(k, mine_->mineTileNo[k])) << k;
        ASSERT_EQ(mine_->mineColorIndex[k], k < 30 ? 1 : 0) << k;
    }
    EXPECT_EQ(r.gridData, save_->gridIndex);
    EXPECT_EQ(r.storeMoney, 200);
    EXPECT_EQ(r.fuelCapacityStr, playerDataStore::TruncateFuel(pd_->StoreFuelCapacity));
    EXPECT_EQ(r.healthCapacityStr, pd_->healthCapacity);
    EXPECT_EQ(r.telePos, (std::array<float, 3>{-54, 34, 0}));

    // The tile set-up pass runs on the clock and shows what the lists hold.
    RunFor(3);
    EXPECT_EQ(ColourOf(2, 9), 1);
    EXPECT_EQ(ColourOf(3, 0), 0);
}

TEST_F(SaveGameTest, NewGameResetsTheGameButNotTheSettings) {
    NewRun(12, 10);
    specialPowerManage::currentMazeNo = 4;
    PlayerMovement::playerUpgradeIndex = 2;
    playerTravelPosition::isUseTeleportItem = 1;
    playerTravelPosition::playerTravelPoinSet = {3, -40, 0};
    UpgradeItemIndex::fuelUp_index = UpgradeItemIndex::coolerUp_index = 3;
    InventoryManage::SetItemCounts({1, 2, 3, 4, 5, 6, 7});
    GuiManage::totalOsmiumCollect = 18;
    // The keys the table marks for a new game (PrefKeysTest pins which they are).
    std::vector<std::string> resetKeys;
    for (const auto& k : PrefKeys::all) {
        if (k.resetAtNewGame) resetKeys.emplace_back(k.key);
    }
    ASSERT_EQ(resetKeys.size(), 20u);
    for (const auto& key : resetKeys) prefs_.SetInt(key, 1);
    prefs_.SetInt("GamePopShow", 2);
    const std::vector<std::string> keptKeys = {"Sound",     "Music",        "ttlGameLaunch",
                                               "isRateApp", "LoginMessage", "RewardDay"};
    for (const auto& key : keptKeys) prefs_.SetInt(key, 4);
    prefs_.SetInt("isMissionUpdate", 4);

    NewGame();

    for (const auto& key : resetKeys) EXPECT_EQ(prefs_.GetInt(key), 0) << key;
    for (const auto& key : keptKeys) EXPECT_EQ(prefs_.GetInt(key), 4) << key;
    // Not cleared: the new game's missions are loaded, which marks it again.
    EXPECT_EQ(prefs_.GetInt("isMissionUpdate"), 1);
    EXPECT_EQ(specialPowerManage::currentMazeNo, 0);
    EXPECT_EQ(specialPowerManage::mazeLevelNo, 1);  // the first maze of a game
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 0);
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 0);
    EXPECT_EQ(playerTravelPosition::playerTravelPoinSet, (engine::Vec3{-54, 34, 0}));
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index, 0);
    EXPECT_EQ(UpgradeItemIndex::coolerUp_index, 0);
    EXPECT_EQ(InventoryManage::ItemCounts(), InventoryManage::Counts{});
    EXPECT_EQ(GuiManage::totalOsmiumCollect, 0);
    const playerDataStore r = OnDisk();
    EXPECT_EQ(r.fuel_UGIndex, 0);
    EXPECT_EQ(r.inventoryItemData, (std::array<std::int32_t, 7>{}));
    EXPECT_EQ(r.totalOsmiumCollect, 0);
    EXPECT_EQ(r.isTeleportUse, 0);
}

// [SECTION] Playing, saving and loading again

TEST_F(SaveGameTest, TileChangesReachDictionaryMineListAndTheNextSave) {
    NewRun(12, 10);
    NewGame();
    const std::int32_t version = save_->gridIndex.version;
    save_->TileMineValueChange(47, 0);
    save_->TileColorChange(47, 2);
    EXPECT_EQ(*save_->gridIndex.Find(47), 0);
    EXPECT_EQ(mine_->mineTileNo[47], 0);
    EXPECT_EQ(*save_->gridColor.Find(47), 2);
    EXPECT_EQ(mine_->mineColorIndex[47], 2);
    EXPECT_EQ(save_->gridIndex.version, version + 1);  // an overwrite, as the phone counts it
    EXPECT_EQ(save_->gridIndex.size(), 120u);

    // A tile outside the mine changes nothing and adds no pair.
    save_->TileMineValueChange(120, 5);
    save_->TileColorChange(-1, 1);
    EXPECT_EQ(save_->gridIndex.size(), 120u);
    EXPECT_EQ(save_->gridColor.size(), 120u);

    save_->SaveData();
    const playerDataStore r = OnDisk();
    EXPECT_EQ(*r.gridData.Find(47), 0);
    EXPECT_EQ(*r.gridColorData.Find(47), 2);
    EXPECT_EQ(r.gridData.version, version + 1);
}

TEST_F(SaveGameTest, LoadHandsEveryValueToItsOwner) {
    NewRun(12, 10);
    NewGame();
    save_->TileColorChange(35, 2);
    save_->TileMineValueChange(35, 0);
    UpgradeItemIndex::fuelUp_index = 2;
    UpgradeItemIndex::drillUp_index = 1;
    // With these the vehicle wears its second look.
    UpgradeItemIndex::cargoUp_index = UpgradeItemIndex::speedUp_index = 2;
    UpgradeItemIndex::healthHullUp_index = 1;
    UpgradeItemIndex::coolerUp_index = 2;
    pd_->SetAndLoadAllCapacity();
    pd_->fuelCapacity = 37.9f;
    pd_->totalHealth = 12.5f;
    pd_->MineItem[3] = 2;
    missions_->missionData = {3, 1, 4, 1};
    InventoryManage::SetItemCounts({2, 0, 1, 0, 1, 3, 0});
    playerTravelPosition::playerTravelPoinSet = {12.8f, -51.2f, 0};
    playerTravelPosition::isUseTeleportItem = 1;
    specialPowerManage::currentMazeNo = 2;
    GuiManage::totalOsmiumCollect = 7;
    gui_->AddMoney(1300);
    save_->SaveData();
    const std::vector<int> tiles = mine_->mineTileNo;
    const std::vector<int> colours = mine_->mineColorIndex;
    const playerDataStore saved = OnDisk();

    NewRun(12, 10);  // the next run of the game
    Missions coal;
    coal.missionIndex = Missions::Coalcollect;
    coal.total = 3;
    missions_->missionObj.assign(4, coal);
    // The fuel needle and the hull bar of the playing screen.
    engine::GameObject& needle = scene_->CreateObject("fuelMeterObj");
    gui_->fuelMeterObj = needle.id();
    auto& hullBar = engine::ui::CreateImage(scene_->CreateObject("screen").transform(),
                                            "healthMeter", {192, 16}, {1, 1, 1, 1});
    gui_->healthMeter = hullBar.gameObject().id();
    engine::GameObject& marker = scene_->CreateObject("teleporterPoint");
    gui_->teleporterPoint = marker.id();
    engine::GameObject& flyOut = scene_->CreateObject("flyOutBtn");
    gui_->flyOutBtn = flyOut.id();
    prefs_.SetInt("flyOut", 0);
    LoadGame();

    EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::None);
    EXPECT_EQ(mine_->mineTileNo, tiles);
    EXPECT_EQ(mine_->mineColorIndex, colours);
    EXPECT_EQ(MoneyManage::totalMoney(), 1500);
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index, 2);
    EXPECT_EQ(UpgradeItemIndex::drillUp_index, 1);
    EXPECT_EQ(pd_->StoreFuelCapacity,
              static_cast<float>(UpgradeItemIndex::ValueAt(FuelUpgrade::itemValue, 2)));
    EXPECT_EQ(pd_->fuelCapacity, 37);
    EXPECT_EQ(pd_->totalHealth, 12.5f);
    EXPECT_FLOAT_EQ(hullBar.fillAmount(),
                    12.5f / UpgradeItemIndex::ValueAt(HealthHullUpgrade::itemValue,
                                                      UpgradeItemIndex::healthHullUp_index));
    EXPECT_EQ(pd_->MineItem[3], 2);
    EXPECT_EQ(pd_->totalItemStore, 2);
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 1);
    EXPECT_EQ(missions_->missionData, (std::vector<int>{3, 1, 4, 1}));
    EXPECT_EQ(missions_->missionObj[2].collect, 4);
    EXPECT_TRUE(missions_->missionObj[0].isComplete);   // 3 of 3
    EXPECT_FALSE(missions_->missionObj[2].isComplete);  // past its target without hitting it
    EXPECT_EQ(InventoryManage::ItemCounts(), (InventoryManage::Counts{2, 0, 1, 0, 1, 3, 0}));
    EXPECT_EQ(playerTravelPosition::playerTravelPoinSet, (engine::Vec3{12.8f, -51.2f, 0}));
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 1);
    EXPECT_EQ(marker.transform().position(), (engine::Vec3{12.8f, -51.2f, 10}));
    EXPECT_FALSE(flyOut.activeSelf());
    EXPECT_EQ(specialPowerManage::currentMazeNo, 2);
    EXPECT_EQ(specialPowerManage::mazeLevelNo, 4);  // the third maze of a game
    EXPECT_EQ(GuiManage::totalOsmiumCollect, 7);

    // The tiles are set up from the loaded lists by the staged pass.
    RunFor(3);
    EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().z, 150.f - 37.f / 480.f * 150.f);
    EXPECT_EQ(ColourOf(3, 5), 2);
    EXPECT_EQ(ColourOf(3, 6), 0);

    // Saving straight after the load writes the same game; the dictionaries
    // count their adds as the phone's freshly filled ones do.
    save_->SaveData();
    playerDataStore again = OnDisk();
    EXPECT_EQ(again.gridData.version, 120);
    again.gridData.version = saved.gridData.version;
    again.gridColorData.version = saved.gridColorData.version;
    again.missionList = saved.missionList;
    EXPECT_EQ(again, saved);
}

TEST_F(SaveGameTest, FlyOutButtonFollowsTheFlagAtLoad) {
    NewRun(12, 10);
    NewGame();
    engine::GameObject& flyOut = scene_->CreateObject("flyOutBtn");
    gui_->flyOutBtn = flyOut.id();
    flyOut.SetActive(false);
    prefs_.SetInt("flyOut", 1);
    save_->LoadData();
    EXPECT_TRUE(flyOut.activeSelf());
}

// [SECTION] Money at load

TEST_F(SaveGameTest, LoadMoneyFollowsTheAccountMerge) {
    struct Case {
        const char* what;
        bool loggedIn;
        int newGameInstall;
        int expectedMoney;
        int expectedInstall;
    };
    // The save holds 750; the preference holds 900 (the account merge's figure).
    const Case cases[] = {
        {"logged out: the save's figure", false, 0, 750, 0},
        {"logged in, coins not merged: the merged figure", true, 0, 900, 1},
        {"logged in, coins merged before: the save's figure", true, 1, 750, 1},
    };
    for (const Case& c : cases) {
        NewRun(12, 10, false);
        Write(SavedMine(12, 10));
        prefs_.SetInt("Startgame", 1);
        prefs_.SetInt("NewUpdate", 1);
        prefs_.SetInt("SaveMoney", 900);
        prefs_.SetInt("newGameInstall", c.newGameInstall);
        PlayerLoginData::isLogin = c.loggedIn;
        LoadGame();
        EXPECT_EQ(MoneyManage::totalMoney(), c.expectedMoney) << c.what;
        EXPECT_EQ(prefs_.GetInt("SaveMoney"), c.expectedMoney) << c.what;
        EXPECT_EQ(prefs_.GetInt("newGameInstall"), c.expectedInstall) << c.what;
    }
}

// A phone save may hold fewer or more mission counters than this game's list:
// the missing ones start at 0, the extra ones are kept, and neither a report
// nor the next save loses what the save held.
TEST_F(SaveGameTest, MissionListsOfAnyLengthSurviveAReportAndTheNextSave) {
    struct Case {
        std::vector<int> saved, savedAgain;
    };
    const Case cases[] = {
        {{}, {1, 1, 0, 0}},
        {{2, 5}, {3, 6, 0, 0}},
        {{1, 2, 3, 4, 5, 6}, {2, 3, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.size());
        NewRun(12, 10, false);
        Missions coal;
        coal.missionIndex = Missions::Coalcollect;
        coal.total = 4;
        missions_->missionObj.assign(2, coal);
        Missions manganese = coal;
        manganese.missionIndex = Missions::ManganeseCollect;
        missions_->missionObj.resize(4, manganese);
        playerDataStore r = SavedMine(12, 10);
        r.missionList = IntList::FromItems(c.saved);
        Write(r);
        prefs_.SetInt("Startgame", 1);
        prefs_.SetInt("NewUpdate", 1);
        LoadGame();
        missions_->UpdateMission(2, 1);  // a coal: both coal missions
        save_->SaveData();
        EXPECT_EQ(OnDisk().missionList.items, c.savedAgain);
    }
}

TEST_F(SaveGameTest, SavingWhileLoggedInMarksTheAccountCoinsMerged) {
    NewRun(12, 10, false);
    NewGame();
    PlayerLoginData::isLogin = true;
    prefs_.SetInt("newGameInstall", 0);
    save_->SaveData();
    EXPECT_EQ(prefs_.GetInt("newGameInstall"), 1);
}

TEST_F(SaveGameTest, RatingBonusIsPaidByOneLoadOnly) {
    NewRun(12, 10, false);
    Write(SavedMine(12, 10));
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 1);
    GamePlayManage::isRateMoneyAdd = 1;
    LoadGame();
    EXPECT_EQ(MoneyManage::totalMoney(), 950);
    EXPECT_EQ(GamePlayManage::isRateMoneyAdd, 0);

    MoneyManage::Reset();  // quit to the menu, then Load Game again
    LoadGame();
    EXPECT_EQ(MoneyManage::totalMoney(), 750);
}

// [SECTION] Saves of the 300-row mine

class SaveExtensionTest : public SaveGameTest {
  protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        std::string error;
        auto config =
            MineConfig::Load(fs::path(MOLTRAX_ASSET_DIR) / "config" / "mine.json", &error);
        ASSERT_TRUE(config) << error;
        config_ = *config;
        // The full mine, 500 x 100: only its size and bands are needed.
        NewRun(config_.GridRows, config_.GridCollumns, false);
        config_.Apply(*spawner_);
        config_.Apply(*mine_);
        config_.Apply(*save_);
        C = config_.GridCollumns;
        total = config_.GridRows * C;
    }
    MineConfig config_;
    int C = 0, total = 0;
};

TEST_F(SaveExtensionTest, A300RowSaveGrowsToTheWholeMineWithTheNewRowsHidden) {
    const playerDataStore old = SavedMine(300, C);
    Write(old);
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 0);
    LoadGame();

    EXPECT_EQ(prefs_.GetInt("NewUpdate"), 1);
    ASSERT_EQ(mine_->mineTileNo.size(), static_cast<std::size_t>(total));
    ASSERT_EQ(mine_->mineColorIndex.size(), static_cast<std::size_t>(total));
    const playerDataStore r = OnDisk();  // written back by the extension
    ASSERT_EQ(r.gridData.size(), static_cast<std::size_t>(total));
    ASSERT_EQ(r.gridColorData.size(), static_cast<std::size_t>(total));
    int placed = 0;
    for (int k = 0; k < total; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ASSERT_EQ(r.gridData.pairs[i].first, k);
        ASSERT_EQ(r.gridColorData.pairs[i].first, k);
        ASSERT_EQ(r.gridData.pairs[i].second, mine_->mineTileNo[i]);
        if (k < 300 * C) {
            ASSERT_EQ(r.gridData.pairs[i], old.gridData.pairs[i]);
            ASSERT_EQ(r.gridColorData.pairs[i], old.gridColorData.pairs[i]);
        } else {
            ASSERT_EQ(r.gridColorData.pairs[i].second, 0) << k;
            ASSERT_EQ(mine_->mineColorIndex[i], 0) << k;
            placed += mine_->mineTileNo[i] != 0;
        }
    }
    EXPECT_GT(placed, 0);  // the deeper bands were placed in the new rows
    EXPECT_EQ(save_->gridIndex, r.gridData);
}

TEST_F(SaveExtensionTest, A300RowSaveMarkedUpdatedLoadsUnchanged) {
    const playerDataStore old = SavedMine(300, C);
    Write(old);
    const std::vector<std::uint8_t> bytes = Bytes(File());
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 1);
    LoadGame();
    EXPECT_EQ(mine_->mineTileNo.size(), static_cast<std::size_t>(300 * C));
    EXPECT_EQ(save_->gridColor.size(), static_cast<std::size_t>(300 * C));
    EXPECT_EQ(Bytes(File()), bytes);
}

TEST_F(SaveExtensionTest, AFullMineSaveIsNeverExtended) {
    Write(SavedMine(config_.GridRows, C));
    const std::vector<std::uint8_t> bytes = Bytes(File());
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 0);  // an older install's flag with a full-size save
    LoadGame();
    EXPECT_EQ(save_->gridIndex.size(), static_cast<std::size_t>(total));
    EXPECT_EQ(Bytes(File()), bytes);
}

// [SECTION] Saves that cannot be read

TEST_F(SaveGameTest, AnUnreadableSaveIsKeptAsideAndANewGameOffered) {
    const std::vector<std::uint8_t> good = EncodePlayerInfo(SavedMine(12, 10));
    std::vector<std::uint8_t> noise(4096);
    std::mt19937 random(5);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"random bytes", noise},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        NewRun(12, 10);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(engine::storage::ReplaceFile(File(), c.bytes));
        prefs_.SetInt("Startgame", 1);
        {
            const engine::log::Capture log;
            LoadGame();
            EXPECT_TRUE(log.Contains(File().string() + ": ")) << c.what;  // names file and fault
        }
        EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::Unreadable) << c.what;
        EXPECT_TRUE(Told("save_unreadable")) << c.what;
        EXPECT_EQ(save_->keptAsideFile, fs::path(File().string() + ".bad-1")) << c.what;
        EXPECT_EQ(Bytes(save_->keptAsideFile), c.bytes) << c.what;
        EXPECT_FALSE(fs::exists(File())) << c.what;
        EXPECT_EQ(prefs_.GetInt("Startgame"), 0) << c.what;  // Load Game now starts a new game
        EXPECT_EQ(MoneyManage::totalMoney(), 0) << c.what;

        // Nothing is written while no game runs; a new game never touches the kept file.
        save_->SaveData();
        EXPECT_FALSE(fs::exists(File())) << c.what;
        LoadGame();
        RunFor(3);
        save_->SaveData();
        Written();
        EXPECT_TRUE(fs::exists(File())) << c.what;
        EXPECT_EQ(Bytes(save_->keptAsideFile), c.bytes) << c.what;
    }
}

TEST_F(SaveGameTest, TheBackupIsRestoredWhenTheSaveCannotBeRead) {
    NewRun(12, 10);
    playerDataStore older = SavedMine(12, 10);
    older.storeMoney = 320;
    Write(older);
    Write(SavedMine(12, 10));  // the older save becomes the backup
    const std::vector<std::uint8_t> backup = Bytes(PlayerInfoBackupPath(File()));
    const std::vector<std::uint8_t> damaged = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff};
    ASSERT_TRUE(engine::storage::ReplaceFile(File(), damaged));
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 1);
    LoadGame();
    EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::BackupRestored);
    EXPECT_TRUE(Told("save_restored"));
    EXPECT_EQ(Bytes(File()), backup);
    EXPECT_EQ(Bytes(save_->keptAsideFile), damaged);
    EXPECT_EQ(MoneyManage::totalMoney(), 320);
    EXPECT_EQ(save_->gridIndex.size(), 120u);

    // The next save keeps the restored one as its backup.
    save_->SaveData();
    EXPECT_EQ(Bytes(PlayerInfoBackupPath(File())), backup);
    EXPECT_EQ(Bytes(save_->keptAsideFile), damaged);
}

TEST_F(SaveGameTest, ABackupIsRestoredWhateverStateAKilledRestoreLeft) {
    // The main file missing, damaged, a directory, and the restore of a
    // damaged one stopped after each of its file operations, as a kill -9
    // would stop it: the next Load game always plays the backup's game and
    // keeps the damaged file.
    playerDataStore game = SavedMine(12, 10);
    game.storeMoney = 320;
    const std::vector<std::uint8_t> backup = EncodePlayerInfo(game);
    const std::vector<std::uint8_t> damaged(backup.begin(), backup.begin() + 300);
    enum class Main { Missing, Damaged, Directory };
    struct Case {
        const char* what;
        Main main;
        int stepsDone;  // of an earlier restore that was killed
    };
    std::vector<Case> cases = {{"missing", Main::Missing, 0}, {"a directory", Main::Directory, 0}};
    for (int k = 0; k <= engine::storage::BackupRestore::kSteps; ++k) {
        cases.push_back({"damaged", Main::Damaged, k});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", an earlier restore stopped after " +
                     std::to_string(c.stepsDone) + " steps");
        NewRun(12, 10, false);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(engine::storage::ReplaceFile(PlayerInfoBackupPath(File()), backup));
        if (c.main == Main::Damaged) {
            ASSERT_TRUE(engine::storage::ReplaceFile(File(), damaged));
        }
        if (c.main == Main::Directory) fs::create_directories(File() / "inside");
        {
            engine::storage::BackupRestore killed(File(), backup);
            for (int k = 0; k < c.stepsDone; ++k) ASSERT_TRUE(killed.Step());
        }
        prefs_.SetInt("Startgame", 1);
        prefs_.SetInt("NewUpdate", 1);
        LoadGame();
        EXPECT_EQ(save_->lastLoadProblem, c.stepsDone < 3
                                              ? SaveAndLoadData::LoadProblem::BackupRestored
                                              : SaveAndLoadData::LoadProblem::None);
        if (c.stepsDone < 3) {
            EXPECT_TRUE(Told(c.main == Main::Missing ? "save_restored_missing" : "save_restored"));
        }
        EXPECT_EQ(MoneyManage::totalMoney(), 320);
        EXPECT_EQ(Bytes(File()), backup);
        EXPECT_EQ(Bytes(PlayerInfoBackupPath(File())), backup);
        if (c.main == Main::Damaged) {
            EXPECT_EQ(Bytes(File().string() + ".bad-1"), damaged);
            EXPECT_FALSE(fs::exists(File().string() + ".bad-2")) << "kept once, not twice";
        }
        if (c.main == Main::Directory) {
            EXPECT_TRUE(fs::is_directory(File().string() + ".bad-1"));
        }
        // The game goes on, and two saves later the player's game is still there.
        save_->SaveData();
        save_->SaveData();
        EXPECT_EQ(OnDisk().storeMoney, 320);
    }
}

TEST_F(SaveGameTest, ANewGameNeverPushesOutTheOnlyCopyOfAnEarlierGame) {
    NewRun(12, 10, false);
    playerDataStore earlier = SavedMine(12, 10);
    earlier.storeMoney = 777;
    const std::vector<std::uint8_t> bytes = EncodePlayerInfo(earlier);
    ASSERT_TRUE(engine::storage::ReplaceFile(PlayerInfoBackupPath(File()), bytes));
    NewGame();  // the player chose New game over the backup-only game
    save_->SaveData();
    save_->SaveData();
    EXPECT_EQ(Bytes(File().string() + ".bak.old-1"), bytes);
    EXPECT_EQ(OnDisk().storeMoney, 200);
}

TEST_F(SaveGameTest, AFailedSaveSaysWhetherAnEarlierSaveIsLeft) {
    // Files may grow no larger than a few bytes: every write fails, as on a full disk.
    const auto limitFiles = [](rlim_t bytes) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return before;
    };
    ::signal(SIGXFSZ, SIG_IGN);
    NewRun(12, 10, false);
    rlimit before = limitFiles(16);
    NewGame();
    Written();
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(Told("save_failed_first"));
    EXPECT_FALSE(Told("save_failed"));

    save_->SaveData();
    Written();
    ASSERT_TRUE(fs::exists(File()));
    popup_->requestedMessages.clear();
    before = limitFiles(16);
    save_->SaveData();
    Written();
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(Told("save_failed"));
    EXPECT_EQ(OnDisk().storeMoney, 200);
}

TEST_F(SaveGameTest, ADataDirectoryThatCannotBeWrittenIsSaidAtStart) {
    NewRun(12, 10, false);
    RunFor(0.1);
    EXPECT_FALSE(Told("save_dir_unwritable"));
    // A file where the directory should be: nothing can be made in it.
    NewRun(12, 10, false);
    ASSERT_TRUE(engine::storage::ReplaceFile(dir_ / "notadir", std::string("x")));
    save_->saveFile = dir_ / "notadir" / kPlayerInfoFileName;
    RunFor(0.1);
    EXPECT_TRUE(Told("save_dir_unwritable"));
}

TEST_F(SaveGameTest, ADirectoryWhereTheBackupGoesIsMovedAsideAndTheGameSaved) {
    NewRun(12, 10, false);
    Write(SavedMine(12, 10));
    fs::create_directories(PlayerInfoBackupPath(File()) / "inside");
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 1);
    LoadGame();
    EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::None);
    popup_->requestedMessages.clear();
    save_->SaveData();
    Written();
    EXPECT_FALSE(Told("save_failed"));
    EXPECT_TRUE(fs::is_regular_file(PlayerInfoBackupPath(File())));
    EXPECT_TRUE(fs::is_directory(PlayerInfoBackupPath(File()).string() + ".bad-1"));
}

TEST_F(SaveGameTest, TheLastSaveIsOnTheDiskWhenTheGameGoes) {
    NewRun(12, 10, false);
    NewGame();
    Written();
    for (int coins = 1; coins <= 3; ++coins) {
        gui_->AddMoney(1);
        save_->SaveData();  // one after another, without a frame between
    }
    // Quitting or closing the window takes the scene down with the save in it.
    scene_.reset();
    save_ = nullptr;
    std::string error;
    const auto saved = ReadPlayerInfo(File(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->storeMoney, 203);
    const auto backup = ReadPlayerInfo(PlayerInfoBackupPath(File()), error);
    ASSERT_TRUE(backup) << error;
    EXPECT_LT(backup->storeMoney, 203);  // an earlier game, whole
}

TEST_F(SaveGameTest, EachSaveKeepsThePreviousOneAndNeverAChangedFile) {
    NewRun(12, 10, false);
    NewGame();
    const std::vector<std::uint8_t> first = Bytes(File());
    gui_->AddMoney(55);
    save_->SaveData();
    EXPECT_EQ(Bytes(PlayerInfoBackupPath(File())), first);
    EXPECT_EQ(OnDisk().storeMoney, 255);
    const std::vector<std::uint8_t> second = Bytes(File());

    // Something else wrote over the save since: it is checked, not trusted.
    const std::vector<std::uint8_t> damaged(second.begin(), second.begin() + 100);
    ASSERT_TRUE(engine::storage::ReplaceFile(File(), damaged));
    save_->SaveData();
    EXPECT_EQ(Bytes(File().string() + ".bad-1"), damaged);
    EXPECT_EQ(Bytes(File().string() + ".bak.old-1"), first);
    EXPECT_EQ(OnDisk().storeMoney, 255);
}

TEST_F(SaveGameTest, AnUnreadableBackupIsKeptAsideToo) {
    NewRun(12, 10, false);
    ASSERT_TRUE(engine::storage::ReplaceFile(File(), std::string("not a save")));
    ASSERT_TRUE(
        engine::storage::ReplaceFile(PlayerInfoBackupPath(File()), std::string("nor this")));
    prefs_.SetInt("Startgame", 1);
    LoadGame();
    EXPECT_EQ(save_->lastLoadProblem, SaveAndLoadData::LoadProblem::Unreadable);
    EXPECT_FALSE(fs::exists(PlayerInfoBackupPath(File())));
    const auto kept = Bytes(PlayerInfoBackupPath(File()).string() + ".bad-1");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "nor this");
}

// [SECTION] Maze level

TEST(MazeLevelTest, EachMazeOfAGamePlaysTheNextLevelThenTheLastOneStays) {
    struct Case {
        int finished, before, after;
    };
    const Case cases[] = {{0, 3, 1}, {1, 3, 0}, {2, 0, 4}, {4, 0, 3},
                          {5, 2, 2}, {9, 4, 4}, {-1, 2, 2}};
    for (const Case& c : cases) {
        specialPowerManage::currentMazeNo = c.finished;
        specialPowerManage::mazeLevelNo = c.before;
        SpecialPower::MazeLevelSetforPlayer();
        EXPECT_EQ(specialPowerManage::mazeLevelNo, c.after) << c.finished;
    }
    specialPowerManage::Reset();
}

}  // namespace
