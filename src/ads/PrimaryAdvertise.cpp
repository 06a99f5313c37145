/*
 * Runs two ad cycles on one AdProvider, with the provider's callbacks driving the next step. After
 * a delay, StartPrimary draws the first reward and schedules the interstitial request; a
 * successful load sets isPrimaryInterstitial, which ShowInterstitialAds uses up. The rewarded
 * cycle begins with LoadPrimaryAds: a loaded video reveals the button, and its closing pays the
 * reward, restarts the clock and schedules another request. The reward is drawn before the video
 * is watched, so the picture on the button matches what AdsReward pays.
 */
#include "ads/PrimaryAdvertise.h"

#include <cmath>

#include "account/CheckInter.h"
#include "economy/BazarManage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Image.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "vehicle/PlayerData.h"

PrimaryAdvertise* PrimaryAdvertise::instance = nullptr;
bool PrimaryAdvertise::isPrimaryInterstitial = false;
bool PrimaryAdvertise::showInterstitial = true;

namespace {

constexpr float kStartDelay = 2;
constexpr float kInterstitialDelay = 3;
constexpr float kConnectivityRetry = 3;
constexpr float kFailedInterstitialRetry = 1;
constexpr float kRewardedReload = 5;

void Note(const std::string& line) { engine::log::Info("first ad network: " + line); }

}  // namespace

void PrimaryAdvertise::Awake() { engine::ClaimInstance(instance, this); }

void PrimaryAdvertise::OnDestroy() {
    // The flags below are shared by the whole class, so an object for which ReleaseInstance
    // answers false leaves them alone.
    if (!engine::ReleaseInstance(instance, this)) return;
    // SecondaryAdvertise uses PrimaryAdvertise::instance without a null test when this flag is
    // true, so the flag has to fall together with the instance.
    isPrimaryInterstitial = false;
    showInterstitial = true;
}

void PrimaryAdvertise::OnEnable() { listening_ = true; }
void PrimaryAdvertise::OnDisable() { listening_ = false; }

void PrimaryAdvertise::Start() {
    Invoke("StartPrimary", kStartDelay, [this] { StartPrimary(); });
}

AdProvider* PrimaryAdvertise::Network(const char* what) {
    if (!network) engine::log::Error(std::string("PrimaryAdvertise: no ad network, ") + what);
    return network;
}

void PrimaryAdvertise::SetShown(engine::ObjectId object, bool shown) {
    if (engine::GameObject* g = scene().Find(object)) g->SetActive(shown);
}

void PrimaryAdvertise::StartPrimary() {
    // The house network keeps no personal data, so the consent has nothing to
    // reach; with automatic fetching every shown interstitial is followed by
    // a new request.
    Note("initialised");
    GetRandomReward();
    Invoke("LoadInterstitialAds", kInterstitialDelay, [this] { LoadInterstitialAds(); });
}

void PrimaryAdvertise::LoadPrimaryAds() { LoadRewardedVideo(); }

void PrimaryAdvertise::LoadInterstitialAds() {
    const CheckInter* connection = engine::Needed(CheckInter::instance);
    // A missing CheckInter counts as being offline. Either way no request is made, and the test
    // repeats every three seconds until it passes.
    if (!connection || !connection->internetAvailabelStatus) {
        Invoke("LoadInterstitialAds", kConnectivityRetry, [this] { LoadInterstitialAds(); });
        return;
    }
    if (AdProvider* n = Network("no interstitial requested")) {
        n->Load(AdKind::Interstitial, kDefaultPlacement,
                [this](bool loaded) { InterstitialLoaded(loaded); });
    }
}

void PrimaryAdvertise::InterstitialLoaded(bool loaded) {
    if (!listening_) return;
    isPrimaryInterstitial = loaded;
    if (loaded) {
        Note("interstitial cached");
    } else {
        Note("interstitial failed to load");
        // The retry goes through LoadInterstitialAds, so the connection is tested again before
        // another request.
        Invoke("LoadInterstitialAds", kFailedInterstitialRetry, [this] { LoadInterstitialAds(); });
    }
}

void PrimaryAdvertise::ShowInterstitialAds() {
    if (!isPrimaryInterstitial) return;
    AdProvider* n = Network("no interstitial shown");
    if (!n) return;
    // Cleared before Show, so a second call does nothing until InterstitialLoaded sets the flag
    // again.
    isPrimaryInterstitial = false;
    Note(std::string("may an interstitial be displayed? ") + (showInterstitial ? "yes" : "no"));
    if (!showInterstitial) return;
    n->Show(AdKind::Interstitial, kDefaultPlacement, [this](AdResult) {
        if (!listening_) return;
        Note("interstitial closed");
        if (autocache) LoadInterstitialAds();
    });
}

void PrimaryAdvertise::LoadRewardedVideo() {
    if (AdProvider* n = Network("no rewarded video requested")) {
        n->Load(AdKind::RewardedVideo, kDefaultPlacement,
                [this](bool loaded) { RewardedVideoLoaded(loaded); });
    }
}

void PrimaryAdvertise::RewardedVideoLoaded(bool loaded) {
    if (!listening_) return;
    SetShown(adsBtnObj, loaded);
}

void PrimaryAdvertise::ShowRewardedVideo() {
    // The clock stops before the checks, so the early return below must restart it itself; once a
    // video is shown, that is left to RewardedVideoClosed.
    scene().clock().timeScale = 0;
    SetShown(adsBtnObj, false);
    AdProvider* n = Network("no rewarded video shown");
    if (!n || !showRewardedVideo) {
        ResumeTime();
        return;
    }
    n->Show(AdKind::RewardedVideo, kDefaultPlacement,
            [this](AdResult result) { RewardedVideoClosed(result); });
}

void PrimaryAdvertise::RewardedVideoClosed(AdResult result) {
    if (!listening_) return;
    // A video that ended in another way pays nothing, yet the clock still restarts and the next
    // video is still requested.
    if (result == AdResult::Finished) AdsReward();
    ResumeTime();
    Invoke("LoadRewardedVideo", kRewardedReload, [this] { LoadRewardedVideo(); });
}

int PrimaryAdvertise::RewardFor(int r, int n) {
    // Six of the eleven values of r are even, so coins come up in more than half of the draws.
    // With r odd, n = 7 gives 1, n = 12 gives 2, n = 18 gives 4, n = 21 gives 6 and n = 22 gives
    // 5.
    if (r % 2 == 0) return kMoneyReward;
    if (n <= 9) return n % 2 == 0 ? 0 : 1;
    if (n <= 16) return n % 2 == 0 ? 2 : 3;
    if (n <= 19) return 4;
    return n % 3 == 0 ? 6 : 5;
}

void PrimaryAdvertise::GetRandomReward() {
    engine::Random& random = scene().random();
    const int r = random.Range(0, 11);
    // The second number is drawn only for an odd r; drawing it every time would shift the later
    // results of a run with a fixed seed.
    const int n = r % 2 == 0 ? 0 : random.Range(0, 25);
    rewardNumber = RewardFor(r, n);
    if (engine::GameObject* g = scene().Find(itemImg)) {
        // rewardNumber runs from 0 to 7 and indexes the eight itemImages directly, so a new reward
        // number needs a picture there too.
        if (auto* image = g->GetComponent<engine::ui::Image>())
            image->sprite = itemImages[static_cast<std::size_t>(rewardNumber)];
    }
}

int PrimaryAdvertise::MoneyFor(int depth) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const int k = static_cast<int>(std::nearbyint(static_cast<double>(depth) / 100.0));
    // Depth 250 gives 2.5, which rounds to 2 and pays 900; depth 350 gives 3.5, which rounds to 4
    // and pays 1500. Depths from 0 to 50 pay 300.
    return 300 * k + 300;
}

void PrimaryAdvertise::AdsReward() {
    if (rewardNumber == kMoneyReward) {
        const int amount = MoneyFor(PlayerData::deepMeterTotal);
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->AddMoney(amount);
        if (GeneralMessagePopUp* popup = engine::Needed(GeneralMessagePopUp::instance))
            popup->GeneralMessageShowForReward(kMoneyReward, amount);
    } else if (BazarManage* bazar = engine::Needed(BazarManage::instance)) {
        bazar->EarnRewardFromAds(rewardNumber);
    }
    // Must come after the payment: it overwrites rewardNumber, which the branches above read.
    GetRandomReward();
}

void PrimaryAdvertise::ResumeTime() { scene().clock().timeScale = 1; }
