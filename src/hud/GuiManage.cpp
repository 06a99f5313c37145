#include "hud/GuiManage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "economy/MoneyManage.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "missions/LeaderboardManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/playerTravelPosition.h"

GuiManage* GuiManage::instance = nullptr;
int GuiManage::totalOsmiumCollect = 0;

namespace {

// Balances are whole 32-bit coins: a sum beyond that range stops at its end
// instead of wrapping round to a negative fortune.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void ReportScore(int balance) {
    if (LeaderboardManage::instance) LeaderboardManage::instance->ReportScore(balance);
}

}  // namespace

void GuiManage::Awake() { instance = this; }

void GuiManage::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    totalOsmiumCollect = 0;
}

void GuiManage::Store(int balance) {
    MoneyManage::totalMoney(balance);
    engine::prefs().SetInt(PrefKeys::SaveMoney.key, balance);
}

void GuiManage::ShowMoney(engine::ObjectId text, int balance) {
    engine::GameObject* object = scene().Find(text);
    if (!object) return;
    if (auto* t = object->GetComponent<engine::ui::Text>())
        t->text = "$ " + std::to_string(balance);
}

void GuiManage::AddMoney(int adMoney) {
    const int balance = Saturate(std::int64_t{MoneyManage::totalMoney()} + adMoney);
    Store(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
    ReportScore(balance);
}

void GuiManage::BuyMoney(int adMoney) {
    const int balance = std::max(Saturate(std::int64_t{MoneyManage::totalMoney()} - adMoney), 0);
    Store(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
}

void GuiManage::AddCoinByWebService(int totalUpdateCoins) {
    Store(totalUpdateCoins);
    ShowMoney(ttlMoneyTxt, totalUpdateCoins);  // the station bay counter waits for the next change
    ReportScore(totalUpdateCoins);
}

void GuiManage::UpdateCoins() {
    const int balance = engine::prefs().GetInt(PrefKeys::SaveMoney.key);
    MoneyManage::totalMoney(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
    if (engine::GameObject* overlay = scene().Find(savingLoadObj)) overlay->SetActive(true);
    Invoke("SaveProcess", 0.2f, [this] { SaveProcess(); });
    Invoke("SavingLoad", 1.75f, [this] { SavingLoad(); });
}

void GuiManage::SaveProcess() { SaveAndLoadData::SaveGame(); }

void GuiManage::SavingLoad() {
    if (engine::GameObject* overlay = scene().Find(savingLoadObj)) overlay->SetActive(false);
}

void GuiManage::LoadTeleportObj() {
    engine::GameObject* marker = scene().Find(teleporterPoint);
    if (!marker) return;
    const engine::Vec3 point = playerTravelPosition::playerTravelPoinSet;
    marker->transform().setPosition({point.x, point.y, 10});
}

void GuiManage::CheckFlyOutbtn() {
    if (engine::GameObject* button = scene().Find(flyOutBtn)) {
        button->SetActive(engine::prefs().GetInt(PrefKeys::flyOut.key) == 1);
    }
}
