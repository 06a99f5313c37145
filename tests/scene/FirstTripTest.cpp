// A player's first trips in the shipped game, from New game: down a shaft of
// the real mine, back up, the hold sold at the metallurgy site, the tank
// refilled at the station bay, and, once the coins are there, the first
// upgrade. Every figure is worked out from the mine's own tiles and the
// catalogue's prices before the vehicle moves: the fuel of each tile, the
// hold at the sale, the coins the sale pays, the refuel's price and the
// upgrade's. (Coins the missions pay on the way may come in at any time,
// so money is checked as what each station adds or takes.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/HealthHullUpgrade.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/MineData.h"
#include "world/Minerals.h"

using engine::Action;
using testsupport::ShippedGame;

namespace {

constexpr int kDrilled = 2;
constexpr int kHoldAtLevel0 = 10;
constexpr float kTankAtLevel0 = 240;
// The trip comes home well before the low-fuel warning (a fifth of the tank).
constexpr float kFuelBudget = kTankAtLevel0 - 60;
// Stations' columns from the start column (the surface base's layout).
constexpr int kSellOffset = 8, kBayOffset = -5;
constexpr int kHullPart = 4;  // the shop's part buttons: 0 fuel tank ... 4 hull, 5 cooler

// A shaft down one column, planned from the mine lists.
struct Shaft {
    int column = -1, depth = -1;  // the last row entered
    float fuel = 0;               // what the way down costs
    std::vector<int> slots;       // catalogue slot of each mineral it loads, in order
};

class FirstTripTest : public ::testing::Test {
  protected:
    ShippedGame game;

    PlayerMovement& Vehicle() { return *PlayerMovement::instance; }
    PlayerData& Gauges() { return *PlayerData::instance; }
    int Money() { return game.Dump()["money"].get<int>(); }

    int Columns() const { return Vehicle_().mineGrid->GridCollumns(); }
    const PlayerMovement& Vehicle_() const { return *PlayerMovement::instance; }

    // The catalogue slot a content number is loaded into, or -1.
    int SlotOf(int content) const {
        const auto& catalogue = game.assets().mine.mineObj;
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            if (catalogue[i].mineralIndex == content) return static_cast<int>(i);
        return -1;
    }
    int PriceOf(int slot) const { return game.assets().mine.mineObj[slot].itemSellPrice; }

    // The richest shaft near the start that meets nothing but earth and
    // minerals (no stone, barrel, gem or power to change the figures) and
    // comes home within the fuel budget.
    Shaft Plan(int start) const {
        const MineData& mine = *MineData::instance;
        Shaft best;
        int bestValue = -1;
        for (int column = start - 3; column <= start + 3; ++column) {
            Shaft s;
            s.column = column;
            for (int row = 0; row < 40; ++row) {
                const auto i = static_cast<std::size_t>(row * Columns() + column);
                const int content = mine.mineTileNo[i];
                const int slot = SlotOf(content);
                if (content != Minerals::none && slot < 0) break;
                const float enter = mine.mineColorIndex[i] == kDrilled ? 2.f : 4.f;
                // Back up through a drilled shaft: 2 a tile below row 0.
                if (s.fuel + enter + 2.f * row > kFuelBudget) break;
                s.fuel += enter;
                s.depth = row;
                if (slot >= 0 && static_cast<int>(s.slots.size()) < kHoldAtLevel0)
                    s.slots.push_back(slot);
            }
            int value = 0;
            for (int slot : s.slots) value += PriceOf(slot);
            if (s.depth >= 0 && value > bestValue) {
                best = s;
                bestValue = value;
            }
        }
        return best;
    }

    void WaitForRest() {
        ASSERT_TRUE(game.RunUntil([&] { return Vehicle().isMove == 0; }, 5));
        game.RunSeconds(0.5);  // the surface pose and the camera settle
    }

    // Along the surface to above `column`.
    void DriveOnTheSurfaceTo(int column) {
        const float x = Vehicle().mineGrid->TilePosition(0, column).x;
        const float here = Vehicle().transform().position().x;
        if (std::abs(here - x) < 0.01f) return;
        const Action key = x > here ? Action::Right : Action::Left;
        ASSERT_TRUE(game.DriveUntil(
            key,
            [&] {
                return Vehicle().isMove == 1 && std::abs(Vehicle().targetPosition.x - x) < 0.01f;
            },
            30));
        WaitForRest();
    }

    // Holds `key` until the vehicle is entering row `row` (-1: the surface).
    void DriveToRow(Action key, int row) {
        ASSERT_TRUE(game.DriveUntil(
            key, [&] { return Vehicle().currentRow == row; }, 60))
            << "row " << row;
        WaitForRest();
    }

    // One trip down `shaft` and back, with the fuel paid tile by tile and
    // the hold as planned; the coins the sale adds.
    void Trip(const Shaft& shaft, int start) {
        const float fuel = Gauges().fuelCapacity;
        DriveOnTheSurfaceTo(shaft.column);
        EXPECT_EQ(Gauges().fuelCapacity, fuel) << "the surface costs no fuel";
        DriveToRow(Action::Down, shaft.depth);
        EXPECT_EQ(Gauges().fuelCapacity, fuel - shaft.fuel);
        EXPECT_EQ(game.Dump()["row"], shaft.depth);
        DriveToRow(Action::Up, -1);
        EXPECT_EQ(Gauges().fuelCapacity, fuel - shaft.fuel - 2.f * shaft.depth);
        EXPECT_EQ(game.Dump()["depth"], 0);

        std::vector<int> hold(PlayerData::kCargoSlots, 0);
        int worth = 0;
        for (int slot : shaft.slots) {
            ++hold[static_cast<std::size_t>(slot)];
            worth += PriceOf(slot);
        }
        EXPECT_EQ(game.Dump()["cargoSlots"], nlohmann::json(hold));
        ASSERT_TRUE(game.CloseMessages());

        DriveOnTheSurfaceTo(start + kSellOffset);
        ASSERT_TRUE(game.CloseMessages());
        ASSERT_TRUE(game.Click("SellVisitClick"));
        game.RunSeconds(0.5);
        ASSERT_EQ(game.Dump()["panel"], "sell");
        const int before = Money();
        ASSERT_TRUE(game.Click("SellClick"));
        EXPECT_EQ(Money() - before, worth);
        EXPECT_EQ(game.Dump()["cargo"], 0);
        game.RunSeconds(2);  // the saving overlay
        ASSERT_TRUE(game.Click("CloseStationPanel"));
        game.RunSeconds(0.5);
    }
};

TEST_F(FirstTripTest, DrillClimbSellRefuelAndTheFirstUpgrade) {
    ASSERT_TRUE(game.NewGame());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SkipTutorial"); }, 10));
    ASSERT_TRUE(game.Click("SkipTutorial"));
    game.RunSeconds(1);
    EXPECT_EQ(Money(), 200);  // the starting coins
    const int start = Columns() / 2;

    bool upgraded = false;
    for (int trip = 1; trip <= 4 && !upgraded; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        const Shaft shaft = Plan(start);
        ASSERT_GE(shaft.depth, 5) << "no shaft to drill near the start";
        Trip(shaft, start);

        // The station bay: a full tank at half a coin a unit.
        DriveOnTheSurfaceTo(start + kBayOffset);
        ASSERT_TRUE(game.CloseMessages());
        ASSERT_TRUE(game.Click("UpgradeClick"));
        game.RunSeconds(0.5);
        ASSERT_EQ(game.Dump()["panel"], "upgrade");
        const int refuel = static_cast<int>(0.5f * (kTankAtLevel0 - Gauges().fuelCapacity));
        int before = Money();
        ASSERT_TRUE(game.Click("RefuelClick"));
        EXPECT_EQ(before - Money(), refuel);
        EXPECT_EQ(Gauges().fuelCapacity, kTankAtLevel0);

        // The hull's first level, once the coins are there.
        const int price = HealthHullUpgrade::itemPrice[1];
        if (Money() >= price) {
            ASSERT_TRUE(game.Click("UpgradeItemClick" + std::to_string(kHullPart)));
            ASSERT_TRUE(game.Click("HealthClick1"));
            game.RunSeconds(0.5);
            before = Money();
            ASSERT_TRUE(game.Click("BuyItems"));
            game.RunSeconds(0.5);
            EXPECT_EQ(before - Money(), price);
            EXPECT_EQ(game.Dump()["upgrades"], nlohmann::json({0, 0, 0, 0, 1, 0}));
            EXPECT_EQ(Gauges().healthCapacity, HealthHullUpgrade::itemValue[1]);
            // The purchase brings an interstitial, closable after its 3 seconds.
            EXPECT_EQ(game.Dump()["ad"]["kind"], "interstitial");
            game.RunSeconds(3);
            ASSERT_TRUE(game.Click("CloseAdClick"));
            upgraded = true;
        }
        ASSERT_TRUE(game.Click("CloseUpgradePanel"));
        game.RunSeconds(0.5);
    }
    EXPECT_TRUE(upgraded) << "four trips paid for no upgrade";
}

}  // namespace
