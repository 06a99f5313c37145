/*
 * Runs the shop panel: each slot handler passes its item number to Select, which moves the marker,
 * rewrites the texts and keeps the number in selectItm for BuyInventory to act on later. Purchases
 * and advertisement rewards both raise the counters that InventoryManage::Count points to and then
 * refresh the item bar. The purchase alone takes coins and reports to the missions.
 */
#include "economy/BazarManage.h"

#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "economy/MoneyManage.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"

BazarManage* BazarManage::instance = nullptr;

namespace {

constexpr int kResourceShopMission = Missions::ProgressCode(Missions::BazarItemsBuy);
const char* const kYellow = "<color=#FFE400FF>";

// Refreshes the item bar after a count changed; the playing screen has one.
void RefreshItemBar() {
    if (ItemInventory* bar = engine::Needed(ItemInventory::instance)) bar->OpenInventory();
}

}  // namespace

void BazarManage::Awake() {
    engine::ClaimInstance(instance, this);
    // The instance is claimed before the panel is switched off, so other code can reach the shop
    // through it while it is closed.
    gameObject().SetActive(false);  // the shop opens from its visit button
}

// An opening takes the same path as a press on the first slot, so it also plays the option sound
// and replaces the selection left from the last visit.
void BazarManage::OnEnable() { PulseClick(); }

void BazarManage::OnDestroy() { engine::ReleaseInstance(instance, this); }

void BazarManage::PulseClick() {
    Select(InventoryManage::kPulse);
    // The scale is set after Select has moved the marker under its new slot, so it counts relative
    // to that slot; the other handlers leave the scale alone.
    if (engine::GameObject* marker = scene().Find(selectObj))
        marker->transform().setLocalScale({1, 1, 1});
}
void BazarManage::RepairClick() { Select(InventoryManage::kRepair); }
void BazarManage::FuelPackClick() { Select(InventoryManage::kFuelpack); }
void BazarManage::OverSpeedClick() { Select(InventoryManage::kSpeed); }
void BazarManage::TeleportClick() { Select(InventoryManage::kTeleport); }
void BazarManage::SemiNukeClick() { Select(InventoryManage::kSeminuke); }
void BazarManage::BigNukeClick() { Select(InventoryManage::kBigNuke); }

// The item must be 0 to 6: it indexes the seven-element arrays directly, and the pointer from
// Count is dereferenced without a test.
void BazarManage::Select(int item) {
    if (AudioManager* sound = engine::Needed(AudioManager::instance)) sound->ResourceOptionSound();
    const auto at = static_cast<std::size_t>(item);
    engine::GameObject* marker = scene().Find(selectObj);
    engine::GameObject* slot = scene().Find(itmes[at]);
    if (marker && slot) {
        marker->transform().SetParent(&slot->transform());
        // Zero is relative to the parent just set, so the marker lands on the slot's own origin;
        // this has to follow SetParent.
        marker->transform().setLocalPosition({0, 0, 0});
    }
    price = InventoryManage::Price(item);
    if (engine::ui::Text* detail = inventoryDetailTxt.get()) {
        const engine::Localization& texts = engine::localization();
        detail->text = std::string(kYellow) + texts.Get(itmesName[at]) + "\n$ " +
                       std::to_string(price) + "</color>\n" + texts.Get(itmesDetail[at]);
    }
    InvetoryShowTxt(*InventoryManage::Count(item));
    selectItm = item;
}

void BazarManage::InvetoryShowTxt(int total) {
    if (engine::ui::Text* count = totalItemBuyTxt.get()) {
        count->text = engine::localization().Get("bazzar_currentInventory") + " : " + kYellow +
                      std::to_string(total) + "</color>";
    }
}

void BazarManage::BuyInventory() {
    if (AudioManager* sound = engine::Needed(AudioManager::instance)) sound->BuyClickSound();
    int* count = InventoryManage::Count(selectItm);
    // Before the first selection selectItm is -1, for which Count gives null, so the press ends
    // here with only the click sound.
    if (!count) return;
    const int cost = InventoryManage::Price(selectItm);
    // A balance equal to the cost is enough, since only a smaller one is turned away.
    if (MoneyManage::totalMoney() < cost) {
        GeneralMessagePopUp::Show("", GameMessagesManage::notEnoughCoinsMessage);
        return;
    }
    // The coins are taken through GuiManage, so its presence is checked before the count changes;
    // otherwise an item could be handed over unpaid.
    GuiManage* gui = engine::Needed(GuiManage::instance);
    if (!gui) return;  // nothing bought
    gui->BuyMoney(cost);
    ++*count;
    InvetoryShowTxt(*count);
    MissionManage::Report(kResourceShopMission, 1);
    RefreshItemBar();
}

void BazarManage::EarnRewardFromAds(int no) {
    switch (no) {
        case InventoryManage::kPulse:
            RewardPulse();
            break;
        case InventoryManage::kRepair:
            RewardRepair();
            break;
        case InventoryManage::kFuelpack:
            RewardFuelPack();
            break;
        case InventoryManage::kSpeed:
            RewardSpeedBoost();
            break;
        case InventoryManage::kTeleport:
            RewardTeleport();
            break;
        case InventoryManage::kSeminuke:
            RewardSemiNuke();
            break;
        case InventoryManage::kBigNuke:
            RewardBigNuke();
            break;
        // Numbers outside the seven items have to stop here, because Reward dereferences what
        // Count returns and Count returns null for them.
        default:
            break;
    }
}

void BazarManage::RewardPulse() { Reward(InventoryManage::kPulse); }
void BazarManage::RewardRepair() { Reward(InventoryManage::kRepair); }
void BazarManage::RewardFuelPack() { Reward(InventoryManage::kFuelpack); }
void BazarManage::RewardSpeedBoost() { Reward(InventoryManage::kSpeed); }
void BazarManage::RewardTeleport() { Reward(InventoryManage::kTeleport); }
void BazarManage::RewardSemiNuke() { Reward(InventoryManage::kSeminuke); }
void BazarManage::RewardBigNuke() { Reward(InventoryManage::kBigNuke); }

// Leaves selectItm and price alone. With item 0 selected, a reward of item 5 raises the count of
// item 5, while the panel's text is rewritten with the count of item 0.
void BazarManage::Reward(int item) {
    ++*InventoryManage::Count(item);
    // The shop shows the count of the item it has selected, which need not
    // be the one rewarded.
    if (int* shown = InventoryManage::Count(selectItm)) InvetoryShowTxt(*shown);
    RefreshItemBar();
    if (GeneralMessagePopUp* popup = engine::Needed(GeneralMessagePopUp::instance))
        popup->GeneralMessageShowForReward(item, item);
}
