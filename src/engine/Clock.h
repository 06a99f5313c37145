#pragma once
// The time of one scene. The frame loop advances it once per frame by the
// real frame time it is given; nothing in the game reads the system clock.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;          // scaled seconds since the scene started
    double unscaledTime = 0;  // real seconds since the scene started
    float deltaTime = 0;      // scaled seconds of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;  // 0 stops scaled time: delayed calls, routines and tweens wait
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // a long stall counts as this much, never more
    std::int64_t frameCount = 0;

    /// Starts a new frame that lasted `realSeconds`.
    void Advance(double realSeconds) {
        unscaledDeltaTime =
            static_cast<float>(std::clamp(realSeconds, 0.0, double{maximumDeltaTime}));
        deltaTime = unscaledDeltaTime * std::max(timeScale, 0.f);
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        ++frameCount;
    }
};

}  // namespace engine
