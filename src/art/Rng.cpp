/*
 * Steps a 64-bit state by a fixed odd constant and scrambles a copy of it (SplitMix64), so the
 * seed fixes the whole sequence.
 */
#include "art/Rng.h"

namespace art {

std::uint64_t Rng::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int Rng::Below(int n) {
    // Returns without calling Next, so an empty range leaves the sequence where it was.
    if (n <= 0) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

std::uint64_t HashSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    Rng r(a * 0x100000001B3ull ^ (b + 0x632BE59BD9B4E019ull) * 0x9E3779B97F4A7C15ull ^
          (c + 0x8CB92BA72F3D8DD7ull) * 0xC2B2AE3D27D4EB4Full);
    r.Next();
    return r.Next();
}

}  // namespace art
