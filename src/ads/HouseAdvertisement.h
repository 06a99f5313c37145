#pragma once
// The desktop game's own advertising network: a full-screen panel over
// everything that shows one of the game's stations or items with a line about
// it. A single instance reached through `instance`, living on the panel's
// canvas object (always active; the panel itself is shown only while an
// advertisement runs).
//
// An interstitial can be closed after `interstitialCloseSeconds`; a rewarded
// video runs `rewardedVideoSeconds`, pays (Finished) and closes itself, and
// closed before that it pays nothing (Skipped). The seconds are real time:
// the game stands still (time scale 0) while an advertisement covers it, and
// goes on at the scale it had when the advertisement closes. Requests take
// `loadSeconds` and draw their fill and failures from the scene's random
// generator.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdProvider.h"
#include "ads/AdsConfig.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

class HouseAdvertisement : public engine::Component, public AdProvider {
  public:
    static HouseAdvertisement* instance;

    float fillRate = 1;
    float loadFailureRate = 0;
    float loadSeconds = 1;
    float interstitialCloseSeconds = 3;
    float rewardedVideoSeconds = 5;
    std::vector<HouseAd> ads;

    engine::ObjectId adPanel;      // the full-screen panel
    engine::ObjectId adPicture;    // image: the advertised station or item
    engine::ObjectId adTitle;      // text
    engine::ObjectId adMessage;    // text
    engine::ObjectId adCountdown;  // text: seconds until it can be closed or pays
    engine::ObjectId closeBtn;     // "CloseAdClick"

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Load(AdKind kind, const std::string& placement,
              std::function<void(bool loaded)> loaded) override;
    bool IsReady(AdKind kind, const std::string& placement) const override;
    void Show(AdKind kind, const std::string& placement,
              std::function<void(AdResult)> result) override;

    /// The close button: an interstitial ends, a rewarded video ends unpaid.
    void CloseAdClick();

    /// Whether an advertisement covers the game, and which.
    bool showing() const { return showing_; }
    AdKind showingKind() const { return kind_; }
    const std::string& showingPlacement() const { return placement_; }

  private:
    void End(AdResult result);
    void SetText(engine::ObjectId text, const std::string& value);
    void SetShown(engine::ObjectId object, bool shown);

    std::set<std::pair<AdKind, std::string>> cached_;
    bool showing_ = false;
    AdKind kind_ = AdKind::Interstitial;
    std::string placement_;
    float elapsed_ = 0;
    float resumeScale_ = 1;
    std::size_t nextAd_ = 0;
    std::function<void(AdResult)> result_;
};
