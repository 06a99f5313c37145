/*
 * Synthesizes three 32-beat loops from notes written out in code. SynthesizeTune picks a builder
 * by clip name; the builder fills a Tune through Pads, Arpeggio, Melody and loops of its own, and
 * RenderTune has Play turn each note into a mono buffer that it mixes into stereo buses one loop
 * long. The echo can only be added once all notes are in, because it reads the finished wet bus,
 * and the level is set last. Noise seeds count up from 1, so a name gives the same tune on each
 * call.
 */
#include "art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "art/ClipNames.h"

namespace art {

using synth::Buffer;
using synth::kRate;
using synth::NoteHz;
using synth::Samples;
using synth::Sine;

namespace {

enum class Voice { Pad, Pluck, Bell, Bass, Lead, Kick, Snare, Hat };

// Pad, Bass and Lead sustain for the given length; Pluck, Bell and the drums decay at a fixed rate
// and ignore it. The drums ignore midi too, so the tunes pass 0 there.
struct Note {
    float beat;    // start, in beats from the top of the loop
    float length;  // held for, in beats
    float midi;
    Voice voice;
    float gain;
    float pan;  // -1 left .. 1 right
};

struct Tune {
    float bpm;
    int beats;
    std::vector<Note> notes;
    /// Gain of the echo that follows the plucked and struck voices (0: none).
    float echo;
};

// Calls fn once per sample, in order. The voices depend on this, since their lambdas advance
// phases, envelopes and filters as they go.
Buffer Render(float seconds, const auto& fn) {
    Buffer b(Samples(seconds));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = fn(static_cast<float>(i) / kRate);
    return b;
}

// Renders one note in mono, before the gain and pan that RenderTune applies. Phases count in
// cycles, growing by hz / kRate per sample, and are kept in double so that rounding does not build
// up over a long note. Only Snare and Hat use the seed.
Buffer Play(const Note& n, float beatSeconds, std::uint64_t seed) {
    const float hz = NoteHz(n.midi);
    const float hold = n.length * beatSeconds;
    switch (n.voice) {
        case Voice::Pad: {
            double p[2] = {0, 0};
            // Two slightly detuned oscillators beat against each other: at 220 Hz they run at
            // 220.55 and 219.45, about one swell a second.
            const float detune[2] = {1.0025f, 0.9975f};
            // The extra 1.2 s leaves room for the 1.1 s release; a shorter buffer would cut the
            // tail off with a click. Bass and Lead leave similar room.
            return Render(hold + 1.2f, [&](float t) {
                float v = 0;
                for (int k = 0; k < 2; ++k) {
                    p[k] += hz * detune[k] / kRate;
                    v += Sine(p[k]) + 0.18f * Sine(2 * p[k]);
                }
                return v * 0.5f * synth::Adsr(t, 0.45f, 0.4f, 0.75f, 1.1f, hold);
            });
        }
        case Voice::Pluck: {
            double p = 0;
            // The overtones have shorter envelopes than the body, so the note starts bright and
            // mellows as it rings.
            synth::PluckEnvelope body(0.003f, 0.7f), h2(0.002f, 0.25f), h3(0.002f, 0.15f);
            return Render(0.9f, [&](float) {
                p += hz / kRate;
                const float ph = static_cast<float>(p);
                return (Sine(ph) + 0.35f * Sine(2 * ph) * h2.Next() +
                        0.12f * Sine(3 * ph) * h3.Next()) *
                       body.Next();
            });
        }
        case Voice::Bell: {
            double p1 = 0, p2 = 0, p3 = 0;
            synth::PluckEnvelope e1(0.002f, 1.5f), e2(0.002f, 0.7f), e3(0.002f, 0.3f);
            return Render(1.6f, [&](float) {
                p1 += hz / kRate;
                p2 += hz * 2.0f / kRate;
                p3 += hz * 3.01f / kRate;
                return Sine(p1) * e1.Next() + 0.3f * Sine(p2) * e2.Next() +
                       0.12f * Sine(p3) * e3.Next();
            });
        }
        case Voice::Bass: {
            double p = 0;
            return Render(hold + 0.1f, [&](float t) {
                p += hz / kRate;
                const float ph = static_cast<float>(p);
                return std::tanh(1.4f * (Sine(ph) + 0.3f * Sine(2 * ph))) *
                       synth::Adsr(t, 0.006f, 0.2f, 0.55f, 0.08f, hold);
            });
        }
        case Voice::Lead: {
            double p = 0;
            return Render(hold + 0.2f, [&](float t) {
                // The vibrato starts after 0.2 s and bends the phase step, not the phase itself,
                // so the waveform has no jump when it sets in.
                const float vib = t > 0.2f ? 0.006f * Sine(t * 5.5f) : 0.f;
                p += hz * (1 + vib) / kRate;
                const float ph = static_cast<float>(p);
                const float tri = Sine(ph) - Sine(3 * ph) / 9.f + Sine(5 * ph) / 25.f;
                return tri * synth::Adsr(t, 0.02f, 0.12f, 0.7f, 0.18f, hold);
            });
        }
        case Voice::Kick: {
            double p = 0;
            synth::PluckEnvelope env(0.001f, 0.28f);
            // The pitch starts at 45 + 90 = 135 Hz and sinks towards 45. The factor is taken per
            // sample from kRate, so the fall takes the same time at any rate: after 0.1 s about
            // 4.5 Hz of the sweep is left.
            float sweep = 90.f;
            const float fall = std::exp(-30.f / kRate);
            return Render(0.3f, [&](float) {
                p += (45 + sweep) / kRate;
                sweep *= fall;
                return Sine(p) * env.Next();
            });
        }
        case Voice::Snare:
        case Voice::Hat: {
            const bool hat = n.voice == Voice::Hat;
            synth::WhiteNoise noise(seed);
            synth::Filter f;
            synth::PluckEnvelope env(0.001f, hat ? 0.045f : 0.16f), tone(0.001f, 0.08f);
            return Render(hat ? 0.06f : 0.2f, [&](float t) {
                f.Step(noise.Next(), hat ? 8000.f : 1800.f, hat ? 1.5f : 0.9f);
                const float body = hat ? 0.f : 0.5f * Sine(190.0 * t) * tone.Next();
                return (f.band() + body) * env.Next();
            });
        }
    }
    return {};
}

bool Echoed(Voice v) { return v == Voice::Pluck || v == Voice::Bell || v == Voice::Lead; }

/// Adds `src` at sample `at` of the loop, wrapping past the end back to the start.
void AddWrapped(Buffer& loop, const Buffer& src, std::size_t at, float gain) {
    // The loop must not be empty, or the remainder divides by zero. A source longer than the loop
    // goes round again and adds to itself.
    const std::size_t n = loop.size();
    std::size_t j = at % n;
    for (std::size_t i = 0; i < src.size(); ++i) {
        loop[j] += src[i] * gain;
        if (++j == n) j = 0;
    }
}

StereoBuffer RenderTune(const Tune& tune) {
    const float beatSeconds = 60.f / tune.bpm;
    const std::size_t n = Samples(tune.beats * beatSeconds);
    StereoBuffer dry{Buffer(n, 0.f), Buffer(n, 0.f)};
    StereoBuffer wet{Buffer(n, 0.f), Buffer(n, 0.f)};
    // A new seed per note keeps repeated hats and snares from sounding identical. Inserting a note
    // shifts the seeds of those after it.
    std::uint64_t seed = 1;
    for (const Note& note : tune.notes) {
        const Buffer b = Play(note, beatSeconds, seed++);
        const std::size_t at = Samples(note.beat * beatSeconds) % n;
        // Equal-power pan.
        const float a = (note.pan + 1) * 0.25f * 3.14159265f;
        StereoBuffer& bus = Echoed(note.voice) ? wet : dry;
        // Pan -1 gives a = 0 and the left side only; pan 0 gives pi / 4 and 0.707 on both sides,
        // so the summed power stays the same.
        AddWrapped(bus.left, b, at, note.gain * std::cos(a));
        AddWrapped(bus.right, b, at, note.gain * std::sin(a));
    }
    // A dotted-eighth ping-pong echo on the melodic voices, folded around the
    // loop too. Mixed into the dry bus in place: a tune is a million samples a
    // channel, and every copy of it is 8 MB more while it is made.
    const std::size_t delay = Samples(beatSeconds * 0.75f);
    // The dry bus is not read again, but wet must stay unchanged, because every tap below reads
    // the original notes from it.
    StereoBuffer out = std::move(dry);
    for (std::size_t i = 0; i < n; ++i) {
        out.left[i] += wet.left[i];
        out.right[i] += wet.right[i];
    }
    float g = tune.echo;
    // Each tap is weaker by the factor echo. At 0.35 all four taps play; at 0.3 the fourth would
    // be 0.0081, under the limit, so three do.
    for (int tap = 1; tap <= 4 && g > 0.01f; ++tap, g *= tune.echo) {
        // Odd taps swap the channels, so a note on the left returns on the right, then on the left
        // again.
        const bool swap = tap % 2 == 1;
        const Buffer& toLeft = swap ? wet.right : wet.left;
        const Buffer& toRight = swap ? wet.left : wet.right;
        // Starts tap * delay samples back, wrapped into the loop. With n = 100, delay = 30 and tap
        // = 4, src is 80; the outer remainder turns n into 0 when the offset is a whole loop.
        std::size_t src = (n - (tap * delay) % n) % n;
        for (std::size_t i = 0; i < n; ++i) {
            out.left[i] += g * toLeft[src];
            out.right[i] += g * toRight[src];
            if (++src == n) src = 0;
        }
    }
    float peak = 0;
    for (std::size_t i = 0; i < n; ++i)
        peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    // One factor for both channels keeps the panning intact and brings the peak to 0.8. A silent
    // tune skips the division by zero.
    if (peak > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            out.left[i] *= 0.8f / peak;
            out.right[i] *= 0.8f / peak;
        }
    }
    return out;
}

using Chord = std::vector<float>;

// The first chord note sits left, the second right and the rest in the middle.
void Pads(Tune& t, const std::vector<Chord>& chords, float beatsPerChord, float gain) {
    for (std::size_t i = 0; i < chords.size(); ++i)
        for (std::size_t k = 0; k < chords[i].size(); ++k)
            t.notes.push_back({i * beatsPerChord, beatsPerChord - 0.25f, chords[i][k], Voice::Pad,
                               gain, k == 0 ? -0.4f : (k == 1 ? 0.4f : 0.f)});
}

/// Broken chords: `perBeat` notes a beat through the chord and its octave.
void Arpeggio(Tune& t, const std::vector<Chord>& chords, float beatsPerChord, int perBeat,
              const std::vector<int>& pattern, float gain, float octave) {
    const float step = 1.f / perBeat;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        const int count = static_cast<int>(beatsPerChord * perBeat);
        for (int s = 0; s < count; ++s) {
            const int idx = pattern[static_cast<std::size_t>(s) % pattern.size()];
            // Indices past the end of the chord climb by octaves: index 4 in {57, 60, 64} is its
            // second note plus 12, so 72. Chords and pattern must not be empty.
            const float midi = c[static_cast<std::size_t>(idx) % c.size()] +
                               12.f * (idx / static_cast<int>(c.size())) + octave;
            t.notes.push_back({i * beatsPerChord + s * step, step, midi, Voice::Pluck,
                               gain * (s % perBeat == 0 ? 1.f : 0.75f),
                               (s % 2 == 0) ? -0.3f : 0.3f});
        }
    }
}

// Each entry of the line is start beat, length in beats and midi note.
void Melody(Tune& t, Voice v, const std::vector<std::array<float, 3>>& line, float gain,
            float pan) {
    for (const auto& m : line) t.notes.push_back({m[0], m[1], m[2], v, gain, pan});
}

// Eight chords of four beats fill the 32 beats exactly, 22.9 s at 84 bpm. Change these counts
// together, or the loop gets a gap or folds late notes over its start.
Tune MenuTune() {
    Tune t{84, 32, {}, 0.35f};
    const std::vector<Chord> chords = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62},
                                       {57, 60, 64}, {57, 60, 65}, {55, 59, 62}, {56, 59, 64}};
    Pads(t, chords, 4, 0.16f);
    Arpeggio(t, chords, 4, 2, {0, 1, 2, 3, 4, 3, 2, 1}, 0.16f, 0);
    const float roots[] = {45, 41, 48, 43, 45, 41, 43, 40};
    for (int i = 0; i < 8; ++i) {
        t.notes.push_back({i * 4.f, 1.8f, roots[i], Voice::Bass, 0.3f, 0});
        t.notes.push_back({i * 4.f + 2, 1.8f, roots[i] + 7, Voice::Bass, 0.22f, 0});
    }
    Melody(t, Voice::Bell,
           {{{16, 1, 76}},
            {{17, 1, 74}},
            {{18, 2, 72}},
            {{20, 1, 77}},
            {{21, 1, 76}},
            {{22, 2, 72}},
            {{24, 1.5f, 74}},
            {{25.5f, 0.5f, 72}},
            {{26, 2, 71}},
            {{28, 2, 68}},
            {{30, 2, 71}}},
           0.2f, 0.2f);
    return t;
}

Tune MainTune() {
    Tune t{108, 32, {}, 0.3f};
    // The last chord has 61 where the fourth has 60, agreeing with the melody's closing 73, an
    // octave higher.
    const std::vector<Chord> chords = {{57, 62, 65}, {58, 62, 65}, {55, 60, 64}, {57, 60, 64},
                                       {57, 62, 65}, {58, 62, 65}, {55, 60, 64}, {57, 61, 64}};
    Pads(t, chords, 4, 0.1f);
    Arpeggio(t, chords, 4, 4, {0, 1, 2, 1, 3, 2, 1, 2}, 0.11f, 12);
    const float roots[] = {38, 34, 36, 33, 38, 34, 36, 33};
    for (int i = 0; i < 8; ++i)
        for (int e = 0; e < 8; ++e)
            t.notes.push_back({i * 4.f + e * 0.5f, 0.4f,
                               roots[i] + ((e == 3 || e == 7) ? 12.f : 0.f), Voice::Bass,
                               e % 2 == 0 ? 0.3f : 0.22f, 0});
    Melody(t, Voice::Lead, {{{0, 1, 69}},  {{1, 0.5f, 72}},  {{1.5f, 0.5f, 74}},  {{2, 1, 72}},
                            {{3, 1, 69}},  {{4, 1.5f, 70}},  {{5.5f, 0.5f, 69}},  {{6, 2, 67}},
                            {{8, 1, 67}},  {{9, 0.5f, 69}},  {{9.5f, 0.5f, 72}},  {{10, 1, 74}},
                            {{11, 1, 76}}, {{12, 1.5f, 76}}, {{13.5f, 0.5f, 74}}, {{14, 2, 72}},
                            {{16, 1, 69}}, {{17, 0.5f, 72}}, {{17.5f, 0.5f, 74}}, {{18, 1, 77}},
                            {{19, 1, 76}}, {{20, 1.5f, 74}}, {{21.5f, 0.5f, 72}}, {{22, 2, 70}},
                            {{24, 1, 72}}, {{25, 1, 74}},    {{26, 1, 76}},       {{27, 1, 79}},
                            {{28, 2, 76}}, {{30, 2, 73}}},
           0.16f, 0.1f);
    // Kick and snare alternate on the beats, with a hat halfway between them.
    for (int b = 0; b < 32; ++b) {
        if (b % 2 == 0)
            t.notes.push_back({static_cast<float>(b), 0.5f, 0, Voice::Kick, 0.42f, 0});
        else
            t.notes.push_back({static_cast<float>(b), 0.5f, 0, Voice::Snare, 0.13f, 0.1f});
        t.notes.push_back({b + 0.5f, 0.25f, 0, Voice::Hat, 0.08f, -0.3f});
    }
    return t;
}

Tune MazeTune() {
    Tune t{112, 32, {}, 0.4f};
    const std::vector<Chord> chords = {{52, 55, 59}, {52, 55, 60}, {52, 57, 60}, {51, 54, 59},
                                       {52, 55, 59}, {52, 55, 60}, {52, 57, 60}, {51, 54, 59}};
    Pads(t, chords, 4, 0.09f);
    const float walk[8][4] = {{40, 43, 47, 43}, {36, 40, 43, 40}, {45, 48, 52, 48},
                              {47, 45, 43, 42}, {40, 43, 47, 43}, {36, 40, 43, 40},
                              {45, 48, 52, 48}, {47, 45, 43, 42}};
    for (int i = 0; i < 8; ++i)
        for (int q = 0; q < 4; ++q)
            t.notes.push_back({i * 4.f + q, 0.35f, walk[i][q], Voice::Bass, 0.32f, 0});
    // The riddle: a bell figure climbing and turning back, answered an octave up.
    const float figure[8] = {76, 0, 79, 78, 0, 71, 0, 0};
    // A 0 in these two tables is a rest, skipped by the test on f[e] below.
    const float answer[8] = {72, 0, 76, 75, 0, 71, 0, 74};
    for (int bar = 0; bar < 8; ++bar) {
        const float* f = (bar % 2 == 0) ? figure : answer;
        // The second half repeats the bells an octave higher. Bars 3 and 7 also drop a semitone,
        // over the chord {51, 54, 59}: the first note of bar 7 is 72 + 12 - 1 = 83.
        const float up = bar >= 4 ? 12.f : 0.f;
        for (int e = 0; e < 8; ++e)
            if (f[e] > 0)
                t.notes.push_back({bar * 4.f + e * 0.5f, 0.5f,
                                   f[e] + up - (bar % 4 == 3 ? 1.f : 0.f), Voice::Bell, 0.17f,
                                   0.35f});
    }
    for (int b = 0; b < 32; ++b) {
        t.notes.push_back({b + 0.5f, 0.25f, 0, Voice::Hat, 0.1f, 0.4f});
        if (b % 4 == 0) t.notes.push_back({static_cast<float>(b), 0.5f, 0, Voice::Kick, 0.3f, 0});
    }
    Arpeggio(t, chords, 4, 2, {0, 2, 1, 2}, 0.07f, 12);
    return t;
}

}  // namespace

// Renders the whole tune anew on each call and caches nothing, so a caller should keep the result.
StereoBuffer SynthesizeTune(std::string_view name) {
    if (name == clip::beforeLoadGameSound) return RenderTune(MenuTune());
    if (name == clip::mainSound) return RenderTune(MainTune());
    if (name == clip::mazeSound) return RenderTune(MazeTune());
    return {};
}

}  // namespace art
