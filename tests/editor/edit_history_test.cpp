#include "editor/edit_history.h"

#include <gtest/gtest.h>

namespace {

using Skipmoor::Editor::EditHistory;
using Skipmoor::Editor::LevelDocument;
using K = Level::Enums::LevelItemType;

TEST(EditHistory, UndoesAndRedoesOneHundredAndFiftyStepsInOrder) {
    LevelDocument level(2, 160);
    const LevelDocument start = level;
    EditHistory history;
    for (int32_t i = 0; i < 150; ++i) {
        history.Record(level);
        level.Set({0, i}, K::Coin);
    }
    const LevelDocument end = level;
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(history.Undo(level));
    EXPECT_EQ(level, start);
    EXPECT_FALSE(history.Undo(level));
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level.CountOf(K::Coin), 75);
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(history.Redo(level));
    EXPECT_EQ(level, end);
    EXPECT_FALSE(history.Redo(level));
}

TEST(EditHistory, ANewChangeDropsTheRedoStepsAndTheOldestGoPastCapacity) {
    LevelDocument level(1, 4);
    EditHistory history;
    history.Record(level);
    level.Set({0, 0}, K::Coin);
    history.Undo(level);
    history.Record(level);
    level.Set({0, 1}, K::Coin);
    EXPECT_FALSE(history.CanRedo());

    for (size_t i = 0; i < EditHistory::CAPACITY + 10; ++i) history.Record(level);
    EXPECT_EQ(history.UndoSteps(), EditHistory::CAPACITY);
}

}  // namespace
