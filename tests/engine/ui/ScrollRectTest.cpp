#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

using testing::FakeDrawContext;
using testing::UiFixture;

// A mission list: a view 400 high at (100, 100), 20 rows of 50 (1000 high),
// each row a button, and the scroll bar 20 wide at the right.
class ScrollRectTest : public ::testing::Test, public UiFixture {
  protected:
    void SetUp() override {
        scroll = &CreateScrollView(canvas->transform(), "List", {0, 0});
        UiFixture::Place(*RectOf(scroll->gameObject()), {100, 100, 320, 400});
        content = scroll->content.get();
        content->sizeDelta = {0, 1000};
        for (int i = 0; i < 20; ++i) {
            Button& row =
                CreateButton(content->transform(), "Row" + std::to_string(i), "", "", {0, 0});
            RectTransform* rt = RectOf(row.gameObject());
            rt->anchorMin = {0, 1};
            rt->anchorMax = {1, 1};
            rt->pivot = {0.5f, 1};
            rt->sizeDelta = {0, 50};
            rt->anchoredPosition = {0, -50.f * i};
            row.onClick.AddListener([this, i] { clicks.push_back(i); });
        }
        bar = scroll->verticalScrollbar();
        ui.Layout();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<int> clicks;
};

TEST_F(ScrollRectTest, ThePositionAndTheBarAgreeBothWays) {
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the list starts at its top";
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);

    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 450);  // 600 hidden, three quarters of it above
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);

    bar->setValue(0);  // the bar moves the list to its bottom
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600);

    // The handle sits where the value says: at the bottom, 40 % long.
    ui.Layout();
    RectTransform* handle = bar->handleRect.get();
    EXPECT_EQ(handle->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(handle->anchorMax, (Vec2{1, 0.4f}));

    // A longer list keeps its place and shrinks the handle.
    content->sizeDelta = {0, 2000};
    ui.Layout();
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1000.f / 1600.f);
    EXPECT_FLOAT_EQ(bar->value(), 1000.f / 1600.f);
}

TEST_F(ScrollRectTest, DraggingScrollsWithoutClickingARow) {
    ui.PointerDown(0, {200, 450});
    ui.PointerMove(0, {200, 400});
    ui.PointerMove(0, {200, 250});
    ui.PointerUp(0, {200, 250});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroll->isDragging());

    // Dragged past the end, the list stops at its end.
    ui.PointerDown(0, {200, 450});
    ui.PointerMove(0, {200, -2000});
    ui.PointerUp(0, {200, -2000});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(bar->value(), 0);

    // A still press is a click on the row under it: row 12 is now at the top.
    Click({200, 110});
    EXPECT_EQ(clicks, (std::vector<int>{12}));
}

TEST_F(ScrollRectTest, TheWheelScrollsAndRowsOutsideTheViewAreNeitherDrawnNorPressed) {
    ui.Scroll({200, 300}, {0, -2});  // towards the player: further down the list
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80);
    ui.Scroll({200, 300}, {0, 10});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    // Row 9 lies below the view (its top at 550): a press there misses it.
    Click({200, 560});
    EXPECT_TRUE(clicks.empty());
    FakeDrawContext dc;
    ui.Draw(dc);
    const auto clips = dc.Of("push");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rect, (Rect{100, 100, 300, 400}));
}

TEST_F(ScrollRectTest, DraggingTheHandleScrollsTheList) {
    // The bar runs from y 100 to 500 at x 400..420; the handle (160 long) is at its top.
    ui.PointerDown(0, {410, 150});
    ui.PointerMove(0, {410, 270});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
    ui.PointerMove(0, {410, 900});
    ui.PointerUp(0, {410, 900});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    // A press on the bar beside the handle brings the handle there.
    Click({410, 180});
    EXPECT_FLOAT_EQ(bar->value(), 1);
    Click({410, 300});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollRectTest, AShortListRestsAtTheTop) {
    content->sizeDelta = {0, 150};
    scroll->setVerticalNormalizedPosition(0);
    ui.Layout();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(bar->size(), 1);
}

}  // namespace
}  // namespace engine::ui
