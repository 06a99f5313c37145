/*
 * Computes repeatable value noise: Fbm sums octaves of Sample, which blends the hashed values that
 * Lattice gives the four corners of a cell.
 */
#include "art/Noise.h"

#include <cmath>

#include "art/Rng.h"

namespace art {

namespace {
// A C++ remainder keeps the sign of v, so -1 % 4 is -1 and must be lifted to 3 for the pattern to
// continue left of zero.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    const int m = v % period;
    return m < 0 ? m + period : m;
}
float Smooth(float t) { return t * t * (3.f - 2.f * t); }
}  // namespace

float Noise::Lattice(int x, int y) const {
    const std::uint64_t h =
        HashSeed(seed_, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

float Noise::Sample(float x, float y, int periodX, int periodY) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const int xa = Wrap(x0, periodX), xb = Wrap(x0 + 1, periodX);
    const int ya = Wrap(y0, periodY), yb = Wrap(y0 + 1, periodY);
    const float a = Lattice(xa, ya), b = Lattice(xb, ya);
    const float c = Lattice(xa, yb), d = Lattice(xb, yb);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fbm(float x, float y, int octaves, int periodX, int periodY, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Sample(x, y, periodX, periodY);
        norm += amp;
        amp *= gain;
        x *= 2.f;
        y *= 2.f;
        // Doubling with x and y keeps every octave wrapping at the same place; 0 stays 0.
        periodX *= 2;
        periodY *= 2;
    }
    return norm > 0 ? sum / norm : 0.f;
}

}  // namespace art
