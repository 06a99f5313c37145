/*
 * Plays the part of an advertising network with the game's own panel. Load waits, draws the
 * outcome and notes a success in cached_; Show uses up that entry, fills the panel and stops the
 * game's time. From then on Update counts real seconds, and either it or the close button leads to
 * End, which restores the time and reports the result. One advertisement runs at a time, with its
 * state in the members that Show sets.
 */
#include "ads/HouseAdvertisement.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

HouseAdvertisement* HouseAdvertisement::instance = nullptr;

namespace {

const char* KindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace

void HouseAdvertisement::Awake() { engine::ClaimInstance(instance, this); }

void HouseAdvertisement::OnDestroy() { engine::ReleaseInstance(instance, this); }

// An object or text component that is not found is passed over, so a panel lacking a part still
// runs.
void HouseAdvertisement::SetText(engine::ObjectId text, const std::string& value) {
    if (engine::GameObject* g = scene().Find(text)) {
        if (auto* t = g->GetComponent<engine::ui::Text>()) t->text = value;
    }
}

void HouseAdvertisement::SetShown(engine::ObjectId object, bool shown) {
    if (engine::GameObject* g = scene().Find(object)) g->SetActive(shown);
}

void HouseAdvertisement::Load(AdKind kind, const std::string& placement,
                              std::function<void(bool loaded)> loaded) {
    // One request per kind and placement: a new one replaces a pending one.
    const std::string name = std::string("Load ") + KindName(kind) + " " + placement;
    Invoke(name, loadSeconds, [this, kind, placement, loaded = std::move(loaded)] {
        engine::Random& random = scene().random();
        const bool failed = random.Value() < loadFailureRate;
        // The fill is drawn only if the request did not fail, so the rates multiply: with
        // loadFailureRate 0.2 and fillRate 0.5, about 0.8 * 0.5 = 40% of the requests load.
        const bool filled = !failed && random.Value() < fillRate;
        if (failed) {
            engine::log::Info("house ads: the " + std::string(KindName(kind)) + " request for \"" +
                              placement + "\" failed");
        } else if (!filled) {
            engine::log::Info("house ads: no fill for the " + std::string(KindName(kind)) +
                              " at \"" + placement + "\"");
        } else {
            // A set holds one entry per kind and placement, so loading twice before a show still
            // gives one advertisement.
            cached_.insert({kind, placement});
        }
        if (loaded) loaded(filled);
    });
}

bool HouseAdvertisement::IsReady(AdKind kind, const std::string& placement) const {
    return cached_.contains({kind, placement});
}

void HouseAdvertisement::Show(AdKind kind, const std::string& placement,
                              std::function<void(AdResult)> result) {
    // The order matters: showing_ is tested first, so a call during a running advertisement fails
    // without using up the cached one.
    if (showing_ || !cached_.erase({kind, placement}) || ads.empty()) {
        if (result) result(AdResult::Failed);
        return;
    }
    showing_ = true;
    kind_ = kind;
    placement_ = placement;
    elapsed_ = 0;
    result_ = std::move(result);
    // Takes the advertisements in turn: with three of them the indices go 0, 1, 2, 0.
    const HouseAd& ad = ads[nextAd_++ % ads.size()];
    if (engine::GameObject* g = scene().Find(adPicture)) {
        if (auto* image = g->GetComponent<engine::ui::Image>()) image->sprite = ad.sprite;
    }
    SetText(adTitle, engine::localization().Get(ad.title));
    SetText(adMessage, engine::localization().Get(ad.text));
    // A rewarded video may be given up at once; an interstitial must be seen.
    SetShown(closeBtn, kind == AdKind::RewardedVideo);
    SetShown(adPanel, true);
    engine::Clock& clock = scene().clock();
    // The scale must be saved before it is set to 0, or End would leave the game standing still.
    resumeScale_ = clock.timeScale;
    clock.timeScale = 0;
    // Writes the countdown at once, so the text of the previous advertisement is not seen.
    Update();
}

void HouseAdvertisement::Update() {
    if (!showing_) return;
    // The scaled time does not advance at time scale 0, so the unscaled step is counted.
    elapsed_ += scene().clock().unscaledDeltaTime;
    const float limit =
        kind_ == AdKind::Interstitial ? interstitialCloseSeconds : rewardedVideoSeconds;
    // Rounded up, so the count reaches 0 only at the limit: with a limit of 3, 0.5 seconds elapsed
    // shows 3 and 2.1 shows 1.
    const int left = static_cast<int>(std::ceil(std::max(limit - elapsed_, 0.f)));
    if (kind_ == AdKind::Interstitial) {
        // An interstitial does not end by itself; it stays until the button is pressed.
        if (elapsed_ >= limit) {
            SetShown(closeBtn, true);
            SetText(adCountdown, "");
        } else {
            SetText(adCountdown,
                    engine::localization().Get("ad_close_in") + " " + std::to_string(left));
        }
    } else if (elapsed_ >= limit) {
        End(AdResult::Finished);
    } else {
        SetText(adCountdown,
                engine::localization().Get("ad_reward_in") + " " + std::to_string(left));
    }
}

void HouseAdvertisement::CloseAdClick() {
    if (!showing_) return;
    if (kind_ == AdKind::Interstitial) {
        // Checked here too, so a call before the limit does nothing even though the button is
        // still hidden.
        if (elapsed_ >= interstitialCloseSeconds) End(AdResult::Finished);
    } else {
        End(elapsed_ >= rewardedVideoSeconds ? AdResult::Finished : AdResult::Skipped);
    }
}

void HouseAdvertisement::End(AdResult result) {
    // Everything is put back before the handler runs. If the handler calls Show, that call must
    // find showing_ false and save the restored scale rather than 0. The handler is moved to a
    // local first, because Show assigns result_ and would otherwise replace the function while it
    // runs.
    showing_ = false;
    SetShown(adPanel, false);
    scene().clock().timeScale = resumeScale_;
    // The handler may show the next advertisement.
    std::function<void(AdResult)> handler = std::move(result_);
    result_ = nullptr;
    if (handler) handler(result);
}
