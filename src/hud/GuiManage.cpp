/*
 * Turns state such as the balance, the owned part levels, fuel, hull and depth into texts,
 * needles, bars and warnings, and turns button presses back into changes of that state. AddMoney
 * and BuyMoney keep the balance in memory and in the preferences in step. A purchase runs from the
 * part and level buttons through IsPurchase to BuyItems, whose event comes back to OnbuyAction.
 * Screen objects are held as ids and looked up at each use, so a missing one is skipped or logged.
 * Repeating animations keep their tween ids, so a new one can end the old.
 */
#include "hud/GuiManage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ads/SecondaryAdvertise.h"
#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/MoneyManage.h"
#include "economy/UpgradeItemIndex.h"
#include "economy/UpgradePart.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "frontend/PanelManager.h"
#include "frontend/PlayerStatistics.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "persistence/playerDataStore.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridSpawner.h"

GuiManage* GuiManage::instance = nullptr;
int GuiManage::totalOsmiumCollect = 0;
bool GuiManage::isFullScreen = false;
bool GuiManage::isDivideScreen = false;

namespace {

// Balances are whole 32-bit coins: a sum beyond that range stops at its end
// instead of wrapping round to a negative fortune.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void ReportScore(int balance) {
    if (LeaderboardManage* board = engine::Needed(LeaderboardManage::instance))
        board->ReportScore(balance);
}

// Capacities at the owned levels.
float TankCapacity() {
    return static_cast<float>(
        UpgradeItemIndex::ValueAt(FuelUpgrade::itemValue, UpgradeItemIndex::fuelUp_index));
}
float HoldCapacity() {
    return UpgradeItemIndex::ValueAt(CargoUpgrade::itemValue, UpgradeItemIndex::cargoUp_index);
}
float HullCapacity() {
    return UpgradeItemIndex::ValueAt(HealthHullUpgrade::itemValue,
                                     UpgradeItemIndex::healthHullUp_index);
}
// The fraction is cut off, because the depth it is compared with is in whole metres.
int CoolerLimit() {
    return static_cast<int>(
        UpgradeItemIndex::ValueAt(CoolerUpgrade::itemValue, UpgradeItemIndex::coolerUp_index));
}

AudioManager* Sound() { return engine::Needed(AudioManager::instance); }

void ClickSound() {
    if (AudioManager* a = Sound()) a->ClickEvent();
}

// Coins for rating the game, paid with the next load.
constexpr int kRatingBonus = 200;
constexpr float kNeedleSeconds = 0.3f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kFlyerSeconds = 0.7f;
constexpr int kMoveDown = MoveCode::down, kMoveUp = MoveCode::up;  // PlayerMovement.moveIndex
constexpr int kTopHeatLayer = 6;

}  // namespace

// One object serves under two names: the rest of the game reaches it as GuiManage, and also
// through VehicleGauges::instance. The ticket is kept because OnDestroy needs it to end the
// subscription.
void GuiManage::Awake() {
    engine::ClaimInstance(instance, this);
    engine::ClaimInstance(VehicleGauges::instance, this);
    buyTicket_ = ActionEvents::SubscribeOnBuyClick(
        [this](int shopValue, int buyValue) { OnbuyAction(shopValue, buyValue); });
}

// Notes where the two flying texts rest, before any animation moves them. AddScoreAnim and
// MineralAnim go back to these positions at each start.
void GuiManage::Start() {
    if (engine::GameObject* t = scene().Find(addlMoneyTxt))
        addmoneyPos = t->transform().localPosition();
    if (engine::GameObject* t = scene().Find(mineralNameTxt))
        mineralnamePos = t->transform().localPosition();
}

// The subscription and the gauges are released before the early return, so that they are given up
// even when this object is not the registered instance. Only the registered one resets the
// statics.
void GuiManage::OnDestroy() {
    // The hub outlives the scene: a listener left behind would call a freed screen.
    ActionEvents::UnsubscribeOnBuyClick(buyTicket_);
    engine::ReleaseInstance(VehicleGauges::instance, this);
    if (!engine::ReleaseInstance(instance, this)) return;
    totalOsmiumCollect = 0;
    isFullScreen = isDivideScreen = false;
}

// Writes the balance to memory and to the preferences together. Load and UpdateCoins read the
// preference back, so a change made in memory alone would be lost there.
void GuiManage::SetBalance(int balance) {
    MoneyManage::totalMoney(balance);
    engine::prefs().SetInt(PrefKeys::SaveMoney.key, balance);
}

void GuiManage::ShowMoney(engine::ObjectId text, int balance) {
    engine::GameObject* object = scene().Find(text);
    if (!object) return;
    if (auto* t = object->GetComponent<engine::ui::Text>())
        t->text = "$ " + std::to_string(balance);
}

// Adds to the balance, refreshes both counters and reports the new score. The sum is made in 64
// bits and stops at the ends of the int range.
void GuiManage::AddMoney(int adMoney) {
    const int balance = Saturate(std::int64_t{MoneyManage::totalMoney()} + adMoney);
    SetBalance(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
    ReportScore(balance);
    // Coins earned in play; a game's starting money and a load come before it.
    if (GamePlayManage::isPlayGame) PlayerStatistics::CoinsEarned(adMoney);
}

// Takes a price off the balance, which never ends below 0: paying 300 from 200 leaves 0. Callers
// that must refuse an unpaid purchase have to compare first, as RefuelClick does. No score is
// reported for spending.
void GuiManage::BuyMoney(int adMoney) {
    const int balance = std::max(Saturate(std::int64_t{MoneyManage::totalMoney()} - adMoney), 0);
    SetBalance(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
}

// The argument is the new balance itself, not an amount to add.
void GuiManage::AddCoinByWebService(int totalUpdateCoins) {
    SetBalance(totalUpdateCoins);
    ShowMoney(ttlMoneyTxt, totalUpdateCoins);  // the station bay counter waits for the next change
    ReportScore(totalUpdateCoins);
}

// Takes the balance from the preferences as the valid one, overwriting what memory holds, and then
// saves the game behind the saving overlay.
void GuiManage::UpdateCoins() {
    const int balance = engine::prefs().GetInt(PrefKeys::SaveMoney.key);
    MoneyManage::totalMoney(balance);
    ShowMoney(ttlMoneyTxt, balance);
    ShowMoney(ttlMoneyAtStationBayTxt, balance);
    if (engine::GameObject* overlay = scene().Find(savingLoadObj)) overlay->SetActive(true);
    Invoke("SaveProcess", 0.2f, [this] { SaveProcess(); });
    // The overlay goes after a fixed time counted from now, about 1.55 s after the save is
    // started; it does not wait for a signal from the save.
    Invoke("SavingLoad", 1.75f, [this] { SavingLoad(); });
}

void GuiManage::SaveProcess() { SaveAndLoadData::SaveGame(); }

void GuiManage::SavingAllProcessAtStart() {
    SetShown(savingLoadObj, true);
    Invoke("SaveProcess", 0.2f, [this] { SaveProcess(); });
    Invoke("SavingLoad", 1.75f, [this] { SavingLoad(); });
}

void GuiManage::SavingLoad() {
    if (engine::GameObject* overlay = scene().Find(savingLoadObj)) overlay->SetActive(false);
}

void GuiManage::Store(playerDataStore& record) const {
    record.totalOsmiumCollect = totalOsmiumCollect;
}

// Rebuilds the screen from a loaded game. The owned part levels must be in place before this runs,
// because PlayerUpagrade derives the vehicle's tier from them.
void GuiManage::Load(const playerDataStore& record) {
    // The saved balance is added to the one in memory, so memory must hold 0 here: with 500 in
    // both places the player would end up with 1000. QuitClick sets that 0 without touching the
    // preference.
    AddMoney(engine::prefs().GetInt(PrefKeys::SaveMoney.key));
    if (GamePlayManage::isRateMoneyAdd == 1) {
        AddMoney(kRatingBonus);
        // Cleared once paid, so the next load does not pay the bonus again.
        GamePlayManage::isRateMoneyAdd = 0;
    }
    totalOsmiumCollect = record.totalOsmiumCollect;
    PlayerUpagrade();
    LoadTeleportObj();
    CheckFlyOutbtn();
}

// Makes the vehicle's current position the stored travel point, then moves the marker there.
void GuiManage::TravelPointSet() {
    playerTravelPosition::playerTravelPoinSet = playerTravelPosition::playerCurrentPosition;
    LoadTeleportObj();
}

void GuiManage::LoadTeleportObj() {
    engine::GameObject* marker = scene().Find(teleporterPoint);
    if (!marker) return;
    const engine::Vec3 point = playerTravelPosition::playerTravelPoinSet;
    // Only x and y come from the travel point; the marker keeps a fixed depth of 10.
    marker->transform().setPosition({point.x, point.y, 10});
}

// [SECTION] osmium

namespace {
constexpr float kOsmiumSlideInSeconds = 0.3f;
constexpr float kOsmiumSlideOutSeconds = 0.2f;
constexpr float kOsmiumShownSeconds = 2.5f;
// Longer than the counter pop-up needs to leave, 2.5 s shown and 0.2 s sliding out, so the
// completion pop-up comes 0.3 s after it has gone.
constexpr float kCompletedPopUpDelay = 3.f;
constexpr float kCompletedSlideSeconds = 0.3f;
}  // namespace

// Returns the new tween so that a caller can hang a completion step on it, or null when the panel
// or its rectangle is missing. Callers that use the result must test it.
engine::Tween* GuiManage::Slide(engine::ObjectId panel, engine::Vec2 to, float seconds) {
    engine::GameObject* g = scene().Find(panel);
    engine::ui::RectTransform* rt = g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt) {
        engine::log::Error("GuiManage: a sliding panel of the playing screen is missing");
        return nullptr;
    }
    scene().tweens().KillTarget(g->id());  // a slide still under way would fight this one
    return &engine::ui::AnchorMove(scene().tweens(), *rt, to, seconds)
                .SetEase(engine::Ease::Linear);
}

void GuiManage::ShowLoginMessage() {
    Invoke("ShowLoginMessage", 0.7f, [this] { Slide(loginMessageObj, {0, 0}, 0.3f); });
}

void GuiManage::DisableLoginMessage() { Slide(loginMessageObj, {0, 1050}, 0.2f); }

void GuiManage::MailOpen() {
    engine::openAddress().Open("mailto:" + supportMail + "?subject=" + MyEscapeURL("Moltrax") +
                               "&body=" + MyEscapeURL(" "));
}

// Percent-encodes text for a mail address line in two passes. A blank first becomes "+" and then
// "%20", while a real plus sign is already "%2B" by then: "a b+c" gives "a%20b%2Bc".
std::string GuiManage::MyEscapeURL(std::string_view url) {
    std::string escaped;
    // Read as unsigned, since isalnum is undefined for negative values and a byte above 127 must
    // print as two hex digits. Text in UTF-8 is thus escaped byte by byte.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Room for the percent sign, two hex digits and the closing null.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    // The form's blanks: a "+" left now can only be one ("+" itself is %2B).
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

// Counts one more osmium and shows the count for a moment. The pop-up is switched on before it
// slides, because BackOsmiumPopUp leaves it switched off.
void GuiManage::ShowOsmiumPopUp() {
    ++totalOsmiumCollect;
    SetText(ttlOSmiumText, std::to_string(totalOsmiumCollect) + "/" + std::to_string(kTotalOsmium));
    SetShown(osmiumPopUp, true);
    Slide(osmiumPopUp, kOsmiumShownPosition, kOsmiumSlideInSeconds);
    Invoke("BackOsmiumPopUp", kOsmiumShownSeconds, [this] { BackOsmiumPopUp(); });
    // An exact match, so the completion runs when the total is reached and not again if the count
    // ever goes past it.
    if (totalOsmiumCollect == kTotalOsmium) {
        SaveProcess();
        Invoke("OsmiumCompletedPopUp", kCompletedPopUpDelay, [this] { OsmiumCompletedPopUp(); });
    }
}

void GuiManage::BackOsmiumPopUp() {
    // Off the screen it rests switched off.
    if (engine::Tween* slide = Slide(osmiumPopUp, kOsmiumHiddenPosition, kOsmiumSlideOutSeconds))
        slide->OnComplete([this] { SetShown(osmiumPopUp, false); });
}

// The flag is kept in the preferences, so after a reload CheckFlyOutbtn, called from Load, brings
// the button back.
void GuiManage::OsmiumCompletedPopUp() {
    engine::prefs().SetInt(PrefKeys::flyOut.key, 1);
    Slide(osmiumTtlCollectPopUp, GeneralMessagePopUp::kShownPosition, kCompletedSlideSeconds);
    // Closing the pop-up must not leave the game without a way to finish it.
    CheckFlyOutbtn();
}

void GuiManage::BackOsmiumCompletedPopUp() {
    Slide(osmiumTtlCollectPopUp, GeneralMessagePopUp::kHiddenPosition, kCompletedSlideSeconds);
}

// Hides the button but leaves the preference at 1, so the next CheckFlyOutbtn shows it again.
void GuiManage::FlyOutClickEvent() {
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance)) vehicle->FlyOutPlayer();
    SetShown(flyOutBtn, false);
}

void GuiManage::FlyOutClickAtPopUp() {
    FlyOutClickEvent();
    BackOsmiumCompletedPopUp();
}

void GuiManage::CheckFlyOutbtn() {
    if (engine::GameObject* button = scene().Find(flyOutBtn)) {
        button->SetActive(engine::prefs().GetInt(PrefKeys::flyOut.key) == 1);
    }
}

// [SECTION] screen helpers

void GuiManage::SetText(engine::ObjectId text, const std::string& value) {
    engine::GameObject* object = scene().Find(text);
    if (!object) return;
    if (auto* t = object->GetComponent<engine::ui::Text>()) t->text = value;
}

// The amount is a share of the whole, 0 for empty and 1 for full; the callers do the division.
void GuiManage::SetFill(engine::ObjectId image, float amount) {
    engine::GameObject* object = scene().Find(image);
    if (!object) return;
    if (auto* i = object->GetComponent<engine::ui::Image>()) i->setFillAmount(amount);
}

void GuiManage::SetShown(engine::ObjectId object, bool shown) {
    if (engine::GameObject* g = scene().Find(object)) g->SetActive(shown);
}

// The handle passed in belongs to this one needle. It is read to end the running turn and then
// overwritten with the id of the new one, so two needles must not share a handle.
void GuiManage::TurnNeedle(engine::ObjectId needle, int& tween, float degrees) {
    engine::GameObject* object = scene().Find(needle);
    if (!object) return;
    // The latest reading wins: the turn still on its way is dropped, not fought.
    scene().tweens().Kill(tween);
    tween = engine::RotateZ(scene().tweens(), object->transform(), degrees, kNeedleSeconds).id();
}

// Swings the graphic's alpha towards 1 and back without end, until StopPulse is called with the
// same handle.
void GuiManage::Pulse(engine::ObjectId graphic, int& handle) {
    engine::GameObject* object = scene().Find(graphic);
    if (!object) return;
    auto* g = object->GetComponent<engine::ui::Graphic>();
    if (!g) return;
    // A warning started twice (the hold counted full again) keeps one pulse,
    // so that its stop really stops it.
    scene().tweens().Kill(handle);
    handle = engine::ui::Fade(scene().tweens(), *g, 1, kPulseSeconds)
                 .SetLoops(-1, engine::LoopType::PingPong)
                 .id();
}

// Ends the pulse and brings the graphic to the given alpha, at once when seconds is 0 and
// otherwise by a fade. The handle is cleared even if the graphic is missing.
void GuiManage::StopPulse(engine::ObjectId graphic, int& handle, float alpha, float seconds) {
    // A stopped pulse is never resumed: it is ended rather than kept paused.
    scene().tweens().Kill(handle);
    handle = 0;
    engine::GameObject* object = scene().Find(graphic);
    if (!object) return;
    auto* g = object->GetComponent<engine::ui::Graphic>();
    if (!g) return;
    if (seconds <= 0) {
        g->color.a = alpha;
    } else {
        engine::ui::Fade(scene().tweens(), *g, alpha, seconds);
    }
}

// An index outside the list is ignored, so callers may compute one without testing the list's
// size.
void GuiManage::ShowHeatLayer(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(heatMeterObj.size())) return;
    SetShown(heatMeterObj[static_cast<std::size_t>(index)], shown);
}

// One sixth of the depth the cooler allows, in whole metres: a limit of 1000 gives 166. A limit
// below 6 gives 0, so callers must test the result before dividing by it.
int GuiManage::HeatStep() { return CoolerLimit() / 6; }

// [SECTION] gauges

void GuiManage::FuelMeterSet(int remainValue) {
    const float angle = 150.f - static_cast<float>(remainValue) / TankCapacity() * 150.f;
    TurnNeedle(fuelMeterObj, fuelNeedleID_, angle);
}

// Turns the other way from the fuel needle: an empty hold is at -1 degree, a half full one at -76
// and a full one at -151.
void GuiManage::CargoMeterShow(int caValue) {
    const float angle = -1.f - static_cast<float>(caValue) / HoldCapacity() * 150.f;
    TurnNeedle(cargoMeterObj, cargoNeedleID_, angle);
}

void GuiManage::HealthMeterShow(float remainHealth) {
    SetFill(healthMeter, remainHealth / HullCapacity());
}

// Shows the depth and lights or darkens one heat layer at a time. It reacts only to exact depths,
// so a jump that skips them changes no layer; TeleportPlayerOverheatLimitShow fills the layers in
// after a jump.
void GuiManage::DeepMeterShow(int deepMeter) {
    SetText(MeterTxt, std::to_string(deepMeter) + " M");
    // Below the surface the full-screen controls can drive up again.
    if (deepMeter > 1 && isFullScreen && !TopControllerImageEnabled()) SetTopControllerImage(true);
    // Depth 0 divides evenly by any step and could otherwise pass for a layer boundary.
    if (deepMeter == 0) return;
    const int limit = CoolerLimit();
    const int step = HeatStep();
    if (step <= 0) return;
    const int idx = deepMeter / step;
    const int rem = deepMeter % step;
    // Going down, a layer lights on its boundary: with a limit of 600 the step is 100, and depth
    // 300 lights layer 3.
    if (rem == 0 && PlayerMovement::moveIndex == kMoveDown && limit >= deepMeter &&
        idx <= kTopHeatLayer) {
        ShowHeatLayer(idx, true);
    }
    // Going up, the layer goes dark 5 m above its boundary: with a step of 100, depth 295 gives
    // idx 2 and remainder 95, so layer 3 is switched off.
    if (rem == step - 5 && PlayerMovement::moveIndex == kMoveUp && deepMeter <= limit &&
        idx + 1 <= kTopHeatLayer) {
        ShowHeatLayer(idx + 1, false);
    }
}

// Lights the layers from the top down to the given depth in one go: with a step of 100, depth 250
// lights layers 0, 1 and 2. It switches none off, so deeper ones lit before stay lit.
void GuiManage::TeleportPlayerOverheatLimitShow(int deepMeter) {
    const int step = HeatStep();
    if (step <= 0) return;
    const int last = std::min(deepMeter / step, kTopHeatLayer);
    for (int i = 0; i <= last; ++i) ShowHeatLayer(i, true);
}

void GuiManage::ResetHeatLayers() {
    for (engine::ObjectId layer : heatMeterObj) SetShown(layer, false);
}

void GuiManage::LowFuelMessageAnim() { Pulse(fuelLowMessage, lowfuelID); }

void GuiManage::StopLowFuelMessage() { StopPulse(fuelLowMessage, lowfuelID, 0, 0.1f); }

void GuiManage::CargoFullMessageAnim() { Pulse(cargoFullMessage, cargofullID); }

void GuiManage::StopCargoMessage() { StopPulse(cargoFullMessage, cargofullID, 0, 0.1f); }

// Overheating brings the low-health image and its vibration along, and its alarm plays on
// lowFuelSource.
void GuiManage::OverHeatingMessageAnim() {
    Pulse(overHittingMessage, overheatID);
    LowHealthWarningImageAnim();
    if (AudioManager* a = Sound()) {
        if (a->lowFuelSource) a->lowFuelSource->Play();
    }
}

// Also ends the low-health warning, even if LowHealthWarningImageAnim was started by itself,
// because both use the same image and handle.
void GuiManage::StopOverheatMessage() {
    StopPulse(overHittingMessage, overheatID, 0, 0);
    LowhealthStopWarningImage();
    if (AudioManager* a = Sound()) {
        if (a->lowFuelSource) a->lowFuelSource->Stop();
    }
}

// Switches the image on before pulsing it, because LowhealthStopWarningImage leaves it switched
// off.
void GuiManage::LowHealthWarningImageAnim() {
    if (GamePlayManage::isVibration) engine::input().Vibrate();
    SetShown(lowHealthWarningImage, true);
    Pulse(lowHealthWarningImage, lowFuelwarnID);
}

void GuiManage::LowhealthStopWarningImage() {
    StopPulse(lowHealthWarningImage, lowFuelwarnID, 0.5f, 0.1f);
    SetShown(lowHealthWarningImage, false);
}

void GuiManage::WarningImageAnim() {
    SetShown(warningImage, true);
    Pulse(warningImage, warningID);
}

void GuiManage::StopWarningImage() {
    StopPulse(warningImage, warningID, 0.5f, 0.1f);
    SetShown(warningImage, false);
}

// The low-health image goes out along with the overheating message. The separate warningImage is
// not touched here; StopWarningImage ends that one.
void GuiManage::ResetAllMessage() {
    StopLowFuelMessage();
    StopCargoMessage();
    StopOverheatMessage();
}

// Flies a mineral's name up while it fades. Both running tweens are ended and the place and colour
// restored first, so a second find during the flight starts afresh instead of continuing half
// faded.
void GuiManage::MineralAnim(const std::string& orelName) {
    engine::TweenSystem& tweens = scene().tweens();
    tweens.Kill(mineralMoveid);
    tweens.Kill(mineralAlphaId);
    engine::GameObject* object = scene().Find(mineralNameTxt);
    if (!object) return;
    auto* text = object->GetComponent<engine::ui::Text>();
    auto* rt = engine::ui::RectOf(*object);
    if (!text || !rt) return;
    text->text = orelName;
    object->transform().setLocalPosition(mineralnamePos);
    text->color = {1, 1, 1, 1};
    mineralMoveid = engine::ui::AnchorMoveY(tweens, *rt, 200, kFlyerSeconds).id();
    mineralAlphaId = engine::ui::Fade(tweens, *text, 0, kFlyerSeconds).id();
}

// Restarts the flying amount in the same way as MineralAnim, but does not write the text: the
// amount must already be in the field.
void GuiManage::AddScoreAnim() {
    engine::TweenSystem& tweens = scene().tweens();
    tweens.Kill(moveid);
    tweens.Kill(alphaId);
    engine::GameObject* object = scene().Find(addlMoneyTxt);
    if (!object) return;
    auto* text = object->GetComponent<engine::ui::Text>();
    if (!text) return;
    object->transform().setLocalPosition(addmoneyPos);
    text->color = {1, 1, 1, 1};
    moveid =
        engine::MoveLocalY(tweens, object->transform(), 300, kFlyerSeconds).SetDelay(0.01f).id();
    alphaId = engine::ui::Fade(tweens, *text, 0, kFlyerSeconds).SetDelay(0.01f).id();
}

// [SECTION] station

void GuiManage::CheckRefuelAndRepair() {
    PlayerData* vehicle = engine::Needed(PlayerData::instance);
    if (!vehicle) return;
    const float tank = TankCapacity();
    const float hull = HullCapacity();
    // The price is cut down to whole coins: at a rate of 1.5, 7 missing units cost 10, not 10.5.
    refuelPrice = static_cast<int>(RefuelPrice * (tank - vehicle->fuelCapacity));
    SetText(refuelPrice_Txt, "$ " + std::to_string(refuelPrice));
    SetFill(fuelBarMeter, vehicle->fuelCapacity / tank);
    repairPrice = static_cast<int>(RepairPrice * (hull - vehicle->totalHealth));
    SetText(repairPrice_Txt, "$ " + std::to_string(repairPrice));
    SetFill(repairBarMeter, vehicle->totalHealth / hull);
}

// Pays the price worked out by CheckRefuelAndRepair and fills the tank. A balance equal to the
// price is enough; with less, nothing changes.
void GuiManage::RefuelClick() {
    if (AudioManager* a = Sound()) a->RefuelClickSound();
    if (MoneyManage::totalMoney() < refuelPrice) return;
    SetText(refuelPrice_Txt, "$ 0");
    BuyMoney(refuelPrice);
    FuelFillFull();
    // Zeroed last, since BuyMoney still needs it above. A second click then costs nothing until
    // the price is worked out again.
    refuelPrice = 0;
}

void GuiManage::RepairClick() {
    if (AudioManager* a = Sound()) a->RepairClickSound();
    if (MoneyManage::totalMoney() < repairPrice) return;
    SetText(repairPrice_Txt, "$ 0");
    BuyMoney(repairPrice);
    HealthFillFull();
    repairPrice = 0;
}

void GuiManage::FuelFillFull() {
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->FuelCapacitySet();
    SetFill(fuelBarMeter, 1);
}

// Restores the vehicle's hull to its own healthCapacity, then updates the playing gauge and the
// station bar.
void GuiManage::HealthFillFull() {
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) {
        vehicle->totalHealth = vehicle->healthCapacity;
        HealthMeterShow(vehicle->totalHealth);
    }
    SetFill(repairBarMeter, 1);
}

// The prices are worked out first, because the debit in the next call uses the stored values and
// these may date from an earlier visit.
void GuiManage::GameOverAndResetData() {
    CheckRefuelAndRepair();
    RefuelAndRepairAfterGameOver();
    ResetHeatLayers();
    ResetAllMessage();
    // The flag is written by RecoverMessageShow and not here, so the hint counts as shown only
    // when its two seconds have passed.
    if (engine::prefs().GetInt(PrefKeys::AfterRecoverMessage.key) == 0)
        Invoke("RecoverMessageShow", 2.0f, [this] { RecoverMessageShow(); });
}

// Fills tank and hull whatever the balance is: prices of 900 and 400 against 1000 coins leave 0
// and a full vehicle.
void GuiManage::RefuelAndRepairAfterGameOver() {
    // Both prices together may come to more than the balance: the debit stops at 0.
    totalFuelAndRepairMoney = Saturate(std::int64_t{refuelPrice} + repairPrice);
    BuyMoney(totalFuelAndRepairMoney);
    FuelFillFull();
    HealthFillFull();
    SetText(refuelPrice_Txt, "$ 0");
    SetText(repairPrice_Txt, "$ 0");
}

// Unlike RepairClick, asks for no minimum balance; the hull is restored even when the coins do not
// cover the price.
void GuiManage::RepairAfterGameOver() {
    SetText(repairPrice_Txt, "$ 0");
    BuyMoney(repairPrice);
    HealthFillFull();
}

void GuiManage::RecoverMessageShow() {
    engine::prefs().SetInt(PrefKeys::AfterRecoverMessage.key, 1);
    GeneralMessagePopUp::Show("", GameMessagesManage::afterRecoveryMessage);
}

// [SECTION] pause

void GuiManage::PauseClick() {
    ClickSound();
    SetShown(pausePopUp, true);
    SoundCheck();
    scene().clock().timeScale = 0;
}

void GuiManage::OnApplicationFocus(bool focused) {
    // Pauses only when the focus is lost during play, and not over a modal panel that is already
    // in front.
    if (focused || !GamePlayManage::isPlayGame || ModalPanel::AnyShown(scene())) return;
    PauseClick();
}

void GuiManage::ResumeClick() {
    ClickSound();
    scene().clock().timeScale = 1;
    SetShown(pausePopUp, false);
}

// Resumes play and saves behind the overlay, with the same two delays as UpdateCoins.
void GuiManage::SaveVisitClick() {
    scene().clock().timeScale = 1;
    ClickSound();
    SetShown(savingLoadObj, true);
    SetShown(pausePopUp, false);
    Invoke("SaveProcess", 0.2f, [this] { SaveProcess(); });
    Invoke("SavingLoad", 1.75f, [this] { SavingLoad(); });
}

// Leaves the game for the main panel and restores the normal time scale, which the pause had set
// to 0.
void GuiManage::QuitClick() {
    scene().clock().timeScale = 1;
    // Empties only the balance in memory. The preference keeps the real one, and Load later adds
    // it to this 0.
    MoneyManage::totalMoney(0);
    // From here on, closing a leftover message no longer carries the welcome or the tutorial
    // forward.
    GamePlayManage::isPlayGame = false;
    ClickSound();
    SetShown(mainPanelObj, true);
    engine::input().SetMultiTouchEnabled(false);
    BackGame();
    SetShown(pausePopUp, false);
}

// Stops what belongs to the game being left. Each helper is looked up by itself and skipped if
// absent, so a missing one does not keep the rest from being reset.
void GuiManage::BackGame() {
    if (AudioManager* a = Sound()) a->QuitSound();
    PlayerData* vehicle = engine::Needed(PlayerData::instance);
    if (vehicle) vehicle->MeterShow(-1);
    ResetHeatLayers();
    if (SecondaryAdvertise* ads = engine::Needed(SecondaryAdvertise::instance)) ads->ResetData();
    if (vehicle) vehicle->GameBackFromQuit();
    if (MissionManage* missions = engine::Needed(MissionManage::instance))
        missions->BackGameStopProcess();
    if (SpecialPower* powers = engine::Needed(SpecialPower::_instance)) powers->StopAllProcess();
    ResetAllMessage();
}

// [SECTION] visits

namespace {

void VisitSound() {
    if (AudioManager* a = Sound()) a->VisitClickSound();
}

// Null when the object is gone or carries no PanelManager; callers test for it.
PanelManager* Switcher(engine::Scene& scene, engine::ObjectId id) {
    engine::GameObject* g = scene.Find(id);
    return g ? g->GetComponent<PanelManager>() : nullptr;
}

// One level of a part, as the shop shows it.
struct LevelOffer {
    int price = 0;
    std::string_view detail;
    int animIndex = 0;
};

// The level of shop index 1..6 on offer; nullopt for another index or a
// level the part's table does not have.
std::optional<LevelOffer> Offer(int shopValue, int level) {
    const UpgradePart* part = UpgradePart::Find(shopValue);
    if (!part || level < 0 || level >= part->levelCount()) return std::nullopt;
    const auto at = static_cast<std::size_t>(level);
    return LevelOffer{part->itemPrice[at], part->itemDetail[at], part->animIndex[at]};
}

// Points at the level counter itself, not a copy: OnbuyAction writes the bought level through it.
// Null for an index that has no part.
int* OwnedLevel(int shopValue) {
    const UpgradePart* part = UpgradePart::Find(shopValue);
    return part ? part->owned : nullptr;
}

constexpr float kPartSlideSeconds = 0.25f;
// A picked part steps out of its row, staying clear of the refuel and repair buttons.
constexpr float kPartSelectedX = 84, kPartRestingX = 124;
constexpr float kTeleportNoticeSeconds = 7;

}  // namespace

// Panel positions in the station switcher are 1 for selling, 2 for upgrades, 3 for missions and 4
// for the bazaar, as the callers below pass them.
void GuiManage::BringInStation(int index) {
    if (PanelManager* panels = Switcher(scene(), playerPanel)) panels->BringIn(index);
}

void GuiManage::SellVisitClick() {
    VisitSound();
    BringInStation(1);
}

void GuiManage::UpgradeClick() {
    VisitSound();
    // Forgets the last pick, so UpgradeItemClick gets -1 as the previous part and moves no button
    // back.
    nextIndex = -1;
    BringInStation(2);
    if (PanelManager* inner = Switcher(scene(), upgradeItemPanel)) inner->BringIn(0);
    CheckRefuelAndRepair();
    UpgradeItemClick(0);
}

void GuiManage::MissionClick() {
    VisitSound();
    BringInStation(3);
    if (MissionManage* missions = engine::Needed(MissionManage::instance)) missions->MissionPopUp();
}

void GuiManage::BazarVisitClick() {
    VisitSound();
    BringInStation(4);
}

// Teleports to the surface station side only when the teleport item is in use (1); otherwise a
// notice explains the refusal. GemPopUpShow takes finished text, so the term is looked up here.
void GuiManage::GotoTeleportPoint() {
    VisitSound();
    if (playerTravelPosition::isUseTeleportItem == 1) {
        if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
            vehicle->TeleportPlayer(0);
        if (AudioManager* a = Sound()) a->PlayerSound(a->teleport);
        return;
    }
    if (GeneralMessagePopUp* popup = engine::Needed(GeneralMessagePopUp::instance)) {
        popup->GemPopUpShow(engine::localization().Get(playerTravelPosition::teleportMessage), "",
                            "", kTeleportNoticeSeconds);
    }
}

void GuiManage::CloseStationPanel() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    if (PanelManager* panels = Switcher(scene(), playerPanel)) panels->DismissAll();
}

// [SECTION] shop

void GuiManage::UpgradeItemClick(int index) {
    preIndex = nextIndex;
    nextIndex = index;
    SetFirstSelectTgl(index);
    switch (index) {
        // The same as FuelClick(1), which also makes no sound.
        case 0:
            buyIndex = 1;
            shopIndex = 1;
            IsPurchase(1);
            break;
        case 1:
            CargoClick(1);
            break;
        case 2:
            DrillClick(1);
            break;
        case 3:
            SpeedClick(1);
            break;
        case 4:
            HealthClick(1);
            break;
        case 5:
            CoolerClick(1);
            break;
        default:
            break;
    }
    ForwardAnimBtn(nextIndex);
    BackAnimBtn(preIndex);
}

void GuiManage::SelectLevel(int shopValue, int value, bool sound) {
    if (sound) {
        if (AudioManager* a = Sound()) a->StationBayOptionSound();
    }
    // Both fields must be set before IsPurchase, which reads buyIndex, and they stay set for
    // BuyItems.
    buyIndex = value;
    shopIndex = shopValue;
    IsPurchase(shopIndex);
}

void GuiManage::FuelClick(int value) { SelectLevel(1, value, false); }
void GuiManage::CargoClick(int value) { SelectLevel(2, value, true); }
void GuiManage::DrillClick(int value) { SelectLevel(3, value, true); }
void GuiManage::SpeedClick(int value) { SelectLevel(4, value, true); }
void GuiManage::HealthClick(int value) { SelectLevel(5, value, true); }
void GuiManage::CoolerClick(int value) { SelectLevel(6, value, true); }

// Decides whether the picked level can be bought and says why not. With level 3 owned, picking 3
// reports it as owned and 2 as below the owned one. Level 5 at 800 with 500 coins reports 300
// missing. Levels need not be bought in order.
void GuiManage::IsPurchase(int index) {
    const int* owned = OwnedLevel(index);
    const std::optional<LevelOffer> offer = Offer(index, buyIndex);
    if (!owned || !offer) return;
    bool interactable = true;
    std::string_view label = "buy_button";
    std::string reason;
    engine::Localization& texts = engine::localization();
    if (*owned >= buyIndex) {
        interactable = false;
        label = "equipped_button";
        reason = texts.Get(*owned == buyIndex ? "bay_level_owned" : "bay_level_below_owned");
    } else if (MoneyManage::totalMoney() < offer->price) {
        interactable = false;
        reason = texts.Get("bay_level_coins_missing") + " $ " +
                 std::to_string(offer->price - MoneyManage::totalMoney());
    }
    SetText(buyReasonTxt, reason);
    MarkOwnedLevels();
    if (engine::GameObject* b = scene().Find(buyBtn)) {
        if (auto* button = b->GetComponent<engine::ui::Button>())
            button->interactable = interactable;
    }
    if (engine::GameObject* t = scene().Find(btnTxt)) {
        // Bound to the term, so the label follows a change of language.
        if (auto* bound = t->GetComponent<engine::ui::LocalizedText>())
            bound->setTerm(std::string(label));
        else
            SetText(btnTxt, engine::localization().Get(label));
    }
    SetPriceAndDetail(offer->price, offer->detail, offer->animIndex);
}

// Row 0 belongs to shop index 1, and box 0 to level 1: with level 2 owned, boxes 0 and 1 are
// marked. A row without a part has its marks switched off.
void GuiManage::MarkOwnedLevels() {
    for (std::size_t row = 0; row < ownedLevelMarks.size(); ++row) {
        const int* owned = OwnedLevel(static_cast<int>(row) + 1);
        for (std::size_t box = 0; box < ownedLevelMarks[row].size(); ++box)
            SetShown(ownedLevelMarks[row][box], owned && static_cast<int>(box) < *owned);
    }
}

void GuiManage::SetPriceAndDetail(int price, std::string_view detail, int animIndex) {
    SetText(priceTxt, "$ " + std::to_string(price));
    SetText(itemdetailTxt, detail.empty() ? std::string() : engine::localization().Get(detail));
    if (PanelManager* pictures = Switcher(scene(), upgradeItemAnim)) pictures->BringIn(animIndex);
}

// Announces the purchase through the event hub instead of carrying it out; OnbuyAction is the
// listener here that does the work.
void GuiManage::BuyItems() {
    if (AudioManager* a = Sound()) a->BuyClickSound();
    if (SecondaryAdvertise* ads = engine::Needed(SecondaryAdvertise::instance)) ads->SkipAd1();
    ActionEvents::OnBuyClickAction(shopIndex, buyIndex);
    // Run again so that the button, its reason text and the marks match the level now owned.
    IsPurchase(shopIndex);
}

// Carries out a purchase announced by the hub. It does not compare the price with the balance:
// that check is in IsPurchase, which switches the buy button off.
void GuiManage::OnbuyAction(int shopValue, int buyValue) {
    int* owned = OwnedLevel(shopValue);
    const std::optional<LevelOffer> offer = Offer(shopValue, buyValue);
    if (owned && offer) {
        *owned = buyValue;
        BuyMoney(offer->price);
        MissionManage::Report(Missions::ProgressCode(UpgradePart::Find(shopValue)->mission),
                              buyValue);
        PlayerData* vehicle = engine::Needed(PlayerData::instance);
        // Fuel and hull levels change a capacity, so prices, bars and needle must be worked out
        // anew: the same fuel is a smaller share of a bigger tank. The new level has to be stored
        // before this point.
        if (shopValue == 1) {
            CheckRefuelAndRepair();
            if (vehicle) FuelMeterSet(static_cast<int>(vehicle->fuelCapacity));
        } else if (shopValue == 5) {
            CheckRefuelAndRepair();
            if (vehicle)
                HealthMeterShow(static_cast<float>(static_cast<int>(vehicle->totalHealth)));
        }
    }
    PlayerUpagrade();
}

// Derives the vehicle's look from the owned levels. Each of the six parts must reach its
// threshold, so a single part lagging behind holds the tier back. A tier once reached is not
// lowered here.
void GuiManage::PlayerUpagrade() {
    int& tier = PlayerMovement::playerUpgradeIndex;
    if (tier == 2) return;
    using U = UpgradeItemIndex;
    const auto atLeast = [](int fuel, int cargo, int drill, int speed, int hull, int cooler) {
        return U::fuelUp_index >= fuel && U::cargoUp_index >= cargo && U::drillUp_index >= drill &&
               U::speedUp_index >= speed && U::healthHullUp_index >= hull &&
               U::coolerUp_index >= cooler;
    };
    int next = 0;
    // The highest tier is tested first, because levels that satisfy it also satisfy the lower one.
    if (atLeast(4, 4, 2, 4, 3, 4)) {
        next = 2;
    } else if (tier == 1) {
        // Tier 1 without the levels for tier 2 stays as it is, and the vehicle is not changed
        // again.
        return;
    } else if (atLeast(2, 2, 1, 2, 1, 2)) {
        next = 1;
    }
    tier = next;
    if (PlayerMovement* movement = engine::Needed(PlayerMovement::instance))
        movement->PlayerSPChange(tier);
}

void GuiManage::CloseUpgradePanel() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    // Returns to part 0 while the last pick is still known, so another part's button slides back
    // to its row. UpgradeClick forgets that pick when the panel is next opened.
    UpgradeItemClick(0);
}

void GuiManage::SetFirstSelectTgl(int index) {
    if (index < 0 || index >= static_cast<int>(itemLevelTglGrp.size())) return;
    const auto at = static_cast<std::size_t>(index);
    // Only the part on show has a level lit: the part left behind goes dark too.
    for (engine::ObjectId row : itemLevelTglGrp) {
        engine::GameObject* g = scene().Find(row);
        if (auto* group = g ? g->GetComponent<engine::ui::ToggleGroup>() : nullptr)
            group->SetAllTogglesOff(false);
    }
    if (at >= firstItemLevelTgl.size()) return;
    if (engine::GameObject* g = scene().Find(firstItemLevelTgl[at])) {
        if (auto* toggle = g->GetComponent<engine::ui::Toggle>())
            toggle->SetIsOnWithoutNotify(true);
    }
}

// An index outside the row is ignored, which is what lets UpgradeClick use -1 for no previous
// part.
void GuiManage::SlidePartButton(int index, float x, bool interactable) {
    if (index < 0 || index >= static_cast<int>(upgradeBtns.size())) return;
    engine::GameObject* g = scene().Find(upgradeBtns[static_cast<std::size_t>(index)]);
    if (!g) return;
    if (auto* rt = engine::ui::RectOf(*g))
        engine::ui::AnchorMoveX(scene().tweens(), *rt, x, kPartSlideSeconds);
    if (auto* button = g->GetComponent<engine::ui::Button>()) button->interactable = interactable;
}

// The picked part cannot be pressed again while it stands out; BackAnimBtn makes it usable once
// more.
void GuiManage::ForwardAnimBtn(int index) { SlidePartButton(index, kPartSelectedX, false); }

void GuiManage::BackAnimBtn(int index) { SlidePartButton(index, kPartRestingX, true); }

// [SECTION] map

void GuiManage::SlideDrawer(engine::ObjectId drawer, float x) {
    engine::GameObject* g = scene().Find(drawer);
    engine::ui::RectTransform* rt = g ? engine::ui::RectOf(*g) : nullptr;
    if (!rt) {
        engine::log::Error("GuiManage: a drawer of the playing screen is missing");
        return;
    }
    scene().tweens().KillTarget(g->id());  // a drawer turning back mid-slide
    // Put away, a drawer is switched off: on a screen inset by a notch its
    // away place would still peek in from the edge.
    const bool away = x == kDrawerHiddenX;
    // Switched on before the slide, as a drawer that was put away is inactive.
    g->SetActive(true);
    engine::ui::AnchorMoveX(scene().tweens(), *rt, x, kDrawerSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([g, away] {
            if (away) g->SetActive(false);
        });
}

void GuiManage::MinimapClick() {
    // The drawers stay in while a message, a panel or the whole map is in
    // front: they would open behind it.
    if (ModalPanel::AnyShown(scene())) return;
    ClickSound();
    // Drawn after its siblings, so the drawer lies on top of them.
    if (engine::GameObject* g = scene().Find(minimapObj)) g->transform().SetAsLastSibling();
    if (isMiniMapShow) {
        MiniMapHideClick();
    } else {
        MiniMapShowClick();
    }
}

void GuiManage::MiniMapHideClick() {
    SlideDrawer(minimapObj, kDrawerHiddenX);
    isMiniMapShow = false;
}

// Only one drawer is out at a time: showing the map puts the inventory away, and InventoryClick
// does the same the other way round.
void GuiManage::MiniMapShowClick() {
    SlideDrawer(minimapObj, kMinimapShownX);
    isMiniMapShow = true;
    if (isInventoryShow) {
        SlideDrawer(inventoryItmObj, kDrawerHiddenX);
        isInventoryShow = false;
    }
}

void GuiManage::InventoryClick() {
    if (ModalPanel::AnyShown(scene())) return;
    ClickSound();
    if (engine::GameObject* g = scene().Find(inventoryItmObj)) g->transform().SetAsLastSibling();
    if (isInventoryShow) {
        SlideDrawer(inventoryItmObj, kDrawerHiddenX);
        isInventoryShow = false;
        return;
    }
    SlideDrawer(inventoryItmObj, kInventoryShownX);
    if (isMiniMapShow) MiniMapHideClick();
    isInventoryShow = true;
}

namespace {
engine::Camera* CameraOf(engine::Scene& scene, engine::ObjectId id) {
    engine::GameObject* g = scene.Find(id);
    auto* cam = g ? g->GetComponent<engine::Camera>() : nullptr;
    if (!cam) engine::log::Error("GuiManage: the minimap camera is missing");
    return cam;
}
}  // namespace

// A smaller orthographic size shows less of the world, so taking a step off brings the map closer.
// zoomIndex counts the steps out and stops at 0, the nearest view.
void GuiManage::ZoomIn() {
    ClickSound();
    if (zoomIndex <= 0) return;
    --zoomIndex;
    if (engine::Camera* cam = CameraOf(scene(), minimap_Cam)) cam->orthographicSize -= zoomValueAdd;
}

// The reverse of ZoomIn, adding the same step, so equal numbers of presses in and out return to
// the same size.
void GuiManage::ZoomOut() {
    ClickSound();
    if (zoomIndex >= kMaxZoomIndex) return;
    ++zoomIndex;
    if (engine::Camera* cam = CameraOf(scene(), minimap_Cam)) cam->orthographicSize += zoomValueAdd;
}

// Puts up the grid's loading object first and opens the map after kShowMapDelay.
void GuiManage::WholeMapShow() {
    if (AudioManager* a = Sound()) a->WholemapClickSound();
    if (const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance))
        SetShown(grid->loadObjectForMessageGame, true);
    Invoke("ShowMap", kShowMapDelay, [this] { ShowMap(); });
}

// Switches on the map's own camera together with the panel that shows the map.
void GuiManage::ShowMap() {
    SetShown(wholeCamera, true);
    SetShown(fullMapObj, true);
}
