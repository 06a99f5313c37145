/*
 * Covers how MineData fills the mine with minerals and how it starts, loads and extends a game.
 * The placement tests set a list of bands on a small mine, run MineIndexSet and read the result
 * from mineTileNo, the content of each tile, and mineListIndex, the tiles filled. The game start
 * tests add the money, missions and save file around it, and let the stored flags decide between a
 * new game and a load. The last test grows a 300-row save. Placement is random, so the tests check
 * counts and ranges, not particular tiles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MineFixture.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "missions/MissionManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PrefKeys.h"

namespace {

// Placement on a 10-column mine of 12 rows (flat indexes 0..119).
class MineDataTest : public MineFixture {
  protected:
    // The spawner comes first with its 12 rows of 10 columns. The two lists are sized by hand
    // because no game start has run to do it.
    void SetUp() override {
        MakeSpawner(12, 10);
        data_ = &MakeMineData();
        data_->mineTileNo.assign(120, 0);
        data_->mineColorIndex.assign(120, 0);
    }

    // MineIndexSet clears the previous contents and the index list itself, so a test may call this
    // repeatedly and get a fresh mine each time.
    void Place(std::vector<MineralsSpawnRange> bands) {
        data_->mineralsSpawnObj = std::move(bands);
        data_->MineIndexSet();
    }

    // Flat indexes holding `content`.
    std::vector<int> Holding(int content) const {
        // Collected in ascending order, so front() and back() are the lowest and highest tile
        // found.
        std::vector<int> at;
        for (std::size_t i = 0; i < data_->mineTileNo.size(); ++i) {
            if (data_->mineTileNo[i] == content) at.push_back(static_cast<int>(i));
        }
        return at;
    }

    MineData* data_ = nullptr;
};

// Both rows count from 1 and are included in the band.
MineralsSpawnRange Band(Minerals::mineralType m, int total, int minRow, int maxRow) {
    return {m, total, minRow, maxRow};
}

}  // namespace

TEST_F(MineDataTest, ABandDrawsOnlyFromItsOwnWholeRows) {
    struct Case {
        int minRow, maxRow, total;
        int firstIndex, lastIndex;  // the band's flat indexes
    };
    // With 10 columns a band covers the tiles from (minRow - 1) * 10 to maxRow * 10 - 1, so rows 2
    // to 3 are 10 to 29. The last two cases ask for as many tiles as their rows hold, which must
    // fill them completely.
    for (const Case c : {Case{1, 1, 4, 0, 9}, Case{2, 3, 7, 10, 29}, Case{12, 12, 10, 110, 119},
                         Case{1, 12, 120, 0, 119}}) {
        SCOPED_TRACE(std::to_string(c.minRow) + "-" + std::to_string(c.maxRow));
        data_->mineTileNo.assign(120, 0);
        Place({Band(Minerals::Gold, c.total, c.minRow, c.maxRow)});
        const std::vector<int> at = Holding(Minerals::Gold);
        ASSERT_EQ(static_cast<int>(at.size()), c.total);
        EXPECT_GE(at.front(), c.firstIndex);
        EXPECT_LE(at.back(), c.lastIndex);
        EXPECT_EQ(data_->mineListIndex.size(), at.size());
    }
}

TEST_F(MineDataTest, EarlierBandsKeepTheirTilesAndLaterOnesOnlyFillWhatIsFree) {
    // Rows 1-2 hold 20 tiles: the coal takes 15, the gold gets the other 5.
    Place({Band(Minerals::Coal, 15, 1, 2), Band(Minerals::Gold, 100, 1, 2)});
    EXPECT_EQ(Holding(Minerals::Coal).size(), 15u);
    EXPECT_EQ(Holding(Minerals::Gold).size(), 5u);
    EXPECT_EQ(data_->mineListIndex.size(), 20u);
    // A set drops duplicates, so an equal size shows that no tile was listed twice.
    EXPECT_EQ(std::set<int>(data_->mineListIndex.begin(), data_->mineListIndex.end()).size(), 20u);

    // A band whose rows are all taken places nothing, and neither does a band of none.
    Place({Band(Minerals::Coal, 20, 1, 2), Band(Minerals::Gold, 5, 1, 2),
           Band(Minerals::Silver, 0, 3, 12)});
    // The five gold tiles of the first placement are gone, which leaves all 20 tiles to the coal.
    EXPECT_EQ(Holding(Minerals::Coal).size(), 20u);
    EXPECT_TRUE(Holding(Minerals::Gold).empty());
    EXPECT_TRUE(Holding(Minerals::Silver).empty());
}

TEST_F(MineDataTest, ATakenFirstTileOfTheNextRowCountsAgainstTheBandAbove) {
    // Row 3 (flat 20..29) is full, so tile 20 is taken: the gold over rows
    // 1-2 counts it and stops one tile short of filling them.
    Place({Band(Minerals::Coal, 10, 3, 3), Band(Minerals::Gold, 100, 1, 2)});
    EXPECT_EQ(Holding(Minerals::Gold).size(), 19u);
}

TEST_F(MineDataTest, AskingForMoreTilesThanAreFreeFillsTheFreeOnes) {
    // Works on tile numbers directly, without bands: 50 are asked for where ten are free, and ten
    // are placed. The next call finds the same range full and has to return rather than go on
    // searching for a free tile.
    data_->GenerateUniqueRandomNumber(50, 0, 10, Minerals::Ruby);
    EXPECT_EQ(Holding(Minerals::Ruby).size(), 10u);
    data_->GenerateUniqueRandomNumber(3, 0, 10, Minerals::Diamond);
    EXPECT_TRUE(Holding(Minerals::Diamond).empty());
    data_->GenerateUniqueRandomNumber(0, 10, 20, Minerals::Diamond);
    EXPECT_TRUE(Holding(Minerals::Diamond).empty());
}

TEST_F(MineDataTest, ABandReachingBelowTheMineUsesOnlyTheRowsThatExist) {
    // The capture has to exist before the placement runs, or the message would be missed.
    engine::log::Capture log;
    Place({Band(Minerals::Uranium, 30, 11, 14)});  // the mine has 12 rows
    const std::vector<int> at = Holding(Minerals::Uranium);
    // Of rows 11 to 14 only 11 and 12 exist, tiles 100 to 119, so 20 of the 30 asked for are
    // placed.
    EXPECT_EQ(at.size(), 20u);
    EXPECT_GE(at.front(), 100);
    EXPECT_EQ(data_->mineTileNo.size(), 120u);
    EXPECT_TRUE(log.Contains("outside the mine"));
}

TEST_F(MineDataTest, ThePlacementHandsTheListsToTheSave) {
    // The save has to be in the scene before the placement, which hands its lists over as it ends.
    SaveAndLoadData& save = MakeSave();
    Place({Band(Minerals::Coal, 5, 1, 12)});
    // The save receives all 120 tiles, the empty ones included, not just the five that were
    // filled.
    ASSERT_EQ(save.gridIndex.size(), 120u);
    int coal = 0;
    for (const auto& [tile, content] : save.gridIndex.pairs) coal += content == Minerals::Coal;
    EXPECT_EQ(coal, 5);
    // The file is looked for only once the saving has been finished.
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
}

// The game start.
class GameStartTest : public MineDataTest {
  protected:
    // The base sets up data_, which the lines below use, so it has to run first.
    void SetUp() override {
        MineDataTest::SetUp();
        gui_ = &MakeGui();
        data_->mineralsSpawnObj = {Band(Minerals::Coal, 5, 1, 3)};
        save_ = &MakeSave();
        // A mission list with the progress of an earlier game.
        missions_ = &scene_.CreateObject("MissionManage").AddComponent<MissionManage>();
        Missions coal;
        coal.missionIndex = Missions::Coalcollect;
        coal.total = 10;
        missions_->missionObj = {coal, coal};
        // One mission finished with 10 of 10 and one under way with 4 of 10, so that a new game
        // has both kinds of progress to clear.
        missions_->missionData = {10, 4};
        missions_->LoadMissionValue();
    }
    GuiManage* gui_ = nullptr;
    SaveAndLoadData* save_ = nullptr;
    MissionManage* missions_ = nullptr;
};

TEST_F(GameStartTest, ANewGameGetsStartingMoneyMissionsAndPlacement) {
    data_->mineTileNo = {7, 7};  // whatever was there before
    data_->GameStartAndLoad();
    EXPECT_EQ(missions_->missionData, (std::vector<int>{0, 0}));
    EXPECT_FALSE(missions_->missionObj[0].isComplete);
    save_->FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save_->saveFile));  // the placement was saved
    EXPECT_EQ(MoneyManage::totalMoney(), 200);
    EXPECT_EQ(prefs_.GetInt("SaveMoney"), 200);
    // With these two flags at 1 the next start loads the saved game instead of beginning another.
    EXPECT_EQ(prefs_.GetInt("Startgame"), 1);
    EXPECT_EQ(prefs_.GetInt("NewUpdate"), 1);
    // The two entries set above do not count: the lists are rebuilt at the size of the grid.
    EXPECT_EQ(data_->mineTileNo.size(), 120u);
    // Hidden but for the three rows a new game starts revealed.
    for (std::size_t i = 0; i < 120; ++i) EXPECT_EQ(data_->mineColorIndex[i], i < 30 ? 1 : 0) << i;
    EXPECT_EQ(Holding(Minerals::Coal).size(), 5u);
    EXPECT_EQ(Holding(7).size(), 0u);
}

TEST_F(GameStartTest, ALoggedInPlayerStartsWithTheAccountsCoinsAndTwoHundred) {
    struct Case {
        int accountCoins, expected;
    };
    // The 200 is added to the account's coins and the sum is held at zero: 50 gives 250, while
    // -500 gives -300 and so 0.
    for (const Case c : {Case{50, 250}, Case{0, 200}, Case{-500, 0}}) {
        SCOPED_TRACE(c.accountCoins);
        // Each case has to begin as a new game again, so the balance and the start flag left by
        // the previous one are reset. The stored 999 must be overwritten, not added.
        MoneyManage::Reset();
        prefs_.SetInt("Startgame", 0);
        prefs_.SetInt("SaveMoney", 999);
        PlayerLoginData::isLogin = true;
        PlayerLoginData::totalCoins = c.accountCoins;
        data_->GameStartAndLoad();
        EXPECT_EQ(MoneyManage::totalMoney(), c.expected);
        EXPECT_EQ(prefs_.GetInt("SaveMoney"), c.expected);
    }
}

TEST_F(GameStartTest, ASavedGameIsLoadedWithoutStartingMoneyOrPlacement) {
    playerDataStore saved;
    // The saved mine is all stone, while the fixture's band would place coal; a placement run by
    // mistake would show up as fewer than 120 stones.
    for (int k = 0; k < 120; ++k) {
        saved.gridData.Add(k, Minerals::Stone);
        saved.gridColorData.Add(k, 2);
    }
    saved.storeMoney = 700;
    std::string error;
    ASSERT_TRUE(WritePlayerInfo(save_->saveFile, saved, error)) << error;
    prefs_.SetInt("Startgame", 1);
    prefs_.SetInt("NewUpdate", 1);
    data_->GameStartAndLoad();
    EXPECT_EQ(MoneyManage::totalMoney(), 700);  // the saved balance, nothing added
    EXPECT_EQ(Holding(Minerals::Stone).size(), 120u);
    EXPECT_EQ(data_->mineColorIndex, std::vector<int>(120, 2));
}

TEST_F(MineFixture, MineDataKeepsTheScreenAwakeAtThirtyFrames) {
    engine::Screen screen;
    // Starts at another rate, so that the 30 below must come from MineData. The screen is
    // installed before MineData is made, as nothing else runs before the check.
    screen.targetFrameRate = 60;
    engine::ScopedCurrent<engine::Screen> installed(screen);
    MakeMineData();
    EXPECT_EQ(screen.targetFrameRate, 30);
    EXPECT_TRUE(screen.neverSleep);
}

// Extending a save of the 300-row mine to a 305-row one.
TEST_F(MineFixture, AnOldSaveGrowsByTheDeeperRowsAndOnlyTheirBandsArePlaced) {
    MakeSpawner(305, 2);
    MineData& data = MakeMineData();
    data.mineTileNo.assign(600, Minerals::Coal);
    data.mineColorIndex.assign(600, 2);
    // The first prevMineralSpawnNo bands count as those of the old rows, so the two added after
    // them are the ones the growth places.
    data.mineralsSpawnObj.assign(MineData::prevMineralSpawnNo, Band(Minerals::Stone, 50, 1, 300));
    data.mineralsSpawnObj.push_back(Band(Minerals::Gold, 4, 301, 305));
    data.mineralsSpawnObj.push_back(Band(Minerals::Silver, 100, 301, 305));
    SaveAndLoadData& save = MakeSave();

    data.NewUpdateTiles();
    EXPECT_EQ(save.gridColor.size(), 610u);  // the save took every tile
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
    // These sizes are asserted because the checks below step 600 entries into both lists.
    ASSERT_EQ(data.mineTileNo.size(), 610u);
    ASSERT_EQ(data.mineColorIndex.size(), 610u);
    EXPECT_EQ(std::count(data.mineTileNo.begin(), data.mineTileNo.begin() + 600, Minerals::Coal),
              600);
    // The new tiles start hidden, with colour 0, whereas the old ones were saved with 2.
    EXPECT_EQ(std::count(data.mineColorIndex.begin() + 600, data.mineColorIndex.end(), 0), 10);
    EXPECT_EQ(std::count(data.mineTileNo.begin() + 600, data.mineTileNo.end(), Minerals::Gold), 4);
    // Five new rows of two columns make ten tiles; the gold takes its four, and the silver, asking
    // for 100, gets the remaining six.
    EXPECT_EQ(std::count(data.mineTileNo.begin() + 600, data.mineTileNo.end(), Minerals::Silver),
              6);
    EXPECT_EQ(data.mineListIndex.size(), 10u);
}
