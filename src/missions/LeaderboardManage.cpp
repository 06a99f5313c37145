/*
 * Passes sign-in, scores and achievements on to the installed game services and takes their
 * answers in callbacks. initialize copies the configured id into leaderboardIdToUse, so it has to
 * run before the first ReportScore. Only the callback of signIn touches the component, so it alone
 * checks that the component still exists.
 */
#include "missions/LeaderboardManage.h"

#include "ads/AnalyticsHandle.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"

LeaderboardManage* LeaderboardManage::instance = nullptr;

void LeaderboardManage::Awake() { engine::ClaimInstance(instance, this); }

void LeaderboardManage::OnDestroy() { engine::ReleaseInstance(instance, this); }

void LeaderboardManage::initialize() { leaderboardIdToUse = googlePlayLeaderboardID; }

void LeaderboardManage::signIn() {
    engine::gameServices().Authenticate(
        [this, alive = std::weak_ptr<bool>(alive_)](bool ok, const std::string& userName) {
            // The weak pointer expires with alive_, so this test must come before the first use of
            // `this`.
            if (alive.expired()) return;
            isLogged = ok;
            if (!ok) return;
            // The signed-in player's name goes to the analytics.
            if (AnalyticsHandle* analytics = engine::Needed(AnalyticsHandle::_instance))
                analytics->UserLogManage(userName);
        });
}

void LeaderboardManage::ReportScore(std::int64_t score) {
    engine::gameServices().ReportScore(leaderboardIdToUse, score, nullptr);
}

void LeaderboardManage::ReportAchievement(const std::string& achieveID) {
    // The id is captured by value, since the answer may come after the caller's string is gone.
    engine::gameServices().ReportProgress(achieveID, 100.0, [achieveID](bool ok) {
        if (ok) {
            engine::log::Info("Reported achievement " + achieveID);
        } else {
            engine::log::Warning("Failed to report achievement " + achieveID);
        }
    });
}

void LeaderboardManage::ShowAchievements() { engine::gameServices().ShowAchievementsUI(); }

void LeaderboardManage::ShowLeaderboard() {}
