// The daily calendar as a returning player meets it in the shipped game: day
// 1 on the first game, the next day of the calendar for a return a day later,
// nothing within a day, and day 1 again after a missed day. Each return is a
// Load game from the menu after leaving with a save, on the game's own date.

#include <gtest/gtest.h>

#include <cstdint>

#include "support/ShippedGame.h"

namespace {

using testsupport::ShippedGameTest;
using DailyCalendarTest = ShippedGameTest;

constexpr std::int64_t kHour = 3600;

TEST_F(DailyCalendarTest, PaysEachReturnDayByDayAndStartsAgainAfterAMissedDay) {
    auto money = [&] { return game.Dump()["money"].get<int>(); };
    auto calendar = [&] { return game.Dump()["dailyReward"]; };
    // Leaves the game with a save, `hours` pass, and Load game.
    auto returnAfter = [&](std::int64_t hours) {
        ASSERT_TRUE(game.Click("PauseClick"));
        ASSERT_TRUE(game.Click("QuitAskClick"));
        ASSERT_TRUE(game.Click("SaveAndLeaveClick"));
        ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["screen"] == "menu"; }, 5));
        game.date().Advance(hours * kHour);
        ASSERT_TRUE(game.Click("LoadGameClick"));
        ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["screen"] == "game"; }, 10));
        game.RunSeconds(3);  // the calendar's check comes 1.8 seconds after the start
    };
    // The calendar's coins, collected.
    auto collect = [&](int day, int coins) {
        ASSERT_TRUE(game.RunUntil([&] { return calendar()["shown"] == true; }, 5)) << "day " << day;
        EXPECT_EQ(calendar()["day"], day);
        const int before = money();
        ASSERT_TRUE(game.Click("GetReward"));
        game.RunSeconds(1);
        EXPECT_EQ(money() - before, coins) << "day " << day;
    };

    ASSERT_TRUE(game.NewGame());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SkipTutorial"); }, 10));
    ASSERT_TRUE(game.Click("SkipTutorial"));
    game.RunSeconds(1);
    collect(1, 100);

    returnAfter(25);
    collect(2, 150);

    returnAfter(23);  // within a day of the last reward: nothing
    EXPECT_EQ(calendar()["shown"], false);
    EXPECT_EQ(calendar()["day"], 2);

    returnAfter(26);  // 49 hours after the last reward: a day was missed
    collect(1, 100);
}

}  // namespace
