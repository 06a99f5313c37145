#include "engine/GameServices.h"

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// What the game talks to when no service was installed: every request fails,
// as on a phone whose service is not available.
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

GameServices*& current() {
    static GameServices* services = nullptr;
    return services;
}

}  // namespace

GameServices& gameServices() {
    if (GameServices* services = current()) return *services;
    static NoGameServices fallback;
    log::WarningOnce("gameservices.none", "no game services are installed: reports are dropped");
    return fallback;
}

GameServices* SetCurrent(GameServices* services) { return std::exchange(current(), services); }

}  // namespace engine
