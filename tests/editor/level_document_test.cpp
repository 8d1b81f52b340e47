/*
 * Checks the editable level grid and the values that must stay in step with it: the count of each
 * kind, the goals, the captions and the style. Edits report whether they changed something, and
 * cells outside the grid are tolerated. Goals depend on the counts, so edits that remove items can
 * lower or drop a goal.
 */
#include "editor/level_document.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_content/level_loader.h"

namespace {

using Skipmoor::Editor::Cell;
using Skipmoor::Editor::Edge;
using Skipmoor::Editor::LevelDocument;
using K = Level::Enums::LevelItemType;

TEST(LevelDocument, FillCoversTheRectangleOfTwoCornersClippedToTheGrid) {
    LevelDocument level(4, 5);
    // The corners may come in either order. Rows 2 to 3 are kept and columns -7 to 4 are clipped
    // to 0 to 4, which gives 10 cells.
    EXPECT_TRUE(level.Fill({3, 4}, {2, -7}, K::Land));
    EXPECT_EQ(level.CountOf(K::Land), 10);
    EXPECT_EQ(level.At({2, 0}), K::Land);
    EXPECT_EQ(level.At({1, 0}), K::None);
    EXPECT_FALSE(level.Fill({3, 0}, {2, 4}, K::Land)) << "nothing changed";
    EXPECT_FALSE(level.Set({9, 9}, K::Coin));
    EXPECT_EQ(level.At({9, 9}), K::None);
}

// The counts are kept as cells change rather than counted when asked: they must agree with the
// grid after every kind of change, removing rows and columns with items in them too.
TEST(LevelDocument, CountsFollowEveryChange) {
    LevelDocument level(6, 9);
    const auto check = [&](const char* after) {
        for (K kind : {K::None, K::Land, K::Coin, K::Map}) {
            int32_t counted = 0;
            for (const auto& row : level.Grid())
                counted += std::count(row.begin(), row.end(), kind);
            EXPECT_EQ(level.CountOf(kind), counted) << after << ", kind " << static_cast<int>(kind);
        }
    };
    level.Fill({5, 0}, {3, 8}, K::Land);
    level.Set({2, 4}, K::Coin);
    // Covers the coin and eight land cells, so the counts of the overwritten kinds must fall as
    // the maps' count rises.
    level.Fill({4, 2}, {1, 5}, K::Map);
    check("fills and sets");
    level.Set({1, 2}, K::None);
    level.Resize(Edge::Left, -3);
    level.Resize(Edge::Top, -2);
    check("removing columns and rows");
    level.Resize(Edge::Right, 4);
    check("adding columns");
    // Building a new document from the same grid gives a count that does not depend on this one's
    // history of edits.
    EXPECT_EQ(LevelDocument(level.Grid(), level.Settings()).CountOf(K::Map), level.CountOf(K::Map));
}

// One resize of a 3 by 4 grid. A positive count adds rows or columns and a negative one removes
// them; rows and columns give the size afterwards. Adding 3 at the left gives 7 columns and moves
// the marked cell from column 0 to 3.
struct ResizeCase {
    Edge edge;
    int32_t count;
    int32_t rows, columns;
    Cell marked;  // where the cell marked at (0, 0) is afterwards
};

TEST(LevelDocument, ResizeAddsAndRemovesAtEachEdgeKeepingTheCells) {
    const ResizeCase cases[] = {
        {Edge::Top, 2, 5, 4, {2, 0}},     {Edge::Bottom, 2, 5, 4, {0, 0}},
        {Edge::Left, 3, 3, 7, {0, 3}},    {Edge::Right, 3, 3, 7, {0, 0}},
        {Edge::Bottom, -2, 1, 4, {0, 0}}, {Edge::Right, -3, 3, 1, {0, 0}},
    };
    for (const ResizeCase& c : cases) {
        LevelDocument level(3, 4);
        level.Set({0, 0}, K::Coin);
        EXPECT_TRUE(level.Resize(c.edge, c.count));
        EXPECT_EQ(level.Rows(), c.rows);
        EXPECT_EQ(level.Columns(), c.columns);
        EXPECT_EQ(level.At(c.marked), K::Coin) << "edge " << static_cast<int>(c.edge);
    }
    LevelDocument one(1, 1);
    EXPECT_FALSE(one.Resize(Edge::Top, -5)) << "a level keeps one row";
    EXPECT_FALSE(one.Resize(Edge::Left, -1));
    LevelDocument wide(1, LevelDocument::MAX_COLUMNS);
    EXPECT_FALSE(wide.Resize(Edge::Right, 1));
    // The largest grid, 4,096 columns by 256 rows, is as many cells as the game reads.
    EXPECT_TRUE(wide.Resize(Edge::Bottom, LevelDocument::MAX_ROWS));
    // One row plus 256 would be 257, so growth stops at the limit and still reports a change.
    // False is returned when there is no room at all, as with the row asked for below.
    EXPECT_EQ(wide.Rows(), LevelDocument::MAX_ROWS);
    EXPECT_EQ(static_cast<size_t>(wide.Rows()) * static_cast<size_t>(wide.Columns()),
              ::LevelLoader::LevelLoader::MAX_CELLS);
    EXPECT_FALSE(wide.Resize(Edge::Top, 1));
    EXPECT_EQ(LevelDocument(LevelDocument::MAX_ROWS, LevelDocument::MAX_COLUMNS).Columns(),
              LevelDocument::MAX_COLUMNS);
}

TEST(LevelDocument, GoalsAskOnlyForItemsPlacedAndFollowThemWhenRemoved) {
    LevelDocument level(2, 6);
    level.Fill({0, 0}, {0, 2}, K::MoneyBag);
    level.Set({1, 0}, K::Map);
    EXPECT_EQ(level.PlacedGoalKinds(), (std::vector<K>{K::MoneyBag, K::Map}));
    level.SetGoal(K::MoneyBag, 9);
    EXPECT_EQ(level.GoalCount(K::MoneyBag), 3) << "no more than are placed";
    level.SetGoal(K::Food, 2);
    EXPECT_EQ(level.GoalCount(K::Food), 0) << "none placed";
    // Coins cannot be a goal, so asking for one throws, while a goal kind with none placed is
    // quietly held at 0.
    EXPECT_THROW(level.SetGoal(K::Coin, 1), std::invalid_argument);

    level.Set({0, 0}, K::None);
    EXPECT_EQ(level.GoalCount(K::MoneyBag), 2);
    // Removes the last two money bags and their goal with them. The map is still placed, but no
    // goal was ever set for it.
    level.Fill({0, 0}, {0, 5}, K::None);
    EXPECT_TRUE(level.Settings().LevelGoals.empty());
}

TEST(LevelDocument, CaptionsAndStyleAreChecked) {
    LevelDocument level;
    level.SetCaption(1, "second");
    // Caption 1 was set without caption 0, which then reads as empty.
    EXPECT_EQ(level.Caption(0), "");
    EXPECT_EQ(level.Caption(1), "second");
    EXPECT_THROW(level.SetCaption(2, "x"), std::invalid_argument);
    EXPECT_THROW(level.SetStyle(Level::Enums::LevelStyle::Last), std::invalid_argument);
}

}  // namespace
