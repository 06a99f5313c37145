// The advertising of the shipped game, played through its buttons: the free
// fuel's video watched to the end or given up, the sale bonus doubling one
// sale and ending with it, and the interstitial after every fifth paying sale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/ScreenshotHost.h"
#include "ads/HouseAdvertisement.h"
#include "ads/PrimaryAdvertise.h"
#include "ads/RateManage.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using testsupport::PanelOpen;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

class AdsSceneTest : public ShippedGameTest {
  protected:
    // Along the surface to the metallurgy site, 8 columns right of the
    // start, and into its panel.
    void DriveToTheSellStation() { DriveToStation(8, "SellVisitClick", "sell"); }
    // Along the surface `offset` columns from the start, and into the
    // station's panel through its visit button.
    void DriveToStation(int offset, const char* visit, const char* panel) {
        PlayerMovement& vehicle = *PlayerMovement::instance;
        const int column = vehicle.mineGrid->GridCollumns() / 2 + offset;
        const float x = vehicle.mineGrid->TilePosition(0, column).x;
        ASSERT_TRUE(game.DriveUntil(
            offset > 0 ? Action::Right : Action::Left,
            [&] { return vehicle.isMove == 1 && std::abs(vehicle.targetPosition.x - x) < 0.01f; },
            30));
        ASSERT_TRUE(game.RunUntil([&] { return vehicle.isMove == 0; }, 5));
        game.RunSeconds(1);
        ASSERT_TRUE(game.CloseMessages());
        ASSERT_TRUE(game.Click(visit));
        game.RunSeconds(0.5);
        ASSERT_EQ(game.Dump()["panel"], panel);
    }
    // The screen as the window draws it, into the screenshot folder.
    void Screenshot(const char* name) {
        std::string error;
        auto host =
            OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
        if (!host) GTEST_SKIP() << error;
        EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / name, error)) << error;
        host->SetUiDrawHook(nullptr);
    }
    // Seconds of game time, one frame after another.
    void WatchFor(double seconds) { game.RunSeconds(seconds); }
};

TEST_F(AdsSceneTest, TheFreeFuelVideoPaysHalfATankOnlyWhenWatchedToTheEnd) {
    game.prefs().SetInt("LowFuelmessage", 1);  // the hint was seen: the offer comes instead
    ASSERT_TRUE(game.LoadGame(SaveMaker().Fuel(24)));
    game.prefs().SetInt("LowFuelmessage", 1);
    ASSERT_TRUE(game.CloseMessages());
    game.Hold(Action::Down);
    ASSERT_TRUE(game.RunUntil([&] { return PanelOpen(game.Dump(), "freeFuel"); }, 10));
    game.Release(Action::Down);
    game.RunSeconds(1);
    const float capacity = game.Dump()["fuelCapacity"];
    const float low = game.Dump()["fuel"];

    // Given up after 2 of its 5 seconds: nothing, and the offer stays.
    ASSERT_TRUE(game.Click("RewardAd2"));
    EXPECT_EQ(game.Dump()["ad"]["placement"], "newRewardVideo");
    EXPECT_EQ(game.Dump()["timeScale"], 0.f);
    WatchFor(2);
    ASSERT_TRUE(game.Click("CloseAdClick"));
    EXPECT_EQ(game.Dump()["fuel"], low);
    EXPECT_TRUE(PanelOpen(game.Dump(), "freeFuel"));
    EXPECT_EQ(game.Dump()["timeScale"], 1.f);

    // The next one (cached a second later) watched to its end.
    game.RunSeconds(1.5);
    ASSERT_TRUE(game.Click("RewardAd2"));
    WatchFor(5.2);
    const nlohmann::json after = game.Dump();
    EXPECT_TRUE(after["ad"].is_null());
    EXPECT_EQ(after["timeScale"], 1.f);
    EXPECT_FLOAT_EQ(after["fuel"].get<float>(), std::min(capacity, low + capacity / 2));
    EXPECT_FALSE(PanelOpen(after, "freeFuel"));
}

TEST_F(AdsSceneTest, TheSaleBonusDoublesOneSaleAndEndsWithIt) {
    std::vector<int> hold(16, 0);
    hold[0] = 4;
    ASSERT_TRUE(game.LoadGame(SaveMaker().Money(100).Patch({{"MineStoreValue", hold}})));
    ASSERT_TRUE(game.CloseMessages());
    DriveToTheSellStation();
    const int price = game.assets().mine.mineObj[0].itemSellPrice;

    ASSERT_TRUE(game.Click("RewardAd1"));
    EXPECT_EQ(game.Dump()["ad"]["placement"], "rewardedVideo");
    WatchFor(2);
    Screenshot("ads-house-video.png");
    WatchFor(3.2);
    EXPECT_FALSE(game.Shows("RewardAd1")) << "the offer goes while the bonus runs";
    game.RunSeconds(1);
    ASSERT_TRUE(game.Dump()["saleBonus"].is_number());
    EXPECT_LT(game.Dump()["saleBonus"].get<float>(), 600.f);
    Screenshot("ads-sale-bonus-countdown.png");
    {
        // The countdown has a place of its own: over no row, the total or the button.
        game.ui().Layout();
        engine::GameObject& timer = *game.scene().FindByName("adTimerTxt");
        ASSERT_FALSE(timer.GetComponent<engine::ui::Text>()->text.empty());
        const engine::Rect at = engine::ui::RectOf(timer)->ScreenRect();
        int others = 0;
        for (engine::Transform* child : timer.transform().parent()->children()) {
            engine::GameObject& other = child->gameObject();
            if (&other == &timer || !other.activeInHierarchy() ||
                !other.GetComponent<engine::ui::Graphic>())
                continue;
            ++others;
            const engine::Rect r = engine::ui::RectOf(other)->ScreenRect();
            EXPECT_FALSE(at.x < r.xMax() && r.x < at.xMax() && at.y < r.yMax() && r.y < at.yMax())
                << "the countdown over " << other.name();
        }
        EXPECT_GT(others, 16 * 5) << "the rows of the sixteen minerals";
    }

    const int before = game.Dump()["money"];
    ASSERT_TRUE(game.Click("SellClick"));
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["money"].get<int>() - before, 4 * 2 * price);
    EXPECT_TRUE(game.Dump()["saleBonus"].is_null());
    EXPECT_TRUE(game.Shows("RewardAd1"));
}

TEST_F(AdsSceneTest, EveryFifthPayingSaleIsFollowedByAnInterstitial) {
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.CloseMessages());
    DriveToTheSellStation();
    // A sale pays when it brings more than 5 coins.
    const int lumps = 6 / game.assets().mine.mineObj[0].itemSellPrice + 1;
    for (int sale = 1; sale <= 10; ++sale) {
        SCOPED_TRACE("sale " + std::to_string(sale));
        if (sale == 3) {  // an empty hold sold pays nothing and does not count
            ASSERT_TRUE(game.Click("SellClick"));
            game.RunSeconds(2);
            EXPECT_TRUE(game.Dump()["ad"].is_null());
        }
        // Ore as the drill brings it in, and a fresh visit to count it.
        for (int lump = 0; lump < lumps; ++lump) PlayerData::instance->CargoStore(Minerals::Coal);
        ASSERT_TRUE(game.Click("CloseStationPanel"));
        ASSERT_TRUE(game.Click("SellVisitClick"));
        const int before = game.Dump()["money"];
        ASSERT_TRUE(game.Click("SellClick"));
        game.RunSeconds(0.1);
        const nlohmann::json ad = game.Dump()["ad"];
        ASSERT_GT(game.Dump()["money"].get<int>(), before + 5) << "a paying sale";
        if (sale % 5 == 0) {
            ASSERT_FALSE(ad.is_null());
            EXPECT_EQ(ad["kind"], "interstitial");
            game.RunSeconds(3.2);  // it can be closed after 3 s
            ASSERT_TRUE(game.Click("CloseAdClick"));
        } else {
            EXPECT_TRUE(ad.is_null());
        }
        game.RunSeconds(2);  // the saving overlay goes
    }
}

TEST_F(AdsSceneTest, TheResourceShopsRandomRewardPaysWhatItsButtonShows) {
    ASSERT_TRUE(game.LoadGame(SaveMaker().Money(100)));
    ASSERT_TRUE(game.CloseMessages());
    DriveToStation(12, "BazarVisitClick", "bazar");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ShowRewardedVideo"); }, 5))
        << "offered once a video is cached";
    const nlohmann::json before = game.Dump();
    const PrimaryAdvertise& primary = *PrimaryAdvertise::instance;
    const int reward = primary.rewardNumber;
    const engine::GameObject* picture = game.scene().Find(primary.itemImg);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite,
              primary.itemImages[static_cast<std::size_t>(reward)]);
    ASSERT_TRUE(game.Click("ShowRewardedVideo"));
    EXPECT_EQ(game.Dump()["ad"]["kind"], "rewarded");
    WatchFor(5.2);
    const nlohmann::json after = game.Dump();
    if (reward == PrimaryAdvertise::kMoneyReward) {
        EXPECT_EQ(after["money"].get<int>() - before["money"].get<int>(), 300) << "at the surface";
        EXPECT_EQ(after["items"], before["items"]);
    } else {
        EXPECT_EQ(after["money"], before["money"]);
        EXPECT_GT(after["items"][reward].get<int>(), before["items"][reward].get<int>())
            << "item " << reward;
    }
}

TEST_F(AdsSceneTest, WithNoFillTheOffersSayTheVideoDidNotLoad) {
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.CloseMessages());
    DriveToTheSellStation();
    // The one cached at the start is used; the network has none after it.
    HouseAdvertisement::instance->fillRate = 0;
    ASSERT_TRUE(game.Click("RewardAd1"));
    WatchFor(1);
    ASSERT_TRUE(game.Click("CloseAdClick"));
    game.RunSeconds(2);
    ASSERT_TRUE(game.Click("RewardAd1"));
    game.RunSeconds(0.5);
    EXPECT_TRUE(game.Dump()["ad"].is_null());
    EXPECT_EQ(game.Dump()["message"], engine::localization().Get("ads_not_load"));
    EXPECT_TRUE(game.Dump()["saleBonus"].is_null());
}

}  // namespace

namespace {

// The fifth launch offers the rating; the store page earns 200 coins at the
// next load, once.
TEST_F(AdsSceneTest, TheFifthLaunchAsksForARatingThatPaysTwoHundredCoinsOnce) {
    engine::OpenAddress opener;
    engine::ScopedCurrent<engine::OpenAddress> installed(opener);
    SaveMaker().Money(100).Write(game.dataDir(), game.prefs());
    game.prefs().SetInt("ttlGameLaunch", 4);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["ratePopUp"] == true; }, 5));
    ASSERT_TRUE(game.Click("RateApplicationOpen"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{game.assets().ads.storePage});
    EXPECT_EQ(game.Dump()["ratePopUp"], false);
    ASSERT_TRUE(game.Click("LoadGameClick"));
    game.RunSeconds(8);
    EXPECT_EQ(game.Dump()["money"], 300);
}

// Once rated, the pop-up still comes at every fifth launch but promises no
// coins it would not pay.
TEST_F(AdsSceneTest, OnceRatedThePopUpPromisesNoCoins) {
    engine::Localization& texts = engine::localization();
    const auto line = [&] {
        const engine::GameObject* g = game.scene().Find(RateManage::_instance->message);
        return g->GetComponent<engine::ui::Text>()->text;
    };
    game.prefs().SetInt("ttlGameLaunch", 4);
    game.prefs().SetInt("isRateApp", 1);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["ratePopUp"] == true; }, 5));
    EXPECT_EQ(line(), texts.Get("rate_message_rated"));
    EXPECT_EQ(line().find("200"), std::string::npos);
    ASSERT_TRUE(game.Click("CloseRatePopUp"));

    // Not yet rated: the reward is on offer.
    game.prefs().SetInt("isRateApp", 0);
    RateManage::_instance->OpenRatePopUp();
    game.RunFrames(1);
    EXPECT_EQ(line(), texts.Get("rate_message"));
}

}  // namespace

namespace {

std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The start logs the opening, the entry and the signed-in player; every
// time the player leaves the game one exit follows, and coming back logs
// nothing. Switched off, nothing more is written.
TEST_F(AdsSceneTest, TheAnalyticsLogTheOpeningAndEachTimeThePlayerLeaves) {
    ASSERT_TRUE(game.Start());
    game.RunSeconds(2.5);
    const std::string now = "2026-12-25 10:00:00";
    std::vector<nlohmann::json> expected{
        {{"event", "Player Name"}, {"Name", "Local player"}},
        {{"event", "app_open"}},
        {{"event", "Total Time"}, {"Enter", now}},
    };
    EXPECT_EQ(AnalyticsLines(game.dataDir()), expected);
    for (int i = 0; i < 2; ++i) {
        game.scene().SetApplicationFocus(false);
        game.scene().SetApplicationFocus(true);
        expected.push_back({{"event", "Total Time"}, {"Exit", now}});
    }
    EXPECT_EQ(AnalyticsLines(game.dataDir()), expected);

    // The menu's settings switch.
    ASSERT_TRUE(game.Click("AnalyticsToggleClick"));
    EXPECT_EQ(game.prefs().GetInt("AnalyticsOff"), 1);
    game.scene().SetApplicationFocus(false);
    EXPECT_EQ(AnalyticsLines(game.dataDir()).size(), expected.size());
}

}  // namespace
