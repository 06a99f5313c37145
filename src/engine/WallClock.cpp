/*
 * Converts between calendar fields and a count of civil seconds, prints and strictly parses dates,
 * and keeps the slot holding the run's current clock. Both conversions work on years that start in
 * March, so the leap day comes last and one formula covers the month lengths. A clock has to be
 * installed with SetCurrent before wallClock() is asked for it.
 */
#include "engine/WallClock.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

// Days from 1970-01-01 to y-m-d (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the previous year: 2024-02-29 is day 365 of year
    // 2023, counted from 0 at March 1.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted first to round down;
    // this keeps yoe within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

WallClock*& current() {
    static WallClock* clock = nullptr;
    return clock;
}

}  // namespace

std::int64_t LocalDateTime::CivilSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromCivilSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Before 1970 the remainder is negative: -1 becomes day -1 with 86399 seconds left, which is
    // 1969-12-31 23:59:59.
    if (rest < 0) rest += 86400, --days;
    // civil_from_days
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the era's
    // final day, 146096, which would otherwise give year 400 instead of 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string LocalDateTime::ToText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": fields of fixed width between fixed separators.
    if (text.size() != 19) return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t width, int& out) {
        const char* first = text.data() + at;
        // from_chars may stop early, as at the space in "1 ", so the whole width must have been
        // consumed.
        const auto [end, ec] = std::from_chars(first, first + width, out);
        return ec == std::errc() && end == first + width && out >= 0;
    };
    LocalDateTime t;
    if (!field(0, 4, t.year) || text[4] != '-' || !field(5, 2, t.month) || text[7] != '-' ||
        !field(8, 2, t.day) || text[10] != ' ' || !field(11, 2, t.hour) || text[13] != ':' ||
        !field(14, 2, t.minute) || text[16] != ':' || !field(17, 2, t.second)) {
        return std::nullopt;
    }
    // The month is checked first because DaysInMonth uses it as a table index.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

const WallClock& wallClock() {
    if (const WallClock* clock = current()) return *clock;
    NoCurrentService("wall clock");
}

WallClock* SetCurrent(WallClock* clock) { return std::exchange(current(), clock); }

}  // namespace engine
