#include "economy/InventoryManage.h"

#include <algorithm>

#include "persistence/playerDataStore.h"

int InventoryManage::ttlPulse = 0;
int InventoryManage::ttlRepair = 0;
int InventoryManage::ttlFuelpack = 0;
int InventoryManage::ttlSpeed = 0;
int InventoryManage::ttlTeleport = 0;
int InventoryManage::ttlSeminuke = 0;
int InventoryManage::ttlBigNuke = 0;

InventoryManage::Counts InventoryManage::ItemCounts() {
    return {ttlPulse, ttlRepair, ttlFuelpack, ttlSpeed, ttlTeleport, ttlSeminuke, ttlBigNuke};
}

void InventoryManage::SetItemCounts(const Counts& counts) {
    ttlPulse = counts[0];
    ttlRepair = counts[1];
    ttlFuelpack = counts[2];
    ttlSpeed = counts[3];
    ttlTeleport = counts[4];
    ttlSeminuke = counts[5];
    ttlBigNuke = counts[6];
}

void InventoryManage::Reset() { SetItemCounts({}); }

void InventoryManage::Store(playerDataStore& record) {
    const Counts counts = ItemCounts();
    std::copy(counts.begin(), counts.end(), record.inventoryItemData.begin());
}

void InventoryManage::Load(const playerDataStore& record) {
    Counts counts{};
    std::copy(record.inventoryItemData.begin(), record.inventoryItemData.end(), counts.begin());
    SetItemCounts(counts);
}
