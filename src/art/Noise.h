#pragma once
// Smooth value noise for rock, earth and cloud textures. A period makes the
// noise wrap, so that a texture tiles without a seam.

#include <cstdint>

namespace art {

class Noise {
  public:
    explicit Noise(std::uint64_t seed) : seed_(seed) {}

    /// Value noise in [0, 1] at (x, y) in lattice units; periodX / periodY > 0 wrap the
    /// lattice every that many cells (0: no wrap).
    float Sample(float x, float y, int periodX = 0, int periodY = 0) const;

    /// Fractal sum of `octaves` samples, each at twice the frequency and `gain` times the
    /// amplitude of the last, normalised to [0, 1]. Periods double with the frequency.
    float Fbm(float x, float y, int octaves, int periodX = 0, int periodY = 0,
              float gain = 0.5f) const;

  private:
    float Lattice(int x, int y) const;
    std::uint64_t seed_;
};

}  // namespace art
