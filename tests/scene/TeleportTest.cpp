// The teleport hub in the shipped game: with a point marked deep in the
// mine, its button sends the vehicle there, and 2 s later the heat display
// is that of the new depth and the overlay over the jump has gone. The
// point's own button sends the vehicle back up to the hub.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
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

TEST_F(ShippedGameTest, ThePointsButtonSendsTheVehicleBackToTheSurface) {
    constexpr int kRow = 6;
    SaveMaker save;
    const int column = save.startColumn();
    for (int row = 0; row <= kRow + 1; ++row) save.Tile(row, column, 0, 2);
    save.Patch({{"inventoryItemData", {0, 0, 0, 0, 2, 0, 0}}});  // two teleports
    ASSERT_TRUE(game.LoadGame(save));
    ASSERT_TRUE(game.CloseMessages());
    EXPECT_FALSE(game.Shows("TeleportPlayer")) << "no point marked";

    ASSERT_TRUE(game.DriveUntil(
        engine::Action::Down, [&] { return game.Dump()["row"] == kRow; }, 20));
    game.RunSeconds(1);
    game.Hold(engine::Action::Item5);
    game.RunFrames(2);
    game.Release(engine::Action::Item5);
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Shows("TeleportPlayer")) << "the vehicle stands on its new point";
    {  // for a person to look at
        std::string error;
        auto host =
            OpenScreenshotHost([&](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
        if (host) {
            EXPECT_TRUE(
                host->Screenshot(game.scene(), ShotDir() / "moltrax-teleport-point.png", error))
                << error;
            host->SetUiDrawHook(nullptr);
        }
    }

    const PlayerMovement& vehicle = *PlayerMovement::instance;
    const float hubX = vehicle.mineGrid->TilePosition(0, column + kHubOffset).x;
    const auto upAtTheHub = [&] {
        game.RunSeconds(2.5);
        ASSERT_TRUE(game.CloseMessages());
        EXPECT_EQ(game.Dump()["row"], -1) << "on the surface";
        EXPECT_NEAR(vehicle.transform().position().x, hubX, 0.01f);
        EXPECT_FALSE(game.Shows("TeleportPlayer"));
        EXPECT_TRUE(game.Shows("GotoTeleportPoint"));
    };
    ASSERT_TRUE(game.Click("TeleportPlayer"));
    upAtTheHub();

    // Down to the point with the hub, and up again with Enter this time.
    ASSERT_TRUE(game.Click("GotoTeleportPoint"));
    game.RunSeconds(2.5);
    EXPECT_EQ(game.Dump()["row"], kRow);
    EXPECT_EQ(game.Dump()["col"], column);
    ASSERT_TRUE(game.Shows("TeleportPlayer"));
    game.Hold(engine::Action::Confirm);
    game.RunFrames(2);
    game.Release(engine::Action::Confirm);
    upAtTheHub();
}

}  // namespace
