// Escape (or the pad's back button) in the shipped game: a message waiting
// for the player closes first, as its Continue does; only then does the key
// pause the game.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "persistence/PrefKeys.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

constexpr int kSellOffset = 8;  // the metallurgy site's column from the start column

TEST_F(ShippedGameTest, BackClosesAMessageBeforeItPauses) {
    SaveMaker save;
    const int sell = save.startColumn() + kSellOffset;
    // The teleport hub on the way was seen before; the site introduces itself.
    game.prefs().SetInt(PrefKeys::TeleportMessage.key, 1);
    ASSERT_TRUE(game.LoadGame(save));
    PlayerMovement& vehicle = *PlayerMovement::instance;
    const float x = vehicle.mineGrid->TilePosition(0, sell - 1).x;  // the near edge of its zone
    game.Hold(engine::Action::Right);
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(vehicle.targetPosition.x - x) < 0.01f; }, 20));
    game.Release(engine::Action::Right);
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "message"; }, 5))
        << "the site introduces itself on a first visit";

    const auto back = [&] {
        game.Hold(engine::Action::Back);
        game.RunFrames(1);
        game.Release(engine::Action::Back);
        game.RunSeconds(1);
    };
    back();
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());
    back();
    EXPECT_EQ(game.Dump()["panel"], "pause");
    back();
    EXPECT_EQ(game.Dump()["panel"], nullptr);
}

}  // namespace
