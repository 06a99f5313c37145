/*
 * Keeps the owned levels as plain static ints and resets, saves and restores them by walking
 * UpgradePart::all, whose entries pair each level with its save field.
 */
#include "economy/UpgradeItemIndex.h"

#include <string>

#include "economy/UpgradePart.h"
#include "engine/Log.h"
#include "persistence/playerDataStore.h"

int UpgradeItemIndex::fuelUp_index = 0;
int UpgradeItemIndex::cargoUp_index = 0;
int UpgradeItemIndex::drillUp_index = 0;
int UpgradeItemIndex::speedUp_index = 0;
int UpgradeItemIndex::healthHullUp_index = 0;
int UpgradeItemIndex::coolerUp_index = 0;

void UpgradeItemIndex::Reset() {
    for (const UpgradePart& part : UpgradePart::all) *part.owned = 0;
}

// Load copies levels unchecked, so a bad one is caught here at lookup: with 5 levels, 7 reads as 4
// and -2 as 0. The stored level itself stays unchanged.
std::size_t UpgradeItemIndex::ClampLevel(int level, int levelCount) {
    if (level >= 0 && level < levelCount) return static_cast<std::size_t>(level);
    engine::log::Warning("upgrade level " + std::to_string(level) + " is not in a table of " +
                         std::to_string(levelCount) + " levels; using the nearest level");
    return level < 0 ? 0 : static_cast<std::size_t>(levelCount - 1);
}

void UpgradeItemIndex::Store(playerDataStore& record) {
    for (const UpgradePart& part : UpgradePart::all) record.*part.saved = *part.owned;
}

void UpgradeItemIndex::Load(const playerDataStore& record) {
    for (const UpgradePart& part : UpgradePart::all) *part.owned = record.*part.saved;
}
