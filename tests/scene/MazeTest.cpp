// The maze in the shipped game: the maze tile's button takes the vehicle into
// the level the game is at, the coins picked up there pay 20 each, and the
// last coin or the end of the clock brings it back onto the power tile with
// the level put back for next time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "powers/CoinsActive.h"
#include "powers/MazeConfig.h"
#include "powers/MazeGridSpawner.h"
#include "powers/SpecialPower.h"
#include "powers/specialPowerManage.h"
#include "support/MazeRoutes.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "support/SkyPixels.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/Minerals.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridTile.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

constexpr engine::Action kDirections[] = {engine::Action::Down, engine::Action::Right,
                                          engine::Action::Left, engine::Action::Up};

class MazeTest : public ShippedGameTest {
  protected:
    void Step(engine::Action direction) {
        game.Hold(direction);
        game.RunFrames(1);
        game.Release(direction);
        ASSERT_TRUE(game.RunUntil([] { return PlayerMovement::instance->isMove != 1; }, 5));
        game.RunFrames(2);
    }
    // Onto the maze tile at (0, start column), its button pressed, and the
    // entry's 1.5 s over.
    // With `laserFirst` a laser tile lies above it, taken on the way.
    void Enter(int mazesFinished, int seminukes = 0, bool laserFirst = false) {
        SaveMaker save;
        column_ = save.startColumn();
        powerRow_ = laserFirst ? 1 : 0;
        if (laserFirst) save.Tile(0, column_, Minerals::Laser_SP, 1);
        save.Tile(powerRow_, column_, Minerals::Maze_SP, 1).Money(1000);
        save.Patch({{"currentMazeNo", mazesFinished},
                    {"inventoryItemData", {0, 0, 0, 0, 0, seminukes, 0}}});
        ASSERT_TRUE(game.LoadGame(save));
        Step(engine::Action::Down);
        if (laserFirst) {
            ASSERT_TRUE(game.Click("SpecialPowerClick"));
            ASSERT_TRUE(SpecialPower::isLaserSpecial);
            Step(engine::Action::Down);
        }
        ASSERT_EQ(game.Dump()["row"], powerRow_);
        ASSERT_TRUE(game.Shows("SpecialPowerClick"));
        ASSERT_TRUE(game.Click("SpecialPowerClick"));
        EXPECT_TRUE(SpecialPower::isMazeSpecial);
        EXPECT_EQ(PlayerMovement::instance->isMove, 2);  // frozen under the message overlay
        EXPECT_EQ(
            MineData::instance->mineTileNo[static_cast<std::size_t>(powerRow_ * 100 + column_)],
            Minerals::none);
        game.RunSeconds(SpecialPower::kMazeEntryDelay + 0.1);
        ASSERT_EQ(PlayerMovement::instance->isMove, 0);
        level_ =
            &game.assets().maze.levels[static_cast<std::size_t>(specialPowerManage::mazeLevelNo)];
        at_ = level_->start;
    }
    void DriveTo(const MazeConfig::Cell& cell) {
        for (int move : testsupport::MazeWay(*level_, at_, cell)) {
            ASSERT_TRUE(SpecialPower::isMazeSpecial);
            Step(kDirections[move - 1]);
        }
        at_ = cell;
    }
    // The vehicle stands on the power tile again, free to drive on.
    void ExpectBackOnThePowerTile() {
        const engine::Vec3 p = PlayerMovement::instance->transform().position();
        const float d = game.assets().mine.gridTileDistanceOffset;
        EXPECT_NEAR(p.x, column_ * d, 1e-3);
        EXPECT_NEAR(p.y, 0, 1e-3);
        EXPECT_EQ(game.Dump()["row"], 0);
        EXPECT_EQ(game.Dump()["col"], column_);
        EXPECT_EQ(PlayerMovement::instance->isMove, 2);
        game.RunSeconds(3.1);
        EXPECT_EQ(PlayerMovement::instance->isMove, 0);
        Step(engine::Action::Down);
        EXPECT_EQ(game.Dump()["row"], 1);
    }
    // Every coin of the level lies out again and its tiles are as built.
    void ExpectLevelPutBack(int level) {
        const MazeGridSpawner& maze = *MazeGridSpawner::_instance;
        for (engine::ObjectId coin : maze.ttlCoinObj[static_cast<std::size_t>(level)]->coinObj)
            EXPECT_TRUE(game.scene().Find(coin)->activeSelf());
        const NewGridRowContainer& grid = *maze.gridRowsContainer[static_cast<std::size_t>(level)];
        const auto& start = game.assets().maze.levels[static_cast<std::size_t>(level)].start;
        EXPECT_EQ(grid.TileAt(start.row, start.colom)->colorIndex, 1);
    }

    int column_ = 0, powerRow_ = 0;
    const MazeConfig::Level* level_ = nullptr;
    MazeConfig::Cell at_;
    int length_ = 0;
};

TEST_F(MazeTest, TheClockRunsOutWithCoinsLeftAndTheCoinsTakenPay) {
    Enter(0);
    EXPECT_EQ(specialPowerManage::mazeLevelNo, 1);  // the first maze of a game
    EXPECT_EQ(game.Dump()["maze"]["seconds"], level_->totalTime);
    const int money = game.Dump()["money"];
    int length = 0;
    const std::vector<MazeConfig::Cell> tour = testsupport::MazeTour(*level_, &length);
    for (int i = 0; i < 3; ++i) DriveTo(tour[static_cast<std::size_t>(i)]);
    EXPECT_EQ(game.Dump()["maze"]["coins"], 3);
    EXPECT_EQ(game.Dump()["money"], money + 60);

    ASSERT_TRUE(game.RunUntil([] { return !SpecialPower::isMazeSpecial; }, level_->totalTime));
    EXPECT_EQ(game.Dump()["money"], money + 60);
    EXPECT_EQ(specialPowerManage::currentMazeNo, 1);
    EXPECT_EQ(specialPowerManage::mazeLevelNo, 0);  // the second maze's level
    ExpectLevelPutBack(1);
    ExpectBackOnThePowerTile();
}

// The maze is cut into rock: beside and under its grid no bare sky shows. Its
// tiles give no depth: the depth meter keeps the power tile's.
TEST_F(MazeTest, TheMazeLiesInRockAndKeepsTheDepthOfThePowerTile) {
    Enter(0);
    const int depth = powerRow_ * 5 + 5;
    EXPECT_EQ(game.Dump()["depth"], depth);
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        EXPECT_EQ(
            testsupport::SkyPixelsUnderground(game, w, h, "moltrax-maze-rock-" + size + ".png"), 0)
            << size;
    }
    DriveTo(level_->coins.front());
    EXPECT_EQ(game.Dump()["depth"], depth);
}

TEST_F(MazeTest, TheLastCoinEndsTheMazeAtOnce) {
    Enter(1);
    ASSERT_EQ(specialPowerManage::mazeLevelNo, 0);
    const int money = game.Dump()["money"];
    int length = 0;
    for (const MazeConfig::Cell& coin : testsupport::MazeTour(*level_, &length)) DriveTo(coin);
    EXPECT_FALSE(SpecialPower::isMazeSpecial);  // on the last coin, not at time up
    EXPECT_EQ(game.Dump()["money"], money + 20 * static_cast<int>(level_->coins.size()));
    EXPECT_EQ(specialPowerManage::currentMazeNo, 2);
    EXPECT_EQ(specialPowerManage::mazeLevelNo, 4);
    ExpectLevelPutBack(0);
    ExpectBackOnThePowerTile();
}

TEST_F(MazeTest, QuittingInTheMazePutsItBackUncounted) {
    Enter(0);
    DriveTo(level_->coins[0]);
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    EXPECT_FALSE(SpecialPower::isMazeSpecial);
    EXPECT_EQ(specialPowerManage::currentMazeNo, 0);
    EXPECT_EQ(MazeGridSpawner::_instance->mazePlayTimer, 0);
    ExpectLevelPutBack(1);
}

TEST_F(MazeTest, ANukeInTheMazeClearsTheMazesCorridorsAndLeavesTheMine) {
    Enter(0, 1);
    const NewGridRowContainer& grid = *MazeGridSpawner::_instance->LevelGrid();
    const std::vector<int> mineColours = MineData::instance->mineColorIndex;
    ASSERT_TRUE(game.Click("InventoryClick"));  // the item bar's drawer
    game.RunSeconds(0.25);
    ASSERT_TRUE(game.Click("UseSemiNukeItem"));
    game.RunSeconds(0.5);
    int cleared = 0;
    for (int r = 0; r < MazeConfig::kRows; ++r) {
        for (int c = 0; c < MazeConfig::kColumns; ++c) {
            const NewGridTile& tile = *grid.TileAt(r, c);
            const int away = std::abs(r - level_->start.row) + std::abs(c - level_->start.colom);
            if (level_->IsWall(r, c)) {
                EXPECT_TRUE(tile.isStone) << r << "," << c;  // the walls hold
            } else if (away < grid.blastRange) {
                EXPECT_EQ(tile.colorIndex, 2) << r << "," << c;
                ++cleared;
            } else {
                EXPECT_EQ(tile.colorIndex, 1) << r << "," << c;
            }
        }
    }
    EXPECT_GT(cleared, 1);
    EXPECT_EQ(MineData::instance->mineColorIndex, mineColours);
}

// The maze's clock, and the countdown of a power still running beside it, can
// be read: no button of the playing screen lies over their plates.
TEST_F(MazeTest, TheClockAndAPowersCountdownAreClearOfEveryButton) {
    Enter(0, 0, true);
    game.ui().Layout();
    for (const char* name : {"mazeTimerTxt", "LaserSecTxt"}) {
        const engine::GameObject* text = game.scene().FindByName(name);
        ASSERT_TRUE(text && text->activeInHierarchy()) << name << " is not shown";
        const engine::GameObject& plate = text->transform().parent()->gameObject();
        const engine::Rect shown = engine::ui::RectOf(plate)->ScreenRect();
        for (const char* handler : {"UpClick", "DownClick", "LeftClick", "RightClick", "PauseClick",
                                    "MinimapClick", "InventoryClick"}) {
            const auto control = game.ui().FindControl(handler);
            ASSERT_TRUE(control) << handler;
            const engine::Rect button =
                engine::ui::RectOf(control->control->gameObject())->ScreenRect();
            const bool apart = button.xMax() <= shown.x || shown.xMax() <= button.x ||
                               button.yMax() <= shown.y || shown.yMax() <= button.y;
            EXPECT_TRUE(apart) << handler << " lies over " << name;
        }
    }
}

TEST_F(MazeTest, ALaserStillRunningInTheMazeCutsNothingInTheMine) {
    Enter(0, 0, true);
    const std::vector<int> mineColours = MineData::instance->mineColorIndex;
    DriveTo(testsupport::MazeTour(*level_, &length_).front());
    EXPECT_TRUE(SpecialPower::isLaserSpecial);
    EXPECT_EQ(MineData::instance->mineColorIndex, mineColours);
}

// The five levels in the order a game plays them, each just entered: the
// vehicle on its start, the clock at the level's seconds; a picture of each.
class MazeLevelTest : public MazeTest, public ::testing::WithParamInterface<int> {};

TEST_P(MazeLevelTest, OpensOnItsStartWithItsClock) {
    const int finished = GetParam();
    Enter(finished);
    const int level = specialPowerManage::mazeLevelSet[static_cast<std::size_t>(finished)];
    ASSERT_EQ(specialPowerManage::mazeLevelNo, level);
    EXPECT_EQ(game.Dump()["maze"]["row"], level_->start.row);
    EXPECT_EQ(game.Dump()["maze"]["col"], level_->start.colom);
    const engine::GameObject* clock = game.scene().Find(MazeGridSpawner::_instance->mazeTimerTxt);
    EXPECT_TRUE(clock->activeInHierarchy());
    EXPECT_EQ(clock->GetComponent<engine::ui::Text>()->text,
              "Maze " + std::to_string(level_->totalTime) + " sec");
    std::string error;
    auto host =
        OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
    if (!host) GTEST_SKIP() << error;
    const std::string name = "moltrax-maze-level-" + std::to_string(level) + ".png";
    EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / name, error)) << error;
    host->SetUiDrawHook(nullptr);
}

INSTANTIATE_TEST_SUITE_P(InPlayOrder, MazeLevelTest, ::testing::Range(0, MazeConfig::kLevels));

}  // namespace
