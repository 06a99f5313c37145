#pragma once
// The first advertising network: its interstitials and the rewarded video of
// the random reward (an item of the resource shop or coins). A single
// instance reached through `instance`, on an object of its own. The network
// is `network` (the house panel on the desktop); its reports arrive as the
// callbacks of each request and are heard only while the component is
// enabled.

#include <array>
#include <string>

#include "ads/AdProvider.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

class PrimaryAdvertise : public engine::Component {
  public:
    static PrimaryAdvertise* instance;

    /// The network's only placement.
    static constexpr const char* kDefaultPlacement = "Default";
    /// Reward numbers 0 to 6 are the shop's items in item order; 7 is coins.
    static constexpr int kMoneyReward = 7;

    static bool isPrimaryInterstitial;
    static bool showInterstitial;
    bool showRewardedVideo = true;
    bool autocache = true;
    engine::ObjectId adsBtnObj;  // "ShowRewardedVideo", shown while a video is cached
    std::array<std::string, 8> itemImages;
    engine::ObjectId itemImg;  // image on the button: the next reward
    int rewardNumber = 0;
    /// The network (not owned); a scene without one logs an error at every use.
    AdProvider* network = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartPrimary();
    /// Every new game and load: a rewarded video is requested.
    void LoadPrimaryAds();
    void LoadInterstitialAds();
    void ShowInterstitialAds();
    void LoadRewardedVideo();
    /// The watch-video button: the game stands still while the video runs.
    void ShowRewardedVideo();
    void GetRandomReward();
    void AdsReward();
    void ResumeTime();

    /// The reward of the draw: r of 0..10, then n of 0..24 (read when r is odd).
    static int RewardFor(int r, int n);
    /// Coins of the money reward at `depth` metres: 300 for every hundred
    /// metres (a half going to the even hundred) and 300 more.
    static int MoneyFor(int depth);

  private:
    AdProvider* Network(const char* what);
    void SetShown(engine::ObjectId object, bool shown);
    void InterstitialLoaded(bool loaded);
    void RewardedVideoLoaded(bool loaded);
    void RewardedVideoClosed(AdResult result);
    bool listening_ = false;
};
