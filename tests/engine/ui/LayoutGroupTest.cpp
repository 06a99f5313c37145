/*
 * Checks the places that grid and column layouts give to their children. A test builds a parent of
 * known size, sets the layout's fields, then runs a layout pass and compares the children's screen
 * rectangles with figures worked out by hand. Fields are changed between passes on the same
 * objects, so a later check also depends on what an earlier pass left in the children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

class LayoutGroupTest : public ::testing::Test, public UiFixture {
  protected:
    // Runs the layout before reading, so a changed field shows in the result. Inactive children
    // are left out, which means that the indices count visible cells and not children.
    std::vector<Rect> Cells(GameObject& parent) {
        ui.Layout();
        std::vector<Rect> out;
        for (Transform* t : parent.transform().children()) {
            if (t->gameObject().activeSelf()) out.push_back(RectOf(t->gameObject())->ScreenRect());
        }
        return out;
    }
    GameObject& WithChildren(int n) {
        GameObject& g = Box("Grid", {100, 100, 340, 300});
        for (int i = 0; i < n; ++i) Box("Cell", {}, &g.transform());
        return g;
    }
};

TEST_F(LayoutGroupTest, AGridPlacesCellsRowByRow) {
    GameObject& g = WithChildren(5);
    auto& grid = g.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    // The order is left, right, top, bottom. The first cell is therefore at 100 + 10 and 100 + 20;
    // the next column is 100 + 10 further right and the next row 50 + 5 further down.
    grid.padding = {10, 0, 20, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    EXPECT_EQ(Cells(g), (std::vector<Rect>{{110, 120, 100, 50},
                                           {220, 120, 100, 50},
                                           {110, 175, 100, 50},
                                           {220, 175, 100, 50},
                                           {110, 230, 100, 50}}));

    // Flexible: as many columns as fit in the width (3 of 110 in 330).
    grid.constraint = GridLayoutGroup::Constraint::Flexible;
    auto cells = Cells(g);
    EXPECT_EQ(cells[2], (Rect{330, 120, 100, 50}));
    EXPECT_EQ(cells[3], (Rect{110, 175, 100, 50}));

    // From the upper-right corner, and a hidden child leaves no gap.
    grid.startCorner = GridLayoutGroup::Corner::UpperRight;
    g.transform().GetChild(0)->gameObject().SetActive(false);
    cells = Cells(g);
    ASSERT_EQ(cells.size(), 4u);
    // The cells start at the right end of the block, not of the parent. Three columns take 3 x 100
    // + 2 x 10 = 320 from x 110, so the block ends at 430 and its last cell starts at 330.
    EXPECT_EQ(cells[0], (Rect{330, 120, 100, 50}));
    EXPECT_EQ(cells[3], (Rect{330, 175, 100, 50}));

    int columns = 0, rows = 0;
    // Four visible cells at three a row need two rows; the hidden child is not counted.
    grid.CellCounts(columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
}

TEST_F(LayoutGroupTest, AGridCentresItsBlockWhenAsked) {
    GameObject& g = WithChildren(2);
    auto& grid = g.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = LayoutGroup::ChildAlignment::MiddleCenter;
    // The block is 200 x 100 in a parent of 340 x 300, which leaves 70 at the left and 100 above.
    EXPECT_EQ(Cells(g), (std::vector<Rect>{{170, 200, 100, 100}, {270, 200, 100, 100}}));
}

TEST_F(LayoutGroupTest, AColumnStacksItsChildren) {
    GameObject& g = Box("List", {0, 0, 300, 400});
    for (float h : {60.f, 30.f})
        RectOf(Box("Entry", {0, 0, 50, h}, &g.transform()))->sizeDelta.y = h;
    auto& column = g.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;
    column.padding = {5, 5, 8, 0};
    // The width is 300 less 5 on both sides. The second entry starts at 8 + 60 + 10 = 78.
    EXPECT_EQ(Cells(g), (std::vector<Rect>{{5, 8, 290, 60}, {5, 78, 290, 30}}));
    // Left to themselves, the entries keep the width they are given.
    column.childControlWidth = false;
    // The pass above has stretched the entries to 290, so their own width has to be given again.
    for (Transform* t : g.transform().children()) RectOf(t->gameObject())->sizeDelta.x = 50;
    column.childAlignment = LayoutGroup::ChildAlignment::LowerRight;
    // The stack is 60 + 10 + 30 = 100 high and ends at the bottom edge, so it starts at 300; the
    // right padding of 5 gives x = 300 - 5 - 50.
    EXPECT_EQ(Cells(g), (std::vector<Rect>{{245, 300, 50, 60}, {245, 370, 50, 30}}));
}

}  // namespace
}  // namespace engine::ui
