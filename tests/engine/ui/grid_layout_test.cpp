/*
 * Checks that a grid places its active children row by row, and that its preferred size follows
 * from cell size, spacing, columns and padding. Positions are computed when asked for, while the
 * draw list changes only with the next frame.
 */
#include "engine/ui/grid_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

TEST_F(UiTest, GridPlacesActiveChildrenRowByRowFromTheTopLeftInsideItsPadding) {
    // The grid's rectangle: 600 x 400 with its bottom-left corner at (100, 200).
    SceneObject& goods = AddPanel("Goods", {400, 400}, {600, 400});
    auto& grid = goods.AddComponent<GridLayout>();
    grid.CellSize = {100, 50};
    grid.Spacing = {10, 20};
    grid.Columns = 3;
    grid.Padding.Top = 5;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(&AddPanel("Cell", {}, {1, 1}, &goods));
        cells.back()->AddComponent<ImageWidget>();
    }
    cells[1]->SetActive(false);
    grid.SetLeftPadding(37);

    auto expectCell = [&](SceneObject& cell, float x, float top) {
        ScreenRect rect = *RectLayout::ScreenRectOf(cell);
        EXPECT_FLOAT_EQ(rect.Min.x, x);
        EXPECT_FLOAT_EQ(rect.Max().y, top);
        EXPECT_EQ(rect.Size, (Vec2{100, 50}));
    };
    // The first cell starts at x = 137 with its top at 595; columns are 100 + 10 apart and rows 50
    // + 20.
    const float left = 100 + 37;
    const float top = 600 - 5;
    expectCell(*cells[0], left, top);
    expectCell(*cells[2], left + 110, top);  // the inactive one takes no cell
    expectCell(*cells[3], left + 220, top);
    expectCell(*cells[4], left, top - 70);
    expectCell(*cells[5], left + 110, top - 70);
    EXPECT_EQ(GridLayout::CellIndexOf(*cells[1]), -1);
    EXPECT_EQ(Frame().QuadCount(), 5u);

    // The padding moves every cell the next time the grid is laid out.
    grid.SetLeftPadding(-200);
    expectCell(*cells[0], 100 - 200, top);
    // The last drawn list still has the old position; only the next frame draws the cell at -100.
    EXPECT_FLOAT_EQ(renderer->LastDrawList().Vertices()[0].Position.x, left);
    EXPECT_FLOAT_EQ(Frame().Vertices()[0].Position.x, -100);

    // Five cells in three columns need two rows: 120 by 125. With no cells only the padding
    // remains, and a negative width is not raised to zero.
    EXPECT_EQ(grid.PreferredSize(5), (Vec2{3 * 100 + 2 * 10 - 200, 2 * 50 + 20 + 5}));
    EXPECT_EQ(grid.PreferredSize(0), (Vec2{-200, 5}));
}
