#pragma once
// The platform's game services: achievements and leaderboards. A phone build
// talks to the store's service; the desktop build uses LocalGameServices.
// Answers come back as callbacks on the main thread, either before the call
// returns or on a later frame; callers never wait for them. A caller that
// ignores the answer passes an empty callback.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameServices {
  public:
    using Done = std::function<void(bool ok)>;
    using SignedIn = std::function<void(bool ok, const std::string& userName)>;

    virtual ~GameServices() = default;

    /// Signs the local player in; `done` gets the service's user name on success.
    virtual void Authenticate(SignedIn done) = 0;

    /// Reports progress in percent (0 to 100) on an achievement; 100 unlocks it.
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;

    /// Posts a score to a leaderboard; the service keeps the player's best.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;

    /// Opens the service's own screens.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// Services that refuse everything (every answer false, user name empty), as
/// on a phone whose service is not available: for a run with no game services.
class NoGameServices final : public GameServices {
  public:
    void Authenticate(SignedIn done) override {
        if (done) done(false, {});
    }
    void ReportProgress(const std::string&, double, Done done) override {
        if (done) done(false);
    }
    void ReportScore(const std::string&, std::int64_t, Done done) override {
        if (done) done(false);
    }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
};

/// The game services of this run (see prefs() for how slots work).
GameServices& gameServices();

/// Makes `services` (not owned; nullptr for none) current; returns the one it replaces.
GameServices* SetCurrent(GameServices* services);

}  // namespace engine
