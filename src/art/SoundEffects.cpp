#include "art/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ClipNames.h"

namespace art {

using synth::Buffer;
using synth::Filter;
using synth::kRate;
using synth::Pluck;
using synth::Samples;
using synth::Sine;
using synth::WhiteNoise;

namespace {

/// Renders `seconds` of sound, one call per sample with the time in seconds.
Buffer Render(float seconds, const std::function<float(float t)>& fn) {
    Buffer b(Samples(seconds));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = fn(static_cast<float>(i) / kRate);
    return b;
}

/// A sine sweeping from f0 to f1 (exponentially) over `seconds`, under an envelope.
Buffer Sweep(float seconds, float f0, float f1, const std::function<float(float)>& env) {
    double phase = 0;
    return Render(seconds, [&](float t) {
        const float f = f0 * std::pow(f1 / f0, t / seconds);
        phase += f / kRate;
        return Sine(phase) * env(t);
    });
}

/// A struck bell: inharmonic partials, each ringing for its own time.
Buffer Bell(float hz, float ring, float seconds) {
    static constexpr float kPartials[][3] = {{1.f, 1.f, 1.f},
                                             {2.f, 0.5f, 0.6f},
                                             {2.76f, 0.35f, 0.4f},
                                             {5.4f, 0.15f, 0.2f},
                                             {8.93f, 0.06f, 0.12f}};
    double ph[5] = {0, 0, 0, 0, 0};
    return Render(seconds, [&](float t) {
        float v = 0;
        for (int k = 0; k < 5; ++k) {
            // Partials past 12 kHz would only hiss (or fold back below the Nyquist limit).
            if (hz * kPartials[k][0] > 12000.f) break;
            ph[k] += hz * kPartials[k][0] / kRate;
            v += Sine(ph[k]) * kPartials[k][1] * Pluck(t, 0.002f, ring * kPartials[k][2]);
        }
        return v;
    });
}

/// A soft plucked tone (a few harmonics, the higher ones dying sooner).
Buffer PluckTone(float hz, float ring, float seconds) {
    double ph = 0;
    return Render(seconds, [&](float t) {
        ph += hz / kRate;
        const float p = static_cast<float>(ph);
        return (Sine(p) + 0.4f * Sine(2 * p) * Pluck(t, 0.003f, ring * 0.5f) +
                0.15f * Sine(3 * p) * Pluck(t, 0.003f, ring * 0.3f)) *
               Pluck(t, 0.004f, ring);
    });
}

/// Noise through a band-pass whose centre follows hz(t), under env(t).
Buffer NoiseBand(float seconds, std::uint64_t seed, const std::function<float(float)>& hz, float q,
                 const std::function<float(float)>& env) {
    WhiteNoise n(seed);
    Filter f;
    return Render(seconds, [&](float t) {
        f.Step(n.Next(), hz(t), q);
        return f.band() * env(t);
    });
}

/// Noise through a low-pass whose cutoff follows hz(t), under env(t).
Buffer NoiseLow(float seconds, std::uint64_t seed, const std::function<float(float)>& hz,
                const std::function<float(float)>& env) {
    WhiteNoise n(seed);
    Filter f;
    return Render(seconds, [&](float t) {
        f.Step(n.Next(), hz(t), 0.7f);
        return f.low() * env(t);
    });
}

Buffer Finish(Buffer b, float peak = 0.8f) {
    synth::FadeEdges(b, 0.002f, 0.01f);
    synth::Normalise(b, peak);
    return b;
}

Buffer Drilling() {
    // A grinding bit: band noise chopped at the bit's turning rate over a low motor hum.
    const float len = 0.9f;
    WhiteNoise noise(0xD1);
    Filter band, soften;
    Buffer grind = Render(len, [&](float t) {
        band.Step(noise.Next(), 900 + 250 * Sine(t * 7), 2.f);
        // A second, low-pass stage takes the hiss off: the drill grinds, it does not sizzle.
        soften.Step(band.band(), 2200, 0.7f);
        const float chop = 0.6f + 0.4f * Sine(t * 31);
        return soften.low() * chop * std::min(1.f, t / 0.03f) * std::min(1.f, (len - t) / 0.2f);
    });
    double ph = 0;
    Buffer hum = Render(len, [&](float t) {
        ph += (72 + 4 * Sine(t * 31)) / kRate;
        const float p = static_cast<float>(ph);
        const float saw = Sine(p) + 0.5f * Sine(2 * p) + 0.33f * Sine(3 * p) + 0.25f * Sine(4 * p);
        return std::tanh(saw * 1.2f) * std::min(1.f, t / 0.03f) * std::min(1.f, (len - t) / 0.2f);
    });
    synth::MixInto(grind, hum, 0, 0.12f);
    return Finish(std::move(grind), 0.7f);
}

Buffer GemsCollect() {
    // A rising sparkle of bells: C6 E6 G6 C7, then a shimmer.
    Buffer out;
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        synth::MixInto(out, Bell(synth::NoteHz(notes[i]), 0.6f, 0.8f), Samples(i * 0.07f), 0.5f);
    synth::MixInto(out,
                   NoiseBand(
                       0.6f, 0xE7, [](float) { return 9000.f; }, 3.f,
                       [](float t) { return 0.15f * Pluck(t - 0.2f, 0.05f, 0.4f); }),
                   0);
    return Finish(std::move(out));
}

Buffer OilBarrel() {
    // A metal clank, then fuel glugging in: bubbles rising in pitch.
    Buffer out = Bell(420, 0.25f, 0.3f);
    Buffer clank = NoiseBand(
        0.08f, 0x0B, [](float) { return 2500.f; }, 4.f,
        [](float t) { return Pluck(t, 0.001f, 0.06f); });
    synth::MixInto(out, clank, 0, 0.8f);
    for (int i = 0; i < 4; ++i) {
        const float f0 = 160 + i * 40;
        Buffer g =
            Sweep(0.09f, f0, f0 * 2.2f, [](float t) { return std::sin(3.14159f * t / 0.09f); });
        synth::MixInto(out, g, Samples(0.12f + i * 0.1f), 0.9f);
    }
    return Finish(std::move(out));
}

Buffer MineralLoad() {
    Buffer out = PluckTone(synth::NoteHz(79), 0.25f, 0.3f);
    synth::MixInto(out, PluckTone(synth::NoteHz(86), 0.3f, 0.35f), Samples(0.06f), 0.8f);
    return Finish(std::move(out));
}

Buffer RadioMineralLoad() {
    // Geiger clicks under an eerie, wavering chime.
    Buffer out;
    double ph = 0;
    Buffer chime = Render(0.7f, [&](float t) {
        ph += synth::NoteHz(81 - t * 6) * (1 + 0.01f * Sine(t * 9)) / kRate;
        return (Sine(ph) + 0.3f * Sine(ph * 1.5)) * Pluck(t, 0.01f, 0.6f);
    });
    synth::MixInto(out, chime, 0, 0.6f);
    Rng rng(0x6E16E2);
    float at = 0.f;
    while (at < 0.6f) {
        Buffer click = NoiseBand(
            0.01f, rng.Next(), [](float) { return 4000.f; }, 1.f,
            [](float t) { return Pluck(t, 0.0003f, 0.008f); });
        synth::MixInto(out, click, Samples(at), 0.9f);
        at += rng.Range(0.015f, 0.07f);
    }
    return Finish(std::move(out));
}

Buffer WallCollaps() {
    // A dull thud against rock with a little crumble.
    Buffer out = Sweep(0.35f, 110, 42, [](float t) { return Pluck(t, 0.002f, 0.3f); });
    synth::MixInto(out,
                   NoiseLow(
                       0.3f, 0x7A11, [](float t) { return 900 - 2000 * t; },
                       [](float t) { return Pluck(t, 0.001f, 0.2f); }),
                   0, 0.7f);
    Rng rng(0x7A12);
    for (int i = 0; i < 5; ++i) {
        Buffer bit = NoiseBand(
            0.03f, rng.Next(), [](float) { return 1800.f; }, 2.f,
            [](float t) { return Pluck(t, 0.001f, 0.025f); });
        synth::MixInto(out, bit, Samples(0.06f + rng.Range(0, 0.2f)), 0.25f);
    }
    return Finish(std::move(out));
}

Buffer HiddenPower() {
    // A magic rise: an arpeggio up a major seventh chord over a swelling shimmer.
    Buffer out;
    const float notes[] = {72, 76, 79, 83, 84, 88};
    for (int i = 0; i < 6; ++i)
        synth::MixInto(out, Bell(synth::NoteHz(notes[i]), 0.5f, 0.7f), Samples(i * 0.06f), 0.4f);
    synth::MixInto(out,
                   NoiseBand(
                       1.0f, 0x61, [](float t) { return 1500 + 3500 * t; }, 4.f,
                       [](float t) { return 0.15f * std::sin(3.14159f * std::min(t, 1.f)); }),
                   0);
    return Finish(std::move(out));
}

Buffer BombBlast() {
    const float len = 1.8f;
    Buffer out = NoiseLow(
        len, 0xB0B, [](float t) { return 5000 * std::exp(-t * 4) + 150; },
        [](float t) { return Pluck(t, 0.003f, 1.4f); });
    synth::MixInto(out, Sweep(len, 70, 28, [](float t) { return Pluck(t, 0.005f, 1.2f); }), 0,
                   1.4f);
    Rng rng(0xB0C);
    for (int i = 0; i < 14; ++i) {
        Buffer crack = NoiseBand(
            0.04f, rng.Next(), [](float) { return 3000.f; }, 1.5f,
            [](float t) { return Pluck(t, 0.0005f, 0.03f); });
        synth::MixInto(out, crack, Samples(0.05f + rng.Range(0, 0.9f)), 0.2f);
    }
    return Finish(std::move(out), 0.85f);
}

Buffer Radar() {
    // A sonar ping with two fading echoes.
    Buffer ping = Render(0.5f, [](float t) { return Sine(1400.0 * t) * Pluck(t, 0.004f, 0.45f); });
    Buffer out;
    synth::MixInto(out, ping, 0, 1.f);
    synth::MixInto(out, ping, Samples(0.28f), 0.4f);
    synth::MixInto(out, ping, Samples(0.56f), 0.16f);
    return Finish(std::move(out));
}

Buffer Teleport() {
    // A warbling sweep up with a glassy tail.
    const float len = 1.0f;
    double ph = 0;
    Buffer out = Render(len, [&](float t) {
        const float f = 220 * std::pow(8.f, t / len) * (1 + 0.06f * Sine(t * 18));
        ph += f / kRate;
        const float env = std::sin(3.14159f * t / len);
        return (Sine(ph) + 0.4f * Sine(ph * 2.01)) * env;
    });
    synth::MixInto(out,
                   NoiseBand(
                       len, 0x7E1, [&](float t) { return 500 + 7000 * t / len; }, 6.f,
                       [&](float t) { return 0.5f * std::sin(3.14159f * t / len); }),
                   0);
    return Finish(std::move(out));
}

Buffer MarketSound() {
    // The shop door chime: ding-dong.
    Buffer out = Bell(synth::NoteHz(76), 0.8f, 1.0f);
    synth::MixInto(out, Bell(synth::NoteHz(72), 0.9f, 1.0f), Samples(0.25f), 0.9f);
    return Finish(std::move(out));
}

Buffer TeleportTruckSound() {
    // The hub powering up: a rising hum with a sparkle on top.
    const float len = 1.1f;
    double ph = 0;
    Buffer out = Render(len, [&](float t) {
        ph += (90 + 140 * t) / kRate;
        const float p = static_cast<float>(ph);
        return (Sine(p) + 0.5f * Sine(2 * p) + 0.25f * Sine(3 * p)) * std::min(1.f, t / 0.15f) *
               std::min(1.f, (len - t) / 0.3f);
    });
    for (int i = 0; i < 3; ++i)
        synth::MixInto(out, Bell(synth::NoteHz(88 + i * 4), 0.4f, 0.5f), Samples(0.4f + i * 0.1f),
                       0.25f);
    return Finish(std::move(out), 0.55f);
}

/// The engine: pulses at the firing rate, harmonics of it, and a little noise; rendered
/// one crossfade longer than the loop and folded into a seamless loop.
Buffer Engine(float firing, float brightness, float whine, std::uint64_t seed) {
    const float loop = 2.0f, extra = 0.25f;
    WhiteNoise n(seed);
    Filter f;
    double ph = 0, wph = 0;
    Buffer b = Render(loop + extra, [&](float t) {
        const float wobble = 1 + 0.02f * Sine(t * 0.5f) + 0.01f * Sine(t * 3.f);
        ph += firing * wobble / kRate;
        const float p = static_cast<float>(ph);
        float v = 0;
        for (int k = 1; k <= 6; ++k)
            v += Sine(p * k) * std::pow(brightness, static_cast<float>(k - 1)) / k;
        // Each firing is a thump: shape the tone by a pulse at the firing rate.
        const float pulse = 0.55f + 0.45f * std::pow(0.5f + 0.5f * Sine(p), 3.f);
        f.Step(n.Next(), 400 + 600 * brightness, 0.8f);
        float s = std::tanh(v * pulse * 1.5f) + 0.25f * f.low();
        if (whine > 0) {
            wph += whine * wobble / kRate;
            s += 0.08f * Sine(wph);
        }
        return s;
    });
    synth::CrossfadeLoop(b, Samples(loop));
    // The engine runs under everything else all trip long: keep it below the effects.
    synth::Normalise(b, 0.3f);
    return b;
}

Buffer Click(float hz, float ring, float noise) {
    Buffer out =
        Render(ring * 2.f, [&](float t) { return Sine(hz * t) * Pluck(t, 0.0008f, ring); });
    synth::MixInto(out,
                   NoiseBand(
                       0.02f, static_cast<std::uint64_t>(hz), [](float) { return 5000.f; }, 1.f,
                       [](float t) { return Pluck(t, 0.0003f, 0.015f); }),
                   0, noise);
    return Finish(std::move(out), 0.6f);
}

Buffer Blip(float f0, float f1, float len) {
    Buffer out = Sweep(len, f0, f1, [&](float t) { return Pluck(t, 0.003f, len); });
    synth::MixInto(
        out,
        Sweep(len, f0 * 2, f1 * 2, [&](float t) { return 0.25f * Pluck(t, 0.003f, len * 0.6f); }),
        0);
    return Finish(std::move(out), 0.6f);
}

Buffer RefuelClick() {
    // Fuel poured in: a gurgle rising as the tank fills.
    Buffer out;
    for (int i = 0; i < 6; ++i) {
        const float f0 = 180 + i * 35;
        synth::MixInto(
            out,
            Sweep(0.07f, f0, f0 * 1.8f, [](float t) { return std::sin(3.14159f * t / 0.07f); }),
            Samples(i * 0.07f), 0.8f);
    }
    synth::MixInto(out, Click(1500, 0.03f, 0.3f), 0, 0.5f);
    return Finish(std::move(out), 0.5f);
}

Buffer RepairClick() {
    // A ratchet: three quick metallic ticks and a clank.
    Buffer out;
    for (int i = 0; i < 3; ++i)
        synth::MixInto(out,
                       NoiseBand(
                           0.03f, 0x4E + i, [](float) { return 3200.f; }, 5.f,
                           [](float t) { return Pluck(t, 0.0005f, 0.025f); }),
                       Samples(i * 0.07f), 1.f);
    synth::MixInto(out, Bell(620, 0.2f, 0.3f), Samples(0.22f), 0.5f);
    return Finish(std::move(out), 0.65f);
}

Buffer BuyClick() {
    // Coins into the till: two bright bells and a jingle.
    Buffer out = Bell(synth::NoteHz(83), 0.35f, 0.5f);
    synth::MixInto(out, Bell(synth::NoteHz(88), 0.5f, 0.6f), Samples(0.08f), 0.9f);
    Rng rng(0xC01);
    for (int i = 0; i < 5; ++i)
        synth::MixInto(out, Bell(rng.Range(3000, 4500), 0.08f, 0.1f),
                       Samples(0.1f + rng.Range(0, 0.2f)), 0.15f);
    return Finish(std::move(out), 0.65f);
}

Buffer WholeMapClick() {
    // A map unrolled: a swish of paper.
    Buffer out = NoiseBand(
        0.3f, 0x3A9, [](float t) { return 800 + 2700 * t / 0.3f; }, 1.2f,
        [](float t) { return std::sin(3.14159f * t / 0.3f); });
    synth::MixInto(out, Click(900, 0.03f, 0.2f), Samples(0.24f), 0.4f);
    return Finish(std::move(out), 0.55f);
}

Buffer StationBayOptionClick() {
    // A mechanical click-clunk.
    Buffer out = Click(2200, 0.02f, 0.5f);
    synth::MixInto(out, Sweep(0.1f, 180, 90, [](float t) { return Pluck(t, 0.001f, 0.08f); }),
                   Samples(0.04f), 0.8f);
    return Finish(std::move(out), 0.6f);
}

Buffer LowFuelAlarm() {
    // Two soft beeps per second, a loop of exactly one second.
    Buffer out = Render(1.0f, [](float t) {
        const float local = std::fmod(t, 0.25f);
        const bool on = t < 0.5f && local < 0.16f;
        if (!on) return 0.f;
        const float env = std::min(1.f, local / 0.01f) * std::min(1.f, (0.16f - local) / 0.02f);
        // A triangle-ish tone: the fundamental with a little odd harmonic, not a harsh square.
        return (Sine(880.0 * t) - Sine(2640.0 * t) / 9.f) * env;
    });
    synth::Normalise(out, 0.5f);
    return out;
}

}  // namespace

Buffer SynthesizeEffect(std::string_view name) {
    // A constant table of plain pointers: nothing to destroy at exit, while a
    // worker thread may still be synthesizing a clip.
    struct Effect {
        std::string_view name;
        Buffer (*make)();
    };
    static constexpr Effect kEffects[] = {
        {clip::drilling, Drilling},
        {clip::gemsCollect, GemsCollect},
        {clip::oilBarrel, OilBarrel},
        {clip::mineralLoad, MineralLoad},
        {clip::radiomineralLoad, RadioMineralLoad},
        {clip::wallCollaps, WallCollaps},
        {clip::hiddenPower, HiddenPower},
        {clip::bombBlast, BombBlast},
        {clip::radar, Radar},
        {clip::teleport, Teleport},
        {clip::marketSound, MarketSound},
        {clip::teleportTruckSound, TeleportTruckSound},
        {clip::moltraxEngineIdle, [] { return Engine(24, 0.35f, 0, 0xE1); }},
        {clip::moltraxEngineMotion, [] { return Engine(38, 0.5f, 0, 0xE2); }},
        {clip::moltraxEngineOverDrive, [] { return Engine(52, 0.62f, 1250, 0xE3); }},
        {clip::menuClick, [] { return Click(1800, 0.03f, 0.4f); }},
        {clip::visitClick, [] { return Blip(600, 950, 0.12f); }},
        {clip::closeClick, [] { return Blip(750, 430, 0.12f); }},
        {clip::refuelClick, RefuelClick},
        {clip::repairClick, RepairClick},
        {clip::resourceOptionClick, [] { return Blip(880, 1000, 0.08f); }},
        {clip::stationBayOptionClick, StationBayOptionClick},
        {clip::wholeMapClick, WholeMapClick},
        {clip::buyClick, BuyClick},
        {clip::lowFuelAlarm, LowFuelAlarm},
    };
    const auto it = std::find_if(std::begin(kEffects), std::end(kEffects),
                                 [name](const Effect& e) { return e.name == name; });
    return it == std::end(kEffects) ? Buffer{} : it->make();
}

}  // namespace art
