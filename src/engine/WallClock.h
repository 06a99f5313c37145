#pragma once
// The date and time on the player's calendar, for what counts days rather
// than frames (the daily reward). The scene's Clock runs in game seconds and
// knows no date; this one is read only when the game asks what day it is.
// The desktop build installs the system's local time; tests install a
// FixedWallClock and set the date themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time to the second, on the proleptic Gregorian calendar.
/// Differences are civil: a day is always 24 hours, whatever the daylight
/// saving rules did in between.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    /// Seconds from 1970-01-01 00:00:00 on the same calendar.
    std::int64_t CivilSeconds() const;
    static LocalDateTime FromCivilSeconds(std::int64_t seconds);

    /// "2026-12-25 10:00:00".
    std::string ToText() const;
    /// Reads ToText()'s form back; nullopt for anything else or a date that
    /// does not exist (2026-02-30).
    static std::optional<LocalDateTime> Parse(std::string_view text);

    bool operator==(const LocalDateTime&) const = default;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual LocalDateTime Now() const = 0;
};

/// A clock that says what it is told: tests, and programs that are not the game.
class FixedWallClock final : public WallClock {
  public:
    explicit FixedWallClock(LocalDateTime at = {}) : now_(at) {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime at) { now_ = at; }
    /// Moves the date on (or back, for a negative count) by `seconds`.
    void Advance(std::int64_t seconds) {
        now_ = LocalDateTime::FromCivilSeconds(now_.CivilSeconds() + seconds);
    }

  private:
    LocalDateTime now_;
};

/// The wall clock of this run (see prefs() for how slots work).
const WallClock& wallClock();

/// Makes `clock` (not owned; nullptr for none) current; returns the one it replaces.
WallClock* SetCurrent(WallClock* clock);

}  // namespace engine
