/*
 * Prices the whole hold, shows it row by row and sells it in one go. QuatAndPriceSet is the
 * centre: it combines the unit prices taken in Awake, the cargo counts in PlayerData and the
 * shared multiplier into totalSellPrice. SellSuccess credits that stored figure, so the list has
 * to be recomputed after a change to the hold or the multiplier. The multiplier and the bonus flag
 * are static and keep their values while the panel is closed.
 */
#include "economy/SellManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ads/SecondaryAdvertise.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "frontend/PlayerStatistics.h"
#include "hud/GuiManage.h"
#include "persistence/SaveAndLoadData.h"
#include "vehicle/PlayerData.h"
#include "world/MineData.h"

SellManager* SellManager::instance = nullptr;
float SellManager::extraPrice = 1;
bool SellManager::isWatchAds = false;
int SellManager::isSellOpen = 0;

namespace {

// A sale above this many coins counts towards the interstitial cadence.
constexpr int kPayingSale = 5;

}  // namespace

void SellManager::Awake() {
    engine::ClaimInstance(instance, this);
    // Sized by the rows first, so a row without a catalogue entry keeps price 0.
    sellItemObj.assign(itemData.size(), 0);
    const MineData* mine = engine::Needed(MineData::instance);
    for (std::size_t i = 0; mine && i < sellItemObj.size() && i < mine->mineObj.size(); ++i)
        sellItemObj[i] = mine->mineObj[i].itemSellPrice;
}

void SellManager::OnEnable() {
    isSellOpen = 1;
    QuatAndPriceSet();
    SetShown(watchadsObj, !isWatchAds);
}

void SellManager::OnDisable() { isSellOpen = 0; }

void SellManager::OnDestroy() {
    // Only the component that gave up the instance resets the shared values; another one going
    // away leaves a running bonus alone.
    if (!engine::ReleaseInstance(instance, this)) return;
    extraPrice = 1;
    isWatchAds = false;
    isSellOpen = 0;
}

void SellManager::SetText(engine::ObjectId text, const std::string& value) {
    engine::GameObject* g = scene().Find(text);
    if (!g) return;
    if (auto* t = g->GetComponent<engine::ui::Text>()) t->text = value;
}

void SellManager::SetShown(engine::ObjectId object, bool shown) {
    if (engine::GameObject* g = scene().Find(object)) g->SetActive(shown);
}

void SellManager::ShowTotal() {
    SetText(totalSellValue, engine::localization().Get("sell_total_title") + " :$ " +
                                std::to_string(totalSellPrice));
}

void SellManager::QuatAndPriceSet() {
    const PlayerData* vehicle = engine::Needed(PlayerData::instance);
    // Counted wide: a hold of 35 osmium at a doubled price stays far inside
    // an int, but a damaged save's counts need not.
    std::int64_t total = 0;
    for (std::size_t i = 0; i < itemData.size(); ++i) {
        const int q = vehicle && i < vehicle->MineItem.size() ? vehicle->MineItem[i] : 0;
        const int unit = i < sellItemObj.size() ? sellItemObj[i] : 0;
        // Rounded per unit before multiplying, so the line total equals the shown price times the
        // shown quantity: 3 pieces at a unit price of 40 with extraPrice 2 give p = 80 and a line
        // of 240.
        const int p = static_cast<int>(std::lround(extraPrice * static_cast<float>(unit)));
        const std::int64_t line = std::int64_t{q} * p;
        SetText(itemData[i].mineralValueTxt, "$" + std::to_string(p));
        SetText(itemData[i].mineralQuantityTxt, "x" + std::to_string(q));
        SetText(itemData[i].mineralTotalTxt, "$" + std::to_string(line));
        total += line;
    }
    // Capped at the largest int, since a plain cast could turn a greater total negative.
    totalSellPrice = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
    ShowTotal();
}

void SellManager::SellClick() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->BuyClickSound();
    ShowTotal();
    SellSuccess();
}

void SellManager::SellSuccess() {
    // A total of 5 or less leaves the count alone; paying sales 5, 10, 15 and so on call SkipAd1.
    if (totalSellPrice > kPayingSale) {
        ++sellItemIndex;
        if (sellItemIndex % 5 == 0) {
            if (SecondaryAdvertise* ads = engine::Needed(SecondaryAdvertise::instance))
                ads->SkipAd1();
        }
    }
    GuiManage* gui = engine::Needed(GuiManage::instance);
    // The credit has to come before StopAds, which sets the multiplier to 1 and recomputes the
    // total from the emptied hold. OreSold likewise reads totalItemStore before ResetStoreItems
    // runs.
    if (gui) gui->AddMoney(totalSellPrice);
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) {
        PlayerStatistics::OreSold(vehicle->totalItemStore);
        vehicle->ResetStoreItems();
    }
    StopAds();
    if (gui) SetShown(gui->savingLoadObj, true);
    Invoke("SaveProcess", 0.2f, [this] { SaveProcess(); });
    Invoke("SavingLoad", 1.75f, [this] { SavingLoad(); });
}

void SellManager::WatchAdReward() {
    extraPrice = 2;
    isWatchAds = true;
    SetShown(watchadsObj, false);
    QuatAndPriceSet();
}

void SellManager::StopAds() {
    isWatchAds = false;
    extraPrice = 1;
    SetShown(watchadsObj, true);
    QuatAndPriceSet();
    SetText(adTimerTxt, "");
}

void SellManager::SaveProcess() { SaveAndLoadData::SaveGame(); }

void SellManager::SavingLoad() {
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) SetShown(gui->savingLoadObj, false);
}
