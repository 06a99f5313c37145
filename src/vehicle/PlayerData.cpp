/*
 * Keeps the running numbers for fuel, hull, cargo, depth, heat and radiation and passes their
 * changes to the gauges. Upgrade levels, bought or applied again on a load, set the limits that
 * the rest is measured against, so they go in before the fuel and the hold. Depth feeds the
 * overheating check and radioactive cargo feeds the radiation tick; both lower the same hull value
 * as dents do. Once it falls below zero, PlayerMovement::GameOver takes over, and after its delay
 * it calls back into GameOverCalculate to empty the hold and save.
 */
#include "vehicle/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "economy/FuelUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "economy/UpgradePart.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/PlayerStatistics.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "persistence/playerDataStore.h"
#include "powers/SpecialPower.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGauges.h"
#include "world/NewGridSpawner.h"

PlayerData* PlayerData::instance = nullptr;
int PlayerData::deepMeterTotal = 0;

namespace {

// The playing screen's gauges; said in the log, with the caller's place, when missing.
VehicleGauges* Gauges(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(VehicleGauges::instance, where);
}

// The sixteen cargo minerals by content number.
struct CargoMineral {
    int content;
    int slot;
    std::string_view sound;
    int missionCode;
    std::string_view nameTerm;
    int radiation;  // 0: not radioactive
};

// Slots do not follow the content numbers: 9 sits in slot 10, while 10, 11 and 12 fill slots 7 to
// 9, and 5 and 13 to 28 have no row. Look a mineral up by its content, not by its place in the
// table. Saved games keep the hold by slot, so changing a slot here changes what an older save
// contains.
constexpr CargoMineral kCargo[] = {
    {1, 0, "mineralLoad", 2, "mineral_coal", 0},
    {2, 1, "mineralLoad", 3, "mineral_manganese", 0},
    {3, 2, "mineralLoad", 1, "mineral_iron", 0},
    {4, 3, "mineralLoad", 4, "mineral_silver", 0},
    {6, 4, "mineralLoad", 6, "mineral_gold", 0},
    {7, 5, "mineralLoad", 7, "mineral_sapphire", 0},
    {8, 6, "radiomineralLoad", 8, "mineral_uranium", 2},
    {10, 7, "mineralLoad", 10, "mineral_ruby", 0},
    {11, 8, "radiomineralLoad", 11, "mineral_epitaxite", 1},
    {12, 9, "mineralLoad", 12, "mineral_diamond", 0},
    {9, 10, "radiomineralLoad", 9, "mineral_plutonium", 3},
    {29, 11, "mineralLoad", 32, "mineral_yttrium", 0},
    {30, 12, "mineralLoad", 33, "mineral_dysprosium", 0},
    {31, 13, "mineralLoad", 34, "mineral_terbium", 0},
    {32, 14, "mineralLoad", 35, "mineral_scandium", 0},
    {33, 15, "mineralLoad", 36, "mineral_erbium", 0},
};

// Gives null for a content number without a row; the caller has to test for it.
const CargoMineral* FindCargo(int content) {
    for (const CargoMineral& m : kCargo) {
        if (m.content == content) return &m;
    }
    return nullptr;
}

// These must agree with the slot column of kCargo, since CheckRadioActive reads the hold through
// them.
constexpr int kUraniumSlot = 6, kEpitaxiteSlot = 8, kPlutoniumSlot = 10;
constexpr int kSmallBarrel = 15, kBigBarrel = 16;

constexpr int kDepthCode = Missions::ProgressCode(Missions::deepPlayer);
constexpr int kFuelBarrelCode = Missions::ProgressCode(Missions::FuelBarrelCollect);
constexpr int kOverheatMineCode = Missions::ProgressCode(Missions::OverheatMineCollect);

// The names are the keys by which the routine and the tick are stopped again, so start and stop
// must use the same one.
constexpr const char* kOverheatRoutine = "OverHitingDecrease";
constexpr const char* kRadiationTick = "DecreaHealthByRadiation";

// A one-time hint: shown the first time only, its preference flag remembers.
void ShowOnce(const PrefKey& flag, std::string_view term) {
    if (engine::prefs().GetInt(flag.key) != 0) return;
    // Written before the message goes up, so a later call with the same flag returns at the test
    // above.
    engine::prefs().SetInt(flag.key, 1);
    GeneralMessagePopUp::Show("", term);
}

}  // namespace

void PlayerData::Awake() {
    engine::ClaimInstance(instance, this);
    // CargoStore and CheckRadioActive index the hold by slot and LoadMineStoreData does not resize
    // it, so all slots must exist from here on.
    MineItem.assign(kCargoSlots, 0);
    buyTicket_ = ActionEvents::SubscribeOnBuyClick(
        [this](int shopValue, int buyValue) { OnbuyAction(shopValue, buyValue); });
}

void PlayerData::OnDestroy() {
    // The hub outlives the scene: a listener left behind would call a freed component.
    ActionEvents::UnsubscribeOnBuyClick(buyTicket_);
    engine::ReleaseInstance(instance, this);
    // Static, so the last depth would otherwise carry over into the next scene.
    deepMeterTotal = 0;
}

// Runs for a purchase and for every owned level in SetAndLoadAllCapacity. It assigns and does not
// add, so applying the same level twice changes nothing. An unknown part number is ignored.
void PlayerData::OnbuyAction(int shopValue, int buyValue) {
    const UpgradePart* part = UpgradePart::Find(shopValue);
    if (!part) return;
    switch (shopValue) {
        case 1:
            StoreFuelCapacity = part->itemValue(buyValue);
            break;
        case 2:
            cargoCapacity = static_cast<int>(part->itemValue(buyValue));
            break;
        case 3:
            if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
                vehicle->drillIndex = static_cast<int>(part->itemValue(buyValue));
            break;
        case 4:
            // Speed gets the level itself rather than a table value, because LoadPlayerSpeed does
            // its own lookup.
            if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
                vehicle->LoadPlayerSpeed(buyValue);
            break;
        case 5:
            healthCapacity = part->itemValue(buyValue);
            break;
        case 6:
            overHitingMeter = static_cast<int>(part->itemValue(buyValue));
            break;
        default:
            break;
    }
}

void PlayerData::SetAndLoadAllCapacity() {
    // The owned levels are read at this moment, so a load must have restored them first.
    for (const UpgradePart& part : UpgradePart::all) OnbuyAction(part.shopIndex, *part.owned);
}

void PlayerData::NewGameData() {
    ResetStoreItems();
    SetAndLoadAllCapacity();
    fuelCapacity = StoreFuelCapacity;
    // Burning 0 units leaves the tank as it is but refreshes the gauge and runs the low-fuel
    // check, which clears a warning left from the last game.
    FuelMeterShow(0);
    HealthCapacitySet();
    // The hold is loaded onto itself: no slot changes, but the count, the cargo gauge and the
    // radiation check run again.
    LoadMineStoreData(MineItem);
}

// The slots are copied in order. The radiation level is not written here; Load works it out again
// from the hold.
void PlayerData::Store(playerDataStore& record) const {
    record.MineStoreValue.emplace(MineItem.begin(), MineItem.end());
    record.fuelCapacityStr = playerDataStore::TruncateFuel(fuelCapacity);
    record.healthCapacityStr = totalHealth;
}

void PlayerData::Load(const playerDataStore& record) {
    // Must come first: LoadMineStoreData below compares the item count with cargoCapacity.
    SetAndLoadAllCapacity();
    fuelCapacity = static_cast<float>(record.fuelCapacityStr);
    if (VehicleGauges* gui = Gauges()) gui->FuelMeterSet(record.fuelCapacityStr);
    // A record never filled by a game has no hold: it loads empty.
    LoadMineStoreData(record.MineStoreValue ? std::vector<int>(record.MineStoreValue->begin(),
                                                               record.MineStoreValue->end())
                                            : std::vector<int>(kCargoSlots, 0));
    totalHealth = record.healthCapacityStr;
    if (VehicleGauges* gui = Gauges()) gui->HealthMeterShow(totalHealth);
}

// A list shorter than the hold overwrites just its own slots: three entries change slots 0 to 2
// and leave the others as they were.
void PlayerData::LoadMineStoreData(const std::vector<int>& arry) {
    const std::vector<int> saved = arry;  // may be MineItem itself
    for (std::size_t i = 0; i < saved.size() && i < MineItem.size(); ++i) MineItem[i] = saved[i];
    CountTotalItem();
    CheckRadioActive();
}

// Rebuilds the total from the slots, so that the two agree again after a load.
void PlayerData::CountTotalItem() {
    totalItemStore = 0;
    for (int n : MineItem) totalItemStore += n;
    if (VehicleGauges* gui = Gauges()) {
        if (totalItemStore == cargoCapacity) gui->CargoFullMessageAnim();
        gui->CargoMeterShow(totalItemStore);
    }
}

// Can turn radiation on but not off: without radioactive cargo the level and the tick stay as they
// are.
void PlayerData::CheckRadioActive() {
    bool any = false;
    // The later test wins: plutonium over epitaxite over uranium.
    if (MineItem[kUraniumSlot] > 0) radiationLevel = 2, any = true;
    if (MineItem[kEpitaxiteSlot] > 0) radiationLevel = 1, any = true;
    if (MineItem[kPlutoniumSlot] > 0) radiationLevel = 3, any = true;
    if (any && !isActiveRadiation) StartRadiation();
}

// Row 0 is 5 metres deep and row 9 is 50; -1 gives -1 * 5 + 5 = 0, the surface. The depth is
// stored before OverHeating runs, which reads it.
void PlayerData::MeterShow(int RowIndex) {
    deepMeter = RowIndex * 5 + 5;
    if (VehicleGauges* gui = Gauges()) gui->DeepMeterShow(deepMeter);
    deepMeterTotal = deepMeter;
    MissionManage::Report(kDepthCode, deepMeter);
    PlayerStatistics::DepthReached(deepMeter);
    // During a supercharge the heat state stays as it was; the next report after it brings it up
    // to date.
    if (!SpecialPower::isSuperChargeSpecial) OverHeating();
}

void PlayerData::CargoStore(int itmIndex) {
    const CargoMineral* m = FindCargo(itmIndex);
    if (!m) {
        engine::log::Warning("content " + std::to_string(itmIndex) + " is not a cargo mineral");
        return;
    }
    // Mission and sound come before the capacity test, so a mineral lost to a full hold still
    // counts.
    MissionManage::Report(m->missionCode, 1);
    if (AudioManager* a = engine::Needed(AudioManager::instance))
        a->PlayerSound(a->ClipNamed(m->sound));
    if (totalItemStore >= cargoCapacity) return;  // the hold is full: the mineral is lost

    totalItemStore += 1;
    // True just for the item that fills the hold: with room for 10 it is the tenth, and an
    // eleventh has already returned above.
    if (totalItemStore == cargoCapacity) {
        if (VehicleGauges* gui = Gauges()) gui->CargoFullMessageAnim();
        ShowOnce(PrefKeys::CargoFullmessage, GameMessagesManage::cargoFullMessage);
    }
    if (isOverHeat == 1) MissionManage::Report(kOverheatMineCode, 1);
    if (VehicleGauges* gui = Gauges()) gui->CargoMeterShow(totalItemStore);

    MineItem[static_cast<std::size_t>(m->slot)] += 1;
    mineralName = engine::localization().Get(m->nameTerm);
    if (VehicleGauges* gui = Gauges()) gui->MineralAnim(mineralName);

    if (m->radiation > 0) {
        radiationLevel = m->radiation;  // the latest radioactive mineral decides
        if (!isActiveRadiation) StartRadiation();
    }
}

// Both callers test isActiveRadiation first, so the tick is scheduled once. It first bites after 1
// s, then every 0.75 s; level 3 takes 1.25 a tick, about 1.67 hull points a second.
void PlayerData::StartRadiation() {
    isActiveRadiation = true;
    InvokeRepeating(kRadiationTick, 1.0f, 0.75f, [this] { DecreaHealthByRadiation(); });
    if (VehicleGauges* gui = Gauges()) gui->WarningImageAnim();
}

void PlayerData::DecreaHealthByRadiation() {
    switch (radiationLevel) {
        case 1:
            totalHealth -= 0.5f;
            break;
        case 2:
            totalHealth -= 0.9f;
            break;
        case 3:
            totalHealth -= 1.25f;
            break;
        default:
            break;
    }
    if (VehicleGauges* gui = Gauges()) gui->HealthMeterShow(totalHealth);
    // A hull of exactly 0 still holds. The tick is stopped before the loss is reported, so it does
    // not drain on during the delay before the recovery.
    if (totalHealth < 0) {
        StopRadiationEffect();
        LoseVehicle();
    }
}

// Does no harm when no radiation is active. The cargo stays aboard, and the tick starts again
// through CheckRadioActive or the next radioactive mineral.
void PlayerData::StopRadiationEffect() {
    radiationLevel = 0;
    isActiveRadiation = false;
    CancelInvoke(kRadiationTick);
    if (VehicleGauges* gui = Gauges()) gui->StopWarningImage();
}

// Zeroes the slots but keeps their number, which the indexing elsewhere relies on.
void PlayerData::ResetStoreItems() {
    std::fill(MineItem.begin(), MineItem.end(), 0);
    totalItemStore = 0;
    StopRadiationEffect();
    if (VehicleGauges* gui = Gauges()) {
        gui->StopCargoMessage();
        gui->CargoMeterShow(0);
    }
}

void PlayerData::FuelMeterShow(int decreaseValue) {
    // Stopping at exactly 0 matters: PlayerMovement ends the trip on arrival when fuelCapacity ==
    // 0.
    fuelCapacity = std::max(0.f, fuelCapacity - static_cast<float>(decreaseValue));
    // The gauge gets whole units, so a tank of 0.9 is passed on as 0 while the vehicle can still
    // drive.
    if (VehicleGauges* gui = Gauges()) gui->FuelMeterSet(static_cast<int>(fuelCapacity));
    CheckFuelMessage();
}

// The share is of the full tank at the owned level, not of the fuel left: with a tank of 40, a
// share of 0.25 adds 10, and 35 units stop at 40. Callers follow it with FuelMeterShow(0) for the
// gauge and the warning.
void PlayerData::AddFuelShare(float share) {
    const float tank = static_cast<float>(
        UpgradeItemIndex::ValueAt(FuelUpgrade::itemValue, UpgradeItemIndex::fuelUp_index));
    fuelCapacity = std::clamp(fuelCapacity + tank * share, 0.f, tank);
}

void PlayerData::AddFuelBarrel(int itmIndex) {
    // Counted for any content number passed in, though just the two barrel numbers add fuel.
    MissionManage::Report(kFuelBarrelCode, 1);
    if (itmIndex == kSmallBarrel) {
        AddFuelShare(0.25f);
        ShowOnce(PrefKeys::SmallFuelBarrel, GameMessagesManage::smallFuelBarellMessage);
    } else if (itmIndex == kBigBarrel) {
        AddFuelShare(0.5f);
        ShowOnce(PrefKeys::BigFuelBarrel, GameMessagesManage::bigFuelbarelMessage);
    }
    FuelMeterShow(0);
}

void PlayerData::AddFuelAfterWatch() {
    AddFuelShare(0.5f);
    FuelMeterShow(0);
}

void PlayerData::FuelCapacitySet() {
    fuelCapacity = StoreFuelCapacity;
    FuelMeterShow(0);
}

void PlayerData::CheckFuelMessage() {
    // A fifth of the tank, rounded: a tank of 12 gives 2.4 and so 2. FuelMeterShow comes here on
    // every burn, and isFuelMessageShow lets the warning start once per dip below the threshold.
    const float threshold = std::round(StoreFuelCapacity * 0.2f);
    if (fuelCapacity <= threshold && isFuelMessageShow == 0) {
        if (engine::prefs().GetInt(PrefKeys::LowFuelmessage.key) == 1) {
            // The hint was seen this game: offer the free fuel instead.
            Invoke("WatchPopUpShow", 0.5f, [this] { WatchPopUpShow(); });
        } else {
            GeneralMessagePopUp::Show("", GameMessagesManage::lowFuelMessage);
            engine::prefs().SetInt(PrefKeys::LowFuelmessage.key, 1);
            // Closing this hint then offers the free fuel.
            GamePlayManage::isLowFuelMessageShow = true;
        }
        isFuelMessageShow = 1;
        if (VehicleGauges* gui = Gauges()) gui->LowFuelMessageAnim();
    } else if (isFuelMessageShow == 1 && fuelCapacity > threshold) {
        isFuelMessageShow = 0;
        // A refilled tank (a station, a barrel, the tow home) needs no free fuel:
        // neither the offer still on its way nor the one the hint would open.
        CancelInvoke("WatchPopUpShow");
        GamePlayManage::isLowFuelMessageShow = false;
        if (VehicleGauges* gui = Gauges()) gui->StopLowFuelMessage();
    }
}

void PlayerData::WatchPopUpShow() {
    if (GeneralMessagePopUp* popUp = engine::Needed(GeneralMessagePopUp::instance))
        popUp->WatchAdShowPopUp();
}

// The hull may end below 0; the loss is reported and the heat drain stopped with it.
void PlayerData::DecreaseHealth(float value) {
    if (SpecialPower::isSuperChargeSpecial) return;
    totalHealth -= value;
    if (VehicleGauges* gui = Gauges()) gui->HealthMeterShow(totalHealth);
    if (totalHealth < 0) {
        LoseVehicle();
        StopRoutine(kOverheatRoutine);
    }
}

void PlayerData::HealthCapacitySet() {
    totalHealth = healthCapacity;
    if (VehicleGauges* gui = Gauges()) gui->HealthMeterShow(totalHealth);
}

// A depth equal to the limit still counts as cool. isOverHeat keeps a second drain from starting
// as the vehicle goes from one tile too deep to the next.
void PlayerData::OverHeating() {
    if (deepMeter <= overHitingMeter) {
        if (isOverHeat == 1) {
            if (VehicleGauges* gui = Gauges()) gui->StopOverheatMessage();
            isOverHeat = 0;
            StopRoutine(kOverheatRoutine);
        }
    } else if (isOverHeat == 0) {
        if (VehicleGauges* gui = Gauges()) gui->OverHeatingMessageAnim();
        StartRoutine(kOverheatRoutine, OverHitingDecrease());
        isOverHeat = 1;
    }
}

// The rate is taken anew on each pass, so a deeper tile or a better cooler counts from the next
// one. At 25 metres beyond the limit the rate is 5 and each 0.1 s costs 1 hull point. After a loss
// isOverHeat stays 1 until OverHeating finds the depth back within the limit.
engine::Routine PlayerData::OverHitingDecrease() {
    for (;;) {
        // 0.2 of a fifth of the metres beyond the limit every 0.1 s: 0.4 a second per metre.
        const float rate = static_cast<float>(deepMeter - overHitingMeter) / 5.f;
        co_await engine::WaitForSeconds{0.1};
        totalHealth -= rate * 0.2f;
        if (VehicleGauges* gui = Gauges()) gui->HealthMeterShow(totalHealth);
        if (totalHealth < 0) {
            LoseVehicle();
            co_return;
        }
    }
}

// PlayerMovement::FlyOutPlayer uses this too, so that neither drain can break the hull during the
// fly-out.
void PlayerData::GameBackFromQuit() {
    StopRoutine(kOverheatRoutine);
    StopRadiationEffect();
}

// The hold is emptied and the depth set to the surface before the save; the vehicle is placed
// after it.
void PlayerData::GameOverCalculate() {
    if (VehicleGauges* gui = Gauges()) gui->GameOverAndResetData();
    ResetStoreItems();
    MeterShow(-1);
    SaveAndLoadData::SaveGame();
    if (NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance)) grid->PlayerPositionSet();
}

// Several drains can end up here in the same second; GameOver ignores a repeat while its recovery
// is pending.
void PlayerData::LoseVehicle() {
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance)) vehicle->GameOver();
}
