#include <gtest/gtest.h>

#include <future>

#include "engine/render/RenderTextures.h"
#include "engine/render/Textures.h"

namespace engine {
namespace {

Image Plain(int w, int h) {
    Image i;
    i.width = w;
    i.height = h;
    i.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    return i;
}

// A picture still being drawn is known by name at once and its pixels are
// there at its first look-up; one added over it wins.
TEST(Textures, APictureStillBeingDrawnIsThereWhenFirstLookedUp) {
    Textures pictures;
    std::promise<Image> drawing, replaced;
    pictures.AddLater("ui/panel", drawing.get_future());
    pictures.AddLater("ui/button", replaced.get_future());
    const unsigned version = pictures.version();
    EXPECT_TRUE(pictures.Has("ui/panel"));
    EXPECT_FALSE(pictures.Has("ui/toggle_on"));

    drawing.set_value(Plain(4, 2));
    const Image* panel = pictures.Find("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width, 4);
    EXPECT_EQ(pictures.Find("ui/panel"), panel) << "taken in once, kept at its address";
    EXPECT_EQ(pictures.version(), version) << "the same picture: nothing to upload again";

    pictures.Add("ui/button", Plain(1, 1));
    EXPECT_EQ(pictures.Find("ui/button")->width, 1);
    EXPECT_EQ(pictures.all().size(), 2u);
}

TEST(Textures, TheWholeListWaitsForEveryPicture) {
    Textures pictures;
    std::promise<Image> a, b;
    pictures.AddLater("bg/main", a.get_future());
    pictures.AddLater("bg/layer1", b.get_future());
    a.set_value(Plain(2, 2));
    b.set_value(Plain(3, 3));
    const auto& all = pictures.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at("bg/layer1").width, 3);
}

// A reset forgets the pictures still being drawn too: one drawn later under a
// reused name is the new one, and the renderers are told to refresh.
TEST(Textures, AResetForgetsEveryPictureAndRaisesTheVersion) {
    Textures pictures;
    std::promise<Image> old;
    pictures.Add("ui/panel", Plain(2, 2));
    pictures.AddLater("ui/button", old.get_future());
    const unsigned version = pictures.version();
    pictures.Reset();
    EXPECT_FALSE(pictures.Has("ui/panel"));
    EXPECT_FALSE(pictures.Has("ui/button"));
    EXPECT_GT(pictures.version(), version);

    std::promise<Image> fresh;
    pictures.AddLater("ui/button", fresh.get_future());
    fresh.set_value(Plain(5, 1));
    old.set_value(Plain(9, 9));
    EXPECT_EQ(pictures.Find("ui/button")->width, 5);
}

TEST(RenderTextures, AResetForgetsTheDeclaredSizes) {
    RenderTextures sizes;
    sizes.Declare("minimap", 256, 128);
    sizes.Reset();
    EXPECT_FALSE(sizes.Find("minimap").has_value());
}

}  // namespace
}  // namespace engine
