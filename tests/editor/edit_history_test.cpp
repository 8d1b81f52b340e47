/*
 * Drives the edit history with pairs of level documents, one from before a change and one from
 * after, and checks that undo and redo bring back equal documents. The tests change the level
 * themselves and then record the step; the history writes to the level only on undo and redo.
 * Cells, goals and grid size are covered, along with the loss of redo steps and the limit on
 * stored steps.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

namespace {

using Skipmoor::Editor::Edge;
using Skipmoor::Editor::EditHistory;
using Skipmoor::Editor::LevelDocument;
using K = Level::Enums::LevelItemType;

// Each step puts one coin in row 0, at columns 0 to 149 of 160, so the number of coins equals the
// number of steps applied.
TEST(EditHistory, UndoesAndRedoesOneHundredAndFiftyStepsInOrder) {
    LevelDocument level(2, 160);
    const LevelDocument start = level;
    EditHistory history;
    for (int32_t i = 0; i < 150; ++i) {
        const LevelDocument before = level;
        level.Set({0, i}, K::Coin);
        history.Record(before, level);
    }
    const LevelDocument end = level;
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, start);
    EXPECT_FALSE(history.Undo(level));
    // Stopping halfway shows that a redo applies one step at a time: 75 redos give 75 coins.
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level.CountOf(K::Coin), 75);
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, end);
    EXPECT_FALSE(history.Redo(level));
}

TEST(EditHistory, ANewChangeDropsTheRedoStepsAndTheOldestGoPastCapacity) {
    LevelDocument level(1, 4);
    EditHistory history;
    LevelDocument before = level;
    level.Set({0, 0}, K::Coin);
    history.Record(before, level);
    history.Undo(level);
    before = level;
    level.Set({0, 1}, K::Coin);
    // The first coin's step has been undone and is waiting to be redone. Recording another change
    // from that state must discard it.
    history.Record(before, level);
    EXPECT_FALSE(history.CanRedo());

    // Before and after are the same document here, yet each call counts as a step, so leaving out
    // empty changes is up to the caller. With the one step already held, 11 more than the capacity
    // are recorded.
    for (size_t i = 0; i < EditHistory::CAPACITY + 10; ++i) history.Record(level, level);
    EXPECT_EQ(history.UndoSteps(), EditHistory::CAPACITY);
}

// Steps that trim a goal away and that resize the grid come back exactly, both ways.
TEST(EditHistory, GoalsTrimmedByAStepAndResizesComeBackBothWays) {
    LevelDocument level(3, 5);
    level.Set({1, 1}, K::Map);
    level.Set({1, 2}, K::Map);
    level.SetGoal(K::Map, 2);
    EditHistory history;
    const LevelDocument start = level;
    LevelDocument before = level;
    level.Fill({1, 0}, {1, 4}, K::Land);  // the maps go, and the goal with them
    history.Record(before, level);
    const LevelDocument filled = level;
    before = level;
    // Takes two of the five columns, with the land in them, so undo has to restore cell contents
    // as well as the width.
    level.Resize(Edge::Left, -2);
    history.Record(before, level);
    const LevelDocument resized = level;

    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, filled);
    ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, start);
    EXPECT_EQ(level.GoalCount(K::Map), 2);
    EXPECT_EQ(level.CountOf(K::Map), 2);
    ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, filled);
    ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, resized);
}

// Rows and columns added and removed at every edge, with items in what is removed, come back
// exactly both ways.
TEST(EditHistory, ResizesAtEveryEdgeComeBackBothWays) {
    for (Edge side : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
        for (int32_t count : {2, -2}) {
            LevelDocument level(4, 5);
            level.Fill({0, 0}, {0, 4}, K::Coin);
            level.Fill({0, 0}, {3, 0}, K::Land);
            // With a count of -2 the two maps fare differently: removing at the bottom takes both,
            // at the right only this one, at the top or left neither. Undo must bring the goal
            // back to 2 in each case.
            level.Set({3, 4}, K::Map);
            level.Set({2, 2}, K::Map);
            level.SetGoal(K::Map, 2);
            const LevelDocument before = level;
            ASSERT_TRUE(level.Resize(side, count));
            const LevelDocument after = level;
            EditHistory history;
            history.Record(before, after);
            ASSERT_TRUE(history.Undo(level));
            EXPECT_EQ(level, before) << "edge " << static_cast<int>(side) << ", " << count;
            EXPECT_EQ(level.GoalCount(K::Map), 2);
            ASSERT_TRUE(history.Redo(level));
            EXPECT_EQ(level, after) << "edge " << static_cast<int>(side) << ", " << count;
        }
    }
}

}  // namespace
