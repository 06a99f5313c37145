#pragma once
// The art's own random numbers: a small seeded generator (SplitMix64), so that
// every sprite and clip comes out bit for bit the same on every run and machine.

#include <cstdint>

namespace art {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// Uniform in [0, 1).
    float Unit();
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// Uniform integer in [0, n); 0 when n <= 0.
    int Below(int n);

  private:
    std::uint64_t state_;
};

/// Mixes a few integers into one well-spread seed (for per-tile and per-cell noise).
std::uint64_t HashSeed(std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0);

}  // namespace art
