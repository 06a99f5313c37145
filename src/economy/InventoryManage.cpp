/*
 * Keeps the player's item counts in seven static variables and gives access to them by item
 * number. The kCounts table ties each number to its variable, so the indexed functions and code
 * using a ttl variable directly share one storage. Store and Load move all counts to and from the
 * save record in that same order.
 */
#include "economy/InventoryManage.h"

#include <algorithm>
#include <iterator>

#include "persistence/playerDataStore.h"

int InventoryManage::ttlPulse = 0;
int InventoryManage::ttlRepair = 0;
int InventoryManage::ttlFuelpack = 0;
int InventoryManage::ttlSpeed = 0;
int InventoryManage::ttlTeleport = 0;
int InventoryManage::ttlSeminuke = 0;
int InventoryManage::ttlBigNuke = 0;

namespace {
// Both in item order.
int* const kCounts[] = {&InventoryManage::ttlPulse,    &InventoryManage::ttlRepair,
                        &InventoryManage::ttlFuelpack, &InventoryManage::ttlSpeed,
                        &InventoryManage::ttlTeleport, &InventoryManage::ttlSeminuke,
                        &InventoryManage::ttlBigNuke};
constexpr int kPrices[] = {InventoryManage::pulsePrice,    InventoryManage::repairPrice,
                           InventoryManage::fuelpackPrice, InventoryManage::speedPrice,
                           InventoryManage::teleportPrice, InventoryManage::seminukePrice,
                           InventoryManage::bigNukePrice};
// Only the length of kPrices is checked; that both tables follow the same order has to be kept by
// hand.
static_assert(std::size(kPrices) == InventoryManage::kItemCount);
}  // namespace

// The pointer leads to the counter itself, so a caller's increment takes effect at once.
int* InventoryManage::Count(int item) {
    return item >= 0 && item < kItemCount ? kCounts[item] : nullptr;
}

// A price of 0 also stands for an unknown item, so validity is better judged by Count's null.
int InventoryManage::Price(int item) { return item >= 0 && item < kItemCount ? kPrices[item] : 0; }

InventoryManage::Counts InventoryManage::ItemCounts() {
    Counts counts{};
    for (int i = 0; i < kItemCount; ++i) counts[static_cast<std::size_t>(i)] = *kCounts[i];
    return counts;
}

void InventoryManage::SetItemCounts(const Counts& counts) {
    for (int i = 0; i < kItemCount; ++i) *kCounts[i] = counts[static_cast<std::size_t>(i)];
}

void InventoryManage::Reset() { SetItemCounts({}); }

void InventoryManage::Store(playerDataStore& record) {
    const Counts counts = ItemCounts();
    // The length comes from counts, so the record's array needs room for as many elements; Load
    // needs the reverse, a record no longer than Counts.
    std::copy(counts.begin(), counts.end(), record.inventoryItemData.begin());
}

void InventoryManage::Load(const playerDataStore& record) {
    Counts counts{};
    std::copy(record.inventoryItemData.begin(), record.inventoryItemData.end(), counts.begin());
    SetItemCounts(counts);
}
