// Long drives in the shipped game, one key held for a whole stretch: every
// tile is entered once, its fuel is paid once (4 for drilling, 2 through a
// tunnel), the vehicle's grid position is the tile it is entering at every
// frame, and a stone beyond the drill is never entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/Minerals.h"

using engine::Action;
using testsupport::GameOptions;
using testsupport::SaveMaker;
using testsupport::ShippedGame;

namespace {

struct Cell {
    int row, col;
    bool operator==(const Cell&) const = default;
};

std::string Name(Cell c) {
    return "(" + std::to_string(c.row) + ", " + std::to_string(c.col) + ")";
}
void PrintTo(Cell c, std::ostream* out) { *out << Name(c); }

// The stretch of the drive test: rows 0 to 59 down the start column, 30
// columns to the right along row 59 and the same way back up. Stones close
// both stretches' ends and flank the shaft at row 30; the drill is level 0.
constexpr int kDepth = 60, kWidth = 30, kFlankRow = 30;

SaveMaker DriveSave() {
    SaveMaker save;
    const int c = save.startColumn();
    save.Upgrades(/*fuel*/ 5, 0, /*drill*/ 0, 0, 0, /*cooler*/ 1)
        .Tile(kDepth, c, Minerals::Stone)
        .Tile(kDepth - 1, c + kWidth + 1, Minerals::Stone)
        .Tile(kFlankRow, c - 1, Minerals::Stone)
        .Tile(kFlankRow, c + 1, Minerals::HeavyStone);
    return save;
}

// Plays stretches with one key held and checks each frame and each move.
class Driver {
  public:
    explicit Driver(ShippedGame& game) : game_(game) {}

    // The tile of a world position; (-1, -1) on the surface line.
    Cell CellAt(engine::Vec3 p) const {
        const VehicleGrid& grid = *PlayerMovement::instance->mineGrid;
        const engine::Vec3 origin = grid.TilePosition(0, 0);
        const float d = grid.gridTileDistanceOffset();
        const Cell c{static_cast<int>(std::lround((origin.y - p.y) / d)),
                     static_cast<int>(std::lround((p.x - origin.x) / d))};
        return c.row < 0 ? Cell{-1, -1} : c;
    }
    Cell Reported() const {
        const auto d = game_.Dump();
        return {d["row"].get<int>(), d["col"].get<int>()};
    }
    float Fuel() const { return PlayerData::instance->fuelCapacity; }

    // Holds `key` for `moves` moves, each costing `fuelPerTile`, then lets go
    // and lets the last move finish. Every frame the reported position is the
    // tile being entered (or stood on); every move pays its tile once.
    void Stretch(Action key, int moves, float fuelPerTile) {
        PlayerMovement& pm = *PlayerMovement::instance;
        game_.Hold(key);
        int started = 0;
        engine::Vec3 lastTarget = pm.targetPosition;
        bool wasMoving = pm.isMove == 1;
        float fuelAtStart = Fuel();
        const double limit = game_.scene().clock().time + 3.0 * moves + 5;
        while (game_.scene().clock().time < limit) {
            game_.RunFrames(1);
            const bool moving = pm.isMove == 1;
            if (moving && (!wasMoving || !(pm.targetPosition == lastTarget))) {
                ++started;
                const Cell to = CellAt(pm.targetPosition);
                // Paid as the front of the vehicle entered the tile, this frame.
                ASSERT_FLOAT_EQ(fuelAtStart - Fuel(), fuelPerTile)
                    << "move " << started << " to " << Name(to);
                ASSERT_EQ(Reported(), to) << "move " << started;
                fuelAtStart = Fuel();
                lastTarget = pm.targetPosition;
                if (started == moves) game_.Release(key);
            }
            const Cell at = CellAt(moving ? pm.targetPosition : pm.transform().position());
            const Cell now{pm.currentRow, pm.curentColom};
            ASSERT_EQ(now, at) << "frame " << game_.scene().clock().frameCount << ", move "
                               << started << ": the position is that of the tile entered";
            wasMoving = moving;
            if (started == moves && !moving) break;
        }
        game_.Release(key);
        ASSERT_EQ(started, moves);
        ASSERT_EQ(Fuel(), fuelAtStart) << "nothing more is paid after the last move";
    }

    // Holds `key` against a stone for a second: nothing moves, the wall sounds.
    void Refused(Action key) {
        const PlayerMovement& pm = *PlayerMovement::instance;
        const Cell before{pm.currentRow, pm.curentColom};
        const float fuel = Fuel();
        const std::size_t sounds = WallSounds();
        game_.Hold(key);
        game_.RunSeconds(1);
        game_.Release(key);
        ASSERT_EQ(pm.isMove, 0);
        ASSERT_EQ(Cell(pm.currentRow, pm.curentColom), before);
        ASSERT_EQ(Fuel(), fuel);
        ASSERT_GT(WallSounds(), sounds) << "the wall sound plays";
    }

    std::size_t WallSounds() const {
        const auto& played = game_.audio().played();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [](const auto& r) { return r.clip == "wallCollaps"; }));
    }

  private:
    ShippedGame& game_;
};

void DriveDownAcrossAndBack(ShippedGame& game) {
    ASSERT_TRUE(game.LoadGame(DriveSave()));
    Driver drive(game);
    const int c = SaveMaker().startColumn();
    const float full = drive.Fuel();
    ASSERT_EQ(full, 800);

    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Down, kDepth, 4));
    EXPECT_EQ(drive.Reported(), Cell(kDepth - 1, c));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Down));  // the Stone under the shaft
    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Right, kWidth, 4));
    EXPECT_EQ(drive.Reported(), Cell(kDepth - 1, c + kWidth));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Right));
    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Left, kWidth, 2));
    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Up, kDepth - 1 - kFlankRow, 2));
    EXPECT_EQ(drive.Reported(), Cell(kFlankRow, c));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Left));   // Stone
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Right));  // HeavyStone
    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Up, kFlankRow, 2));
    EXPECT_EQ(drive.Reported(), Cell(0, c));
    // Out onto the surface, which costs nothing.
    ASSERT_NO_FATAL_FAILURE(drive.Stretch(Action::Up, 1, 0));
    EXPECT_EQ(drive.Reported(), Cell(-1, -1));
    EXPECT_EQ(drive.Fuel(), full - (kDepth + kWidth) * 4 - (kWidth + kDepth - 1) * 2);
}

}  // namespace

TEST(DriveTest, AtTheShippedSpacingAndFrameRate) {
    ShippedGame game;
    DriveDownAcrossAndBack(game);
}
