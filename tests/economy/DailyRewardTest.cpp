/*
 * Drives the daily reward calendar with a wall clock moved by hand and a scene stepped in small
 * slices. A test usually stores the last reward in the preferences, advances the clock, calls
 * DailyRewardSet and reads the result from the component, the panel and the preferences. The two
 * times are separate: the wall clock decides which day is due, while scene time moves the panel,
 * the stamps and the saving overlay. The amounts in the config file are checked apart from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "account/PlayerLoginData.h"
#include "economy/DailyRewardConfig.h"
#include "economy/DailyRewardmanage.h"
#include "economy/MoneyManage.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/WallClock.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/GuiManage.h"
#include "scene/GameStatics.h"

namespace {

// Both the stored date of the last reward and the clock's starting time, so without an Advance no
// time has passed.
constexpr engine::LocalDateTime kLastReward{2026, 3, 10, 10, 0, 0};
// In seconds, the unit in which the clock is advanced.
constexpr std::int64_t kHour = 3600;

// The calendar with its fifteen stamps and labels on a panel, the money
// counter, a preference store and a wall clock the test sets.
class DailyRewardTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the preferences and the clock are already
    // installed when the components are created.
    DailyRewardTest() {
        GameStatics::Reset();
        gui_ = &scene_.CreateObject("GuiManage").AddComponent<GuiManage>();
        saving_ = &scene_.CreateObject("savingLoadObj");
        saving_->SetActive(false);
        gui_->savingLoadObj = saving_->id();
        auto& canvas = engine::ui::CreateCanvas(scene_, "canvas", {1280, 720});
        panel_ = &engine::ui::CreateGroup(canvas.transform(), "dailyRewardObj", {900, 600});
        engine::ui::RectOf(*panel_)->anchoredPosition = {0, DailyRewardmanage::kHiddenY};
        panel_->SetActive(false);
        engine::GameObject& holder = scene_.CreateObject("DailyRewardmanage");
        // Kept inactive until the lists below are filled. The labels take their text from the
        // amounts before DailyRewardSet is called, so activating it earlier would find the lists
        // empty.
        holder.SetActive(false);
        daily_ = &holder.AddComponent<DailyRewardmanage>();
        // Fills three parallel lists, where index i stands for day i + 1. The amounts are 100 for
        // day 1, 400 for day 4 and 1500 for day 15.
        for (int i = 0; i < DailyRewardmanage::kDays; ++i) {
            engine::GameObject& stamp = scene_.CreateObject("stamp", &panel_->transform());
            stamp.SetActive(false);
            daily_->DaysObj.push_back(stamp.id());
            auto& label =
                scene_.CreateObject("label", &panel_->transform()).AddComponent<engine::ui::Text>();
            daily_->rewadrAmountTxt.push_back(label.gameObject().id());
            daily_->dailyCoinsValue.push_back(100 * (i + 1));
        }
        daily_->dailyRewardObj = panel_->id();
        holder.SetActive(true);
    }
    // Static state outlives the fixture, so it is reset after a test as well as before it.
    ~DailyRewardTest() override { GameStatics::Reset(); }

    /// The calendar as a player left it: `day` rewarded at kLastReward.
    void Rewarded(int day, const std::string& playDate = kLastReward.ToText()) {
        // Marks the calendar as already started; with 0 the next DailyRewardSet would grant day 1
        // whatever the date. The keys must match the component's letter for letter, odd capitals
        // included.
        prefs_.SetInt("firstTIme", 1);
        prefs_.SetInt("RewardDay", day);
        prefs_.SetString("PlayDate", playDate);
    }
    // Days count from 1 and the list from 0, so Stamp(4) is DaysObj[3]. The day must lie between 1
    // and kDays.
    engine::GameObject& Stamp(int day) {
        return *scene_.Find(daily_->DaysObj[static_cast<std::size_t>(day - 1)]);
    }
    float PanelY() { return engine::ui::RectOf(*panel_)->anchoredPosition.y; }
    // Steps the scene by at most 0.01 s and shortens the last step to end on time. The small
    // tolerance prevents an extra sliver of a step when rounding leaves the time just short of the
    // end. The wall clock does not move.
    void RunFor(double seconds) {
        const double end = scene_.clock().time + seconds;
        while (scene_.clock().time + 1e-9 < end)
            scene_.Step(std::min(0.01, end - scene_.clock().time));
    }

    // The order of these members matters: each installer needs the object declared before it, and
    // destruction runs in reverse, so the scene goes while the preferences and the clock are still
    // installed.
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> prefsInstalled_{prefs_};
    engine::FixedWallClock clock_{kLastReward};
    engine::ScopedCurrent<engine::WallClock> clockInstalled_{clock_};
    engine::Scene scene_;
    // These point into objects held by scene_ and are not owned here.
    GuiManage* gui_ = nullptr;
    engine::GameObject* saving_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    DailyRewardmanage* daily_ = nullptr;
};

// Only whole periods of 24 hours count: 47 hours are one period and give the next day, 48 are two
// and start again at day 1. Less than one period, or a negative time, gives nothing.
TEST_F(DailyRewardTest, TheDaysSinceTheLastRewardDecideTheNextDay) {
    const struct Case {
        const char* what;
        int lastDay;
        std::int64_t hoursLater;
        int expectedDay;  // 0: no reward
    } cases[] = {
        {"23 hours: nothing yet", 3, 23, 0},
        {"exactly a day: the next day", 3, 24, 4},
        {"25 hours: the next day", 3, 25, 4},
        {"47 hours: still the next day", 3, 47, 4},
        {"48 hours: a day was missed, day 1", 3, 48, 1},
        {"49 hours: day 1", 3, 49, 1},
        {"after day 15 comes day 1", 15, 25, 1},
        {"the clock set back 5 hours: nothing", 3, -5, 0},
        {"the clock set back 30 hours: nothing", 3, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rewarded(c.lastDay);
        // All cases share one component, so the flag and the panel are cleared, or a reward
        // granted in one case would show up in the next.
        daily_->isGetreward = 0;
        panel_->SetActive(false);
        // Set back first because Advance adds to the current time; otherwise the hours of earlier
        // cases would pile up.
        clock_.Set(kLastReward);
        clock_.Advance(c.hoursLater * kHour);
        daily_->DailyRewardSet();
        if (c.expectedDay == 0) {
            EXPECT_EQ(daily_->isGetreward, 0);
            EXPECT_FALSE(panel_->activeSelf());
            // A visit without a reward must leave the stored day and date alone. If the date
            // moved, a player looking in every few hours would never reach 24.
            EXPECT_EQ(prefs_.GetInt("RewardDay"), c.lastDay);
            EXPECT_EQ(prefs_.GetString("PlayDate"), kLastReward.ToText()) << "the window stays";
        } else {
            EXPECT_EQ(daily_->rewardDay, c.expectedDay);
            EXPECT_EQ(daily_->isGetreward, 1);
            EXPECT_TRUE(panel_->activeSelf());
            EXPECT_EQ(prefs_.GetInt("RewardDay"), c.expectedDay);
            // The next period runs from the moment of the grant, not from midnight or from the
            // previous reward.
            EXPECT_EQ(prefs_.GetString("PlayDate"), clock_.Now().ToText());
        }
        EXPECT_FALSE(saving_->activeSelf()) << "not logged in: nothing saved";
    }
}

TEST_F(DailyRewardTest, AFirstRunOrANewGameGrantsDayOneAtOnce) {
    for (const char* what : {"the very first start", "a new game after day 6 an hour ago"}) {
        SCOPED_TRACE(what);
        // Compared as std::string so that the text decides, not the address of the literal.
        if (std::string(what) != "the very first start") {
            Rewarded(6);
            prefs_.SetInt("firstTIme", 0);  // what a new game resets
            clock_.Set(kLastReward);
            // One hour is too short for an ordinary reward, so the grant must come from the
            // cleared flag.
            clock_.Advance(kHour);
        }
        daily_->DailyRewardSet();
        EXPECT_EQ(daily_->rewardDay, 1);
        EXPECT_EQ(daily_->isGetreward, 1);
        EXPECT_EQ(prefs_.GetInt("firstTIme"), 1);
        EXPECT_EQ(prefs_.GetInt("RewardDay"), 1);
        EXPECT_EQ(prefs_.GetString("PlayDate"), clock_.Now().ToText());
    }
}

TEST_F(DailyRewardTest, AnUnreadableDateStartsTheCalendarAgain) {
    // Neither the day nor the hour exists. The clock still stands at kLastReward, so a readable
    // date of that moment would have given no reward at all.
    Rewarded(7, "31/02/2026 25:00");
    daily_->DailyRewardSet();
    EXPECT_EQ(daily_->rewardDay, 1);
    EXPECT_EQ(prefs_.GetString("PlayDate"), kLastReward.ToText());
}

TEST_F(DailyRewardTest, ALoggedInPlayerWithNothingDueIsSavedWithTheOverlay) {
    // Without the login the same situation leaves the overlay off, as the table of cases above
    // checks.
    PlayerLoginData::isLogin = true;
    Rewarded(3);
    clock_.Advance(2 * kHour);
    daily_->DailyRewardSet();
    EXPECT_EQ(daily_->isGetreward, 0);
    EXPECT_TRUE(saving_->activeSelf());
    // The save is only scheduled at this point; the overlay is expected to be gone after 1.8 s of
    // scene time.
    EXPECT_TRUE(gui_->IsInvoking("SaveProcess"));
    RunFor(1.8);
    EXPECT_FALSE(saving_->activeSelf());
}

TEST_F(DailyRewardTest, ThePanelSpringsInAndTodaysStampLandsLater) {
    // Index 4 is day 5, worth 100 * 5. The label is already filled in before any reward is asked
    // for.
    EXPECT_EQ(scene_.Find(daily_->rewadrAmountTxt[4])->GetComponent<engine::ui::Text>()->text,
              "+500");
    Rewarded(3);
    clock_.Advance(25 * kHour);
    daily_->DailyRewardSet();
    // Days 1 to 3 are stamped at once, while day 4, granted now, waits for its animation.
    for (int day = 1; day <= 3; ++day) EXPECT_TRUE(Stamp(day).activeSelf()) << day;
    EXPECT_FALSE(Stamp(4).activeSelf());
    EXPECT_FALSE(Stamp(5).activeSelf());
    // The stamp is enlarged while still hidden, so that it can shrink to normal size when it
    // lands.
    EXPECT_FLOAT_EQ(Stamp(4).transform().localScale().x, 1.25f);
    RunFor(0.85);
    EXPECT_EQ(PanelY(), DailyRewardmanage::kShownY);
    RunFor(0.3);  // 1.15 s
    EXPECT_FALSE(Stamp(4).activeSelf());
    // Now at 1.25 s: the stamp must appear between 1.15 and 1.25 s and be back at full size by 1.3
    // s.
    RunFor(0.1);
    EXPECT_TRUE(Stamp(4).activeSelf());
    RunFor(0.05);
    EXPECT_FLOAT_EQ(Stamp(4).transform().localScale().x, 1.f);
}

// Day 3 plus 25 hours makes day 4, worth 400. Paying for both presses would give 800. The second
// of scene time lets the panel finish sliding in before it is sent away.
TEST_F(DailyRewardTest, CollectingPaysTheDaysCoinsOnce) {
    Rewarded(3);
    clock_.Advance(25 * kHour);
    daily_->DailyRewardSet();
    RunFor(1);
    daily_->GetReward();
    daily_->GetReward();  // a second press while the panel slides away
    EXPECT_EQ(MoneyManage::totalMoney(), 400);
    EXPECT_EQ(daily_->isGetreward, 0);
    RunFor(0.85);
    EXPECT_EQ(PanelY(), DailyRewardmanage::kHiddenY);
}

TEST(DailyRewardConfigTest, FifteenDaysThatNeverPayLessThanTheDayBefore) {
    std::string error;
    const auto shipped = DailyRewardConfig::Load(
        std::filesystem::path(MOLTRAX_ASSET_DIR) / "config" / DailyRewardConfig::kFileName, &error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_EQ(shipped->dailyCoinsValue.size(), 15u);
    // The parser accepts equal amounts on neighbouring days, so this additionally rules out a
    // calendar that pays the same throughout.
    EXPECT_LT(shipped->dailyCoinsValue.front(), shipped->dailyCoinsValue.back());

    // Each text breaks one rule: too few amounts, a last day that pays 5 after 14, and a first day
    // that pays 0. The index in the messages counts from 0, so [14] is day 15.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"DailyRewardmanage": {"dailyCoinsValue": [1, 2, 3]}})",
         "daily.json: DailyRewardmanage.dailyCoinsValue: expected 15 amounts, found 3"},
        {R"({"DailyRewardmanage": {"dailyCoinsValue": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,5]}})",
         "daily.json: DailyRewardmanage.dailyCoinsValue[14]: expected coins above 0 and not below "
         "the day before, found 5"},
        {R"({"DailyRewardmanage": {"dailyCoinsValue": [0,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}})",
         "daily.json: DailyRewardmanage.dailyCoinsValue[0]: expected coins above 0 and not below "
         "the day before, found 0"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(DailyRewardConfig::Parse(c.text, "daily.json", &why)) << c.text;
        // The whole message is compared, which fixes the file name, the path to the value and the
        // offending number as part of what the loader promises.
        EXPECT_EQ(why, c.expected);
    }
}

}  // namespace
