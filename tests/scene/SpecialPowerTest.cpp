// The special powers in the shipped game: a power tile's button, pressed
// where it lies in the mine, starts the power with its countdown on the
// playing screen and uses the tile up; after 25 s the power ends.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "powers/SpecialPower.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/Minerals.h"
#include "world/NewGridRowContainer.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

class SpecialPowerTest : public ShippedGameTest {
  protected:
    std::string Countdown(engine::ObjectId text) {
        return game.scene().Find(text)->GetComponent<engine::ui::Text>()->text;
    }
    void Down() {
        game.Hold(engine::Action::Down);
        game.RunFrames(1);
        game.Release(engine::Action::Down);
        ASSERT_TRUE(game.RunUntil([] { return PlayerMovement::instance->isMove == 0; }, 5));
        game.RunSeconds(0.3);
    }
    int Content(int row, int column) {
        return MineData::instance->mineTileNo[static_cast<std::size_t>(row * 100 + column)];
    }
};

TEST_F(SpecialPowerTest, SonarAndSuperchargeRunTheirTimeAndUseTheirTilesUp) {
    SaveMaker save;
    const int c = save.startColumn();
    save.Tile(0, c, Minerals::Sonar_SP, 1).Tile(1, c, Minerals::SuperCharge_SP, 1);
    save.Tile(2, c, Minerals::HeavyStone, 0);
    ASSERT_TRUE(game.LoadGame(save));
    SpecialPower& powers = *SpecialPower::_instance;

    Down();
    EXPECT_FALSE(SpecialPower::isSonarSpecial);
    ASSERT_TRUE(game.Click("SpecialPowerClick"));
    EXPECT_TRUE(SpecialPower::isSonarSpecial);
    EXPECT_EQ(NewGridRowContainer::RowIndex, 8);
    EXPECT_EQ(Content(0, c), Minerals::none);  // used up, and saved so
    EXPECT_FALSE(game.Shows("SpecialPowerClick"));
    game.RunFrames(1);
    EXPECT_EQ(Countdown(powers.SonarSecTxt), "Sonar 25");

    // Ten seconds on, a supercharge: the heavy stone below gives way to the
    // level-0 drill and leaves no dent.
    game.RunSeconds(10);
    EXPECT_EQ(Countdown(powers.SonarSecTxt), "Sonar 15");
    Down();
    ASSERT_TRUE(game.Click("SpecialPowerClick"));
    EXPECT_TRUE(SpecialPower::isSuperChargeSpecial && PlayerMovement::isSpeedPower);
    const float hull = PlayerData::instance->totalHealth;
    Down();
    EXPECT_EQ(game.Dump()["row"], 2);
    EXPECT_EQ(PlayerData::instance->totalHealth, hull);

    game.RunSeconds(18);  // the sonar's 25 s are over; the supercharge's not
    EXPECT_FALSE(SpecialPower::isSonarSpecial);
    EXPECT_EQ(Countdown(powers.SonarSecTxt), "");
    EXPECT_EQ(NewGridRowContainer::RowIndex, 3);
    EXPECT_TRUE(SpecialPower::isSuperChargeSpecial);
    game.RunSeconds(10);
    EXPECT_FALSE(SpecialPower::isSuperChargeSpecial || PlayerMovement::isSpeedPower);
    EXPECT_EQ(PlayerMovement::instance->drillIndex, 0);
    EXPECT_EQ(Countdown(powers.SuperChargeTxt), "");
}

TEST_F(SpecialPowerTest, QuittingToTheMenuEndsEveryPower) {
    SaveMaker save;
    save.Tile(0, save.startColumn(), Minerals::SuperCharge_SP, 1);
    ASSERT_TRUE(game.LoadGame(save));
    Down();
    ASSERT_TRUE(game.Click("SpecialPowerClick"));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    EXPECT_FALSE(SpecialPower::isSuperChargeSpecial || PlayerMovement::isSpeedPower);
    EXPECT_EQ(PlayerMovement::instance->drillIndex, 0);
    EXPECT_EQ(Countdown(SpecialPower::_instance->SuperChargeTxt), "");
}

}  // namespace
