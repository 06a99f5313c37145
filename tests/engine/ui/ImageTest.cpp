/*
 * Checks how an image component turns its settings into draw calls: partial fills as bars and
 * dials, rotation, kept proportions and nine-slice borders. The tests put an image on the
 * fixture's canvas, change its fields, draw into a fresh recording context and compare the
 * recorded rectangles, texture coordinates and polygons. Screen rectangles count pixels from the
 * top-left corner. The clamping test needs no canvas, as it only reads back the stored fill
 * amount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestKit.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::FakeDrawContext;
using testing::UiFixture;

class ImageTest : public ::testing::Test, public UiFixture {
  protected:
    Image& Make(Rect r) {
        auto& image = Box("Image", r).AddComponent<Image>();
        image.sprite = "gauge";
        return image;
    }
    // A new context for each draw keeps the calls of an earlier draw out of the counts.
    FakeDrawContext Draw() {
        FakeDrawContext dc;
        ui.Draw(dc);
        return dc;
    }
};

TEST(ImageFillTest, FillAmountIsClamped) {
    Image image;
    // NaN compares false with everything, so a clamp built from plain comparisons could let it
    // through; here it must end as 0.
    struct Case {
        float in, out;
    } cases[] = {{0.25f, 0.25f},
                 {-0.5f, 0},
                 {1.5f, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 1}};
    for (const Case& c : cases) {
        image.setFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST_F(ImageTest, BarFillsDrawTheFilledPart) {
    Image& bar = Make({100, 100, 200, 50});
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.25f);
    // Origin 0 is the left or the bottom edge, origin 1 the opposite one. For the vertical fill
    // from the bottom, a quarter of 50 is 12.5, so the strip starts at 100 + 50 - 12.5 = 137.5 and
    // takes the texture from 0.75 down.
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect dst, uv;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, {100, 100, 50, 50}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, 1, {250, 100, 50, 50}, {0.75f, 0, 0.25f, 1}},
        {Image::FillMethod::Vertical, 0, {100, 137.5f, 200, 12.5f}, {0, 0.75f, 1, 0.25f}},
        {Image::FillMethod::Vertical, 1, {100, 100, 200, 12.5f}, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        const auto images = Draw().Of("image");
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].rect, c.dst) << int(c.method) << " " << c.origin;
        EXPECT_EQ(images[0].uv, c.uv) << int(c.method) << " " << c.origin;
    }
    // An empty fill makes no draw call, not one of zero size.
    bar.setFillAmount(0);
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(ImageTest, ADialSweepsFromItsOrigin) {
    Image& dial = Make({100, 100, 100, 100});  // centre (150, 150)
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 2;  // top
    dial.setFillAmount(0.25f);
    dial.fillClockwise = true;
    auto polys = Draw().Of("polygon");
    ASSERT_EQ(polys.size(), 1u);
    // A quarter clockwise from the top: the centre, the right middle, the
    // top-right corner and the top middle.
    const std::vector<Vec2> expected{{150, 150}, {200, 150}, {200, 100}, {150, 100}};
    // The sweep is bounded by the rectangle and not by a circle, which is why the corner (200,
    // 100) is one of the points.
    ASSERT_EQ(polys[0].points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(polys[0].points[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(polys[0].points[i].y, expected[i].y, 1e-3);
    }
    // Three quarters counter-clockwise (top, left, bottom, right): three
    // convex pieces, and the top-right quarter stays empty.
    dial.fillClockwise = false;
    dial.setFillAmount(0.75f);
    polys = Draw().Of("polygon");
    ASSERT_EQ(polys.size(), 3u);
    // Points on the edges of the empty quarter, at x = 150 or y = 150, belong to the neighbouring
    // pieces and must pass; the thousandth of a pixel absorbs rounding.
    for (const auto& p : polys) {
        for (Vec2 v : p.points) EXPECT_FALSE(v.x > 150.001f && v.y < 149.999f) << v.x << "," << v.y;
    }
}

TEST_F(ImageTest, ATurnedNeedleAndAPictureThatKeepsItsShape) {
    Image& needle = Make({});
    RectTransform* rt = RectOf(needle.gameObject());
    // Anchored to the middle of the 1280 x 720 screen and held by its left end, the needle starts
    // at x 640, and its height of 10 puts the top at 360 - 5 = 355.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {100, 10};
    needle.transform().setLocalEulerAngles({0, 0, 150});  // the fuel needle on an empty tank
    auto images = Draw().Of("image");
    ASSERT_EQ(images.size(), 1u);
    // The recorded rectangle is the one before turning; the angle travels beside it, with its sign
    // reversed.
    EXPECT_EQ(images[0].rect, (Rect{640, 355, 100, 10}));
    EXPECT_FLOAT_EQ(images[0].degrees, -150) << "counter-clockwise on screen";

    needle.transform().setLocalEulerAngles({});
    // The qualified engine::Image is the picture itself, 40 by 10 pixels; plain Image in this
    // namespace is the component.
    textures().Add("wide", engine::Image(40, 10));
    needle.sprite = "wide";
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {100, 100};
    needle.preserveAspect = true;
    images = Draw().Of("image");
    // The width is the tighter limit: 40 x 10 grows 2.5 times to 100 x 25, and the spare 75 is
    // split above and below, 310 + 37.5 = 347.5.
    EXPECT_EQ(images[0].rect, (Rect{590, 347.5f, 100, 25}));
}

TEST_F(ImageTest, SlicedImagesKeepTheirBorder) {
    engine::Image picture(40, 40);
    textures().Add("panel9", picture);
    Image& panel = Make({0, 0, 200, 100});
    panel.sprite = "panel9";
    panel.type = Image::Type::Sliced;
    panel.sliceBorder = 10;
    const auto images = Draw().Of("image");
    // Four corners, four edges and the middle. A border of 10 on a 40-pixel picture is 0.25 of the
    // texture, while on screen it stays 10 pixels and leaves 200 - 20 by 100 - 20 for the middle.
    ASSERT_EQ(images.size(), 9u);
    EXPECT_EQ(images[0].rect, (Rect{0, 90, 10, 10}));  // bottom-left corner
    EXPECT_EQ(images[0].uv, (Rect{0, 0.75f, 0.25f, 0.25f}));
    EXPECT_EQ(images[4].rect, (Rect{10, 10, 180, 80}));  // the stretched middle
    EXPECT_EQ(images[8].rect, (Rect{190, 0, 10, 10}));   // top-right corner
}

}  // namespace
}  // namespace engine::ui
