/*
 * Checks the geometry of UI elements: how anchors, pivot, position and size give a screen
 * rectangle, how that ties in with the object's transform, and how a canvas scales units to
 * pixels. Element coordinates grow upwards, while screen rectangles count pixels down from the
 * top-left corner, so many expected values involve a flip in y. The fixture's screen is 1280 x
 * 720, which puts its middle at (640, 360). The scaler's arithmetic is first tested alone, then on
 * a live canvas.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

class RectTransformTest : public ::testing::Test, public UiFixture {};

TEST_F(RectTransformTest, AnchorsPlaceAndStretchInTheParent) {
    GameObject& panel = Box("Panel", {100, 100, 400, 200});
    // The size is the span between the anchors plus sizeDelta: stretched over 400 x 200, a
    // sizeDelta of -20 leaves 380 x 180. In the last case the anchor is the panel's corner at
    // (500, 300) on screen; 5 left and 5 up puts the pivot at (495, 295), and a size of 40 x 20
    // gives the top-left (455, 275).
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect screen;  // expected, pixels from the top-left
    } cases[] = {
        // Centred, fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        // Stretched over the whole panel.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100, 400, 200}},
        // Stretched, 10 in from every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 380, 180}},
        // A strip along the top, 30 high, pivot at its top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 100, 400, 30}},
        // Bottom-right corner, moved left and up.
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 20}, {455, 275, 40, 20}},
    };
    for (const Case& c : cases) {
        GameObject& g = Box("Child", {}, &panel.transform());
        auto* rt = RectOf(g);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchored;
        rt->sizeDelta = c.sizeDelta;
        // The rectangle is read straight after the fields are written, with no layout pass
        // between.
        EXPECT_EQ(rt->ScreenRect(), c.screen) << c.anchorMin.x << "," << c.anchorMin.y;
    }

    // Growing the panel stretches a stretched child and carries a centred one.
    GameObject& fill = Box("Fill", {}, &panel.transform());
    RectOf(fill)->StretchToParent();
    // The panel is held by its top-left corner, so it grows to the right and down, and the child's
    // corner stays at (100, 100).
    RectOf(panel)->sizeDelta = {600, 300};
    EXPECT_EQ(RectOf(fill)->ScreenRect(), (Rect{100, 100, 600, 300}));
}

TEST_F(RectTransformTest, OffsetsAndEdgesAsTheSafeAreaCodeUsesThem) {
    GameObject& panel = Box("Panel", {0, 0, 1000, 500});
    GameObject& g = Box("Inset", {}, &panel.transform());
    auto* rt = RectOf(g);
    rt->StretchToParent();
    // The minimum offset is measured from the lower-left corner and the maximum from the
    // upper-right one, with y upwards. So 20 is the gap below and 40 the gap above, which makes
    // the screen y 40 and the height 500 - 60 = 440.
    rt->setOffsetMin({30, 20});
    rt->setOffsetMax({-10, -40});
    EXPECT_EQ(rt->ScreenRect(), (Rect{30, 40, 960, 440}));
    EXPECT_EQ(rt->offsetMin(), (Vec2{30, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-10, -40}));

    // A call for one edge settles one axis and leaves the other alone, so the two together fix the
    // rectangle. From the right, x = 1000 - 25 - 200 = 775.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 100);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 25, 200);
    EXPECT_EQ(rt->ScreenRect(), (Rect{775, 15, 200, 100}));
}

TEST_F(RectTransformTest, TheTransformAndTheAnchoredPositionMoveTogether) {
    GameObject& drawer = Box("Minimap", {600, 300, 80, 80});
    auto* rt = RectOf(drawer);
    // With anchors and pivot at the middle, an anchored position of zero is also a local position
    // of zero, and the two can be compared directly.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->Sync();
    EXPECT_EQ(drawer.transform().localPosition(), (Vec3{0, 0, 0}));

    // A local-x slide of the transform (as the drawers do) is the element's move.
    drawer.transform().setLocalPosition({340, 0, 0});
    // No Sync is called after the slide: asking for the centre is enough, and the anchored
    // position read next already follows the transform.
    EXPECT_FLOAT_EQ(rt->ScreenCenter().x, 640 + 340);
    EXPECT_EQ(rt->anchoredPosition, (Vec2{340, 0}));

    // And the other way round; the transform keeps the exact value it was given.
    rt->anchoredPosition = {-42, 10};
    rt->Sync();
    EXPECT_EQ(drawer.transform().localPosition(), (Vec3{-42, 10, 0}));
    drawer.transform().setLocalPosition({-15, 10, 0});
    rt->Sync();
    // A second Sync with nothing changed must neither drift nor bring back the older -42.
    rt->Sync();
    EXPECT_EQ(drawer.transform().localPosition(), (Vec3{-15, 10, 0}));
}

TEST_F(RectTransformTest, TurnedAndScaledElementsHitWhereTheyAreDrawn) {
    GameObject& needle = Box("Needle", {}, nullptr);
    auto* rt = RectOf(needle);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {100, 10};
    needle.transform().setLocalEulerAngles({0, 0, 90});  // points up
    // The needle turns about its left end at the middle of the screen. Upright it reaches from y
    // 360 to 260, so 280 hits, while the point 80 to the right, which it covered before the turn,
    // now misses. At double scale it reaches 200 up, so 180 hits as well.
    EXPECT_TRUE(rt->ContainsScreenPoint({640, 360 - 80}));
    EXPECT_FALSE(rt->ContainsScreenPoint({640 + 80, 360}));
    needle.transform().setLocalScale({2, 2, 1});
    EXPECT_TRUE(rt->ContainsScreenPoint({640, 360 - 180}));
}

TEST(CanvasScalerTest, ScalesWithTheScreen) {
    CanvasScaler s;
    s.referenceResolution = {800, 600};
    // At 1600 x 600 the width ratio is 2 and the height ratio 1. Match 0 takes the width, 1 the
    // height, and 0.5 gives the geometric mean, the root of 2, not the average of 1.5.
    struct Case {
        Vec2 screen;
        float match, scale;
    } cases[] = {
        {{1600, 1200}, 0, 2},  {{1600, 600}, 0, 2},
        {{1600, 600}, 1, 1},   {{1600, 600}, 0.5f, std::sqrt(2.f)},
        {{800, 600}, 0.3f, 1},
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.screen), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
    }
    // Expand takes the smaller of the two ratios and Shrink the larger, whatever the match value.
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(s.ScaleFor({1600, 600}), 1);
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(s.ScaleFor({1600, 600}), 2);
    // In this mode the scale is the fixed factor, and the screen size plays no part.
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    s.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(s.ScaleFor({123, 456}), 1.5f);
}

TEST_F(RectTransformTest, TheCanvasConvertsPixelsAndUnits) {
    auto& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {640, 360};
    // The canvas takes its scale from the new scaler in the layout pass, so the pass comes before
    // the checks.
    ui.Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->size(), (Vec2{640, 360}));
    // The y axis flips before scaling: 20 from the top is 700 from the bottom, and half of that is
    // 350 units.
    EXPECT_EQ(canvas->ScreenToCanvas({100, 20}), (Vec2{50, 350}));
    EXPECT_EQ(canvas->CanvasToScreen({50, 350}), (Vec2{100, 20}));
    // A 100-unit box in the middle is 200 pixels on screen.
    GameObject& g = scene.CreateObject("Box", &canvas->transform());
    // Nothing is set on the new component: its defaults are a size of 100 x 100, centred in the
    // parent.
    g.AddComponent<RectTransform>();
    EXPECT_EQ(RectOf(g)->ScreenRect(), (Rect{540, 260, 200, 200}));
}

}  // namespace
}  // namespace engine::ui
