// The resource shop and the item bar as the scene builds them onto the
// playing screen and the stations: what a player hears and reads.

#include <gtest/gtest.h>

#include "StationsFixture.h"
#include "economy/BazarManage.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "scene/BuildShop.h"

namespace {

// The shop is added by the constructor, which runs after the one of StationsTest, so the scene,
// the hud and the station panels already stand when BuildShop works on them.
class ShopPanelTest : public StationsTest {
  protected:
    ShopPanelTest() { BuildShop(*scene_, hud); }
};

TEST_F(ShopPanelTest, TheShopClicksSelectsAndBuysWithItsSounds) {
    DriveTo(ColumnOf(5));
    ASSERT_TRUE(Click("BazarVisitClick"));
    EXPECT_TRUE(BazarManage::instance->gameObject().activeInHierarchy());
    // One press gives two sounds: the visit itself, then the option sound of the item that the
    // opening shop selects.
    EXPECT_EQ(Played("clickSource"),
              (std::vector<std::string>{"visitClick", "resourceOptionClick"}));
    ASSERT_TRUE(Click("FuelPackClick"));
    ASSERT_TRUE(Click("BuyInventory"));  // 0 coins: the message
    EXPECT_EQ(MessagesWith("bazzar_notEnoghCoin"), 1);
    // 500 is exactly one fuel pack's price, as the balance ends at 0 with one pack held.
    gui->AddMoney(500);
    ASSERT_TRUE(Click("BuyInventory"));
    EXPECT_EQ(InventoryManage::ttlFuelpack, 1);
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
    // The refused purchase plays buyClick as well, hence two of them for one pack bought.
    EXPECT_EQ(Played("clickSource"),
              (std::vector<std::string>{"visitClick", "resourceOptionClick", "resourceOptionClick",
                                        "buyClick", "buyClick"}));
    ASSERT_TRUE(Click("CloseStationPanel"));
    EXPECT_FALSE(BazarManage::instance->gameObject().activeInHierarchy());
}

TEST_F(ShopPanelTest, AnItemButtonClicksAndThePulseAndTheNukesPlayTheirClips) {
    InventoryManage::SetItemCounts({1, 0, 0, 0, 0, 1, 0});
    ItemInventory::instance->OpenInventory();
    ASSERT_TRUE(Click("UsePulseItem"));  // on the surface: the click alone
    EXPECT_EQ(InventoryManage::ttlPulse, 1);
    // A depth of 15 takes the vehicle off the surface, where the pulse was refused and kept.
    PlayerData::deepMeterTotal = 15;
    ASSERT_TRUE(Click("UsePulseItem"));
    ASSERT_TRUE(Click("UseSemiNukeItem"));
    ASSERT_TRUE(Click("UseSemiNukeItem"));  // none left
    EXPECT_EQ(Played("clickSource"), std::vector<std::string>(4, "menuClick"));
    // Four presses clicked, but only the two that used up an item add a clip here.
    EXPECT_EQ(Played("playerSource"), (std::vector<std::string>{"radar", "bombBlast"}));
    EXPECT_EQ(InventoryManage::ItemCounts(), InventoryManage::Counts{});
}

}  // namespace
