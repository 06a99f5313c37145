#pragma once
// The desktop build's game services: unlocked achievements and the best
// score of every leaderboard are kept in one JSON file in the data directory,
// rewritten atomically on every change. The player is always signed in under
// a local name. The service screens are not drawn here: a request to show
// one is logged and counted, and a screen of the game reads the lists.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/GameServices.h"

namespace engine {

class LocalGameServices final : public GameServices {
  public:
    static constexpr const char* kFileName = "game-services.json";

    /// Services kept in `file`, read now. An unreadable file is moved aside
    /// with storage::KeepAside and a warning is logged; the lists start empty.
    explicit LocalGameServices(std::filesystem::path file, std::string playerName = "Local player");

    /// Always succeeds with the local player name.
    void Authenticate(SignedIn done) override;
    /// 100 percent or more unlocks the achievement. Less is accepted and not
    /// kept: the local service has no incremental achievements. An empty id,
    /// a negative or not-a-number percentage, or a failed write answer false.
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    /// Keeps the score if it beats the best one. An empty id or a failed
    /// write answers false.
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    const std::set<std::string>& UnlockedAchievements() const { return unlocked_; }
    const std::map<std::string, std::int64_t>& BestScores() const { return best_; }
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

    /// How often each screen was asked for.
    int achievementsShown() const { return achievementsShown_; }
    int leaderboardShown() const { return leaderboardShown_; }

  private:
    void Load();
    bool Save();

    std::filesystem::path file_;
    std::string playerName_;
    std::set<std::string> unlocked_;
    std::map<std::string, std::int64_t> best_;
    bool writable_ = true;  // false when an unreadable file could not be moved aside
    int achievementsShown_ = 0;
    int leaderboardShown_ = 0;
};

}  // namespace engine
