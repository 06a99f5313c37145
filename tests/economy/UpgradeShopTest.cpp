// The station bay's upgrade shop: picking a part and a level, the buy
// button's state, a purchase charging the level's price through the buy
// event, and the vehicle's look tier.

#include "StationsFixture.h"
#include "economy/FuelUpgrade.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"

namespace {

class UpgradeShopTest : public StationsTest {
  protected:
    // The look tier is static and outlives the scene, so it is zeroed here and again in the
    // destructor; otherwise a tier reached in one test would carry into the next.
    UpgradeShopTest() {
        scene_->CreateObject("movement").AddComponent<PlayerMovement>();
        PlayerMovement::playerUpgradeIndex = 0;
    }
    ~UpgradeShopTest() override { PlayerMovement::playerUpgradeIndex = 0; }

    void Open(int balance) {
        // The balance is set before the panel opens, because opening already decides whether the
        // buy button can be pressed.
        MoneyManage::totalMoney(balance);
        gui->UpgradeClick();
    }
    bool BuyEnabled() const { return Interactable(gui->buyBtn); }
    // Takes the part's index from 0, as upgradeBtns does; shopIndex is one higher.
    float PartX(int index) const {
        return engine::ui::RectOf(Object(gui->upgradeBtns[static_cast<std::size_t>(index)]))
            ->anchoredPosition.x;
    }
};

TEST_F(UpgradeShopTest, TheBayOpensOnTheFuelTanksFirstLevel) {
    // One coin short of the first tank's 650, so the price is shown but the button stays disabled.
    Open(649);
    EXPECT_TRUE(hud.stationBayPanel->activeSelf());
    EXPECT_EQ(gui->shopIndex, 1);
    EXPECT_EQ(gui->buyIndex, 1);
    EXPECT_EQ(Shown(gui->priceTxt), "$ 650");
    EXPECT_EQ(Shown(gui->itemdetailTxt), texts_.Get("fuel_up1"));
    EXPECT_EQ(Shown(gui->btnTxt), "Buy");
    EXPECT_FALSE(BuyEnabled());
    EXPECT_EQ(Object(gui->upgradeItemAnim).GetComponent<PanelManager>()->currentPanelIndex,
              FuelUpgrade::animIndex[1]);
    Click("BuyItems");  // a disabled button takes no press
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index, 0);
    EXPECT_EQ(MoneyManage::totalMoney(), 649);

    MoneyManage::totalMoney(650);  // exactly the price
    // Picks level 1 again, which works out the button's state anew for the changed balance. A
    // balance equal to the price is enough.
    gui->IsPurchase(1);
    EXPECT_TRUE(BuyEnabled());
}

TEST_F(UpgradeShopTest, BuyingTheFuelTankChargesItsPriceAndRescalesTheGauge) {
    Open(1000);
    ASSERT_TRUE(Click("BuyItems"));
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index, 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 350);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 350);
    EXPECT_EQ(Shown(gui->ttlMoneyAtStationBayTxt), "$ 350");
    // The new tank holds 360 but the fuel stays at the old 240, as a purchase does not fill it.
    // The missing 120 is what the refuel price is worked out from.
    EXPECT_FLOAT_EQ(pd->StoreFuelCapacity, 360);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 240);
    EXPECT_EQ(gui->refuelPrice, 60);  // 120 units at 0.5
    // Gives the needle time to reach its new angle. With 120 of 360 missing it stands at 50
    // degrees, so the full dial spans 150.
    RunFor(0.5);
    EXPECT_NEAR(Angle(gui->fuelMeterObj), 50, 0.01);  // a third of the dial empty
    EXPECT_EQ(Shown(gui->btnTxt), "Equipped");
    EXPECT_FALSE(BuyEnabled());
}

TEST_F(UpgradeShopTest, LevelsCanBeSkippedAndTheSkippedOnesAreEquipped) {
    // Level 1 is owned and level 4 is bought, passing over 2 and 3.
    UpgradeItemIndex::cargoUp_index = 1;
    Open(70000);
    ASSERT_TRUE(Click("UpgradeItemClick1"));
    EXPECT_EQ(gui->shopIndex, 2);
    ASSERT_TRUE(Click("CargoClick4"));
    EXPECT_EQ(gui->buyIndex, 4);
    EXPECT_EQ(Shown(gui->priceTxt), "$ 60000");
    ASSERT_TRUE(BuyEnabled());
    ASSERT_TRUE(Click("BuyItems"));
    EXPECT_EQ(UpgradeItemIndex::cargoUp_index, 4);
    // Only the chosen level is paid for: 70000 - 60000 = 10000, with nothing charged for levels 2
    // and 3.
    EXPECT_EQ(MoneyManage::totalMoney(), 10000);
    EXPECT_EQ(pd->cargoCapacity, 30);
    // A level counts as equipped when it is not above the owned one, so the skipped levels cannot
    // be bought afterwards.
    for (int level : {2, 3, 4}) {
        gui->CargoClick(level);
        EXPECT_EQ(Shown(gui->btnTxt), "Equipped") << level;
        EXPECT_FALSE(BuyEnabled()) << level;
    }
    // The label depends on ownership and the button on money: level 5 still says "Buy", but 10000
    // does not cover it.
    gui->CargoClick(5);  // 100000
    EXPECT_EQ(Shown(gui->btnTxt), "Buy");
    EXPECT_FALSE(BuyEnabled());
}

TEST_F(UpgradeShopTest, ThePickedPartSlidesOutAndCannotBePickedAgain) {
    Open(0);
    // Long enough for the slide to finish. A part rests at x 124 and stands at 84 when picked, 40
    // units out.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(PartX(0), 84);
    EXPECT_FALSE(Interactable(gui->upgradeBtns[0]));
    ASSERT_TRUE(Click("UpgradeItemClick5"));
    RunFor(0.3);
    EXPECT_FLOAT_EQ(PartX(5), 84);
    EXPECT_FLOAT_EQ(PartX(0), 124);
    EXPECT_TRUE(Interactable(gui->upgradeBtns[0]));
    // The picked part's button is switched off and the one before it is switched on again, so
    // exactly these two change state.
    EXPECT_FALSE(Interactable(gui->upgradeBtns[5]));
    EXPECT_EQ(gui->shopIndex, 6);

    ASSERT_TRUE(Click("CloseUpgradePanel"));  // the next visit opens on the fuel tank
    EXPECT_FALSE(hud.stationBayPanel->activeSelf());
    EXPECT_EQ(gui->shopIndex, 1);
    EXPECT_EQ(Played("clickSource"),
              (std::vector<std::string>{"visitClick", "stationBayOptionClick", "closeClick"}));
}

TEST_F(UpgradeShopTest, EachPurchaseCountsForItsPartsUpgradeMission) {
    auto& missions = scene_->CreateObject("MissionManage").AddComponent<MissionManage>();
    // Listed in shop order, so that entry shop - 1 belongs to shop index shop. The engine mission
    // goes with the speed part and the chassis mission with the hull.
    const Missions::missionType kinds[] = {Missions::FUpgradeFuelTank, Missions::FUpgradeCargo,
                                           Missions::FUpgradeDrill,    Missions::FUpgradeEngine,
                                           Missions::FUpgradeChassis,  Missions::FUpgradeCooler};
    for (Missions::missionType kind : kinds) {
        Missions m;
        m.missionIndex = kind;
        // A total of 5 keeps the missions unfinished when level 2 is bought.
        m.total = 5;
        missions.missionObj.push_back(m);
    }
    MoneyManage::totalMoney(1000000);
    for (int shop = 1; shop <= 6; ++shop) {
        ActionEvents::OnBuyClickAction(shop, 2);
        // A single event leaves 2 here: progress follows the level reached, not the number of
        // purchases.
        EXPECT_EQ(missions.missionObj[static_cast<std::size_t>(shop - 1)].collect, 2) << shop;
    }
}

TEST_F(UpgradeShopTest, AnIndexOutsideTheShopChangesNothing) {
    Open(100);
    gui->buyIndex = 2;
    // The fuel tank's levels end at 6, so 7 is the first one past them. The text keeps the price
    // of level 1, even though buyIndex was moved to 2.
    gui->IsPurchase(7);
    EXPECT_EQ(Shown(gui->priceTxt), "$ 650");
    // No part has shop index 0, so the event's handler finds nothing to charge for and the balance
    // stays.
    gui->OnbuyAction(0, 3);
    EXPECT_EQ(MoneyManage::totalMoney(), 100);
}

TEST_F(UpgradeShopTest, TheVehiclesLookRisesWithTheOwnedLevelsAndNeverFalls) {
    using U = UpgradeItemIndex;
    // The hull is left at level 0, and this alone holds the vehicle at tier 0 although the other
    // parts have been raised.
    U::fuelUp_index = 2, U::cargoUp_index = 2, U::drillUp_index = 1, U::speedUp_index = 2,
    U::coolerUp_index = 2;
    gui->PlayerUpagrade();
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 0);
    MoneyManage::totalMoney(500);
    // The buy event charges the 500 and works out the look as well, so PlayerUpagrade is not
    // called here.
    ActionEvents::OnBuyClickAction(5, 1);  // hull level 1
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 0);

    U::fuelUp_index = 0;  // the look never falls while a game lasts
    gui->PlayerUpagrade();
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 1);

    // The highest level of each part, which is 4 for the drill and 6 for the others, gives tier 2.
    U::fuelUp_index = 6, U::cargoUp_index = 6, U::drillUp_index = 4, U::speedUp_index = 6,
    U::healthHullUp_index = 6, U::coolerUp_index = 6;
    gui->PlayerUpagrade();
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, 2);
}

TEST_F(UpgradeShopTest, APickedPartStaysClearOfRefuelAndRepair) {
    Open(0);
    // Stepped out, each part stays clear of the refuel and repair buttons beside it.
    for (int part = 0; part < 6; ++part) {
        // Called directly because the part already picked has a disabled button: part 0 is open
        // from the start and Click could not press it.
        gui->UpgradeItemClick(part);
        RunFor(0.3);
        const engine::Rect picked =
            engine::ui::RectOf(*scene_->Find(gui->upgradeBtns[static_cast<std::size_t>(part)]))
                ->ScreenRect();
        for (const char* handler : {"RefuelClick", "RepairClick"}) {
            const auto found = ui.FindControl(handler);
            ASSERT_TRUE(found) << handler;
            const engine::Rect other =
                engine::ui::RectOf(found->control->gameObject())->ScreenRect();
            // Two rectangles are apart when one ends before the other begins on either axis. Edges
            // that just touch pass: a part ending at x 140 is clear of a button starting at 140.
            EXPECT_TRUE(picked.x >= other.xMax() || other.x >= picked.xMax() ||
                        picked.y >= other.yMax() || other.y >= picked.yMax())
                << "part " << part << " over " << handler;
        }
    }
}

}  // namespace
