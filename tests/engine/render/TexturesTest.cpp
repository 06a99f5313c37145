#include <gtest/gtest.h>

#include <future>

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

}  // namespace
}  // namespace engine
