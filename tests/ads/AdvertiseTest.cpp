// The two advertising networks' rules: the random reward's draw and coins,
// the countdown's text and end, the interstitials' alternation, and the house
// network's videos (paid at their end, unpaid when given up, none without
// fill), on a small scene of their own.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/HouseAdvertisement.h"
#include "ads/PrimaryAdvertise.h"
#include "ads/SecondaryAdvertise.h"
#include "economy/SellManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"

namespace {

// An odd r leaves the choice to n; an even r gives reward 7 whatever n is.
TEST(PrimaryAdvertiseTest, TheDrawMapsEachNumberToItsReward) {
    struct Case {
        int r, n, reward;
    } const cases[] = {
        {0, 5, 7},  {10, 24, 7}, {4, 0, 7},  // even r: money, n unread
        {1, 0, 0},  {1, 9, 1},   {3, 8, 0},  {1, 10, 2}, {1, 11, 3}, {1, 16, 2}, {9, 17, 4},
        {1, 19, 4}, {1, 20, 5},  {1, 21, 6}, {1, 22, 5}, {1, 23, 5}, {1, 24, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrimaryAdvertise::RewardFor(c.r, c.n), c.reward) << "r " << c.r << " n " << c.n;
    }
    // Over every outcome: money 6 of 11, the items in 25ths of the other 5.
    std::vector<int> count(8, 0);
    // Both ranges include their upper end, which makes 11 * 25 = 275 equally weighted pairs.
    for (int r = 0; r <= 10; ++r)
        for (int n = 0; n <= 24; ++n)
            ++count[static_cast<std::size_t>(PrimaryAdvertise::RewardFor(r, n))];
    // The six even values of r give 6 * 25 = 150 for money. For each of the five odd ones the 25
    // values of n split 5, 5, 4, 3, 3, 3, 2 over rewards 0 to 6, hence 25, 25, 20 and so on.
    EXPECT_EQ(count, (std::vector<int>{25, 25, 20, 15, 15, 15, 10, 150}));
}

// The coins are 300 plus 300 for each rounded hundred. 50 m is 0.5, which rounds to 0 and pays
// 300; 150 m and 250 m both round to 2 and pay 900; 350 m rounds to 4 and pays 1500.
TEST(PrimaryAdvertiseTest, TheCoinsRoundTheHundredsOfMetresHalfToEven) {
    const std::pair<int, int> cases[] = {{0, 300},   {49, 300},  {50, 300},  {51, 600},
                                         {150, 900}, {250, 900}, {350, 1500}};
    for (const auto& [depth, coins] : cases) {
        EXPECT_EQ(PrimaryAdvertise::MoneyFor(depth), coins) << depth << " m";
    }
}

// A network whose placements are ready as the test says; it records shows.
class FakeNetwork : public AdProvider {
  public:
    // Holds strings made by Key. Showing does not remove an entry, so a placement stays ready
    // until the test clears it.
    std::set<std::string> ready;
    std::vector<std::string> shown;
    void Load(AdKind, const std::string&, std::function<void(bool)>) override {}
    bool IsReady(AdKind kind, const std::string& p) const override {
        return ready.contains(Key(kind, p));
    }
    // Answers Finished inside the call, so a test can check the effect straight after asking for
    // the show.
    void Show(AdKind kind, const std::string& p, std::function<void(AdResult)> result) override {
        shown.push_back(Key(kind, p));
        if (result) result(AdResult::Finished);
    }
    // Used for both the ready set and the shown list, so the two can be compared directly.
    static std::string Key(AdKind kind, const std::string& p) {
        return (kind == AdKind::Interstitial ? "interstitial " : "video ") + p;
    }
};

class AdvertiseTest : public ::testing::Test {
  protected:
    AdvertiseTest() {
        GameStatics::Reset();
        primary = &scene->CreateObject("primary").AddComponent<PrimaryAdvertise>();
        secondary = &scene->CreateObject("secondary").AddComponent<SecondaryAdvertise>();
        // Both sides share one fake, so its list records the order of shows across the two
        // networks.
        primary->network = secondary->network = &network;
    }
    ~AdvertiseTest() override {
        // The components point at the fake network, which is declared after the scene and would be
        // destroyed before it. Dropping the scene here keeps the network alive until they are
        // gone.
        scene.reset();
        GameStatics::Reset();
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    FakeNetwork network;
    PrimaryAdvertise* primary;
    SecondaryAdvertise* secondary;
};

TEST_F(AdvertiseTest, InterstitialsTakeTurnsAndAMissingOneHandsTheTurnBack) {
    const std::string second = FakeNetwork::Key(AdKind::Interstitial, "video");
    const std::string first =
        FakeNetwork::Key(AdKind::Interstitial, PrimaryAdvertise::kDefaultPlacement);

    // Neither ready: nothing, and the turn is where it was.
    secondary->SkipAd1();
    EXPECT_TRUE(network.shown.empty());
    EXPECT_EQ(secondary->adsIndex, 0);

    // Both ready: the second network's first, then the first's.
    network.ready.insert(second);
    // The first network's readiness is read from this flag; its placement is never added to the
    // fake's ready set.
    PrimaryAdvertise::isPrimaryInterstitial = true;
    secondary->SkipAd1();
    secondary->SkipAd1();
    EXPECT_EQ(network.shown, (std::vector<std::string>{second, first}));
    EXPECT_FALSE(PrimaryAdvertise::isPrimaryInterstitial) << "a shown interstitial is used up";
    // The turn went from 0 to 1 with the first show and back to 0 with the second.
    EXPECT_EQ(secondary->adsIndex, 0);

    // The first network's turn with none cached: the second's at once, and
    // the next request prefers the first again.
    network.shown.clear();
    secondary->adsIndex = 1;
    secondary->SkipAd1();
    EXPECT_EQ(network.shown, (std::vector<std::string>{second}));
    EXPECT_EQ(secondary->adsIndex, 1);
}

TEST_F(AdvertiseTest, TheCountdownReadsWholeMinutesAndSecondsAndEndsTheBonusAtZero) {
    const std::pair<float, const char*> texts[] = {
        {600.f, "10:00"}, {599.5f, "09:59"}, {61.9f, "01:01"}, {0.4f, "00:00"}, {-0.5f, "00:00"}};
    // Fractions are cut off, not rounded: 599.5 seconds reads as 599, or 09:59. A negative time
    // reads as zero.
    for (const auto& [seconds, text] : texts) EXPECT_EQ(secondary->FormatTime(seconds), text);

    SellManager::isWatchAds = true;
    SellManager::extraPrice = 2;
    const float step = scene->clock().fixedDeltaTime;
    // Half a step extra keeps the end away from a rounding edge: two updates leave 0.5 of a step,
    // and the third passes zero.
    secondary->totalAdSellTime = 2.5f * step;
    secondary->FixedUpdate();
    secondary->FixedUpdate();
    EXPECT_TRUE(SellManager::isWatchAds) << "half a step is left";
    secondary->FixedUpdate();
    EXPECT_FALSE(SellManager::isWatchAds);
    const float after = secondary->totalAdSellTime;
    secondary->FixedUpdate();
    EXPECT_EQ(secondary->totalAdSellTime, after) << "the countdown stops with the bonus";
}

// The house network on the same scene, with its real timing.
class HouseAdvertisementTest : public AdvertiseTest {
  protected:
    HouseAdvertisementTest() {
        house = &scene->CreateObject("house").AddComponent<HouseAdvertisement>();
        house->ads = {{"item/pulse", "house_ad_title_pulse", "house_ad_text_pulse"}};
        // Cache depends on this: it steps 1.1 seconds, just past the load time.
        house->loadSeconds = 1;
    }
    void Run(double seconds) {
        // The added half rounds to the nearest whole frame, so 1.1 seconds gives 33 frames even if
        // the product falls slightly below 33.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) scene->Step(1.0 / 30);
    }
    // Caches the video of `placement`; whether it came.
    bool Cache(const std::string& placement) {
        bool answer = false;
        // The callback writes to a local variable, so the answer has to arrive during the frames
        // stepped below.
        house->Load(AdKind::RewardedVideo, placement, [&](bool loaded) { answer = loaded; });
        Run(1.1);
        return answer && house->IsReady(AdKind::RewardedVideo, placement);
    }
    HouseAdvertisement* house;
};

TEST_F(HouseAdvertisementTest, AVideoPaysAtItsEndAndNothingWhenGivenUp) {
    std::vector<AdResult> results;
    const auto record = [&](AdResult r) { results.push_back(r); };
    ASSERT_TRUE(Cache("p"));
    house->Show(AdKind::RewardedVideo, "p", record);
    EXPECT_EQ(scene->clock().timeScale, 0.f) << "the game stands still";
    EXPECT_FALSE(house->IsReady(AdKind::RewardedVideo, "p")) << "used up";
    // The video runs on although the time scale is 0, so its timing does not depend on scaled
    // time. It has not ended after 4.9 seconds and has after 5.1.
    Run(4.9);
    EXPECT_TRUE(results.empty());
    Run(0.2);
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Finished}));
    EXPECT_FALSE(house->showing());
    EXPECT_EQ(scene->clock().timeScale, 1.f);

    // The first show used up the cached video, so another must be loaded.
    ASSERT_TRUE(Cache("p"));
    house->Show(AdKind::RewardedVideo, "p", record);
    Run(2);
    house->CloseAdClick();
    EXPECT_EQ(results.back(), AdResult::Skipped);
    EXPECT_EQ(scene->clock().timeScale, 1.f);
    // Nothing cached: failed at once.
    house->Show(AdKind::RewardedVideo, "p", record);
    // Fails within the call: no frame is stepped, and the previous entry was Skipped.
    EXPECT_EQ(results.back(), AdResult::Failed);
}

TEST_F(HouseAdvertisementTest, AnInterstitialClosesOnlyAfterItsThreeSeconds) {
    bool closed = false;
    house->Load(AdKind::Interstitial, "video", nullptr);
    Run(1.1);
    house->Show(AdKind::Interstitial, "video", [&](AdResult) { closed = true; });
    Run(2.9);
    // A close click before three seconds is ignored, whereas a rewarded video can be given up
    // early at the price of its reward.
    house->CloseAdClick();
    EXPECT_FALSE(closed);
    Run(0.2);
    house->CloseAdClick();
    EXPECT_TRUE(closed);
}

TEST_F(HouseAdvertisementTest, NoFillOrAFailedRequestCachesNothing) {
    // Rates of 0 and 1 make the outcome certain, so the test does not hang on a random draw.
    house->fillRate = 0;
    EXPECT_FALSE(Cache("p"));
    house->fillRate = 1;
    house->loadFailureRate = 1;
    EXPECT_FALSE(Cache("p"));
    house->loadFailureRate = 0;
    // With both rates restored the same placement loads, so the earlier failures leave nothing
    // behind that blocks it.
    EXPECT_TRUE(Cache("p"));
}

}  // namespace
