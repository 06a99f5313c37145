#pragma once
// The level the player owns of each of the six vehicle parts: an index into
// that part's table (FuelUpgrade ... CoolerUpgrade). All are 0 in a new game,
// set by a purchase, saved in the game file and restored at load.

#include <array>
#include <cstddef>

struct playerDataStore;

class UpgradeItemIndex {
  public:
    static int fuelUp_index;
    static int cargoUp_index;
    static int drillUp_index;
    static int speedUp_index;
    static int healthHullUp_index;
    static int coolerUp_index;

    /// Every part back to level 0 (a new scene, a new game, each test).
    static void Reset();

    /// The six levels into a saved game, and back from one.
    static void Store(playerDataStore& record);
    static void Load(const playerDataStore& record);

    /// The entry of a part's table at `level`. A level outside the table (a
    /// damaged save) is logged and read as the nearest level there is.
    template <class T, std::size_t N>
    static T ValueAt(const std::array<T, N>& table, int level) {
        return table[ClampLevel(level, static_cast<int>(N))];
    }

  private:
    static std::size_t ClampLevel(int level, int levelCount);
};
