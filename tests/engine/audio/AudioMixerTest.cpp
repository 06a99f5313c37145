/*
 * Renders a short constant tone to show that master mute zeroes the output while the voice's
 * position still advances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"

using namespace engine;

TEST(AudioMixer, MasterMuteSilencesTheOutputWhileVoicesPlayOn) {
    AudioClip tone;
    tone.name = "tone";
    tone.samples.assign(1000, 8000);
    AudioMixer mixer;
    const auto voice = mixer.Start(tone, 1, false, 1.f, false);
    // Room for 400 frames at two samples each.
    std::vector<std::int16_t> out(2 * 400);

    mixer.SetMasterMuted(true);
    mixer.Render(out.data(), 400);
    for (std::int16_t sample : out) ASSERT_EQ(sample, 0);
    EXPECT_TRUE(mixer.IsPlaying(voice));

    mixer.SetMasterMuted(false);
    mixer.Render(out.data(), 400);
    // The tone is constant, so the first sample shows it is audible again.
    EXPECT_NE(out[0], 0);
    mixer.Render(out.data(), 400);  // 1200 frames in all: the 1000-frame clip ended meanwhile
    EXPECT_FALSE(mixer.IsPlaying(voice));
}
