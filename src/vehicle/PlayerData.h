#pragma once
// The vehicle's consumable state and its hold: fuel, hull, engine heat,
// radiation from radioactive cargo, depth and the minerals carried. The tiles
// report what happens to the vehicle (fuel burnt on entering a tile, depth and
// contents on arriving, dents from stones); PlayerData applies the numbers,
// drives the gauges, shows the first-time hints, reports mission progress and
// ends the trip when the hull breaks. Capacities come from the upgrade tables
// at the levels in UpgradeItemIndex. A single instance, reached through
// `instance`.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "vehicle/ActionEvents.h"

struct playerDataStore;

class PlayerData : public engine::Component {
  public:
    static PlayerData* instance;

    int cargoCapacity = 10;       // hold size in items
    std::vector<int> MineItem;    // items per cargo slot (slots 0..15)
    float fuelCapacity = 0;       // fuel in the tank, 0..StoreFuelCapacity
    float StoreFuelCapacity = 0;  // tank size
    int totalItemStore = 0;       // items in the hold
    float totalHealth = 0;        // hull now; below 0 the vehicle is lost
    float healthCapacity = 0;     // hull when repaired
    int overHitingMeter = 0;      // cooler's depth limit in metres
    int deepMeter = 0;            // depth in metres (row x 5 + 5; 0 on the surface)
    static int deepMeterTotal;    // copy of the last depth
    int isOverHeat = 0;           // 1 while overheating
    // Content numbers by kind (configuration data; the tiles classify by them).
    std::vector<int> mineDataIndex, gemDataIndex, specialPowerDataIndex, stoneDataIndex;
    int radiationLevel = 0;          // 0 none, 1, 2 or 3
    std::string mineralName;         // localized name of the last mineral loaded
    int isFuelMessageShow = 0;       // 1 while the low-fuel warning is on
    bool isActiveRadiation = false;  // the radiation tick runs

    /// Number of cargo slots: one per record of the mineral catalogue.
    static constexpr int kCargoSlots = 16;

    void Awake() override;
    void OnDestroy() override;

    /// A purchased level of part `shopValue` (1 fuel tank ... 6 cooler) is
    /// applied to the vehicle; the fuel and hull now are not changed.
    void OnbuyAction(int shopValue, int buyValue);
    /// Applies the six owned levels (load, new game).
    void SetAndLoadAllCapacity();
    /// New game: empty hold, full tank and hull, capacities from the levels.
    void NewGameData();
    /// Restores the hold from a saved list (extra entries are ignored).
    void LoadMineStoreData(const std::vector<int>& arry);

    /// The hold, the fuel and the hull into a saved game.
    void Store(playerDataStore& record) const;
    /// Back from a saved game, once the owned levels are loaded: capacities
    /// from them, then fuel, hold and hull, each shown on its gauge.
    void Load(const playerDataStore& record);
    void CountTotalItem();
    void CheckRadioActive();

    /// The vehicle reached row `RowIndex` (-1: the surface): depth, mission, heat.
    void MeterShow(int RowIndex);
    /// One mineral of content number `itmIndex` reached the hold.
    void CargoStore(int itmIndex);
    void ResetStoreItems();
    void StopRadiationEffect();

    /// Burns `decreaseValue` fuel units (never below 0).
    void FuelMeterShow(int decreaseValue);
    /// A fuel barrel (15 small, 16 big) was taken.
    void AddFuelBarrel(int itmIndex);
    void AddFuelAfterWatch();
    void FuelCapacitySet();
    void CheckFuelMessage();
    void WatchPopUpShow();

    /// A dent of `value` hull points; ignored while supercharge is active.
    void DecreaseHealth(float value);
    void HealthCapacitySet();

    void OverHeating();
    /// Quitting to the menu: the overheating routine and radiation stop.
    void GameBackFromQuit();
    /// The recovery after game over.
    void GameOverCalculate();

  private:
    void StartRadiation();
    void DecreaHealthByRadiation();
    engine::Routine OverHitingDecrease();
    void AddFuelShare(float share);
    void LoseVehicle();

    ActionEvents::Ticket buyTicket_ = 0;
};
