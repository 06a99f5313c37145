#pragma once
// The thin adapter between the game and the platform's game services: the
// missions unlock achievements through it and the money balance is posted to
// the richest-players leaderboard each time it grows. The game keeps no
// achievement state of its own; the services' answers are only logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

class LeaderboardManage : public engine::Component {
  public:
    /// The component of the running scene, from its Awake to its OnDestroy.
    static LeaderboardManage* instance;

    /// Configuration (GameServicesConfig, set by the scene): the leaderboard id
    /// on the Android service, and the Game Center one, which no rule reads.
    std::string googlePlayLeaderboardID;
    std::string gameCenterLeaderboardID;
    /// Where scores go; empty until initialize() runs.
    std::string leaderboardIdToUse;
    /// The player is signed in to the game service.
    bool isLogged = false;

    void Awake() override;
    void OnDestroy() override;

    /// Scores go to googlePlayLeaderboardID from now on.
    void initialize();
    /// Asks the service to sign the local player in; sets or clears isLogged
    /// when it answers.
    void signIn();
    /// Posts the balance to the leaderboard; the answer is ignored and nothing
    /// is retried. Before initialize() the leaderboard id is empty.
    void ReportScore(std::int64_t score);
    /// Reports 100 percent for an achievement, which unlocks it; the answer is
    /// logged as "Reported achievement" or "Failed to report achievement".
    /// Reporting an unlocked achievement again is harmless.
    void ReportAchievement(const std::string& achieveID);
    /// Opens the service's achievements screen.
    void ShowAchievements();
    /// Does nothing: the game has no leaderboard screen of its own to open.
    void ShowLeaderboard();

  private:
    // The answer to a sign-in may come after this component is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
