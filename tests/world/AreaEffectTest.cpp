// The pulse, the nukes, the resource upgrade and the maze blast on a real
// 10 x 5 mine with the vehicle in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileDrillFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

int Distance(int r1, int c1, int r2, int c2) { return std::abs(r1 - r2) + std::abs(c1 - c2); }

}  // namespace

class AreaEffectTest : public TileDrillTest {
  protected:
    /// The vehicle's present tile, as its front zone would have set it.
    void At(int row, int colom) {
        pm->currentRow = row;
        pm->curentColom = colom;
    }
};

// A diamond visits the centre four times, the rest of its row and column
// twice and every other cell once, each visit counting a blasted earth tile;
// cells off the grid are skipped.
TEST_F(AreaEffectTest, ABlastVisitsEachCellOfItsDiamondOnceTwiceOrFourTimes) {
    const struct {
        int row, colom, range, visits;
    } cases[] = {
        {4, 2, 1, 4},   // the centre alone
        {4, 2, 2, 12},  // centre 4, four neighbours 2 each
        {4, 2, 3, 24},  // + four cells of the row and column at 2, 2 each, four corners once
        {4, 0, 3, 18},  // left edge: half the row and the off-axis cells are gone
        {0, 0, 3, 13},  // top-left corner: centre 4, two cells along each edge 2 each, one inside
        {9, 4, 2, 8},   // bottom-right corner: centre 4, one up and one left, 2 each
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE("centre " + std::to_string(c.row) + "," + std::to_string(c.colom) + " range " +
                     std::to_string(c.range));
        const int before = Counted(17);
        At(c.row, c.colom);
        // Colour 1 and type 1: an explosion per visit, nothing drilled, so
        // the next case finds the tiles as undrilled as this one did.
        rows->SeimicBlast(c.range, 1, 1);
        EXPECT_EQ(Counted(17) - before, c.visits);
        EXPECT_EQ(rows->blastRange, c.range + 1);
        RunFor(0.3);
    }
}

TEST_F(AreaEffectTest, ASemiNukeDestroysTheEarthAndStonesAndUncoversTheValuables) {
    // The vehicle at (4, 2); around it a stone on its row, a heavy stone off
    // both axes, a ruby, hidden osmium on its column, a power, a drilled
    // tunnel, and the ring at distance 5.
    Put(4, 0, Minerals::Stone, 0);
    Put(3, 1, Minerals::HeavyStone, 0);
    Put(5, 3, Minerals::Ruby, 0);
    Put(6, 2, Minerals::Osmium, 0);
    Put(2, 3, Minerals::Sonar_SP, 0);
    Put(4, 4, Minerals::none, 2);
    Put(8, 1, Minerals::Coal, 0);  // distance 5: on the ring
    StartGame();
    At(4, 2);
    const float hull = pd->totalHealth;
    const int cleared = Counted(14);
    rows->SeimicBlast(5, 2, 1);

    // The stone on the centre row: two visits, but only the first finds a stone.
    EXPECT_EQ(Counted(20), 1);
    EXPECT_EQ(Counted(21), 1);
    // Hidden osmium is broken free once, as the drill does it.
    EXPECT_FLOAT_EQ(pd->totalHealth, hull - 5);
    EXPECT_EQ(Recorded(6, 2), Minerals::Osmium);
    EXPECT_TRUE(Tile(6, 2).isOsmium);
    ASSERT_TRUE(scene_.Find(Tile(6, 2).powerSpawnObj));
    // Colours change 0.2 s later.
    RunFor(0.19);
    EXPECT_EQ(Tile(4, 1).colorIndex, 0);
    RunFor(0.02);

    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            SCOPED_TRACE("tile " + std::to_string(r) + "," + std::to_string(c));
            const NewGridTile& t = Tile(r, c);
            const int d = Distance(r, c, 4, 2);
            const bool valuable = (r == 5 && c == 3) || (r == 2 && c == 3) || (r == 6 && c == 2);
            const int expected = d > 5 ? 0 : d == 5 || valuable ? 1 : 2;
            EXPECT_EQ(t.colorIndex, expected);
            EXPECT_EQ(RecordedColour(r, c), expected);
            if (expected == 2) {
                // Destroyed: empty in memory and on record, as a drilled tile.
                EXPECT_EQ(t.mineValue, 0);
                EXPECT_FALSE(t.isStone);
                EXPECT_EQ(Recorded(r, c), Minerals::none);
            }
        }
    }
    EXPECT_TRUE(Tile(5, 3).isMine);
    EXPECT_EQ(Recorded(5, 3), Minerals::Ruby);
    EXPECT_TRUE(Tile(2, 3).isSpecialPower);
    EXPECT_EQ(Recorded(2, 3), Minerals::Sonar_SP);
    EXPECT_TRUE(Tile(8, 1).isMine);
    // Cells already drilled count no more; every newly drilled one counts 14 once.
    int drilled = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) drilled += Tile(r, c).colorIndex == 2 ? 1 : 0;
    EXPECT_EQ(Counted(14) - cleared, drilled - 1);

    // The vehicle drives through a blasted stone without a dent.
    const float afterBlast = pd->totalHealth;
    At(4, 1);
    Drive(3);
    EXPECT_FLOAT_EQ(pd->totalHealth, afterBlast);
}

TEST_F(AreaEffectTest, APulseRevealsWithSonarRingsAndDrillsNothing) {
    Put(9, 4, Minerals::Stone, 0);
    StartGame();
    At(9, 4);  // the bottom-right corner
    rows->Pulse(4, 1, 3);
    RunFor(0.21);
    int revealed = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const int expected = Distance(r, c, 9, 4) < 4 ? 1 : 0;
            EXPECT_EQ(Tile(r, c).colorIndex, expected) << r << "," << c;
            EXPECT_EQ(RecordedColour(r, c), expected) << r << "," << c;
            revealed += expected;
        }
    }
    EXPECT_EQ(revealed, 10);  // the quarter of the diamond inside the grid
    EXPECT_TRUE(Tile(9, 4).isStone);
    EXPECT_EQ(Counted(17), 0);
    EXPECT_EQ(rows->blastRange, 4);
}

TEST_F(AreaEffectTest, ABlastRightAfterAnotherLeavesTheDestroyedTilesDrilled) {
    StartGame();
    At(4, 2);
    rows->SeimicBlast(2, 2, 2);
    rows->Pulse(3, 1, 3);  // its reveal lands after the blast's drilling
    RunFor(0.25);
    EXPECT_EQ(Tile(4, 2).colorIndex, 2);
    EXPECT_EQ(Tile(5, 2).colorIndex, 2);
    EXPECT_EQ(Tile(6, 2).colorIndex, 1);
}

TEST_F(AreaEffectTest, TheResourceUpgradeRaisesMineralsOneGradeInTheSquareAroundTheVehicle) {
    const struct {
        int row, colom, content, upgraded;
    } cases[] = {
        {0, 0, Minerals::Coal, Minerals::Manganese},     // the corner of the square
        {1, 1, Minerals::Silver, Minerals::Gold},        // osmium is skipped
        {2, 2, Minerals::Epitaxite, Minerals::Diamond},  // the top of the upgrade
        {3, 3, Minerals::Diamond, Minerals::Diamond},    // already the best
        {4, 0, Minerals::Yttrium_tile, Minerals::Yttrium_tile},
        {5, 1, Minerals::Stone, Minerals::Stone},
        {6, 2, Minerals::Ruby, Minerals::Epitaxite},
        {8, 3, Minerals::Metal, Minerals::Silver},  // the last row and column inside
        {9, 3, Minerals::Coal, Minerals::Coal},     // the square stops short of row 9
        {8, 4, Minerals::Coal, Minerals::Coal},     // and of column 4
    };
    for (const auto& c : cases) Put(c.row, c.colom, c.content, 0);
    StartGame();
    At(3, 3);
    rows->NextTireResources();
    for (const auto& c : cases) {
        SCOPED_TRACE("tile " + std::to_string(c.row) + "," + std::to_string(c.colom));
        EXPECT_EQ(Tile(c.row, c.colom).mineValue, c.upgraded);
        EXPECT_EQ(Recorded(c.row, c.colom), c.upgraded);
        EXPECT_EQ(Tile(c.row, c.colom).colorIndex, 0);  // hidden tiles stay hidden
    }
    EXPECT_EQ(Tile(6, 2).sprite(), "tile/Epitaxite");

    rows->NextTireResources();  // silver, then gold, then sapphire
    EXPECT_EQ(Tile(1, 1).mineValue, Minerals::Sapphire);
}

TEST_F(AreaEffectTest, TheLaserSkipsTheCellsBeyondTheGridsEdges) {
    StartGame();
    const struct {
        int row, colom, direction;
        std::vector<std::pair<int, int>> cut;
    } cases[] = {
        {1, 2, 4, {{1, 2}, {0, 2}}},  // up from row 1
        {5, 1, 3, {{5, 1}, {5, 0}}},  // left from column 1
        {7, 3, 2, {{7, 3}, {7, 4}}},  // right from column 3
        {8, 0, 1, {{8, 0}, {9, 0}}},  // down from row 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.row) + "," + std::to_string(c.colom));
        int before = 0;
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < kCols; ++col) before += Tile(r, col).colorIndex == 2;
        rows->LaserTiledestroy(c.row, c.colom, c.direction);
        for (const auto& [r, col] : c.cut) EXPECT_EQ(Tile(r, col).colorIndex, 2);
        int after = 0;
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < kCols; ++col) after += Tile(r, col).colorIndex == 2;
        EXPECT_EQ(after - before, static_cast<int>(c.cut.size()));
    }
}

TEST_F(AreaEffectTest, AMazeBlastUsesItsOwnRangeDestroysAtOnceAndOnlyUncoversBarrelsAndGems) {
    Put(4, 2, Minerals::Coal, 0);
    Put(5, 2, Minerals::BigFuel, 0);
    Put(4, 3, Minerals::Stone, 0);
    StartGame();
    pm->MazecurrentRow = 4;
    pm->MazecurentColom = 2;
    rows->blastRange = 2;
    rows->MazeBlastTiles(8, 1);           // the range and colour given are not the maze's
    EXPECT_EQ(Tile(4, 2).colorIndex, 2);  // at once: a mineral too
    EXPECT_FALSE(Tile(4, 2).isMine);
    EXPECT_EQ(Tile(4, 3).colorIndex, 2);
    EXPECT_FALSE(Tile(4, 3).isStone);
    EXPECT_EQ(Tile(5, 2).colorIndex, 1);
    EXPECT_TRUE(Tile(5, 2).isFuel);
    EXPECT_EQ(Tile(4, 4).colorIndex, 0);  // distance 2: outside
    EXPECT_EQ(rows->blastRange, 2);
}
