#pragma once
// The small synthesizer behind every clip: oscillators, envelopes, noise,
// filters and the final conversion to 16-bit PCM. Everything works on float
// buffers at engine::AudioClip::kSampleRate, in -1..1.

#include <cstdint>
#include <string>
#include <vector>

#include "art/Rng.h"
#include "engine/AudioClip.h"

namespace art::synth {

using Buffer = std::vector<float>;

inline constexpr float kRate = static_cast<float>(engine::AudioClip::kSampleRate);
inline constexpr float kTwoPi = 6.28318531f;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}

namespace detail {
inline constexpr int kSineTableSize = 4096;
const float* SineTable();  // kSineTableSize + 1 entries, one full cycle
}  // namespace detail

/// sin(2 pi phase) for a phase in cycles, from a table (fast and the same everywhere).
inline float Sine(double phase) {
    const double p = (phase - static_cast<double>(static_cast<long long>(phase) - (phase < 0))) *
                     detail::kSineTableSize;
    const int i = static_cast<int>(p);
    const float f = static_cast<float>(p - i);
    const float* t = detail::SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

/// Attack / decay / sustain / release envelope at time t (seconds) of a note held for
/// `hold` seconds; 0 after the release.
float Adsr(float t, float attack, float decay, float sustain, float release, float hold);

/// Exponential decay with the given time to fall to 1/1000 (-60 dB), after a short attack.
float Pluck(float t, float attack, float ring);

/// The Pluck envelope read sample by sample: a multiply per sample instead of an exp.
class PluckEnvelope {
  public:
    PluckEnvelope(float attack, float ring);
    float Next();

  private:
    std::size_t attack_;
    std::size_t i_ = 0;
    float value_ = 1.f;
    float factor_;
};

/// A Chamberlin state-variable filter; call Step once per sample.
class Filter {
  public:
    /// Advances with input x at cutoff hz and resonance q (0.5 soft .. 8 sharp).
    void Step(float x, float hz, float q);
    float low() const { return low_; }
    float band() const { return band_; }
    float high() const { return high_; }

  private:
    float low_ = 0, band_ = 0, high_ = 0;
};

/// White noise in -1..1 from a seeded generator.
class WhiteNoise {
  public:
    explicit WhiteNoise(std::uint64_t seed) : rng_(seed) {}
    float Next() { return rng_.Unit() * 2.f - 1.f; }

  private:
    Rng rng_;
};

/// Adds `src` into `dst` starting at sample `at` (growing dst as needed), times gain.
void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain = 1.f);

/// Scales so that the loudest sample reaches `peak` (a silent buffer stays silent).
void Normalise(Buffer& b, float peak);

/// Short linear fades at both ends so that a one-shot starts and stops at rest.
void FadeEdges(Buffer& b, float inSeconds, float outSeconds);

/// Makes a loop of `length` samples from a buffer rendered longer: the part past the end
/// is crossfaded into the start, so the last sample runs into the first. The fade is linear:
/// a steady tone rendered on past the end matches its start and keeps its level through it.
void CrossfadeLoop(Buffer& b, std::size_t length);

/// Converts to a mono clip.
engine::AudioClip ToClip(const std::string& name, const Buffer& mono);
/// Converts to an interleaved stereo clip.
engine::AudioClip ToStereoClip(const std::string& name, const Buffer& left, const Buffer& right);

}  // namespace art::synth
