#include "economy/UpgradeItemIndex.h"

#include <string>

#include "engine/Log.h"
#include "persistence/playerDataStore.h"

int UpgradeItemIndex::fuelUp_index = 0;
int UpgradeItemIndex::cargoUp_index = 0;
int UpgradeItemIndex::drillUp_index = 0;
int UpgradeItemIndex::speedUp_index = 0;
int UpgradeItemIndex::healthHullUp_index = 0;
int UpgradeItemIndex::coolerUp_index = 0;

void UpgradeItemIndex::Reset() {
    fuelUp_index = cargoUp_index = drillUp_index = 0;
    speedUp_index = healthHullUp_index = coolerUp_index = 0;
}

std::size_t UpgradeItemIndex::ClampLevel(int level, int levelCount) {
    if (level >= 0 && level < levelCount) return static_cast<std::size_t>(level);
    engine::log::Warning("upgrade level " + std::to_string(level) + " is not in a table of " +
                         std::to_string(levelCount) + " levels; using the nearest level");
    return level < 0 ? 0 : static_cast<std::size_t>(levelCount - 1);
}

void UpgradeItemIndex::Store(playerDataStore& record) {
    record.fuel_UGIndex = fuelUp_index;
    record.cargo_UGIndex = cargoUp_index;
    record.drill_UGIndex = drillUp_index;
    record.speed_UGIndex = speedUp_index;
    record.health_UGIndex = healthHullUp_index;
    record.cooler_UGIndex = coolerUp_index;
}

void UpgradeItemIndex::Load(const playerDataStore& record) {
    fuelUp_index = record.fuel_UGIndex;
    cargoUp_index = record.cargo_UGIndex;
    drillUp_index = record.drill_UGIndex;
    speedUp_index = record.speed_UGIndex;
    healthHullUp_index = record.health_UGIndex;
    coolerUp_index = record.cooler_UGIndex;
}
