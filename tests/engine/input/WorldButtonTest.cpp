/*
 * Drives WorldPointer against buttons placed in a scene with one camera. Locate turns a handler
 * name into a screen point, and the tests press and release at that point or elsewhere, counting
 * clicks through onClick.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/input/WorldButton.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class WorldButtonTest : public ::testing::Test {
  protected:
    static constexpr Vec2 kScreen{1280, 720};
    Scene scene;
    WorldPointer pointer{scene};
    int clicks = 0;

    // Half the view height is 5 units, so 720 pixels show 10 units at 72 pixels each, and the view
    // reaches about 8.9 units to either side.
    WorldButtonTest() { scene.CreateObject("camera").AddComponent<Camera>().orthographicSize = 5; }

    WorldButton& Button(const char* handler, Vec3 at) {
        GameObject& g = scene.CreateObject(handler);
        g.transform().setPosition(at);
        auto& b = g.AddComponent<WorldButton>();
        b.handler = handler;
        b.onClick = [this] { ++clicks; };
        return b;
    }
};

}  // namespace

TEST_F(WorldButtonTest, APressAndReleaseOnTheButtonWhereTheCameraShowsItIsAClick) {
    Button("OnCollectClick", {2, 0, 0});
    const auto at = pointer.Locate("OnCollectClick", kScreen);
    ASSERT_TRUE(at);
    // 2 units right of the centre of a view 10 units high on a 16:9 screen.
    EXPECT_NEAR(at->x, 640 + 2 * 72, 0.01);
    EXPECT_NEAR(at->y, 360, 0.01);

    pointer.PointerDown(0, *at, kScreen);
    EXPECT_TRUE(pointer.PointerUp(0, *at, kScreen));
    EXPECT_EQ(clicks, 1);

    // Let go somewhere else: no click; a press on empty ground takes nothing.
    pointer.PointerDown(0, *at, kScreen);
    // True although nothing was clicked: the result tells whether a button took the press.
    EXPECT_TRUE(pointer.PointerUp(0, {10, 10}, kScreen));
    pointer.PointerDown(0, {10, 10}, kScreen);
    EXPECT_FALSE(pointer.PointerUp(0, *at, kScreen));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldButtonTest, HiddenOrOutOfViewButtonsCannotBeTapped) {
    WorldButton& hidden = Button("SpecialPowerClick", {0, 0, 0});
    hidden.gameObject().SetActive(false);
    EXPECT_FALSE(pointer.Locate("SpecialPowerClick", kScreen));
    // The inactive button sits at the centre, exactly under this point.
    EXPECT_EQ(pointer.Hit({640, 360}, kScreen), nullptr);
    Button("OnCollectClick", {30, 0, 0});
    EXPECT_FALSE(pointer.Locate("OnCollectClick", kScreen));
}
