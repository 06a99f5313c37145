/*
 * Spends the player's consumables and sets off their effects. A key press or a direct call to a
 * Use method arrives at Spend, which clicks, checks depth and stock, lowers the count held in
 * InventoryManage and rewrites its label. If Spend returns true, the effect follows on the hull,
 * the tank, the travel point, the grid or the speed flag. The speed boost ends through a routine
 * that counts speedTimer down and then clears PlayerMovement::isSpeedPower.
 */
#include "economy/ItemInventory.h"

#include <string>

#include "economy/InventoryManage.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/input/Input.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "powers/MazeGridSpawner.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "vehicle/CameraShake.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

ItemInventory* ItemInventory::instance = nullptr;

namespace {

// What the items ask of the mine grid.
constexpr int kPulseRange = 10, kPulseColor = 1, kPulseType = 3;
constexpr int kSemiNukeRange = 5, kBigNukeRange = 8;
constexpr int kSemiNukeType = 1, kBigNukeType = 2;
constexpr int kNukeColor = 2;  // drilled
constexpr int kSpeedSeconds = 10;

AudioManager* Sound(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(AudioManager::instance, where);
}

GuiManage* Screen(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(GuiManage::instance, where);
}

}  // namespace

void ItemInventory::Awake() {
    engine::ClaimInstance(instance, this);
    input_ = &engine::input();
    token_ = input_->Subscribe([this](engine::Action action, bool pressed) {
        // Relies on the seven item actions being consecutive from Item1, in the order of the table
        // below: Item1 + 3 gives slot 3, UseSpeedItem. Other actions fall outside 0 to 6 and are
        // dropped before the table is indexed.
        const int slot = static_cast<int>(action) - static_cast<int>(engine::Action::Item1);
        // Keys count only in a game that runs: not on the menu, not paused,
        // not behind a message, a panel or the whole map.
        if (!pressed || slot < 0 || slot >= InventoryManage::kItemCount) return;
        if (!GamePlayManage::isPlayGame || scene().clock().timeScale <= 0) return;
        if (ModalPanel::AnyShown(scene())) return;
        void (ItemInventory::*const use[])() = {
            &ItemInventory::UsePulseItem,    &ItemInventory::UseRepairItem,
            &ItemInventory::UseFuelPackItem, &ItemInventory::UseSpeedItem,
            &ItemInventory::UseTelePortItem, &ItemInventory::UseSemiNukeItem,
            &ItemInventory::UseBigNukeItem};
        (this->*use[slot])();
    });
}

void ItemInventory::OnDestroy() {
    // The callback holds `this`, so it must leave the input before the component goes.
    if (input_) input_->Unsubscribe(token_);
    engine::ReleaseInstance(instance, this);
}

void ItemInventory::OpenInventory() {
    for (int item = 0; item < InventoryManage::kItemCount; ++item) ShowCount(item);
}

void ItemInventory::ShowCount(int item) {
    if (engine::ui::Text* text = ttlItemTxt[static_cast<std::size_t>(item)].get())
        text->text = std::to_string(*InventoryManage::Count(item));
}

template <class Before>
bool ItemInventory::Spend(int item, const Before& before) {
    if (AudioManager* sound = Sound()) sound->OneTimeSound(sound->menuClick);
    // Count gives nullptr outside 0 to 6, so `item` must be a real position. The reference goes to
    // the stored count itself, so the decrement below needs no writing back.
    int& count = *InventoryManage::Count(item);
    if (PlayerData::deepMeterTotal <= 0 || count <= 0) return false;
    // Runs after the guards, so a refused press plays no effect sound and sets no teleport flag.
    before();
    --count;
    ShowCount(item);
    return true;
}

bool ItemInventory::Spend(int item) {
    return Spend(item, [] {});
}

// Looks up the rows container by id in the builder's own scene and takes the grid from it. The
// result is nullptr when the builder, the object or its component is absent, so callers test it;
// `item` only words the log entry.
NewGridRowContainer* ItemInventory::MineGrid(const char* item) {
    NewGridRowContainer* grid = nullptr;
    if (NewGridSpawner* builder = engine::Needed(NewGridSpawner::instance)) {
        if (engine::GameObject* rows = builder->scene().Find(builder->gridRowsContainer))
            grid = rows->GetComponent<NewGridRowContainer>();
    }
    if (!grid) engine::log::Error(std::string("ItemInventory: no mine grid for the ") + item);
    return grid;
}

void ItemInventory::UsePulseItem() {
    const bool used = Spend(InventoryManage::kPulse, [] {
        if (AudioManager* sound = Sound()) sound->PlayerSound(sound->radar);
    });
    if (!used) return;
    if (NewGridRowContainer* grid = MineGrid("pulse"))
        grid->Pulse(kPulseRange, kPulseColor, kPulseType);
}

void ItemInventory::UseRepairItem() {
    if (!Spend(InventoryManage::kRepair)) return;
    if (GuiManage* gui = Screen()) gui->HealthFillFull();
}

void ItemInventory::UseFuelPackItem() {
    if (!Spend(InventoryManage::kFuelpack)) return;
    if (GuiManage* gui = Screen()) gui->FuelFillFull();
}

void ItemInventory::UseSpeedItem() {
    if (!Spend(InventoryManage::kSpeed)) return;
    speedTimer = kSpeedSeconds;
    PlayerMovement::isSpeedPower = true;
    // The old countdown has to stop first: two routines would each take 1 from speedTimer every
    // second and end the boost in about half the time. speedTimer is already back at 10, so the
    // new one has the full time.
    StopRoutine("SpeedCountDown");
    StartRoutine("SpeedCountDown", SpeedCountDown());
}

void ItemInventory::UseTelePortItem() {
    const bool used =
        Spend(InventoryManage::kTeleport, [] { playerTravelPosition::isUseTeleportItem = 1; });
    if (!used) return;
    if (GuiManage* gui = Screen()) gui->TravelPointSet();
}

void ItemInventory::UseSemiNukeItem() {
    Nuke(InventoryManage::kSeminuke, kSemiNukeRange, kSemiNukeType);
}

void ItemInventory::UseBigNukeItem() {
    Nuke(InventoryManage::kBigNuke, kBigNukeRange, kBigNukeType);
}

// Both nukes share these steps and differ in range and type. The type matters only on the mine
// grid, since MazeBlastTiles takes none.
void ItemInventory::Nuke(int item, int range, int blastType) {
    const bool used = Spend(item, [] {
        if (AudioManager* sound = Sound()) sound->PlayerSound(sound->bombBlast);
    });
    if (!used) return;
    if (GamePlayManage::isVibration) engine::input().Vibrate();
    if (CameraShake* shake = engine::Needed(CameraShake::_instance)) shake->ShakingCamera();
    if (SpecialPower::isMazeSpecial) {
        // Inside the maze the nuke blasts the maze level's corridors.
        if (MazeGridSpawner* maze = engine::Needed(MazeGridSpawner::_instance)) {
            if (NewGridRowContainer* grid = maze->LevelGrid())
                grid->MazeBlastTiles(range, kNukeColor);
        }
        return;
    }
    if (NewGridRowContainer* grid = MineGrid("nuke"))
        grid->SeimicBlast(range, kNukeColor, blastType);
}

engine::Routine ItemInventory::SpeedCountDown() {
    for (;;) {
        if (engine::ui::Text* text = speedCounterTxt.get()) {
            skin::SetCountdown(*text, engine::localization().Get("overdriveSec_") + " " +
                                          std::to_string(speedTimer) + "s");
        }
        // The text is written before the wait, so 10 shows first and 1 last: after the tenth wait
        // speedTimer is 0 and the loop ends without showing it.
        co_await engine::WaitForSeconds{1};
        speedTimer -= 1;
        if (speedTimer <= 0) break;
    }
    if (engine::ui::Text* text = speedCounterTxt.get()) skin::SetCountdown(*text, "");
    PlayerMovement::isSpeedPower = false;
}
