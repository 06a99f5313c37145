/*
 * Keeps three placements requested from one AdProvider and shows them on demand. Start requests
 * each one, a failed load schedules its own retry, and ShowPlacement requests a replacement as
 * soon as an advertisement closes. The two rewarded videos pay through their result handlers, one
 * starting the sale bonus and the other adding fuel. FixedUpdate counts the bonus down while
 * SellManager::isWatchAds is set. Interstitials alternate with PrimaryAdvertise through adsIndex,
 * each network standing in when the other has nothing ready.
 */
#include "ads/SecondaryAdvertise.h"

#include <cstdio>

#include "ads/PrimaryAdvertise.h"
#include "economy/SellManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "hud/GeneralMessagePopUp.h"
#include "vehicle/PlayerData.h"

SecondaryAdvertise* SecondaryAdvertise::instance = nullptr;

namespace {

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

}  // namespace

void SecondaryAdvertise::Awake() { engine::ClaimInstance(instance, this); }

void SecondaryAdvertise::OnDestroy() { engine::ReleaseInstance(instance, this); }

AdProvider* SecondaryAdvertise::Network(const char* what) {
    if (!network) engine::log::Error(std::string("SecondaryAdvertise: no ad network, ") + what);
    return network;
}

void SecondaryAdvertise::Start() {
    gameID = androidGameId;
    engine::log::Info("second ad network: game " + gameID +
                      (enableTestMode ? " in test mode" : ""));
    // The network keeps one advertisement of each placement cached.
    LoadPlacement(AdKind::RewardedVideo, kSaleBonusPlacement);
    LoadPlacement(AdKind::RewardedVideo, kFreeFuelPlacement);
    LoadPlacement(AdKind::Interstitial, kInterstitialPlacement);
}

void SecondaryAdvertise::LoadPlacement(AdKind kind, const char* placement) {
    AdProvider* n = Network("nothing requested");
    if (!n) return;
    // The callback and the retry keep placement as a bare pointer, so the text must outlive them;
    // the class's constants do.
    n->Load(kind, placement, [this, kind, placement](bool loaded) {
        if (loaded) return;
        // The timer's name includes the placement, which gives each placement's retry a name of
        // its own.
        Invoke(std::string("Reload ") + placement, kReloadSeconds,
               [this, kind, placement] { LoadPlacement(kind, placement); });
    });
}

bool SecondaryAdvertise::Ready(AdKind kind, const char* placement) {
    AdProvider* n = Network("nothing is ready");
    return n && n->IsReady(kind, placement);
}

void SecondaryAdvertise::ShowPlacement(AdKind kind, const char* placement,
                                       void (SecondaryAdvertise::*done)(AdResult)) {
    // The network is used here without a null test: call this only after Ready has returned true,
    // which implies that there is one.
    network->Show(kind, placement, [this, kind, placement, done](AdResult result) {
        // The replacement is requested whatever the result, before the handler runs. Interstitials
        // pass a null handler, as they pay nothing.
        LoadPlacement(kind, placement);
        if (done) (this->*done)(result);
    });
}

void SecondaryAdvertise::RewardAd1() {
    ClickSound();
    if (Ready(AdKind::RewardedVideo, kSaleBonusPlacement)) {
        ShowPlacement(AdKind::RewardedVideo, kSaleBonusPlacement,
                      &SecondaryAdvertise::HandleShowResult);
    } else {
        GeneralMessagePopUp::Show("", kAdsNotLoad);
    }
}

void SecondaryAdvertise::HandleShowResult(AdResult result) {
    if (result != AdResult::Finished) return;
    if (SellManager* sell = engine::Needed(SellManager::instance)) sell->WatchAdReward();
    // The time is set, not added to: finishing another video with 200 seconds left gives 600, not
    // 800.
    totalAdSellTime = kSaleBonusSeconds;
}

void SecondaryAdvertise::RewardAd2() {
    ClickSound();
    if (Ready(AdKind::RewardedVideo, kFreeFuelPlacement)) {
        ShowPlacement(AdKind::RewardedVideo, kFreeFuelPlacement,
                      &SecondaryAdvertise::NewHandleShowResult);
        return;
    }
    // The offer is put away before the message is shown. When a video does start,
    // NewHandleShowResult does this instead, and only for a finished one.
    if (GeneralMessagePopUp* popup = engine::Needed(GeneralMessagePopUp::instance))
        popup->WatchAdPopUpBack();
    GeneralMessagePopUp::Show("", kAdsNotLoad);
}

void SecondaryAdvertise::NewHandleShowResult(AdResult result) {
    if (result != AdResult::Finished) return;
    if (GeneralMessagePopUp* popup = engine::Needed(GeneralMessagePopUp::instance))
        popup->WatchAdPopUpBack();
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->AddFuelAfterWatch();
}

void SecondaryAdvertise::SkipAd1() {
    ClickSound();
    // The turn passes to the other network before the attempt, whether or not an interstitial is
    // ready. An adsIndex other than 0 or 1 shows nothing.
    if (adsIndex == 1) {
        adsIndex = 0;
        if (PrimaryAdvertise::isPrimaryInterstitial) {
            PrimaryAdvertise::instance->ShowInterstitialAds();
            return;
        }
    } else if (adsIndex == 0) {
        adsIndex = 1;
        if (Ready(AdKind::Interstitial, kInterstitialPlacement)) {
            ShowPlacement(AdKind::Interstitial, kInterstitialPlacement, nullptr);
            return;
        }
    } else {
        return;
    }
    // Reached when the preferred network had nothing, with adsIndex already pointing at the other.
    // From 0 it became 1 above, and nextInterstitialAds tries the first network and sets it back
    // to 0, so the next SkipAd1 prefers this network again.
    nextInterstitialAds();
}

// A single attempt with the network adsIndex names; if that one has nothing either, no
// interstitial appears and there is no further fallback.
void SecondaryAdvertise::nextInterstitialAds() {
    if (adsIndex == 1) {
        adsIndex = 0;
        if (PrimaryAdvertise::isPrimaryInterstitial)
            PrimaryAdvertise::instance->ShowInterstitialAds();
    } else if (adsIndex == 0) {
        adsIndex = 1;
        if (Ready(AdKind::Interstitial, kInterstitialPlacement))
            ShowPlacement(AdKind::Interstitial, kInterstitialPlacement, nullptr);
    }
}

std::string SecondaryAdvertise::FormatTime(float timer) {
    const int s = static_cast<int>(timer);  // the fraction cut off towards zero
    char text[16];
    // 599.98 is cut to 599 and gives "09:59". A last step slightly below zero, such as -0.01, is
    // cut to 0 and gives "00:00" without a minus sign.
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    timeText = text;
    return timeText;
}

void SecondaryAdvertise::SetTimerText(const std::string& text) {
    if (engine::GameObject* g = scene().Find(adTimerTxt)) {
        if (auto* t = g->GetComponent<engine::ui::Text>()) t->text = text;
    }
}

void SecondaryAdvertise::FixedUpdate() {
    if (!SellManager::isWatchAds) return;
    totalAdSellTime -= scene().clock().fixedDeltaTime;
    SetTimerText("Time Left - " + FormatTime(totalAdSellTime));
    if (totalAdSellTime <= 0) {
        // Clearing the flag makes the next FixedUpdate return at once, so StopAds is called here
        // once for each bonus that runs out.
        SellManager::isWatchAds = false;
        if (SellManager* sell = engine::Needed(SellManager::instance)) sell->StopAds();
        SetTimerText("");
    }
}

void SecondaryAdvertise::ResetData() {
    // With no time left, a countdown whose flag is still set ends at its next FixedUpdate.
    totalAdSellTime = 0;
    // The sell panel's manager wakes when the panel is first shown: before the
    // player has visited the selling station there is no sale bonus to stop.
    if (SellManager::instance) SellManager::instance->StopAds();
    SetTimerText("");
}
