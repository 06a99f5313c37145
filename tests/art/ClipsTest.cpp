/*
 * Checks the synthesized sounds: the set of names, loudness, length, channel layout, loop seams
 * and repeatability. The samples come from art::Clip, while art::ClipLoops sorts the clips into
 * those that must join end to start and those that must begin and end near zero. The name table
 * and art::ClipNames() are compared in both directions, so a sound added or dropped on one side
 * alone fails. Names made up for a test must give an empty clip and a log entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "art/Clips.h"
#include "engine/Log.h"

namespace {

using engine::AudioClip;

// The clips the sound manager's table names, and the alarm of the warning loop.
const char* const kTableClips[] = {"beforeLoadGameSound",
                                   "mainSound",
                                   "mazeSound",
                                   "drilling",
                                   "gemsCollect",
                                   "oilBarrel",
                                   "mineralLoad",
                                   "radiomineralLoad",
                                   "wallCollaps",
                                   "hiddenPower",
                                   "bombBlast",
                                   "radar",
                                   "teleport",
                                   "marketSound",
                                   "teleportTruckSound",
                                   "moltraxEngineIdle",
                                   "moltraxEngineMotion",
                                   "moltraxEngineOverDrive",
                                   "menuClick",
                                   "visitClick",
                                   "closeClick",
                                   "refuelClick",
                                   "repairClick",
                                   "resourceOptionClick",
                                   "stationBayOptionClick",
                                   "wholeMapClick",
                                   "buyClick",
                                   "lowFuelAlarm"};

// Samples are interleaved by channel: frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7.
// The int result leaves room for the difference of two 16-bit samples, which can reach 65535.
int Sample(const AudioClip& c, std::size_t frame, int channel) {
    return c
        .samples[frame * static_cast<std::size_t>(c.channels) + static_cast<std::size_t>(channel)];
}

// Counts frames, not samples: 1000 stereo samples are 500 frames. The channel count must not be
// zero.
std::size_t Frames(const AudioClip& c) {
    return c.samples.size() / static_cast<std::size_t>(c.channels);
}

TEST(Clips, EveryTableClipIsAudibleAndNeverClips) {
    for (const char* name : kTableClips) {
        const AudioClip& c = art::Clip(name);
        ASSERT_FALSE(c.samples.empty()) << name;
        EXPECT_EQ(c.name, name);
        // Must come before the remainder below, which would divide by zero for a clip without
        // channels.
        ASSERT_TRUE(c.channels == 1 || c.channels == 2) << name;
        EXPECT_EQ(c.samples.size() % static_cast<std::size_t>(c.channels), 0u) << name;
        double sum = 0;
        int peak = 0;
        for (std::int16_t s : c.samples) {
            // Summed as double because a single full-scale square is already about 1.07e9, so a
            // few of them would overflow a 32-bit int.
            sum += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // The level is taken over both channels together. The assertion that the clip is not empty
        // keeps the divisor above zero.
        const double rms = std::sqrt(sum / static_cast<double>(c.samples.size()));
        EXPECT_GT(rms, 300.0) << name << " is nearly silent";
        EXPECT_GT(peak, 8000) << name << " is too quiet";
        EXPECT_LT(peak, 32000) << name << " reaches full scale";
        EXPECT_GT(c.seconds(), 0.03) << name;
    }
    // The reverse direction: a clip that can be made but is missing from the table fails here.
    // Comparing a std::string with the pointer compares text, not addresses.
    for (const std::string& n : art::ClipNames())
        EXPECT_NE(std::find_if(std::begin(kTableClips), std::end(kTableClips),
                               [&](const char* t) { return n == t; }),
                  std::end(kTableClips))
            << n << " is not a clip the game plays";
}

TEST(Clips, TunesAreStereoLoopsOfTenToThirtySeconds) {
    for (const char* name : {"beforeLoadGameSound", "mainSound", "mazeSound"}) {
        const AudioClip& c = art::Clip(name);
        EXPECT_EQ(c.channels, 2) << name;
        EXPECT_GE(c.seconds(), 10.0) << name;
        EXPECT_LE(c.seconds(), 30.0) << name;
        EXPECT_TRUE(art::ClipLoops(name)) << name;
    }
    EXPECT_NE(art::Clip("mainSound").samples, art::Clip("mazeSound").samples);
}

// A loop clicks when its last sample jumps to its first: the jump across the seam must be
// no larger than the steps the sound makes around it.
TEST(Clips, LoopsRunIntoTheirStartWithoutAClick) {
    int loops = 0;
    for (const std::string& name : art::ClipNames()) {
        if (!art::ClipLoops(name)) continue;
        ++loops;
        const AudioClip& c = art::Clip(name);
        const std::size_t n = Frames(c);
        // More than 256 frames keeps the two 64-frame windows below apart and stops n - i - 1 from
        // wrapping below zero.
        ASSERT_GT(n, 256u) << name;
        for (int ch = 0; ch < c.channels; ++ch) {
            // Measured afresh for each channel, so a rough left side cannot excuse a jump on the
            // right.
            int local = 0;
            for (std::size_t i = 1; i < 64; ++i) {
                local = std::max(local, std::abs(Sample(c, i, ch) - Sample(c, i - 1, ch)));
                local = std::max(local, std::abs(Sample(c, n - i, ch) - Sample(c, n - i - 1, ch)));
            }
            const int seam = std::abs(Sample(c, 0, ch) - Sample(c, n - 1, ch));
            // With a largest nearby step of 100 the seam may be up to 216. The added 16 still
            // allows a tiny jump where the sound is flat around the seam.
            EXPECT_LE(seam, 2 * local + 16) << name << " channel " << ch;
        }
    }
    // The fixed count catches a clip that loses its loop flag, which would otherwise just be
    // skipped above. Update it when a loop is added or removed.
    EXPECT_EQ(loops, 7);
}

TEST(Clips, OneShotsStartAndStopAtRest) {
    for (const std::string& name : art::ClipNames()) {
        if (art::ClipLoops(name)) continue;
        const AudioClip& c = art::Clip(name);
        EXPECT_LE(std::abs(static_cast<int>(c.samples.front())), 200) << name;
        EXPECT_LE(std::abs(static_cast<int>(c.samples.back())), 200) << name;
        EXPECT_EQ(c.channels, 1) << name;
    }
}

// Compares a newly synthesized clip with the one art::Clip returns, so a synthesis that depended
// on the time or an unseeded random source would fail.
TEST(Clips, SameSamplesEveryTimeTheyAreMade) {
    for (const char* name : {"mainSound", "drilling", "moltraxEngineIdle", "bombBlast"})
        EXPECT_EQ(art::SynthesizeClip(name).samples, art::Clip(name).samples) << name;
}

TEST(Clips, UnknownClipPlaysNothingAndIsLogged) {
    // Must exist before the look-ups, or their log entry would not be captured.
    engine::log::Capture capture;
    EXPECT_TRUE(art::Clip("kazoo").samples.empty());
    EXPECT_TRUE(art::SynthesizeClip("kazoo").samples.empty());
    EXPECT_FALSE(art::ClipLoops("kazoo"));
    EXPECT_TRUE(capture.Contains("kazoo"));
}

}  // namespace
