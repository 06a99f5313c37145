/*
 * Pins down the numbers behind the vehicle's gauges: tank, hull, hold, depth, radiation and
 * overheating, along with the missions, hints and sounds they set off. The tests hand PlayerData
 * row and content numbers directly, so nothing has to drive through the mine, and then step the
 * fake clock to let timed damage fall. Results are read back from the gauges, the mission list,
 * the pop-up's requests and the recorded clips.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VehicleFixture.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "hud/GuiManage.h"

namespace {

// Swaps the mission list for three known missions, so a test can pick one by position: 0 coal, 1
// minerals loaded while overheated, 2 greatest depth. The totals lie above anything the tests
// reach, so no count here runs into its total.
class PlayerDataTest : public VehicleTest {
  protected:
    void SetUp() override {
        // Has to run first: `missions` is null until the base fixture has built the scene.
        VehicleTest::SetUp();
        Missions coal;
        coal.missionIndex = Missions::Coalcollect;
        coal.total = 100;
        Missions overheated;
        overheated.missionIndex = Missions::OverheatMineCollect;
        overheated.total = 100;
        Missions deep;
        deep.missionIndex = Missions::deepPlayer;
        deep.total = 1000;
        missions->missionObj = {coal, overheated, deep};
    }
    int Progress(int position) const { return missions->missionObj[position].collect; }

    // Runs the clock to `seconds` after now.
    void RunFor(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
};

}  // namespace

TEST_F(PlayerDataTest, NewGameTakesEveryCapacityFromLevelZero) {
    EXPECT_FLOAT_EQ(pd->StoreFuelCapacity, 240);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 240);
    EXPECT_EQ(pd->cargoCapacity, 10);
    EXPECT_EQ(pm->drillIndex, 0);
    EXPECT_FLOAT_EQ(pm->playerSpeed, 1.75f);
    EXPECT_FLOAT_EQ(pd->healthCapacity, 100);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    EXPECT_EQ(pd->overHitingMeter, 150);

    // A purchase changes the capacity, not what is in the tank or the hull now.
    pd->fuelCapacity = 100;
    pd->totalHealth = 50;
    // The first argument picks the part and the second its level: 1 is the tank, 5 the hull and 4
    // the engine.
    ActionEvents::OnBuyClickAction(1, 6);
    ActionEvents::OnBuyClickAction(5, 2);
    ActionEvents::OnBuyClickAction(4, 6);
    EXPECT_FLOAT_EQ(pd->StoreFuelCapacity, 860);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 100);
    EXPECT_FLOAT_EQ(pd->healthCapacity, 200);
    EXPECT_FLOAT_EQ(pd->totalHealth, 50);
    EXPECT_FLOAT_EQ(pm->playerSpeed, 6.0f);

    // Set without a purchase, these levels reach the gauges through the SetAndLoadAllCapacity call
    // below.
    UpgradeItemIndex::cargoUp_index = 6;
    UpgradeItemIndex::coolerUp_index = 3;
    UpgradeItemIndex::drillUp_index = 4;
    pd->SetAndLoadAllCapacity();
    EXPECT_EQ(pd->cargoCapacity, 35);
    EXPECT_EQ(pd->overHitingMeter, 1250);
    EXPECT_EQ(pm->drillIndex, 29);
}

TEST_F(PlayerDataTest, DepthIsFiveMetresPerRowAndCountsForMissions) {
    // Rows count from 0, so row 19 gives (19 + 1) * 5 = 100 m, and the surface, passed as row -1,
    // gives 0.
    pd->MeterShow(19);
    EXPECT_EQ(pd->deepMeter, 100);
    EXPECT_EQ(PlayerData::deepMeterTotal, 100);
    pd->MeterShow(-1);
    EXPECT_EQ(pd->deepMeter, 0);
    EXPECT_EQ(Progress(2), 100);  // coming back up does not lower the deepest depth
}

TEST_F(PlayerDataTest, FullHoldStillReportsTheMineralButKeepsNoMore) {
    // Nine items in slot 3 leave one free place in the level 0 hold of ten.
    pd->LoadMineStoreData({0, 0, 0, 9});
    EXPECT_EQ(pd->totalItemStore, 9);
    pd->CargoStore(1);  // the tenth fills the hold
    EXPECT_EQ(MessagesWith("cargo_full"), 1);
    // Cleared so that the list compared below holds just what the refused load plays.
    audio_.ClearRecord();
    pd->CargoStore(1);
    EXPECT_EQ(Progress(0), 2);  // code 2, coal, both times
    EXPECT_EQ(Sounds(), std::vector<std::string>{"mineralLoad"});
    EXPECT_EQ(pd->totalItemStore, 10);
    // Content 1 lives in slot 0. It was loaded twice but stored once, while the mission above
    // counted both.
    EXPECT_EQ(pd->MineItem[0], 1);

    // The hint comes the first time in a game only.
    pd->ResetStoreItems();
    EXPECT_EQ(pd->totalItemStore, 0);
    for (int i = 0; i < 10; ++i) pd->CargoStore(3);
    EXPECT_EQ(pd->MineItem[2], 10);
    EXPECT_EQ(MessagesWith("cargo_full"), 1);
}

TEST_F(PlayerDataTest, MineralLoadedWhileOverheatingCountsTwice) {
    pd->MeterShow(30);  // 155 m, beyond the cooler's 150
    ASSERT_EQ(pd->isOverHeat, 1);
    pd->CargoStore(1);
    // One piece of coal advances two missions: the coal one and the one for minerals collected
    // while overheated.
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 1);
}

// For minerals loaded one by one the latest radioactive one sets the level, not the strongest:
// uranium (2) followed by epitaxite (1) ends at 1. A saved hold has no loading order, so its level
// comes from the slots that are filled.
TEST_F(PlayerDataTest, RadiationLevelFollowsTheRadioactiveCargo) {
    struct Case {
        const char* what;
        std::vector<int> loaded;  // content numbers loaded one by one
        std::vector<int> hold;    // or a saved hold, by slot
        int level;
    } cases[] = {
        {"uranium", {8}, {}, 2},
        {"uranium then epitaxite", {8, 11}, {}, 1},
        {"epitaxite then uranium", {11, 8}, {}, 2},
        {"saved uranium and epitaxite", {}, {0, 0, 0, 0, 0, 0, 1, 0, 1}, 1},
        {"saved plutonium among both", {}, {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}, 3},
        {"coal only", {1}, {}, 0},
    };
    for (const Case& c : cases) {
        // Drops the previous case's cargo and its radiation, so that "coal only" can expect level
        // 0.
        pd->ResetStoreItems();
        for (int m : c.loaded) pd->CargoStore(m);
        if (!c.hold.empty()) pd->LoadMineStoreData(c.hold);
        EXPECT_EQ(pd->radiationLevel, c.level) << c.what;
        EXPECT_EQ(pd->isActiveRadiation, c.level != 0) << c.what;
    }
}

TEST_F(PlayerDataTest, RadiationTicksAfterOneSecondThenEveryThreeQuarters) {
    pd->CargoStore(11);  // epitaxite: 0.5 a tick
    // The waits straddle the ticks at 1.00 s and 1.75 s: checks fall at about 0.98, 1.02, 1.72 and
    // 1.78 s after loading.
    RunFor(0.98);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    RunFor(0.04);
    EXPECT_FLOAT_EQ(pd->totalHealth, 99.5f);
    RunFor(0.70);
    EXPECT_FLOAT_EQ(pd->totalHealth, 99.5f);
    RunFor(0.06);
    EXPECT_FLOAT_EQ(pd->totalHealth, 99.0f);
    pd->ResetStoreItems();  // sold: the radiation ends
    RunFor(2);
    EXPECT_FLOAT_EQ(pd->totalHealth, 99.0f);
    EXPECT_FALSE(pd->isActiveRadiation);
}

TEST_F(PlayerDataTest, HullAtExactlyZeroHoldsAndTheNextLossEndsTheTrip) {
    pd->totalHealth = 5;
    pd->DecreaseHealth(5);
    EXPECT_EQ(pd->totalHealth, 0);
    Step();
    // Zero is still alive; the trip ends (isMove 2) once the hull drops below zero.
    EXPECT_NE(pm->isMove, 2);
    pd->DecreaseHealth(0.1f);
    EXPECT_EQ(pm->isMove, 2);
}

TEST_F(PlayerDataTest, SuperchargeBlocksStonesButNotRadiation) {
    SpecialPower::isSuperChargeSpecial = true;
    pd->DecreaseHealth(16);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    pd->MeterShow(99);  // 500 m: no overheating starts under supercharge
    EXPECT_EQ(pd->isOverHeat, 0);
    pd->CargoStore(9);  // plutonium: 1.25 a tick
    // Radiation takes its 1.25 from the hull although the same supercharge has just swallowed a
    // loss of 16.
    RunFor(1.01);
    EXPECT_FLOAT_EQ(pd->totalHealth, 98.75f);
}

TEST_F(PlayerDataTest, RadiationBreakingTheHullEndsTheTripOnce) {
    SaveAndLoadData& save = MakeSave();
    // The recovery needs the spawn point and overlays that this sets up.
    AddGridBuilder();
    pd->totalHealth = 1;
    pd->CargoStore(9);
    RunFor(1.01);
    // 1 - 1.25: the hull gauge is not clamped at zero.
    EXPECT_FLOAT_EQ(pd->totalHealth, -0.25f);
    EXPECT_EQ(pm->isMove, 2);
    EXPECT_FALSE(pd->isActiveRadiation);
    pd->DecreaseHealth(5);  // a second loss before the recovery recovers nothing more
    // The recovery comes one second after the trip ends, so 1.1 s covers it and would also show a
    // second one started by the extra loss.
    EXPECT_EQ(StepCountingPlacings(static_cast<int>(1.1 / kFrame)), 1);
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
    EXPECT_EQ(pd->totalItemStore, 0);
}

TEST_F(PlayerDataTest, OverheatingBeyondTheCoolerLimitWearsTheHull) {
    pd->MeterShow(30);  // 155 m against 150 m: 0.2 hull per 0.1 s
    EXPECT_EQ(pd->isOverHeat, 1);
    RunFor(0.09);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    RunFor(0.02);
    EXPECT_FLOAT_EQ(pd->totalHealth, 99.8f);
    RunFor(0.9);
    // Ten ticks of 0.2 have fallen by now. Repeated float subtraction drifts a little, hence the
    // tolerance.
    EXPECT_NEAR(pd->totalHealth, 98.0f, 1e-4);
    // The limit itself still counts as cool: (29 + 1) * 5 = 150 is not beyond 150.
    pd->MeterShow(29);  // back at 150 m: cool again
    EXPECT_EQ(pd->isOverHeat, 0);
    RunFor(1);
    EXPECT_NEAR(pd->totalHealth, 98.0f, 1e-4);
}

TEST_F(PlayerDataTest, LowFuelWarnsAtOneFifthOfTheTank) {
    // The playing screen's low-fuel warning, pulsing while its tween is held.
    auto& gui = scene_->CreateObject("GuiManage").AddComponent<GuiManage>();
    engine::ui::Text& warning = engine::ui::CreateText(scene_->CreateObject("screen").transform(),
                                                       "fuelLowMessage", "", 24, {200, 40});
    gui.fuelLowMessage = warning.gameObject().id();
    auto blinking = [&] { return gui.lowfuelID != 0; };
    // One fifth of the 240 tank is 48. The argument of FuelMeterShow is the fuel burnt, so 49 - 0
    // stays silent and 49 - 1 warns.
    pd->fuelCapacity = 49;
    pd->FuelMeterShow(0);
    EXPECT_EQ(pd->isFuelMessageShow, 0);
    pd->FuelMeterShow(1);  // 48 of 240
    EXPECT_EQ(pd->isFuelMessageShow, 1);
    EXPECT_TRUE(blinking());
    EXPECT_EQ(MessagesWith("low_fuel"), 1);
    EXPECT_TRUE(GamePlayManage::isLowFuelMessageShow);  // closing the hint offers free fuel
    pd->FuelCapacitySet();
    EXPECT_EQ(pd->isFuelMessageShow, 0);
    EXPECT_FALSE(blinking());

    // The second warning of the game offers free fuel instead, half a second later.
    pd->fuelCapacity = 10;
    pd->FuelMeterShow(0);
    EXPECT_EQ(MessagesWith("low_fuel"), 1);
    // Checks at about 0.45 s and 0.55 s bracket the half-second delay of the offer.
    RunFor(0.45);
    EXPECT_FALSE(popup->isWatchAdShown);
    RunFor(0.1);
    EXPECT_TRUE(popup->isWatchAdShown);
    pd->AddFuelAfterWatch();
    // The reward adds 120, half of the 240 tank, to the 10 left.
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 130);
}

// Content 15 adds a quarter of the tank (60) and 16 adds half (120). From 200 the big barrel would
// reach 320, so it stops at 240.
TEST_F(PlayerDataTest, FuelBarrelsAddAShareOfTheTank) {
    struct Case {
        int content;
        float before, after;
        const char* hint;
    } cases[] = {
        {15, 100, 160, "small_fuel _barrel"},
        {16, 100, 220, "big_fuel_barrel"},
        {16, 200, 240, "big_fuel_barrel"},  // never beyond a full tank
        {15, 10, 70, "small_fuel _barrel"},
    };
    for (const Case& c : cases) {
        pd->fuelCapacity = c.before;
        pd->AddFuelBarrel(c.content);
        EXPECT_FLOAT_EQ(pd->fuelCapacity, c.after) << c.content << " from " << c.before;
        EXPECT_EQ(MessagesWith(c.hint), 1) << "the first barrel of each size only";
    }
    pd->fuelCapacity = 3;
    // Burning 4 with 3 left stops at 0; the tank never goes negative here.
    pd->FuelMeterShow(4);
    EXPECT_EQ(pd->fuelCapacity, 0);
}
