/*
 * Starts tweens on UI objects, advances the scene in fixed steps and checks the values halfway and
 * after the end. The tweens live in the scene and move only when it is stepped, so Run stands in
 * for the frame loop.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

class UiTweensTest : public ::testing::Test, public UiFixture {
  protected:
    void Run(double seconds) {
        // The small margin keeps accumulated rounding from adding a step. Run(0.15) takes three
        // steps, and a time between multiples of 0.05 is rounded up.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) scene.Step(0.05);
    }
};

TEST_F(UiTweensTest, APanelSlidesByItsAnchoredPosition) {
    GameObject& popup = Box("PopUp", {0, 0, 400, 300});
    auto* rt = RectOf(popup);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 1050};
    bool done = false;
    AnchorMove(scene.tweens(), *rt, {0, 0}, 0.3f).OnComplete([&] { done = true; });
    Run(0.15);
    EXPECT_NEAR(rt->anchoredPosition.y, 525, 1);
    EXPECT_FALSE(done);
    // Now 0.35 seconds in, past the tween's 0.3: it must stop exactly on its target.
    Run(0.2);
    EXPECT_EQ(rt->anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(popup.transform().localPosition(), (Vec3{0, 0, 0}))
        << "the transform follows at once";
    EXPECT_TRUE(done);
}

TEST_F(UiTweensTest, AFlyerStartsFromWhereTheTransformPutIt) {
    GameObject& flyer = Box("MineralName", {0, 0, 200, 40});
    auto* rt = RectOf(flyer);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    auto& text = flyer.AddComponent<Text>();
    rt->anchoredPosition = {0, 150};
    // Brings the transform up to date with the 150 first, so that the position set next is the
    // later change.
    rt->Sync();
    flyer.transform().setLocalPosition({10, 20, 0});  // put back at its start
    AnchorMoveY(scene.tweens(), *rt, 200, 0.7f);
    Fade(scene.tweens(), text, 0, 0.7f);
    Run(0.35);
    // Halfway from 20 to 200. Starting from the old 150 would give 175 instead.
    EXPECT_NEAR(rt->anchoredPosition.y, 110, 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 10);
    EXPECT_NEAR(text.color.a, 0.5f, 0.02f);
    Run(0.4);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(text.color.a, 0);
}

TEST_F(UiTweensTest, GroupsImagesAndSizes) {
    GameObject& g = Box("Login", {0, 0, 100, 100});
    auto& group = g.AddComponent<CanvasGroup>();
    auto& image = g.AddComponent<Image>();
    image.setFillAmount(0);
    Fade(scene.tweens(), group, 0.5f, 0.2f);
    Recolor(scene.tweens(), image, {1, 0, 0, 1}, 0.2f);
    FillTo(scene.tweens(), image, 2, 0.2f);  // clamped at the full bar
    SizeTo(scene.tweens(), *RectOf(g), {300, 60}, 0.2f);
    Run(0.25);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    EXPECT_EQ(RectOf(g)->sizeDelta, (Vec2{300, 60}));

    // The tweens die with their object.
    Fade(scene.tweens(), group, 0, 1);
    scene.Destroy(g);
    scene.Step(0.05);
    EXPECT_EQ(scene.tweens().liveCount(), 0u);
}

}  // namespace
}  // namespace engine::ui
