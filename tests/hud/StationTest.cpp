// Refuel and repair at the station bay, and the paid recovery after a game
// over. The unit prices are 0.5 coins a fuel unit and 1.5 coins a hull point;
// a new game's tank holds 240 and its hull 100.

#include "HudFixture.h"
#include "economy/MoneyManage.h"
#include "engine/Log.h"
#include "persistence/PrefKeys.h"

namespace {

class StationTest : public HudTest {
  protected:
    // totalMoney sets the balance when given a value and reads it when called without one.
    void SetBalance(int coins) { MoneyManage::totalMoney(coins); }
    int Balance() const { return MoneyManage::totalMoney(); }
};

TEST_F(StationTest, PricesAreTruncatedCoinsForWhatIsMissing) {
    struct Case {
        float fuel, hull;
        // The prices are whole coins, each truncated on its own before it is shown or charged.
        int refuel, repair;
    } const cases[] = {
        {100, 70, 70, 45},    // 0.5 x 140, 1.5 x 30
        {240, 100, 0, 0},     // nothing missing
        {239, 97, 0, 4},      // 0.5 and 4.5 coins are charged as 0 and 4
        {0, 0.5f, 120, 149},  // 1.5 x 99.5 = 149.25
    };
    for (const Case& c : cases) {
        pd->fuelCapacity = c.fuel;
        pd->totalHealth = c.hull;
        gui->CheckRefuelAndRepair();
        EXPECT_EQ(gui->refuelPrice, c.refuel) << c.fuel;
        EXPECT_EQ(gui->repairPrice, c.repair) << c.hull;
        EXPECT_EQ(Shown(gui->refuelPrice_Txt), "$ " + std::to_string(c.refuel));
        EXPECT_EQ(Shown(gui->repairPrice_Txt), "$ " + std::to_string(c.repair));
        // The bars show the share that is left, not the share that is missing: 100 units of fuel
        // fill 100 / 240, about 0.42.
        EXPECT_FLOAT_EQ(Fill(gui->fuelBarMeter), c.fuel / 240);
        EXPECT_FLOAT_EQ(Fill(gui->repairBarMeter), c.hull / 100);
    }
}

TEST_F(StationTest, APlayerWhoCannotPayHearsTheClickAndGetsNothing) {
    // The buttons belong to this panel and can be clicked only while it is active.
    hud.stationBayPanel->SetActive(true);
    pd->fuelCapacity = 100;
    pd->totalHealth = 70;
    gui->CheckRefuelAndRepair();  // 70 and 45
    // One coin short of the refuel price but enough for the repair, so the two clicks must be
    // judged separately: 69 - 45 = 24 remains.
    SetBalance(69);
    ASSERT_TRUE(Click("RefuelClick"));
    ASSERT_TRUE(Click("RepairClick"));  // 45 of 69 is affordable
    // The sound belongs to the click and not to the purchase, so the refused refuel is heard too.
    EXPECT_EQ(Played("clickSource"), (std::vector<std::string>{"refuelClick", "repairClick"}));
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 100);
    EXPECT_EQ(Shown(gui->refuelPrice_Txt), "$ 70");
    // A refusal keeps the price and its label, so the player can pay later without the prices
    // being worked out again.
    EXPECT_EQ(gui->refuelPrice, 70);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    EXPECT_EQ(Balance(), 24);
    EXPECT_EQ(Shown(gui->repairPrice_Txt), "$ 0");
    // A paid repair sets the price field and its label to zero and fills both the bay's bar and
    // the hull meter on the playing screen.
    EXPECT_EQ(gui->repairPrice, 0);
    EXPECT_FLOAT_EQ(Fill(gui->repairBarMeter), 1);
    EXPECT_FLOAT_EQ(Fill(gui->healthMeter), 1);

    // A balance equal to the price is enough: 70 - 70 = 0.
    SetBalance(70);  // exactly the price
    ASSERT_TRUE(Click("RefuelClick"));
    EXPECT_EQ(Balance(), 0);
    // The stored balance has to follow the spending, or a later load would bring the coins back.
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 0);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 240);
    EXPECT_EQ(gui->refuelPrice, 0);
    EXPECT_EQ(Shown(gui->refuelPrice_Txt), "$ 0");
    EXPECT_FLOAT_EQ(Fill(gui->fuelBarMeter), 1);
    EXPECT_EQ(Shown(gui->ttlMoneyAtStationBayTxt), "$ 0");
}

TEST_F(StationTest, AFullTankIsRefuelledForNothing) {
    // With nothing missing the price is 0, which an empty balance can pay, and the balance must
    // not fall below zero.
    SetBalance(0);
    gui->CheckRefuelAndRepair();
    gui->RefuelClick();
    EXPECT_EQ(Balance(), 0);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 240);
    EXPECT_EQ(Shown(gui->refuelPrice_Txt), "$ 0");
}

TEST_F(StationTest, RecoveryChargesTheWholeHullAndMoreForABrokenOne) {
    struct Case {
        int balance;
        float fuel, hull;
        // The charge is the full price of the recovery; what is left afterwards stops at zero.
        int charged, after;
    } const cases[] = {
        // 0.5 x 200 + trunc(1.5 x 103): the hull's share is more than a whole hull.
        {1000, 40, -3, 254, 746},
        {100, 40, -3, 254, 0},  // too little money: all of it, and still restored
    };
    for (const Case& c : cases) {
        SetBalance(c.balance);
        pd->fuelCapacity = c.fuel;
        pd->totalHealth = c.hull;
        gui->GameOverAndResetData();
        // The sum keeps the whole 254 even when only 100 coins could be taken, so it is not always
        // the amount the player lost.
        EXPECT_EQ(gui->totalFuelAndRepairMoney, c.charged);
        EXPECT_EQ(Balance(), c.after);
        EXPECT_FLOAT_EQ(pd->fuelCapacity, 240);
        EXPECT_FLOAT_EQ(pd->totalHealth, 100);
        EXPECT_EQ(Shown(gui->refuelPrice_Txt), "$ 0");
        EXPECT_EQ(Shown(gui->repairPrice_Txt), "$ 0");
        // The prices stay as computed until the bay opens again.
        EXPECT_EQ(gui->refuelPrice, 100);
        EXPECT_EQ(gui->repairPrice, 154);
    }
}

TEST_F(StationTest, RecoveryClearsHeatAndWarnings) {
    // Three separate warnings are raised and left running for half a second, so the recovery has
    // to stop effects already in progress.
    gui->TeleportPlayerOverheatLimitShow(100);
    gui->LowFuelMessageAnim();
    gui->OverHeatingMessageAnim();
    RunFor(0.5);
    gui->GameOverAndResetData();
    // The messages get a moment to reach full transparency after the recovery.
    RunFor(0.11);
    EXPECT_TRUE(LitLayers().empty());
    EXPECT_FLOAT_EQ(Alpha(gui->fuelLowMessage), 0);
    EXPECT_FLOAT_EQ(Alpha(gui->overHittingMessage), 0);
    EXPECT_FALSE(Active(gui->lowHealthWarningImage));
}

TEST_F(StationTest, TheRecoveryMessageComesTwoSecondsAfterTheFirstGameOverOnly) {
    gui->GameOverAndResetData();
    // The two checks at 1.99 s and 2.01 s enclose the delay of two seconds.
    RunFor(1.99);
    EXPECT_EQ(MessagesWith("after_recovery"), 0);
    RunFor(0.02);
    EXPECT_EQ(MessagesWith("after_recovery"), 1);
    // This stored mark is what limits the message to once a game; setting it back to 0 below
    // brings the message again.
    EXPECT_EQ(prefs_.GetInt(PrefKeys::AfterRecoverMessage.key), 1);

    gui->GameOverAndResetData();  // the second of the game
    // Three seconds is past the delay, so a second message would have been counted by now.
    RunFor(3);
    EXPECT_EQ(MessagesWith("after_recovery"), 1);

    prefs_.SetInt(PrefKeys::AfterRecoverMessage.key, 0);  // a new game
    gui->GameOverAndResetData();
    RunFor(2.01);
    EXPECT_EQ(MessagesWith("after_recovery"), 2);
}

TEST_F(StationTest, RepairAfterGameOverChargesTheRepairOnly) {
    SetBalance(500);
    pd->fuelCapacity = 100;
    pd->totalHealth = 60;
    // The prices become 0.5 x 140 = 70 and 1.5 x 40 = 60. Only the 60 is taken, 500 - 60 = 440,
    // and the fuel stays at 100.
    gui->CheckRefuelAndRepair();
    gui->RepairAfterGameOver();
    EXPECT_EQ(Balance(), 440);
    EXPECT_FLOAT_EQ(pd->totalHealth, 100);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 100);
}

TEST_F(StationTest, ShippedPricesLoadAndAFreeRefuelIsRefused) {
    std::string error;
    const auto shipped = HudConfig::Load(MOLTRAX_ASSET_DIR "/config/hud.json", &error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_GT(shipped->RefuelPrice, 0);
    EXPECT_GT(shipped->RepairPrice, 0);

    // Zero is refused just as a missing price is, and the error must name both the source given to
    // Parse and the field.
    EXPECT_FALSE(HudConfig::Parse(R"({"GuiManage": {"RefuelPrice": 0, "RepairPrice": 1}})",
                                  "hud.json", &error));
    EXPECT_NE(error.find("hud.json"), std::string::npos) << error;
    EXPECT_NE(error.find("RefuelPrice"), std::string::npos) << error;
    EXPECT_FALSE(HudConfig::Parse(R"({"GuiManage": {"RefuelPrice": 1}})", "hud.json", &error));
    EXPECT_NE(error.find("RepairPrice"), std::string::npos) << error;
}

}  // namespace
