// Long drives in the shipped game, a key held for each stretch and the next
// one pressed as its last move starts, so that the vehicle turns in the frame
// it arrives. Every tile is entered once, its fuel is paid once (4 for
// drilling, 2 through a tunnel), the vehicle's grid position is the tile it is
// entering at every frame, and a stone beyond the drill is never entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "persistence/PrefKeys.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/MineData.h"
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

struct Stone {
    int row, colOffset;  // column counted from the start column
    Minerals::mineralType kind;
};
constexpr Stone kStones[] = {{kDepth, kWidth, Minerals::Stone},
                             {kDepth - 1, kWidth + 1, Minerals::Stone},
                             {kFlankRow, -1, Minerals::Stone},
                             {kFlankRow, 1, Minerals::HeavyStone}};

SaveMaker DriveSave(int speedLevel) {
    SaveMaker save;
    save.Upgrades(/*fuel*/ 5, 0, /*drill*/ 0, speedLevel, 0, /*cooler*/ 1);
    for (const Stone& s : kStones) save.Tile(s.row, save.startColumn() + s.colOffset, s.kind);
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

    // One stretch of a drive: `moves` moves with `key` held, each paying
    // `fuelPerTile` for the tile it enters.
    struct Leg {
        Action key;
        int moves;
        float fuelPerTile;
    };

    // Drives the legs one after the other without a stop: as the last move of
    // a leg starts, its key is let go and the next leg's key pressed, so the
    // vehicle turns in the frame it arrives. After the last leg the vehicle
    // comes to rest. Every frame the vehicle's grid position is the tile it is
    // entering (or stands on), and every move pays its tile once, as its
    // front enters it.
    void Drive(std::initializer_list<Leg> legs) {
        PlayerMovement& pm = *PlayerMovement::instance;
        const Leg* leg = legs.begin();
        game_.Hold(leg->key);
        int started = 0;  // moves of this leg
        engine::Vec3 lastTarget = pm.targetPosition;
        bool wasMoving = pm.isMove == 1;
        float fuel = Fuel();
        int moves = 0;
        for (const Leg& l : legs) moves += l.moves;
        const double limit = game_.scene().clock().time + 3.0 * moves + 5;
        while (game_.scene().clock().time < limit) {
            game_.RunFrames(1);
            const bool moving = pm.isMove == 1;
            if (moving && (!wasMoving || !(pm.targetPosition == lastTarget))) {
                if (started == leg->moves) {
                    ++leg;
                    started = 0;
                }
                ASSERT_NE(leg, legs.end()) << "a move after the last leg";
                ++started;
                const Cell to = CellAt(pm.targetPosition);
                ASSERT_FLOAT_EQ(fuel - Fuel(), leg->fuelPerTile)
                    << "move " << started << " of leg " << leg - legs.begin() << " to " << Name(to);
                ASSERT_EQ(Reported(), to) << "move " << started << " of leg " << leg - legs.begin();
                fuel = Fuel();
                lastTarget = pm.targetPosition;
                if (started == leg->moves && leg + 1 != legs.end() && leg[1].key != leg->key) {
                    game_.Release(leg->key);
                    game_.Hold(leg[1].key);
                } else if (started == leg->moves && leg + 1 == legs.end()) {
                    game_.Release(leg->key);
                }
            }
            const Cell at = CellAt(moving ? pm.targetPosition : pm.transform().position());
            const Cell now{pm.currentRow, pm.curentColom};
            ASSERT_EQ(now, at) << "frame " << game_.scene().clock().frameCount << ", move "
                               << started << " of leg " << leg - legs.begin()
                               << ": the position is that of the tile entered";
            wasMoving = moving;
            if (leg + 1 == legs.end() && started == leg->moves && !moving) break;
        }
        game_.Release(leg->key);
        ASSERT_EQ(leg + 1, legs.end()) << "the drive stopped in leg " << leg - legs.begin();
        ASSERT_EQ(started, leg->moves) << "the drive stopped in its last leg";
        ASSERT_EQ(Fuel(), fuel) << "nothing more is paid after the last move";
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

void DriveDownAcrossAndBack(ShippedGame& game, int speedLevel) {
    // The first stone's message was read in an earlier trip: it would hold the keys back.
    game.prefs().SetInt(PrefKeys::FirstStone.key, 1);
    ASSERT_TRUE(game.LoadGame(DriveSave(speedLevel)));
    Driver drive(game);
    const int columns = game.assets().mine.GridCollumns;
    const int c = columns / 2;
    const float full = drive.Fuel();
    ASSERT_EQ(full, 800);

    // Down the start column and along row 59 to the stones at the corner.
    ASSERT_NO_FATAL_FAILURE(drive.Drive({{Action::Down, kDepth, 4}, {Action::Right, kWidth, 4}}));
    EXPECT_EQ(drive.Reported(), Cell(kDepth - 1, c + kWidth));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Right));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Down));
    // Back through the tunnel to the stones that flank the shaft at row 30.
    ASSERT_NO_FATAL_FAILURE(
        drive.Drive({{Action::Left, kWidth, 2}, {Action::Up, kDepth - 1 - kFlankRow, 2}}));
    EXPECT_EQ(drive.Reported(), Cell(kFlankRow, c));
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Left));   // Stone
    ASSERT_NO_FATAL_FAILURE(drive.Refused(Action::Right));  // HeavyStone
    // Up and out onto the surface, which costs nothing.
    ASSERT_NO_FATAL_FAILURE(drive.Drive({{Action::Up, kFlankRow, 2}, {Action::Up, 1, 0}}));
    EXPECT_EQ(drive.Reported(), Cell(-1, -1));
    EXPECT_EQ(drive.Fuel(), full - (kDepth + kWidth) * 4 - (kWidth + kDepth - 1) * 2);

    // Every tile of the way is drilled out; the stones beside it are whole.
    const MineData& mine = *MineData::instance;
    auto colour = [&](int r, int col) { return mine.mineColorIndex.at(r * columns + col); };
    for (int r = 0; r < kDepth; ++r) EXPECT_EQ(colour(r, c), 2) << "row " << r;
    for (int col = c; col <= c + kWidth; ++col) EXPECT_EQ(colour(kDepth - 1, col), 2) << col;
    for (const Stone& s : kStones) {
        const int col = c + s.colOffset;
        EXPECT_EQ(mine.mineTileNo.at(s.row * columns + col), s.kind) << Name({s.row, col});
        EXPECT_NE(colour(s.row, col), 2) << Name({s.row, col});
    }
}

}  // namespace

// The shipped spacing and frame rate at the first engine and the fastest,
// and another spacing at twice the frame rate.
struct DriveCase {
    const char* name;
    GameOptions options;
    int speedLevel;
};

void PrintTo(const DriveCase& c, std::ostream* out) { *out << c.name; }

class DriveTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveTest, DownAcrossAndBackUpEveryTileOnceAtItsPrice) {
    ShippedGame game(GetParam().options);
    DriveDownAcrossAndBack(game, GetParam().speedLevel);
}

INSTANTIATE_TEST_SUITE_P(Drives, DriveTest,
                         ::testing::Values(DriveCase{"Shipped", {}, 0},
                                           DriveCase{"ShippedFastest", {}, 6},
                                           DriveCase{"Spacing1At60Fps", {60, 1, 1.0f}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
