// The shipped game played with the keyboard alone: Enter presses the button
// the vehicle stands at in the mine, as a tap on it would.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "powers/SpecialPower.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

class KeyboardTest : public ShippedGameTest {
  protected:
    // A key pressed and let go as the player's keyboard hands them in.
    void Tap(int key, double after = 0.5) {
        engine::input().Key(key, true);
        game.RunFrames(1);
        engine::input().Key(key, false);
        game.RunSeconds(after);
    }
    void DownOneTile() {
        game.Hold(Action::Down);
        game.RunFrames(1);
        game.Release(Action::Down);
        ASSERT_TRUE(game.RunUntil([] { return PlayerMovement::instance->isMove == 0; }, 5));
        game.RunSeconds(0.3);
    }
};

TEST_F(KeyboardTest, EnterCollectsTheOsmiumAndTakesThePowerTheVehicleStandsOn) {
    SaveMaker save;
    const int c = save.startColumn();
    save.Tile(0, c, Minerals::Osmium, 1).Tile(1, c, Minerals::Sonar_SP, 1);
    save.Upgrades(0, 0, 1, 0, 0, 0).Patch({{"totalOsmiumCollect", 3}});
    ASSERT_TRUE(game.LoadGame(save));
    Tap(engine::keys::kEnter);  // on the surface, away from the stations: nothing to press
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());

    DownOneTile();
    game.RunSeconds(1);  // the drill goes through the stone the osmium hid under
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Shows("OnCollectClick"));
    Tap(engine::keys::kEnter);
    EXPECT_EQ(game.Dump()["osmium"], 4);
    EXPECT_FALSE(game.Shows("OnCollectClick"));

    DownOneTile();
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Shows("SpecialPowerClick"));
    // The pad's A confirms as Enter does.
    engine::input().Set(Action::Confirm, engine::InputSource::Gamepad, 0, true);
    engine::input().Set(Action::Confirm, engine::InputSource::Gamepad, 0, false);
    game.RunSeconds(0.5);
    EXPECT_TRUE(SpecialPower::isSonarSpecial);
    EXPECT_FALSE(game.Shows("SpecialPowerClick"));
}

}  // namespace
