/*
 * Produces a repeatable stream of random numbers from one 64-bit seed. Seed fills the shared
 * state, and each draw goes through Next, which advances it, so adding or reordering calls changes
 * the results that follow.
 */
#include "engine/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances `seed` itself, so the four words differ even for seed 0. An all-zero state
    // would give zeros forever.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256** — small, fast and good enough for placing minerals.
std::uint32_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return static_cast<std::uint32_t>(result >> 32);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Lemire's multiply-and-reject: unbiased without a division per draw.
    std::uint64_t m = std::uint64_t{Next()} * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    // Few draws need the division. For Range(0, 10), draw 0x80000001 gives high word 5 and low
    // word 10, accepted at once; a low word under 6 is redrawn.
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = std::uint64_t{Next()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(m >> 32));
}

// A float holds 24 bits exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float lo, float hi) {
    const float t = static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);  // [0, 1]
    return lo + (hi - lo) * t;
}

}  // namespace engine
