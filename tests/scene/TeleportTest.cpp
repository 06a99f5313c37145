// The teleport hub in the shipped game: with a point marked deep in the
// mine, its button sends the vehicle there, and 2 s later the heat display
// is that of the new depth and the overlay over the jump has gone.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

constexpr int kHubOffset = 4;  // the hub's column from the start column
constexpr int kPointRow = 40;

TEST_F(ShippedGameTest, TheTeleportHubSendsTheVehicleToTheMarkedPoint) {
    SaveMaker save;
    const int column = save.startColumn();
    for (int row = 0; row <= kPointRow; ++row)
        save.Tile(row, column, 0, 2);  // a shaft drilled before
    const float d = game.assets().mine.gridTileDistanceOffset;
    save.Patch({{"isTeleportUse", 1}, {"telePos", {column * d, -kPointRow * d, 0.f}}});
    ASSERT_TRUE(game.LoadGame(save));

    PlayerMovement& vehicle = *PlayerMovement::instance;
    ASSERT_TRUE(game.DriveAlongTheSurfaceTo(column + kHubOffset));  // the hub introduces itself
    ASSERT_TRUE(game.Shows("GotoTeleportPoint"));
    const float fuel = PlayerData::instance->fuelCapacity;

    ASSERT_TRUE(game.Click("GotoTeleportPoint"));
    game.RunSeconds(1.9);
    EXPECT_EQ(game.Dump()["row"], kPointRow);
    EXPECT_EQ(game.Dump()["col"], column);
    EXPECT_FALSE(game.Shows("PauseClick")) << "the overlay covers the jump";
    game.RunSeconds(0.2);
    EXPECT_EQ(game.Dump()["depth"], kPointRow * 5 + 5);
    EXPECT_TRUE(game.Shows("PauseClick"));
    EXPECT_EQ(PlayerData::instance->fuelCapacity, fuel - 2) << "it lands in a tunnel";
    EXPECT_EQ(vehicle.transform().position().y,
              vehicle.mineGrid->TilePosition(kPointRow, column).y);
}

}  // namespace
