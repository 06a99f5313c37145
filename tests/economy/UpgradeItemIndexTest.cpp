/*
 * Checks the upgrade price and value tables, the counters of owned levels, and the lookup that
 * joins them. A part's level is an index into its static tables, and UpgradeItemIndex holds the
 * level owned for each part. ValueAt turns a level into a value, while UpgradePart::Find leads
 * from a shop index to the tables, the live counter, the saved field and the mission of one part.
 * The counters are static and these tests have no fixture to restore them, so a test that raises
 * them has to reset them itself.
 */
#include <gtest/gtest.h>

#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/DrillUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/SpeedUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "economy/UpgradePart.h"
#include "engine/Log.h"
#include "missions/Missions.h"
#include "persistence/playerDataStore.h"

namespace {

// The parts are separate classes that share member names but no base seen here, so a template
// reads them. Level 0 is what a new game owns, which is why it costs nothing.
template <class T>
void ExpectLevelZeroFreeAndUnlabelled(const char* part) {
    EXPECT_EQ(T::itemPrice[0], 0) << part;
    EXPECT_EQ(T::itemDetail[0], "") << part;
    EXPECT_EQ(T::animIndex[0], 0) << part;
}

}  // namespace

TEST(UpgradeTablesTest, PartsAreNumberedOneToSixWithSevenLevelsExceptTheDrill) {
    EXPECT_EQ(FuelUpgrade::upgradeItemId, 1);
    EXPECT_EQ(CargoUpgrade::upgradeItemId, 2);
    EXPECT_EQ(DrillUpgrade::upgradeItemId, 3);
    EXPECT_EQ(SpeedUpgrade::upgradeItemId, 4);
    EXPECT_EQ(HealthHullUpgrade::upgradeItemId, 5);
    EXPECT_EQ(CoolerUpgrade::upgradeItemId, 6);
    EXPECT_EQ(HealthHullUpgrade::upgradeitemName, "Health Hull");
    // Five entries are levels 0 to 4, so the last detail is "drill_up4"; the other parts run from
    // 0 to 6.
    EXPECT_EQ(DrillUpgrade::itemValue.size(), 5u);
    EXPECT_EQ(DrillUpgrade::itemDetail.back(), "drill_up4");
    for (std::size_t n : {FuelUpgrade::itemValue.size(), CargoUpgrade::itemValue.size(),
                          SpeedUpgrade::itemValue.size(), HealthHullUpgrade::itemValue.size(),
                          CoolerUpgrade::itemValue.size()}) {
        EXPECT_EQ(n, 7u);
    }
    ExpectLevelZeroFreeAndUnlabelled<FuelUpgrade>("fuel");
    ExpectLevelZeroFreeAndUnlabelled<CargoUpgrade>("cargo");
    ExpectLevelZeroFreeAndUnlabelled<DrillUpgrade>("drill");
    ExpectLevelZeroFreeAndUnlabelled<SpeedUpgrade>("speed");
    ExpectLevelZeroFreeAndUnlabelled<HealthHullUpgrade>("hull");
    ExpectLevelZeroFreeAndUnlabelled<CoolerUpgrade>("cooler");
}

TEST(UpgradeTablesTest, CoolerCostsWhatTheHoldCostsButGivesOtherValues) {
    // Whole tables are compared, so a price changed for the hold has to be changed for the cooler
    // too.
    EXPECT_EQ(CoolerUpgrade::itemPrice, CargoUpgrade::itemPrice);
    EXPECT_NE(CoolerUpgrade::itemValue, CargoUpgrade::itemValue);
    EXPECT_EQ(FuelUpgrade::animIndex[1], FuelUpgrade::animIndex[0]);  // both show picture 0
}

TEST(UpgradeItemIndexTest, ResetBringsEveryPartBackToLevelZero) {
    UpgradeItemIndex::fuelUp_index = 3;
    UpgradeItemIndex::drillUp_index = 4;
    UpgradeItemIndex::coolerUp_index = 6;
    UpgradeItemIndex::Reset();
    // One sum covers all six counters, including the three that were not raised; levels are not
    // negative, so 0 means each is 0.
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index + UpgradeItemIndex::cargoUp_index +
                  UpgradeItemIndex::drillUp_index + UpgradeItemIndex::speedUp_index +
                  UpgradeItemIndex::healthHullUp_index + UpgradeItemIndex::coolerUp_index,
              0);
    EXPECT_EQ(UpgradeItemIndex::ValueAt(FuelUpgrade::itemValue, UpgradeItemIndex::fuelUp_index),
              240);
}

TEST(UpgradeItemIndexTest, LevelOutsideTheTableReadsTheNearestLevelWithAWarning) {
    engine::log::Capture log;
    // The drill's last level is 4, so 6 reads entry 4, which is 29. In the same way -1 reads entry
    // 0 of the speed table, 1.75.
    EXPECT_EQ(UpgradeItemIndex::ValueAt(DrillUpgrade::itemValue, 6), 29.f);  // a damaged save
    EXPECT_EQ(UpgradeItemIndex::ValueAt(SpeedUpgrade::itemValue, -1), 1.75f);
    EXPECT_TRUE(log.Contains("upgrade level 6"));
    EXPECT_TRUE(log.Contains("upgrade level -1"));
}

TEST(UpgradePartTest, EachShopIndexFindsItsTablesItsSavedFieldAndItsMission) {
    struct Case {
        int shopIndex;
        std::string_view name;
        int levelCount;
        // Compared by address: a part must point at the live counter itself, since a copy with an
        // equal value would miss later purchases.
        int* owned;
        // A pointer to member names the field without needing a save object, so the same part can
        // be used with whichever save is at hand.
        std::int32_t playerDataStore::*saved;
        int missionCode;  // what the mission list's full-upgrade entries are numbered by
    };
    // The mission codes do not follow the shop order: the drill, third in the shop, is 29 and the
    // cooler, sixth, is 26. They cannot be worked out from the shop index.
    const Case cases[] = {
        {1, "Fuel", 7, &UpgradeItemIndex::fuelUp_index, &playerDataStore::fuel_UGIndex, 24},
        {2, "Cargo", 7, &UpgradeItemIndex::cargoUp_index, &playerDataStore::cargo_UGIndex, 25},
        {3, "Drill", 5, &UpgradeItemIndex::drillUp_index, &playerDataStore::drill_UGIndex, 29},
        {4, "Speed", 7, &UpgradeItemIndex::speedUp_index, &playerDataStore::speed_UGIndex, 27},
        {5, "Health Hull", 7, &UpgradeItemIndex::healthHullUp_index,
         &playerDataStore::health_UGIndex, 28},
        {6, "Cooler", 7, &UpgradeItemIndex::coolerUp_index, &playerDataStore::cooler_UGIndex, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UpgradePart* part = UpgradePart::Find(c.shopIndex);
        // Find returns null for an unknown index, so this must stop the test before the part is
        // read.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->shopIndex, c.shopIndex);
        EXPECT_EQ(part->name, c.name);
        EXPECT_EQ(part->levelCount(), c.levelCount);
        // One level indexes all of these tables, so they must be equally long.
        EXPECT_EQ(part->itemDetail.size(), part->itemPrice.size());
        EXPECT_EQ(part->animIndex.size(), part->itemPrice.size());
        EXPECT_EQ(part->owned, c.owned);
        EXPECT_EQ(part->saved, c.saved);
        EXPECT_EQ(Missions::ProgressCode(part->mission), c.missionCode);
    }
    // 0 and 7 lie just outside the shop's 1 to 6.
    EXPECT_EQ(UpgradePart::Find(0), nullptr);
    EXPECT_EQ(UpgradePart::Find(7), nullptr);
    EXPECT_EQ(UpgradePart::Find(1)->itemValue(6), 860.f);
    EXPECT_EQ(UpgradePart::Find(4)->itemValue(2), 3.4f);
}
