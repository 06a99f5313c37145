#include <gtest/gtest.h>

#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/DrillUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/SpeedUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Log.h"

namespace {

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
    EXPECT_EQ(CoolerUpgrade::itemPrice, CargoUpgrade::itemPrice);
    EXPECT_NE(CoolerUpgrade::itemValue, CargoUpgrade::itemValue);
    EXPECT_EQ(FuelUpgrade::animIndex[1], FuelUpgrade::animIndex[0]);  // both show picture 0
}

TEST(UpgradeItemIndexTest, ResetBringsEveryPartBackToLevelZero) {
    UpgradeItemIndex::fuelUp_index = 3;
    UpgradeItemIndex::drillUp_index = 4;
    UpgradeItemIndex::coolerUp_index = 6;
    UpgradeItemIndex::Reset();
    EXPECT_EQ(UpgradeItemIndex::fuelUp_index + UpgradeItemIndex::cargoUp_index +
                  UpgradeItemIndex::drillUp_index + UpgradeItemIndex::speedUp_index +
                  UpgradeItemIndex::healthHullUp_index + UpgradeItemIndex::coolerUp_index,
              0);
    EXPECT_EQ(UpgradeItemIndex::ValueAt(FuelUpgrade::itemValue, UpgradeItemIndex::fuelUp_index),
              240);
}

TEST(UpgradeItemIndexTest, LevelOutsideTheTableReadsTheNearestLevelWithAWarning) {
    engine::log::Capture log;
    EXPECT_EQ(UpgradeItemIndex::ValueAt(DrillUpgrade::itemValue, 6), 29.f);  // a damaged save
    EXPECT_EQ(UpgradeItemIndex::ValueAt(SpeedUpgrade::itemValue, -1), 1.75f);
    EXPECT_TRUE(log.Contains("upgrade level 6"));
    EXPECT_TRUE(log.Contains("upgrade level -1"));
}
