#pragma once
// The second advertising network: the sale bonus's rewarded video (prices
// doubled at the metallurgy site for ten minutes), the free fuel's rewarded
// video (half a tank) and the interstitial that takes turns with the first
// network's. A single instance reached through `instance`, on an object of its
// own that stays active, so the bonus counts down with the site's panel
// closed.

#include <string>

#include "ads/AdProvider.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

class SecondaryAdvertise : public engine::Component {
  public:
    static SecondaryAdvertise* instance;

    static constexpr const char* kSaleBonusPlacement = "rewardedVideo";
    static constexpr const char* kFreeFuelPlacement = "newRewardVideo";
    static constexpr const char* kInterstitialPlacement = "video";
    /// Seconds of the sale bonus.
    static constexpr float kSaleBonusSeconds = 600;
    /// Seconds before a failed request is made again.
    static constexpr float kReloadSeconds = 5;
    /// The message when a rewarded video is not ready.
    static constexpr const char* kAdsNotLoad = "ads_not_load";

    std::string androidGameId;
    std::string appleGameId;
    std::string gameID;
    bool enableTestMode = true;
    /// The network the next interstitial prefers: 0 this one, 1 the first.
    int adsIndex = 0;
    float totalAdSellTime = kSaleBonusSeconds;
    std::string timeText;
    engine::ObjectId adTimerTxt;  // the countdown at the metallurgy site
    /// The network (not owned); a scene without one logs an error at every use.
    AdProvider* network = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The bonus's countdown, while it runs.
    void FixedUpdate() override;

    /// The metallurgy site's watch button: the sale bonus.
    void RewardAd1();
    void HandleShowResult(AdResult result);
    /// The free-fuel offer's watch button.
    void RewardAd2();
    void NewHandleShowResult(AdResult result);
    /// An interstitial, from one network or the other in turn.
    void SkipAd1();
    void nextInterstitialAds();
    /// "mm:ss" of the whole seconds of `timer`; kept in `timeText`.
    std::string FormatTime(float timer);
    /// Leaving for the menu: the sale bonus ends.
    void ResetData();

  private:
    AdProvider* Network(const char* what);
    void LoadPlacement(AdKind kind, const char* placement);
    bool Ready(AdKind kind, const char* placement);
    void ShowPlacement(AdKind kind, const char* placement,
                       void (SecondaryAdvertise::*done)(AdResult));
    void SetTimerText(const std::string& text);
};
