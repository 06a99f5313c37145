// The end of the game in the shipped scene: the eighteenth osmium is
// collected, the completion pop-up's fly-out takes the vehicle out of the mine
// to the credits and back to the menu, where the finished game cannot be
// loaded and a new game starts from scratch without a question about it.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "frontend/GamePlayManage.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "world/Minerals.h"

namespace {

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

TEST_F(ShippedGameTest, TheLastOsmiumFliesOutToTheMenuWhereOnlyAFreshGameStarts) {
    SaveMaker save;
    save.Tile(0, save.startColumn(), Minerals::Osmium, 1)
        .Upgrades(0, 0, 1, 0, 0, 0)
        .Patch({{"totalOsmiumCollect", 17}});
    ASSERT_TRUE(game.LoadGame(save));
    ASSERT_TRUE(game.DriveUntil(
        engine::Action::Down, [&] { return game.Dump()["row"] == 0; }, 5));
    game.RunSeconds(1);  // the drill goes through the stone it hid under
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("OnCollectClick"));
    game.RunSeconds(3.5);  // the completion pop-up follows the counter
    EXPECT_EQ(game.Dump()["osmium"], 18);
    ASSERT_TRUE(game.Click("FlyOutClickAtPopUp"));
    game.RunSeconds(8.5);
    EXPECT_EQ(game.Dump()["panel"], "credits");
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["screen"], "menu");
    EXPECT_FALSE(game.Shows("LoadGameClick")) << "the finished game is not offered";

    ASSERT_TRUE(game.Click("NewGameClick"));
    game.RunSeconds(0.5);
    EXPECT_FALSE(game.Shows("NewGameConfirmClick"))
        << "no question about keeping a game that cannot be loaded";
    ASSERT_TRUE(game.RunUntil([] { return GamePlayManage::isPlayGame; }, 10));
    EXPECT_EQ(game.Dump()["osmium"], 0);
    EXPECT_EQ(game.prefs().GetInt("flyOut"), 0);
}

// The next launch after the end: still no finished game offered or asked about.
TEST_F(ShippedGameTest, AfterTheEndTheNextLaunchStartsAFreshGameWithoutAQuestion) {
    SaveMaker().Patch({{"totalOsmiumCollect", 18}}).Write(game.dataDir(), game.prefs());
    game.prefs().SetInt("FirstTimeGame", 0);  // as the fly-out left them
    game.prefs().SetInt("flyOut", 1);
    ASSERT_TRUE(game.Start());
    game.RunSeconds(8);  // the login banner settled
    EXPECT_FALSE(game.Shows("LoadGameClick"));
    ASSERT_TRUE(game.Click("NewGameClick"));
    game.RunSeconds(0.5);
    EXPECT_FALSE(game.Shows("NewGameConfirmClick"));
    ASSERT_TRUE(game.RunUntil([] { return GamePlayManage::isPlayGame; }, 10));
    EXPECT_EQ(game.Dump()["osmium"], 0);
}

}  // namespace
