#pragma once
// The six vehicle parts of the station bay in one table, in shop order: what
// the shop, the save, the script dump and the vehicle read of a part. A part
// is found by its shop index (1 fuel tank ... 6 cooler), the number the bay's
// buttons and ActionEvents' purchase carry.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/DrillUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/SpeedUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "missions/Missions.h"
#include "persistence/playerDataStore.h"

struct UpgradePart {
    int shopIndex = 0;  // the table's upgradeItemId
    std::string_view name;
    // The level table: one entry per level, level 0 the new game's.
    std::span<const int> itemPrice;
    std::span<const std::string_view> itemDetail;
    std::span<const int> animIndex;
    float (*itemValue)(int level) = nullptr;  // the part's value at a level, clamped to the table
    int* owned = nullptr;                     // the level the player owns (UpgradeItemIndex)
    std::int32_t playerDataStore::*saved = nullptr;  // where the save keeps the owned level
    Missions::missionType mission{};                 // the mission of buying its levels

    int levelCount() const { return static_cast<int>(itemPrice.size()); }

    /// The six parts by shop index, fuel tank first.
    static const std::array<UpgradePart, 6> all;
    /// The part of shop index 1..6; nullptr for any other number.
    static const UpgradePart* Find(int shopIndex) {
        return shopIndex >= 1 && shopIndex <= static_cast<int>(all.size())
                   ? &all[static_cast<std::size_t>(shopIndex - 1)]
                   : nullptr;
    }

  private:
    template <class Table>
    static float ValueOf(int level) {
        return static_cast<float>(UpgradeItemIndex::ValueAt(Table::itemValue, level));
    }
    template <class Table>
    static constexpr UpgradePart Of(int* owned, std::int32_t playerDataStore::*saved,
                                    Missions::missionType mission) {
        return {Table::upgradeItemId,
                Table::upgradeitemName,
                Table::itemPrice,
                Table::itemDetail,
                Table::animIndex,
                &ValueOf<Table>,
                owned,
                saved,
                mission};
    }
};

inline constexpr std::array<UpgradePart, 6> UpgradePart::all = {
    Of<FuelUpgrade>(&UpgradeItemIndex::fuelUp_index, &playerDataStore::fuel_UGIndex,
                    Missions::FUpgradeFuelTank),
    Of<CargoUpgrade>(&UpgradeItemIndex::cargoUp_index, &playerDataStore::cargo_UGIndex,
                     Missions::FUpgradeCargo),
    Of<DrillUpgrade>(&UpgradeItemIndex::drillUp_index, &playerDataStore::drill_UGIndex,
                     Missions::FUpgradeDrill),
    Of<SpeedUpgrade>(&UpgradeItemIndex::speedUp_index, &playerDataStore::speed_UGIndex,
                     Missions::FUpgradeEngine),
    Of<HealthHullUpgrade>(&UpgradeItemIndex::healthHullUp_index, &playerDataStore::health_UGIndex,
                          Missions::FUpgradeChassis),
    Of<CoolerUpgrade>(&UpgradeItemIndex::coolerUp_index, &playerDataStore::cooler_UGIndex,
                      Missions::FUpgradeCooler),
};
