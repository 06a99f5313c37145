#pragma once
// A sound in memory: signed 16-bit PCM, interleaved when stereo. The game's
// clips are synthesized into these; the audio backend plays them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int channels = 1;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return channels > 0 ? static_cast<double>(samples.size()) / channels / kSampleRate : 0.0;
    }
};

}  // namespace engine
