#pragma once
// The fifteen-day calendar that rewards returning players with coins. At the
// start of every game the calendar looks at how long ago the last reward was
// granted ("PlayDate"): one whole day ago gives the next day of the calendar
// (after day 15, day 1 again), two days or more start again at day 1, less
// than a day (or a date in the future: the clock was set back) gives nothing
// and leaves the date where it was. A reward due springs the panel onto the
// screen, today's stamp lands on it, and the collect button pays the day's
// coins. The date comes from the engine's wall clock.
//
// A single instance, reached through `instance`.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/Routine.h"

class DailyRewardmanage : public engine::Component {
  public:
    static DailyRewardmanage* instance;
    static constexpr int kDays = 15;
    /// Where the panel rests while shown and where it waits above the screen.
    static constexpr float kShownY = 0;
    static constexpr float kHiddenY = 1550;

    /// Each day's stamp, in day order.
    std::vector<engine::ObjectId> DaysObj;
    /// Each day's coins, in day order (configuration).
    std::vector<int> dailyCoinsValue;
    /// Each day's label, "+" and its coins.
    std::vector<engine::ObjectId> rewadrAmountTxt;
    /// The calendar panel.
    engine::ObjectId dailyRewardObj;
    /// The calendar day of the current reward, 1 to 15 (0 before the first).
    int rewardDay = 0;
    /// 1 while a reward waits to be collected.
    int isGetreward = 0;

    void Awake() override;
    void OnDestroy() override;

    /// The day check, 1.8 seconds after the vehicle is placed at the start of
    /// every game. The first run of the calendar (and the first after a new
    /// game) grants day 1 at once.
    void DailyRewardSet();
    void FirstReward();
    void dayCheck();
    /// Stamps days 1 to today and springs the panel in; today's stamp lands later.
    void SetDailyReward();
    void DailyRewardAnim();
    engine::Routine StampEffect();
    /// The panel's collect button: the panel goes and today's coins are paid.
    void GetReward();

  private:
    void Grant(int day);
};
