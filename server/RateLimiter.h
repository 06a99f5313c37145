#pragma once
// Counts failed attempts per key (an account, an address) in a sliding window
// and says when a key has had too many. Kept in memory by each server process.

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace accounts {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(std::size_t maxFailures, Clock::duration window)
        : maxFailures_(maxFailures), window_(window) {}

    /// True while `key` has had maxFailures failures within the window before `now`.
    bool Blocked(const std::string& key, Clock::time_point now);
    void Failure(const std::string& key, Clock::time_point now);
    /// A success forgets the key's failures.
    void Clear(const std::string& key);

  private:
    void Prune(std::deque<Clock::time_point>& times, Clock::time_point now) const;

    std::size_t maxFailures_;
    Clock::duration window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> failures_;
};

}  // namespace accounts
