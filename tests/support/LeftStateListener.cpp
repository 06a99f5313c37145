#include "support/LeftStateListener.h"

#include <sstream>

#include "account/CheckInter.h"
#include "account/GamePlayLogin.h"
#include "account/PlayerLoginData.h"
#include "account/RegisterData.h"
#include "account/Validation.h"
#include "account/WebServiceManagement.h"
#include "ads/AnalyticsHandle.h"
#include "ads/HouseAdvertisement.h"
#include "ads/PrimaryAdvertise.h"
#include "ads/RateManage.h"
#include "ads/SecondaryAdvertise.h"
#include "economy/BazarManage.h"
#include "economy/DailyRewardmanage.h"
#include "economy/GemManage.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "economy/MoneyManage.h"
#include "economy/SellManager.h"
#include "economy/UpgradeItemIndex.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/PanelManager.h"
#include "frontend/PanelManagerWithAnim.h"
#include "frontend/SelectGame.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/AchievementsScreen.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionManage.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/MazeGridSpawner.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "scene/GameScene.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/CameraShake.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGauges.h"
#include "world/GridMap.h"
#include "world/MineData.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/Spawner.h"

namespace testsupport {
namespace {

template <class T>
std::string Text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Text(const engine::Vec3& v) {
    return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")";
}

// Every single instance of the game, so that a leftover one can be let go of
// after it was reported (its object is gone or about to be).
template <class F>
void ForEachInstance(F&& f) {
    f("GuiManage::instance", GuiManage::instance);
    f("GeneralMessagePopUp::instance", GeneralMessagePopUp::instance);
    f("SaveAndLoadData::instance", SaveAndLoadData::instance);
    f("PanelManagerWithAnim::_instance", PanelManagerWithAnim::_instance);
    f("PanelManager::instance", PanelManager::instance);
    f("AudioManager::instance", AudioManager::instance);
    f("SelectGame::instance", SelectGame::instance);
    f("MineData::instance", MineData::instance);
    f("GridMap::instance", GridMap::instance);
    f("Spawner::spawner", Spawner::spawner);
    f("NewGridSpawner::instance", NewGridSpawner::instance);
    f("GemManage::instance", GemManage::instance);
    f("SellManager::instance", SellManager::instance);
    f("LeaderboardManage::instance", LeaderboardManage::instance);
    f("MissionManage::instance", MissionManage::instance);
    f("PlayerData::instance", PlayerData::instance);
    f("PlayerMovement::instance", PlayerMovement::instance);
    f("HouseAdvertisement::instance", HouseAdvertisement::instance);
    f("PrimaryAdvertise::instance", PrimaryAdvertise::instance);
    f("SecondaryAdvertise::instance", SecondaryAdvertise::instance);
    f("RateManage::_instance", RateManage::_instance);
    f("AnalyticsHandle::_instance", AnalyticsHandle::_instance);
    f("AchievementsScreen::instance", AchievementsScreen::instance);
    f("BazarManage::instance", BazarManage::instance);
    f("CameraShake::_instance", CameraShake::_instance);
    f("CheckInter::instance", CheckInter::instance);
    f("DailyRewardmanage::instance", DailyRewardmanage::instance);
    f("GamePlayLogin::instance", GamePlayLogin::instance);
    f("ItemInventory::instance", ItemInventory::instance);
    f("MazeGridSpawner::_instance", MazeGridSpawner::_instance);
    f("RegisterData::instance", RegisterData::instance);
    f("SpecialPower::_instance", SpecialPower::_instance);
    f("Validation::instance", Validation::instance);
    f("WebServiceManagement::instance", WebServiceManagement::instance);
    f("VehicleGauges::instance", VehicleGauges::instance);
}

}  // namespace

LeftStateListener::State LeftStateListener::Read() {
    State s;
    ForEachInstance(
        [&s](const char* name, auto*& slot) { s.emplace_back(name, slot ? "set" : "null"); });
    auto add = [&s](const char* name, const auto& value) { s.emplace_back(name, Text(value)); };
    add("GamePlayManage::isPlayGame", GamePlayManage::isPlayGame);
    add("GamePlayManage::isLowFuelMessageShow", GamePlayManage::isLowFuelMessageShow);
    add("GamePlayManage::isVibration", GamePlayManage::isVibration);
    add("GamePlayManage::isRateMoneyAdd", GamePlayManage::isRateMoneyAdd);
    add("MoneyManage::ttlmoney", MoneyManage::ttlmoney);
    add("UpgradeItemIndex::fuelUp_index", UpgradeItemIndex::fuelUp_index);
    add("UpgradeItemIndex::cargoUp_index", UpgradeItemIndex::cargoUp_index);
    add("UpgradeItemIndex::drillUp_index", UpgradeItemIndex::drillUp_index);
    add("UpgradeItemIndex::speedUp_index", UpgradeItemIndex::speedUp_index);
    add("UpgradeItemIndex::healthHullUp_index", UpgradeItemIndex::healthHullUp_index);
    add("UpgradeItemIndex::coolerUp_index", UpgradeItemIndex::coolerUp_index);
    const InventoryManage::Counts items = InventoryManage::ItemCounts();
    for (std::size_t i = 0; i < items.size(); ++i) {
        s.emplace_back("InventoryManage item " + std::to_string(i), Text(items[i]));
    }
    add("PlayerLoginData::playerID", PlayerLoginData::playerID);
    add("PlayerLoginData::pUserName", PlayerLoginData::pUserName);
    add("PlayerLoginData::totalCoins", PlayerLoginData::totalCoins);
    add("PlayerLoginData::isLogin", PlayerLoginData::isLogin);
    add("playerTravelPosition::travelPosIndex", playerTravelPosition::travelPosIndex);
    add("playerTravelPosition::playerCurrentPosition", playerTravelPosition::playerCurrentPosition);
    add("playerTravelPosition::playerTravelPoinSet", playerTravelPosition::playerTravelPoinSet);
    add("playerTravelPosition::telepoertRowIndex", playerTravelPosition::telepoertRowIndex);
    add("playerTravelPosition::teleportColomIndex", playerTravelPosition::teleportColomIndex);
    add("playerTravelPosition::isUseTeleportItem", playerTravelPosition::isUseTeleportItem);
    add("specialPowerManage::mazeLevelNo", specialPowerManage::mazeLevelNo);
    add("specialPowerManage::currentMazeNo", specialPowerManage::currentMazeNo);
    add("PlayerMovement::moveIndex", PlayerMovement::moveIndex);
    add("PlayerMovement::playerUpgradeIndex", PlayerMovement::playerUpgradeIndex);
    add("PlayerMovement::isUp", PlayerMovement::isUp);
    add("PlayerMovement::isDown", PlayerMovement::isDown);
    add("PlayerMovement::isLeft", PlayerMovement::isLeft);
    add("PlayerMovement::isRight", PlayerMovement::isRight);
    add("PlayerMovement::isSpeedPower", PlayerMovement::isSpeedPower);
    add("PlayerData::deepMeterTotal", PlayerData::deepMeterTotal);
    add("GuiManage::totalOsmiumCollect", GuiManage::totalOsmiumCollect);
    add("GeneralMessagePopUp::isPopUpShow", GeneralMessagePopUp::isPopUpShow);
    add("GeneralMessagePopUp::welcomeMessage", GeneralMessagePopUp::welcomeMessage);
    add("SellManager::extraPrice", SellManager::extraPrice);
    add("SellManager::isWatchAds", SellManager::isWatchAds);
    add("SellManager::isSellOpen", SellManager::isSellOpen);
    add("PrimaryAdvertise::isPrimaryInterstitial", PrimaryAdvertise::isPrimaryInterstitial);
    add("PrimaryAdvertise::showInterstitial", PrimaryAdvertise::showInterstitial);
    add("SaveAndLoadData::totalStoreCoin", SaveAndLoadData::totalStoreCoin);
    add("NewGridSpawner::playerXpos", NewGridSpawner::playerXpos);
    add("NewGridSpawner::playerYpos", NewGridSpawner::playerYpos);
    add("NewGridRowContainer::RowIndex", NewGridRowContainer::RowIndex);
    add("SpecialPower::isLaserSpecial", SpecialPower::isLaserSpecial);
    add("SpecialPower::isSonarSpecial", SpecialPower::isSonarSpecial);
    add("SpecialPower::isMazeSpecial", SpecialPower::isMazeSpecial);
    add("SpecialPower::isSuperChargeSpecial", SpecialPower::isSuperChargeSpecial);
    add("CameraShake::isShaking", CameraShake::isShaking);
    add("GuiManage::isFullScreen", GuiManage::isFullScreen);
    add("GuiManage::isDivideScreen", GuiManage::isDivideScreen);
    add("ActionEvents listeners", ActionEvents::ListenerCount());
    return s;
}

void LeftStateListener::OnTestProgramStart(const ::testing::UnitTest&) { atStart_ = Read(); }

void LeftStateListener::OnTestEnd(const ::testing::TestInfo&) {
    const State now = Read();
    std::string left;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].second != atStart_[i].second) {
            left += "\n  " + now[i].first + " is " + now[i].second + " (at start " +
                    atStart_[i].second + ")";
        }
    }
    if (left.empty()) return;
    ADD_FAILURE() << "the test left game state behind; its end must destroy the scene and call "
                     "GameScene::ResetStatics():"
                  << left;
    GameScene::ResetStatics();
    ForEachInstance([](const char*, auto*& slot) { slot = nullptr; });
}

}  // namespace testsupport
