#pragma once
// The consumable items the player owns: how many of each of the seven kinds
// (item positions 0 pulse, 1 repair kit, 2 fuel pack, 3 speed boost,
// 4 teleport, 5 semi nuke, 6 big nuke — the same order in the shop, the item
// bar, the save and the rewards). The shop and the advertisement rewards add
// to the counts, the item bar spends them; a new game starts with none.

#include <array>

struct playerDataStore;

class InventoryManage {
  public:
    static int ttlPulse;
    static int ttlRepair;
    static int ttlFuelpack;
    static int ttlSpeed;
    static int ttlTeleport;
    static int ttlSeminuke;
    static int ttlBigNuke;

    // Prices in coins at the resource shop.
    static constexpr int pulsePrice = 300;
    static constexpr int repairPrice = 600;
    static constexpr int fuelpackPrice = 500;
    static constexpr int speedPrice = 1000;
    static constexpr int teleportPrice = 1200;
    static constexpr int seminukePrice = 800;
    static constexpr int bigNukePrice = 2000;

    static constexpr int kItemCount = 7;
    /// Item positions.
    enum Item { kPulse, kRepair, kFuelpack, kSpeed, kTeleport, kSeminuke, kBigNuke };

    /// The count of item `item` (0..6); nullptr for any other position.
    static int* Count(int item);
    /// The price of item `item` (0..6); 0 for any other position.
    static int Price(int item);
    using Counts = std::array<int, kItemCount>;

    /// The seven counts in item order (what the save stores).
    static Counts ItemCounts();
    /// Sets the seven counts from a list in item order (a loaded save).
    static void SetItemCounts(const Counts& counts);

    /// Every count back to 0 (a new game, a new scene, each test).
    static void Reset();

    /// The seven counts into a saved game, and back from one.
    static void Store(playerDataStore& record);
    static void Load(const playerDataStore& record);
};
