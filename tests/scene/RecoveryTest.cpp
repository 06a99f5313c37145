// The vehicle towed home after its tank runs dry, in the shipped game: it
// stands on its start point on the surface with the camera on it, the depth
// reads 0, and the low-fuel offer raised on the way down does not come up
// once the tank is full again.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "persistence/PrefKeys.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridSpawner.h"

namespace {

using engine::Action;
using testsupport::PanelOpen;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

using RecoveryTest = ShippedGameTest;

TEST_F(RecoveryTest, AnEmptyTankTowsTheVehicleToItsStartAndRaisesNoLowFuelOfferAfter) {
    // Two tiles of fuel: the second tile down empties the tank.
    ASSERT_TRUE(game.LoadGame(SaveMaker().Money(5).Fuel(6)));
    // A player who has not yet read the low-fuel hint nor been towed home.
    game.prefs().SetInt(PrefKeys::LowFuelmessage.key, 0);
    game.prefs().SetInt(PrefKeys::AfterRecoverMessage.key, 0);
    PlayerMovement& vehicle = *PlayerMovement::instance;
    const engine::Vec3 start = vehicle.transform().position();

    // The low-fuel hint and the free-fuel offer come up on the way down; the
    // player reads the one, turns the other down and drives on, and keeps
    // the key held while the empty tank ends the trip.
    for (int stops = 0; PlayerData::instance->fuelCapacity > 0; ++stops) {
        ASSERT_LT(stops, 4);
        game.DriveUntil(
            Action::Down,
            [&] {
                return PlayerData::instance->fuelCapacity == 0 || game.Shows("WatchAdPopUpBack");
            },
            6);
        if (game.Shows("WatchAdPopUpBack")) {
            ASSERT_TRUE(game.Click("WatchAdPopUpBack"));
            game.RunSeconds(0.5);
        }
    }
    game.Hold(Action::Down);
    // The tow, then the towed-home message 2 s later.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("GeneralPopUpBack"); }, 6));
    ASSERT_TRUE(game.Click("GeneralPopUpBack"));
    game.Release(Action::Down);
    if (game.RunUntil([&] { return game.Shows("WatchAdPopUpBack"); }, 1)) {
        ASSERT_TRUE(game.Click("WatchAdPopUpBack"));
    }
    game.RunSeconds(0.5);

    nlohmann::json d = game.Dump();
    EXPECT_EQ(d["fuel"], d["fuelCapacity"]);
    EXPECT_EQ(d["cargo"], 0);
    EXPECT_EQ(d["depth"], 0);
    EXPECT_EQ(d["row"], -1);
    const engine::Vec3 p = vehicle.transform().position();
    EXPECT_NEAR(p.x, start.x, 0.01f);
    EXPECT_NEAR(p.y, start.y, 0.01f);
    const engine::GameObject* camera = game.scene().Find(vehicle.cameraObj);
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->transform().position().x, p.x, 0.01f);

    // Nothing pending from the dry tank comes up later.
    game.RunSeconds(4);
    d = game.Dump();
    EXPECT_FALSE(PanelOpen(d, "freeFuel")) << d["panels"];
    EXPECT_EQ(d["depth"], 0);

    // A step along the surface keeps it on the surface.
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.DriveUntil(
        Action::Right, [&] { return vehicle.isMove == 1; }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return vehicle.isMove == 0; }, 3));
    EXPECT_GT(vehicle.transform().position().x, p.x);
    d = game.Dump();
    EXPECT_EQ(d["row"], -1);
    EXPECT_EQ(d["depth"], 0);
}

}  // namespace
