/*
 * Builds sound as float buffers and turns them into 16-bit clips. Envelopes and the filter shape
 * samples one at a time, MixInto layers the results into a buffer, and Normalise, FadeEdges or
 * CrossfadeLoop finish it. ToClip or ToStereoClip comes last, because anything outside -1..1 is
 * clipped flat there.
 */
#include "art/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::synth {

namespace {
// Clamping first keeps the product within 16 bits; full scale is symmetric, so -1 becomes -32767.
std::int16_t ToPcm(float v) {
    const float c = std::clamp(v, -1.f, 1.f);
    return static_cast<std::int16_t>(std::lround(c * 32767.f));
}
}  // namespace

const float* detail::SineTable() {
    static const std::array<float, kSineTableSize + 1> table = [] {
        // The entry past the cycle repeats its start, giving Sine a right-hand neighbour when it
        // interpolates from index 4095.
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * i / kSineTableSize));
        return t;
    }();
    return table.data();
}

float NoteHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

float Adsr(float t, float attack, float decay, float sustain, float release, float hold) {
    if (t < 0) return 0;
    auto held = [&](float u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.f - (1.f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < hold) return held(t);
    const float r = t - hold;
    if (r >= release) return 0;
    // Release starts from the level reached at hold, even mid-attack: attack 0.1 and hold 0.05
    // release from 0.5, without a jump.
    return held(hold) * (1.f - r / release);
}

float Pluck(float t, float attack, float ring) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-6.9078f * (t - attack) / ring);
}

PluckEnvelope::PluckEnvelope(float attack, float ring)
    : attack_(Samples(attack)), factor_(std::exp(-6.9078f / (ring * kRate))) {}

float PluckEnvelope::Next() {
    // value_ stays at 1 until the attack has counted out, so the decay begins at full level. A
    // zero attack goes straight to the decay.
    if (i_ < attack_) return static_cast<float>(i_++) / static_cast<float>(attack_);
    const float v = value_;
    value_ *= factor_;
    return v;
}

void Filter::Step(float x, float hz, float q) {
    // Two passes at double rate keep the filter stable up to high cutoffs.
    const float f = 2.f * std::sin(3.14159265f * std::min(hz, kRate * 0.24f) / (2.f * kRate));
    const float damp = 1.f / std::max(q, 0.5f);
    for (int i = 0; i < 2; ++i) {
        low_ += f * band_;
        high_ = x - low_ - damp * band_;
        band_ += f * high_;
    }
}

void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Normalise(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& v : b) v *= k;
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    const std::size_t in = std::min(b.size(), Samples(inSeconds));
    const std::size_t out = std::min(b.size(), Samples(outSeconds));
    // The first sample is multiplied by 0. On a short buffer the two fades overlap and both apply.
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

void CrossfadeLoop(Buffer& b, std::size_t length) {
    // A buffer with nothing past the loop end is left as it is, so it may stay shorter than
    // length.
    if (b.size() <= length) return;
    const std::size_t fade = std::min(b.size() - length, length);
    for (std::size_t i = 0; i < fade; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / fade;
        // Sample 0 is almost wholly b[length], the natural successor of b[length - 1]. Since fade
        // never exceeds length, the tail is read unmodified.
        b[i] = b[i] * t + b[length + i] * (1.f - t);
    }
    b.resize(length);
}

engine::AudioClip ToClip(const std::string& name, const Buffer& mono) {
    engine::AudioClip clip;
    clip.name = name;
    clip.channels = 1;
    clip.samples.reserve(mono.size());
    for (float v : mono) clip.samples.push_back(ToPcm(v));
    return clip;
}

engine::AudioClip ToStereoClip(const std::string& name, const Buffer& left, const Buffer& right) {
    engine::AudioClip clip;
    clip.name = name;
    clip.channels = 2;
    // The longer channel loses its tail, so that every frame has both samples.
    const std::size_t n = std::min(left.size(), right.size());
    clip.samples.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        clip.samples.push_back(ToPcm(left[i]));
        clip.samples.push_back(ToPcm(right[i]));
    }
    return clip;
}

}  // namespace art::synth
