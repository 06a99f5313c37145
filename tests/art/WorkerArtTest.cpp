#include <gtest/gtest.h>

#include <string>

#include "art/Clips.h"
#include "art/Sprites.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Textures.h"
#include "scene/GameScene.h"

namespace {

// The game's art is made on the worker threads at start-up: every picture and
// every sound registered that way is the one the main thread draws, pixel for
// pixel and sample for sample.
TEST(WorkerArt, TheArtMadeOnTheWorkersIsTheArtOfTheMainThread) {
    GameScene::RegisterArt();
    for (const std::string& name : art::SpriteNames()) {
        const engine::Image* made = engine::textures().Find(name);
        ASSERT_NE(made, nullptr) << name;
        const engine::Image& drawn = art::Sprite(name);
        EXPECT_EQ(made->width, drawn.width) << name;
        EXPECT_EQ(made->height, drawn.height) << name;
        EXPECT_TRUE(made->rgba == drawn.rgba) << name;
    }
    for (const std::string& name : art::ClipNames()) {
        const engine::AudioClip* made = engine::audioClips().Find(name);
        ASSERT_NE(made, nullptr) << name;
        engine::audioClips().Await(*made);
        const engine::AudioClip& synthesized = art::Clip(name);
        EXPECT_EQ(made->channels, synthesized.channels) << name;
        EXPECT_TRUE(made->samples == synthesized.samples) << name;
    }
}

}  // namespace
