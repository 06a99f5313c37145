/*
 * Builds the advertising objects and ties them to screens that already exist. One panel shows the
 * advertisements, and both networks point to it, so it is made before them. The buttons hold no
 * pointer to their targets: each click looks up the single instance through `Call`. Display
 * objects are mostly handed to the components as ids, while the networks' link to the panel is a
 * plain pointer. The dump fields at the end read the same instances afresh on each dump.
 */
#include "scene/BuildAds.h"

#include <string>

#include "ads/AdsConfig.h"
#include "ads/AnalyticsHandle.h"
#include "ads/HouseAdvertisement.h"
#include "ads/PrimaryAdvertise.h"
#include "ads/RateManage.h"
#include "ads/SecondaryAdvertise.h"
#include "economy/SellManager.h"
#include "economy/StationsScreen.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UiSkin.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/MessageScreen.h"
#include "world/NewGridSpawner.h"

namespace {

using engine::GameObject;
using engine::Transform;
using namespace engine::ui;
using namespace skin;

// Over the pop-ups, the account pages and the credits: an advertisement
// covers the whole screen.
constexpr int kAdSortingOrder = 50;
// With an alpha of 0.94, about 6% of the screen beneath still shows through.
const engine::Color kAdBackdrop{0.02f, 0.02f, 0.05f, 0.94f};

// Calls `op` on the single instance, or says in the log that the scene lacks it.
template <class T, class Op>
void Call(T* t, Op op, const std::source_location& where = std::source_location::current()) {
    // The default argument `where` is evaluated at the call, so the location passed on is that of
    // the button's handler, not of this template.
    if (T* owner = engine::Needed(t, where)) (owner->*op)();
}

// The rate pop-up, dimming what lies under it: a line, the store and mail
// buttons and a close button.
void RatePopUp(Transform& root, const AdsConfig& config) {
    // The shade is the pop-up's root: the box and its buttons are its children, so switching this
    // one object shows or hides everything. Its zero size does not matter, as it is stretched over
    // the parent next.
    Image& dim = CreateImage(root, "feedAndRatePopUp", {0, 0}, {0, 0, 0, 0.6f});
    RectOf(dim.gameObject())->StretchToParent();
    Image& box = SlicedPanel(CreateImage(dim.transform(), "Panel", {640, 400}, kWhite));
    Transform& b = box.transform();
    Text& title = Label(b, "Title", "rate_title", 36, {520, 56}, Text::Align::MiddleCenter, kGold);
    title.bold = true;
    PlaceTopLeft(title, 60, 28);
    Text& message =
        Label(b, "Message", "rate_message", 26, {560, 150}, Text::Align::MiddleCenter, kInk);
    PlaceTopLeft(message, 40, 100);
    Button& rate =
        SkinnedButton(b, "RateButton", "rate_button", "RateApplicationOpen", {260, 72}, 26);
    PlaceTopLeft(rate, 40, 280);
    rate.onClick.AddListener([] { Call(RateManage::_instance, &RateManage::RateApplicationOpen); });
    Button& mail = SkinnedButton(b, "MailButton", "mail_button", "MailOpen", {260, 72}, 26);
    // The two buttons share the 640-wide box evenly: 40 + 260 ends the first at 300, the second
    // runs from 340 to 600, and 40 is left on the right.
    PlaceTopLeft(mail, 340, 280);
    mail.onClick.AddListener([] { Call(RateManage::_instance, &RateManage::MailOpen); });
    CornerCloseButton(b, "CloseRate", "CloseRatePopUp").onClick.AddListener([] {
        Call(RateManage::_instance, &RateManage::CloseRatePopUp);
    });
    auto& rateManage = dim.gameObject().AddComponent<RateManage>();
    rateManage.ratePopUp = dim.gameObject().id();
    rateManage.message = message.gameObject().id();
    rateManage.storePage = config.storePage;
    dim.gameObject().SetActive(false);
    // The grid spawner must already exist here, since its instance is used directly. It gets the
    // shade's id, not the box's.
    NewGridSpawner::instance->feedAndRatePopUp = dim.gameObject().id();
}

// Returns the component that both networks use as their `network`; the scene's canvas object holds
// it.
HouseAdvertisement& HousePanel(engine::Scene& scene, const AdsConfig& config) {
    Canvas& canvas = skin::ScreenCanvas(scene, "AdCanvas", kAdSortingOrder);
    RatePopUp(canvas.transform(), config);  // under the advertisements
    // The component sits on the canvas object and not on `AdPanel`, so hiding the panel between
    // advertisements leaves its owner active.
    auto& house = canvas.gameObject().AddComponent<HouseAdvertisement>();
    house.fillRate = config.fillRate;
    house.loadFailureRate = config.loadFailureRate;
    house.loadSeconds = config.loadSeconds;
    house.interstitialCloseSeconds = config.interstitialCloseSeconds;
    house.rewardedVideoSeconds = config.rewardedVideoSeconds;
    house.ads = config.ads;

    Image& dim = CreateImage(canvas.transform(), "AdPanel", {0, 0}, kAdBackdrop);
    RectOf(dim.gameObject())->StretchToParent();
    Transform& d = dim.transform();
    Text& label = Label(d, "AdLabel", "ad_label", 22, {300, 36}, Text::Align::MiddleLeft, kDimInk);
    PlaceTopLeft(label, 32, 24);
    // Picture, title and message share the centre line x = 640: 460 + 360 / 2, 90 + 1100 / 2 and
    // 140 + 1000 / 2. A change of width needs a matching change of x.
    Image& picture = Picture(d, "AdPicture", "station/upgrade", {360, 300});
    picture.preserveAspect = true;
    PlaceTopLeft(picture, 460, 80);
    Text& title = Readout(d, "AdTitle", "", 54, {1100, 70}, Text::Align::MiddleCenter, kGold);
    PlaceTopLeft(title, 90, 400);
    Text& message = Readout(d, "AdMessage", "", 30, {1000, 110}, Text::Align::MiddleCenter, kInk);
    message.bold = false;
    PlaceTopLeft(message, 140, 480);
    Text& countdown =
        Readout(d, "AdCountdown", "", 26, {600, 40}, Text::Align::MiddleRight, kDimInk, false);
    PlaceTopLeft(countdown, 600, 30);
    Button& close = CornerCloseButton(d, "AdClose", "CloseAdClick");
    close.onClick.AddListener(
        [] { Call(HouseAdvertisement::instance, &HouseAdvertisement::CloseAdClick); });
    dim.gameObject().SetActive(false);

    house.adPanel = dim.gameObject().id();
    house.adPicture = picture.gameObject().id();
    house.adTitle = title.gameObject().id();
    house.adMessage = message.gameObject().id();
    house.adCountdown = countdown.gameObject().id();
    house.closeBtn = close.gameObject().id();
    return house;
}

// The random reward's button, in the resource shop under its buy button.
void RandomRewardButton(PrimaryAdvertise& primary, GameObject& shopHolder,
                        const GeneralMessagePopUp& popUp) {
    GameObject* panel = nullptr;
    // Only direct children of the holder are searched, by exact name; if two matched, the last
    // would be taken.
    for (Transform* child : shopHolder.transform().children()) {
        if (child->gameObject().name() == "bazarShopPanel") panel = &child->gameObject();
    }
    if (!panel) {
        engine::log::Error("no resource shop panel for the random reward's button");
        return;
    }
    Button& watch = SkinnedButton(panel->transform(), "adsBtnObj", "reward_watch_ad",
                                  "ShowRewardedVideo", {300, 72}, 26);
    PlaceTopLeft(watch, 820, 508);
    watch.onClick.AddListener(
        [] { Call(PrimaryAdvertise::instance, &PrimaryAdvertise::ShowRewardedVideo); });
    Image& item = Picture(watch.transform(), "itemImg", "item/pulse", {56, 56});
    item.preserveAspect = true;
    PlaceTopLeft(item, 8, 8);
    // The label keeps to the right of the reward's picture.
    RectTransform& label =
        *RectOf(watch.gameObject().GetComponentInChildren<Text>(true)->gameObject());
    // The picture ends at 8 + 56 = 64, so the label starts 4 units after it.
    label.setOffsetMin({68, 0});
    label.setOffsetMax({-8, 0});
    watch.gameObject().SetActive(false);  // until a video is cached
    primary.adsBtnObj = watch.gameObject().id();
    primary.itemImg = item.gameObject().id();
    // The first seven pictures are the message pop-up's own, so a reward looks the same in both
    // places. The money entry is set after the loop so that the copy cannot overwrite it.
    for (std::size_t i = 0; i < 7; ++i) primary.itemImages[i] = popUp.itemImages[i];
    primary.itemImages[PrimaryAdvertise::kMoneyReward] = "icon/coin";
}

}  // namespace

void BuildAds(engine::Scene& scene, const AdsConfig& config, const StationsScreen& stations,
              const MessageScreen& messages) {
    scene.CreateObject("AnalyticsHandle").AddComponent<AnalyticsHandle>();
    HouseAdvertisement& house = HousePanel(scene, config);

    auto& primary = scene.CreateObject("PrimaryAdvertise").AddComponent<PrimaryAdvertise>();
    // A plain pointer, not ownership: the panel has to live as long as the networks that use it.
    primary.network = &house;
    RandomRewardButton(primary, *stations.bazarPanel, *messages.popUp);

    auto& secondary = scene.CreateObject("SecondaryAdvertise").AddComponent<SecondaryAdvertise>();
    secondary.network = &house;
    secondary.androidGameId = config.androidGameId;
    secondary.appleGameId = config.appleGameId;
    secondary.enableTestMode = config.enableTestMode;
    // The countdown text belongs to the sell screen; the network is only given access to it.
    secondary.adTimerTxt = stations.sell->adTimerTxt;

    // The sale bonus's offer, beside the sell button.
    Button& bonus = SkinnedButton(stations.sellPanel->transform(), "watchadsObj", "sell_watch_ad",
                                  "RewardAd1", {260, 68}, 24);
    PlaceTopLeft(bonus, 600, 506);
    bonus.onClick.AddListener(
        [] { Call(SecondaryAdvertise::instance, &SecondaryAdvertise::RewardAd1); });
    // The link runs both ways: the network has the sell screen's countdown, and the sell screen
    // has the id of the network's button.
    stations.sell->watchadsObj = bonus.gameObject().id();

    // This button was built with the message pop-up, so only the listener is added. It calls
    // `RewardAd2`, while the sell screen's offer calls `RewardAd1`, which keeps the two rewards
    // apart.
    messages.watchVideoBtn->onClick.AddListener(
        [] { Call(SecondaryAdvertise::instance, &SecondaryAdvertise::RewardAd2); });
}

void AddAdsDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("ad", [] {
        const HouseAdvertisement* house = engine::Needed(HouseAdvertisement::instance);
        // Null stands for no advertisement on screen, and also for a missing panel.
        if (!house || !house->showing()) return nlohmann::json(nullptr);
        // Every kind other than `Interstitial` is reported as "rewarded", so a new `AdKind` needs
        // its own case here.
        return nlohmann::json{
            {"kind", house->showingKind() == AdKind::Interstitial ? "interstitial" : "rewarded"},
            {"placement", house->showingPlacement()}};
    });
    script.AddDumpField("saleBonus", [] {
        const SecondaryAdvertise* s = engine::Needed(SecondaryAdvertise::instance);
        // A number appears only while `isWatchAds` is set; otherwise the field is null, so a
        // script can tell no bonus from a countdown at 0.
        return SellManager::isWatchAds && s ? nlohmann::json(s->totalAdSellTime)
                                            : nlohmann::json(nullptr);
    });
    script.AddDumpField("ratePopUp", [] {
        const RateManage* rate = engine::Needed(RateManage::_instance);
        const engine::GameObject* g = rate ? rate->scene().Find(rate->ratePopUp) : nullptr;
        // False when the instance or the object is missing, and also when a parent of the pop-up
        // is inactive.
        return g && g->activeInHierarchy();
    });
    script.AddDumpField("timeScale", [] {
        const HouseAdvertisement* house = engine::Needed(HouseAdvertisement::instance);
        // The clock is reached through the panel's scene; without a panel the normal scale of 1 is
        // reported.
        return house ? house->scene().clock().timeScale : 1.f;
    });
}
