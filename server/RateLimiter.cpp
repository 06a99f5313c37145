/*
 * Keeps a queue of failure times per key, oldest first, and blocks a key while enough of them lie
 * inside the window.
 */
#include "RateLimiter.h"

namespace accounts {

// The caller holds mutex_. A failure exactly window_ old no longer counts.
void RateLimiter::Prune(std::deque<Clock::time_point>& times, Clock::time_point now) const {
    while (!times.empty() && now - times.front() >= window_) times.pop_front();
}

bool RateLimiter::Blocked(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto it = failures_.find(key);
    if (it == failures_.end()) return false;
    Prune(it->second, now);
    // Dropping the emptied queue keeps the map from holding keys whose failures have expired.
    if (it->second.empty()) {
        failures_.erase(it);
        return false;
    }
    return it->second.size() >= maxFailures_;
}

void RateLimiter::Failure(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto& times = failures_[key];
    Prune(times, now);
    times.push_back(now);
    // A key past its limit keeps only what decides when it is let in again.
    while (times.size() > maxFailures_) times.pop_front();
}

void RateLimiter::Clear(const std::string& key) {
    std::lock_guard lock(mutex_);
    failures_.erase(key);
}

}  // namespace accounts
