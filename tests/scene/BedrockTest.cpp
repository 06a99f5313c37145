// What lies round the mine in the shipped game: solid rock under its last row
// and beside its first and last columns, as far as the camera sees on a
// narrow screen and on a wide one; never the bare sky.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "support/SkyPixels.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

constexpr int kHubOffset = 4;  // the teleport hub's column from the start column

TEST_F(ShippedGameTest, UnderTheLastRowAndBesideTheFirstColumnIsRock) {
    SaveMaker save;
    const int column = save.startColumn();
    const int lastRow = game.assets().mine.GridRows - 2;  // the lowest row the vehicle reaches
    save.Tile(lastRow, 1, 0, 2);
    const float d = game.assets().mine.gridTileDistanceOffset;
    save.Patch({{"isTeleportUse", 1}, {"telePos", {1 * d, -lastRow * d, 0.f}}});
    ASSERT_TRUE(game.LoadGame(save.Upgrades(0, 0, 0, 0, 6, 6)));

    // By the teleport hub to the mine's bottom left corner.
    PlayerMovement& vehicle = *PlayerMovement::instance;
    ASSERT_TRUE(game.DriveAlongTheSurfaceTo(column + kHubOffset));
    ASSERT_TRUE(game.Click("GotoTeleportPoint"));
    // Looked at at once: that deep the engine overheats beyond any cooler.
    game.RunSeconds(0.2);
    ASSERT_EQ(vehicle.transform().position().y, vehicle.mineGrid->TilePosition(lastRow, 1).y);
    ASSERT_EQ(vehicle.transform().position().x, vehicle.mineGrid->TilePosition(lastRow, 1).x);

    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        EXPECT_EQ(testsupport::SkyPixelsUnderground(game, w, h,
                                                    "moltrax-bedrock-corner-" + size + ".png"),
                  0)
            << size;
    }
}

}  // namespace
