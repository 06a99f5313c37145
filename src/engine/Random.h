#pragma once
// The scene's random generator: seeded once (the --seed of a run), so a run
// with the same seed and script plays the same. Uses its own ranges rather
// than the standard distributions, whose results differ between libraries.

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// Next raw 32 random bits.
    std::uint32_t Next();

    /// Uniform integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi);

    /// Uniform float in [lo, hi].
    float Range(float lo, float hi);

    /// Uniform float in [0, 1).
    float Value();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine
