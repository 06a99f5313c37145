/*
 * Keeps achievements and best scores in memory and mirrors them to a JSON file. The constructor
 * loads the file; a valid report updates the lists first, then calls Save, which hands the
 * complete contents to the writer thread. Write failures come back later through TakeWrites, which
 * marks the lists unsaved so that the next valid report writes them again.
 */
#include "engine/LocalGameServices.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// Why the file is not a valid record, or empty if it is.
std::string ParseRecord(const std::vector<std::uint8_t>& bytes, std::set<std::string>& unlocked,
                        std::map<std::string, std::int64_t>& best) {
    // The last argument turns exceptions off: bad JSON gives a discarded value instead of a throw.
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    const auto achievements = doc.find("achievements");
    if (achievements == doc.end() || !achievements->is_array()) {
        return "\"achievements\" is not a list";
    }
    for (const auto& id : *achievements) {
        if (!id.is_string()) return "an entry of \"achievements\" is not a text";
        unlocked.insert(id.get<std::string>());
    }
    const auto leaderboards = doc.find("leaderboards");
    if (leaderboards == doc.end() || !leaderboards->is_object()) {
        return "\"leaderboards\" is not an object";
    }
    for (const auto& [id, score] : leaderboards->items()) {
        // The library holds large positive integers as unsigned, so 9223372036854775808 passes the
        // integer test but would wrap when read as int64; the second test refuses it. A value such
        // as 1.5 fails the first.
        const bool fits =
            score.is_number_integer() &&
            !(score.is_number_unsigned() &&
              score.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()));
        if (!fits) {
            return "the score of leaderboard \"" + id + "\" is not a whole number";
        }
        best.emplace(id, score.get<std::int64_t>());
    }
    return {};
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path file, std::string playerName)
    : file_(std::move(file)), playerName_(std::move(playerName)) {
    Load();
}

void LocalGameServices::Load() {
    std::error_code ec;
    // With no file the lists stay empty and writable_ stays true, so the first change can be
    // saved.
    if (!std::filesystem::exists(file_, ec)) return;
    std::string error;
    const auto bytes = storage::ReadFile(file_, &error);
    if (bytes) error = ParseRecord(*bytes, unlocked_, best_);
    if (error.empty()) return;

    // ParseRecord fills the lists as it reads, so a bad entry near the end leaves the earlier ones
    // behind.
    unlocked_.clear();
    best_.clear();
    const std::filesystem::path aside = storage::KeepAside(file_);
    if (aside.empty()) {
        // From here on Save refuses, which keeps the unreadable file from being overwritten.
        writable_ = false;
        log::Error("the achievements file " + file_.string() + " cannot be read (" + error +
                   ") nor moved aside: achievements and scores will not be kept");
        return;
    }
    log::Warning("the achievements file " + file_.string() + " cannot be read (" + error +
                 "): achievements and scores start empty; the old file is kept as " +
                 aside.string());
}

LocalGameServices::~LocalGameServices() { FinishWriting(); }

bool LocalGameServices::Save(bool changed) {
    // Comes before the test of unsaved_, so a failure that is already known makes this very call
    // write again.
    TakeWrites();
    if (!writable_) return false;
    if (!changed && !unsaved_) return true;
    // The text is built on the calling thread, so the writer thread never reads the lists. Invalid
    // UTF-8 in an id is replaced, where the default handling would throw.
    const nlohmann::json doc = {{"achievements", unlocked_}, {"leaderboards", best_}};
    writer_.ReplaceFile(file_,
                        doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Cleared at hand-over, not on success; TakeWrites sets it again if the write fails.
    unsaved_ = false;
    return true;
}

void LocalGameServices::TakeWrites() {
    for (const storage::FileWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (outcome.written) continue;
        log::Error("cannot keep achievements and scores: " + outcome.error +
                   "; they are written again at the next report");
        unsaved_ = true;
    }
}

void LocalGameServices::FinishWriting() {
    // The wait must come first, or the outcome of a write still running would be missed.
    writer_.Finish();
    TakeWrites();
}

void LocalGameServices::Authenticate(SignedIn done) {
    if (done) done(true, playerName_);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent,
                                       Done done) {
    const bool valid = !achievementId.empty() && !std::isnan(percent) && percent >= 0;
    // The insert is reached only at 100 or more, and `second` is true only for a new id. Reporting
    // 100 twice therefore logs and writes once.
    const bool unlocked = valid && percent >= 100 && unlocked_.insert(achievementId).second;
    if (unlocked) log::Info("achievement unlocked: " + achievementId);
    // Save is called even when nothing changed, to give a failed write another try. A valid report
    // of 50 percent also answers true while the file is writable.
    const bool kept = valid && Save(unlocked);
    if (done) done(kept);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    Done done) {
    const bool valid = !leaderboardId.empty();
    bool best = false;
    if (valid) {
        const auto it = best_.find(leaderboardId);
        // A first score is kept whatever its value, even a negative one. After that a tie changes
        // nothing: with 70 stored, 70 is ignored and 71 replaces it.
        best = it == best_.end() || score > it->second;
        if (best) best_[leaderboardId] = score;
    }
    const bool kept = valid && Save(best);
    if (done) done(kept);
}

void LocalGameServices::ShowAchievementsUI() {
    ++achievementsShown_;
    log::Info("the achievements screen was asked for (" + std::to_string(unlocked_.size()) +
              " unlocked)");
}

void LocalGameServices::ShowLeaderboardUI() {
    ++leaderboardShown_;
    log::Info("the leaderboard screen was asked for");
}

std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboardId) const {
    const auto it = best_.find(leaderboardId);
    // No value means that no score is stored, which differs from a best score of 0.
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
