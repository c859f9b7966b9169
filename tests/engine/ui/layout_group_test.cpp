/*
 * Places children with row, column and grid groups and checks positions and fitted sizes worked
 * out by hand. Changes normally take effect after a frame, while an explicit recompute applies at
 * once, nested groups included. Positions are relative to the parent's centre.
 */
#include "engine/ui/layout_group.h"

#include "ui_test.h"

namespace fenwold {
namespace {

using LayoutGroupTest = UiTest;

TEST_F(LayoutGroupTest, ARowFollowsItsChildrenAndOtherwiseLeavesThemAlone) {
    RectTransform& row = AddRect(root, {}, {1000, 300});
    row.Add<HorizontalLayoutGroup>().spacing = 20;
    RectTransform& first = AddRect(row, {}, {100, 100});
    RectTransform& second = AddRect(row);
    RectTransform& ignored = AddRect(row, {7, 7});
    ignored.Add<IgnoreLayout>();
    Frames();
    // The content is 100 + 20 + 200 = 320 wide and starts at -160, which puts the centres at -110
    // and 60.
    EXPECT_THAT(first.LocalPosition(), IsAt(-110, 0));
    EXPECT_THAT(second.LocalPosition(), IsAt(60, 0));
    EXPECT_THAT(ignored.LocalPosition(), IsAt(7, 7));

    second.anchoredPosition.y = 50;
    Frames();
    // Moving a child does not trigger a new layout, so the offset stays until the set of active
    // children changes.
    EXPECT_THAT(second.LocalPosition(), IsAt(60, 50));
    first.SetActive(false);
    Frames();
    EXPECT_THAT(second.LocalPosition(), IsAt(0, 0));
}

TEST_F(LayoutGroupTest, NestedGroupsFitTheirContentAtOnceOrWithinOneFrame) {
    RectTransform& column = AddRect(root, {}, {600, 0});
    auto& outer = column.Add<VerticalLayoutGroup>();
    outer.fitHeight = true;
    outer.padding = {10, 30};
    outer.alignment = {0, 1};
    RectTransform& title = AddRect(column, {}, {200, 100});
    RectTransform& cells = AddRect(column, {}, {400, 0});
    auto& grid = cells.Add<GridLayoutGroup>();
    grid.fitHeight = true;
    grid.spacing = {10, 20};
    for (int i = 0; i < 3; ++i) AddRect(cells);

    outer.Recompute();
    // Padding of 30 above and below, the title's 100 and one row of cells at 100 make 260.
    EXPECT_THAT(column.Size(), IsAt(600, 260));
    EXPECT_THAT(title.LocalPosition(), IsAt(-190, 50));

    const RectTransform& fourth = AddRect(cells);
    Frames();
    // Four cells need 430 units and only 400 are there, so a second row adds 20 + 100.
    EXPECT_THAT(column.Size(), IsAt(600, 380));
    EXPECT_THAT(cells.GetChild(2).LocalPosition(), IsAt(110, 60));
    EXPECT_THAT(fourth.LocalPosition(), IsAt(0, -60));
}

}  // namespace
}  // namespace fenwold
