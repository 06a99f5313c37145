// A mine four times the shipped depth, played from the menu: a new game is
// set up over many frames and saved whole, exactly as the game stands.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Storage.h"
#include "frontend/GamePlayManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/SaveAndLoadData.h"
#include "support/ShippedGame.h"
#include "world/MineData.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

namespace {

using testsupport::GameOptions;
using testsupport::ShippedGame;

constexpr int kRows = 2000;

TEST(BigMine, ANewGameOnTwoThousandRowsSetsEveryTileAndSavesTheGameItStarts) {
    ShippedGame game(GameOptions{.gridRows = kRows});
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("NewGameClick"));
    // The set-up runs ten rows a step: the game is not on before the last row.
    game.RunSeconds(2);
    EXPECT_FALSE(GamePlayManage::isPlayGame);
    ASSERT_TRUE(game.RunUntil([] { return GamePlayManage::isPlayGame; }, 40));

    const NewGridSpawner& grid = *NewGridSpawner::instance;
    EXPECT_EQ(grid.rowCount, kRows);
    const MineData& mine = *MineData::instance;
    ASSERT_EQ(mine.mineTileNo.size(), static_cast<std::size_t>(kRows) * grid.GridCollumns);
    int wrong = 0, minerals = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < grid.GridCollumns; ++c) {
            VehicleGrid::Tile tile;
            const int want = mine.mineTileNo[static_cast<std::size_t>(r * grid.GridCollumns + c)];
            if (!grid.container()->TileAt(r, c, tile) || tile.mineValue != want) ++wrong;
            if (want != 0) ++minerals;
        }
    }
    EXPECT_EQ(wrong, 0) << "tiles not set from the mine lists";
    EXPECT_GT(minerals, 1000);

    // The first save is the game as it stands once set up, every tile in it.
    SaveAndLoadData& save = *SaveAndLoadData::instance;
    save.FinishSaving();
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes =
        engine::storage::ReadFile(game.dataDir() / "PlayerInfo.dat", &error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_TRUE(*bytes == EncodePlayerInfo(save.Record()));
    const std::optional<playerDataStore> saved = DecodePlayerInfo(*bytes, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->gridData.size(), mine.mineTileNo.size());
    EXPECT_EQ(saved->storeMoney, 200);
}

}  // namespace
