// The editor's selection, fill and replace driven headless as a designer does, by the pointer,
// the tools' letters and Ctrl with a letter: a jump section built once, copied three times along
// the level and pasted into a second level through the clipboard; a region filled, a kind
// replaced; and every step undone and redone to the same cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "engine/input.h"
#include "engine/system/clipboard.h"
#include "level_content/level_part_code.h"
#include "support/editor_fixture.h"
#include "support/editor_pointer.h"
#include "support/game_harness.h"
#include "support/key_called.h"

namespace {

using namespace Skipmoor::Editor;
using K = Level::Enums::LevelItemType;

struct LevelEditorPartsTest : EditorSceneTest {
    // The pointer goes over the cell (a part in hand follows it), then clicks there.
    void ClickAt(Cell cell) {
        Engine::Input::State().Pointer = CellOnScreen(game, cell);
        game.Frames(1);
        Drag(cell, cell);
    }
    void Ctrl(const char* letter) {
        Engine::Input::State().Press(KeyCalled("Left Ctrl"));
        game.Tap(KeyCalled(letter));
        Engine::Input::State().Release(KeyCalled("Left Ctrl"));
        game.Frames(1);
    }
    // Ctrl+V, then the part is placed with its top left at the cell.
    void PasteAt(Cell cell) {
        Ctrl("V");
        ASSERT_TRUE(Session().HeldPart()) << Editor().Status();
        ClickAt(cell);
        EXPECT_FALSE(Session().HeldPart());
    }
    // The level after each step so far, the first as it was before them.
    void Keep() { levels.push_back(Level()); }
    // Ctrl+Z back through every step kept and Ctrl+Y forward again, the cells compared at each.
    void UndoAndRedoThroughAll() {
        for (size_t i = levels.size() - 1; i-- > 0;) {
            Ctrl("Z");
            ASSERT_EQ(Level(), levels[i]) << "undone to step " << i;
        }
        for (size_t i = 1; i < levels.size(); ++i) {
            Ctrl("Y");
            ASSERT_EQ(Level(), levels[i]) << "redone to step " << i;
        }
    }

    std::vector<LevelDocument> levels;
};

TEST_F(LevelEditorPartsTest, AJumpSectionCopiedThreeTimesAndIntoASecondLevel) {
    const int32_t ground = Level().Rows() - 1;
    // The section: a two-cell gap in the ground, a block to jump from and a coin over the gap.
    Keep();
    game.Tap(KeyCalled("E"));
    Drag({ground, 3}, {ground, 4});
    Keep();
    game.Click("ToolLand");
    Drag({ground - 1, 2}, {ground - 1, 2});
    Keep();
    game.Click("ToolCoin");
    Drag({ground - 3, 3}, {ground - 3, 4});
    Keep();

    game.Tap(KeyCalled("M"));
    Drag({ground - 3, 2}, {ground, 5});
    EXPECT_EQ(Session().selection, (CellArea{{ground - 3, 2}, {ground, 5}}));
    Ctrl("C");
    const std::string copied = ::Engine::Clipboard::Text();
    ASSERT_TRUE(Level::LevelPartCode::IsPartText(copied)) << copied;
    const LevelPart section = Level::LevelPartCode::Decode(copied);
    EXPECT_EQ(section.Rows, 4);
    EXPECT_EQ(section.Columns, 4);
    EXPECT_EQ(Editor().Status(),
              "Copied 4 columns by 4 rows: paste them here or into another level.");

    for (int32_t column : {7, 11, 15}) {
        PasteAt({ground - 3, column});
        Keep();
        EXPECT_EQ(CopyPart(Level(), {{ground - 3, column}, {ground, column + 3}}), section);
    }
    EXPECT_EQ(Level().CountOf(K::Coin), 8);
    // A part put away with Escape leaves the level as it was.
    Ctrl("V");
    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Session().HeldPart());
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor") << "Escape put the part away only";
    EXPECT_EQ(Level(), levels.back());
    UndoAndRedoThroughAll();

    // A second level, as another game would have it: only the clipboard's text carries the part.
    Session().copied.reset();
    Session().Load(StarterLevel(), "");
    levels.clear();
    Keep();
    PasteAt({ground - 3, 10});
    Keep();
    EXPECT_EQ(CopyPart(Level(), {{ground - 3, 10}, {ground, 13}}), section);

    // Fill: the ground left of the gap and the block standing on it become spikes, and nothing
    // past the gap.
    game.Tap(KeyCalled("G"));
    game.Click("ToolSpike");
    EXPECT_EQ(Session().tool, Tool::Fill);
    ClickAt({ground, 0});
    Keep();
    for (int32_t column = 0; column < 11; ++column)
        EXPECT_EQ(Level().At({ground, column}), K::Spike);
    EXPECT_EQ(Level().At({ground, 13}), K::Land);
    EXPECT_EQ(Level().At({ground - 1, 10}), K::Spike);

    // Replace: every coin becomes a treasure, wherever it is.
    game.Click("ToolSuperCoin");
    Session().cursor = {ground - 3, 11};
    game.Click("EditReplace");
    Keep();
    EXPECT_EQ(Level().CountOf(K::Coin), 0);
    EXPECT_EQ(Level().CountOf(K::SuperCoin), 2);
    EXPECT_EQ(Session().History().UndoSteps(), levels.size() - 1) << "each is one undo step";
    UndoAndRedoThroughAll();
}

TEST_F(LevelEditorPartsTest, TheButtonsSayWhatToDoFirstAndTheKeysAreListed) {
    game.Click("EditCopy");
    EXPECT_EQ(Editor().Status(), "Select some cells first: choose Select, then drag over them.");
    ::Engine::Clipboard::SetText("skipmoor-part:AAAA");
    game.Click("EditPaste");
    EXPECT_EQ(Editor().Status().rfind("Cannot paste: the level code", 0), 0u) << Editor().Status();
    EXPECT_FALSE(Session().HeldPart());
    game.Tap(KeyCalled("/"));
    ASSERT_TRUE(Editor().Help->IsOpen());
    const std::string keys = game.TextOf("HelpText");
    for (const char* key : {"Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+Y", "Ctrl+S", "Delete"})
        EXPECT_NE(keys.find(key), std::string::npos) << key << " in\n" << keys;
    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Editor().Help->IsOpen());
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor");
}

TEST_F(LevelEditorPartsTest, WhatAFirstTimeDesignerTrippedOver) {
    const int32_t ground = Level().Rows() - 1;
    // The cursor's cell, counted from 1 as verdicts count, follows the pointer.
    Engine::Input::State().Pointer = CellOnScreen(game, {2, 4});
    game.Frames(1);
    std::string cell = game.TextOf("CursorCell");
    std::replace(cell.begin(), cell.end(), '\n', ' ');
    EXPECT_EQ(cell, "Cursor at column 5, row 3. The level is 24 by 8 cells.");

    // A second start moves the first, and says so.
    game.Click("ToolStart");
    Drag({ground - 1, 6}, {ground - 1, 6});
    EXPECT_EQ(Level().CountOf(K::Start), 1);
    EXPECT_EQ(Level().At({ground - 1, 6}), K::Start);
    EXPECT_EQ(Editor().Status(), "A level has one start: it moved to its new place.");

    // A name the library refuses is offered again as typed, under what is wrong with it.
    game.Click("SaveButton");
    Engine::Input::State().Text = "/x";
    game.Frames(1);
    game.Click("TextEntryOk");
    ASSERT_TRUE(Editor().TextEntry->IsOpen());
    EXPECT_EQ(game.TextOf("TextEntryValue").rfind("My level/x", 0), 0u)
        << game.TextOf("TextEntryValue");
    EXPECT_EQ(game.TextOf("TextEntryTitle").rfind("Not saved: ", 0), 0u);
    game.Click("TextEntryCancel");

    // Back with changes not saved asks first; Cancel stays, Discard leaves.
    game.Click("BackButton");
    ASSERT_TRUE(Editor().Choice->IsOpen());
    game.Click("ChoiceCancel");
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelEditor");
    game.Click("BackButton");
    game.Click("ChoiceSecond");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
}

}  // namespace
