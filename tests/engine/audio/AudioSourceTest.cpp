#include <gtest/gtest.h>

#include <future>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// A clip whose sample n is n, so a rendered sample tells where a voice stands.
AudioClip Ramp(const std::string& name, int frames) {
    AudioClip c;
    c.name = name;
    for (int i = 0; i < frames; ++i) c.samples.push_back(static_cast<std::int16_t>(i));
    return c;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSystem sound;
    ScopedCurrent<AudioSystem> installed{sound};
    Scene scene;
    AudioSource& source = scene.CreateObject("playerSource").AddComponent<AudioSource>();
    AudioClip tune = Ramp("mainSound", 1000);
    AudioClip click = Ramp("menuClick", 100);

    std::int16_t NextLeftSample() {
        std::int16_t out[2];
        sound.mixer().Render(out, 1);
        return out[0];
    }
};

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilentlyAndResumesWhereItWouldBe) {
    source.setMute(true);
    source.clip = &tune;
    source.loop = true;
    source.Play();
    ASSERT_EQ(sound.played().size(), 1u);
    EXPECT_TRUE(sound.played().back().muted);
    EXPECT_TRUE(sound.played().back().loop);
    EXPECT_EQ(sound.played().back().clip, "mainSound");
    EXPECT_EQ(sound.played().back().source, "playerSource");
    EXPECT_TRUE(source.isPlaying());

    EXPECT_EQ(NextLeftSample(), 0);  // frame 0, not heard
    sound.AdvanceSilently(300.0 / AudioClip::kSampleRate);
    source.setMute(false);
    EXPECT_EQ(NextLeftSample(), 301);  // heard again from where it got to
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndRaisesNoError) {
    log::Capture logged;
    const AudioClip empty{"ghost", 1, {}};
    source.clip = nullptr;
    source.Play();
    source.clip = &empty;
    source.Play();
    source.PlayOneShot(nullptr);
    source.PlayOneShot(&empty);
    EXPECT_TRUE(sound.played().empty());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(sound.mixer().voiceCount(), 0u);
    EXPECT_EQ(logged.text(), "");
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheLoopAndEndsOnItsOwn) {
    source.clip = &tune;
    source.loop = true;
    source.Play();
    source.PlayOneShot(&click);
    ASSERT_EQ(sound.played().size(), 2u);
    EXPECT_TRUE(sound.played().back().oneShot);
    EXPECT_FALSE(sound.played().back().loop);
    EXPECT_EQ(sound.mixer().voiceCount(), 2u);

    sound.mixer().Advance(10);
    EXPECT_EQ(NextLeftSample(), 10 + 10);  // both voices are in the mix
    sound.mixer().Advance(200);            // past the click's end
    EXPECT_EQ(sound.mixer().voiceCount(), 1u);
    EXPECT_TRUE(source.isPlaying());

    // The loop wraps at its end.
    sound.mixer().Advance(1000 - 211);
    EXPECT_EQ(NextLeftSample(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipAndStopOrDisableSilencesAll) {
    source.clip = &tune;
    source.Play();
    sound.mixer().Advance(50);
    source.Play();
    EXPECT_EQ(NextLeftSample(), 0);  // from the beginning again, not a second voice
    EXPECT_EQ(sound.mixer().voiceCount(), 1u);

    source.PlayOneShot(&click);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AClipWithoutLoopEndsAfterItsLengthOfGameTime) {
    source.clip = &click;  // 100 frames, about 2.3 ms
    source.Play();
    sound.AdvanceSilently(0.001);
    EXPECT_TRUE(source.isPlaying());
    sound.AdvanceSilently(0.002);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A tune still being synthesized when the menu asks for it: asked for at once,
// heard from its first sample on the first frame it is ready, and never if
// stopped before; a one-shot still being made is waited for.
TEST_F(AudioSourceTest, AClipStillBeingMadeStartsOnTheFrameItIsReady) {
    std::promise<AudioClip> making, makingClick, makingStopped;
    audioClips().AddLater("test/pendingTune", making.get_future());
    audioClips().AddLater("test/pendingClick", makingClick.get_future());
    audioClips().AddLater("test/stoppedTune", makingStopped.get_future());
    const AudioClip* pending = audioClips().Find("test/pendingTune");
    ASSERT_NE(pending, nullptr);
    EXPECT_TRUE(pending->samples.empty());

    source.clip = pending;
    source.loop = true;
    source.Play();
    ASSERT_EQ(sound.played().size(), 1u);
    EXPECT_EQ(sound.played().back().clip, "test/pendingTune");
    EXPECT_TRUE(source.isPlaying());
    scene.Step(1.0 / 30);
    EXPECT_EQ(sound.mixer().voiceCount(), 0u) << "nothing to play yet";

    making.set_value(Ramp("test/pendingTune", 1000));
    scene.Step(1.0 / 30);
    EXPECT_EQ(pending, audioClips().Find("test/pendingTune")) << "the same clip, filled in";
    EXPECT_EQ(pending->samples.size(), 1000u);
    EXPECT_EQ(NextLeftSample(), 0);
    EXPECT_EQ(NextLeftSample(), 1);

    makingClick.set_value(Ramp("test/pendingClick", 100));
    source.PlayOneShot(audioClips().Find("test/pendingClick"));
    EXPECT_EQ(sound.mixer().voiceCount(), 2u);

    AudioSource& other = scene.CreateObject("tune").AddComponent<AudioSource>();
    other.clip = audioClips().Find("test/stoppedTune");
    other.Play();
    other.Stop();
    makingStopped.set_value(Ramp("test/stoppedTune", 10));
    scene.Step(1.0 / 30);
    EXPECT_FALSE(other.isPlaying());
    EXPECT_EQ(sound.mixer().voiceCount(), 2u);
}

// A clip being synthesized when the registry is reset is forgotten with it: the
// same name registered again fills in from its new synthesis, not the old one.
TEST(AudioClips, AResetForgetsEveryClipAndEverySynthesisUnderWay) {
    AudioClips clips;
    std::promise<AudioClip> old, fresh;
    clips.Add(Ramp("menuClick", 10));
    clips.AddLater("mainSound", old.get_future());
    clips.Reset();
    EXPECT_EQ(clips.Find("menuClick"), nullptr);
    EXPECT_EQ(clips.Find("mainSound"), nullptr);

    clips.AddLater("mainSound", fresh.get_future());
    old.set_value(Ramp("mainSound", 7));
    fresh.set_value(Ramp("mainSound", 3));
    const AudioClip* tune = clips.Find("mainSound");
    ASSERT_NE(tune, nullptr);
    clips.Await(*tune);
    EXPECT_EQ(tune->samples.size(), 3u);
}

}  // namespace
}  // namespace engine
