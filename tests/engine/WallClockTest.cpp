/*
 * Checks date arithmetic and the text form of LocalDateTime, converting each value there and back
 * so that both directions must agree.
 */
#include <gtest/gtest.h>

#include "engine/WallClock.h"

namespace {

using engine::LocalDateTime;

TEST(WallClockTest, DatesCountCivilSecondsAcrossMonthsYearsAndLeapDays) {
    // The seconds are worked out by hand: 23:00 on 31 January to 01:00 on 1 February is two hours,
    // 7200.
    const struct {
        LocalDateTime from, to;
        std::int64_t seconds;
    } cases[] = {
        {{2026, 1, 31, 23, 0, 0}, {2026, 2, 1, 1, 0, 0}, 2 * 3600},
        {{2026, 12, 31, 12, 0, 0}, {2027, 1, 1, 12, 0, 0}, 86400},
        {{2028, 2, 28, 0, 0, 0}, {2028, 3, 1, 0, 0, 0}, 2 * 86400},  // a leap year
        {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, 86400},      // a century without one
        {{1969, 12, 31, 23, 59, 59}, {1970, 1, 1, 0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.to.CivilSeconds() - c.from.CivilSeconds(), c.seconds) << c.from.ToText();
        EXPECT_EQ(LocalDateTime::FromCivilSeconds(c.from.CivilSeconds() + c.seconds), c.to)
            << c.from.ToText();
    }
}

TEST(WallClockTest, TextReadsBackAndNothingElseIsADate) {
    const LocalDateTime t{2026, 3, 9, 7, 5, 3};
    EXPECT_EQ(t.ToText(), "2026-03-09 07:05:03");
    EXPECT_EQ(LocalDateTime::Parse(t.ToText()), t);
    // Each entry breaks one rule: 2026 has no 29 February, hour 24 is out of range, and the signed
    // year and trailing space would slip past a lenient number reader.
    for (const char* bad : {"", "2026-03-09", "2026-02-29 10:00:00", "2026-13-01 10:00:00",
                            "2026-03-09 24:00:00", "2026-03-09T07:05:03", "3/9/2026 7:05:03 AM",
                            "2026-03-09 07:05:03 ", "+026-03-09 07:05:03"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    }
    EXPECT_TRUE(LocalDateTime::Parse("2028-02-29 23:59:59"));
}

}  // namespace
