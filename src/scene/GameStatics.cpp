/*
 * Walks one hand-written list of the game's static slots and fields with three small visitors, so
 * that reading, resetting and forgetting work from the same entries. Visit holds the list; Read,
 * Reset and ForgetInstances each make a visitor, pass it through and differ only in what that
 * visitor does with an entry. The visitors share no base class: each has to offer the same
 * Instance, Holder, Field and Count calls, or Visit does not compile for it. A holder's line
 * stands before the fields its reset covers.
 */
#include "scene/GameStatics.h"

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
#include "economy/UpgradePart.h"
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

namespace {

// Works for any type with a stream operator. A bool comes out as 0 or 1, and a float with the
// stream's default six significant digits: 1234.567 reads as 1234.57, so smaller differences do
// not show in a State.
template <class T>
std::string Text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Chosen over the template for a Vec3, so positions need no special case in the list: {1, 2.5, 0}
// becomes "(1, 2.5, 0)".
std::string Text(const engine::Vec3& v) {
    return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")";
}

// The registry. A visitor hears of
//   Instance(name, slot)        a single-instance slot;
//   Holder(reset)               a static holder's own reset, for the fields after it;
//   Field(name, field)          a field its holder's reset puts back;
//   Field(name, field, start)   a field without a holder, and its program-start value;
//   Count(name, value)          a count read from a holder.
template <class V>
void Visit(V& v) {
    // The slots go in as the static pointers themselves, not as copies, because Forgetter binds to
    // them by reference. Nothing checks the name text against the variable, so a rename has to
    // change both.
    v.Instance("GuiManage::instance", GuiManage::instance);
    v.Instance("GeneralMessagePopUp::instance", GeneralMessagePopUp::instance);
    v.Instance("SaveAndLoadData::instance", SaveAndLoadData::instance);
    v.Instance("PanelManagerWithAnim::_instance", PanelManagerWithAnim::_instance);
    v.Instance("PanelManager::instance", PanelManager::instance);
    v.Instance("AudioManager::instance", AudioManager::instance);
    v.Instance("SelectGame::instance", SelectGame::instance);
    v.Instance("MineData::instance", MineData::instance);
    v.Instance("GridMap::instance", GridMap::instance);
    v.Instance("Spawner::spawner", Spawner::spawner);
    v.Instance("NewGridSpawner::instance", NewGridSpawner::instance);
    v.Instance("GemManage::instance", GemManage::instance);
    v.Instance("SellManager::instance", SellManager::instance);
    v.Instance("LeaderboardManage::instance", LeaderboardManage::instance);
    v.Instance("MissionManage::instance", MissionManage::instance);
    v.Instance("PlayerData::instance", PlayerData::instance);
    v.Instance("PlayerMovement::instance", PlayerMovement::instance);
    v.Instance("HouseAdvertisement::instance", HouseAdvertisement::instance);
    v.Instance("PrimaryAdvertise::instance", PrimaryAdvertise::instance);
    v.Instance("SecondaryAdvertise::instance", SecondaryAdvertise::instance);
    v.Instance("RateManage::_instance", RateManage::_instance);
    v.Instance("AnalyticsHandle::_instance", AnalyticsHandle::_instance);
    v.Instance("AchievementsScreen::instance", AchievementsScreen::instance);
    v.Instance("BazarManage::instance", BazarManage::instance);
    v.Instance("CameraShake::_instance", CameraShake::_instance);
    v.Instance("CheckInter::instance", CheckInter::instance);
    v.Instance("DailyRewardmanage::instance", DailyRewardmanage::instance);
    v.Instance("GamePlayLogin::instance", GamePlayLogin::instance);
    v.Instance("ItemInventory::instance", ItemInventory::instance);
    v.Instance("MazeGridSpawner::_instance", MazeGridSpawner::_instance);
    v.Instance("RegisterData::instance", RegisterData::instance);
    v.Instance("SpecialPower::_instance", SpecialPower::_instance);
    v.Instance("Validation::instance", Validation::instance);
    v.Instance("WebServiceManagement::instance", WebServiceManagement::instance);
    v.Instance("VehicleGauges::instance", VehicleGauges::instance);

    // In a reset pass Holder calls the function at once, so the count on the next line is taken
    // after the listeners were cleared; in the other passes it is the live number. The arguments
    // are evaluated for each visitor, even one that ignores them.
    v.Holder(&ActionEvents::Reset);
    v.Count("ActionEvents listeners", ActionEvents::ListenerCount());
    v.Holder(&GamePlayManage::Reset);
    // No start value is given in this form: the holder's Reset above is what puts the field back.
    // A field listed here but left out of that Reset would be reported and yet not reset.
    v.Field("GamePlayManage::isPlayGame", GamePlayManage::isPlayGame);
    v.Field("GamePlayManage::isLowFuelMessageShow", GamePlayManage::isLowFuelMessageShow);
    v.Field("GamePlayManage::isVibration", GamePlayManage::isVibration);
    v.Field("GamePlayManage::isRateMoneyAdd", GamePlayManage::isRateMoneyAdd);
    v.Holder(&MoneyManage::Reset);
    v.Field("MoneyManage::ttlmoney", MoneyManage::ttlmoney);
    v.Holder(&UpgradeItemIndex::Reset);
    // The parts come from UpgradePart::all, so a part added there gets its entry without a change
    // here. The level is read through the part's pointer to it.
    for (const UpgradePart& part : UpgradePart::all)
        v.Field("UpgradeItemIndex level of " + std::string(part.name), *part.owned);
    v.Holder(&InventoryManage::Reset);
    // Held in a local so that the loop names and reads one consistent set. The entries are
    // numbered by position, from "InventoryManage item 0" up.
    const InventoryManage::Counts items = InventoryManage::ItemCounts();
    for (std::size_t i = 0; i < items.size(); ++i)
        v.Count("InventoryManage item " + std::to_string(i), items[i]);
    v.Holder(&PlayerLoginData::Reset);
    v.Field("PlayerLoginData::playerID", PlayerLoginData::playerID);
    v.Field("PlayerLoginData::pUserName", PlayerLoginData::pUserName);
    v.Field("PlayerLoginData::totalCoins", PlayerLoginData::totalCoins);
    v.Field("PlayerLoginData::isLogin", PlayerLoginData::isLogin);
    v.Holder(&playerTravelPosition::Reset);
    v.Field("playerTravelPosition::travelPosIndex", playerTravelPosition::travelPosIndex);
    v.Field("playerTravelPosition::playerCurrentPosition",
            playerTravelPosition::playerCurrentPosition);
    v.Field("playerTravelPosition::playerTravelPoinSet", playerTravelPosition::playerTravelPoinSet);
    v.Field("playerTravelPosition::telepoertRowIndex", playerTravelPosition::telepoertRowIndex);
    v.Field("playerTravelPosition::teleportColomIndex", playerTravelPosition::teleportColomIndex);
    v.Field("playerTravelPosition::isUseTeleportItem", playerTravelPosition::isUseTeleportItem);
    v.Holder(&specialPowerManage::Reset);
    v.Field("specialPowerManage::mazeLevelNo", specialPowerManage::mazeLevelNo);
    v.Field("specialPowerManage::currentMazeNo", specialPowerManage::currentMazeNo);
    v.Holder(&SpecialPower::Reset);
    v.Field("SpecialPower::isLaserSpecial", SpecialPower::isLaserSpecial);
    v.Field("SpecialPower::isSonarSpecial", SpecialPower::isSonarSpecial);
    v.Field("SpecialPower::isMazeSpecial", SpecialPower::isMazeSpecial);
    v.Field("SpecialPower::isSuperChargeSpecial", SpecialPower::isSuperChargeSpecial);

    // The statics kept beside single instances, which their owners also clear as they go.
    v.Field("PlayerMovement::moveIndex", PlayerMovement::moveIndex, 0);
    // The last argument is the value Resetter writes. It repeats the program-start value by hand,
    // so a changed initialiser has to be changed here too.
    v.Field("PlayerMovement::playerUpgradeIndex", PlayerMovement::playerUpgradeIndex, 0);
    v.Field("PlayerMovement::isUp", PlayerMovement::isUp, false);
    v.Field("PlayerMovement::isDown", PlayerMovement::isDown, false);
    v.Field("PlayerMovement::isLeft", PlayerMovement::isLeft, false);
    v.Field("PlayerMovement::isRight", PlayerMovement::isRight, false);
    v.Field("PlayerMovement::isSpeedPower", PlayerMovement::isSpeedPower, false);
    v.Field("PlayerData::deepMeterTotal", PlayerData::deepMeterTotal, 0);
    v.Field("GuiManage::totalOsmiumCollect", GuiManage::totalOsmiumCollect, 0);
    // The menu sets the control mode's flags.
    v.Field("GuiManage::isFullScreen", GuiManage::isFullScreen, false);
    v.Field("GuiManage::isDivideScreen", GuiManage::isDivideScreen, false);
    v.Field("GeneralMessagePopUp::isPopUpShow", GeneralMessagePopUp::isPopUpShow, false);
    v.Field("GeneralMessagePopUp::welcomeMessage", GeneralMessagePopUp::welcomeMessage, 0);
    // The starts are not all zero: 1 here, true for showInterstitial and -1 for totalStoreCoin.
    // Filling these fields with zeros would not restore the state at program start.
    v.Field("SellManager::extraPrice", SellManager::extraPrice, 1.f);
    v.Field("SellManager::isWatchAds", SellManager::isWatchAds, false);
    v.Field("SellManager::isSellOpen", SellManager::isSellOpen, 0);
    v.Field("PrimaryAdvertise::isPrimaryInterstitial", PrimaryAdvertise::isPrimaryInterstitial,
            false);
    v.Field("PrimaryAdvertise::showInterstitial", PrimaryAdvertise::showInterstitial, true);
    v.Field("SaveAndLoadData::totalStoreCoin", SaveAndLoadData::totalStoreCoin, -1);
    v.Field("NewGridSpawner::playerXpos", NewGridSpawner::playerXpos, 0.f);
    v.Field("NewGridSpawner::playerYpos", NewGridSpawner::playerYpos, 0.f);
    // The start is the container's own constant, so a change to kRevealDistance reaches the reset
    // by itself.
    v.Field("NewGridRowContainer::RowIndex", NewGridRowContainer::RowIndex,
            NewGridRowContainer::kRevealDistance);
    v.Field("CameraShake::isShaking", CameraShake::isShaking, false);
}

// Collects name and text pairs in list order, which lets two States be compared entry by entry.
struct Reader {
    GameStatics::State state;
    template <class T>
    void Instance(const char* name, T* slot) {
        // Only whether the slot is filled is recorded. The address would differ from run to run
        // and make equal states look different.
        state.emplace_back(name, slot ? "set" : "null");
    }
    // Empty on purpose: reading must not change the state it reports.
    void Holder(void (*)()) {}
    template <class T>
    void Field(const std::string& name, const T& field) {
        state.emplace_back(name, Text(field));
    }
    // The start value is dropped, since a State holds what the field is now and not what it should
    // go back to.
    template <class T, class S>
    void Field(const std::string& name, const T& field, const S&) {
        Field(name, field);
    }
    template <class T>
    void Count(const std::string& name, const T& value) {
        Field(name, value);
    }
};

// Puts static state back in two ways: through a holder's own function, or by assigning the listed
// start where there is no holder. Instance slots are passed over.
struct Resetter {
    template <class T>
    void Instance(const char*, T*) {}
    // Runs the reset during the walk, as soon as the entry is reached.
    void Holder(void (*reset)()) { reset(); }
    // Nothing to do for a field without a start value, because its holder's reset has already run.
    template <class T>
    void Field(const std::string&, const T&) {}
    // The field is taken by non-const reference, so this form accepts only a variable that can be
    // assigned, not a temporary.
    template <class T, class S>
    void Field(const std::string&, T& field, const S& start) {
        // The cast lets a plain literal in the list, such as 0, serve a field of another type
        // without a narrowing warning.
        field = static_cast<T>(start);
    }
    // A count is derived from what a holder keeps, so there is no variable to write back.
    template <class T>
    void Count(const std::string&, const T&) {}
};

// Touches the instance slots alone. Fields and holders keep their values, so a caller that wants
// those back as well has to call GameStatics::Reset too.
struct Forgetter {
    // The slot is a reference to the pointer: with a plain T* only the local copy would become
    // null. The object it pointed to is not destroyed here.
    template <class T>
    void Instance(const char*, T*& slot) {
        slot = nullptr;
    }
    void Holder(void (*)()) {}
    template <class T>
    void Field(const std::string&, const T&) {}
    template <class T, class S>
    void Field(const std::string&, const T&, const S&) {}
    template <class T>
    void Count(const std::string&, const T&) {}
};

}  // namespace

// Takes a fresh snapshot on each call; later changes to the statics do not reach a State already
// returned.
GameStatics::State GameStatics::Read() {
    Reader r;
    Visit(r);
    // The move is needed because state is a member of r and not a local of its own; returning it
    // plainly would copy the whole vector.
    return std::move(r.state);
}

// Can be repeated without harm to the listed fields, as each pass assigns the same starts again.
void GameStatics::Reset() {
    Resetter r;
    Visit(r);
}

// Afterwards, code that reaches a component through its slot finds null until a new one fills it.
void GameStatics::ForgetInstances() {
    Forgetter f;
    Visit(f);
}
