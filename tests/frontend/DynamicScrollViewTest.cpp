/*
 * Sizes, scrolls and clears a scroll list through DynamicScrollView and reads the result from the
 * content's sizeDelta, its child count and the scroll position. The fixture puts the grid on the
 * scroll view's content and the view on an object of its own, joined only by the pointers set in
 * the constructor. A test adds items, calls a sizing method or starts a routine, and then steps
 * the scene wherever the effect needs frames or time.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/DynamicScrollView.h"

namespace {

using engine::Vec2;

// A scroll list whose content holds a grid of 100 x 50 cells, 10 and 6 apart,
// in rows of three.
class DynamicScrollViewTest : public ::testing::Test {
  protected:
    DynamicScrollViewTest() {
        auto& canvas = engine::ui::CreateCanvas(scene_, "canvas", {1280, 720});
        scroll_ = &engine::ui::CreateScrollView(canvas.transform(), "list", {400, 200});
        content_ = scroll_->content.get();
        grid_ = &content_->gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        grid_->cellSize = {100, 50};
        grid_->spacing = {10, 6};
        grid_->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        grid_->constraintCount = 3;
        view_ = &scene_.CreateObject("view").AddComponent<DynamicScrollView>();
        view_->gridLayout = grid_;
        view_->scrollContent = content_;
        view_->scrollRect = scroll_;
        view_->setWidth = 360;
    }
    void Add(int count) {
        for (int i = 0; i < count; ++i)
            engine::ui::CreateGroup(content_->transform(), "item", {100, 50});
    }
    Vec2 Size() const { return content_->sizeDelta; }
    // Steps of at most 0.01 s, the last one cut short so that the clock lands on the end. The 1e-9
    // keeps a rounding remainder from costing an extra, nearly empty frame.
    void RunFor(double seconds) {
        const double end = scene_.clock().time + seconds;
        while (scene_.clock().time + 1e-9 < end)
            scene_.Step(std::min(0.01, end - scene_.clock().time));
    }

    engine::Scene scene_;
    engine::ui::ScrollRect* scroll_ = nullptr;
    engine::ui::RectTransform* content_ = nullptr;
    engine::ui::GridLayoutGroup* grid_ = nullptr;
    DynamicScrollView* view_ = nullptr;
};

// A row is added when the last one fills, not when the next one starts: item 3 fills row one, so
// the height becomes two rows, 50 * 2 + 6 = 106, and items 4 and 5 already fit. Item 6 makes it
// 162 and item 9 makes it 218.
TEST_F(DynamicScrollViewTest, TheHeightGrowsARowAheadWhenARowFills) {
    view_->ResetHeight();
    EXPECT_EQ(Size(), (Vec2{360, 50}));
    const struct {
        int items;
        float height;  // 0: unchanged
    } steps[] = {{1, 0}, {2, 0},           {3, 50 * 2 + 6}, {4, 0},
                 {5, 0}, {6, 50 * 3 + 12}, {9, 50 * 4 + 18}};
    int items = 0;
    float height = Size().y;
    for (const auto& s : steps) {
        Add(s.items - items);
        items = s.items;
        view_->SetContentHeight();
        if (s.height != 0) height = s.height;
        EXPECT_EQ(Size(), (Vec2{360, height})) << s.items << " items";
    }
}

TEST_F(DynamicScrollViewTest, TheOtherListsSizeToTheirItemsAndScrollToTheirEnd) {
    Add(4);
    view_->SetContentWidth();
    // All four cells count as one line, 430 wide, although the grid wraps after three.
    EXPECT_EQ(Size(), (Vec2{4 * 100 + 3 * 10, 680}));
    view_->SetContentHeightWithMoving();
    // Here each item counts as a row of its own: 4 * 50 + 3 * 6 = 218.
    EXPECT_EQ(Size(), (Vec2{933, 4 * 50 + 3 * 6}));
    scene_.Step(0.01);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
}

TEST_F(DynamicScrollViewTest, ClearingKeepsTheFirstItemAndTakesTheOthersOneAtATime) {
    Add(3);
    // The first extra item goes within one frame and the next about 0.2 s later: two children
    // remain at 0.20 s, one at 0.22 s.
    view_->StartRoutine("ClearField", view_->ClearField());
    scene_.Step(0.01);
    EXPECT_EQ(content_->transform().childCount(), 2);
    RunFor(0.19);
    EXPECT_EQ(content_->transform().childCount(), 2);
    RunFor(0.02);
    EXPECT_EQ(content_->transform().childCount(), 1);
    RunFor(0.3);
    EXPECT_EQ(Size(), (Vec2{933, 50}));

    // A list of one is resized at once.
    view_->setWidth = 0;
    // A size the routine must overwrite. No frame is stepped before the check, so the resize has
    // to happen inside StartRoutine.
    content_->sizeDelta = {1, 1};
    view_->StartRoutine("ClearField", view_->ClearField());
    EXPECT_EQ(Size(), (Vec2{933, 50}));
}

TEST_F(DynamicScrollViewTest, MovingTowardsATargetTakesItsTimeAndEndsThere) {
    Add(12);
    view_->SetContentHeightWithMoving();
    scene_.Step(0.01);
    // Half a second from position 0 to 1: about 0.5 after 0.25 s, and exactly 1 with the routine
    // over by 0.55 s.
    view_->StartRoutine("Move", view_->MoveTowardsTarget(0.5f, 0, 1));
    RunFor(0.25);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.5f, 0.05f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
    EXPECT_FALSE(view_->IsRoutineRunning("Move"));
}

}  // namespace
