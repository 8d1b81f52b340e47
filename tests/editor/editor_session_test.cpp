/*
 * Plays pointer strokes into the shared editor session and checks what reaches the level and its
 * undo history. A stroke begins at a cell, may paint through others, and is then ended or
 * cancelled; the tool and kind are set beforehand.
 */
#include "editor/editor_session.h"

#include <gtest/gtest.h>

namespace {

using Skipmoor::Editor::EditorSession;
using Skipmoor::Editor::LevelDocument;
using Skipmoor::Editor::Tool;
using K = Level::Enums::LevelItemType;

// The reference is bound before the constructor's body runs, so the tests rely on the session
// staying the same object across the reset.
struct EditorSessionTest : ::testing::Test {
    EditorSessionTest() {
        EditorSession::Reset();
        session.Load(LevelDocument(4, 8), "");
    }
    EditorSession& session = EditorSession::Current();
};

TEST_F(EditorSessionTest, AStrokeOfManyCellsIsOneUndoStep) {
    session.kind = K::Coin;
    session.BeginStroke({0, 0});
    for (int32_t c = 1; c < 6; ++c) session.PaintAt({0, c});
    session.EndStroke({0, 6});
    // Column 0 comes from the press, 1 to 5 from the painting and 6 from the release: seven coins
    // in one step.
    EXPECT_EQ(session.Level().CountOf(K::Coin), 7);
    EXPECT_EQ(session.History().UndoSteps(), 1u);
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.Level().CountOf(K::Coin), 0);
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(session.Level().CountOf(K::Coin), 7);
}

TEST_F(EditorSessionTest, RectangleFillsBetweenPressAndReleaseAndEraserClears) {
    session.tool = Tool::Rectangle;
    session.kind = K::Land;
    session.BeginStroke({3, 0});
    EXPECT_EQ(session.Level().CountOf(K::Land), 0) << "nothing until the release";
    session.EndStroke({2, 7});
    // Rows 2 and 3 across eight columns make 16 cells, though the press was on the lower row.
    EXPECT_EQ(session.Level().CountOf(K::Land), 16);

    session.tool = Tool::Eraser;
    session.BeginStroke({2, 0});
    session.EndStroke({2, 1});
    EXPECT_EQ(session.Level().CountOf(K::Land), 14);
    EXPECT_EQ(session.History().UndoSteps(), 2u);
}

TEST_F(EditorSessionTest, ACancelledStrokeLeavesNoTraceAndAStrokeThatChangesNothingNoStep) {
    session.kind = K::Coin;
    session.BeginStroke({0, 0});
    session.PaintAt({0, 1});
    session.CancelStroke();
    EXPECT_EQ(session.Level().CountOf(K::Coin), 0);
    session.tool = Tool::Eraser;
    session.BeginStroke({0, 0});
    session.EndStroke({0, 0});
    // Neither stroke counts: the first was cancelled, and the second erased a cell that was
    // already empty.
    EXPECT_EQ(session.History().UndoSteps(), 0u);
}

}  // namespace
