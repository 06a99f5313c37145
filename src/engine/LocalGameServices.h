#pragma once
// The desktop build's game services: unlocked achievements and the best
// score of every leaderboard are kept in one JSON file in the data directory,
// rewritten atomically on every change by a writer thread (FileWriter), so
// that a sale's new best score never waits for the disk. The player is always
// signed in under a local name. The service screens are not drawn here: a
// request to show one is logged and counted, and a screen of the game reads
// the lists.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/FileWriter.h"
#include "engine/GameServices.h"

namespace engine {

class LocalGameServices final : public GameServices {
  public:
    static constexpr const char* kFileName = "game-services.json";

    /// Services kept in `file`, read now. An unreadable file is moved aside
    /// with storage::KeepAside and a warning is logged; the lists start empty.
    explicit LocalGameServices(std::filesystem::path file, std::string playerName = "Local player");
    /// Waits for the file's last write.
    ~LocalGameServices() override;

    /// Always succeeds with the local player name.
    void Authenticate(SignedIn done) override;

    // The reports answer before they return. `done(true)`: the report is
    // taken, kept in the lists at once and handed to the writer thread; the
    // file is written later, and a write that fails is logged and made again
    // at the next report, so nothing unlocked is forgotten while the game
    // runs. `done(false)`: a report that is not valid, or a file that can
    // never be written (unreadable and not moved aside); such a report is
    // still kept in the lists for this run.

    /// 100 percent or more unlocks the achievement. Less is accepted and not
    /// kept: the local service has no incremental achievements. An empty id
    /// or a negative or not-a-number percentage answers false.
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    /// Keeps the score if it beats the best one. An empty id answers false.
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    const std::set<std::string>& UnlockedAchievements() const { return unlocked_; }
    const std::map<std::string, std::int64_t>& BestScores() const { return best_; }
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

    /// How often each screen was asked for.
    int achievementsShown() const { return achievementsShown_; }
    int leaderboardShown() const { return leaderboardShown_; }

    /// Waits until the writes handed over are done, and logs a failed one.
    void FinishWriting();

  private:
    void Load();
    /// Hands the lists to the writer, when they changed or the last write
    /// failed; false when the file can never be written.
    bool Save(bool changed);
    /// Logs the writes done since the last call; a failed one is made again.
    void TakeWrites();

    std::filesystem::path file_;
    std::string playerName_;
    std::set<std::string> unlocked_;
    std::map<std::string, std::int64_t> best_;
    bool writable_ = true;  // false when an unreadable file could not be moved aside
    int achievementsShown_ = 0;
    int leaderboardShown_ = 0;
    bool unsaved_ = false;  // a write failed: the next report writes the file again
    // Last, so that it goes first: its thread writes `file_`.
    storage::FileWriter writer_;
};

}  // namespace engine
